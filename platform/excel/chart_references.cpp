#include "platform/excel/chart_references.h"

#include <QRegularExpression>
#include <QString>

namespace xl::detail
{

std::optional<QByteArray> withSingleCellReferences(const QByteArray& chartXml)
{
    if (!chartXml.contains("<c:f>"))
        return std::nullopt;
    // A one-cell range within a reference; one of several areas at a time.
    static const QRegularExpression oneCell(
        QStringLiteral("(<c:f>[^<]*?)(\\$[A-Z]{1,3}\\$[0-9]+):\\2(?![0-9])"));
    QString text = QString::fromUtf8(chartXml);
    if (!text.contains(oneCell))
        return std::nullopt;
    while (text.contains(oneCell))
        text.replace(oneCell, QStringLiteral("\\1\\2"));
    return text.toUtf8();
}

} // namespace xl::detail
