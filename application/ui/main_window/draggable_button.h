// DraggableButton: the logo of the shrunk main window. A click expands the
// window; a press moved more than 5 px drags the window instead.
#pragma once

#include <QPoint>
#include <QPushButton>

namespace orv
{

class DraggableButton : public QPushButton
{
    Q_OBJECT

  public:
    explicit DraggableButton(QWidget* parent_window);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QWidget* parent_window;
    bool dragging = false;
    QPoint drag_position;
    QPoint click_position;
};

} // namespace orv
