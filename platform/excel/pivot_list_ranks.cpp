#include "platform/excel/pivot_list_ranks.h"

namespace xl::detail
{

namespace
{

// A name's place in its list, 0 for a name in no list.
int listRank(const QString& name)
{
    static const QStringList lists[] = {
        QStringLiteral("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec").split(u' '),
        QStringLiteral(
            "January February March April May June July August September October November December")
            .split(u' '),
        QStringLiteral("Sun Mon Tue Wed Thu Fri Sat").split(u' '),
        QStringLiteral("Sunday Monday Tuesday Wednesday Thursday Friday Saturday").split(u' '),
    };
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < lists[k].size(); ++i)
            if (lists[k][i].compare(name, Qt::CaseInsensitive) == 0)
                return (k / 2 + 1) * 100 + i + 1;
    return 0;
}

constexpr int kBlankRank = 999;

} // namespace

std::optional<std::vector<int>> builtInListRanks(const QStringList& items)
{
    std::vector<int> ranks;
    int kind = 0;
    for (const QString& item : items) {
        if (item.isEmpty() || item == QLatin1String("(empty)")) {
            ranks.push_back(kBlankRank);
            continue;
        }
        const int rank = listRank(item);
        if (rank == 0 || (kind != 0 && rank / 100 != kind))
            return std::nullopt;
        kind = rank / 100;
        ranks.push_back(rank);
    }
    if (kind == 0)
        return std::nullopt;
    return ranks;
}

} // namespace xl::detail
