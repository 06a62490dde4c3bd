#include "platform/excel/databar_borders.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"

#include <QRegularExpression>

#include <functional>

namespace xl::detail
{

namespace
{

// The x14 data bar of one range with its borders: `border`, then the colours
// in the schema's order (after the ends and the fill, before the negative
// bars' fill and the axis).
QString withBorders(QString bar, bool solid, const QString& color, const QString& negativeColor)
{
    static const QRegularExpression tag(QStringLiteral("<x14:dataBar\\b(?:[^>\"]|\"[^\"]*\")*>"));
    static const QRegularExpression colors(
        QStringLiteral("<x14:(?:borderColor|negativeBorderColor)\\b[^>]*/>"));
    bar.remove(colors);
    const auto m = tag.match(bar);
    if (!m.hasMatch())
        return bar;
    QString open = m.captured();
    for (const char* attribute : {"border", "negativeBarBorderColorSameAsPositive"})
        open.remove(QRegularExpression(QStringLiteral("\\s%1=\"[^\"]*\"").arg(QLatin1String(attribute))));
    const qsizetype at =
        open.indexOf(QLatin1Char(' ')) > 0 ? open.indexOf(QLatin1Char(' ')) : open.size() - 1;
    if (solid)
        open.insert(at, QStringLiteral(" border=\"1\""));
    if (!negativeColor.isEmpty())
        open.insert(at, QStringLiteral(" negativeBarBorderColorSameAsPositive=\"0\""));
    bar.replace(m.capturedStart(), m.capturedLength(), open);
    const auto before = [&bar](const QStringList& names) {
        for (const QString& name : names)
            if (const qsizetype i = bar.indexOf(name); i >= 0)
                return i;
        return bar.indexOf(QLatin1String("</x14:dataBar>"));
    };
    if (!negativeColor.isEmpty()) {
        const qsizetype i = before({QStringLiteral("<x14:axisColor")});
        if (i >= 0)
            bar.insert(i, QStringLiteral("<x14:negativeBorderColor rgb=\"FF%1\"/>").arg(negativeColor));
    }
    if (solid && !color.isEmpty()) {
        const qsizetype i =
            before({QStringLiteral("<x14:negativeFillColor"), QStringLiteral("<x14:negativeBorderColor"),
                    QStringLiteral("<x14:axisColor")});
        if (i >= 0)
            bar.insert(i, QStringLiteral("<x14:borderColor rgb=\"FF%1\"/>").arg(color));
    }
    return bar;
}

// Each extension data bar of the sheet part through `repair`, given the
// block and its range.
QByteArray withEachExtensionBar(const QByteArray& sheetXml,
                                const std::function<QString(const QString&, const QString&)>& repair)
{
    static const QRegularExpression formatting(
        QStringLiteral("<x14:conditionalFormatting\\b.*?</x14:conditionalFormatting>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression range(QStringLiteral("<xm:sqref>([^<]*)</xm:sqref>"));
    QString xml = QString::fromUtf8(sheetXml);
    bool changed = false;
    for (qsizetype from = 0;;) {
        const auto m = formatting.match(xml, from);
        if (!m.hasMatch())
            break;
        QString block = m.captured();
        if (block.contains(QLatin1String("<x14:dataBar")))
            block = repair(block, range.match(block).captured(1));
        if (block != m.captured()) {
            xml.replace(m.capturedStart(), m.capturedLength(), block);
            changed = true;
        }
        from = m.capturedStart() + block.size();
    }
    return changed ? xml.toUtf8() : sheetXml;
}

} // namespace

QByteArray withDataBarBorders(const QByteArray& sheetXml, const QString& note)
{
    const QStringList entries = note.split(u';', Qt::SkipEmptyParts);
    return withEachExtensionBar(sheetXml, [&entries](QString block, const QString& sqref) {
        for (const QString& entry : entries) {
            const QStringList fields = entry.split(u'|');
            if (fields.size() == 4 && fields[0] == sqref)
                block = withBorders(block, fields[1] == QLatin1String("1"), fields[2].toUpper(),
                                    fields[3].toUpper());
        }
        return block;
    });
}

QByteArray withLowestDataBarEnds(const QByteArray& sheetXml, const QStringList& ranges)
{
    static const QRegularExpression automatic(QStringLiteral("<x14:cfvo type=\"autoMin\""));
    return withEachExtensionBar(sheetXml, [&ranges](QString block, const QString& sqref) {
        if (ranges.contains(sqref))
            block.replace(automatic, QStringLiteral("<x14:cfvo type=\"min\""));
        return block;
    });
}

QByteArray withNotedLowestDataBarEnds(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(dataBarsFromLowestPropertyPrefix) + sheet);
    return noted ? withLowestDataBarEnds(sheetXml, noted->split(u';', Qt::SkipEmptyParts)) : sheetXml;
}

QByteArray withNotedDataBarBorders(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(dataBarsPropertyPrefix) + sheet);
    return noted ? withDataBarBorders(sheetXml, *noted) : sheetXml;
}

} // namespace xl::detail
