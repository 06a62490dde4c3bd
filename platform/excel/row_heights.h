// Private: the automatic heights of saved rows. The engine sizes a row to its
// text by the font's own height, Excel by that height and a margin it adds, so
// a row the engine sized (on a change of format, AutoFit, wrapped text) was
// saved a few points shorter than Excel makes it: a Calibri 11 row 13.8 points
// high among Excel's rows of 15. Such rows are saved at Excel's height.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The sheet part with each row of automatic height (no `customHeight`, or
// "false") whose `ht` is one the engine gives Calibri text (with its metric
// twin Carlito) at a common size, or two to four wrapped lines of the
// default font, at Excel's height for the same text; nullopt when none is.
std::optional<QByteArray> withExcelRowHeights(const QByteArray& sheetXml);

} // namespace xl::detail
