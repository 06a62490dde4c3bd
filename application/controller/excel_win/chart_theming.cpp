// Chart theming: a chart template file, or a chart theme applied section by
// section through the chart's parts.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_object/excel_tool.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/chart_format.h"
#include "platform/excel/excel_error.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <random>

namespace orv
{

namespace
{

constexpr int kPie = 5, kPieExploded = 69, kDoughnut = -4120, kRadar = -4151, kSurface = 83;

std::mt19937& randomSource()
{
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

int pick(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(randomSource());
}

QString qtext(const Json& value)
{
    if (!value.is_string())
        throw std::invalid_argument("expected a text in the chart theme");
    return QString::fromStdString(value.get<std::string>());
}

int colour(const Json& value)
{
    return ExcelTool().rgb_color(qtext(value));
}

// Font colours are Excel colour numbers; colour text is read as the other colours.
int fontColour(const Json& value)
{
    return value.is_number() ? value.get<int>() : colour(value);
}

double num(const Json& value)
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

// A required key: its absence stops the theming with an error.
const Json& need(const Json& section, const char* key)
{
    if (!section.is_object() || !section.contains(key))
        throw std::out_of_range(std::string("the chart theme lacks the key '") + key + "'");
    return section.at(key);
}

class Theming
{
  public:
    explicit Theming(double adjustment) : adjustment_(adjustment) {}

    double size(const Json& value) const { return static_cast<int>(num(value) * adjustment_); }

    void font(const xl::ChartPartRef& part, const Json& section) const
    {
        auto f = part->font();
        f.setName(qtext(need(section, "font-family")));
        f.setSize(size(need(section, "font-size")));
        f.setColor(fontColour(need(section, "color")));
    }

    // shadow_blur with the "offest" pair, as axis titles, labels and the legend spell it.
    void underscoreShadow(const xl::ChartPartRef& part, const Json& section) const
    {
        if (!section.contains("shadow_blur"))
            return;
        auto shadow = part->shadow();
        shadow.setType(1);
        shadow.setBlur(num(section["shadow_blur"]));
        if (section.contains("shadow_offestx") && section.contains("shadow_offsety")) {
            shadow.setOffsetX(num(section["shadow_offestx"]));
            shadow.setOffsetY(num(section["shadow_offsety"]));
        }
    }

    // shadow with shadow-color, shadow-blur and the offset pair, as the title and plot area have it.
    void hyphenShadow(const xl::ChartPartRef& part, const Json& section) const
    {
        if (!(section.contains("shadow") && flag(section["shadow"])))
            return;
        auto shadow = part->shadow();
        shadow.setType(1);
        if (section.contains("shadow-color"))
            shadow.setForeColor(colour(section["shadow-color"]));
        if (section.contains("shadow-blur"))
            shadow.setBlur(num(section["shadow-blur"]));
        if (section.contains("shadow-offsetx") && section.contains("shadow-offsety")) {
            shadow.setOffsetX(num(section["shadow-offsetx"]));
            shadow.setOffsetY(num(section["shadow-offsety"]));
        }
    }

    // color, weight and style thin/medium/thick/none on Format.Line.
    static void lineBorder(const xl::ChartPartRef& part, const Json& border)
    {
        auto line = part->line();
        if (border.contains("color"))
            line.setForeColor(colour(border["color"]));
        if (border.contains("weight"))
            line.setWeight(num(border["weight"]));
        if (border.contains("style")) {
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

    // style other than "none" shows the frame with color and weight; otherwise it is hidden.
    static void frame(const xl::ChartPartRef& part, const Json& border, const xl::Chart* roundedOf = nullptr)
    {
        auto line = part->line();
        const bool shown = border.contains("style") && border["style"] != "none";
        if (!shown) {
            line.setVisible(false);
            return;
        }
        line.setVisible(true);
        if (border.contains("color"))
            line.setForeColor(colour(border["color"]));
        if (border.contains("weight"))
            line.setWeight(num(border["weight"]));
        if (roundedOf && border.contains("roundedcorner"))
            xl::setRoundedCorners(*roundedOf, flag(border["roundedcorner"]));
    }

    double adjustment_;
};

std::optional<QString> kindOf(int type)
{
    switch (type) {
    case kPie:
        return QStringLiteral("pie");
    case kDoughnut:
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
        return choices[pick(3)];
    }
    return std::nullopt;
}

} // namespace

Json ExcelWinHandler::beautify_chart(const std::optional<QString>& chart_name_,
                                     const std::optional<QString>& theme_name,
                                     const std::optional<QString>& template_name)
{
    auto& logger = setupLogger();
    const QString chart_name = chart_name_.value_or(VESK_BEAUTIFY_CHART_NAME);
    const auto objects = current_sheet().chartObjects().all();
    if (objects.empty())
        throw std::runtime_error(("Chart with name " + chart_name + " not found.").toStdString());
    xl::ChartObject chartObject = objects.front();
    for (const auto& candidate : objects) {
        if (candidate.name() == chart_name) {
            chartObject = candidate;
            break;
        }
    }
    const xl::Chart chart = chartObject.chart();

    if (template_name && !template_name->isEmpty()) {
        xl::applyChartTemplate(
            chart, QDir(SYS_FORMAT_PATH)
                       .filePath(QStringLiteral("chart/") + *template_name + QStringLiteral(".crtx")));
        return Json();
    }

    const Json& table = source_manager::chart_themes();
    if (table.empty())
        throw std::runtime_error("the chart theme table is empty");
    std::vector<std::string> keys;
    for (const auto& [key, value] : table.items())
        keys.push_back(key);
    std::string key;
    if (theme_name && table.contains(theme_name->toStdString())) {
        key = theme_name->toStdString();
    } else {
        if (theme_name)
            logger.warning(QStringLiteral("未找到主题: ") + *theme_name + QStringLiteral("，使用随机主题"));
        key = keys[pick(static_cast<int>(keys.size()))];
    }
    const Json& theme = table.at(key);
    const QString display = theme.contains("name") ? qtext(theme["name"]) : QString::fromStdString(key);

    // Size.
    const int type = chart.chartType();
    // The engine keeps sizes in 1/100 mm: read them back to the tenth of a point.
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    const double ratio = std::min(tenths(chartObject.width()) / 600.0, tenths(chartObject.height()) / 400.0);
    const Theming t(std::max(0.8, std::min(1.2, ratio)));

    // Title.
    xl::setHasTitle(chart, true);
    const Json& titleSection = need(theme, "title");
    try {
        auto font = xl::chartTitle(chart)->font();
        font.setName(qtext(need(titleSection, "font-family")));
        font.setSize(t.size(need(titleSection, "font-size")));
        font.setBold(flag(need(titleSection, "bold")));
        font.setColor(fontColour(need(titleSection, "color")));
    } catch (const xl::ExcelError& error) {
        logger.error(QStringLiteral("设置ChartTitle时发生COM 错误：") + error.message());
    } catch (const std::exception& error) {
        logger.error(QStringLiteral("设置ChartTitle时发生其他错误：") + QString::fromUtf8(error.what()));
    }
    const auto title = xl::chartTitle(chart);
    if (titleSection.contains("background-color"))
        title->fill().setForeColor(colour(titleSection["background-color"]));
    t.hyphenShadow(title, titleSection);

    // Axes.
    const bool axesApply = type != kPie && type != kPieExploded && type != kDoughnut && type != kRadar &&
                           type != kSurface && xl::hasAxes(chart);
    if (axesApply) {
        const Json& axes = need(theme, "axes");
        for (int which : {1, 2}) {
            const auto axis = xl::axis(chart, which);
            t.font(axis, axes);
            axis->setBorderColor(colour(need(axes, "line-color")));
            if (axes.contains("line-weight"))
                axis->setBorderWeight(static_cast<int>(num(axes["line-weight"])));
            if (xl::axisHasTitle(chart, which)) {
                const Json& section = need(theme, "axis_title");
                const auto axisTitle = xl::axisTitle(chart, which);
                t.font(axisTitle, section);
                axisTitle->font().setBold(section.contains("bold") ? flag(section["bold"]) : true);
                axisTitle->font().setItalic(section.contains("italic") ? flag(section["italic"]) : false);
                t.underscoreShadow(axisTitle, section);
            }
        }
    }

    // Gridlines.
    if (theme.contains("gridlines") && type != kPie && type != kPieExploded && type != kDoughnut &&
        type != kRadar && xl::hasAxes(chart)) {
        const Json& grid = theme["gridlines"];
        for (int which : {1, 2}) {
            for (const bool major : {true, false}) {
                const Json& settings = need(grid, major ? "major" : "minor");
                const bool enabled = settings.contains("enabled") ? flag(settings["enabled"]) : major;
                if (major)
                    xl::setHasMajorGridlines(chart, which, enabled);
                else
                    xl::setHasMinorGridlines(chart, which, enabled);
                if (!enabled)
                    continue;
                const auto lines =
                    major ? xl::majorGridlines(chart, which) : xl::minorGridlines(chart, which);
                lines->line().setForeColor(colour(need(grid, "color")));
                if (settings.contains("style")) {
                    if (settings["style"] == "dashed")
                        lines->line().setDashStyle(2);
                    else if (settings["style"] == "dotted")
                        lines->line().setDashStyle(4);
                }
                if (settings.contains("weight"))
                    lines->line().setWeight(num(settings["weight"]));
            }
        }
    }

    // Plot area.
    {
        const Json& section = need(theme, "plot_area");
        const auto plot = xl::plotArea(chart);
        if (section.contains("background-color"))
            plot->fill().setForeColor(colour(section["background-color"]));
        if (section.contains("border")) {
            const Json& border = section["border"];
            if (border.contains("color"))
                plot->setBorderColor(colour(border["color"]));
            if (border.contains("weight"))
                plot->setBorderWeight(static_cast<int>(num(border["weight"])));
            if (border.contains("style")) {
                static const std::map<std::string, int> styles{
                    {"thin", 1}, {"medium", 2}, {"thick", 3}, {"none", 0}};
                const auto found =
                    styles.find(border["style"].is_string() ? border["style"].get<std::string>() : "");
                if (found != styles.end())
                    plot->setBorderLineStyle(found->second);
            }
        }
        t.hyphenShadow(plot, section);
    }

    // Counts and the label switch.
    const int seriesCount = xl::seriesCount(chart);
    int points = 0;
    for (int i = 1; i <= seriesCount; ++i)
        points += std::max(0, xl::series(chart, i)->pointsCount());
    const double threshold = theme.contains("data_label_threshold") ? num(theme["data_label_threshold"]) : 20;
    const bool showLabels = points <= threshold || type == kPie || type == kDoughnut;
    const std::optional<QString> kind = kindOf(type);
    std::optional<Json> kindSettings;
    if (kind) {
        const Json& kinds = need(theme, "chart_types");
        if (kinds.contains(kind->toStdString()))
            kindSettings = kinds[kind->toStdString()];
    }

    // Data labels.
    if (!showLabels) {
        for (int i = 1; i <= seriesCount; ++i)
            if (xl::series(chart, i)->hasDataLabels())
                xl::series(chart, i)->setHasDataLabels(false);
    } else {
        xl::applyDataLabels(chart);
        for (int i = 1; i <= seriesCount; ++i) {
            const auto series = xl::series(chart, i);
            if (!series->hasDataLabels())
                continue;
            const auto labels = xl::dataLabels(chart, i);
            const Json& section = need(theme, "data_labels");
            t.font(labels, section);
            if (kindSettings) {
                if (kindSettings->contains("data_labels")) {
                    const Json& settings = (*kindSettings)["data_labels"];
                    if (settings.contains("position")) {
                        try {
                            if (const auto position = labelPosition(settings["position"].get<std::string>()))
                                labels->setPosition(*position);
                        } catch (const std::exception& error) {
                            logger.warning(QStringLiteral("设置数据标签位置时出错: ") +
                                           QString::fromUtf8(error.what()));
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
                        labels->setOrientation(num(settings["rotation"]));
                    if ((kind == QLatin1String("pie") || kind == QLatin1String("doughnut")) &&
                        settings.contains("leader_lines")) {
                        series->setHasLeaderLines(flag(settings["leader_lines"]));
                        const auto leader = xl::leaderLines(chart, i);
                        if (settings.contains("leader_line_color"))
                            leader->line().setForeColor(colour(settings["leader_line_color"]));
                        if (settings.contains("leader_line_weight"))
                            leader->line().setWeight(num(settings["leader_line_weight"]));
                    }
                }
            } else if (type == kPie || type == kDoughnut) {
                labels->setPosition(3);
            } else if (type == 51 || type == 52) {
                labels->setPosition(0);
            } else if (type == 4 || type == 65) {
                labels->setPosition(2);
            }
            if (section.contains("background-color"))
                labels->fill().setForeColor(colour(section["background-color"]));
            if (section.contains("border"))
                Theming::frame(labels, section["border"]);
            t.underscoreShadow(labels, section);
        }
    }

    // Legend.
    if (xl::hasLegend(chart)) {
        const auto legend = xl::legend(chart);
        legend->setIncludeInLayout(false);
        const Json& section = need(theme, "legend");
        if (section.contains("background-color"))
            legend->fill().setForeColor(colour(section["background-color"]));
        if (section.contains("border"))
            Theming::lineBorder(legend, section["border"]);
        t.font(legend, section);
        if (section.contains("position")) {
            const std::string position =
                section["position"].is_string() ? section["position"].get<std::string>() : "";
            if (position == "right") {
                legend->setPosition(xl::xlLegendPositionCorner);
            } else if (position == "rightright") {
                legend->setPosition(xl::xlLegendPositionRight);
            } else if (position == "left") {
                legend->setPosition(xl::xlLegendPositionLeft);
            } else if (position == "top") {
                legend->setPosition(xl::xlLegendPositionTop);
            } else if (position == "bottom") {
                legend->setIncludeInLayout(true);
                legend->setPosition(xl::xlLegendPositionBottom);
            }
        }
        t.underscoreShadow(legend, section);
    }

    // Series.
    const Json& dataSeries = need(theme, "data_series");
    std::vector<int> colours;
    if (dataSeries.contains("colors")) {
        for (const auto& c : dataSeries["colors"])
            colours.push_back(colour(c));
    } else {
        colours.push_back(colour(need(dataSeries, "fill-color")));
        for (const char* c :
             {"70AD47", "ED7D31", "7030A0", "FFC000", "5B9BD5", "264478", "9E480E", "997300", "43682B"})
            colours.push_back(ExcelTool().rgb_color(QString::fromLatin1(c)));
    }
    if (colours.empty() && seriesCount > 0)
        throw std::invalid_argument("the chart theme's series colour list is empty");
    for (int i = 0; i < seriesCount; ++i) {
        const auto series = xl::series(chart, i + 1);
        series->fill().setForeColor(colours[i % colours.size()]);
        if (dataSeries.contains("border"))
            Theming::lineBorder(series, dataSeries["border"]);
        if (kindSettings) {
            const Json& k = *kindSettings;
            if (kind == QLatin1String("line") || kind == QLatin1String("line_markers")) {
                if (k.contains("line_weight"))
                    series->line().setWeight(num(k["line_weight"]));
                if (k.contains("smooth"))
                    series->setSmooth(flag(k["smooth"]));
            }
            if (kind == QLatin1String("line_markers")) {
                if (k.contains("marker_style"))
                    series->setMarkerStyle(static_cast<int>(num(k["marker_style"])));
                if (k.contains("marker_size"))
                    series->setMarkerSize(static_cast<int>(num(k["marker_size"])));
            }
            if ((kind == QLatin1String("pie") || kind == QLatin1String("doughnut")) &&
                k.contains("explosion"))
                series->setExplosion(num(k["explosion"]));
            if (kind == QLatin1String("area") && k.contains("transparency"))
                series->fill().setTransparency(num(k["transparency"]) / 100.0);
        }
        if (dataSeries.contains("gradient") && dataSeries["gradient"].value("enabled", false)) {
            const Json& gradient = dataSeries["gradient"];
            const int seriesType = series->chartType();
            if (seriesType == 4 || seriesType == 65 || seriesType == 66) {
                series->line().setVisible(true);
                series->line().setForeColor(255);
                series->line().setWeight(2);
            } else {
                auto fill = series->fill();
                fill.setVisible(true);
                fill.twoColorGradient(1, 1);
                fill.setGradientAngle(gradient.contains("angle") ? num(gradient["angle"]) : 0);
                const Json stops = gradient.contains("stops")
                                       ? gradient["stops"]
                                       : Json::array({Json{{"position", 0.0}, {"color", "#ff9a9e"}},
                                                      Json{{"position", 0.5}, {"color", "#fad0c4"}},
                                                      Json{{"position", 1.0}, {"color", "#fad0c4"}}});
                for (const auto& stop : stops)
                    fill.insertGradientStop(colour(stop.value("color", Json("#ffffff"))),
                                            stop.contains("position") ? num(stop["position"]) : 0.0);
            }
        }
        if (dataSeries.contains("shadow") && dataSeries["shadow"].value("enabled", false)) {
            const Json& settings = dataSeries["shadow"];
            auto shadow = series->shadow();
            shadow.setType(1);
            if (settings.contains("color"))
                shadow.setForeColor(colour(settings["color"]));
            if (settings.contains("blur"))
                shadow.setBlur(num(settings["blur"]));
            if (settings.contains("offsetx") && settings.contains("offsety")) {
                shadow.setOffsetX(num(settings["offsetx"]));
                shadow.setOffsetY(num(settings["offsety"]));
            }
        }
    }

    // Chart groups.
    if (kindSettings) {
        const Json& k = *kindSettings;
        if (kind == QLatin1String("column") || kind == QLatin1String("bar")) {
            if (k.contains("gap_width"))
                xl::setGapWidth(chart, static_cast<int>(num(k["gap_width"])));
            if (k.contains("overlap"))
                xl::setOverlap(chart, static_cast<int>(num(k["overlap"])));
        } else if (kind == QLatin1String("pie") || kind == QLatin1String("doughnut")) {
            xl::legend(chart)->setIncludeInLayout(false);
            if (k.contains("rotation"))
                xl::setRotation(chart, static_cast<int>(num(k["rotation"])));
            if (kind == QLatin1String("doughnut") && k.contains("hole_size"))
                xl::setDoughnutHoleSize(chart, static_cast<int>(num(k["hole_size"])));
        }
    }

    // Chart area.
    if (theme.contains("chart_area")) {
        const Json& section = theme["chart_area"];
        const auto area = xl::chartArea(chart);
        if (section.contains("background-color"))
            area->fill().setForeColor(colour(section["background-color"]));
        if (section.contains("border"))
            Theming::frame(area, section["border"], &chart);
        if (section.contains("shadow") && flag(section["shadow"]))
            area->shadow().setType(1);
    }

    logger.info(QStringLiteral("图表美化完成: ") + chart_name + QStringLiteral(", 主题: ") +
                QString::fromStdString(key) + QStringLiteral(", 数据点: ") + QString::number(points) +
                QStringLiteral(", 系列数: ") + QString::number(seriesCount));
    return Json::array({chartObject.name().toStdString(), display.toStdString()});
}

} // namespace orv
