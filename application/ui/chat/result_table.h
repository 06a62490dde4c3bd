// The cell rules of the result tables that chat messages carry: text forms of
// cell values, the buttons of a button-column cell and the hidden range value
// of a check-result cell. Pure functions; the bubble builds the widgets.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace orv
{

// A result table message cut into its parts: the title row, the rows under it
// and the 0-based button column (-1: none).
struct ResultTableData {
    std::vector<QString> titles;
    std::vector<std::vector<Json>> rows;
    int button_column = -1;
};

// From {table_data: [[titles], rows...], click_column: n} or, when
// bare_list_allowed, a bare list of rows without a button column. A row longer
// than the title row is cut to it; a shorter one is filled with nulls. None
// when there is no title row.
std::optional<ResultTableData> read_result_table(const Json& table_data, bool bare_list_allowed);

// The text form of a cell value: texts as they are, numbers in their shortest
// form (12.0 keeps ".0"), null "None", lists as their elements joined by ",".
QString result_cell_text(const Json& value);

struct CellButton {
    QString label;
    QString content; // what a click passes on
};

// The button of a generic table's button cell: "商务|~business" shows "商务"
// and passes "business"; any other value shows and passes its text form.
CellButton table_cell_button(const Json& value);

// The buttons of a check-result table's button cell: one per list element,
// at most five labelled ones and a sixth labelled "..." passing the sixth
// element; a value that is no list gives one button.
std::vector<CellButton> check_cell_buttons(const Json& value);

// A list outside the button column of a check-result table: its first five
// elements joined by ",", "..." appended when there are more.
QString check_list_text(const Json& list);

// The hidden value of a check-result table's second-column text: "c3:Name"
// gives "c3", "r12" gives "r12"; empty when the text names no whole column
// or row ("datetime:记录时间").
QString hidden_range_value(const QString& text);

} // namespace orv
