/*
 * Carries a sheet's very hidden state through an engine that knows plain hiding alone. On load,
 * keepVeryHiddenSheets scans the workbook part and sets a document property for each sheet marked
 * so; on save, withVeryHiddenSheets rewrites the part the engine produced from those notes. Both
 * find sheets with the same pattern and unescape the name before using it as key, so the two sides
 * agree.
 */
#include "platform/excel/very_hidden_sheets.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

namespace xl::detail
{

namespace
{

// The `<sheet …/>` elements of a workbook part.
const QRegularExpression& sheetElement()
{
    // The required whitespace keeps "<sheets>" and "<sheetPr" out, and the quoted alternative lets
    // an attribute value contain ">" without ending the tag early.
    static const QRegularExpression sheet(QStringLiteral("<sheet\\s(?:[^>\"]|\"[^\"]*\")*>"));
    return sheet;
}

} // namespace

void keepVeryHiddenSheets(const BookState& book, const ooxml::Package& package)
{
    // A package without this part reads as empty text, which gives no matches and no notes.
    const QString xml =
        QString::fromUtf8(package.part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()));
    for (auto it = sheetElement().globalMatch(xml); it.hasNext();) {
        const QString tag = it.next().captured();
        if (attributeValue(tag, QStringLiteral("state")) == QLatin1String("veryHidden"))
            setOwnProperty(book.model,
                           QString::fromLatin1(veryHiddenPropertyPrefix) +
                               unescaped(attributeValue(tag, QStringLiteral("name"))),
                           QStringLiteral("1"));
    }
}

std::optional<QByteArray> withVeryHiddenSheets(const OwnNotes& notes, const QByteArray& workbookXml)
{
    const auto veryHidden = notes.named(veryHiddenPropertyPrefix);
    if (veryHidden.isEmpty())
        return std::nullopt;
    const QString xml = QString::fromUtf8(workbookXml);
    const QString out = withMatchesEdited(xml, sheetElement(), [&](const QRegularExpressionMatch& m) {
        const QString tag = m.captured();
        const bool noted =
            veryHidden.value(unescaped(attributeValue(tag, QStringLiteral("name")))) == QLatin1String("1");
        // A noted sheet that has been shown since has no "hidden" state in the part, so its tag
        // passes unchanged.
        return attributeValue(tag, QStringLiteral("state")) == QLatin1String("hidden") && noted
                   ? withAttribute(tag, QStringLiteral("state"), QStringLiteral("veryHidden"))
                   : tag;
    });
    if (out == xml)
        return std::nullopt;
    return out.toUtf8();
}

} // namespace xl::detail
