/*
 * Carries two attributes of a sheet part's pageSetup element through a document property keyed by
 * the sheet's name. One function joins them into a flag string, the other splits that string and
 * sets each attribute in the saved tag. Both find the tag with the same pattern and use its first
 * match.
 */
#include "platform/excel/page_print_flags.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

namespace xl::detail
{

namespace
{

const QRegularExpression& pageSetupTag()
{
    static const QRegularExpression tag(tagPattern("pageSetup"));
    return tag;
}

} // namespace

void keepPagePrintFlags(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    // A cheap search of the raw bytes spares most parts the decoding and the pattern match.
    if (!sheetXml.contains("blackAndWhite") && !sheetXml.contains("cellComments"))
        return;
    const QString tag = pageSetupTag().match(QString::fromUtf8(sheetXml)).captured();
    QStringList flags;
    if (isTrueValue(attributeValue(tag, QStringLiteral("blackAndWhite"))))
        flags << QStringLiteral("blackAndWhite=1");
    const QString notes = attributeValue(tag, QStringLiteral("cellComments"));
    // A tag with blackAndWhite="1" and cellComments="atEnd" is noted as "blackAndWhite=1
    // cellComments=atEnd".
    if (!notes.isEmpty() && notes != QLatin1String("none"))
        flags << QStringLiteral("cellComments=") + notes;
    if (!flags.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(pagePrintFlagsPropertyPrefix) + sheet,
                       flags.join(u' '));
}

QByteArray withNotedPagePrintFlags(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(pagePrintFlagsPropertyPrefix) + sheet);
    if (!noted)
        return sheetXml;
    const QString xml = QString::fromUtf8(sheetXml);
    const auto m = pageSetupTag().match(xml);
    if (!m.hasMatch())
        return sheetXml;
    QString tag = m.captured();
    for (const QString& flag : noted->split(u' ', Qt::SkipEmptyParts))
        tag = withAttribute(tag, flag.section(u'=', 0, 0), flag.section(u'=', 1));
    // When the tag already has the noted values, the caller gets its own bytes back.
    if (tag == m.captured())
        return sheetXml;
    return QString(xml).replace(m.capturedStart(), m.capturedLength(), tag).toUtf8();
}

} // namespace xl::detail
