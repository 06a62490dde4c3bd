/*
 * Works out the strip's size from the screen width, its position from the stored one, and the
 * square it shrinks to. The functions keep no state and use nothing but their arguments.
 */
#include "ui/main_window/window_placement.h"

#include <algorithm>

namespace orv
{

WindowScale window_scale(int screen_width)
{
    WindowScale scale;
    // At a width of 3840 the factor is 2, giving 2160 x 320, font 22 and icon 96. Narrower screens
    // than 1920 shrink the font and icon, but not the strip.
    scale.scale_factor = screen_width / 1920.0;
    scale.actual =
        QSize(std::max(1080, int(1080 * scale.scale_factor)), std::max(160, int(160 * scale.scale_factor)));
    scale.font_size = int(11 * scale.scale_factor);
    scale.icon_size = int(48 * scale.scale_factor);
    return scale;
}

QPoint place_window(std::optional<int> stored_x, std::optional<int> stored_y, const QSize& size,
                    const QRect& screen, const QList<QRect>& available)
{
    const QPoint top_right(screen.x() + screen.width() - size.width(), screen.y() + 10);
    // A hand-edited configuration may hold x alone: the default height then.
    const QRect wanted = !stored_x || *stored_x == 0
                             ? QRect(top_right, size)
                             : QRect(QPoint(*stored_x, stored_y.value_or(top_right.y())), size);
    QRect area;
    for (const QRect& candidate : available) {
        if (candidate.contains(wanted))
            return wanted.topLeft();
        // Remembers the first screen holding the corner, while the loop goes on looking for one
        // that holds the whole strip.
        if (area.isNull() && candidate.contains(wanted.topLeft()))
            area = candidate;
    }
    if (area.isNull()) {
        area = screen;
        for (const QRect& candidate : available)
            if (screen.contains(candidate.center()))
                area = candidate;
    }
    // QRect::right() is left + width - 1, hence the + 1: an area from 0 to 1919 and a strip 1080
    // wide allow x up to 840. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp requires, when the strip is larger than the area.
    const int x = std::clamp(wanted.x(), area.left(), std::max(area.left(), area.right() - size.width() + 1));
    const int y = std::clamp(wanted.y(), area.top(), std::max(area.top(), area.bottom() - size.height() + 1));
    return {x, y};
}

QRect shrink_target(const QRect& window, int screen_right)
{
    const double square = window.height() / 2.0;
    double target_x = window.right() - square - 20;
    if (target_x + square > screen_right)
        target_x = screen_right - square - 20;
    return QRect(int(target_x), window.y(), int(square), int(square));
}

} // namespace orv
