// Private: the pivot table parts of a package, by the sheet that shows them,
// and the name and fields of a definition.
#pragma once

#include "platform/excel/ooxml/package.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <vector>

namespace xl::detail
{

struct PivotPart {
    QString sheet;
    QString sheetPart;
    QString part;
};

inline std::vector<PivotPart> pivotParts(const ooxml::Package& package)
{
    std::vector<PivotPart> parts;
    for (const auto& [sheet, sheetPart] : package.sheets())
        for (const QString& target : package.relationships(sheetPart))
            if (target.startsWith(QLatin1String("xl/pivotTables/")))
                parts.push_back({sheet, sheetPart, target});
    return parts;
}

// The table's name, as the definition's first element states it.
inline QString pivotTableName(const QString& definition)
{
    QXmlStreamReader reader(definition);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.attributes().value(QLatin1String("name")).toString();
    return {};
}

// Where one element of a definition's text lies.
struct Span {
    qsizetype start = 0;
    qsizetype end = 0;
};

// Each `<pivotField>` element of a definition, in order.
inline std::vector<Span> pivotFields(const QString& xml)
{
    static const QRegularExpression field(
        QStringLiteral("<pivotField\\b(?:[^>\"]|\"[^\"]*\")*?(?:/>|>.*?</pivotField>)"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<Span> spans;
    for (auto it = field.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        spans.push_back({m.capturedStart(), m.capturedEnd()});
    }
    return spans;
}

} // namespace xl::detail
