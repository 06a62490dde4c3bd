// The program's one question box: a frameless, always-on-top card with a title
// bar, a word-wrapped message and up to three answers (Confirm, Cancel, Abort).
// One instance per process, built on first use and kept until exit; callers
// ask through show_dialog, which waits in a nested event loop. GUI thread only.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>
#include <utility>

class QLabel;
class QPropertyAnimation;
class QPushButton;

namespace orv
{

class ConfirmDialog final : public QDialog
{
    Q_OBJECT

  public:
    // The process-wide dialog; `message` is its first text when this call builds it.
    static ConfirmDialog* instance(const QString& message = {});

    // Confirm: true, Cancel: false, Abort or any other close: none. `type` is
    // "single", "dual" or "triple"; another value keeps the previous buttons.
    // A call made while another question waits returns none at once.
    std::optional<bool> show_dialog(const QString& text, const QString& title = {},
                                    const std::optional<QPoint>& position = std::nullopt,
                                    const QString& type = QStringLiteral("dual"), bool modal = false);

    // Top-left corner that centres the dialog on the available area of its screen.
    std::pair<int, int> center_on_screen() const;

    static constexpr int min_width = 300;
    static constexpr int min_height = 150;

  protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    explicit ConfirmDialog(const QString& message);
    void create_ui();
    void retranslate();
    void adjust_size_to_text(const QString& text);
    void fade_in(int duration = 300);
    void answer(std::optional<bool> value);

    static QPointer<ConfirmDialog> instance_;

    QLabel* label_ = nullptr;
    QLabel* title_label_ = nullptr;
    QPushButton* confirm_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QPushButton* abort_button_ = nullptr;
    QPropertyAnimation* animation_ = nullptr;
    std::optional<bool> result_;
    bool waiting_ = false;
    bool dragging_ = false;
    QPoint drag_position_;
};

} // namespace orv
