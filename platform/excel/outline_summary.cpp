#include "platform/excel/outline_summary.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QByteArrayView>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <vector>

namespace xl::detail
{

namespace
{

bool isOff(const QString& tag, const char* name)
{
    return isFalseValue(attributeValue(tag, QLatin1String(name)));
}

// The value of `name` in the start tag `tag`, or "" (read from bytes: a sheet
// has many rows).
QByteArrayView rowAttribute(QByteArrayView tag, const char* name)
{
    const QByteArray key = QByteArray(" ") + name + "=\"";
    const qsizetype at = tag.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype from = at + key.size();
    const qsizetype to = tag.indexOf('"', from);
    return to < 0 ? QByteArrayView() : tag.sliced(from, to - from);
}

struct OutlineRow {
    qsizetype at = 0, length = 0; // the start tag in the part
    int number = 0, level = 0;
    bool hidden = false;
};

} // namespace

QByteArray withCollapsedGroups(const QByteArray& sheetXml)
{
    // Only sheets with grouped rows: the others are left unread.
    const qsizetype levels = sheetXml.indexOf("outlineLevelRow=\"");
    if (levels < 0 || sheetXml.mid(levels + 17, 2) == "0\"")
        return sheetXml;
    std::vector<OutlineRow> rows;
    for (qsizetype at = sheetXml.indexOf("<row ", ooxml::dataStart(sheetXml)); at >= 0;
         at = sheetXml.indexOf("<row ", at + 1)) {
        const qsizetype end = sheetXml.indexOf('>', at);
        if (end < 0)
            break;
        const QByteArrayView tag = QByteArrayView(sheetXml).sliced(at, end + 1 - at);
        const QByteArrayView hidden = rowAttribute(tag, "hidden");
        rows.push_back({at, end + 1 - at, rowAttribute(tag, "r").toInt(), rowAttribute(tag, "outlineLevel").toInt(),
                        hidden == "1" || hidden == "true"});
    }
    static const QRegularExpression outline(QStringLiteral("<outlinePr\\b[^>]*>"));
    const auto placement = outline.match(QString::fromUtf8(sheetXml.left(ooxml::dataStart(sheetXml))));
    const bool below = !placement.hasMatch() || !isOff(placement.captured(), "summaryBelow");
    // A group (a run of rows at its level or deeper) all of whose rows are
    // hidden is collapsed: its summary row says so.
    std::set<int> collapsed;
    int deepest = 0;
    for (const OutlineRow& row : rows)
        deepest = std::max(deepest, row.level);
    for (int level = 1; level <= deepest; ++level) {
        for (std::size_t i = 0; i < rows.size();) {
            if (rows[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            bool allHidden = true;
            while (j < rows.size() && rows[j].level >= level &&
                   (j == i || rows[j].number == rows[j - 1].number + 1)) {
                allHidden = allHidden && rows[j].hidden;
                ++j;
            }
            if (allHidden)
                collapsed.insert(below ? rows[j - 1].number + 1 : rows[i].number - 1);
            i = j;
        }
    }
    QByteArray xml = sheetXml;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!collapsed.count(row->number))
            continue;
        const QString tag = QString::fromUtf8(xml.mid(row->at, row->length));
        xml.replace(row->at, row->length, withAttribute(tag, QStringLiteral("collapsed"), QStringLiteral("true")).toUtf8());
    }
    return collapsed.empty() ? sheetXml : xml;
}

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
