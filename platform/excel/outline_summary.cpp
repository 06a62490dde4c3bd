/*
 * Marks the summary rows and columns of collapsed groups in a sheet's XML, and carries over where
 * a sheet places its summaries. For the marks, rows and columns are both reduced to lists of
 * number, level and hidden state, from which collapsedSummaries() derives the numbers to mark. The
 * placement travels separately: keepOutlineSummary() stores it as a two-character document
 * property when it differs from the default, and withNotedOutlineSummary() reads that property and
 * writes the placement into a sheet part. The functions that return XML leave their input
 * untouched and give it back unchanged when there is nothing to do.
 */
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
    // The leading space makes the name match whole, so "r" is not found at the end of a longer
    // name; only double-quoted values are read. An absent attribute gives an empty view, which
    // toInt() turns into 0.
    const QByteArray key = QByteArray(" ") + name + "=\"";
    const qsizetype at = tag.indexOf(key);
    if (at < 0)
        return {};
    const qsizetype from = at + key.size();
    const qsizetype to = tag.indexOf('"', from);
    return to < 0 ? QByteArrayView() : tag.sliced(from, to - from);
}

// A row or column of an outline, in the order of the sheet.
struct Outlined {
    int number = 0, level = 0;
    bool hidden = false;
};

// The summary rows or columns of the groups that are collapsed: a group (a
// run of neighbours at its level or deeper) all of which are hidden. The
// summary follows the group, or precedes it where summaries go before.
std::set<int> collapsedSummaries(const std::vector<Outlined>& items, bool after)
{
    // Items must come in ascending order of number. If rows 2 to 4 have level 1 and are hidden,
    // the result is 5, or 1 with summaries before. Groups of different levels that end together
    // name the same summary, which the set holds once.
    std::set<int> collapsed;
    int deepest = 0;
    for (const Outlined& item : items)
        deepest = std::max(deepest, item.level);
    // Each level is walked on its own, since an inner group can be collapsed while the outer one
    // is open: with rows 2 to 6 at level 1 or deeper and only 3 and 4 at level 2 and hidden, just
    // row 5 is marked.
    for (int level = 1; level <= deepest; ++level) {
        for (std::size_t i = 0; i < items.size();) {
            if (items[i].level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            bool allHidden = true;
            // A gap in the numbers ends the group, because a row or column that is not listed has
            // no level. The test j == i takes the first item without a neighbour to compare, so j
            // moves on at least once and the outer loop advances.
            while (j < items.size() && items[j].level >= level &&
                   (j == i || items[j].number == items[j - 1].number + 1)) {
                allHidden = allHidden && items[j].hidden;
                ++j;
            }
            if (allHidden)
                collapsed.insert(after ? items[j - 1].number + 1 : items[i].number - 1);
            i = j;
        }
    }
    return collapsed;
}

// Whether the outline places summaries after their groups (below, right):
// the sheet's outline properties say otherwise only when they turn it off.
bool summariesAfter(const QByteArray& sheetXml, const char* attribute)
{
    static const QRegularExpression outline(QStringLiteral("<outlinePr\\b[^>]*>"));
    // The outline properties stand before the cell data, so only that small head is converted to
    // text.
    const auto placement = outline.match(QString::fromUtf8(sheetXml.left(ooxml::dataStart(sheetXml))));
    return !placement.hasMatch() || !isOff(placement.captured(), attribute);
}

bool hasOutline(const QByteArray& sheetXml, QByteArrayView attribute)
{
    const qsizetype levels = sheetXml.indexOf(attribute);
    // attribute includes the equals sign and opening quote, so the two bytes after it are "0" and
    // a closing quote exactly when the stated depth is zero. This spares sheets without an outline
    // the walk over their rows or columns.
    return levels >= 0 && sheetXml.mid(levels + attribute.size(), 2) != "0\"";
}

QByteArray withCollapsedRowGroups(const QByteArray& sheetXml)
{
    if (!hasOutline(sheetXml, "outlineLevelRow=\""))
        return sheetXml;
    std::vector<Outlined> rows;
    std::vector<std::pair<qsizetype, qsizetype>> tags; // each row's start tag in the part
    // The space after "<row" keeps out longer names such as "<rowBreaks".
    for (qsizetype at = sheetXml.indexOf("<row ", ooxml::dataStart(sheetXml)); at >= 0;
         at = sheetXml.indexOf("<row ", at + 1)) {
        const qsizetype end = sheetXml.indexOf('>', at);
        if (end < 0)
            break;
        const QByteArrayView tag = QByteArrayView(sheetXml).sliced(at, end + 1 - at);
        const QByteArrayView hidden = rowAttribute(tag, "hidden");
        rows.push_back({rowAttribute(tag, "r").toInt(), rowAttribute(tag, "outlineLevel").toInt(),
                        hidden == "1" || hidden == "true"});
        tags.emplace_back(at, end + 1 - at);
    }
    const std::set<int> collapsed = collapsedSummaries(rows, summariesAfter(sheetXml, "summaryBelow"));
    if (collapsed.empty())
        return sheetXml;
    QByteArray xml = sheetXml;
    // Going from the last row to the first keeps the offsets in tags valid: a longer tag moves
    // only the bytes after it, which are already done.
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (!collapsed.count(rows[i].number))
            continue;
        const auto [at, length] = tags[i];
        const QString tag = QString::fromUtf8(xml.mid(at, length));
        xml.replace(at, length,
                    withAttribute(tag, QStringLiteral("collapsed"), QStringLiteral("true")).toUtf8());
    }
    return xml;
}

// Columns are written as runs ("<col min="2" max="4" …/>"): a summary column
// inside a run gets a run of its own, and one without any is written with the
// sheet's default width.
QByteArray withCollapsedColumnGroups(const QByteArray& sheetXml)
{
    if (!hasOutline(sheetXml, "outlineLevelCol=\""))
        return sheetXml;
    const qsizetype open = sheetXml.indexOf("<cols>");
    const qsizetype close = open < 0 ? -1 : sheetXml.indexOf("</cols>", open);
    if (close < 0)
        return sheetXml;
    static const QRegularExpression colTag(QStringLiteral("<col\\b[^>]*/>"));
    // 6 is the length of "<cols>"; the same bounds are used to put the rewritten runs back.
    const QString cols = QString::fromUtf8(sheetXml.mid(open + 6, close - open - 6));
    struct Run {
        int min, max;
        QString tag;
    };
    std::vector<Run> runs;
    std::vector<Outlined> columns;
    for (auto it = colTag.globalMatch(cols); it.hasNext();) {
        const QString tag = it.next().captured();
        Run run{attributeValue(tag, QStringLiteral("min")).toInt(),
                attributeValue(tag, QStringLiteral("max")).toInt(), tag};
        const int level = attributeValue(tag, QStringLiteral("outlineLevel")).toInt();
        const bool hidden = isTrueValue(attributeValue(tag, QStringLiteral("hidden")));
        // Runs are unfolded to single columns, as a group may span several runs and a summary may
        // lie inside one.
        for (int n = run.min; n <= run.max; ++n)
            columns.push_back({n, level, hidden});
        runs.push_back(std::move(run));
    }
    const std::set<int> collapsed = collapsedSummaries(columns, summariesAfter(sheetXml, "summaryRight"));
    if (collapsed.empty())
        return sheetXml;
    const auto piece = [](const QString& tag, int min, int max) {
        return withAttribute(withAttribute(tag, QStringLiteral("min"), QString::number(min)),
                             QStringLiteral("max"), QString::number(max));
    };
    const QRegularExpression formatTag(QStringLiteral("<sheetFormatPr\\b[^>]*>"));
    // The default width is stated ahead of the columns, so the text before them is enough to
    // search; 8.43 stands in when the sheet states none.
    QString width = attributeValue(formatTag.match(QString::fromUtf8(sheetXml.left(open))).captured(),
                                   QStringLiteral("defaultColWidth"));
    if (width.isEmpty())
        width = QStringLiteral("8.43");
    QString written;
    // One iterator passes over the summaries while the runs go by, which relies on both being in
    // ascending order.
    auto summary = collapsed.begin();
    for (const Run& run : runs) {
        for (; summary != collapsed.end() && *summary < run.min; ++summary)
            if (*summary > 0)
                written += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" collapsed=\"true\"/>")
                               .arg(*summary)
                               .arg(width);
        int from = run.min;
        // A run of 2 to 6 with summary 4 becomes 2 to 3, a marked 4, and 5 to 6. The pieces keep
        // the run's other attributes, and from holds the first column not yet written.
        for (; summary != collapsed.end() && *summary <= run.max; ++summary) {
            if (*summary > from)
                written += piece(run.tag, from, *summary - 1);
            written += withAttribute(piece(run.tag, *summary, *summary), QStringLiteral("collapsed"),
                                     QStringLiteral("true"));
            from = *summary + 1;
        }
        // A run without a summary is written back as it was; one whose last column is a summary
        // has nothing left to write.
        if (from <= run.max)
            written += from == run.min ? run.tag : piece(run.tag, from, run.max);
    }
    // These summaries lie beyond the last run, the usual case when the hidden group is the last
    // one described.
    for (; summary != collapsed.end(); ++summary)
        if (*summary > 0)
            written += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" collapsed=\"true\"/>")
                           .arg(*summary)
                           .arg(width);
    QByteArray xml = sheetXml;
    return xml.replace(open + 6, close - open - 6, written.toUtf8());
}

} // namespace

QByteArray withCollapsedGroups(const QByteArray& sheetXml)
{
    // The column pass looks up its own offsets in the result of the row pass, so the bytes added
    // to rows do not disturb it.
    return withCollapsedColumnGroups(withCollapsedRowGroups(sheetXml));
}

void keepOutlineSummary(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    static const QRegularExpression outline(QStringLiteral("<outlinePr\\b[^>]*>"));
    const auto m = outline.match(QString::fromUtf8(sheetXml.left(ooxml::dataStart(sheetXml))));
    // Both placements count as on when nothing is stated, so only a sheet that turns one off needs
    // a property.
    if (!m.hasMatch() || !(isOff(m.captured(), "summaryBelow") || isOff(m.captured(), "summaryRight")))
        return;
    // The first character is for below and the second for right: "01" means summaries above their
    // rows and to the right of their columns. withNotedOutlineSummary() depends on this order.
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
        return xml.replace(head.left(m.capturedStart()).toUtf8().size(), m.captured().toUtf8().size(),
                           element);
    const qsizetype properties = xml.indexOf("<sheetPr");
    // The bound matters because "<sheetPr" is also the start of "<sheetProtection", which stands
    // after the cell data.
    if (properties >= 0 && properties < end) {
        const qsizetype tagEnd = xml.indexOf('>', properties);
        if (xml.at(tagEnd - 1) == '/')
            return xml.replace(tagEnd - 1, 2, ">" + element + "</sheetPr>");
        const qsizetype tab = xml.indexOf("<tabColor", tagEnd);
        const qsizetype close = xml.indexOf("</sheetPr>", tagEnd);
        // The tab colour counts only if it lies within these properties; without one the element
        // goes first.
        const qsizetype at = tab >= 0 && tab < close ? xml.indexOf('>', tab) + 1 : tagEnd + 1;
        return xml.insert(at, element);
    }
    // No properties yet: they open the worksheet.
    const qsizetype root = xml.indexOf("<worksheet");
    const qsizetype rootEnd = root < 0 ? -1 : xml.indexOf('>', root);
    // Without a worksheet tag ahead of the cell data there is no place for the properties, and the
    // part goes back as it came.
    if (rootEnd < 0 || rootEnd > end)
        return sheetXml;
    return xml.insert(rootEnd + 1, "<sheetPr>" + element + "</sheetPr>");
}

QByteArray withNotedOutlineSummary(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(outlinePropertyPrefix) + sheet);
    // A property of any other length is not in the two-character form and is ignored; within it,
    // any character but "0" counts as on.
    if (!noted || noted->size() != 2)
        return sheetXml;
    return withOutlineSummary(sheetXml, noted->at(0) != u'0', noted->at(1) != u'0');
}

} // namespace xl::detail
