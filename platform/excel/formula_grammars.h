// Private: a formula in the engine's grammar read as Excel reads it, and one
// of Excel's given to the engine, without the engine's parser, where only the
// two grammars' separators differ. The parser reads and prints a table's
// reference without its table ("Invoices[Sales]" printed "Sales", and a cell
// given it computed #VALUE!).
#pragma once

#include <QString>

#include <optional>

namespace xl::detail
{

// The formula `engineText` (in the engine's grammar) as Excel reads it, where
// only its separators differ (";" between arguments): most formulas, read
// without asking the engine; nullopt for one that takes the parser.
std::optional<QString> excelFormulaOf(const QString& engineText);

// The formula `excelText` ("=…") in the engine's grammar where it names a
// table and only its separators differ; nullopt for any other, which the
// parser writes.
std::optional<QString> engineTableFormulaOf(const QString& excelText);

} // namespace xl::detail
