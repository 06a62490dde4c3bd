// Runs a script through the configured script program as `<program> -e
// <script>`, with a bounded wait: a run that does not end in time is ended
// and reported as timed out.
#pragma once

#include <QString>

namespace osa
{

struct ScriptRun {
    bool started = false;
    bool timed_out = false;
    int exit_code = -1; // -1 when the run did not end by itself
    QString out;
    QString err;

    bool ok() const { return started && !timed_out && exit_code == 0; }
};

ScriptRun run_script(const QString& program, const QString& script, int timeout_ms);

} // namespace osa
