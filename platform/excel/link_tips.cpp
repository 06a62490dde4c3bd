#include "platform/excel/link_tips.h"

#include "platform/excel/cell_notes.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>

namespace xl::detail
{

namespace
{

ElementPlace linksBlock(const QByteArray& sheetXml)
{
    return lastElement(sheetXml, "<hyperlinks>", "</hyperlinks>");
}

QString noteName(const QString& sheet, const QString& cell)
{
    return QString::fromLatin1(linkTipPropertyPrefix) + sheet + u'!' + cell;
}

} // namespace

void keepLinkTips(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const auto [at, length] = linksBlock(sheetXml);
    if (at < 0)
        return;
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    if (!sheets->hasByName(toOU(sheet)))
        return;
    const Reference<css::table::XCellRange> cells(sheets->getByName(toOU(sheet)), UNO_QUERY_THROW);
    QXmlStreamReader reader(sheetXml.mid(at, length));
    // The block alone: its "r:" prefix is declared on the sheet's root, as
    // Excel and the engine write it; read with namespaces, the first link
    // ended the reading.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() != QLatin1String("hyperlink"))
            continue;
        const QString tip = reader.attributes().value(QLatin1String("tooltip")).toString();
        const QString cell = reader.attributes().value(QLatin1String("ref")).toString();
        if (tip.isEmpty() || cell.isEmpty() || cell.contains(u':'))
            continue;
        // With the text the cell shows, by which a save knows the link again.
        const Reference<css::text::XTextRange> text(
            cells->getCellRangeByName(toOU(cell))->getCellByPosition(0, 0), UNO_QUERY_THROW);
        setOwnProperty(book.model, noteName(sheet, cell), toQ(text->getString()) + u'\n' + tip);
    }
}

QByteArray withLinkTips(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    static const QRegularExpression link(QStringLiteral("<hyperlink\\b[^>]*>"));
    const auto [at, length] = linksBlock(sheetXml);
    if (at < 0)
        return sheetXml;
    const auto tips = notedCells(notes, linkTipPropertyPrefix, sheet, FirstLine::Text);
    if (tips.isEmpty())
        return sheetXml;
    const QString block = QString::fromUtf8(sheetXml.mid(at, length));
    QList<CellText> links;
    for (auto it = link.globalMatch(block); it.hasNext();) {
        const QString tag = it.next().captured();
        links.append({attributeValue(tag, QStringLiteral("ref")),
                      unescaped(attributeValue(tag, QStringLiteral("display")))});
    }
    const QList<QString> tipOf = notedValues(links, tips);
    qsizetype index = 0; // the links in the order matched again
    const QString written = withMatchesEdited(block, link, [&](const QRegularExpressionMatch& m) {
        const QString& tip = tipOf[index++];
        return tip.isEmpty() ? m.captured() : withAttribute(m.captured(), QStringLiteral("tooltip"), tip);
    });
    if (written == block)
        return sheetXml;
    return QByteArray(sheetXml).replace(at, length, written.toUtf8());
}

} // namespace xl::detail
