/*
 * Tints its whole area and carries a label that starts at a fixed place, then follows the points
 * given to update_position.
 */
#include "ui/widgets/drag_file_overlay.h"

#include <QLabel>
#include <QPainter>

namespace orv
{

DragFileOverlay::DragFileOverlay(QWidget* parent, const QString& file_open) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);

    label = new QLabel(file_open, this);
    label->setObjectName(QStringLiteral("dragFileOverlayLabel"));
    label->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 180); color: white; font-size: 24px; "
                                        "padding: 10px; border-radius: 8px;"));
    // No layout manages the label, so it must be sized to its text here.
    label->adjustSize();
    label->move(50, 50);
}

void DragFileOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(36, 134, 185, 100));
    painter.drawRect(rect());
}

void DragFileOverlay::update_position(const QPoint& global_pos)
{
    // The label moves in overlay coordinates: with the overlay at (100, 100) on screen, (300, 200)
    // puts it at (220, 120).
    label->move(mapFromGlobal(global_pos) + QPoint(20, 20));
}

} // namespace orv
