// The workbook snapshot: the description of the open workbook that goes with
// every request to the service. Built afresh on each call, on the GUI thread;
// the key order of every map is the order the service reads.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/environment.h"
#include "controller/excel_ops/cell_values.h"
#include "platform/excel/address.h"
#include "platform/excel/excel_error.h"

#include <stdexcept>

namespace orv
{

namespace
{

std::string text(const QString& value)
{
    return value.toStdString();
}

// Makes the described sheet the handler's current sheet for the duration of
// its description, so that the table and platform metadata read that sheet,
// and puts the former current sheet back however the description ends.
class DescribedSheet
{
  public:
    // The former sheet is copied in the initialiser list, before the body replaces it. Since
    // current_ is a reference, the change is made to the handler's own field and is seen by every
    // member that reads the current sheet.
    DescribedSheet(std::optional<xl::Worksheet>& current, const xl::Worksheet& described)
        : current_(current), former_(current)
    {
        current_ = described;
    }
    ~DescribedSheet() { current_ = former_; }
    // A copy would put the former sheet back a second time, possibly after the handler had moved
    // on.
    DescribedSheet(const DescribedSheet&) = delete;
    DescribedSheet& operator=(const DescribedSheet&) = delete;

  private:
    std::optional<xl::Worksheet>& current_;
    std::optional<xl::Worksheet> former_;
};

// Records are keyed by cell address, so two headers with the same title stay apart. A header in
// row 3, column 28 is stored under "AB3".
Json header_records(const HeaderMap& headers)
{
    Json records = Json::object();
    for (const auto& [position, title] : headers) {
        const auto [row, column] = position;
        const std::string address = text(xl::columnLetters(column)) + std::to_string(row);
        records[address] =
            Json{{"name", cell_json(title)}, {"row", row}, {"col", column}, {"address", address}};
    }
    return records;
}

// Titles keep the order of the header map, and repeated titles are all listed.
Json header_names(const HeaderMap& headers)
{
    Json names = Json::array();
    for (const auto& entry : headers)
        names.push_back(cell_json(entry.title));
    return names;
}

// The portable handler has no platform objects to list: an empty map keeps the format.
Json object_map(Json objects)
{
    return objects.is_null() ? Json::object() : objects;
}

Json environment_record(const xl::Application& app)
{
    return Json{{"os_type", text(OS_TYPE)},
                {"os_version", text(OS_INFO)},
                {"excel_type", "Excel"},
                {"excel_version", text(app.version())}};
}

// The table range travels beside the entry because get_sheet_info needs it once more for the
// workbook part of its answer.
struct SheetDescription {
    Json entry;
    QString table_range;
};

// current_sheet is the handler's own, moved to the described sheet meanwhile.
SheetDescription describe_sheet(ExcelHandler& handler, std::optional<xl::Worksheet>& current_sheet,
                                const xl::Worksheet& described)
{
    // Has to be in place before the metadata calls below, which take no sheet argument and read
    // the handler's current one.
    const DescribedSheet current(current_sheet, described);
    const xl::Range used = described.usedRange();
    // Rows and columns are 1-based and the last ones inclusive: a used range starting in row 3
    // with 10 rows ends in row 12.
    const int first_row = used.row(), first_col = used.column();
    const int last_row = first_row + used.rowsCount() - 1;
    const int last_col = first_col + used.columnsCount() - 1;

    const auto [col_headers, row_headers] = handler.get_row_col_headers(used);
    // The table begins at the first column header, not at the corner of the used range. With
    // A1:D20 in use and the first header in A3, the table range is A3:D20, which leaves out a
    // title above it. Without headers it is the whole used range.
    const CellPosition start =
        col_headers.empty() ? CellPosition{first_row, first_col} : col_headers.front().position;
    const QString table_range = xl::formatAddress({start.first, start.second, last_row, last_col}, false);

    Json tables = handler.get_table_metadata();
    Json charts = object_map(handler.get_chart_metadata());
    Json pivot_tables = object_map(handler.get_pivot_table_metadata());
    Json pivot_charts = object_map(handler.get_pivot_chart_metadata());

    // A sheet with no column headers is marked "complex". The row count is one less than the rows
    // in use, so rows 3 to 12 give 9. The cell count is widened to 64 bits before multiplying,
    // since a full sheet of 1,048,576 by 16,384 cells has 17,179,869,184 and would overflow an
    // int.
    Json sheet_table{{"table_range", text(table_range)},
                     {"table_type", col_headers.empty() ? "complex" : "table"},
                     {"used_range", text(used.address(false))},
                     {"col_header_dict", header_records(col_headers)},
                     {"row_header_dict", header_records(row_headers)},
                     {"col_names", header_names(col_headers)},
                     {"row_names", header_names(row_headers)},
                     {"row_count", last_row - first_row},
                     {"col_count", col_headers.size()},
                     {"cell_count", static_cast<qint64>(used.rowsCount()) * used.columnsCount()}};
    Json entry{{"sheet_name", text(described.name())},
               {"sheet_table", std::move(sheet_table)},
               {"tables", std::move(tables)},
               {"charts", std::move(charts)},
               {"pivot_tables", std::move(pivot_tables)},
               {"pivot_charts", std::move(pivot_charts)}};
    return {std::move(entry), table_range};
}

} // namespace

// The answer has three shapes. The "range" type gives just an address as text, a sheet passed in
// gives a map with that one sheet's entry under its name, and no sheet gives the full record with
// workbook, environment and header names for the current sheet.
Json ExcelHandler::get_sheet_info(const std::optional<xl::Worksheet>& sheet_, const QString& return_type)
{
    const xl::Worksheet described = sheet_ ? *sheet_ : current_sheet();
    // The range itself cannot travel in a map: its relative address stands for it.
    if (return_type == QLatin1String("range"))
        return text(described.usedRange().address(false));

    SheetDescription description = describe_sheet(*this, book_.sheet, described);
    const std::string name = text(described.name());
    if (sheet_)
        return Json{{name, std::move(description.entry)}};

    // Copied out before the entry is moved into the result below; afterwards there would be
    // nothing left to read.
    Json col_names = description.entry["sheet_table"]["col_names"];
    return Json{{"sheets", Json{{name, std::move(description.entry)}}},
                {"workbook", Json{{"name", text(workbook().name())},
                                  {"full_name", text(workbook().fullName())},
                                  {"active_sheet", name},
                                  {"active_table_range", text(description.table_range)}}},
                {"info", environment_record(app())},
                {"data", Json{{"active_sheet_header", std::move(col_names)}}}};
}

// Describes every worksheet of the given workbook, or of the handler's own. For a workbook passed
// in, the active sheet is that workbook's, and having none is an error; otherwise it is the
// handler's current sheet.
Json ExcelHandler::get_workbook_info(const std::optional<xl::Workbook>& workbook_, bool select_info)
{
    const xl::Workbook book = workbook_ ? *workbook_ : workbook();
    xl::Worksheet active = current_sheet();
    if (workbook_) {
        const auto book_active = book.activeSheet();
        if (!book_active)
            throw xl::ExcelError(QStringLiteral("The workbook has no active worksheet"));
        active = *book_active;
    }
    const std::string active_name = text(active.name());

    // The active sheet is described first so that it leads the map, and so that its entry exists
    // when the selection is attached to it. Passing the sheet explicitly selects the short,
    // single-entry answer.
    Json sheets = get_sheet_info(active, QStringLiteral("info"));
    if (select_info) {
        const auto selection = get_sheet_selection();
        if (!selection)
            throw std::runtime_error("The platform gave no selection record");
        sheets[active_name]["selection"] = Json{{"select_type", text(selection->select_type)},
                                                {"select_name", text(selection->select_name)},
                                                {"show_name", text(selection->show_name)},
                                                {"select_parent_type", text(selection->select_parent_type)},
                                                {"select_parent_name", text(selection->select_parent_name)}};
    }
    // The active sheet is already in the map. Comparing names is enough to skip it, because sheet
    // names are unique within a workbook.
    for (const auto& other : book.worksheets().all())
        if (other.name() != active.name())
            sheets.update(get_sheet_info(other, QStringLiteral("info")));

    // Here the active table range is the full used range, whereas get_sheet_info starts it at the
    // first header: for the A1:D20 example with a header in A3, this gives A1:D20 and the other
    // A3:D20.
    return Json{{"sheets", std::move(sheets)},
                {"workbook", Json{{"name", text(book.name())},
                                  {"full_name", text(book.fullName())},
                                  {"active_sheet", active_name},
                                  {"active_table_range", text(active.usedRange().address(false))}}},
                {"info", environment_record(app())},
                {"data", Json::object()}};
}

} // namespace orv
