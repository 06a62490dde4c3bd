#include "platform/excel/link_tips.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace xl::detail
{

namespace
{

// The sheet part's `hyperlinks` element, found in its bytes: it follows the
// sheet's data, which can be large. Empty when the sheet has no links.
std::pair<qsizetype, qsizetype> linksBlock(const QByteArray& sheetXml)
{
    const qsizetype at = sheetXml.lastIndexOf("<hyperlinks>");
    const qsizetype end = at < 0 ? -1 : sheetXml.indexOf("</hyperlinks>", at);
    if (end < 0)
        return {-1, 0};
    return {at, end + qsizetype(sizeof "</hyperlinks>") - 1 - at};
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
    QXmlStreamReader reader(sheetXml.mid(at, length));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() != QLatin1String("hyperlink"))
            continue;
        const QString tip = reader.attributes().value(QLatin1String("tooltip")).toString();
        const QString cell = reader.attributes().value(QLatin1String("ref")).toString();
        if (!tip.isEmpty() && !cell.isEmpty())
            setOwnProperty(book.model, noteName(sheet, cell), tip);
    }
}

QByteArray withLinkTips(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    static const QRegularExpression link(QStringLiteral("<hyperlink\\b[^>]*>"));
    const auto [at, length] = linksBlock(sheetXml);
    if (at < 0)
        return sheetXml;
    const QString block = QString::fromUtf8(sheetXml.mid(at, length));
    QString written;
    qsizetype copied = 0;
    for (auto it = link.globalMatch(block); it.hasNext();) {
        const auto m = it.next();
        const auto tip = notes.value(noteName(sheet, attributeValue(m.captured(), QStringLiteral("ref"))));
        if (!tip)
            continue;
        written += block.mid(copied, m.capturedStart() - copied) +
                   withAttribute(m.captured(), QStringLiteral("tooltip"), *tip);
        copied = m.capturedEnd();
    }
    if (copied == 0)
        return sheetXml;
    written += block.mid(copied);
    return QByteArray(sheetXml).replace(at, length, written.toUtf8());
}

} // namespace xl::detail
