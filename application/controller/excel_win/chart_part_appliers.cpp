/*
 * Applies a chart theme to an Excel chart, one part at a time. The table at the end pairs a
 * section name with the function that styles that part. The functions share one ChartStyling,
 * which gives them the chart, its type, the settings for its kind and the logger, and each is
 * handed a theme section as well. Several return early when the chart lacks the part or the
 * section is optional and absent. Apart from the title font and the label position, exceptions are
 * not caught here and reach the caller.
 */
#include "controller/excel_win/chart_part_appliers.h"

#include "controller/excel_object/excel_tool.h"
#include "platform/excel/excel_error.h"

#include <map>

namespace orv
{

namespace
{

using namespace chart_theme;

// Values of Excel's XlChartType. Comparisons with them are exact, so a variant with a number of
// its own, such as a 3-D pie, matches none of these.
constexpr int kLine = 4, kPie = 5, kColumnClustered = 51, kColumnStacked = 52, kLineMarkers = 65,
              kLineMarkersStacked = 66, kPieExploded = 69, kSurface = 83, kDoughnut = -4120, kRadar = -4151;

// ---- title

void applyTitle(ChartStyling& s, const ThemeSection& section)
{
    // Without a title there is no title object to format, so it is switched on first; a chart that
    // had none gets one.
    xl::setHasTitle(s.chart(), true);
    const Json& style = section.required();
    // The title font is the one guarded step: a failure is logged and the title goes on with its background.
    try {
        // The setters run in order, and the first that throws ends the block: if the size fails,
        // the font family is already set while bold and colour stay as they were.
        auto font = xl::chartTitle(s.chart())->font();
        font.setName(text(need(style, "font-family")));
        font.setSize(s.fontSize(need(style, "font-size")));
        font.setBold(flag(need(style, "bold")));
        font.setColor(fontColour(need(style, "color")));
    } catch (const xl::ExcelError& error) {
        s.logger().error(QStringLiteral("设置ChartTitle时发生COM 错误：") + error.message());
    } catch (const std::exception& error) {
        s.logger().error(QStringLiteral("设置ChartTitle时发生其他错误：") + QString::fromUtf8(error.what()));
    }
    const auto title = xl::chartTitle(s.chart());
    if (style.contains("background-color"))
        title->fill().setForeColor(colour(style["background-color"]));
    ChartStyling::hyphenShadow(title, style);
}

// ---- axes and their titles

void applyAxisTitle(ChartStyling& s, int which)
{
    // Looked up only once an axis is known to have a title, so the section does not matter for
    // charts without axis titles.
    const Json& style = s.section("axis_title").required();
    const auto axisTitle = xl::axisTitle(s.chart(), which);
    s.font(axisTitle, style);
    // Set after the general font, with defaults of their own: where the theme says nothing, an
    // axis title is bold and upright.
    axisTitle->font().setBold(style.contains("bold") ? flag(style["bold"]) : true);
    axisTitle->font().setItalic(style.contains("italic") ? flag(style["italic"]) : false);
    ChartStyling::underscoreShadow(axisTitle, style);
}

void applyAxes(ChartStyling& s, const ThemeSection& section)
{
    const int type = s.chartType();
    // The section is read after this test, so a pie or radar chart can do without axis settings in
    // its theme.
    if (type == kPie || type == kPieExploded || type == kDoughnut || type == kRadar || type == kSurface ||
        !xl::hasAxes(s.chart()))
        return;
    const Json& style = section.required();
    // 1 is Excel's category axis and 2 its value axis.
    for (int which : {1, 2}) {
        const auto axis = xl::axis(s.chart(), which);
        s.font(axis, style);
        axis->setBorderColor(colour(need(style, "line-color")));
        // Excel's border weights are whole numbers, so a theme value of 2.9 is cut to 2.
        if (style.contains("line-weight"))
            axis->setBorderWeight(static_cast<int>(number(style["line-weight"])));
        if (xl::axisHasTitle(s.chart(), which))
            applyAxisTitle(s, which);
    }
}

// ---- gridlines (surface charts have them, unlike axes styling)

void applyGridlines(ChartStyling& s, const ThemeSection& section)
{
    const int type = s.chartType();
    if (!section.present() || type == kPie || type == kPieExploded || type == kDoughnut || type == kRadar ||
        !xl::hasAxes(s.chart()))
        return;
    const Json& grid = section.required();
    for (int which : {1, 2}) {
        for (const bool major : {true, false}) {
            // Both "major" and "minor" are asked for on each axis, even where one of them turns
            // out to be switched off.
            const Json& settings = need(grid, major ? "major" : "minor");
            // Where the theme does not say, major lines are on and minor lines off.
            const bool enabled = settings.contains("enabled") ? flag(settings["enabled"]) : major;
            if (major)
                xl::setHasMajorGridlines(s.chart(), which, enabled);
            else
                xl::setHasMinorGridlines(s.chart(), which, enabled);
            // Excel has no gridlines object to format while the lines are switched off.
            if (!enabled)
                continue;
            const auto lines =
                major ? xl::majorGridlines(s.chart(), which) : xl::minorGridlines(s.chart(), which);
            // The colour belongs to the whole section and is shared by major and minor lines,
            // while style and weight are read separately for each.
            lines->line().setForeColor(colour(need(grid, "color")));
            if (settings.contains("style")) {
                if (settings["style"] == "dashed")
                    lines->line().setDashStyle(2);
                else if (settings["style"] == "dotted")
                    lines->line().setDashStyle(4);
            }
            if (settings.contains("weight"))
                lines->line().setWeight(number(settings["weight"]));
        }
    }
}

// ---- plot area

void applyPlotArea(ChartStyling& s, const ThemeSection& section)
{
    const Json& style = section.required();
    const auto plot = xl::plotArea(s.chart());
    if (style.contains("background-color"))
        plot->fill().setForeColor(colour(style["background-color"]));
    if (style.contains("border")) {
        const Json& border = style["border"];
        if (border.contains("color"))
            plot->setBorderColor(colour(border["color"]));
        if (border.contains("weight"))
            plot->setBorderWeight(static_cast<int>(number(border["weight"])));
        if (border.contains("style")) {
            static const std::map<std::string, int> styles{
                {"thin", 1}, {"medium", 2}, {"thick", 3}, {"none", 0}};
            // A style that is not text is looked up as an empty string, which the map lacks. Like
            // an unknown name, it leaves the line style alone.
            const auto found =
                styles.find(border["style"].is_string() ? border["style"].get<std::string>() : "");
            if (found != styles.end())
                plot->setBorderLineStyle(found->second);
        }
    }
    ChartStyling::hyphenShadow(plot, style);
}

// ---- data labels

std::optional<int> labelPosition(const std::string& position)
{
    if (position == "outside")
        return 0;
    if (position == "inside")
        return 3;
    if (position == "center")
        return -4108;
    if (position == "best" || position == "above")
        return 2;
    if (position == "below")
        return 1;
    if (position == "auto") {
        static const int choices[] = {2, 3, -4108};
        // pick(3) has to give an index from 0 to 2 to stay inside choices; a longer list needs the
        // argument raised with it.
        return choices[pick(3)];
    }
    // An unknown word gives no position, and the caller then leaves the labels where they are.
    return std::nullopt;
}

// The label settings of the chart's kind; a refused position is logged and the outside end tried instead.
void applyKindLabelSettings(ChartStyling& s, int index, const xl::ChartPartRef& labels, const Json& settings)
{
    if (settings.contains("position")) {
        // Excel may refuse a position that does not suit the chart type, and a setting that is not
        // text throws in get(); both end in the catch below.
        try {
            if (const auto position = labelPosition(settings["position"].get<std::string>()))
                labels->setPosition(*position);
        } catch (const std::exception& error) {
            s.logger().warning(QStringLiteral("设置数据标签位置时出错: ") + QString::fromUtf8(error.what()));
            // A second refusal is swallowed, so that the remaining label settings are still
            // applied.
            try {
                labels->setPosition(2);
            } catch (const std::exception&) {
            }
        }
    }
    if (settings.contains("show_percentage"))
        labels->setShowPercentage(flag(settings["show_percentage"]));
    if (settings.contains("show_value"))
        labels->setShowValue(flag(settings["show_value"]));
    if (settings.contains("show_category"))
        labels->setShowCategoryName(flag(settings["show_category"]));
    if (settings.contains("rotation"))
        labels->setOrientation(number(settings["rotation"]));
    // The colour and weight of the leader lines are looked at only when the theme has a
    // leader_lines entry.
    if ((s.kindIs("pie") || s.kindIs("doughnut")) && settings.contains("leader_lines")) {
        xl::series(s.chart(), index)->setHasLeaderLines(flag(settings["leader_lines"]));
        const auto leader = xl::leaderLines(s.chart(), index);
        if (settings.contains("leader_line_color"))
            leader->line().setForeColor(colour(settings["leader_line_color"]));
        if (settings.contains("leader_line_weight"))
            leader->line().setWeight(number(settings["leader_line_weight"]));
    }
}

// Charts without kind settings: pies and doughnuts inside, columns above, lines outside.
void applyDefaultLabelPosition(int type, const xl::ChartPartRef& labels)
{
    // Types not named here keep the position Excel gave their labels.
    if (type == kPie || type == kDoughnut)
        labels->setPosition(3);
    else if (type == kColumnClustered || type == kColumnStacked)
        labels->setPosition(0);
    else if (type == kLine || type == kLineMarkers)
        labels->setPosition(2);
}

void applyDataLabels(ChartStyling& s, const ThemeSection& section)
{
    const int type = s.chartType();
    const ThemeSection threshold = s.section("data_label_threshold");
    const double most = threshold.present() ? number(threshold.required()) : 20;
    // With the default threshold, 20 points still show labels and 21 do not; a pie or doughnut
    // shows them at any count.
    const bool shown = s.pointCount() <= most || type == kPie || type == kDoughnut;
    // Read whether or not labels show: a chart of a known kind needs chart_types in its theme.
    const Json* kindSettings = s.kindSettings();
    if (!shown) {
        // Excel counts series from 1. Labels are switched off just where a series has them.
        for (int i = 1; i <= s.seriesCount(); ++i)
            if (xl::series(s.chart(), i)->hasDataLabels())
                xl::series(s.chart(), i)->setHasDataLabels(false);
        return;
    }
    // Labels are made for the whole chart first, so that each series has something to style; a
    // series that still has none is passed over.
    xl::applyDataLabels(s.chart());
    for (int i = 1; i <= s.seriesCount(); ++i) {
        if (!xl::series(s.chart(), i)->hasDataLabels())
            continue;
        const auto labels = xl::dataLabels(s.chart(), i);
        const Json& style = section.required();
        s.font(labels, style);
        // The default position is for charts without kind settings. Where those exist but have no
        // data_labels entry, no position is set at all.
        if (!kindSettings)
            applyDefaultLabelPosition(type, labels);
        else if (kindSettings->contains("data_labels"))
            applyKindLabelSettings(s, i, labels, kindSettings->at("data_labels"));
        if (style.contains("background-color"))
            labels->fill().setForeColor(colour(style["background-color"]));
        if (style.contains("border"))
            ChartStyling::frame(labels, style["border"]);
        ChartStyling::underscoreShadow(labels, style);
    }
}

// ---- legend

void applyLegend(ChartStyling& s, const ThemeSection& section)
{
    if (!xl::hasLegend(s.chart()))
        return;
    const auto legend = xl::legend(s.chart());
    // Outside the layout the legend takes no room from the plot area. The bottom position further
    // down switches this back on, so that a legend there gets space of its own.
    legend->setIncludeInLayout(false);
    const Json& style = section.required();
    if (style.contains("background-color"))
        legend->fill().setForeColor(colour(style["background-color"]));
    if (style.contains("border"))
        ChartStyling::lineBorder(legend, style["border"]);
    s.font(legend, style);
    if (style.contains("position")) {
        // "right" is the top-right corner; "rightright" the right side.
        static const std::map<std::string, int> positions{{"right", xl::xlLegendPositionCorner},
                                                          {"rightright", xl::xlLegendPositionRight},
                                                          {"left", xl::xlLegendPositionLeft},
                                                          {"top", xl::xlLegendPositionTop},
                                                          {"bottom", xl::xlLegendPositionBottom}};
        // An unknown position, or one that is not text, finds nothing and leaves the legend where
        // it is.
        const auto found =
            positions.find(style["position"].is_string() ? style["position"].get<std::string>() : "");
        if (found != positions.end()) {
            if (found->second == xl::xlLegendPositionBottom)
                legend->setIncludeInLayout(true);
            legend->setPosition(found->second);
        }
    }
    ChartStyling::underscoreShadow(legend, style);
}

// ---- series

// The theme's colours, or its fill colour followed by the built-in palette.
std::vector<int> seriesColours(const Json& dataSeries)
{
    std::vector<int> colours;
    // A list in the theme replaces the palette, and fill-color is then not read. An empty list
    // comes back empty and is left to applySeries to refuse.
    if (dataSeries.contains("colors")) {
        for (const auto& c : dataSeries["colors"])
            colours.push_back(colour(c));
        return colours;
    }
    // This makes ten colours: the theme's own for the first series and nine fixed ones after it.
    // An eleventh series starts again with the first.
    colours.push_back(colour(need(dataSeries, "fill-color")));
    for (const char* c :
         {"70AD47", "ED7D31", "7030A0", "FFC000", "5B9BD5", "264478", "9E480E", "997300", "43682B"})
        colours.push_back(ExcelTool().rgb_color(QString::fromLatin1(c)));
    return colours;
}

void applyKindToSeries(const ChartStyling& s, const xl::ChartPartRef& series, const Json& k)
{
    // Each property is set just for the kinds that have a use for it; the same entry in the
    // settings of another kind is ignored.
    if (s.kindIs("line") || s.kindIs("line_markers")) {
        if (k.contains("line_weight"))
            series->line().setWeight(number(k["line_weight"]));
        if (k.contains("smooth"))
            series->setSmooth(flag(k["smooth"]));
    }
    if (s.kindIs("line_markers")) {
        if (k.contains("marker_style"))
            series->setMarkerStyle(static_cast<int>(number(k["marker_style"])));
        if (k.contains("marker_size"))
            series->setMarkerSize(static_cast<int>(number(k["marker_size"])));
    }
    if ((s.kindIs("pie") || s.kindIs("doughnut")) && k.contains("explosion"))
        series->setExplosion(number(k["explosion"]));
    // The theme gives percent and Excel takes a fraction from 0 to 1, so 30 becomes 0.3.
    if (s.kindIs("area") && k.contains("transparency"))
        series->fill().setTransparency(number(k["transparency"]) / 100.0);
}

// Line series take no gradient: they become a red line of weight 2 instead.
void applyGradient(const xl::ChartPartRef& series, const Json& gradient)
{
    const int seriesType = series->chartType();
    // The type of the series decides, not that of the chart: in a combined chart a line among
    // columns is handled here while the columns get the gradient.
    if (seriesType == kLine || seriesType == kLineMarkers || seriesType == kLineMarkersStacked) {
        series->line().setVisible(true);
        // Excel colours keep red in the lowest byte, so 255 is pure red.
        series->line().setForeColor(255);
        series->line().setWeight(2);
        return;
    }
    auto fill = series->fill();
    fill.setVisible(true);
    // This call makes the fill a gradient and has to come first: a plain fill has no angle to set
    // and no stops to add to.
    fill.twoColorGradient(1, 1);
    fill.setGradientAngle(gradient.contains("angle") ? number(gradient["angle"]) : 0);
    const Json stops = gradient.contains("stops")
                           ? gradient["stops"]
                           : Json::array({Json{{"position", 0.0}, {"color", "#ff9a9e"}},
                                          Json{{"position", 0.5}, {"color", "#fad0c4"}},
                                          Json{{"position", 1.0}, {"color", "#fad0c4"}}});
    // A stop without a colour becomes white, and one without a position goes to the start at 0.
    for (const auto& stop : stops)
        fill.insertGradientStop(colour(stop.value("color", Json("#ffffff"))),
                                stop.contains("position") ? number(stop["position"]) : 0.0);
}

void applySeries(ChartStyling& s, const ThemeSection& section)
{
    const Json& style = section.required();
    const std::vector<int> colours = seriesColours(style);
    // The colour lookup below takes a remainder by the list's size, so an empty list has to stop
    // here. A chart without series never reaches that line and passes.
    if (colours.empty() && s.seriesCount() > 0)
        throw std::invalid_argument("the chart theme's series colour list is empty");
    const Json* kindSettings = s.kindSettings();
    for (int i = 0; i < s.seriesCount(); ++i) {
        const auto series = xl::series(s.chart(), i + 1);
        // Colours repeat when there are more series than colours: with three, the fourth series (i
        // = 3) takes the first again.
        series->fill().setForeColor(colours[i % colours.size()]);
        if (style.contains("border"))
            ChartStyling::lineBorder(series, style["border"]);
        // The order counts. Kind settings and gradient come after the plain colour and win where
        // they touch the same property; for a line series with a gradient, the fixed weight of 2
        // also replaces a line_weight set just before.
        if (kindSettings)
            applyKindToSeries(s, series, *kindSettings);
        // Gradient and shadow are both off unless their entry says enabled.
        if (style.contains("gradient") && style["gradient"].value("enabled", false))
            applyGradient(series, style["gradient"]);
        if (style.contains("shadow") && style["shadow"].value("enabled", false))
            ChartStyling::shadow(series, style["shadow"], {"color", "blur", "offsetx", "offsety"});
    }
}

// ---- chart groups: chart-wide settings from the chart_types entry of the chart's kind

void applyChartGroups(ChartStyling& s, const ThemeSection&)
{
    // The section parameter is unnamed because it is there just to fit the signature the table
    // needs. kindSettings() finds the entry, and null means there is nothing to set.
    const Json* kindSettings = s.kindSettings();
    if (!kindSettings)
        return;
    const Json& k = *kindSettings;
    if (s.kindIs("column") || s.kindIs("bar")) {
        if (k.contains("gap_width"))
            xl::setGapWidth(s.chart(), static_cast<int>(number(k["gap_width"])));
        if (k.contains("overlap"))
            xl::setOverlap(s.chart(), static_cast<int>(number(k["overlap"])));
    } else if (s.kindIs("pie") || s.kindIs("doughnut")) {
        // In table order this runs after applyLegend, so for pies and doughnuts it takes back the
        // layout flag that a bottom position has set.
        xl::legend(s.chart())->setIncludeInLayout(false);
        if (k.contains("rotation"))
            xl::setRotation(s.chart(), static_cast<int>(number(k["rotation"])));
        if (s.kindIs("doughnut") && k.contains("hole_size"))
            xl::setDoughnutHoleSize(s.chart(), static_cast<int>(number(k["hole_size"])));
    }
}

// ---- chart area

void applyChartArea(ChartStyling& s, const ThemeSection& section)
{
    if (!section.present())
        return;
    const Json& style = section.required();
    const auto area = xl::chartArea(s.chart());
    if (style.contains("background-color"))
        area->fill().setForeColor(colour(style["background-color"]));
    if (style.contains("border"))
        ChartStyling::frame(area, style["border"], &s.chart());
    // Here "shadow" is a plain flag, not an object with an enabled entry as in the series
    // settings.
    if (style.contains("shadow") && flag(style["shadow"]))
        area->shadow().setType(1);
}

} // namespace

const std::vector<ChartPartEntry>& chartPartAppliers()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order matters where two appliers touch the same property, as the legend and
    // chart_types steps do. A new part needs a function of the same signature and a line here.
    static const std::vector<ChartPartEntry> table{
        {"title", applyTitle},
        {"axes", applyAxes},
        {"gridlines", applyGridlines},
        {"plot_area", applyPlotArea},
        {"data_labels", applyDataLabels},
        {"legend", applyLegend},
        {"data_series", applySeries},
        {"chart_types", applyChartGroups},
        {"chart_area", applyChartArea},
    };
    return table;
}

} // namespace orv
