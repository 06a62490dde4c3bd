// The dimming window of a guide step: it covers the primary screen and leaves
// a lighter rounded hole around the control the step is about.
#pragma once

#include <QPointer>
#include <QWidget>

namespace orv
{

class GuideOverlay : public QWidget
{
    Q_OBJECT

  public:
    explicit GuideOverlay(QWidget* target_widget, QWidget* parent = nullptr);

    QWidget* target() const { return target_widget; }
    // The hole in the overlay's coordinates: the control, grown by 4 px a side.
    QRect hole() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> target_widget;
};

} // namespace orv
