// Placement and scale of the start-up windows, computed from the primary
// screen's full geometry. Pure functions of a screen size, so that a caller (or
// a test) can size a window for any screen; primary_screen_size() reads the
// real one.
#pragma once

#include <QPoint>
#include <QSize>

namespace orv
{

// The full (not the available) geometry of the primary screen; 1920 x 1080 without one.
QSize primary_screen_size();

// Top-left corner that centres window on screen with floor division; the
// screen's own origin is not added.
QPoint centered_position(const QSize& screen, const QSize& window);

// min(width / 1920, height / 1080): the smaller ratio keeps the proportions.
double screen_scale(const QSize& screen);

// The integer part of base x scale.
constexpr int scaled(int base, double scale)
{
    return static_cast<int>(base * scale);
}

} // namespace orv
