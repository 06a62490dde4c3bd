// The system window list and parent processes: on-screen windows with their
// owner process, title and bounds, front to back, from the X server; a
// process's parent from /proc.
#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace osa
{

enum WindowListOption : unsigned {
    kCGWindowListOptionAll = 0,
    kCGWindowListOptionOnScreenOnly = 1u << 0,
    kCGWindowListExcludeDesktopElements = 1u << 4,
};

struct WindowInfo {
    qint64 owner_pid = 0;
    QString name;
    std::optional<QRect> bounds; // nothing when the window has no extent
};

std::vector<WindowInfo> copy_window_info(unsigned options);

// The parent process of `pid`; nothing when the process does not exist.
std::optional<qint64> parent_pid(qint64 pid);

} // namespace osa
