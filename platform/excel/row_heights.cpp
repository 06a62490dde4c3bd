#include "platform/excel/row_heights.h"

#include "platform/excel/engine_fonts.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/xml_attributes.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace xl::detail
{

namespace
{

// The engine's height of a row of Calibri text and Excel's, in points. Sizes
// whose engine height is also a height Excel gives another size (12, 26) are
// left out: their rows cannot be told apart. The engine raises 8 to 10 points
// (and Arial 10, the other common default) to its least height, taken as
// Excel's for 10.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kHeights{{
    {"12.8", "12.75"},  // 10 and smaller
    {"13.8", "15"},     // 11, the default
    {"17.35", "18.75"}, // 14
    {"19.7", "21"},     // 16
    {"22.05", "23.25"}, // 18
    {"24.45", "26.25"}, // 20
    {"26.8", "28.5"},   // 22
    {"29.15", "31.5"},  // 24
    {"33.85", "36.75"}, // 28
    {"43.3", "46.5"},   // 36
    {"57.45", "63"},    // 48
    {"85.8", "93.75"},  // 72
    {"23.85", "30"},    // two wrapped lines of 11
    {"35.05", "45"},    // three
    {"46.25", "60"},    // four
}};

std::string_view excelHeight(std::string_view engine)
{
    for (const auto& [ours, excels] : kHeights)
        if (ours == engine)
            return excels;
    return {};
}

// The engine's heights of two, three, four and five wrapped lines of 11
// points in Carlito (Calibri's and DengXian's stand-in).
constexpr std::array<std::string_view, 4> kWrappedLines{"23.85", "35.05", "46.25", "57.45"};

// Excel's heights of those wrapped lines in a sheet whose rows of one line
// are `standard` high, one line each, in the order of kWrappedLines; empty
// when the standard is no height.
std::array<QByteArray, kWrappedLines.size()> stackedLines(std::string_view standard)
{
    std::array<QByteArray, kWrappedLines.size()> heights;
    double line = 0;
    if (std::from_chars(standard.data(), standard.data() + standard.size(), line).ec != std::errc() ||
        line <= 0)
        return heights;
    for (std::size_t i = 0; i < heights.size(); ++i)
        heights[i] = QByteArray::number(std::round(double(i + 2) * line * 100) / 100, 'g', 8);
    return heights;
}

// The height of the rows of a sheet the engine made, which Excel never gives
// its default font.
constexpr std::string_view kEngineDefaultHeight = "12.8";

// Excel's rows and its highest row, in points.
constexpr int kRows = 1048576;
constexpr double kHighest = 409.5;

bool hasOwnHeight(std::string_view rowTag)
{
    const std::string_view custom = tagAttribute(rowTag, "customHeight");
    return custom == "true" || custom == "1";
}

// Whether the row whose start tag is `tag` holds cells, all of `formats`
// (a cell without a style index is of the first).
bool allCellsOf(std::string_view xml, std::string_view tag, const QSet<int>& formats)
{
    if (tag.ends_with('/'))
        return false;
    const std::size_t from = std::size_t(tag.data() - xml.data()) + tag.size();
    const std::size_t end = xml.find("</row>", from);
    if (end == std::string_view::npos)
        return false;
    bool any = false;
    for (std::size_t at = xml.find("<c ", from); at < end; at = xml.find("<c ", at + 3)) {
        const std::size_t close = xml.find('>', at);
        if (close == std::string_view::npos || close > end)
            return false;
        const std::string_view style = tagAttribute(xml.substr(at, close - at), "s");
        int index = 0;
        if (!style.empty() &&
            std::from_chars(style.data(), style.data() + style.size(), index).ec != std::errc())
            return false;
        if (!formats.contains(index))
            return false;
        any = true;
    }
    return any;
}

// Alignments that wrap their text.
bool wraps(QStringView alignment)
{
    return alignment == QLatin1String("justify") || alignment == QLatin1String("distributed");
}

} // namespace

std::string_view tagAttribute(std::string_view tag, std::string_view name)
{
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (tag[at - 1] != ' ' || tag.substr(at + name.size(), 2) != "=\"")
            continue;
        const std::size_t from = at + name.size() + 2;
        const std::size_t to = tag.find('"', from);
        return to == std::string_view::npos ? std::string_view() : tag.substr(from, to - from);
    }
    return {};
}

QSet<int> defaultHeightFormats(const QByteArray& stylesXml)
{
    struct Font {
        QString name, size;
    };
    QList<Font> fonts;
    QSet<int> formats;
    QXmlStreamReader xml(stylesXml);
    enum class In { Other, Fonts, CellFormats } in = In::Other;
    int format = -1;
    const auto value = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)); };
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isEndElement() && (name == QLatin1String("fonts") || name == QLatin1String("cellXfs")))
            in = In::Other;
        if (!xml.isStartElement())
            continue;
        if (name == QLatin1String("fonts")) {
            in = In::Fonts;
        } else if (name == QLatin1String("cellXfs")) {
            in = In::CellFormats;
        } else if (in == In::Fonts && name == QLatin1String("font")) {
            fonts.append(Font{});
        } else if (in == In::Fonts && !fonts.isEmpty() && name == QLatin1String("name")) {
            fonts.back().name = value("val").toString();
        } else if (in == In::Fonts && !fonts.isEmpty() && name == QLatin1String("sz")) {
            fonts.back().size = value("val").toString();
        } else if (in == In::CellFormats && name == QLatin1String("xf")) {
            const int font = value("fontId").toInt();
            ++format;
            if (!fonts.isEmpty() && font >= 0 && font < fonts.size() && fonts[font].name == fonts[0].name &&
                fonts[font].size == fonts[0].size)
                formats.insert(format);
        } else if (in == In::CellFormats && name == QLatin1String("alignment")) {
            if (isTrueValue(value("wrapText").toString()) || value("textRotation").toInt() != 0 ||
                wraps(value("horizontal")) || wraps(value("vertical")))
                formats.remove(format);
        }
    }
    return formats;
}

std::string_view defaultRowHeight(const QByteArray& sheetXml)
{
    const std::string_view xml(sheetXml.constData(), std::size_t(ooxml::dataStart(sheetXml)));
    const std::size_t at = xml.find("<sheetFormatPr ");
    if (at == std::string_view::npos)
        return {};
    const std::size_t end = xml.find('>', at);
    return end == std::string_view::npos ? std::string_view()
                                         : tagAttribute(xml.substr(at, end - at), "defaultRowHeight");
}

bool sizedAsCalibri(const QByteArray& stylesXml)
{
    QXmlStreamReader xml(stylesXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            return !drawnInAStandIn(xml.attributes().value(QLatin1String("val")).toString());
        if (xml.isEndElement() && xml.name() == QLatin1String("font"))
            return true;
    }
    return true;
}

std::optional<QByteArray> withExcelRowHeights(const QByteArray& sheetXml, const QSet<int>& defaultHeight,
                                              bool asCalibri)
{
    const std::string_view xml(sheetXml.constData(), std::size_t(sheetXml.size()));
    const std::string_view standard = defaultRowHeight(sheetXml);
    const auto stacked = !asCalibri && standard != kEngineDefaultHeight
                             ? stackedLines(standard)
                             : std::array<QByteArray, kWrappedLines.size()>();
    QByteArray out;
    std::size_t copied = 0;
    forEachRowTag(xml, [&](std::string_view tag) {
        if (hasOwnHeight(tag))
            return;
        const std::string_view height = tagAttribute(tag, "ht");
        std::string_view excels = asCalibri ? excelHeight(height) : std::string_view();
        for (std::size_t i = 0; i < kWrappedLines.size(); ++i)
            if (!stacked[i].isEmpty() && kWrappedLines[i] == height)
                excels = std::string_view(stacked[i].constData(), std::size_t(stacked[i].size()));
        // The engine's own default height is none of Excel's: rows there keep the table's.
        if (!standard.empty() && standard != kEngineDefaultHeight && !height.empty() && height != standard &&
            allCellsOf(xml, tag, defaultHeight))
            excels = standard;
        if (excels.empty())
            return;
        if (out.isEmpty())
            out.reserve(sheetXml.size());
        const std::size_t value = std::size_t(height.data() - xml.data());
        out.append(xml.data() + copied, qsizetype(value - copied));
        out.append(excels.data(), qsizetype(excels.size()));
        copied = value + height.size();
    });
    if (copied == 0)
        return std::nullopt;
    out.append(xml.data() + copied, qsizetype(xml.size() - copied));
    return out;
}

namespace
{

// Runs of the rows of a height of their own (`custom`), or of the others that
// state a height.
std::vector<RowHeightRun> heightRuns(const QByteArray& sheetXml, bool custom)
{
    const std::string_view xml(sheetXml.constData(), std::size_t(sheetXml.size()));
    std::vector<RowHeightRun> runs;
    forEachRowTag(xml, [&](std::string_view tag) {
        if (hasOwnHeight(tag) != custom)
            return;
        const std::string_view height = tagAttribute(tag, "ht");
        const std::string_view number = tagAttribute(tag, "r");
        double points = 0;
        int row = 0;
        if (std::from_chars(height.data(), height.data() + height.size(), points).ec != std::errc() ||
            std::from_chars(number.data(), number.data() + number.size(), row).ec != std::errc() || row < 1 ||
            row > kRows || points < 0)
            return;
        points = std::min(points, kHighest);
        if (!runs.empty() && runs.back().last == row - 2 && runs.back().points == points)
            runs.back().last = row - 1;
        else
            runs.push_back({row - 1, row - 1, points});
    });
    return runs;
}

} // namespace

std::vector<RowHeightRun> customRowHeights(const QByteArray& sheetXml)
{
    return heightRuns(sheetXml, true);
}

std::vector<RowHeightRun> sizedRowHeights(const QByteArray& sheetXml)
{
    return heightRuns(sheetXml, false);
}

} // namespace xl::detail
