// Similarity of two texts as the normalised Indel ratio: 100 * (1 - d / (m + n)),
// d being the fewest single-character insertions and deletions that turn one
// text into the other (m, n their lengths in code points). No preprocessing:
// case and blanks count. Two empty texts are equal (100).
#pragma once

#include <QString>

namespace orv
{

double fuzz_ratio(const QString& a, const QString& b);

} // namespace orv
