// The dispatcher: the one entry of every named operation, and the request side
// of the chat, analysis and report operations.
#include "controller/window_ops/operation_handler.h"

#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "controller/service/llm_ops.h"
#include "data/error_object/app_errors.h"
#include "data/error_object/app_exception.h"
#include "data/window_object/messages.h"
#include "tool/utility/python_json.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <set>

namespace orv
{

namespace
{

const QString STATS_SHEET = QStringLiteral("_stats_orvantel");

// Operations that may change the workbook through generated code or generated
// data: a whole-workbook copy is saved before they run.
bool takes_snapshot(const QString& name)
{
    static const std::set<QString> names{QStringLiteral("ai"), QStringLiteral("ai_action"),
                                         QStringLiteral("beautify_sheet"), QStringLiteral("ai_generate")};
    return names.count(name) > 0;
}

// Operations whose subsystems (checks, spelling, beautification) are not part
// of this program yet: they are refused, never pretended.
bool is_unbuilt(const QString& name)
{
    static const std::set<QString> names{QStringLiteral("spell"),
                                         QStringLiteral("check_spell_remote"),
                                         QStringLiteral("check_spell_continue"),
                                         QStringLiteral("check_integrity"),
                                         QStringLiteral("check_all"),
                                         QStringLiteral("beautify_sheet_remote"),
                                         QStringLiteral("beautify_sheet"),
                                         QStringLiteral("beautify_table"),
                                         QStringLiteral("beautify_chart"),
                                         QStringLiteral("show_beautify_themes_chart"),
                                         QStringLiteral("show_beautify_themes")};
    return names.count(name) > 0;
}

QString text_of(const Json& value)
{
    return QString::fromStdString(py_str(value));
}

QString failure_text(const std::exception& error)
{
    if (const auto* app = dynamic_cast<const AppException*>(&error))
        return app->desc().isEmpty() ? app->message() : app->message() + QStringLiteral("<br>") + app->desc();
    return QString::fromUtf8(error.what());
}

} // namespace

void OperationHandler::perform_operation(const Json& operation, const Json& kwargs)
{
    bool open = false;
    if (excel_handler) {
        try {
            excel_handler->active_sheet();
            open = true;
        } catch (const std::exception& error) {
            setupLogger().error(QStringLiteral("no active sheet: ") + QString::fromUtf8(error.what()));
        }
    }
    if (!open) {
        if (parent)
            parent->refresh_widgets(QStringLiteral("file_close"));
        chat_failure(AppErrors::Excel::APP_DOWN.detail());
        return;
    }

    progress("status_start", 5, 0);
    const QString name = QString::fromStdString(operation.value("name", std::string()));
    Json params = operation.contains("params") ? operation["params"]
                  : kwargs.contains("params")  ? kwargs["params"]
                                               : Json::object();
    if (!params.is_object())
        params = Json::object();

    const int ticket = ++next_ticket_;
    const Json args{{"ticket", ticket}};
    if (is_unbuilt(name)) {
        Json ops_result{{"status", "running"}, {"code", 1}, {"snapshot", nullptr}};
        ops_history.add_history(operation, ops_result, args);
        refuse_unbuilt(name, ops_result);
        ops_history.update_history(ops_result, undo_seq);
        emit operation_signal(operation, ops_result);
        return;
    }

    Json snapshot = nullptr;
    if (takes_snapshot(name))
        snapshot = excel_handler->save_copy_as(TMP_FOLDER).toStdString();
    Json ops_result{{"status", "running"}, {"code", 1}, {"snapshot", snapshot}};
    ops_history.add_history(operation, ops_result, args);

    active_ticket_ = ticket;
    worker_started_ = false;
    QString message;
    try {
        message = run_operation(name, operation, kwargs, params);
    } catch (const std::exception& error) {
        // The wait cursor must end and the record must say what happened.
        task_finished = true;
        const QString text = failure_text(error);
        setupLogger().error(QStringLiteral("operation ") + name + QStringLiteral(" failed: ") + text);
        close_history(ticket, QStringLiteral("failure"), text);
        chat(QStringLiteral("sys"), text, AVATAR_NEGATIVE);
        return;
    }

    ops_result.update(Json{{"status", "success"}, {"message", message.toStdString()}, {"code", 0}});
    if (ops_history.update_history(ops_result, undo_seq)) {
        undo_seq = 0;
        update_undo_redo_status();
    }
    if (worker_started_) {
        // Handed to the service: the record gets its outcome when the answer
        // has been carried out.
        ops_result["status"] = "running";
        close_history(ticket, QStringLiteral("running"));
    } else {
        close_history(ticket, QStringLiteral("success"));
    }
    emit operation_signal(operation, ops_result);
}

void OperationHandler::refuse_unbuilt(const QString& name, Json& ops_result)
{
    const ErrorDetail detail = AppErrors::Sys::OS_NOT_SUPPORT.detail();
    setupLogger().warning(QStringLiteral("operation not available: ") + name);
    chat_failure(detail);
    ops_result.update(
        Json{{"status", "failure"}, {"message", detail.message.toStdString()}, {"code", detail.code}});
}

QString OperationHandler::run_operation(const QString& name, const Json& operation, const Json& kwargs,
                                        Json& params)
{
    if (name == QStringLiteral("chart_copy")) {
        excel_handler->copy_chart();
        return QStringLiteral("操作 2 已执行");
    }
    if (name == QStringLiteral("undo")) {
        undo_operation();
        return QStringLiteral("Undo complete");
    }
    if (name == QStringLiteral("redo")) {
        redo_operation();
        return QStringLiteral("Redo complete");
    }
    if (name == QStringLiteral("open_test")) {
        print_line(QString::fromStdString(json_dumps(excel_handler->get_workbook_info())));
        print_line(QStringLiteral("Done"));
        return QStringLiteral("操作 Open Test 已执行");
    }
    if (name == QStringLiteral("analyze_sheet")) {
        analyze_sheet();
        return QStringLiteral("操作 Analyze 已执行");
    }
    if (name == QStringLiteral("save_report")) {
        save_report(operation);
        return QStringLiteral("操作 Generate Report 已执行");
    }
    if (name == QStringLiteral("ai_action") || name == QStringLiteral("ai_think") ||
        name == QStringLiteral("ai_generate"))
        return chat_operation(name, operation, kwargs, params);
    if (name == QStringLiteral("ai"))
        return ai_operation(operation);
    return QStringLiteral("未知操作: ") + name;
}

QString OperationHandler::chat_operation(const QString& name, const Json& operation, const Json& kwargs,
                                         Json& params)
{
    if (!operation.contains("text") || !operation["text"].is_string())
        throw std::invalid_argument("a chat request needs its text");
    progress("status_request", 10, 0);
    task_finished = false;

    const Json retry = kwargs.value("text_retry_times", Json(nullptr));
    if (retry.is_number() && retry.get<double>() != 0) {
        params["text_retry_times"] = retry;
        params["chat_index"] = kwargs.value("chat_index", Json(nullptr));
    }

    Json ref_info = excel_handler->get_workbook_info();
    if (name != QStringLiteral("ai_generate")) {
        const std::string sheet_name = ref_info["workbook"].value("active_sheet", std::string());
        const QString used_range = QString::fromStdString(
            ref_info["sheets"][sheet_name]["sheet_table"].value("used_range", std::string()));
        const bool action = name == QStringLiteral("ai_action");
        ref_info["data"]["active_sheet_data"] =
            excel_handler->get_sheet_data(used_range, action ? 1 : 0, false, action ? 10 : 50);
    }

    static const std::map<QString, std::pair<const char*, int>> methods{
        {QStringLiteral("ai_action"), {"action-with-sheet", 15000}},
        {QStringLiteral("ai_think"), {"think-with-sheet", 10000}},
        {QStringLiteral("ai_generate"), {"generate-data-sheet", 5000}}};
    const auto& [method, estimate] = methods.at(name);
    progress("status_request", 50, estimate);
    call_llm_worker(QString::fromLatin1(method), QString::fromStdString(operation["text"].get<std::string>()),
                    ref_info, params);

    static const std::map<QString, QString> results{
        {QStringLiteral("ai_action"), QStringLiteral("操作 AI Action 已执行")},
        {QStringLiteral("ai_think"), QStringLiteral("操作 AI Think 已执行")},
        {QStringLiteral("ai_generate"), QStringLiteral("操作 AI Generate 已执行")}};
    return results.at(name);
}

QString OperationHandler::ai_operation(const Json& operation)
{
    if (!operation.contains("text") || !operation["text"].is_string())
        throw std::invalid_argument("a chat request needs its text");
    const QString text = QString::fromStdString(operation["text"].get<std::string>());
    print_line(text);
    const Json ref_info = excel_handler->get_sheet_info();
    // Bounded by the service client's time-out.
    const Json result = llm_ops::call_operator(text, ref_info);
    if (const auto made = excel_handler->process_operation(result)) {
        if (made->kind == QStringLiteral("chart") || made->kind == QStringLiteral("pivot_table"))
            print_line(made->kind + QStringLiteral(": ") + text_of(made->pivot_table));
    }
    return text_of(result);
}

void OperationHandler::analyze_sheet()
{
    task_finished = false;
    progress("status_request", 10, 2000);
    Json sheet_info = excel_handler->get_sheet_info();
    const std::string sheet_name = sheet_info["workbook"].value("active_sheet", std::string());
    Json& sheet_table = sheet_info["sheets"][sheet_name]["sheet_table"];
    const QString used_range = QString::fromStdString(sheet_table.value("used_range", std::string()));
    const Json rows = sheet_table.value("row_count", Json(nullptr));
    const int row_count = rows.is_number() ? rows.get<int>() : 0;
    const auto [columns, chars, tokens] = excel_handler->get_estimated_row_size(used_range);
    Q_UNUSED(columns);
    Q_UNUSED(chars);

    if (check_token_limit(tokens, row_count, GENERAL_TOKEN_LIMIT)) {
        setupLogger().info(
            QStringLiteral("开始调用LLM进行sheet %1 的全量分析").arg(QString::fromStdString(sheet_name)));
        sheet_info["data"]["active_sheet_data"] =
            excel_handler->get_sheet_data(used_range, 0, false, row_count);
        sheet_table["merge_cells"] = excel_handler->get_merge_cells(used_range);
        call_llm_worker(QStringLiteral("analyze-sheet"), QStringLiteral("Analyze"), sheet_info);
    } else {
        setupLogger().info(QStringLiteral("开始调用LLM进行sheet %1 的统计处理，之后进行分析")
                               .arg(QString::fromStdString(sheet_name)));
        sheet_info["data"]["active_sheet_data"] = excel_handler->get_sheet_data(used_range, 1, false);
        const xl::Worksheet stats = excel_handler->add_sheet(STATS_SHEET, false);
        const Json stats_info = excel_handler->get_sheet_info(stats);
        for (const auto& entry : stats_info.items())
            sheet_info["sheets"][entry.key()] = entry.value();
        call_llm_worker(QStringLiteral("analyze-sheet-stats"), STATS_SHEET, sheet_info);
    }
    progress("status_request", 60, -1);
}

void OperationHandler::save_report(const Json& operation)
{
    const Json params = operation.value("params", Json::object());
    try {
        const QString request_id = QString::fromStdString(py_str(params.value("request_id", Json(""))));
        const Json answer = llm_ops::get_service_history(request_id);
        const Json result = answer.value("result", Json::object());
        if (!result.is_object() || !result.contains("response"))
            throw AppErrors::DB::NO_DATA_FOUND.detail().to_exception();
        const QString output = QString::fromStdString(params.value("file_path", std::string()));
        const Json title = result.value("title", Json(nullptr));
        excel_handler->export_report(result["response"], {}, title.is_string() ? text_of(title) : QString(),
                                     output, params);
        // An export that wrote nothing is a failure, not a finished report.
        if (output.isEmpty() || !QFileInfo::exists(output))
            throw AppErrors::Sys::FILE_HANDLE_ERROR.detail().to_exception();
        progress("status_request", 100, 2000);
        if (parent && parent->confirm(Messages::get_message(
                          QStringLiteral("save_report_complete"))) == std::optional<bool>(true))
            QDesktopServices::openUrl(QUrl::fromLocalFile(output));
    } catch (const AppException& error) {
        if (parent)
            parent->confirm(error.message() + QStringLiteral("\n") + error.desc());
    }
}

} // namespace orv
