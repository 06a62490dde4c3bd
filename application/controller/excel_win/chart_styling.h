// ChartStyling: one chart theme being applied to one chart. It holds what the
// chart part appliers read (the chart, its type, the font scale, the theme's
// sections, the logger) and what several of them share (the chart kind with
// its settings, the series and point counts), worked out when first asked for
// so that a theme lacking a key fails at the same part as before. Also the
// readers of theme values and the formats several parts share (fonts,
// shadows, borders). Lives for one beautify_chart call; GUI thread only.
#pragma once

#include "app_config/json.h"
#include "app_config/logger.h"
#include "platform/excel/chart.h"
#include "platform/excel/chart_format.h"

#include <QString>

#include <optional>

namespace orv
{

namespace chart_theme
{

// Theme values; a value of the wrong form stops the theming with an error.
QString text(const Json& value);
int colour(const Json& value); // colour text as Excel's colour number
int fontColour(const Json& value);
double number(const Json& value);
bool flag(const Json& value);
// A required key: its absence stops the theming with an error.
const Json& need(const Json& section, const char* key);
// A uniform choice among count alternatives.
int pick(int count);

} // namespace chart_theme

// One top-level entry of a chart theme, named by its key.
class ThemeSection
{
  public:
    ThemeSection(const Json& theme, const char* key) : theme_(theme), key_(key) {}
    bool present() const { return theme_.is_object() && theme_.contains(key_); }
    // The section as a required one: its absence stops the theming.
    const Json& required() const { return chart_theme::need(theme_, key_); }

  private:
    const Json& theme_;
    const char* key_;
};

class ChartStyling
{
  public:
    ChartStyling(const xl::Chart& chart, const Json& theme, double fontScale, Logger& logger);

    const xl::Chart& chart() const { return chart_; }
    int chartType() const { return type_; }
    ThemeSection section(const char* key) const { return ThemeSection(theme_, key); }
    Logger& logger() const { return logger_; }

    // A theme font size scaled to the chart, the fraction dropped.
    double fontSize(const Json& value) const;

    int seriesCount();
    int pointCount(); // over the series that have points
    // "pie", "doughnut", "column", "bar", "line", "line_markers", "area" or none.
    const std::optional<QString>& kind() const { return kind_; }
    bool kindIs(const char* name) const { return kind_ && *kind_ == QLatin1String(name); }
    // The theme's chart_types entry for the chart's kind, or nothing; a chart
    // of one of the kinds needs chart_types in its theme.
    const Json* kindSettings();

    // font-family, font-size and color on the part's font.
    void font(const xl::ChartPartRef& part, const Json& section) const;
    // The names a section gives its shadow keys; a null colour key: the section has none.
    struct ShadowKeys {
        const char* colour;
        const char* blur;
        const char* offsetX;
        const char* offsetY;
    };
    // Shadow.Type 1, then the colour, the blur and the offsets (only as a pair) the section holds.
    static void shadow(const xl::ChartPartRef& part, const Json& section, const ShadowKeys& keys);
    // shadow_blur with the "offest" pair, as axis titles, labels and the legend spell it.
    static void underscoreShadow(const xl::ChartPartRef& part, const Json& section);
    // shadow with shadow-color, shadow-blur and the offset pair, as the title and plot area have it.
    static void hyphenShadow(const xl::ChartPartRef& part, const Json& section);
    // color, weight and style thin/medium/thick/none on Format.Line.
    static void lineBorder(const xl::ChartPartRef& part, const Json& border);
    // style other than "none" shows the frame with color and weight (and rounded corners when
    // roundedOf is given); otherwise it is hidden.
    static void frame(const xl::ChartPartRef& part, const Json& border, const xl::Chart* roundedOf = nullptr);

  private:
    void count();

    const xl::Chart& chart_;
    const Json& theme_;
    const int type_;
    const double fontScale_;
    Logger& logger_;
    const std::optional<QString> kind_;
    std::optional<int> seriesCount_, pointCount_;
    std::optional<const Json*> kindSettings_;
};

} // namespace orv
