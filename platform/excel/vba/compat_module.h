// The compatibility module: Basic procedures (and the dictionary class) that
// rewritten VBA calls instead of what the engine lacks or gets wrong.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace xl::vba {

// Names of the standard module and of the dictionary class.
inline const QString kCompatModule = QStringLiteral("XlCompat");
inline const QString kDictionaryClass = QStringLiteral("XlCDictionary");

// Source of the standard module (starts with its Option lines); loops stop
// with an error after `timeLimitMs`.
QString compatModuleSource(int timeLimitMs);
// The class modules as (name, source): the dictionary (Scripting.Dictionary's
// members), FormatCondition and its Interior/Font, Worksheet.Sort.
std::vector<std::pair<QString, QString>> compatClassSources();

} // namespace xl::vba
