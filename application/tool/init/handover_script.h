// The hand-over of an update: a POSIX shell script, started detached, that
// waits (with a time limit) for the program's process to end, copies the
// staged files over the installation (restoring the backup when that fails),
// removes both folders and starts the program again.
#pragma once

#include <QString>

namespace orv
{

struct HandoverPaths {
    QString log;        // the script's log, recreated by each run
    QString staging;    // the unpacked package
    QString backup;     // the copy of the installation
    QString app;        // the installation folder
    QString executable; // file name of the program in `app`, started afterwards
    qint64 pid = 0;     // the process to wait for
    int wait_limit_seconds = 120;
};

QString handover_script_text(const HandoverPaths& paths);

// The shell's single-quoted form of `text`, safe for any characters.
QString shell_quote(const QString& text);

} // namespace orv
