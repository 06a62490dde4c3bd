// Private: saved formulas in Excel's text. The engine writes Excel's TRUE and
// FALSE in a formula as calls ("VLOOKUP(A2,B:C,2,FALSE())") and WEEKNUM with
// its default week type ("WEEKNUM(A2,1)"), which Excel reads the same but
// shows so in its formula bar; they are saved as Excel writes them. A table's
// lone special item is written in single brackets ("Sales[#All]"), and its
// data ("Sales[[#Data]]", how the engine is given a table's bare name) as the
// bare name. Excel's newer functions the engine lacks ("_xlfn.XLOOKUP") keep
// their names in upper case, which the engine wrote in lower case. A TRUE or
// FALSE cell is saved as the constant it was: the engine loads one as the
// formula `=TRUE()` (`=FALSE()`) and saved it so.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The sheet part with `TRUE()` and `FALSE()` in its cells' formulas (`<f>`)
// written `TRUE` and `FALSE`, `WEEKNUM(x,1)` written `WEEKNUM(x)`,
// `Name[[#All]]` written `Name[#All]` and `Name[[#Data]]` written `Name`, text
// in quotes aside, and a boolean cell's lone `TRUE()` or `FALSE()` left out;
// nullopt when none has one.
std::optional<QByteArray> withExcelFormulaText(const QByteArray& sheetXml);

} // namespace xl::detail
