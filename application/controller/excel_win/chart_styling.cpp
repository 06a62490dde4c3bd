/*
 * Reads values out of a chart theme and writes them onto the fonts, shadows and lines of chart
 * parts. The chart_theme readers check the JSON type first and throw on a mismatch; nothing here
 * undoes formatting already set when that happens. The part helpers skip optional keys that are
 * absent, while font() needs all of its keys. Series counts and kind settings are worked out once
 * and then kept, so a ChartStyling does not notice later changes to the chart's series or type.
 */
#include "controller/excel_win/chart_styling.h"

#include "controller/excel_object/excel_tool.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace orv
{

namespace chart_theme
{

QString text(const Json& value)
{
    if (!value.is_string())
        throw std::invalid_argument("expected a text in the chart theme");
    return QString::fromStdString(value.get<std::string>());
}

int colour(const Json& value)
{
    // Goes through text(), so a colour given as a number throws here; fontColour() accepts one.
    return ExcelTool().rgb_color(text(value));
}

// Font colours are Excel colour numbers; colour text is read as the other colours.
int fontColour(const Json& value)
{
    return value.is_number() ? value.get<int>() : colour(value);
}

double number(const Json& value)
{
    if (!value.is_number())
        throw std::invalid_argument("expected a number in the chart theme");
    return value.get<double>();
}

bool flag(const Json& value)
{
    if (!value.is_boolean())
        throw std::invalid_argument("expected true or false in the chart theme");
    return value.get<bool>();
}

const Json& need(const Json& section, const char* key)
{
    // A section that is not an object gives the same error as a missing key. A key holding null
    // passes here and fails in the reader that takes the value.
    if (!section.is_object() || !section.contains(key))
        throw std::out_of_range(std::string("the chart theme lacks the key '") + key + "'");
    return section.at(key);
}

int pick(int count)
{
    // Seeded on the first call and shared by later ones, without a lock.
    static std::mt19937 engine{std::random_device{}()};
    // Both bounds are inclusive: count 3 gives 0, 1 or 2. count must be at least 1, which
    // chooseTheme ensures by refusing an empty table.
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

} // namespace chart_theme

namespace
{

using namespace chart_theme;

// The chart kinds by Excel's chart type numbers.
std::optional<QString> kindOf(int type)
{
    // Only these exact numbers have a kind. A stacked column chart (52), for example, gets none,
    // and kindSettings() then returns null.
    switch (type) {
    case 5:
        return QStringLiteral("pie");
    case -4120:
        return QStringLiteral("doughnut");
    case 51:
        return QStringLiteral("column");
    case 57:
        return QStringLiteral("bar");
    case 4:
        return QStringLiteral("line");
    case 65:
        return QStringLiteral("line_markers");
    case 1:
        return QStringLiteral("area");
    default:
        return std::nullopt;
    }
}

} // namespace

// Chart, theme and logger are held by reference and must outlive this object. kind_ is computed
// from type_, so type_ has to stay declared before it.
ChartStyling::ChartStyling(const xl::Chart& chart, const Json& theme, double fontScale, Logger& logger)
    : chart_(chart), theme_(theme), type_(chart.chartType()), fontScale_(fontScale), logger_(logger),
      kind_(kindOf(type_))
{
}

double ChartStyling::fontSize(const Json& value) const
{
    // The cast drops the fraction: size 14 at scale 1.2 is 16.8 and becomes 16.
    return static_cast<int>(number(value) * fontScale_);
}

void ChartStyling::count()
{
    // seriesCount_ stands for both counts, which are stored together after the loop. If reading a
    // series throws, neither is set and the next call counts again.
    if (seriesCount_)
        return;
    const int series = xl::seriesCount(chart_);
    int points = 0;
    for (int i = 1; i <= series; ++i)
        points += std::max(0, xl::series(chart_, i)->pointsCount());
    seriesCount_ = series;
    pointCount_ = points;
}

int ChartStyling::seriesCount()
{
    count();
    return *seriesCount_;
}

int ChartStyling::pointCount()
{
    count();
    return *pointCount_;
}

const Json* ChartStyling::kindSettings()
{
    // The outer optional records that the lookup was done, the pointer inside what it found, so a
    // missing entry is remembered too.
    if (!kindSettings_) {
        const Json* found = nullptr;
        if (kind_) {
            const Json& kinds = need(theme_, "chart_types");
            if (kinds.contains(kind_->toStdString()))
                found = &kinds.at(kind_->toStdString());
        }
        kindSettings_ = found;
    }
    return *kindSettings_;
}

void ChartStyling::font(const xl::ChartPartRef& part, const Json& section) const
{
    auto f = part->font();
    f.setName(text(need(section, "font-family")));
    f.setSize(fontSize(need(section, "font-size")));
    f.setColor(fontColour(need(section, "color")));
}

void ChartStyling::shadow(const xl::ChartPartRef& part, const Json& section, const ShadowKeys& keys)
{
    auto format = part->shadow();
    format.setType(1);
    // The null test must come first, as contains() cannot take a null key. The contains() guards
    // matter because operator[] on a const Json is undefined for an absent key.
    if (keys.colour && section.contains(keys.colour))
        format.setForeColor(colour(section[keys.colour]));
    if (section.contains(keys.blur))
        format.setBlur(number(section[keys.blur]));
    if (section.contains(keys.offsetX) && section.contains(keys.offsetY)) {
        format.setOffsetX(number(section[keys.offsetX]));
        format.setOffsetY(number(section[keys.offsetY]));
    }
}

void ChartStyling::underscoreShadow(const xl::ChartPartRef& part, const Json& section)
{
    if (section.contains("shadow_blur"))
        shadow(part, section, {nullptr, "shadow_blur", "shadow_offestx", "shadow_offsety"});
}

void ChartStyling::hyphenShadow(const xl::ChartPartRef& part, const Json& section)
{
    // A false flag leaves an existing shadow as it is; it does not remove it.
    if (section.contains("shadow") && flag(section["shadow"]))
        shadow(part, section, {"shadow-color", "shadow-blur", "shadow-offsetx", "shadow-offsety"});
}

void ChartStyling::lineBorder(const xl::ChartPartRef& part, const Json& border)
{
    auto line = part->line();
    if (border.contains("color"))
        line.setForeColor(colour(border["color"]));
    if (border.contains("weight"))
        line.setWeight(number(border["weight"]));
    if (border.contains("style")) {
        // A style that is not text becomes an empty string, matches no branch and leaves the dash
        // style alone.
        const std::string style =
            border["style"].is_string() ? border["style"].get<std::string>() : std::string();
        if (style == "thin")
            line.setDashStyle(1);
        else if (style == "medium")
            line.setDashStyle(2);
        else if (style == "thick")
            line.setDashStyle(3);
        else if (style == "none")
            line.setVisible(false);
    }
}

void ChartStyling::frame(const xl::ChartPartRef& part, const Json& border, const xl::Chart* roundedOf)
{
    auto line = part->line();
    // A border without a style counts as hidden, even when it has a color and weight.
    const bool shown = border.contains("style") && border["style"] != "none";
    if (!shown) {
        line.setVisible(false);
        return;
    }
    line.setVisible(true);
    if (border.contains("color"))
        line.setForeColor(colour(border["color"]));
    if (border.contains("weight"))
        line.setWeight(number(border["weight"]));
    // Rounded corners belong to the chart, not the part, hence the separate pointer. A hidden
    // frame returns earlier and leaves them unchanged.
    if (roundedOf && border.contains("roundedcorner"))
        xl::setRoundedCorners(*roundedOf, flag(border["roundedcorner"]));
}

} // namespace orv
