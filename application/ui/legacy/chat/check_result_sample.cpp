/*
 * Builds a fixed check-result table as JSON from hard-coded findings. addresses() spells out runs
 * of cell references, finding() packs five values into one row, and init() appends the rows and
 * wraps them together with the click column. A value's place in its row gives it its meaning, so
 * the header row and the argument order of finding() must change together.
 */
#include "ui/legacy/chat/check_result_sample.h"

#include <string>

namespace orv::legacy
{

namespace
{

// Shared by the missing_cells and error_cells rows.
const char* const empty_warning = "单元格为空值，请检查";

// Rows run from first to first + count - 1: ("C", 2, 36) gives C2 to C37. A count of zero gives an
// empty array, not null.
Json addresses(const char* column, int first, int count)
{
    Json list = Json::array();
    for (int row = first; row < first + count; ++row)
        list.push_back(column + std::to_string(row));
    return list;
}

// Takes Json by value so that callers can pass text, numbers, arrays or nullptr, which becomes
// JSON null.
Json finding(const char* category, Json type, Json position, Json value, Json description)
{
    return Json::array(
        {category, std::move(type), std::move(position), std::move(value), std::move(description)});
}

} // namespace

Json init()
{
    Json rows = Json::array(
        {Json::array({"invalid_category", "invalid_type", "range_position", "cell_value", "error_desc"})});
    rows.push_back(finding("missing_cells", nullptr, addresses("C", 2, 36), nullptr, empty_warning));
    rows.push_back(finding("error_cells", nullptr, Json::array(), nullptr, empty_warning));
    rows.push_back(finding("duplicated_rows", nullptr, 30, Json::array({31}), nullptr));
    rows.push_back(finding("duplicated_cols", nullptr, 9, Json::array({11}), nullptr));
    rows.push_back(finding("blank_rows_cols", "blank_row", Json::array({28}), nullptr, nullptr));
    rows.push_back(finding("blank_rows_cols", "blank_col", Json::array({28}), nullptr, nullptr));
    rows.push_back(finding("non_unique_cols", "c9:订单编号", Json::array({"I28", "I36"}), "nan", nullptr));
    rows.push_back(finding("non_unique_cols", "c9:订单编号", Json::array({"I29", "I30"}),
                           "1900-01-01 06:00:00", nullptr));

    // Values a column of each type refused, one cell each.
    const char* const types[] = {"decimal", "datetime", "date", "special"};
    const Json values[] = {"f", -11.8, "nan", "NaT", 123456789012LL};
    // With 4 types and 5 values the pairs differ for 20 rows and then repeat. i = 1 gives F3,
    // datetime, -11.8 and the one description; i = 25 gives F27, datetime and "f".
    for (int i = 0; i < 26; ++i) {
        const Json description = i == 1 ? Json("negative") : Json(nullptr);
        rows.push_back(finding("data_valid_cols", types[i % 4], Json::array({"F" + std::to_string(i + 2)}),
                               values[i % 5], description));
    }

    rows.push_back(
        finding("format_valid_cols", "email:联系邮箱", Json::array({"J5"}), Json::array(), nullptr));
    rows.push_back(
        finding("format_valid_cols", "phone:联系电话", Json::array({"K7"}), Json::array(), nullptr));
    rows.push_back(
        finding("format_valid_cols", "id_card:身份证号", Json::array({"L9"}), Json::array(), nullptr));
    rows.push_back(finding("data_range_cols", "date>=2020-01-01:记录时间", Json::array({"M12"}),
                           "2019-12-31 00:00:00", nullptr));
    rows.push_back(finding("sum_cells", "N20:N36", Json::array({"N37"}), 1520.5, 1498.0));
    rows.push_back(finding("sum_cells", "O20:O36", Json::array({"O37"}), 88, 90));
    rows.push_back(finding("sum_cells", "P20:P36", Json::array({"P37"}), nullptr, 310.25));
    rows.push_back(finding("sum_cells", "Q20:Q36", Json::array({"Q37"}), 42.0, 40.0));
    rows.push_back(finding("matching_cells", "digital", Json::array({"R3"}), "nan", nullptr));
    rows.push_back(finding("matching_cells", "digital", Json::array({"R8"}), 17, nullptr));
    rows.push_back(finding("matching_cells", "digital", Json::array({"R15"}), 3.5, nullptr));
    return Json{{"click_column", 3}, {"table_data", std::move(rows)}};
}

} // namespace orv::legacy
