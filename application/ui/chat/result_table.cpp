/*
 * Turns a message's JSON table into titles, rows and cell texts, without touching a widget.
 * read_result_table checks the shape and evens out the rows; the other functions then each turn
 * one cell's value into text, buttons or a hidden address.
 */
#include "ui/chat/result_table.h"

#include "tool/utility/python_json.h"

#include <QRegularExpression>
#include <QStringList>

namespace orv
{

namespace
{

constexpr size_t labelled_buttons = 5;

QString text_form(const Json& value)
{
    return QString::fromStdString(py_str(value));
}

} // namespace

// The first row holds the titles. Gives nothing when the rows are missing, empty or do not begin
// with a list.
std::optional<ResultTableData> read_result_table(const Json& table_data, bool bare_list_allowed)
{
    Json rows;
    int click_column = 0;
    if (table_data.is_object()) {
        rows = table_data.value("table_data", Json(nullptr));
        const Json column = table_data.value("click_column", Json(nullptr));
        if (column.is_number_integer())
            click_column = column.get<int>();
    } else if (bare_list_allowed) {
        rows = table_data;
    }
    if (!rows.is_array() || rows.empty() || !rows[0].is_array())
        return std::nullopt;

    ResultTableData table;
    for (const Json& title : rows[0])
        table.titles.push_back(text_form(title));
    for (size_t r = 1; r < rows.size(); ++r) {
        // With three titles, a row of one value is padded with two nulls and a fourth value is
        // dropped. A row that is no list becomes all nulls.
        std::vector<Json> row(table.titles.size(), Json(nullptr));
        if (rows[r].is_array())
            for (size_t c = 0; c < row.size() && c < rows[r].size(); ++c)
                row[c] = rows[r][c];
        table.rows.push_back(std::move(row));
    }
    // click_column counts from 1, so 3 becomes index 2; zero, a negative number or a missing value
    // gives -1, no button column.
    table.button_column = click_column > 0 ? click_column - 1 : -1;
    return table;
}

// Nested lists are flattened by the recursion: ["a", ["b", "c"]] gives "a,b,c".
QString result_cell_text(const Json& value)
{
    if (!value.is_array())
        return text_form(value);
    QStringList parts;
    for (const Json& element : value)
        parts << result_cell_text(element);
    return parts.join(QLatin1Char(','));
}

// "Totals|~A1:B2" gives a button labelled "Totals" that carries "A1:B2"; without the separator the
// text is both.
CellButton table_cell_button(const Json& value)
{
    const QString text = result_cell_text(value);
    const QString separator = QStringLiteral("|~");
    if (!text.contains(separator))
        return {text, text};
    const QStringList parts = text.split(separator);
    return {parts[0], parts[1]};
}

std::vector<CellButton> check_cell_buttons(const Json& value)
{
    if (!value.is_array())
        return {{result_cell_text(value), result_cell_text(value)}};
    std::vector<CellButton> buttons;
    for (const Json& element : value) {
        const QString text = result_cell_text(element);
        // Of seven elements, five get their own button, the sixth is carried by "..." and the
        // seventh gets none.
        if (buttons.size() == labelled_buttons) {
            buttons.push_back({QStringLiteral("..."), text});
            break;
        }
        buttons.push_back({text, text});
    }
    return buttons;
}

QString check_list_text(const Json& list)
{
    QStringList parts;
    for (size_t i = 0; i < list.size() && i < labelled_buttons; ++i)
        parts << result_cell_text(list[i]);
    QString text = parts.join(QLatin1Char(','));
    // Five elements are shown whole; a sixth adds the dots.
    if (list.size() > labelled_buttons)
        text += QStringLiteral("...");
    return text;
}

QString hidden_range_value(const QString& text)
{
    static const QRegularExpression whole_line(QStringLiteral("^[cr]\\d+$"));
    // "c3:Price" and "c3" both give "c3"; "cat:3" gives an empty string, as letters follow the c.
    const QString head = text.section(QLatin1Char(':'), 0, 0);
    return whole_line.match(head).hasMatch() ? head : QString();
}

} // namespace orv
