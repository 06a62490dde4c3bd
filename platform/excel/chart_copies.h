// Private: the charts of a copied sheet, and of a workbook whose sheets are
// added or removed. The engine names each copied chart anew, and the
// program's notes of a chart (chart_names.h) go by its name; a copy into
// another workbook (as an undo or redo puts a sheet back, from the program's
// own copy of the workbook) also loses the series' names given as text, the
// smoothing of lines and the axes' number formats linked to their source; and
// a sheet added or removed before a chart's loses its text names.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <functional>

namespace xl::detail
{

// Gives the charts of `to`'s sheet `toSheet`, a copy of `from`'s sheet
// `fromSheet` (of the same workbook or another), the notes kept for the charts
// they are copies of and none other, and what the engine's copy lost of them.
// On the engine's main thread only.
void keepCopiedCharts(const BookState& from, const QString& fromSheet, const BookState& to,
                      const QString& toSheet);

// Runs `change`, which inserts or removes a sheet, keeping the series' names
// given as text of every chart of the workbook: the engine drops them where it
// updates the charts' references for the sheets' new places (a series then
// reads the name of a cell: "South" became "k"). Off the engine's main thread.
void keepingTextSeriesNames(const BookState& book, const std::function<void()>& change);

} // namespace xl::detail
