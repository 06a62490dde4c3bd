// Orders dotted version numbers ("0.8.10" after "0.8.8"). Pure; safe on any thread.
#pragma once

#include <QString>

namespace orv
{

// 1 when version1 is newer, -1 when older, 0 when equal; missing parts count as 0
// ("1.2" equals "1.2.0"). Each part is a decimal whole number of any length, with
// optional white space around it and a leading sign. Throws std::invalid_argument
// for any other part (empty, letters), naming the part.
int compare_versions(const QString& version1, const QString& version2);

} // namespace orv
