#include "platform/excel/hidden_names.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

const QRegularExpression& nameTag()
{
    static const QRegularExpression tag(tagPattern("definedName"));
    return tag;
}

// The workbook's sheet names in order, which a sheet's name is scoped to by
// its place (`localSheetId`).
QStringList sheetNames(const QString& workbookXml)
{
    static const QRegularExpression sheet(tagPattern("sheet"));
    QStringList names;
    for (auto it = sheet.globalMatch(workbookXml); it.hasNext();)
        names << unescaped(attributeValue(it.next().captured(), QStringLiteral("name")));
    return names;
}

// A name's note: its sheet's name and "!" before it when it is a sheet's.
QString scopedName(const QString& tag, const QStringList& sheets)
{
    const QString name = unescaped(attributeValue(tag, QStringLiteral("name")));
    const QString scope = attributeValue(tag, QStringLiteral("localSheetId"));
    return scope.isEmpty() ? name : sheets.value(scope.toInt()) + u'!' + name;
}

} // namespace

void keepHiddenNames(const BookState& book, const ooxml::Package& package)
{
    const QString xml =
        QString::fromUtf8(package.part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()));
    if (!xml.contains(QLatin1String("hidden=")))
        return;
    const QStringList sheets = sheetNames(xml);
    for (auto it = nameTag().globalMatch(xml); it.hasNext();) {
        const QString tag = it.next().captured();
        if (isTrueValue(attributeValue(tag, QStringLiteral("hidden"))))
            setOwnProperty(book.model,
                           QString::fromLatin1(hiddenNamePropertyPrefix) + scopedName(tag, sheets),
                           QStringLiteral("1"));
    }
}

std::optional<QByteArray> withHiddenNames(const OwnNotes& notes, const QByteArray& workbookXml)
{
    const auto hidden = notes.named(hiddenNamePropertyPrefix);
    if (hidden.isEmpty())
        return std::nullopt;
    const QString xml = QString::fromUtf8(workbookXml);
    const QStringList sheets = sheetNames(xml);
    const QString out = withTagsEdited(xml, "definedName", [&](const QString& tag) {
        return hidden.contains(scopedName(tag, sheets))
                   ? withAttribute(tag, QStringLiteral("hidden"), QStringLiteral("1"))
                   : tag;
    });
    if (out == xml)
        return std::nullopt;
    return out.toUtf8();
}

} // namespace xl::detail
