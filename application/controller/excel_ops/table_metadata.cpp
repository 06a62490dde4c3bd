// The Excel tables (list objects) of the handler's current sheet, as the
// workbook snapshot lists them under each sheet entry.
#include "controller/excel_ops/excel_handler.h"

#include "controller/excel_ops/cell_values.h"
#include "platform/excel/list_object.h"
#include "tool/utility/python_json.h"

#include <iostream>
#include <string>

namespace orv
{

Json ExcelHandler::get_table_metadata()
{
    Json tables = Json::object();
    const xl::ListObjects list_objects = current_sheet().listObjects();
    for (const auto& table : list_objects.all()) {
        const xl::Range whole = table.range();
        const std::string name = table.name().toStdString();
        // A table without data rows has no data range, one without a header row no titles.
        const auto body = table.dataBodyRange();
        const Json source_data_range = body ? Json(body->address(false).toStdString()) : Json();
        Json col_names = Json::array();
        if (const auto header = table.headerRowRange()) {
            const xl::Rows titles = header->values();
            for (const auto& value : titles.front())
                col_names.push_back(cell_json(value));
        }
        const int col_count = whole.columnsCount();
        const int row_count = whole.rowsCount();

        std::cout << "表格名称: " << name << '\n'
                  << "表格范围: " << whole.address(false).toStdString() << '\n'
                  << "源数据范围: " << py_str(source_data_range) << '\n'
                  << "表头: " << py_str(col_names) << '\n'
                  << "表格列数: " << col_count << '\n'
                  << "表格行数: " << row_count << '\n'
                  << std::string(50, '-') << std::endl;

        tables[name] = Json{{"table_name", name},
                            {"table_range", whole.address(false).toStdString()},
                            {"source_data_range", source_data_range},
                            {"col_names", col_names},
                            {"col_count", col_count},
                            {"row_count", row_count}};
    }
    return tables;
}

} // namespace orv
