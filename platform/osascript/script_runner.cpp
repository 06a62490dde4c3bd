/*
 * Starts the script program as a child process and collects its exit code and both output streams,
 * waiting no longer than the limits allow.
 */
#include "platform/osascript/script_runner.h"

#include <QProcess>

namespace osa
{

ScriptRun run_script(const QString& program, const QString& script, int timeout_ms)
{
    ScriptRun run;
    QProcess process;
    process.start(program, {QStringLiteral("-e"), script});
    // The limit counts afresh for starting and for finishing, so a call may take about twice
    // timeout_ms.
    if (!process.waitForStarted(timeout_ms)) {
        run.err = process.errorString();
        return run;
    }
    run.started = true;
    if (!process.waitForFinished(timeout_ms)) {
        run.timed_out = true;
        process.kill();
        process.waitForFinished(1000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exit_code = process.exitCode();
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace osa
