#include "platform/excel/header_margins.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>

namespace xl::detail
{

namespace
{

const QString kExcelDistance = QStringLiteral("0.3");

const QRegularExpression& marginsTag()
{
    static const QRegularExpression tag(QStringLiteral("<pageMargins\\b[^>]*>"));
    return tag;
}

QString noteName(const QString& sheet)
{
    return QString::fromLatin1(headerMarginsPropertyPrefix) + sheet;
}

} // namespace

void keepHeaderMargins(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const auto m = marginsTag().match(QString::fromUtf8(sheetXml));
    if (!m.hasMatch())
        return;
    QString header = attributeValue(m.captured(), QStringLiteral("header"));
    QString footer = attributeValue(m.captured(), QStringLiteral("footer"));
    if (header.isEmpty())
        header = kExcelDistance;
    if (footer.isEmpty())
        footer = kExcelDistance;
    if (header != kExcelDistance || footer != kExcelDistance)
        setOwnProperty(book.model, noteName(sheet), header + u' ' + footer);
}

QByteArray withHeaderMargins(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    if (!sheets->hasByName(toOU(sheet)))
        return sheetXml;
    const auto styleName = getProp<OUString>(
        Reference<css::beans::XPropertySet>(sheets->getByName(toOU(sheet)), UNO_QUERY_THROW), "PageStyle");
    const Reference<css::container::XNameAccess> styles(
        Reference<css::style::XStyleFamiliesSupplier>(book.model, UNO_QUERY_THROW)
            ->getStyleFamilies()
            ->getByName(OUString("PageStyles")),
        UNO_QUERY_THROW);
    const Reference<css::beans::XPropertySet> style(styles->getByName(styleName), UNO_QUERY_THROW);
    const bool header = getProp<bool>(style, "HeaderIsOn");
    const bool footer = getProp<bool>(style, "FooterIsOn");
    if (header && footer)
        return sheetXml;
    const QString xml = QString::fromUtf8(sheetXml);
    const auto m = marginsTag().match(xml);
    if (!m.hasMatch())
        return sheetXml;
    const QStringList noted =
        ownProperty(book.model, noteName(sheet)).value_or(kExcelDistance + u' ' + kExcelDistance).split(u' ');
    QString tag = m.captured();
    if (!header)
        tag = withAttribute(tag, QStringLiteral("header"), noted.value(0, kExcelDistance));
    if (!footer)
        tag = withAttribute(tag, QStringLiteral("footer"), noted.value(1, kExcelDistance));
    if (tag == m.captured())
        return sheetXml;
    return QString(xml).replace(m.capturedStart(), m.capturedLength(), tag).toUtf8();
}

} // namespace xl::detail
