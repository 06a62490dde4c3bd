#include "platform/excel/pivot_styles.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/pivot_edits.h"
#include "platform/excel/pivot_parts.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

#include <com/sun/star/container/XNamed.hpp>

namespace xl::detail
{

namespace
{

const QRegularExpression& styleTag()
{
    static const QRegularExpression tag(QStringLiteral("<pivotTableStyleInfo\\b(?:[^>\"]|\"[^\"]*\")*?/?>"));
    return tag;
}

const QRegularExpression& nameAttribute()
{
    static const QRegularExpression name(QStringLiteral("\\sname=\"([^\"]*)\""));
    return name;
}

QString noteName(const char* prefix, const QString& sheet, const QString& table)
{
    return QString::fromLatin1(prefix) + sheet + u':' + table;
}

} // namespace

QString withPivotStyle(const QString& definition, const QString& style)
{
    const auto m = styleTag().match(definition);
    if (!m.hasMatch())
        return definition;
    QString tag = m.captured();
    tag.remove(nameAttribute());
    if (!style.isEmpty())
        tag.insert(QStringLiteral("<pivotTableStyleInfo").size(),
                   QStringLiteral(" name=\"%1\"").arg(style.toHtmlEscaped()));
    return QString(definition).replace(m.capturedStart(), m.capturedLength(), tag);
}

QString withPivotStripes(const QString& definition, const QString& stripes)
{
    const auto m = styleTag().match(definition);
    if (!m.hasMatch() || stripes.size() != 2)
        return definition;
    const auto flag = [](QChar on) { return on == u'1' ? QStringLiteral("1") : QStringLiteral("0"); };
    const QString tag =
        withAttribute(withAttribute(m.captured(), QStringLiteral("showRowStripes"), flag(stripes.at(0))),
                      QStringLiteral("showColStripes"), flag(stripes.at(1)));
    return QString(definition).replace(m.capturedStart(), m.capturedLength(), tag);
}

void keepPivotStyles(const BookState& book, const ooxml::Package& package)
{
    for (const auto& part : pivotParts(package)) {
        const QString xml = QString::fromUtf8(package.part(part.part).value_or(QByteArray()));
        const QString table = pivotTableName(xml);
        const auto style = styleTag().match(xml);
        if (table.isEmpty() || !style.hasMatch())
            continue;
        const auto name = nameAttribute().match(style.captured());
        setOwnProperty(book.model, noteName(pivotStylePropertyPrefix, part.sheet, table),
                       name.hasMatch() ? name.captured(1) : QString());
        const bool rows = isTrueValue(attributeValue(style.captured(), QStringLiteral("showRowStripes")));
        const bool columns = isTrueValue(attributeValue(style.captured(), QStringLiteral("showColStripes")));
        if (rows || columns)
            setOwnProperty(book.model, noteName(pivotStripesPropertyPrefix, part.sheet, table),
                           QLatin1String(rows ? "1" : "0") + QLatin1String(columns ? "1" : "0"));
    }
}

bool writePivotStyles(const BookState& book, const OwnNotes& notes, ooxml::Package& package)
{
    return editPivotParts(
        book, package, [&notes](const QString& definition, const QString& sheet, const auto& table) {
            const QString name = toQ(Reference<css::container::XNamed>(table, UNO_QUERY_THROW)->getName());
            const auto style = notes.value(noteName(pivotStylePropertyPrefix, sheet, name));
            const auto stripes = notes.value(noteName(pivotStripesPropertyPrefix, sheet, name));
            const QString styled = style ? withPivotStyle(definition, *style) : definition;
            return stripes ? withPivotStripes(styled, *stripes) : styled;
        });
}

} // namespace xl::detail
