#include "platform/excel/header_margins.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>

namespace xl::detail
{

namespace
{

const QString kExcelDistance = QStringLiteral("0.3");

struct MarginsTag {
    qsizetype at = -1;
    qsizetype length = 0;
    QString text;
};

// The sheet part's `pageMargins` element, found in its bytes: it follows the
// sheet's data, which can be large.
MarginsTag marginsTag(const QByteArray& sheetXml)
{
    const qsizetype at = sheetXml.lastIndexOf("<pageMargins");
    const qsizetype end = at < 0 ? -1 : sheetXml.indexOf('>', at);
    if (end < 0)
        return {};
    return {at, end + 1 - at, QString::fromUtf8(sheetXml.mid(at, end + 1 - at))};
}

QString noteName(const QString& sheet)
{
    return QString::fromLatin1(headerMarginsPropertyPrefix) + sheet;
}

} // namespace

void keepHeaderMargins(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const MarginsTag margins = marginsTag(sheetXml);
    if (margins.at < 0)
        return;
    QString header = attributeValue(margins.text, QStringLiteral("header"));
    QString footer = attributeValue(margins.text, QStringLiteral("footer"));
    if (header.isEmpty())
        header = kExcelDistance;
    if (footer.isEmpty())
        footer = kExcelDistance;
    if (header != kExcelDistance || footer != kExcelDistance)
        setOwnProperty(book.model, noteName(sheet), header + u' ' + footer);
}

QByteArray withHeaderMargins(const BookState& book, const OwnNotes& notes, const QString& sheet,
                             const Reference<css::beans::XPropertySet>& engineSheet,
                             const QByteArray& sheetXml)
{
    const MarginsTag margins = marginsTag(sheetXml);
    if (margins.at < 0)
        return sheetXml;
    const Reference<css::container::XNameAccess> styles(
        Reference<css::style::XStyleFamiliesSupplier>(book.model, UNO_QUERY_THROW)
            ->getStyleFamilies()
            ->getByName(OUString("PageStyles")),
        UNO_QUERY_THROW);
    const Reference<css::beans::XMultiPropertySet> style(
        styles->getByName(getProp<OUString>(engineSheet, "PageStyle")), UNO_QUERY_THROW);
    // One round trip for both; the names sorted, as the engine asks.
    const OUString names[] = {OUString("FooterIsOn"), OUString("HeaderIsOn")};
    const auto shown = style->getPropertyValues(Sequence<OUString>(names, 2));
    bool footer = true;
    bool header = true;
    shown[0] >>= footer;
    shown[1] >>= header;
    if (header && footer)
        return sheetXml;
    const QStringList noted =
        notes.value(noteName(sheet)).value_or(kExcelDistance + u' ' + kExcelDistance).split(u' ');
    QString tag = margins.text;
    if (!header)
        tag = withAttribute(tag, QStringLiteral("header"), noted.value(0, kExcelDistance));
    if (!footer)
        tag = withAttribute(tag, QStringLiteral("footer"), noted.value(1, kExcelDistance));
    if (tag == margins.text)
        return sheetXml;
    return QByteArray(sheetXml).replace(margins.at, margins.length, tag.toUtf8());
}

} // namespace xl::detail
