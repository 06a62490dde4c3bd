/*
 * Translates JSON format maps into calls on the engine's font, fill, border and alignment objects.
 * set_range_format_xlsx resolves each address to a range and hands its formats, one by one, to
 * apply_format, which first collects the settings and then writes those that were given. Colours
 * pass through two stages: convert_color brings them to one text form, and colour_number checks
 * the digits and packs them for the engine. Bad input is reported by exceptions, and nothing
 * already written is rolled back. set_text_widths works separately, from the sheet's contents.
 */
#include "tool/excel_utility/xlsx_range_format.h"

#include "platform/excel/address.h"
#include "platform/excel/range.h"
#include "platform/excel/range_format.h"
#include "tool/utility/python_json.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace orv::excel_utility
{

namespace
{

// The shared type check for settings that must be texts; what names the setting in the error
// message.
QString text_of(const Json& value, const char* what)
{
    if (!value.is_string())
        throw std::invalid_argument(std::string(what) + " must be a text, got " + py_repr(value));
    return QString::fromStdString(value.get<std::string>());
}

// An aRGB text as Excel's colour number, or nothing for a transparent one.
std::optional<int> colour_number(const QString& argb)
{
    // The first pair is the alpha and may be absent, in which case the colour counts as opaque.
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})?([0-9A-Fa-f]{6})$"));
    const auto match = hex.match(argb);
    if (!match.hasMatch())
        throw std::invalid_argument("not a colour of six or eight hexadecimal digits: " + argb.toStdString());
    // Only alpha 00 means transparent; any other alpha is dropped, since the number has no place
    // for it.
    if (match.captured(1) == QStringLiteral("00"))
        return std::nullopt;
    // Excel keeps red in the lowest byte, so the order is turned round. "FF336699" has red 51,
    // green 102 and blue 153, which gives 51 + 256 * 102 + 65536 * 153 = 10053171.
    const uint rgb = match.captured(2).toUInt(nullptr, 16);
    return static_cast<int>(((rgb >> 16) & 255) + 256 * ((rgb >> 8) & 255) + 65536 * (rgb & 255));
}

// A border style name of the file format as the engine's line style and weight.
std::pair<int, int> line_of(const QString& style)
{
    // Names are matched exactly, including case. An unknown one throws, and because apply_format
    // calls this late, the font and fill of the same format are written by then.
    static const std::map<QString, std::pair<int, int>> styles{
        {QStringLiteral("hair"), {xl::xlContinuous, xl::xlHairline}},
        {QStringLiteral("thin"), {xl::xlContinuous, xl::xlThin}},
        {QStringLiteral("medium"), {xl::xlContinuous, xl::xlMedium}},
        {QStringLiteral("thick"), {xl::xlContinuous, xl::xlThick}},
        {QStringLiteral("double"), {xl::xlDouble, xl::xlThick}},
        {QStringLiteral("dashed"), {xl::xlDash, xl::xlThin}},
        {QStringLiteral("mediumDashed"), {xl::xlDash, xl::xlMedium}},
        {QStringLiteral("dotted"), {xl::xlDot, xl::xlThin}},
        {QStringLiteral("dashDot"), {xl::xlDashDot, xl::xlThin}},
        {QStringLiteral("mediumDashDot"), {xl::xlDashDot, xl::xlMedium}},
        {QStringLiteral("dashDotDot"), {xl::xlDashDotDot, xl::xlThin}},
        {QStringLiteral("mediumDashDotDot"), {xl::xlDashDotDot, xl::xlMedium}},
        {QStringLiteral("slantDashDot"), {xl::xlSlantDashDot, xl::xlMedium}},
    };
    const auto found = styles.find(style);
    if (found == styles.end())
        throw std::invalid_argument("unknown border style: " + style.toStdString());
    return found->second;
}

// One style and colour for the whole block; no side is held separately.
struct BorderSides {
    QString style;
    std::optional<QString> colour; // aRGB; none: the automatic colour
};

// Reads the "border" setting. An empty result means that no border is written and the existing
// lines stay.
std::optional<BorderSides> sides_of(const Json& value)
{
    // A value that is not a map, such as true, asks for plain thin lines.
    if (!value.is_object())
        return BorderSides{QStringLiteral("thin"), std::nullopt};
    // An empty map counts as position "all", style "thin" and colour "000000", which convert_color
    // makes "FF000000".
    const QString position = text_of(value.value("position", Json("all")), "a border position");
    const QString colour = convert_color(value.value("color", Json("000000")));
    if (position == QStringLiteral("all") || position == QStringLiteral("outer"))
        return BorderSides{text_of(value.value("style", Json("thin")), "a border style"), colour};
    // The "style" setting is not read for this position; hairlines are used whatever it says.
    if (position == QStringLiteral("inner"))
        return BorderSides{QStringLiteral("hair"), colour};
    return std::nullopt;
}

// Gives nothing for an unknown name and leaves the decision to the caller: add_alignment throws,
// while "text-align" filters its values beforehand.
std::optional<int> horizontal_of(const QString& value)
{
    static const std::map<QString, int> values{
        {QStringLiteral("general"), xl::xlHAlignGeneral}, {QStringLiteral("left"), xl::xlHAlignLeft},
        {QStringLiteral("center"), xl::xlHAlignCenter},   {QStringLiteral("right"), xl::xlHAlignRight},
        {QStringLiteral("justify"), xl::xlHAlignJustify},
    };
    const auto found = values.find(value);
    return found == values.end() ? std::nullopt : std::optional<int>(found->second);
}

// "center" and "justify" are also horizontal names but map to different constants, hence the
// separate table.
std::optional<int> vertical_of(const QString& value)
{
    static const std::map<QString, int> values{
        {QStringLiteral("top"), xl::xlVAlignTop},
        {QStringLiteral("center"), xl::xlVAlignCenter},
        {QStringLiteral("bottom"), xl::xlVAlignBottom},
        {QStringLiteral("justify"), xl::xlVAlignJustify},
    };
    const auto found = values.find(value);
    return found == values.end() ? std::nullopt : std::optional<int>(found->second);
}

// The alignment a dictionary asks for, by the file format's attribute names.
struct Alignment {
    // An empty member means the direction was not asked for, and the cells keep theirs.
    std::optional<int> horizontal;
    std::optional<int> vertical;
    bool any() const { return horizontal || vertical; }
};

// Adds to what the format has set so far, so a map that names one direction leaves the other as it
// was.
void add_alignment(Alignment& alignment, const Json& value)
{
    // A value that is not a map, such as true, centres both ways and replaces both directions.
    if (!value.is_object()) {
        alignment = {xl::xlHAlignCenter, xl::xlVAlignCenter};
        return;
    }
    for (const auto& [name, setting] : value.items()) {
        const QString text = text_of(setting, "an alignment value");
        if (name == "horizontal") {
            alignment.horizontal = horizontal_of(text);
            if (!alignment.horizontal)
                throw std::invalid_argument("unknown horizontal alignment: " + text.toStdString());
        } else if (name == "vertical") {
            alignment.vertical = vertical_of(text);
            if (!alignment.vertical)
                throw std::invalid_argument("unknown vertical alignment: " + text.toStdString());
        } else {
            // Unlike unknown format keys, which apply_format passes over, an unknown attribute
            // here ends the call.
            throw std::invalid_argument("unsupported alignment attribute: " + name);
        }
    }
}

// Resolves "B2:D9" to rows 2 to 9 and columns 2 to 4. The corners are not sorted: "D9:B2" gives a
// last row below the first, which set_range_format_xlsx skips as empty.
xl::CellBlock block_of(const xl::Worksheet& sheet, const QString& address)
{
    // Requires a column and a row in each part, so whole columns such as "A:C" and an empty
    // address are refused.
    static const QRegularExpression cell(QStringLiteral("^\\$?[A-Za-z]{1,3}\\$?[0-9]+$"));
    const QStringList parts = address.split(QLatin1Char(':'));
    if (parts.size() > 2 || !std::all_of(parts.begin(), parts.end(),
                                         [](const QString& part) { return cell.match(part).hasMatch(); }))
        throw std::invalid_argument("not a cell or block address: " + address.toStdString());
    // For a single cell, front() and back() are the same part, so both corners come from it.
    const xl::CellBlock first = xl::parseAddress(parts.front(), sheet.maxRows(), sheet.maxColumns());
    const xl::CellBlock last = xl::parseAddress(parts.back(), sheet.maxRows(), sheet.maxColumns());
    return {first.firstRow, first.firstColumn, last.lastRow, last.lastColumn};
}

// One dictionary onto one block. Merges happen as their key is read; the
// collected styles are written afterwards, each attribute on its own.
void apply_format(xl::Range range, const Json& format)
{
    if (!format.is_object())
        throw std::invalid_argument("a range format must be a map, got " + py_repr(format));
    xl::Font font(range);
    // Empty optionals tell "not mentioned" from "set to off": a format without "bold" keeps the
    // cells' weight, while "bold": false removes it.
    std::optional<bool> bold;
    bool italic = false;
    std::optional<double> size;
    std::optional<QString> name;
    std::optional<QString> colour;
    std::optional<QString> fill;
    std::optional<BorderSides> border;
    Alignment alignment;
    std::optional<QString> number_format;
    // Bad values of most kinds are caught in this loop, before any style is written. Colour digits
    // and border style names are checked only in the writes below. A key that matches no branch is
    // ignored.
    for (const auto& [key, value] : format.items()) {
        if (key == "bold") {
            // Null means off, and any other non-boolean means on, so even the number 0 gives bold.
            bold = value.is_boolean() ? value.get<bool>() : !value.is_null();
        } else if (key == "font-size") {
            if (!value.is_number())
                throw std::invalid_argument("a font size must be a number, got " + py_repr(value));
            size = value.get<double>();
        } else if (key == "font-family") {
            name = text_of(value, "a font name");
        } else if (key == "italic") {
            italic = true;
        } else if (key == "color") {
            colour = convert_color(value);
        } else if (key == "background-color") {
            fill = convert_color(value);
        } else if (key == "number_format") {
            number_format = text_of(value, "a number format");
        } else if (key == "border") {
            border = sides_of(value);
        } else if (key == "text-align") {
            // Anything but a text becomes an empty string, which matches neither test below and
            // changes nothing.
            const QString text =
                value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
            // One key serves both directions: "left" sets only the horizontal, "top" only the
            // vertical, and "center" passes both tests and sets the two together.
            if (text == QStringLiteral("left") || text == QStringLiteral("center") ||
                text == QStringLiteral("right"))
                alignment.horizontal = horizontal_of(text);
            if (text == QStringLiteral("top") || text == QStringLiteral("center") ||
                text == QStringLiteral("bottom"))
                alignment.vertical = vertical_of(text);
        } else if (key == "alignment") {
            // Shares its target with "text-align"; where both set a direction, the one read later
            // wins.
            add_alignment(alignment, value);
        } else if (key == "merged" || key == "merge") {
            range.setMergeCells(value.is_boolean() ? value.get<bool>() : !value.is_null());
        }
    }
    if (bold)
        font.setBold(*bold);
    if (italic)
        font.setItalic(true);
    if (size)
        font.setSize(*size);
    if (name)
        font.setName(*name);
    // A font cannot be left without colour here, so a transparent one is written as 0, black.
    if (colour)
        font.setColor(colour_number(*colour).value_or(0));
    // An empty optional leaves the fill alone, while a transparent colour, as from "" or null,
    // removes it.
    if (fill) {
        if (const auto number = colour_number(*fill))
            xl::Interior(range).setColor(*number);
        else
            xl::Interior(range).setNone();
    }
    if (border) {
        const auto [line, weight] = line_of(border->style);
        xl::Border all = xl::Borders(range).all();
        all.setLineStyle(line);
        all.setWeight(weight);
        // Without a colour, or with a transparent one, the lines take colour index 1.
        const std::optional<int> number = border->colour ? colour_number(*border->colour) : std::nullopt;
        if (number)
            all.setColor(*number);
        else
            all.setColorIndex(1);
    }
    if (alignment.horizontal)
        xl::setHorizontalAlignment(range, *alignment.horizontal);
    if (alignment.vertical)
        xl::setVerticalAlignment(range, *alignment.vertical);
    // An empty text is treated like a missing key, so the cells keep their number format.
    if (number_format && !number_format->isEmpty())
        xl::setNumberFormat(range, *number_format);
}

// Estimates how many characters a cell's text takes. A formula counts by its own text, not by its
// result.
int text_length(const QVariant& value, const QString& formula)
{
    if (!formula.isEmpty())
        return static_cast<int>(formula.size());
    if (!value.isValid())
        return 4;
    // A date counts as 19 characters, the length of "2024-01-31 00:00:00", whatever format the
    // cell displays it in.
    switch (value.metaType().id()) {
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return 19;
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Whole numbers are counted without a decimal part: 12.0 counts 2 and -12.0 counts 3. The
        // bound keeps the cast to a 64-bit integer in range.
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
            return static_cast<int>(QString::number(static_cast<qlonglong>(number)).size());
        return static_cast<int>(QString::fromStdString(py_float_repr(number)).size());
    }
    default:
        // Counts UTF-16 units, not display width, so a wide character such as a Chinese one adds 1
        // like a Latin letter.
        return static_cast<int>(value.toString().size());
    }
}

} // namespace

QString convert_color(const Json& color)
{
    if (color.is_null() || (color.is_string() && color.get_ref<const std::string&>().empty()))
        return QStringLiteral("00000000");
    if (!color.is_string())
        return QStringLiteral("FF000000");
    const QString text = QString::fromStdString(color.get<std::string>());
    // The rest is passed on unchecked: "#abc" becomes "FFabc", which colour_number later refuses
    // because it has five digits.
    if (text.startsWith(QLatin1Char('#')))
        return QStringLiteral("FF") + text.mid(1);
    // Must come before the length tests: "0x336699" has eight characters and would otherwise pass
    // unchanged as if it began with an alpha pair.
    if (text.startsWith(QStringLiteral("0x")))
        return QStringLiteral("FF") + text.mid(2);
    if (text.size() == 6)
        return QStringLiteral("FF") + text;
    if (text.size() == 8)
        return text;
    return QStringLiteral("FF000000");
}

void set_range_format_xlsx(const Json& range_formats, const xl::Worksheet& sheet, bool auto_fit)
{
    if (!range_formats.is_object())
        throw std::invalid_argument("range formats must be a map, got " + py_repr(range_formats));
    for (const auto& [address, formats] : range_formats.items()) {
        const xl::CellBlock block = block_of(sheet, QString::fromStdString(address));
        // Skipped before its formats are looked at, so their type is not checked either.
        if (block.lastRow < block.firstRow || block.lastColumn < block.firstColumn)
            continue; // a block that holds no cells
        const xl::Range range = sheet.range(xl::formatAddress(block));
        if (!formats.is_array())
            throw std::invalid_argument("the formats of " + address + " must be a list");
        // Formats in a list are laid over each other in order, so a later one wins where both set
        // the same attribute.
        for (const auto& format : formats)
            apply_format(range, format);
    }
    if (auto_fit && !range_formats.empty())
        set_text_widths(sheet);
}

void set_text_widths(const xl::Worksheet& sheet)
{
    const xl::Range used = sheet.usedRange();
    const xl::CellBlock extent = used.block();
    // Reads from A1, not from the used range's corner, so that index 0 is column A. With C3:F20 in
    // use it reads A1:F20, and the empty columns A and B get width 4 + 2 = 6.
    const xl::Range all = sheet.range(xl::formatAddress({1, 1, extent.lastRow, extent.lastColumn}));
    const xl::Rows values = all.values();
    const auto formulas = all.formulas();
    for (int column = 0; column < extent.lastColumn; ++column) {
        int longest = 0;
        for (size_t row = 0; row < values.size(); ++row) {
            // A row shorter than the block counts as having empty cells at its end, which avoids
            // reading past it.
            const QVariant value =
                column < static_cast<int>(values[row].size()) ? values[row][column] : QVariant();
            const QString formula = row < formulas.size() && column < static_cast<int>(formulas[row].size())
                                        ? formulas[row][column]
                                        : QString();
            longest = std::max(longest, text_length(value, formula));
        }
        // The arrays count from 0 and sheet columns from 1. A longest text of 10 characters gives
        // width 12.
        sheet.columns(column + 1).setColumnWidth(longest + 2);
    }
}

} // namespace orv::excel_utility
