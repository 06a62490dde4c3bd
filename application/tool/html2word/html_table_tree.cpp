/*
 * Reads a parsed HTML table through direct children only, so rows and cells of a table nested in a
 * cell are not taken for the outer table's. For rows, cells and dimensions a null node counts as
 * empty.
 */
#include "tool/html2word/html_table_tree.h"

#include "tool/html2word/html_tree.h"

namespace orv
{

std::vector<xmlNodePtr> ignore_nested_tables(const std::vector<xmlNodePtr>& tables_soup)
{
    std::vector<xmlNodePtr> kept;
    // Entries still to skip. In document order the tables inside a kept one follow it directly:
    // when A holds B and C and D comes after, keeping A sets 2, B and C use it up, and D is kept.
    std::size_t nested_left = 0;
    for (xmlNodePtr table : tables_soup) {
        if (nested_left > 0) {
            --nested_left;
            continue;
        }
        kept.push_back(table);
        nested_left = HtmlTree::findAll(table, {"table"}).size();
    }
    return kept;
}

std::vector<xmlNodePtr> get_table_rows(xmlNodePtr table_soup)
{
    std::vector<xmlNodePtr> rows;
    for (xmlNodePtr c = table_soup ? table_soup->children : nullptr; c; c = c->next) {
        if (HtmlTree::isElement(c, "tr")) {
            rows.push_back(c);
        } else if (HtmlTree::isElement(c, "thead") || HtmlTree::isElement(c, "tbody") ||
                   HtmlTree::isElement(c, "tfoot")) {
            for (xmlNodePtr r = c->children; r; r = r->next)
                if (HtmlTree::isElement(r, "tr"))
                    rows.push_back(r);
        }
    }
    return rows;
}

std::vector<xmlNodePtr> get_table_columns(xmlNodePtr row)
{
    std::vector<xmlNodePtr> cells;
    for (xmlNodePtr c = row ? row->children : nullptr; c; c = c->next)
        if (HtmlTree::isElement(c, "td") || HtmlTree::isElement(c, "th"))
            cells.push_back(c);
    return cells;
}

std::pair<int, int> get_table_dimensions(xmlNodePtr table_soup)
{
    const auto rows = get_table_rows(table_soup);
    int cols = 0;
    // Cells are counted, not their colspan: rows of 2 and 3 cells give 3 columns.
    for (xmlNodePtr row : rows)
        cols = std::max(cols, int(get_table_columns(row).size()));
    return {int(rows.size()), cols};
}

} // namespace orv
