// Private: conditional-format rules in a saved sheet as Excel writes them.
// The engine saved a date rule ("last month", `timePeriod`) without the
// formula Excel computes it by, and a blanks rule ("cells that are blank",
// `containsBlanks`, `notContainsBlanks`) as a formula rule of its formula,
// which Excel's rules manager showed as "Use a formula". It gave an above or
// below average rule a formula, `0`, which Excel's have not.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The sheet part with each `timePeriod` rule without a formula given Excel's
// formula for its period over the first cell of its range, and each
// `expression` rule of "LEN(TRIM(<that cell>))=0" (">0") typed
// `containsBlanks` (`notContainsBlanks`), and each `aboveAverage` rule
// without its formula; nullopt when none is.
std::optional<QByteArray> withExcelConditionRules(const QByteArray& sheetXml);

} // namespace xl::detail
