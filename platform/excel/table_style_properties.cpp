#include "platform/excel/table_style_properties.h"

#include "platform/excel/own_properties.h"

#include <QRegularExpression>

namespace xl::detail
{

void setTableStyle(const BookState& book, const QString& table, const QString& element)
{
    setOwnProperty(book.model, QString::fromLatin1(tableStylePropertyPrefix) + table, element);
}

TablePartsBlock tablePartsOf(const ooxml::Package& package, const QString& sheetPart,
                             const QByteArray& sheetXml)
{
    static const QRegularExpression part(QStringLiteral("<tablePart\\b[^>]*\\br:id=\"([^\"]+)\"[^>]*/>"));
    static const QRegularExpression displayName(QStringLiteral("<table\\b[^>]*\\bdisplayName=\"([^\"]+)\""));
    TablePartsBlock block;
    // Only the end of a sheet part holds them; its cells are not read.
    const qsizetype start = sheetXml.lastIndexOf("<tableParts");
    const qsizetype from = start < 0 ? -1 : sheetXml.indexOf("<tablePart ", start);
    const qsizetype end = start < 0 ? -1 : sheetXml.indexOf("</tableParts>", start);
    if (from < 0 || end < from)
        return block;
    block.from = from;
    block.end = end;
    const QString text = QString::fromUtf8(sheetXml.mid(block.from, block.end - block.from));
    block.elements = text.count(QLatin1String("<tablePart "));
    const auto targets = package.relationships(sheetPart);
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString table =
            QString::fromUtf8(package.part(targets.value(m.captured(1))).value_or(QByteArray()));
        block.parts.append({m.captured(), displayName.match(table).captured(1)});
    }
    return block;
}

} // namespace xl::detail
