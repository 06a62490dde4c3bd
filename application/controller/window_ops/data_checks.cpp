// The full data check: the question before sending the active table to the
// service, and the findings tables made of the service's answers.
#include "controller/window_ops/operation_handler.h"

#include "data/window_object/messages.h"

namespace orv
{

namespace
{

QString activeTableRange(const Json& operation)
{
    const Json data = operation.value("data", Json::object());
    const Json workbook = data.is_object() ? data.value("workbook", Json::object()) : Json::object();
    const Json range = workbook.is_object() ? workbook.value("active_table_range", Json()) : Json();
    return range.is_string() ? QString::fromStdString(range.get<std::string>()) : QString();
}

// A findings table in a system bubble; its click column's positions select cells.
void show_findings(MainWindowPort* window, const Json& table, int click_column)
{
    if (!window)
        return;
    ChatMessage bubble;
    bubble.sender = QStringLiteral("sys");
    bubble.message = Messages::get_message(QStringLiteral("check_all_complete"));
    bubble.table_data = {{"table_data", table}, {"click_column", click_column}};
    bubble.table_type = QStringLiteral("check_all");
    window->add_chat_message(bubble);
}

} // namespace

void OperationHandler::check_all()
{
    task_finished = false;
    if (!parent || parent->confirm(Messages::get_message(QStringLiteral("check_sheet_warning"))) !=
                       std::optional<bool>(true)) {
        set_task_finished(true);
        return;
    }
    progress("status_request", 10, 2000);
    Json sheet_info = excel_handler->get_sheet_info();
    const std::string sheet_name = sheet_info["workbook"].value("active_sheet", std::string());
    Json& sheet_table = sheet_info["sheets"][sheet_name]["sheet_table"];
    const QString table_range =
        QString::fromStdString(sheet_info["workbook"].value("active_table_range", std::string()));
    if (sheet_table.value("table_type", std::string()) == "complex") {
        const Json rows = sheet_table.value("row_count", Json(nullptr));
        sheet_info["data"]["active_sheet_data"] =
            excel_handler->get_sheet_data(table_range, 0, true, rows.is_number() ? rows.get<int>() : 0);
        sheet_table["merge_cells"] = excel_handler->get_merge_cells(table_range);
        call_llm_worker(QStringLiteral("check-complex-integrity"), QStringLiteral("Check All"), sheet_info);
    } else {
        // The outline is enough for the service to choose its rules.
        sheet_info["data"]["active_sheet_data"] = excel_handler->get_sheet_data(table_range, 1, true);
        call_llm_worker(QStringLiteral("check-data-integrity"), QStringLiteral("Check All"), sheet_info);
    }
    progress("status_request", 60, -1);
}

OperationHandler::Outcome OperationHandler::answer_data_check(const Json& payload, const Json& operation)
{
    const QString table_range = activeTableRange(operation);
    xl::Worksheet sheet = excel_handler->active_sheet();
    const auto [table, findings] = excel_handler->check_cells_by_pandas(
        table_range.isEmpty() ? std::nullopt : std::optional<xl::Range>(sheet.range(table_range)), payload);
    show_findings(parent, table, 3);
    progress("status_excel", 100, 1000);
    return Outcome::Success;
}

OperationHandler::Outcome OperationHandler::answer_complex_check(const Json& payload, const Json& operation)
{
    const QString table_range = activeTableRange(operation);
    excel_handler->active_sheet();
    const Json table = excel_handler->format_check_result(
        payload, QStringLiteral("complex"),
        table_range.isEmpty() ? std::nullopt : std::optional<QString>(table_range));
    show_findings(parent, table, 2);
    progress("status_excel", 100, 1000);
    return Outcome::Success;
}

} // namespace orv
