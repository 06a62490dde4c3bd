#include "platform/excel/column_width_units.h"

#include "platform/excel/ooxml/cell_scan.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace xl::detail
{

namespace
{

constexpr int kDigitPixels = 7;
constexpr int kMarginPixels = 5;
constexpr int kNarrowPixels = 12; // a character's pixels below one character

// The file's width of whole pixels, as Excel writes it.
double fileWidthOfPixels(int pixels)
{
    return std::trunc(double(pixels) / kDigitPixels * 256.0) / 256.0;
}

} // namespace

int pixelsOfCharacters(double characters)
{
    if (characters <= 0)
        return 0;
    if (characters < 1)
        return int(std::lround(characters * kNarrowPixels));
    return pixelsOfFileWidth(std::trunc((characters * kDigitPixels + kMarginPixels) / kDigitPixels * 256.0) /
                             256.0);
}

double charactersOfPixels(int pixels)
{
    const double characters = pixels >= kNarrowPixels ? double(pixels - kMarginPixels) / kDigitPixels
                                                      : double(pixels) / kNarrowPixels;
    return std::round(characters * 100.0) / 100.0;
}

int pixelsOfFileWidth(double width)
{
    return int(std::trunc((256.0 * width + std::trunc(128.0 / kDigitPixels)) / 256.0 * kDigitPixels));
}

int defaultPixels(std::optional<double> defaultWidth, double baseWidth)
{
    // A width past Excel's 255 characters, or none at all, is no width Excel writes.
    constexpr double kWidest = 256;
    if (defaultWidth && *defaultWidth > 0 && *defaultWidth <= kWidest)
        return pixelsOfFileWidth(*defaultWidth);
    if (!(baseWidth > 0 && baseWidth <= kWidest))
        baseWidth = 8;
    const int pixels = int(std::lround(baseWidth * kDigitPixels)) + kMarginPixels;
    return (pixels + 7) / 8 * 8;
}

int twipsOfFileWidth(double width)
{
    const int twips = int(std::lround(width * kDigitPixels * kTwipsPerPixel));
    // Off the engine's standard by a twip, which would read as Excel's standard.
    return twips == kEngineStandardTwips ? twips + 1 : twips;
}

int hundredthsOfTwips(int twips)
{
    return int(std::lround(twips * 127.0 / 72.0));
}

int twipsOfHundredths(int hundredths)
{
    return int(std::lround(hundredths * 72.0 / 127.0));
}

int pixelsOfTwips(int twips)
{
    if (twips == kEngineStandardTwips)
        return kStandardPixels;
    return pixelsOfFileWidth(double(twips) / (kDigitPixels * kTwipsPerPixel));
}

QByteArray fileWidthOfTwips(int twips)
{
    double width;
    if (twips == kEngineStandardTwips)
        width = fileWidthOfPixels(kStandardPixels);
    else if (twips % kTwipsPerPixel == 0)
        width = fileWidthOfPixels(twips / kTwipsPerPixel);
    else
        width = std::round(double(twips) / (kDigitPixels * kTwipsPerPixel) * 256.0) / 256.0;
    // A 1/256 has at most 8 decimals, and reads back exactly.
    QByteArray text = QByteArray::number(std::max(0.0, width), 'f', 8);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

SheetColumns sheetColumnsOf(const QByteArray& sheetXml)
{
    SheetColumns columns;
    QXmlStreamReader xml(sheetXml.left(ooxml::dataStart(sheetXml)));
    const auto number = [](const QXmlStreamAttributes& a, const char* name) -> std::optional<double> {
        bool ok = false;
        const double value = a.value(QLatin1String(name)).toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("sheetFormatPr")) {
            columns.defaultWidth = number(a, "defaultColWidth");
            columns.baseWidth = number(a, "baseColWidth").value_or(8);
        } else if (xml.name() == QLatin1String("col")) {
            columns.spans.push_back({a.value(QLatin1String("min")).toInt(),
                                     a.value(QLatin1String("max")).toInt(), number(a, "width"),
                                     a.value(QLatin1String("style")).toInt(),
                                     a.value(QLatin1String("hidden")) == QLatin1String("1") ||
                                         a.value(QLatin1String("hidden")) == QLatin1String("true")});
        }
    }
    return columns;
}

} // namespace xl::detail
