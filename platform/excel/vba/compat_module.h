// The compatibility module: Basic procedures (and the dictionary class) that
// rewritten VBA calls instead of what the engine lacks or gets wrong.
#pragma once

#include <QString>

namespace xl::vba {

// Name of the standard module and of the dictionary class module.
inline const QString kCompatModule = QStringLiteral("XlCompat");
inline const QString kDictionaryClass = QStringLiteral("XlCDictionary");

// Source of the standard module (starts with its Option lines); loops stop
// with an error after `timeLimitMs`.
QString compatModuleSource(int timeLimitMs);
// Source of the dictionary class module (Scripting.Dictionary's members).
QString dictionaryClassSource();

} // namespace xl::vba
