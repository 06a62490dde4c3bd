/*
 * Brings the totals row of each table part in a saved package in line with the cells of the open
 * document. For a table with a totals row, the row's cells are read from the engine, each is
 * reduced to a short "label:" or "function:" string, and those strings are written into the
 * tableColumn tags in column order. The table's filter range is shortened in the same pass.
 */
#include "platform/excel/table_totals.h"

#include "platform/excel/address.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/uno_bridge.h"

#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>

namespace xl::detail
{

namespace
{

// The table's ref, 0-based corners; false without a totals row.
bool totalsBlock(const QString& tableXml, int& left, int& top, int& right, int& bottom)
{
    // Only the first start element, the root, is examined; both outcomes return from inside the
    // loop.
    QXmlStreamReader reader(tableXml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = reader.attributes();
        // A missing attribute converts to 0 and so counts as no totals row.
        if (a.value(QLatin1String("totalsRowCount")).toInt() < 1)
            return false;
        // A ref of A1:C5 gives left 0, top 0, right 2, bottom 4. A ref without a colon is refused,
        // and the corners may be used only after a true result.
        const QStringList corners = a.value(QLatin1String("ref")).toString().split(u':');
        const QByteArray first = corners.value(0).toLatin1();
        const QByteArray last = corners.value(1).toLatin1();
        return corners.size() == 2 && ooxml::parseCellReference(first.toStdString(), left, top) &&
               ooxml::parseCellReference(last.toStdString(), right, bottom);
    }
    return false;
}

} // namespace

// Returns an empty string for a cell that is neither a known total nor text.
// "=SUBTOTAL(109;[Sales])" gives "function:sum", while a number missing from the map, such as 106,
// gives nothing.
QString totalOfCell(const QString& formula, const QString& text)
{
    // SUBTOTAL's function numbers of Excel's totals (those that skip hidden rows).
    static const QMap<int, QString> functions{
        {101, QStringLiteral("average")}, {102, QStringLiteral("countNums")}, {103, QStringLiteral("count")},
        {104, QStringLiteral("max")},     {105, QStringLiteral("min")},       {107, QStringLiteral("stdDev")},
        {109, QStringLiteral("sum")},     {110, QStringLiteral("var")}};
    static const QRegularExpression subtotal(QStringLiteral("^=SUBTOTAL\\((\\d+)[;,]"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (formula.startsWith(u'=')) {
        const auto m = subtotal.match(formula);
        const QString function = m.hasMatch() ? functions.value(m.captured(1).toInt()) : QString();
        return function.isEmpty() ? QString() : QStringLiteral("function:") + function;
    }
    return text.isEmpty() ? QString() : QStringLiteral("label:") + text;
}

// Entry n of the list belongs to the nth tableColumn element, so the list must run from the
// table's left column to its right.
QString withTotals(const QString& tableXml, const QStringList& totals)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!totalsBlock(tableXml, left, top, right, bottom))
        return tableXml;
    QString xml = tableXml;
    // The filter stops above the totals row, as in Excel's tables.
    static const QRegularExpression filter(QStringLiteral("(<autoFilter\\b[^>]*\\sref=\")([^\"]*)\""));
    const auto f = filter.match(xml);
    // The 0-based index of the totals row equals the 1-based number of the row above it: for A1:C5
    // bottom is 4, and the last data cell is C4.
    const QString lastData = columnLetters(right + 1) + QString::number(bottom);
    // The filter is cut only if it ends exactly at the table's last cell, so one that already
    // stops above the totals row is not shortened again.
    if (f.hasMatch() && f.captured(2).endsWith(u':' + columnLetters(right + 1) + QString::number(bottom + 1)))
        xml.replace(f.capturedStart(2), f.capturedLength(2),
                    f.captured(2).section(u':', 0, 0) + u':' + lastData);
    static const QRegularExpression column(QStringLiteral("<tableColumn\\b(?:[^>\"]|\"[^\"]*\")*?(/?)>"));
    static const QRegularExpression stated(
        QStringLiteral("\\s(?:totalsRowLabel|totalsRowFunction)=\"[^\"]*\""));
    QString out;
    // End of the last tag handled in the source text; what lies between two tags is copied over
    // unchanged.
    qsizetype copied = 0;
    int index = 0;
    for (auto it = column.globalMatch(xml); it.hasNext(); ++index) {
        const auto m = it.next();
        QString tag = m.captured();
        tag.remove(stated);
        // A column past the end of the list gets an empty total and merely loses its old
        // attributes.
        const QString total = totals.value(index);
        // New attributes go before the closing bracket, or before the slash and bracket of a
        // self-closing tag.
        const qsizetype end = tag.size() - (m.captured(1).isEmpty() ? 1 : 2);
        // The label is free cell text and needs escaping inside the attribute; function names come
        // from the fixed map above and do not.
        if (total.startsWith(QLatin1String("label:")))
            tag.insert(end, QStringLiteral(" totalsRowLabel=\"%1\"").arg(total.mid(6).toHtmlEscaped()));
        else if (total.startsWith(QLatin1String("function:")))
            tag.insert(end, QStringLiteral(" totalsRowFunction=\"%1\"").arg(total.mid(9)));
        out += xml.mid(copied, m.capturedStart() - copied) + tag;
        copied = m.capturedEnd();
    }
    // The remainder after the last column tag; without any column tags this is the whole text.
    return out + xml.mid(copied);
}

// Returns whether at least one part was replaced. A failed interface query throws, and parts
// replaced before it stay replaced in the package.
bool writeTableTotals(const BookState& book, ooxml::Package& package)
{
    bool changed = false;
    for (const auto& [sheet, sheetPart] : package.sheets()) {
        for (const QString& part : package.relationships(sheetPart)) {
            if (!part.startsWith(QLatin1String("xl/tables/")))
                continue;
            // A part that cannot be found reads as empty text, which has no totals row and is
            // skipped.
            const QString xml = QString::fromUtf8(package.part(part).value_or(QByteArray()));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!totalsBlock(xml, left, top, right, bottom))
                continue;
            // The engine is asked for the cells of a totals row only.
            const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
            if (!sheets->hasByName(toOU(sheet)))
                continue;
            const Reference<css::table::XCellRange> cells(sheets->getByName(toOU(sheet)), UNO_QUERY_THROW);
            QStringList totals;
            for (int c = left; c <= right; ++c) {
                // Both positions are 0-based, as the parsed corners are, and bottom is the totals
                // row itself.
                const auto cell = cells->getCellByPosition(c, bottom);
                const Reference<css::text::XTextRange> text(cell, UNO_QUERY_THROW);
                const auto type = cell->getType();
                // Numbers and blank cells pass two empty strings, so their columns end up with
                // neither a label nor a function.
                totals << totalOfCell(
                    type == css::table::CellContentType_FORMULA ? toQ(cell->getFormula()) : QString(),
                    type == css::table::CellContentType_TEXT ? toQ(text->getString()) : QString());
            }
            const QString written = withTotals(xml, totals);
            // Comparing the text keeps an unchanged table from being replaced and from being
            // reported as a change.
            if (written != xml) {
                package.replace(part, written.toUtf8());
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace xl::detail
