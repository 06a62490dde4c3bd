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

// The sheet part with each rule's attributes of other kinds of rule left out
// (the engine wrote every rule with `aboveAverage="0" equalAverage="0"
// bottom="0" percent="0" rank="0" text=""`, which Excel writes only for the
// rules they belong to); nullopt when no rule has any.
std::optional<QByteArray> withoutOtherKindsAttributes(const QByteArray& sheetXml);

// The sheet part with its rules' priorities numbered from 1 in their order,
// the rules of the extension list (`x14:cfRule`) among them, as Excel numbers
// them (the engine's started at 2: a file's 1 and 2 came back 2 and 3);
// nullopt when they already are.
std::optional<QByteArray> withRulePrioritiesFromOne(const QByteArray& sheetXml);

} // namespace xl::detail
