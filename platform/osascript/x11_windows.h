// The desktop's top-level windows as the X server knows them: the process
// that owns each (_NET_WM_PID), its title, its place on the screen and
// whether it is shown, front to back; the focused process; bringing a
// process's windows forward. Each call opens its own connection to $DISPLAY.
#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace osa::x11
{

struct TopWindow {
    unsigned long id = 0; // the window carrying the owner's process id
    qint64 pid = 0;       // 0 when the window names no owner
    QString name;
    QRect bounds; // root coordinates of the top-level window
    bool viewable = false;
};

// Whether an X display can be reached.
bool display_available();
// The top-level windows, frontmost first; empty without a display.
std::vector<TopWindow> top_windows();
// The process of the window that holds the input focus, else of the
// frontmost shown window; nothing without either.
std::optional<qint64> frontmost_pid();
// Raises the process's shown windows and gives the frontmost of them the
// focus; false when the process has no shown window.
bool bring_forward(qint64 pid);

} // namespace osa::x11
