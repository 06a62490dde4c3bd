/*
 * Runs one request from start to finish on the calling thread. It ties an OperationHandler to a
 * ConsoleWindow, loads the workbook, starts the operation and processes events until the task ends
 * or the deadline passes. The outcome is then read from the operation history and the task result,
 * and the workbook is saved under the output name and closed.
 */
#include "main/cli/cli_request.h"

#include "controller/service/http_session.h"
#include "controller/window_ops/operation_handler.h"
#include "main/cli/console_window.h"
#include "tool/utility/python_json.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace orv
{

QString default_output(const QString& workbook)
{
    // Only the last suffix is split off, so /data/sales.2024.xlsx gives
    // /data/sales.2024_orvantel.xlsx.
    const QFileInfo info(workbook);
    return info.absoluteDir().filePath(info.completeBaseName() + QStringLiteral("_orvantel.") +
                                       info.suffix());
}

int cli_exit_code(const CliOutcome& outcome)
{
    if (!outcome.question.isEmpty())
        return 3;
    return outcome.finished && outcome.last_status == QStringLiteral("success") ? 0 : 1;
}

CliOutcome run_cli_request(const CliRequest& request)
{
    OperationHandler handler;
    ConsoleWindow window(handler, request.confirm);
    handler.set_parent(&window);
    handler.load_excel(QFileInfo(request.workbook).absoluteFilePath());

    const QString name = QStringLiteral("ai_") + request.mode;
    window.add_user_message(request.text, request.mode);
    handler.perform_operation(Json{{"name", name.toStdString()}, {"text", request.text.toStdString()}},
                              Json{{"user_input", request.text.toStdString()}});

    // The main window's poll: the answers arrive as queued calls on this thread.
    CliOutcome outcome;
    QDeadlineTimer deadline(request.timeout_ms);
    while (!handler.is_task_finished() && !deadline.hasExpired()) {
        // processEvents returns as soon as nothing is pending, so the short sleep keeps this loop
        // from using a whole processor core.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        QThread::msleep(10);
    }
    // Asked again after the loop, so a task that ends just as the deadline expires still counts as
    // finished. A time-out does not return early: the workbook is still saved and closed below.
    outcome.finished = handler.is_task_finished();
    if (!outcome.finished)
        HttpSession::set_calls_abandoned(true);
    const auto& history = handler.get_ops_history().history();
    // With no history the status stays empty, which the exit code treats as a failure.
    if (!history.empty())
        outcome.last_status = QString::fromStdString(history.back().value("status", std::string()));
    const Json& answer = handler.get_task_result();
    const Json payload = answer.is_object() ? answer.value("result", Json(nullptr)) : Json(nullptr);
    if (payload.is_object() && payload.value("type", Json()) == "clarification")
        outcome.question = QString::fromStdString(py_str(payload.value("message", Json(""))));

    // The result goes under its own name, so the user's workbook file is never
    // written; saved, the workbook closes without a question.
    outcome.saved = request.output.isEmpty() ? default_output(request.workbook) : request.output;
    handler.get_excel_handler()->save(QFileInfo(outcome.saved).absoluteFilePath(), true);
    handler.close_excel();
    return outcome;
}

} // namespace orv
