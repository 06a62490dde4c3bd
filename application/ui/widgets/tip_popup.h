// TipPopup: a small dark, rounded, frameless label that shows itself as a
// tool-tip window centred above a widget and hides itself after a set time.
// Owned by its parent (the icon toggle switch), whose font sets its text size.
#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>

namespace orv
{

class TipPopup : public QLabel
{
    Q_OBJECT
  public:
    TipPopup(const QString& text, const QColor& font_color, QWidget* parent = nullptr);

    // Shows the pop-up and (re)starts the countdown that hides it.
    void showTip(int duration = 1500);
    // Centres the pop-up above widget, its bottom edge offset_y px below the
    // widget's top edge (negative: above), then showTip(); no widget: nothing.
    void showAtWidget(QWidget* widget, int offset_y = -5);

    QTimer* hideTimer() const { return _hide_timer; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QTimer* _hide_timer;
};

} // namespace orv
