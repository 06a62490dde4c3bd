#include "platform/excel/outline_summary.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

bool isOff(const QString& tag, const char* name)
{
    return isFalseValue(attributeValue(tag, QLatin1String(name)));
}

} // namespace

void keepOutlineSummary(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    static const QRegularExpression outline(QStringLiteral("<outlinePr\\b[^>]*>"));
    const auto m = outline.match(QString::fromUtf8(sheetXml.left(ooxml::dataStart(sheetXml))));
    if (!m.hasMatch() || !(isOff(m.captured(), "summaryBelow") || isOff(m.captured(), "summaryRight")))
        return;
    setOwnProperty(book.model, QString::fromLatin1(outlinePropertyPrefix) + sheet,
                   QLatin1String(isOff(m.captured(), "summaryBelow") ? "0" : "1") +
                       QLatin1String(isOff(m.captured(), "summaryRight") ? "0" : "1"));
}

QByteArray withOutlineSummary(const QByteArray& sheetXml, bool below, bool right)
{
    const QByteArray element = QByteArray("<outlinePr summaryBelow=\"") + (below ? "1" : "0") +
                               "\" summaryRight=\"" + (right ? "1" : "0") + "\"/>";
    QByteArray xml = sheetXml;
    const qsizetype end = ooxml::dataStart(xml);
    // Within sheetPr, after its tab colour and before its page setup.
    static const QRegularExpression stated(QStringLiteral("<outlinePr\\b[^>]*/>"));
    QString head = QString::fromUtf8(xml.left(end));
    if (const auto m = stated.match(head); m.hasMatch())
        return xml.replace(head.left(m.capturedStart()).toUtf8().size(), m.captured().toUtf8().size(), element);
    const qsizetype properties = xml.indexOf("<sheetPr");
    if (properties >= 0 && properties < end) {
        const qsizetype tagEnd = xml.indexOf('>', properties);
        if (xml.at(tagEnd - 1) == '/')
            return xml.replace(tagEnd - 1, 2, ">" + element + "</sheetPr>");
        const qsizetype tab = xml.indexOf("<tabColor", tagEnd);
        const qsizetype close = xml.indexOf("</sheetPr>", tagEnd);
        const qsizetype at = tab >= 0 && tab < close ? xml.indexOf('>', tab) + 1 : tagEnd + 1;
        return xml.insert(at, element);
    }
    // No properties yet: they open the worksheet.
    const qsizetype root = xml.indexOf("<worksheet");
    const qsizetype rootEnd = root < 0 ? -1 : xml.indexOf('>', root);
    if (rootEnd < 0 || rootEnd > end)
        return sheetXml;
    return xml.insert(rootEnd + 1, "<sheetPr>" + element + "</sheetPr>");
}

QByteArray withNotedOutlineSummary(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(outlinePropertyPrefix) + sheet);
    if (!noted || noted->size() != 2)
        return sheetXml;
    return withOutlineSummary(sheetXml, noted->at(0) != u'0', noted->at(1) != u'0');
}

} // namespace xl::detail
