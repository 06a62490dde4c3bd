// Pivot table insertion from the service's drag steps.
#include "controller/excel_win/excel_win_handler.h"

#include "platform/excel/pivot.h"

namespace orv
{

Json ExcelWinHandler::insert_pivot_table(const Json& steps, const std::optional<xl::Range>& data_range)
{
    const xl::Worksheet ws = current_sheet();
    const xl::Range source = data_range ? *data_range : ws.usedRange();
    const xl::Range destination = ws.cells(1, source.column() + source.columnsCount());
    xl::PivotTable pivot = xl::pivotTableWizard(ws, source, destination, QStringLiteral("SalesPivotTable"));
    for (const auto& step : steps) {
        if (!step.is_object() || step.value("action", Json()) != "Drag")
            continue;
        const Json& params = step.at("params");
        const QString area = QString::fromStdString(params.at("target_area").get<std::string>()).toLower();
        const QString column = QString::fromStdString(params.at("column_name").get<std::string>());
        int orientation = 0;
        if (area == QLatin1String("row"))
            orientation = xl::xlRowField;
        else if (area == QLatin1String("column"))
            orientation = xl::xlColumnField;
        else if (area == QLatin1String("filter"))
            orientation = xl::xlPageField;
        else if (area == QLatin1String("value"))
            orientation = xl::xlDataField;
        if (orientation != 0)
            pivot.pivotFields(column).setOrientation(orientation);
    }
    return Json{{"name", pivot.name().toStdString()},
                {"table_range", pivot.tableRange1().address().toStdString()},
                {"sheet", ws.name().toStdString()}};
}

} // namespace orv
