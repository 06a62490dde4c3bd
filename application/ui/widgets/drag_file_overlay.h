// DragFileOverlay: the translucent blue layer with a dark label that the main
// window lays over itself while a workbook file is dragged over it. It only
// paints: its owner sizes, shows and hides it, and every mouse event (the drag
// and the drop with them) passes through it to the window underneath.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace orv
{

class DragFileOverlay : public QWidget
{
    Q_OBJECT
  public:
    explicit DragFileOverlay(QWidget* parent = nullptr, const QString& file_open = QStringLiteral("打开"));

    // Moves the label 20 px right of and below a point given in screen coordinates.
    void update_position(const QPoint& global_pos);

    QLabel* label;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orv
