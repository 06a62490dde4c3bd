// Private: a pivot table's data fields shown as shares of the total, the row
// or the column, as an index, a running total or a difference from the
// previous or the next item (`PivotField.Calculation`). The engine lays the
// values out so but saves its data fields as plain values, so Excel's refresh
// showed counts where the table had shares. The saved definitions take each
// open table's calculations as Excel writes them: `showDataAs`, `baseField`
// and `baseItem` on the `dataField`.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <vector>

namespace xl::detail
{

struct BookState;

struct DataShownAs {
    QString dataField;  // the data field's caption, its `name`
    QString showDataAs; // Excel's name of the calculation: "percentOfTotal", "runTotal", ...
    int baseField = 0;  // the source field's index
    int baseItem = 0;   // Excel's previous (1048828) or next (1048829) item, else 0
};

// Excel's name of the engine's reference type ("percentOfTotal" for
// TOTAL_PERCENTAGE), and the type Excel's name stands for (-1 for none).
QString showDataAsName(int referenceType);
int referenceTypeNamed(const QString& showDataAs);

// Excel's base item of a difference from the previous or the next item.
constexpr int kPreviousItem = 1048828;
constexpr int kNextItem = 1048829;

// Whether a pivot table part changed.
bool writePivotShownAs(const BookState& book, ooxml::Package& package);

// The definition with the data fields named in `shown` calculated so; other
// data fields as they were.
QString withShownAs(const QString& definition, const std::vector<DataShownAs>& shown);

} // namespace xl::detail
