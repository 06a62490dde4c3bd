// The option picker: a frameless, always-on-top card with a title bar and one
// row of picture cards, one per option {key, pic, desc}. show_option runs it
// modally and gives the key of the card pressed last, or none when it closes
// without a choice. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QDialog>
#include <QEasingCurve>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPropertyAnimation;

namespace orv
{

class OptionDialog;

// One picture card: lifts under the mouse, shrinks and springs back when pressed.
class OptionCard final : public QWidget
{
    Q_OBJECT

  public:
    OptionCard(const Json& option, OptionDialog* dialog);

    const QString& key() const { return key_; }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;

    void reset_card_style();
    void animate_card_y(int offset);
    void reset_card_y();
    void click_shrink_animation();

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool is_selected() const;
    void animate_geometry(const QRect& from, const QRect& to, int duration, QEasingCurve::Type easing);
    void start_restore(const QRect& from, const QRect& to);

    OptionDialog* dialog_;
    QString key_;
    std::optional<QRect> original_geom_;
    // At most one position animation runs; a new one stops the previous where it stands.
    QPointer<QPropertyAnimation> pos_anim_;
};

class OptionDialog final : public QDialog
{
    Q_OBJECT

  public:
    // Title none: the translated "choose the export format".
    explicit OptionDialog(const Json& options, const std::optional<QString>& title = std::nullopt,
                          QWidget* parent = nullptr);

    // Runs a new picker modally; the key of the card pressed last, whichever
    // way the picker closed, or none.
    static std::optional<QString> show_option(const Json& options,
                                              const std::optional<QString>& title = std::nullopt,
                                              QWidget* parent = nullptr);

    // The picker's own title, and the plain "please choose" for callers that name none.
    static QString default_title();
    static QString choose_title();

    const std::optional<QString>& selected_key() const { return selected_key_; }
    const std::vector<OptionCard*>& card_widgets() const { return card_widgets_; }

    static constexpr int min_width = 420;
    static constexpr int min_height = 260;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    friend class OptionCard;

    void init_ui();
    void choose(OptionCard* card);

    std::optional<QString> selected_key_;
    Json options_;
    QString title_;
    std::vector<OptionCard*> card_widgets_;
};

} // namespace orv
