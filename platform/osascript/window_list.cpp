/*
 * Turns the X server's top-level windows into window list entries, keeping their front to back
 * order, and reads a process's parent from its stat file in /proc.
 */
#include "platform/osascript/window_list.h"

#include "platform/osascript/x11_windows.h"

#include <QFile>

namespace osa
{

std::vector<WindowInfo> copy_window_info(unsigned options)
{
    std::vector<WindowInfo> list;
    for (const auto& window : x11::top_windows()) {
        if ((options & kCGWindowListOptionOnScreenOnly) && !window.viewable)
            continue;
        WindowInfo info;
        info.owner_pid = window.pid;
        info.name = window.name;
        // A window of zero width or height leaves bounds unset.
        if (!window.bounds.isEmpty())
            info.bounds = window.bounds;
        list.push_back(info);
    }
    return list;
}

std::optional<qint64> parent_pid(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "pid (name) state ppid ...": the name may hold blanks and brackets.
    const QByteArray line = stat.readAll();
    // The last bracket ends the name even if the name holds brackets: "12 (a) b) S 7" leaves "S
    // 7", so field 1 is the parent, 7.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    bool ok = false;
    const qint64 parent = fields[1].toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return parent;
}

} // namespace osa
