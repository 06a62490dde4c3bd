#include "platform/excel/header_margins.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/page_styles.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>

#include <cmath>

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
    const Reference<css::beans::XMultiPropertySet> style(pageStyleOf(book, engineSheet), UNO_QUERY_THROW);
    // One round trip for all; the names sorted, as the engine asks.
    const OUString names[] = {OUString("BottomMargin"), OUString("FooterHeight"), OUString("FooterIsOn"),
                              OUString("HeaderHeight"), OUString("HeaderIsOn"),   OUString("TopMargin")};
    const auto values = style->getPropertyValues(Sequence<OUString>(names, 6));
    sal_Int32 bottom = 0, footerHeight = 0, headerHeight = 0, top = 0;
    bool footer = true;
    bool header = true;
    values[0] >>= bottom;
    values[1] >>= footerHeight;
    values[2] >>= footer;
    values[3] >>= headerHeight;
    values[4] >>= header;
    values[5] >>= top;
    QString tag = margins.text;
    // Excel's top and bottom margins take in the header and footer, which the
    // engine keeps apart; its writer left the footer out of the bottom margin
    // of a sheet with another first page (1" saved as 0.85").
    const auto edge = [&](const char* side, sal_Int32 hundredthsOfMm) {
        const double inches = hundredthsOfMm / 2540.0;
        if (std::abs(attributeValue(tag, QLatin1String(side)).toDouble() - inches) > 1e-6)
            tag = withAttribute(tag, QLatin1String(side), QString::number(inches, 'g', 15));
    };
    edge("top", header ? top + headerHeight : top);
    edge("bottom", footer ? bottom + footerHeight : bottom);
    if (!header || !footer) {
        const QStringList noted =
            notes.value(noteName(sheet)).value_or(kExcelDistance + u' ' + kExcelDistance).split(u' ');
        if (!header)
            tag = withAttribute(tag, QStringLiteral("header"), noted.value(0, kExcelDistance));
        if (!footer)
            tag = withAttribute(tag, QStringLiteral("footer"), noted.value(1, kExcelDistance));
    }
    if (tag == margins.text)
        return sheetXml;
    return QByteArray(sheetXml).replace(margins.place.at, margins.place.length, tag.toUtf8());
}

} // namespace xl::detail
