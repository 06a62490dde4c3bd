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

// A definition's data fields: their captions and source fields, in order.
struct DataFields {
    QStringList captions;
    QList<int> sources;
};

inline DataFields dataFieldsOf(const QString& definition)
{
    DataFields found;
    QXmlStreamReader reader(definition);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("dataField")) {
            found.captions << reader.attributes().value(QLatin1String("name")).toString();
            found.sources << reader.attributes().value(QLatin1String("fld")).toInt();
        }
    }
    return found;
}

// The index among `fields` of the data field the engine names `name`: by its
// caption, or (in a table the engine loaded) by its source field, one of
// `sourceNames`; -1 for none.
inline int dataFieldNamed(const DataFields& fields, const QStringList& sourceNames, const QString& name)
{
    const auto byCaption = fields.captions.indexOf(name);
    if (byCaption >= 0)
        return int(byCaption);
    for (qsizetype d = 0; d < fields.sources.size(); ++d)
        if (sourceNames.value(fields.sources[d]) == name)
            return int(d);
    return -1;
}

} // namespace xl::detail
