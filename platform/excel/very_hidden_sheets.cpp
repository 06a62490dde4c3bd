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
    static const QRegularExpression sheet(QStringLiteral("<sheet\\s(?:[^>\"]|\"[^\"]*\")*>"));
    return sheet;
}

} // namespace

void keepVeryHiddenSheets(const BookState& book, const ooxml::Package& package)
{
    const QString xml = QString::fromUtf8(package.part(QStringLiteral("xl/workbook.xml")).value_or(QByteArray()));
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
    const auto noted = notes.named(veryHiddenPropertyPrefix);
    if (noted.isEmpty())
        return std::nullopt;
    const QString xml = QString::fromUtf8(workbookXml);
    QString out;
    qsizetype copied = 0;
    for (auto it = sheetElement().globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const QString tag = m.captured();
        if (attributeValue(tag, QStringLiteral("state")) != QLatin1String("hidden") ||
            noted.value(unescaped(attributeValue(tag, QStringLiteral("name")))) != QLatin1String("1"))
            continue;
        out += QStringView(xml).mid(copied, m.capturedStart() - copied);
        out += withAttribute(tag, QStringLiteral("state"), QStringLiteral("veryHidden"));
        copied = m.capturedEnd();
    }
    if (copied == 0)
        return std::nullopt;
    out += QStringView(xml).mid(copied);
    return out.toUtf8();
}

} // namespace xl::detail
