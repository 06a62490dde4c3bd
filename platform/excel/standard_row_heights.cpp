#include "platform/excel/standard_row_heights.h"

#include "platform/excel/own_properties.h"
#include "platform/excel/row_heights.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/xml_attributes.h"

#include <QRegularExpression>

#include <cmath>

namespace xl::detail
{

namespace
{

std::optional<double> pointsOf(std::string_view text)
{
    bool ok = false;
    const double points = QByteArray(text.data(), qsizetype(text.size())).toDouble(&ok);
    return ok && points > 0 && points <= 409.5 ? std::optional(points) : std::nullopt;
}

// The height, in points, the engine's load gives a row of `points`: whole
// pixels at 96 to the inch.
double engineRowHeight(double points)
{
    return std::floor(points * 96.0 / 72.0 + 1e-9) * 72.0 / 96.0;
}

bool sameHeight(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// The file's height noted for `sheet`, or one noted for another sheet that the
// engine cuts to `written`.
QString notedHeight(const OwnNotes& notes, const QString& sheet, double written)
{
    if (const auto own = notes.value(QString::fromLatin1(standardRowHeightPropertyPrefix) + sheet))
        return *own;
    for (const QString& height : notes.named(standardRowHeightPropertyPrefix))
        if (const auto points = pointsOf(height.toStdString());
            points && sameHeight(engineRowHeight(*points), written))
            return height;
    return {};
}

} // namespace

void keepStandardRowHeight(const BookState& book, const QString& sheet, const QByteArray& sheetXml)
{
    const std::string_view stated = defaultRowHeight(sheetXml);
    const auto points = pointsOf(stated);
    if (!points || sameHeight(engineRowHeight(*points), *points))
        return;
    setOwnProperty(book.model, QString::fromLatin1(standardRowHeightPropertyPrefix) + sheet,
                   QString::fromLatin1(stated.data(), qsizetype(stated.size())));
}

QByteArray withStandardRowHeight(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const std::string_view stated = defaultRowHeight(sheetXml);
    const auto written = pointsOf(stated);
    if (!written)
        return sheetXml;
    const QString height = notedHeight(notes, sheet, *written);
    const auto file = pointsOf(height.toStdString());
    if (!file || !sameHeight(engineRowHeight(*file), *written) || sameHeight(*file, *written))
        return sheetXml;
    const QString cut = QString::fromLatin1(stated.data(), qsizetype(stated.size()));
    static const QRegularExpression tags(QStringLiteral("<sheetFormatPr\\b[^>]*>|<row\\b[^>]*>"));
    const QString xml = QString::fromUtf8(sheetXml);
    const QString out = withMatchesEdited(xml, tags, [&](const QRegularExpressionMatch& m) {
        const QString tag = m.captured();
        if (tag.startsWith(QLatin1String("<sheetFormatPr")))
            return withAttribute(tag, QStringLiteral("defaultRowHeight"), height);
        if (isTrueValue(attributeValue(tag, QStringLiteral("customHeight"))) ||
            attributeValue(tag, QStringLiteral("ht")) != cut)
            return tag;
        return withAttribute(tag, QStringLiteral("ht"), height);
    });
    return out == xml ? sheetXml : out.toUtf8();
}

} // namespace xl::detail
