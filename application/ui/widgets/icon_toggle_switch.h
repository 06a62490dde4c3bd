// IconToggleSwitch: a fixed-size, pill-shaped on/off switch with one icon at
// each end and a round knob that slides over one of them. A mouse press flips
// the state, reports it through toggled() and shows the state's tip above the
// switch; setChecked() changes the state silently. The chat window's mode
// switch is one of these.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QString>
#include <QWidget>

namespace orv
{

class TipPopup;

// Construction settings of an icon switch; give them by name:
// IconToggleSwitch({.width = 80, .default_state = true}).
struct IconToggleSwitchOptions {
    int width = 100;
    int height = 40;
    QString on_icon_path = QStringLiteral("on.png");   // drawn at the right end
    QString off_icon_path = QStringLiteral("off.png"); // drawn at the left end
    QString on_color = QStringLiteral("#4CAF50");
    QString off_color = QStringLiteral("#9E9E9E");
    QString knob_color = QStringLiteral("#FFFFFF");
    QString border_color = QStringLiteral("#CCCCCC");
    int duration = 200;
    bool default_state = false;
    QString hover_tip{};
    QString on_tip{};
    QString off_tip{};
    // A pen 0.5 px wide around the knob; none when invalid (the earlier switch had one).
    QColor knob_outline{};
};

class IconToggleSwitch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int offset READ get_offset WRITE set_offset)
  public:
    using Options = IconToggleSwitchOptions;

    explicit IconToggleSwitch(const Options& options = {}, QWidget* parent = nullptr);

    bool isChecked() const { return _state; }
    // Changes the state and slides the knob; emits nothing, shows no tip.
    void setChecked(bool state);
    // Slides the knob from where it is to the current state's position.
    void animate();

    void setHoverTip(const QString& tip);
    void setOnTip(const QString& tip) { _on_tip = tip; }
    void setOffTip(const QString& tip) { _off_tip = tip; }
    void setTips(const QString& hover_tip = {}, const QString& on_tip = {}, const QString& off_tip = {});
    QString getHoverTip() const { return _hover_tip; }
    QString getOnTip() const { return _on_tip; }
    QString getOffTip() const { return _off_tip; }

    int get_offset() const { return _offset; }
    void set_offset(int value);

    // Shows the current state's tip above the switch (nothing for an empty tip).
    void _show_state_tip();

    QSize sizeHint() const override;

    // The knob's x at the checked position.
    int checkedOffset() const;
    TipPopup* tipPopup() const { return _tip_popup; }
    // The icons as stored: sized in device pixels, with the screen's pixel ratio.
    const QPixmap& onIcon() const { return _on_icon; }
    const QPixmap& offIcon() const { return _off_icon; }

    QPropertyAnimation* animation;

  signals:
    void toggled(bool checked);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void _update_tooltip();

    QColor _on_color;
    QColor _off_color;
    QColor _knob_color;
    QColor _border_color;
    QColor _knob_outline;
    QString _hover_tip;
    QString _on_tip;
    QString _off_tip;
    QPixmap _on_icon; // scaled once at construction
    QPixmap _off_icon;
    bool _state;
    int _offset;
    int _duration;
    TipPopup* _tip_popup = nullptr;
};

} // namespace orv
