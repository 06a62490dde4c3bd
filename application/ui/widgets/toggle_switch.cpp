/*
 * Paints a track and a knob whose x is the animated property circle_position. A press goes through
 * toggle() to setChecked(), which records the state and starts the slide; each animation step then
 * calls set_circle_position(), which stores the x and asks for a repaint. The track colour follows
 * the state at once, while the knob catches up over the duration.
 */
#include "ui/widgets/toggle_switch.h"

#include <QLinearGradient>
#include <QPainter>

namespace orv
{

ToggleSwitch::ToggleSwitch(QWidget* parent, int width, int height, const QString& on_color,
                           const QString& off_color, const QString& knob_color, int duration)
    : QWidget(parent), _on_color(on_color), _off_color(off_color), _knob_color(knob_color),
      _duration(duration)
{
    setFixedSize(width, height);
    // No easing curve: the slide is linear.
    _anim = new QPropertyAnimation(this, "circle_position", this);
    _anim->setDuration(_duration);
}

void ToggleSwitch::toggle()
{
    setChecked(!_checked);
}

void ToggleSwitch::setChecked(bool checked)
{
    // Returning here keeps a repeated call from restarting the slide or emitting again.
    if (_checked == checked)
        return;
    _checked = checked;
    // A reversal mid-slide starts from where the knob is.
    const double start = _circle_position;
    // The knob keeps a 2 px margin at both ends. At 60 x 30 it is 26 px wide and travels from 2 to
    // 60 - 30 + 2 = 32, where its right edge lies at 58.
    const double end = checked ? width() - height() + 2 : 2;
    _anim->stop();
    _anim->setDuration(_duration);
    _anim->setStartValue(start);
    _anim->setEndValue(end);
    _anim->start();
    emit toggled(checked);
    update();
}

void ToggleSwitch::set_circle_position(double pos)
{
    _circle_position = pos;
    update();
}

void ToggleSwitch::setColors(const QString& on_color, const QString& off_color, const QString& knob_color)
{
    _on_color = QColor(on_color);
    _off_color = QColor(off_color);
    _knob_color = QColor(knob_color);
    update();
}

void ToggleSwitch::setAnimationDuration(int ms)
{
    _duration = ms;
    _anim->setDuration(ms);
}

void ToggleSwitch::mousePressEvent(QMouseEvent* event)
{
    // The button is not looked at, so a press of any mouse button flips the state.
    toggle();
    QWidget::mousePressEvent(event);
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(_checked ? _on_color : _off_color);
    // A radius of half the height turns the ends into half circles.
    painter.drawRoundedRect(QRectF(0, 0, width(), height()), height() / 2.0, height() / 2.0);

    const double d = height() - 4;
    const QRectF knob(_circle_position, 2, d, d);
    QLinearGradient gradient(knob.topLeft(), knob.bottomRight());
    gradient.setColorAt(0.0, QColor(QStringLiteral("#eeeeee")));
    gradient.setColorAt(1.0, _knob_color);
    painter.setBrush(gradient);
    painter.setPen(QPen(QColor(QStringLiteral("#888888")), 0.5));
    painter.drawEllipse(knob);
}

} // namespace orv
