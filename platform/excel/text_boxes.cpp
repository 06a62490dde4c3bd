#include "platform/excel/text_boxes.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace xl::detail
{

void keepTextBoxes(const BookState& book, const QString& sheet, const ooxml::Package& package,
                   const QString& sheetPart)
{
    const QString drawing = ooxml::drawingPartOf(package, sheetPart);
    if (drawing.isEmpty())
        return;
    QXmlStreamReader reader(package.part(drawing).value_or(QByteArray()));
    QStringList boxes;
    QString name; // of the object read, which its cNvPr gives before its kind's properties
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("cNvPr"))
            name = reader.attributes().value(QLatin1String("name")).toString();
        else if (reader.name() == QLatin1String("cNvSpPr") && !name.isEmpty() &&
                 isTrueValue(reader.attributes().value(QLatin1String("txBox")).toString()))
            boxes << name;
    }
    if (!boxes.isEmpty())
        setOwnProperty(book.model, QLatin1String(textBoxesPropertyPrefix) + sheet, boxes.join(u'\n'));
}

bool writeTextBoxes(const OwnNotes& notes, ooxml::Package& package)
{
    const auto noted = notes.named(textBoxesPropertyPrefix);
    if (noted.isEmpty())
        return false;
    // The engine writes a drawing's shapes with this prefix, none within another.
    static const QRegularExpression shape(QStringLiteral("<xdr:sp\\b.*?</xdr:sp>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression properties(tagPattern("xdr:cNvPr"));
    bool changed = false;
    for (const auto& [sheet, part] : package.sheets()) {
        const auto names = noted.find(sheet);
        const QString drawing = names == noted.end() ? QString() : ooxml::drawingPartOf(package, part);
        if (drawing.isEmpty())
            continue;
        const QStringList boxes = names->split(u'\n');
        const QString xml = QString::fromUtf8(package.part(drawing).value_or(QByteArray()));
        const QString written = withMatchesEdited(xml, shape, [&](const QRegularExpressionMatch& m) {
            const QString block = m.captured();
            if (!boxes.contains(
                    unescaped(attributeValue(properties.match(block).captured(), QStringLiteral("name")))))
                return block;
            return withTagsEdited(block, "xdr:cNvSpPr", [](const QString& tag) {
                return withAttribute(tag, QStringLiteral("txBox"), QStringLiteral("1"));
            });
        });
        if (written != xml) {
            package.replace(drawing, written.toUtf8());
            changed = true;
        }
    }
    return changed;
}

} // namespace xl::detail
