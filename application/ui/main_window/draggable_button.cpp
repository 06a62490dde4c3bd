/*
 * Tells a click from a window drag by handling the left button's press, move and release itself,
 * without calling the base class. The press stores two points: one in screen coordinates for
 * moving the window, one in the button's own for measuring travel.
 */
#include "ui/main_window/draggable_button.h"

#include <QMouseEvent>

namespace orv
{

DraggableButton::DraggableButton(QWidget* parent_window_)
    : QPushButton(parent_window_), parent_window(parent_window_)
{
    setObjectName(QStringLiteral("logo_button"));
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void DraggableButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging = false;
    drag_position = event->globalPosition().toPoint() - parent_window->frameGeometry().topLeft();
    click_position = event->position().toPoint();
    event->accept();
}

void DraggableButton::mouseMoveEvent(QMouseEvent* event)
{
    // Travel is horizontal plus vertical: 3 px right and 3 px down make 6 and start a drag, which
    // then lasts until release.
    if (!dragging && (event->position().toPoint() - click_position).manhattanLength() > 5)
        dragging = true;
    if (dragging) {
        parent_window->move(event->globalPosition().toPoint() - drag_position);
        event->accept();
    }
}

void DraggableButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!dragging)
        click();
    dragging = false;
    event->accept();
}

} // namespace orv
