// The compatibility code: Basic procedures and classes that rewritten VBA
// calls instead of what the engine lacks or gets wrong (the compat_*.bas resources).
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace xl::vba
{

// Name of the dictionary class.
inline const QString kDictionaryClass = QStringLiteral("XlCDictionary");

// The compatibility code that a rewritten module carries: its module-level
// declarations (loops stop with an error after `timeLimitMs`; font reads look
// for text formatted in parts throughout when the module `formatsCharacters`)
// and its procedures, all Private.
QString compatDeclarations(int timeLimitMs, bool formatsCharacters);
QString compatProcedures();
// The class modules as (name, source): the dictionary (Scripting.Dictionary's
// members), FormatCondition and its Interior/Font, ColorScale, Databar and their
// criteria and colours, Worksheet.Sort, ListObject with its
// ListColumns/ListRows, SeriesCollection with its Series, their line format,
// trend lines and DataLabels,
// PivotCache/PivotTable/PivotField, Worksheet.AutoFilter with its Filters,
// VBScript.RegExp with its matches, System.Collections.ArrayList.
const std::vector<std::pair<QString, QString>>& compatClassSources();

} // namespace xl::vba
