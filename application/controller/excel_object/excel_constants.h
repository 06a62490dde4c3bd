// Fixed Excel knowledge shared by the Excel side: the chart type table
// (XlChartType numbers to member names and descriptions) and the cell limit
// above which a sheet is styled on a copy in the background.
#pragma once

#include <QString>

#include <map>
#include <optional>
#include <utility>

namespace orv
{

class ExcelConstants
{
  public:
    static constexpr int BEAUTIFY_SHEET_CELLS_LIMIT = 100000;

    // XlChartType value -> (member name, description).
    static const std::map<int, std::pair<QString, QString>>& CHART_TYPE();

    // The member name, or "Unknown".
    static QString get_chart_type_name(int chart_type);
    // (member name, description), or ("Unknown", "Unknow Chart Type").
    static std::pair<QString, QString> get_chart_type_dict(int chart_type);
    // The value of a member name ("xlPie" -> 5), nothing when unknown.
    static std::optional<int> chart_type_value(const QString& member_name);
};

// English form of localized default chart names: "图表 3" and "グラフ 3" become "Chart 3".
QString normalize_sheet_name(const QString& name);

// True when avg_row_tokens * row_count stays below token_limit and the estimate is known (> 0).
bool check_token_limit(double avg_row_tokens, double row_count, double token_limit);

} // namespace orv
