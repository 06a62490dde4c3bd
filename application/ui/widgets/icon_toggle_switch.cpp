#include "ui/widgets/icon_toggle_switch.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>

#include "ui/widgets/floor_div.h"
#include "ui/widgets/tip_popup.h"

namespace orv
{

namespace
{

// The picture fitted into a box x box square, keeping its aspect ratio. It is
// drawn with the screen's pixel ratio (an SVG straight at that size), so that
// the icon stays sharp on high-DPI screens; its logical size is what the
// geometry uses. A picture that cannot be read stays empty: that end of the
// track shows no icon.
QPixmap load_icon(const QString& path, int box)
{
    QImageReader reader(path);
    const QSize natural = reader.size();
    if (box <= 0 || !natural.isValid() || natural.isEmpty())
        return {};
    const qreal ratio = qApp->devicePixelRatio();
    const QSize wanted = natural.scaled(QSize(box, box) * ratio, Qt::KeepAspectRatio);
    if (reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(wanted);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.size() != wanted)
        image = image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// Width and height in widget pixels; an empty picture counts as 0 x 0.
QSize logical_size(const QPixmap& pixmap)
{
    return pixmap.deviceIndependentSize().toSize();
}

} // namespace

IconToggleSwitch::IconToggleSwitch(const Options& options, QWidget* parent) : QWidget(parent)
{
    setFixedSize(options.width, options.height);

    _on_color = QColor(options.on_color);
    _off_color = QColor(options.off_color);
    _knob_color = QColor(options.knob_color);
    _border_color = QColor(options.border_color);
    _knob_outline = options.knob_outline;
    _hover_tip = options.hover_tip;
    _on_tip = options.on_tip;
    _off_tip = options.off_tip;

    const int icon_box = static_cast<int>(options.height * 0.6);
    _on_icon = load_icon(options.on_icon_path, icon_box);
    _off_icon = load_icon(options.off_icon_path, icon_box);

    _state = options.default_state;
    _offset = 2;
    _duration = options.duration;

    animation = new QPropertyAnimation(this, "offset", this);
    animation->setDuration(_duration);
    animation->setEasingCurve(QEasingCurve::InOutQuad);

    // A switch made checked shows its knob at the right at once.
    if (options.default_state)
        _offset = checkedOffset();

    setMouseTracking(true);
    _update_tooltip();
}

int IconToggleSwitch::checkedOffset() const
{
    return width() - (height() - 6) - 2;
}

void IconToggleSwitch::setChecked(bool state)
{
    if (state == _state)
        return;
    _state = state;
    animate();
}

void IconToggleSwitch::animate()
{
    const int start = _offset;
    const int end = _state ? checkedOffset() : 2;
    animation->stop();
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->start();
}

void IconToggleSwitch::setHoverTip(const QString& tip)
{
    _hover_tip = tip;
    _update_tooltip();
}

void IconToggleSwitch::setTips(const QString& hover_tip, const QString& on_tip, const QString& off_tip)
{
    _hover_tip = hover_tip;
    _on_tip = on_tip;
    _off_tip = off_tip;
    _update_tooltip();
}

void IconToggleSwitch::_update_tooltip()
{
    setToolTip(_hover_tip);
}

void IconToggleSwitch::set_offset(int value)
{
    _offset = value;
    update();
}

QSize IconToggleSwitch::sizeHint() const
{
    return size();
}

void IconToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int w = width();
    const int h = height();
    painter.setBrush(_state ? _on_color : _off_color);
    painter.setPen(QPen(_border_color, 1));
    painter.drawRoundedRect(QRectF(0, 0, w, h), h / 2.0, h / 2.0);

    // Both icons share the margin taken from the off icon; an empty off icon
    // counts as height 0.
    const int margin = floor_div(h - logical_size(_off_icon).height(), 2);
    if (!_off_icon.isNull())
        painter.drawPixmap(margin, margin, _off_icon);
    if (!_on_icon.isNull())
        painter.drawPixmap(w - logical_size(_on_icon).width() - margin, margin, _on_icon);

    const QRectF knob(_offset, 3, h - 6, h - 6);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(knob.translated(1, 1));
    painter.setBrush(_knob_color);
    if (_knob_outline.isValid())
        painter.setPen(QPen(_knob_outline, 0.5));
    else
        painter.setPen(Qt::NoPen);
    painter.drawEllipse(knob);
}

void IconToggleSwitch::mousePressEvent(QMouseEvent* event)
{
    setChecked(!_state);
    emit toggled(_state);
    _show_state_tip();
    QWidget::mousePressEvent(event);
}

void IconToggleSwitch::_show_state_tip()
{
    QString tip;
    if (_state && !_on_tip.isEmpty())
        tip = _on_tip;
    else if (!_state && !_off_tip.isEmpty())
        tip = _off_tip;
    if (tip.isEmpty())
        return;

    // The tip is always drawn in the on colour, whatever the state.
    if (!_tip_popup) {
        _tip_popup = new TipPopup(tip, _on_color, this);
    } else {
        _tip_popup->setText(tip);
        _tip_popup->adjustSize();
    }
    _tip_popup->showAtWidget(this);
}

} // namespace orv
