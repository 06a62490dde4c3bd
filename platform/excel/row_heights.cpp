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

// The heights of one to six lines of text in a font and size: the engine's (in
// Carlito, which stands for both fonts; empty where unknown or told apart by
// height alone, in kHeights) and Excel's line, which Excel stacks as they are.
// The engine's lines of these sizes are lower than Excel's (three lines of
// Calibri 10 are 30.55 points high, Excel's 38.25), and one height can be
// lines of several sizes (37.3: four of 9, three of 12, two of 18), so rows
// are matched by the sizes of their cells. DengXian's lines are known at 11
// (the sheets' standard) and 12 (15.6, as Chinese Excel's files have them).
struct TextLines {
    bool dengXian; // else Calibri
    const char* size;
    double excelLine;
    std::array<std::string_view, 6> engine;
};
const TextLines kTextLines[] = {
    {false, "8", 11.25, {"", "17.9", "26.1", "34.3", "42.5", "50.7"}},
    {false, "9", 12, {"", "19.4", "28.35", "37.3", "46.25", "55.2"}},
    {false, "10", 12.75, {"", "20.85", "30.55", "40.25", "49.95", "59.7"}},
    {false, "12", 15.75, {"15", "25.35", "37.3", "49.25", "61.15", "73.1"}},
    {false, "14", 18.75, {"", "29.85", "44", "58.2", "72.35", "86.55"}},
    {false, "16", 21, {"", "32.8", "48.5", "64.15", "79.85", "95.5"}},
    {false, "18", 23.25, {"", "37.3", "55.2", "73.1", "91", "108.95"}},
    {false, "20", 26.25, {"", "41.75", "61.9", "82.05", "102.2", "122.35"}},
    {false, "22", 28.5, {"", "44.75", "66.4", "88.05", "109.7", "131.3"}},
    {false, "24", 31.5, {"", "49.25", "73.1", "97", "120.85", "144.75"}},
    {true, "12", 15.6, {"15", "25.35", "37.3", "49.25", "61.15", "73.1"}},
};

bool isDengXian(const QString& family)
{
    return family.compare(QLatin1String("DengXian"), Qt::CaseInsensitive) == 0 ||
           family == QStringView(u"\u7B49\u7EBF");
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

// Calls `visit` with the format (style index) of each cell of the row whose
// start tag is `tag` (a cell without one is of the first); false for a row
// without cells or whose cells cannot be read.
template <typename Visit> bool forEachCellFormat(std::string_view xml, std::string_view tag, Visit visit)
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
        visit(index);
        any = true;
    }
    return any;
}

// Whether the row holds cells, all of `formats`.
bool allCellsOf(std::string_view xml, std::string_view tag, const QSet<int>& formats)
{
    bool all = true;
    return forEachCellFormat(xml, tag, [&](int format) { all = all && formats.contains(format); }) && all;
}

// Excel's height of the row whose engine height is `height`, by the lines of
// its cells' sizes that reach it (the tallest of them); empty when none do.
QByteArray stackedTextLines(std::string_view xml, std::string_view tag, std::string_view height,
                            const TextLineFormats& lined)
{
    // Most rows are of none of these heights: their cells are not read.
    const auto isLinesHeight = [height](const TextLines& lines) {
        return std::find(lines.engine.begin(), lines.engine.end(), height) != lines.engine.end();
    };
    if (height.empty() || std::none_of(std::begin(kTextLines), std::end(kTextLines), isLinesHeight))
        return {};
    double tallest = 0;
    forEachCellFormat(xml, tag, [&](int format) {
        const auto found = lined.constFind(format);
        if (found == lined.cend())
            return;
        const TextLines& lines = kTextLines[*found];
        for (std::size_t n = 0; n < lines.engine.size(); ++n)
            if (!lines.engine[n].empty() && lines.engine[n] == height)
                tallest = std::max(tallest, std::round(double(n + 1) * lines.excelLine * 100) / 100);
    });
    return tallest > 0 ? QByteArray::number(tallest, 'g', 8) : QByteArray();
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

namespace
{

// The styles' fonts and cell formats (`cellXfs`), as the rows' heights need them.
struct StyleFonts {
    struct Font {
        QString name, size;
    };
    struct CellFormat {
        int font = -1;
        bool wraps = false;
        bool rotated = false;
    };
    QList<Font> fonts;
    QList<CellFormat> formats;

    const Font* fontOf(const CellFormat& format) const
    {
        return format.font >= 0 && format.font < fonts.size() ? &fonts[format.font] : nullptr;
    }
};

StyleFonts styleFonts(const QByteArray& stylesXml)
{
    StyleFonts styles;
    QXmlStreamReader xml(stylesXml);
    enum class In { Other, Fonts, CellFormats } in = In::Other;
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
            styles.fonts.append(StyleFonts::Font{});
        } else if (in == In::Fonts && !styles.fonts.isEmpty() && name == QLatin1String("name")) {
            styles.fonts.back().name = value("val").toString();
        } else if (in == In::Fonts && !styles.fonts.isEmpty() && name == QLatin1String("sz")) {
            styles.fonts.back().size = value("val").toString();
        } else if (in == In::CellFormats && name == QLatin1String("xf")) {
            styles.formats.append(StyleFonts::CellFormat{value("fontId").toInt(), false, false});
        } else if (in == In::CellFormats && !styles.formats.isEmpty() && name == QLatin1String("alignment")) {
            styles.formats.back().wraps = isTrueValue(value("wrapText").toString()) ||
                                          wraps(value("horizontal")) || wraps(value("vertical"));
            styles.formats.back().rotated = value("textRotation").toInt() != 0;
        }
    }
    return styles;
}

} // namespace

QSet<int> defaultHeightFormats(const QByteArray& stylesXml)
{
    const StyleFonts styles = styleFonts(stylesXml);
    QSet<int> formats;
    for (qsizetype i = 0; i < styles.formats.size(); ++i) {
        const StyleFonts::CellFormat& format = styles.formats[i];
        const StyleFonts::Font* font = styles.fontOf(format);
        if (font && font->name == styles.fonts[0].name && font->size == styles.fonts[0].size &&
            !format.wraps && !format.rotated)
            formats.insert(int(i));
    }
    return formats;
}

TextLineFormats textLineFormats(const QByteArray& stylesXml)
{
    const StyleFonts styles = styleFonts(stylesXml);
    TextLineFormats lined;
    for (qsizetype i = 0; i < styles.formats.size(); ++i) {
        const StyleFonts::Font* font = styles.fontOf(styles.formats[i]);
        if (!font || styles.formats[i].rotated)
            continue;
        const bool dengXian = isDengXian(font->name);
        if (!dengXian && font->name.compare(QLatin1String("Calibri"), Qt::CaseInsensitive) != 0)
            continue;
        for (std::size_t t = 0; t < std::size(kTextLines); ++t)
            if (kTextLines[t].dengXian == dengXian && font->size == QLatin1String(kTextLines[t].size))
                lined.insert(int(i), int(t));
    }
    return lined;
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
                                              bool asCalibri, const TextLineFormats& lined)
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
        const QByteArray lines = lined.isEmpty() ? QByteArray() : stackedTextLines(xml, tag, height, lined);
        if (!lines.isEmpty())
            excels = std::string_view(lines.constData(), std::size_t(lines.size()));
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
