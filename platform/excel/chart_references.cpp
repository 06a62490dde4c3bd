#include "platform/excel/chart_references.h"

#include <QRegularExpression>
#include <QString>

namespace xl::detail
{

std::optional<QByteArray> withSingleCellReferences(const QByteArray& chartXml)
{
    if (!chartXml.contains("<c:f>"))
        return std::nullopt;
    static const QRegularExpression reference(QStringLiteral("<c:f>([^<]*)</c:f>"));
    static const QRegularExpression oneCell(QStringLiteral("(\\$[A-Z]{1,3}\\$[0-9]+):\\1(?![0-9])"));
    const QString text = QString::fromUtf8(chartXml);
    QString repaired;
    qsizetype copied = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString formula = m.captured(1);
        if (!formula.contains(oneCell))
            continue;
        formula.replace(oneCell, QStringLiteral("\\1"));
        repaired += QStringView(text).mid(copied, m.capturedStart(1) - copied);
        repaired += formula;
        copied = m.capturedEnd(1);
    }
    if (copied == 0)
        return std::nullopt;
    repaired += QStringView(text).mid(copied);
    return repaired.toUtf8();
}

} // namespace xl::detail
