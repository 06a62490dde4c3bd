// Shrinking the strip to its logo and back, its painted background, and
// dragging it by any free spot.
#include "ui/main_window/main_window.h"

#include "ui/chat/ai_chat_window.h"
#include "ui/main_window/status_progress.h"
#include "ui/main_window/window_placement.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>

#include <cstdio>

namespace orv
{

namespace
{

constexpr int animation_ms = 200;
// Qt's upper limit for a widget side; passing it to setFixedSize lifts an earlier fixed size.
constexpr int widget_size_max = 16777215;

} // namespace

// is_expanded flips when an animation starts, not when it ends. A call during the 200 ms picks the
// opposite direction, which then returns at once because is_animating is set.
void MainWindow::shrink_expand()
{
    if (is_expanded)
        animate_shrink_to_square();
    else
        animate_expand_from_square();
    std::printf("acutal_wh:(%d, %d)\nreal_wh:(%d, %d)\n", actual_width, actual_height, width(), height());
}

void MainWindow::animate_shrink_to_square()
{
    if (is_animating)
        return;
    is_animating = true;
    // Only x is remembered. Shrunk at x = 300 and then dragged as a logo to (900, 40), the strip
    // expands at (300, 40).
    geometry_x_bf_shrink = geometry().x();
    const QRect current = geometry();
    const QRect target = shrink_target(current, screen()->availableGeometry().right());
    // Assigning destroys the previous animation; the guard above ensures that one has finished.
    animation = std::make_unique<QPropertyAnimation>(this, "geometry");
    animation->setDuration(animation_ms);
    animation->setStartValue(current);
    animation->setEndValue(target);
    connect(animation.get(), &QPropertyAnimation::finished, this, &MainWindow::on_shrink_animation_finished);
    animation->start();
    ai_stacked_widget->hide();
    secondary_stacked_widget->hide();
    status_bar->hide();
    quick_toolbar->hide();
    // Page 1 holds the logo, page 0 the full strip.
    stacked_widget->setCurrentIndex(1);
    // The logo alone fills the square: the strip's margins would hold it larger.
    layout()->setContentsMargins(0, 0, 0, 0);
    stacked_widget->setFixedSize(target.size());
    // Applies the new layout now rather than when the event loop gets to it.
    if (stacked_widget->currentWidget()->layout())
        stacked_widget->currentWidget()->layout()->activate();
    // Shown again only in on_expand_animation_finished, since its place is derived from the
    // strip's final position.
    if (floating_aitext_window)
        floating_aitext_window->hide();
    is_expanded = false;
}

void MainWindow::on_shrink_animation_finished()
{
    is_animating = false;
}

void MainWindow::animate_expand_from_square()
{
    if (is_animating)
        return;
    is_animating = true;
    const QRect current = geometry();
    animation = std::make_unique<QPropertyAnimation>(this, "geometry");
    animation->setDuration(animation_ms);
    animation->setStartValue(current);
    // Built from the stored full size, because width() and height() still give the logo's at this
    // point.
    animation->setEndValue(QRect(geometry_x_bf_shrink, current.y(), actual_width, actual_height));
    connect(animation.get(), &QPropertyAnimation::finished, this, &MainWindow::on_expand_animation_finished);
    animation->start();
    ai_stacked_widget->show();
    secondary_stacked_widget->show();
    status_bar->show();
    quick_toolbar->show();
    stacked_widget->setCurrentIndex(0);
    layout()->setContentsMargins(strip_margins);
    stacked_widget->setFixedSize(widget_size_max, widget_size_max);
    stacked_widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    is_expanded = true;
}

void MainWindow::on_expand_animation_finished()
{
    is_animating = false;
    if (floating_aitext_window) {
        floating_aitext_window->show();
        // The stored offset counts from the strip's top left corner, so the chat follows wherever
        // the strip has landed.
        floating_aitext_window->move(mapToGlobal(floating_aitext_window_pos));
        floating_aitext_window->raise();
    }
}

void MainWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Leaves a 10 pixel border unpainted on each side: a 1080 x 160 window gets a 1060 x 140
    // panel.
    path.addRoundedRect(QRectF(10, 10, width() - 20, height() - 20), 10, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 249, 253));
    painter.drawPath(path);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging = true;
    // Keeps the grip point: pressed at (510, 40) on a window at (500, 30) this is (10, 10), and a
    // cursor at (600, 100) then moves the window to (590, 90).
    drag_position = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging)
        move(event->globalPosition().toPoint() - drag_position);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    dragging = false;
}

// Qt delivers the second press as this event instead of mousePressEvent, so it does not start a
// drag.
void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        shrink_expand();
}

} // namespace orv
