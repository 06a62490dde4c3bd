/*
 * Edits the chart part as text: a plain byte search first turns away parts without a quoted series
 * name, then each such reference is replaced by the bare text, and the engine's cached copy goes
 * with it.
 */
#include "platform/excel/chart_series_names.h"

#include "platform/excel/xml_attributes.h"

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
    const QString xml = QString::fromUtf8(chartXml);
    const QString repaired = withMatchesEdited(xml, quotedName, [](const QRegularExpressionMatch& match) {
        // The text stays escaped, only its doubled quotes are halved: 5&quot;&quot; pipe becomes
        // 5&quot; pipe.
        return QStringLiteral("<c:tx><c:v>%1</c:v></c:tx>")
            .arg(match.captured(1).replace(QStringLiteral("&quot;&quot;"), QStringLiteral("&quot;")));
    });
    if (repaired == xml)
        return std::nullopt;
    return repaired.toUtf8();
}

} // namespace xl::detail
