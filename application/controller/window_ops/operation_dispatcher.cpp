// The dispatcher: the one entry of every named operation, and the request side
// of the chat, analysis and report operations.
#include "controller/window_ops/operation_handler.h"

#include "controller/window_ops/chat_words.h"

#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "controller/service/llm_ops.h"
#include "data/error_object/app_errors.h"
#include "data/error_object/app_exception.h"
#include "data/window_object/messages.h"
#include "platform/excel/excel_error.h"
#include "tool/utility/python_json.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

namespace orv
{

namespace
{

// Name of the helper sheet that analyze_sheet adds for its statistics road; the same name goes out
// as the text of that request.
const QString STATS_SHEET = QStringLiteral("_stats_orvantel");

// The catalogue's texts are the program's own markup; any other failure's
// text (a path, a sheet's name, the engine's words) is shown as text.
QString failure_text(const std::exception& error)
{
    // An AppException with message M and description D gives "M<br>D", unescaped so that the line
    // break works as markup; with an empty description it gives M alone.
    if (const auto* app = dynamic_cast<const AppException*>(&error))
        return app->desc().isEmpty() ? app->message() : app->message() + QStringLiteral("<br>") + app->desc();
    return QString::fromUtf8(error.what()).toHtmlEscaped();
}

// Throws when the text is missing or not a string; the throw reaches the catch in
// perform_operation, which closes the record as a failure.
QString request_text(const Json& operation)
{
    if (!operation.contains("text") || !operation["text"].is_string())
        throw std::invalid_argument("a chat request needs its text");
    return QString::fromStdString(operation["text"].get<std::string>());
}

} // namespace

// A handler object can outlive the engine behind it, so asking for the active sheet is the real
// test: any exception counts as no open workbook.
bool OperationHandler::workbook_open()
{
    if (!excel_handler)
        return false;
    try {
        excel_handler->active_sheet();
        return true;
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("no active sheet: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

// Runs one request in fixed steps: workbook check, ticket, snapshot, history record, the row's
// run, then the outcome. The row's run reports back through the member flags reset below, so their
// values are valid only for the call in progress.
void OperationHandler::perform_operation(const Json& operation, const Json& kwargs)
{
    if (!workbook_open()) {
        if (parent)
            parent->refresh_widgets(QStringLiteral("file_close"));
        const ErrorDetail lost = AppErrors::Excel::APP_DOWN.detail();
        chat_failure(lost);
        Outcome refused;
        // A refused request also takes a new ticket, so that its finished signal cannot be
        // mistaken for that of another request. It gets no history record.
        refused.ticket = ++next_ticket_;
        refused.message = lost.message;
        emit finished(refused.ticket, refused);
        return;
    }

    progress("status_start", 5, 0);
    const QString name = QString::fromStdString(operation.value("name", std::string()));
    // The operation's own params win over those in kwargs, even when they are null: {"params":
    // null} ends as an empty object through the check below, and the kwargs are not consulted.
    Json params = operation.contains("params") ? operation["params"]
                  : kwargs.contains("params")  ? kwargs["params"]
                                               : Json::object();
    if (!params.is_object())
        params = Json::object();

    const OperationRow* row = find_operation(name);
    const int ticket = ++next_ticket_;
    Json snapshot = nullptr;
    // The snapshot must be taken before the row runs, since it has to hold the workbook as it was.
    // An unknown name has no row and takes none.
    if (row && row->takes_snapshot) {
        try {
            snapshot = excel_handler->save_copy_as(TMP_FOLDER).toStdString();
        } catch (const std::exception& error) {
            // Nothing ran: the caller hears of the failure, and the request still ends.
            Outcome failed;
            failed.ticket = ticket;
            failed.message = failure_text(error);
            emit finished(ticket, failed);
            throw;
        }
    }
    Json ops_result{{"status", "running"}, {"code", 1}, {"snapshot", snapshot}};
    // Recorded before the row runs, so that the failure and cancel branches below have a record to
    // close under this ticket.
    ops_history.add_history(operation, ops_result, Json{{"ticket", ticket}});
    emit history_changed();

    // The ticket and flags are set before the run because the row's code, call_llm_worker
    // included, works with them; a value left from the previous request would send this one down
    // the wrong branch afterwards.
    active_ticket_ = ticket;
    worker_started_ = false;
    cancelled_ = false;
    snapshot_unused_ = false;
    try {
        if (row) {
            if (row->clears_flag)
                set_task_finished(false);
            row->run(*this, OperationCall{operation, kwargs, params, *row});
        }
    } catch (const std::exception& error) {
        // The wait cursor must end and the record must say what happened.
        set_task_finished(true);
        const QString text = failure_text(error);
        const auto* gone = dynamic_cast<const xl::DisconnectedError*>(&error);
        // A lost engine connection has a separate text for the log; the chat and the history
        // record get the ordinary failure text.
        setupLogger().error(QStringLiteral("operation ") + name + QStringLiteral(" failed: ") +
                            (gone ? gone->logText() : text));
        close_history(ticket, AnswerEnd::Failure, text);
        chat(QStringLiteral("sys"), text, AVATAR_NEGATIVE);
        // Returning here skips update_history and operation_signal, so a failed run adds no undo
        // step through this path.
        return;
    }

    if (cancelled_) {
        // Stopped by the user before anything changed: closed, and no undo step.
        close_history(ticket, AnswerEnd::Cancelled);
        ops_result.update(Json{{"status", "cancelled"}, {"code", -1}, {"snapshot", nullptr}});
        emit operation_signal(operation, ops_result);
        return;
    }

    const QString message = row ? QString::fromUtf8(row->result_text) : QStringLiteral("未知操作: ") + name;
    ops_result.update(Json{{"status", "success"}, {"message", message.toStdString()}, {"code", 0}});
    if (snapshot_unused_)
        ops_result["snapshot"] = nullptr; // nothing to undo: no step
    // When update_history reports true, the undo position goes back to 0 and the undo and redo
    // states are refreshed to match.
    if (ops_history.update_history(ops_result, undo_seq)) {
        undo_seq = 0;
        update_undo_redo_status();
    }
    // With a worker started the request stays open: close_history is not called here, and both the
    // signalled result and the record, if still kept, go back from success to running.
    if (worker_started_) {
        // Handed to the service: the record gets its outcome when the answer
        // has been carried out.
        ops_result["status"] = "running";
        if (Json* record = history_record(ticket))
            (*record)["status"] = "running";
    } else {
        close_history(ticket, AnswerEnd::Success);
    }
    emit history_changed();
    emit operation_signal(operation, ops_result);
}

void OperationHandler::open_test()
{
    print_line(QString::fromStdString(json_dumps(excel_handler->get_workbook_info())));
    print_line(QStringLiteral("Done"));
}

// Gathers the workbook context for a chat request and hands it to the pool; the answer is carried
// out later, after this call has returned.
void OperationHandler::chat_operation(const OperationCall& call)
{
    const QString text = request_text(call.operation);
    progress("status_request", 10, 0);

    const Json retry = call.kwargs.value("text_retry_times", Json(nullptr));
    // Zero, a missing value or a non-number means a first attempt and adds nothing. A retry count
    // of 2 with chat_index 6 copies both into the params, so that the answer can return to its old
    // place.
    if (retry.is_number() && retry.get<double>() != 0) {
        call.params["text_retry_times"] = retry;
        call.params["chat_index"] = call.kwargs.value("chat_index", Json(nullptr));
    }

    const QString name = QString::fromLatin1(call.row.name);
    Json ref_info = excel_handler->get_workbook_info();
    // ai_generate sends the workbook information alone; the other names add sample rows of the
    // active sheet's used range. ai_action passes a dimension size of 1 and a limit of 10 rows,
    // the others 0 and 50.
    if (name != QStringLiteral("ai_generate")) {
        const std::string sheet_name = ref_info["workbook"].value("active_sheet", std::string());
        const QString used_range = QString::fromStdString(
            ref_info["sheets"][sheet_name]["sheet_table"].value("used_range", std::string()));
        const bool action = name == QStringLiteral("ai_action");
        ref_info["data"]["active_sheet_data"] =
            excel_handler->get_sheet_data(used_range, action ? 1 : 0, false, action ? 10 : 50);
    }

    progress("status_request", 50, call.row.estimate_ms);
    call_llm_worker(call.row.methods[0], text, ref_info, call.params);
}

void OperationHandler::ai_operation(const OperationCall& call)
{
    const QString text = request_text(call.operation);
    print_line(text);
    // The older operator call goes to the pool like every request; its answer
    // is carried out by answer_operator.
    call_llm_worker(call.row.methods[0], text, excel_handler->get_sheet_info());
}

// Chooses between two roads by the estimated token size: the whole sheet goes out for analysis at
// once, or a sample goes out first for a statistics step.
void OperationHandler::analyze_sheet(const OperationCall& call)
{
    task_finished = false;
    progress("status_request", 10, 2000);
    Json sheet_info = excel_handler->get_sheet_info();
    const std::string sheet_name = sheet_info["workbook"].value("active_sheet", std::string());
    // A reference, not a copy: the merged areas written through it below become part of the
    // sheet_info that is sent.
    Json& sheet_table = sheet_info["sheets"][sheet_name]["sheet_table"];
    const QString used_range = QString::fromStdString(sheet_table.value("used_range", std::string()));
    const Json rows = sheet_table.value("row_count", Json(nullptr));
    // A missing or null row count becomes 0 instead of throwing.
    const int row_count = rows.is_number() ? rows.get<int>() : 0;
    const auto [columns, chars, tokens] = excel_handler->get_estimated_row_size(used_range);
    Q_UNUSED(columns);
    Q_UNUSED(chars);

    if (check_token_limit(tokens, row_count, GENERAL_TOKEN_LIMIT)) {
        setupLogger().info(
            QStringLiteral("开始调用LLM进行sheet %1 的全量分析").arg(QString::fromStdString(sheet_name)));
        // The row count replaces the default limit of 50, so a sheet of 300 rows is requested with
        // a limit of 300.
        sheet_info["data"]["active_sheet_data"] =
            excel_handler->get_sheet_data(used_range, 0, false, row_count);
        sheet_table["merge_cells"] = excel_handler->get_merge_cells(used_range);
        call_llm_worker(call.row.methods[0], QStringLiteral("Analyze"), sheet_info);
    } else {
        setupLogger().info(QStringLiteral("开始调用LLM进行sheet %1 的统计处理，之后进行分析")
                               .arg(QString::fromStdString(sheet_name)));
        sheet_info["data"]["active_sheet_data"] = excel_handler->get_sheet_data(used_range, 1, false);
        const xl::Worksheet stats = excel_handler->add_sheet(STATS_SHEET, false);
        const Json stats_info = excel_handler->get_sheet_info(stats);
        // The new sheet's entry, keyed by its name, joins the sheets already described, so the
        // request covers both the source sheet and the statistics sheet.
        for (const auto& entry : stats_info.items())
            sheet_info["sheets"][entry.key()] = entry.value();
        call_llm_worker(call.row.methods[1], STATS_SHEET, sheet_info);
    }
    progress("status_request", 60, -1);
}

// Builds the report from the service's stored answer for the request id, not from the chat. Lookup
// failures end in a dialog; export failures throw to perform_operation.
void OperationHandler::save_report(const Json& operation)
{
    const Json params = operation.value("params", Json::object());
    Json result;
    try {
        const QString request_id = QString::fromStdString(py_str(params.value("request_id", Json(""))));
        result = llm_ops::get_service_history(request_id).value("result", Json::object());
        // Thrown as an AppException so that an answer without a response lands in the catch below,
        // like other failures of that type.
        if (!result.is_object() || !result.contains("response"))
            throw AppErrors::DB::NO_DATA_FOUND.detail().to_exception();
    } catch (const AppException& error) {
        if (parent)
            parent->confirm(error.message() + QStringLiteral("\n") + error.desc());
        return;
    }
    const QString output = QString::fromStdString(params.value("file_path", std::string()));
    const Json title = result.value("title", Json(nullptr));
    const Json exported = excel_handler->export_report(
        result["response"], {}, title.is_string() ? text_of(title) : QString(), output, params);
    // A failed export is the operation's failure, recorded and shown as one. The
    // file's presence proves nothing: it may be an earlier report left as it was.
    if (exported == Json(false) || output.isEmpty() || !QFileInfo::exists(output))
        throw AppErrors::Sys::FILE_HANDLE_ERROR.detail().to_exception();
    progress("status_request", 100, 2000);
    // Only an explicit yes opens the file; a no, an empty answer or a missing window leaves it
    // saved and unopened.
    if (parent && parent->confirm(Messages::get_message(QStringLiteral("save_report_complete"))) ==
                      std::optional<bool>(true))
        QDesktopServices::openUrl(QUrl::fromLocalFile(output));
}

} // namespace orv
