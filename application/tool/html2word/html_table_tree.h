// How the report writers read tables from the parsed tree: the top-level
// tables, a table's own rows and a row's cells.
#pragma once

#include <QString>

#include <libxml/tree.h>

#include <utility>
#include <vector>

namespace orv
{

// From tables in document order, those that lie inside none of the others.
std::vector<xmlNodePtr> ignore_nested_tables(const std::vector<xmlNodePtr>& tables_soup);
// The table's own rows: tr children of the table or of its thead, tbody or tfoot.
std::vector<xmlNodePtr> get_table_rows(xmlNodePtr table_soup);
// The row's direct th and td children; none for an absent row.
std::vector<xmlNodePtr> get_table_columns(xmlNodePtr row);
// (rows, columns); the columns are those of the widest row, so no cell is lost.
std::pair<int, int> get_table_dimensions(xmlNodePtr table_soup);

} // namespace orv
