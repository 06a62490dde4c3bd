// The three scripts the macOS back end runs, as exact texts, and their
// recognition: the script program carries out these and nothing else.
#pragma once

#include <QString>

#include <optional>

namespace osa
{

// Asks which process is frontmost; answers its process id.
QString frontmost_script();
// Brings the process with this id to the front.
QString set_frontmost_script(qint64 pid);
// Answers the position of the process's first window, or the no-window text.
QString window_position_script(qint64 pid);

struct ScriptAsk {
    enum Kind { Frontmost, SetFrontmost, WindowPosition };
    Kind kind;
    qint64 pid = 0;
};

// The ask of a script that is exactly one of the three; nothing otherwise.
std::optional<ScriptAsk> recognise_script(const QString& script);

} // namespace osa
