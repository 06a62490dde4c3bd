// The speech bubble of a guide step: a text beside the control, an arrow
// pointing at it and a button that moves on to the next step.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace orv
{

class CalloutWidget : public QWidget
{
    Q_OBJECT

  public:
    // arrow_pos "bottom": the bubble sits above the control; "top": below it;
    // any other value: no arrow and the bubble is not placed. A placed bubble
    // stays on the control's screen: it goes to the other side of the control
    // (its arrow flipped) when its side has no room, and slides sideways with
    // its arrow still at the control.
    CalloutWidget(const QString& text, QWidget* target_widget,
                  const QString& arrow_pos = QStringLiteral("bottom"), QWidget* parent = nullptr);

    static constexpr int arrow_width = 20;
    static constexpr int arrow_height = 10;
    static constexpr int padding = 10;

    QPushButton* next_button() const { return next_btn; }
    const QString& arrow() const { return arrow_pos; }
    // The arrow tip's x in the callout's coordinates.
    qreal arrow_x() const { return arrow_tip_x; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Size and place once, from the text and the control's place now.
    void reposition();

    QString text;
    QPointer<QWidget> target_widget;
    QString arrow_pos;
    qreal arrow_tip_x = 0;
    QPushButton* next_btn = nullptr;
};

} // namespace orv
