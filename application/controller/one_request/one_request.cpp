#include "controller/one_request/one_request.h"

#include "app_config/console.h"
#include "app_config/environment.h"
#include "controller/one_request/console_window.h"
#include "controller/one_request/request_files.h"
#include "controller/service/http_session.h"
#include "controller/window_ops/operation_handler.h"
#include "data/window_object/messages.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace orv
{

namespace
{

// The result, if any, is saved as a copy; the open workbook closes without a
// question whatever a failed run left in it.
void discard_workbook(OperationHandler& handler)
{
    if (ExcelHandler* excel = handler.get_excel_handler())
        excel->close(true);
}

} // namespace

RequestOutcome run_one_request(const OneRequest& request)
{
    const RequestFiles files = plan_request_files(request.workbook, request.output, request.elsewhere);
    for (const QString& note : files.notes)
        print_line(note);

    // The workbook opens from a private copy of the same name: what a macro
    // saves (ThisWorkbook.Save), or the workbook file that opening a CSV file
    // makes beside it, goes there, never to the user's file.
    QDir().mkpath(TMP_FOLDER);
    QTemporaryDir work(QDir(TMP_FOLDER).filePath(QStringLiteral("request-XXXXXX")));
    const QString opened = work.filePath(QFileInfo(files.input).fileName());
    if (!work.isValid() || !QFile::copy(files.input, opened))
        throw RequestFileError(QStringLiteral("%1: no copy could be made to open").arg(files.input));

    OperationHandler handler;
    ConsoleWindow window(handler, request.confirm);
    handler.set_parent(&window);
    handler.load_excel(opened);
    if (!handler.sheets_not_kept().isEmpty()) {
        // A result saved now would silently lack those sheets.
        discard_workbook(handler);
        throw RequestFileError(Messages::get_message(QStringLiteral("sheets_not_kept"))
                                   .arg(handler.sheets_not_kept().join(QStringLiteral(", "))));
    }
    if (!handler.pivots_not_kept().isEmpty()) {
        discard_workbook(handler);
        throw RequestFileError(Messages::get_message(QStringLiteral("pivots_not_kept"))
                                   .arg(handler.pivots_not_kept().join(QStringLiteral(", "))));
    }
    if (!request.active_sheet.isEmpty()) {
        try {
            handler.get_excel_handler()->active_sheet(request.active_sheet);
        } catch (...) {
            discard_workbook(handler);
            throw;
        }
    }

    // The answers arrive as queued calls on this thread: an event loop runs
    // until the request's end is announced, or its deadline passes.
    std::optional<Outcome> ended;
    QEventLoop wait;
    QObject::connect(&handler, &OperationHandler::finished, &wait, [&](int, const Outcome& request_end) {
        if (!ended)
            ended = request_end;
        wait.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);

    const QString name = QStringLiteral("ai_") + request.mode;
    window.add_user_message(request.text, request.mode);
    handler.perform_operation(
        Json{{"name", name.toStdString()}, {"text", request.text.toStdString()}, {"params", request.params}},
        Json{{"user_input", request.text.toStdString()}});
    deadline.start(request.timeout_ms);
    if (!ended)
        wait.exec();

    RequestOutcome outcome;
    outcome.finished = ended.has_value();
    if (!outcome.finished) {
        HttpSession::set_calls_abandoned(true);
    } else {
        outcome.last_status = status_text(ended->status);
        outcome.last_message = ended->message;
    }
    const Json& answer = handler.get_task_result();
    outcome.answer = answer;
    if (ended && ended->answer_kind == AnswerKind::Clarification)
        outcome.question =
            QString::fromStdString(py_str(answer.value("result", Json::object()).value("message", Json(""))));

    // A half-done or failed run leaves every file as it was.
    if (outcome.finished && outcome.last_status == QStringLiteral("success") && outcome.question.isEmpty()) {
        try {
            handler.get_excel_handler()->save_copy(files.output);
        } catch (...) {
            discard_workbook(handler);
            throw;
        }
        outcome.saved = files.output;
    } else {
        print_line(Messages::get_message(QStringLiteral("result_not_saved")));
    }
    discard_workbook(handler);
    return outcome;
}

} // namespace orv
