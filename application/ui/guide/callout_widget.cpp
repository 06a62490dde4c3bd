/*
 * Sizes, places and paints a speech bubble window. The constructor makes the button and calls
 * reposition, which measures the text, picks the side of the control and stores the outcome in
 * arrow_pos and arrow_tip_x. paintEvent reads those two and the window size, so its geometry has
 * to match the sums in reposition.
 */
#include "ui/guide/callout_widget.h"

#include "data/window_object/messages.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace orv
{

namespace
{
const QColor fill_colour(240, 247, 253);
const QColor border_colour(85, 192, 235);
const QColor text_colour(61, 72, 89);
constexpr int button_row = 30;
constexpr int max_text_width = 300;
constexpr int max_text_height = 200;
} // namespace

CalloutWidget::CalloutWidget(const QString& text, QWidget* target_widget, const QString& arrow_pos,
                             QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool), text(text), target_widget(target_widget),
      arrow_pos(arrow_pos)
{
    setObjectName(QStringLiteral("guideCallout"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The button speaks in the main window's words, like the window's own buttons.
    next_btn =
        new QPushButton(Messages::get_text(QStringLiteral("MainWindow"), QStringLiteral("next_step")), this);
    next_btn->setObjectName(QStringLiteral("guideNextButton"));
    next_btn->setFixedSize(60, 25);
    // Comes last because it moves next_btn.
    reposition();
}

void CalloutWidget::reposition()
{
    const QRect text_box =
        fontMetrics().boundingRect(QRect(0, 0, max_text_width, max_text_height), Qt::TextWordWrap, text);
    const int bubble_width = text_box.width() + 2 * padding;
    const int bubble_height = text_box.height() + 2 * padding + button_row;
    const int height = bubble_height + arrow_height;
    // The middle of the bubble, kept unless the placement below finds a screen and adjusts it.
    arrow_tip_x = bubble_width / 2.0;
    const bool placed = arrow_pos == QLatin1String("bottom") || arrow_pos == QLatin1String("top");
    if (target_widget && placed) {
        const QPoint corner = target_widget->mapToGlobal(QPoint(0, 0));
        const int centre = corner.x() + target_widget->width() / 2;
        // The arrow tip meets the control's top edge: for a control at y 500 and a 90 px bubble
        // this is 400, and the 100 px window ends at 500.
        const int above = corner.y() - bubble_height - arrow_height;
        const int below = corner.y() + target_widget->height() + arrow_height;
        int x = centre - bubble_width / 2;
        int y = arrow_pos == QLatin1String("bottom") ? above : below;
        if (const QScreen* screen = target_widget->screen()) {
            const QRect area = screen->availableGeometry();
            // The side changes only when the other one has room for the whole callout; otherwise
            // it stays and y is clamped. QRect::bottom() is the last row inside the area, hence
            // the + 1.
            if (arrow_pos == QLatin1String("bottom") && above < area.top() &&
                below + height <= area.bottom() + 1)
                arrow_pos = QStringLiteral("top");
            else if (arrow_pos == QLatin1String("top") && below + height > area.bottom() + 1 &&
                     above >= area.top())
                arrow_pos = QStringLiteral("bottom");
            y = arrow_pos == QLatin1String("bottom") ? above : below;
            // The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp does not allow, when the bubble is wider than the screen.
            x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - bubble_width));
            y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - height));
            // The arrow keeps pointing at the control, inside the rounded corners.
            const qreal inset = 10 + arrow_width / 2.0;
            // On a screen 1920 px wide, a 220 px bubble for a control centred at 1910 moves from x
            // 1800 to 1700. The tip would be at 210, and the inset of 20 holds it at 200.
            arrow_tip_x = std::clamp<qreal>(centre - x, inset, std::max(inset, bubble_width - inset));
        }
        move(x, y);
    }
    resize(bubble_width, height);
    next_btn->move(bubble_width - 70, bubble_height - 25);
}

void CalloutWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF bubble(0, 0, width(), height() - arrow_height);
    if (arrow_pos == QLatin1String("top"))
        bubble.moveTop(arrow_height);

    QPainterPath path;
    path.addRoundedRect(bubble, 10, 10);
    const qreal centre = arrow_tip_x;
    const qreal half = arrow_width / 2.0;
    if (arrow_pos == QLatin1String("bottom")) {
        // In a 100 px window the bubble ends at 90, so the arrow runs from 89 to 99 and its tip
        // stays inside the window.
        const qreal bottom = bubble.top() + bubble.height() - 1;
        path.moveTo(centre - half, bottom);
        path.lineTo(centre, bottom + arrow_height);
        path.lineTo(centre + half, bottom);
    } else if (arrow_pos == QLatin1String("top")) {
        path.moveTo(centre - half, arrow_height);
        path.lineTo(centre, 0);
        path.lineTo(centre + half, arrow_height);
    }
    painter.setBrush(fill_colour);
    painter.setPen(QPen(border_colour, 1));
    painter.drawPath(path);

    painter.setPen(text_colour);
    // Takes off the same padding and button row that reposition added, so the text gets the size
    // it was measured with.
    const QRectF text_rect(bubble.left() + padding, bubble.top() + padding, bubble.width() - 2 * padding,
                           bubble.height() - 2 * padding - button_row);
    painter.drawText(text_rect, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, text);
}

} // namespace orv
