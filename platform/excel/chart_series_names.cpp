#include "platform/excel/chart_series_names.h"

#include <QRegularExpression>

namespace xl::detail
{

std::optional<QByteArray> withTextSeriesNames(const QByteArray& chartXml)
{
    if (!chartXml.contains("<c:tx><c:strRef><c:f>&quot;"))
        return std::nullopt;
    // The quoted text (its quotes doubled inside) and the cache the engine keeps of it.
    static const QRegularExpression quotedName(QStringLiteral(
        "<c:tx><c:strRef><c:f>&quot;((?:[^&]|&(?!quot;)|&quot;&quot;)*)&quot;</c:f>.*?</c:strRef></c:tx>"));
    QString xml = QString::fromUtf8(chartXml);
    QString repaired;
    qsizetype last = 0;
    for (auto it = quotedName.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        repaired += QStringView(xml).mid(last, match.capturedStart() - last);
        repaired +=
            QStringLiteral("<c:tx><c:v>%1</c:v></c:tx>")
                .arg(match.captured(1).replace(QStringLiteral("&quot;&quot;"), QStringLiteral("&quot;")));
        last = match.capturedEnd();
    }
    if (last == 0)
        return std::nullopt;
    repaired += QStringView(xml).mid(last);
    return repaired.toUtf8();
}

} // namespace xl::detail
