// Private: a formula in the engine's grammar read as Excel reads it without
// the engine's parser, where only the two grammars' separators differ.
#pragma once

#include <QString>

#include <optional>

namespace xl::detail
{

// The formula `engineText` (in the engine's grammar) as Excel reads it, where
// only its separators differ (";" between arguments): most formulas, read
// without asking the engine; nullopt for one that takes the parser.
std::optional<QString> excelFormulaOf(const QString& engineText);

} // namespace xl::detail
