/*
 * Turns screen and window sizes into a position and a scale for the start-up windows.
 */
#include "ui/onboarding/screen_geometry.h"

#include "ui/widgets/floor_div.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace orv
{

QSize primary_screen_size()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1920, 1080);
}

QPoint centered_position(const QSize& screen, const QSize& window)
{
    // Rounding goes down for negatives too: a 401 px window on a 300 px screen gets -51.
    return {floor_div(screen.width() - window.width(), 2), floor_div(screen.height() - window.height(), 2)};
}

double screen_scale(const QSize& screen)
{
    return std::min(screen.width() / 1920.0, screen.height() / 1080.0);
}

} // namespace orv
