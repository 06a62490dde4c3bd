// The user's selection, read from the workbook's view, and the sheet's object
// collections.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/logger.h"
#include "controller/excel_object/excel_constants.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/list_object.h"
#include "platform/excel/pivot.h"
#include "platform/excel/shapes.h"
#include "platform/excel/window.h"
#include "tool/utility/python_json.h"

namespace orv
{

namespace
{

// The four texts Excel's selection gives: its type name and name, and the
// type and name of the object that holds it.
Json describe(const std::optional<xl::Selected>& selected, const QString& sheetName)
{
    // Each branch gives exactly four strings, with empty ones for what does not apply, because
    // get_sheet_selection reads entries 0 to 3 as text without checking.
    if (!selected)
        return Json::array({"Nothing", "", "", ""});
    const std::string name = selected->name.toStdString();
    switch (selected->kind) {
    case xl::Selected::Cells:
        return Json::array({"Range", name, "", ""});
    // For a chart the name goes into the last place, as that of the holder, while the selected
    // item is the chart area.
    case xl::Selected::Chart:
        return Json::array({"ChartArea", "Chart Area", "Chart", name});
    case xl::Selected::Picture:
        return Json::array({"Picture", name, "Worksheet", sheetName.toStdString()});
    case xl::Selected::Shape:
        break;
    }
    return Json::array({"Shape", name, "Worksheet", sheetName.toStdString()});
}

} // namespace

// Turns the four texts into a selection record: type and name of the selected item, type and name
// of its holder, and a name to show.
std::optional<SheetSelection> ExcelWinHandler::get_sheet_selection()
{
    // Read from the view through the engine's API: running a macro for it cost
    // a third of a second of every snapshot.
    const Json answer = describe(xl::workbookWindow(workbook()).selection(), current_sheet().name());
    SheetSelection selection;
    setupLogger().info(QStringLiteral("select:") + QString::fromStdString(py_repr(answer)));
    const auto text = [&](size_t i) { return QString::fromStdString(answer[i].get<std::string>()); };
    const QString typeName = text(0);
    // A type name without a mapping is used as it is, in lower case.
    selection.select_type = objectType().get_obj_type(typeName).value_or(typeName.toLower());
    selection.select_name = text(1);
    selection.select_parent_type = text(2).toLower();
    selection.select_parent_name = text(3);
    // A holder name can begin with the sheet's name. On "Sheet1", "Sheet1 Chart 3" is cut to
    // "Chart 3", the name by which the chart is looked up below. The space in the prefix keeps
    // "Sheet10 Chart 3" from matching.
    const QString prefix = current_sheet().name() + QLatin1Char(' ');
    if (selection.select_parent_name.startsWith(prefix))
        selection.select_parent_name = normalize_sheet_name(selection.select_parent_name.mid(prefix.size()));
    selection.show_name = selection.select_name;
    // A chart is shown by its title, because its selected item has the same name for every chart.
    if (selection.select_type == objectType().chart) {
        try {
            selection.show_name =
                xl::chartTitle(current_sheet().chartObjects().item(selection.select_parent_name).chart())
                    ->text();
        } catch (const std::exception&) {
            // If the title lookup throws, the shown name is empty, and the rest of the selection
            // is still returned.
            selection.show_name.clear();
        }
    }
    return selection;
}

// Returns the names in the order of the sheet's collections. The type must match exactly, in lower
// case; an unknown one throws, while a known type without objects gives an empty array.
Json ExcelWinHandler::get_sheet_objects(const QString& type)
{
    const xl::Worksheet ws = current_sheet();
    Json names = Json::array();
    if (type == QLatin1String("table")) {
        const xl::ListObjects tables = ws.listObjects();
        for (const auto& table : tables.all())
            names.push_back(table.name().toStdString());
    } else if (type == QLatin1String("chart")) {
        for (const auto& chart : ws.chartObjects().all())
            names.push_back(chart.name().toStdString());
    } else if (type == QLatin1String("pivot_table")) {
        for (const auto& pivot : xl::pivotTables(ws).all())
            names.push_back(pivot.name().toStdString());
    } else if (type == QLatin1String("pivot_chart")) {
        for (const auto& shape : xl::shapes(ws).all())
            names.push_back(shape.name().toStdString());
    } else {
        throw std::invalid_argument("Unknown sheet object type: " + type.toStdString());
    }
    return names;
}

} // namespace orv
