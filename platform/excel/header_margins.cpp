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
    ElementPlace place;
    QString text;
};

// The sheet part's `pageMargins` tag.
MarginsTag marginsTag(const QByteArray& sheetXml)
{
    const ElementPlace place = lastElement(sheetXml, "<pageMargins", ">");
    return {place, place.at < 0 ? QString() : QString::fromUtf8(sheetXml.mid(place.at, place.length))};
}

QString noteName(const QString& sheet)
{
    return QString::fromLatin1(headerMarginsPropertyPrefix) + sheet;
}

} // namespace

void keepHeaderMargins(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const MarginsTag margins = marginsTag(sheetXml);
    if (margins.place.at < 0)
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
    if (margins.place.at < 0)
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
    return QByteArray(sheetXml).replace(margins.place.at, margins.place.length, tag.toUtf8());
}

} // namespace xl::detail
