// Private: a pivot table's field showing only its top or bottom items by a
// data field (`PivotFilters.Add2 xlTopCount`, `AutoShow`). The engine lays
// the table out so but saves no filter, so Excel's refresh showed every item
// again. The saved definitions take the open workbook's: a `count` filter
// with its `top10`, as Excel writes them.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <vector>

namespace xl::detail
{

struct BookState;

struct TopItems {
    int field = 0;     // the source field's index among the definition's pivotFields
    bool top = true;   // the largest items, else the smallest
    int count = 0;     // how many show
    int dataField = 0; // the index among its dataFields of the field they are ranked by
};

// Whether a pivot table part changed.
bool writePivotTopItems(const BookState& book, ooxml::Package& package);

// The definition with these filters (and no others of its own).
QString withTopItems(const QString& definition, const std::vector<TopItems>& filters);

} // namespace xl::detail
