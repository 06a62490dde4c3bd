/*
 * Scores two texts from the length of their longest common subsequence, computed in a single table
 * row that is updated in place.
 */
#include "data/agent_object/fuzzy_ratio.h"

#include <QList>

#include <algorithm>
#include <vector>

namespace orv
{

double fuzz_ratio(const QString& a, const QString& b)
{
    // Code points, not UTF-16 units, so a character stored as a surrogate pair counts once.
    const QList<uint> x = a.toUcs4();
    const QList<uint> y = b.toUcs4();
    const qsizetype total = x.size() + y.size();
    if (total == 0)
        return 100.0;
    // Longest common subsequence, one row at a time; d = m + n - 2 * lcs.
    std::vector<qsizetype> row(static_cast<size_t>(y.size()) + 1, 0);
    for (const uint cx : x) {
        // Holds the previous row's value at j - 1, which row[j - 1] no longer has.
        qsizetype diagonal = 0;
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const qsizetype above = row[static_cast<size_t>(j)];
            row[static_cast<size_t>(j)] =
                cx == y[j - 1] ? diagonal + 1 : std::max(above, row[static_cast<size_t>(j - 1)]);
            diagonal = above;
        }
    }
    const double lcs = static_cast<double>(row.back());
    // "abc" and "abd" share 2 characters: 400 / 6 = 66.7.
    return 100.0 * (2.0 * lcs) / static_cast<double>(total);
}

} // namespace orv
