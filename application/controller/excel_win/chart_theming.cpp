// Chart theming: a chart template file, or a chart theme applied section by
// section through the chart part appliers.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_win/chart_part_appliers.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/chart_format.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orv
{

namespace
{

// The theme key asked for, or a random one when it is missing or not in the table.
std::string chooseTheme(const Json& table, const std::optional<QString>& theme_name, Logger& logger)
{
    if (table.empty())
        throw std::runtime_error("the chart theme table is empty");
    if (theme_name && table.contains(theme_name->toStdString()))
        return theme_name->toStdString();
    if (theme_name)
        logger.warning(QStringLiteral("未找到主题: ") + *theme_name + QStringLiteral("，使用随机主题"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : table.items())
        keys.push_back(key);
    return keys[chart_theme::pick(static_cast<int>(keys.size()))];
}

// Fonts scale with the chart against 600 x 400 points, between 0.8 and 1.2.
double fontScale(const xl::ChartObject& chartObject)
{
    // The engine keeps sizes in 1/100 mm: read them back to the tenth of a point.
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    const double ratio = std::min(tenths(chartObject.width()) / 600.0, tenths(chartObject.height()) / 400.0);
    return std::max(0.8, std::min(1.2, ratio));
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
    const std::string key = chooseTheme(table, theme_name, logger);
    const Json& theme = table.at(key);
    const QString display =
        theme.contains("name") ? chart_theme::text(theme["name"]) : QString::fromStdString(key);

    ChartStyling styling(chart, theme, fontScale(chartObject), logger);
    for (const auto& [section, apply] : chartPartAppliers())
        apply(styling, styling.section(section));

    logger.info(QStringLiteral("图表美化完成: ") + chart_name + QStringLiteral(", 主题: ") +
                QString::fromStdString(key) + QStringLiteral(", 数据点: ") +
                QString::number(styling.pointCount()) + QStringLiteral(", 系列数: ") +
                QString::number(styling.seriesCount()));
    return Json::array({chartObject.name().toStdString(), display.toStdString()});
}

} // namespace orv
