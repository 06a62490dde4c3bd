// The full data check: the question before sending the active table to the
// service, and the findings tables made of the service's answers.
#include "controller/window_ops/operation_handler.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "data/window_object/messages.h"
#include "tool/utility/python_json.h"

namespace orv
{

namespace
{

// A text of the snapshot's workbook part that the request was sent with.
QString requestedWorkbookText(const Json& operation, const char* key)
{
    const Json data = operation.value("data", Json::object());
    const Json workbook = data.is_object() ? data.value("workbook", Json::object()) : Json::object();
    const Json text = workbook.is_object() ? workbook.value(key, Json()) : Json();
    return text.is_string() ? QString::fromStdString(text.get<std::string>()) : QString();
}

QString activeTableRange(const Json& operation)
{
    return requestedWorkbookText(operation, "active_table_range");
}

// The rules are for the sheet the check was asked for, even when the user
// moved to another sheet while the service worked.
QString requestedSheet(const Json& operation)
{
    return requestedWorkbookText(operation, "active_sheet");
}

// A findings table in a system bubble; its click column's positions select cells.
void show_findings(OperationHandler& handler, const QString& message, const Json& table, int click_column)
{
    ChatMessage bubble;
    bubble.sender = QStringLiteral("sys");
    bubble.message = message;
    bubble.table_data = {{"table_data", table}, {"click_column", click_column}};
    bubble.table_type = QStringLiteral("check_all");
    handler.add_chat_message(bubble);
}

} // namespace

void OperationHandler::check_all(const OperationCall& call)
{
    progress("status_request", 10, 0);
    task_finished = false;
    Json sheet_info = excel_handler->get_sheet_info();
    const std::string sheet_name = sheet_info["workbook"].value("active_sheet", std::string());
    Json& sheet_table = sheet_info["sheets"][sheet_name]["sheet_table"];
    const auto [columns, chars, tokens] = excel_handler->get_estimated_row_size(
        QString::fromStdString(sheet_table.value("used_range", std::string())), true);
    Q_UNUSED(columns);
    Q_UNUSED(chars);
    const Json rows = sheet_table.value("row_count", Json(nullptr));
    const Json rate = getConfig("remote_token_limit_rate", "spell/settings");
    const double factor = rate.is_number() && rate.get<double>() != 0 ? rate.get<double>() : 1.0;
    const bool with_limit =
        check_token_limit(tokens, rows.is_number() ? rows.get<double>() : 0, GENERAL_TOKEN_LIMIT * factor);

    // The spelling first, to its end or until the user stops it: remotely when
    // the table fits the service's budget, else with the local dictionary. A
    // language without a local dictionary must not cost the user the data check.
    try {
        if (with_limit)
            excel_handler->check_spell_remote(this);
        else
            excel_handler->check_spell_local(this);
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("Check All: spelling step skipped: ") +
                            QString::fromUtf8(error.what()));
    }

    // A table over the budget is sent only when the user agrees.
    if (!with_limit &&
        (!parent || parent->confirm(Messages::get_message(QStringLiteral("check_sheet_warning"))) !=
                        std::optional<bool>(true))) {
        progress("status_finish", 100, 1000);
        set_task_finished(true);
        return;
    }
    const QString table_range =
        QString::fromStdString(sheet_info["workbook"].value("active_table_range", std::string()));
    if (sheet_table.value("table_type", std::string()) == "complex") {
        sheet_info["data"]["active_sheet_data"] = excel_handler->get_sheet_data(table_range, 0, true);
        sheet_table["merge_cells"] = excel_handler->get_merge_cells(table_range);
        progress("status_request", 50, 10000);
        call_llm_worker(call.row.methods[0], QStringLiteral("Check All"), sheet_info);
    } else {
        // The table's border rows and columns are enough for the service to choose its rules.
        sheet_info["data"]["active_sheet_dim_data"] = excel_handler->get_sheet_data(table_range, 1, false);
        progress("status_request", 50, 5000);
        call_llm_worker(call.row.methods[1], QStringLiteral("Check All"), sheet_info);
    }
}

AnswerEnd OperationHandler::answer_data_check(const Json& payload, const Json& operation)
{
    setupLogger().info(QStringLiteral("Start Check all Local"));
    progress("status_excel", 20, 3000);
    const QString table_range = activeTableRange(operation);
    xl::Worksheet sheet = excel_handler->active_sheet(requestedSheet(operation));
    const auto [table, findings] = excel_handler->check_cells_by_pandas(
        table_range.isEmpty() ? std::nullopt : std::optional<xl::Range>(sheet.range(table_range)), payload);
    setupLogger().info(QStringLiteral("Finish Check all Local"));
    show_findings(*this, Messages::get_message(QStringLiteral("check_all_complete")), table, 3);
    progress("status_excel", 100, 1000);
    return AnswerEnd::Success;
}

AnswerEnd OperationHandler::answer_complex_check(const Json& payload, const Json& operation)
{
    progress("status_excel", 20, 3000);
    const QString table_range = activeTableRange(operation);
    excel_handler->active_sheet(requestedSheet(operation));
    const Json table = excel_handler->format_check_result(
        payload, QStringLiteral("complex"),
        table_range.isEmpty() ? std::nullopt : std::optional<QString>(table_range));
    // The service's texts travel in the bubble's HTML: escaped.
    show_findings(*this, QString::fromStdString(py_str(table)).toHtmlEscaped(), table, 2);
    progress("status_excel", 100, 1000);
    return AnswerEnd::Success;
}

} // namespace orv
