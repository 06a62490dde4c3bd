// The main window's sizes on a screen and where it goes on it. Pure
// arithmetic, so that the rules are tested without a display.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace orv
{

// Sizes derived from the logical screen width (reference 1920).
struct WindowScale {
    double scale_factor = 1.0;
    QSize actual;  // never smaller than 1080 x 160
    int font_size; // points
    int icon_size; // pixels, square
};

WindowScale window_scale(int screen_width);

// Where the strip goes: the stored position, or without a stored x (absent
// or 0) the top right of `screen` at y 10. It is kept when the strip lies
// wholly inside the available area of one of `available`; otherwise it is
// clamped into the available area of the screen that holds its top-left
// corner, or of `screen` when none does.
QPoint place_window(std::optional<int> stored_x, std::optional<int> stored_y, const QSize& size,
                    const QRect& screen, const QList<QRect>& available);

// The shrunk square: half the window's height, its right edge 21 px left of
// the window's, kept 20 px inside the usable right edge of the screen.
QRect shrink_target(const QRect& window, int screen_right);

} // namespace orv
