#include "ui/widgets/tip_popup.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/widgets/floor_div.h"

namespace orv
{

TipPopup::TipPopup(const QString& text, const QColor& font_color, QWidget* parent) : QLabel(parent)
{
    setText(text);
    // A font given in points reports a pixel size of -1, which truncates to
    // 0 px: Qt ignores that size and the pop-up keeps its default font size.
    const QFont font = parent ? parent->font() : QApplication::font();
    const int font_px = static_cast<int>(0.9 * font.pixelSize());
    setStyleSheet(QStringLiteral("QLabel {"
                                 " background-color: #333333;"
                                 " color: %1;"
                                 " border-radius: 4px;"
                                 " padding: 6px 10px;"
                                 " font-size: %2px;"
                                 " }")
                      .arg(font_color.name())
                      .arg(font_px));
    setAlignment(Qt::AlignCenter);
    adjustSize();
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    _hide_timer = new QTimer(this);
    _hide_timer->setSingleShot(true);
    connect(_hide_timer, &QTimer::timeout, this, &QWidget::hide);
}

void TipPopup::paintEvent(QPaintEvent* event)
{
    // A translucent window skips its background, the style sheet's included,
    // so the rounded dark box is drawn here before the text.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.end();
    QLabel::paintEvent(event);
}

void TipPopup::showTip(int duration)
{
    show();
    _hide_timer->start(duration);
}

void TipPopup::showAtWidget(QWidget* widget, int offset_y)
{
    if (!widget)
        return;
    const QPoint top_left = widget->mapToGlobal(QPoint(0, 0));
    const int x = top_left.x() + floor_div(widget->width() - width(), 2);
    const int y = top_left.y() + offset_y - height();
    move(x, y);
    showTip();
}

} // namespace orv
