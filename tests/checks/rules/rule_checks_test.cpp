// The table-level rule checks over small tables in memory.
#include "data/data_validation/data_validation.h"
#include "data/data_validation/formula_evaluator.h"
#include "platform/excel/types.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace orv
{
namespace
{

// An invalid QVariant stands for an empty cell throughout these tests.
const QVariant none;

// Builds a table from header names and data rows. The header is not one of the rows, which is why
// the sheet row numbers expected below are one more than header row plus index.
CheckTable tableOf(std::vector<QString> names, std::vector<std::vector<QVariant>> rows)
{
    return CheckTable{std::move(names), std::move(rows)};
}

// Reduces findings to their keys, so a test can compare which cells were reported without spelling
// out each entry.
Json addressesOf(const Json& findings)
{
    Json keys = Json::array();
    for (const auto& [key, value] : findings.items())
        keys.push_back(key);
    return keys;
}

// Position arguments 3 and 2 are the header's sheet row and the first sheet column. The empty cell
// at data row 0, column 1 therefore lies at row 3 + 0 + 1 = 4 and column 2 + 1 = 3, which is C4.
TEST(MissingAndWrongCells, UseSheetPositions)
{
    // Errors come in two forms, as text and as a CellError value, and both must be found. The text
    // #total only starts like an error and must not be reported.
    const auto df =
        tableOf({"A", "B"}, {{1.0, none},
                             {QStringLiteral("#DIV/0!"), QVariant::fromValue(xl::CellError{xl::xlErrRef})},
                             {QStringLiteral("#total"), 2.0}});
    const Json missing = find_missing_data_cell(df, 3, 2);
    EXPECT_EQ(addressesOf(missing), Json::array({"C4"}));
    EXPECT_EQ(missing["C4"]["row"], 4);
    EXPECT_EQ(missing["C4"]["col"], 3);
    const Json wrong = find_wrong_data_cell(df, 3, 2);
    EXPECT_EQ(addressesOf(wrong), Json::array({"B5", "C5"}));
    // The text form is reported as it stands, while the CellError code is turned into the text
    // Excel shows for it.
    EXPECT_EQ(wrong["B5"]["error"], "#DIV/0!");
    EXPECT_EQ(wrong["C5"]["error"], "#REF!");
}

// Data rows 0 and 3 are equal, columns 2 and 3 hold equal cells, and row 2 is blank. The last row
// differs from the others only by the capital in Red, so a comparison that ignored case would
// change the repeats.
TEST(RowsAndColumns, DuplicatesBlanksAndRepeats)
{
    const auto df = tableOf({"Name", "Colour", "Copy"},
                            {{QStringLiteral("a"), QStringLiteral("red"), QStringLiteral("red")},
                             {QStringLiteral("b"), QStringLiteral("blue"), QStringLiteral("blue")},
                             {none, none, none},
                             {QStringLiteral("a"), QStringLiteral("red"), QStringLiteral("red")},
                             {QStringLiteral("c"), QStringLiteral("Red"), QStringLiteral("Red")}});
    // With the header in row 3, data rows 0 and 3 are sheet rows 4 and 7. The first occurrence is
    // the key and its later copies form the list.
    EXPECT_EQ(find_duplicate_rows(df, 3), Json({{"4", {7}}}));
    // Only the cells count here: the two columns have different header names and are still
    // duplicates.
    EXPECT_EQ(find_duplicate_columns(df, 1), Json({{"2", {3}}}));
    // The blank row has index 2, so its sheet row is 3 + 2 + 1 = 6. The list of blank columns is
    // present even though it is empty.
    EXPECT_EQ(find_blank_rows_columns(df, 3, 1), Json({{"blank_rows", {6}}, {"blank_cols", Json::array()}}));
    Json skipped = Json::array();
    // This check receives no header row, so its row numbers are plain data rows counted from 1.
    // The second red therefore has row 4 here, not 7 as in the duplicate rows above.
    const Json repeats = check_non_unique_col(df, {{2, "Colour"}, {9, "Nowhere"}}, skipped);
    ASSERT_TRUE(repeats.contains("2"));
    EXPECT_EQ(addressesOf(repeats["2"]), Json::array({"red"}));
    EXPECT_EQ(repeats["2"]["red"][1]["row"], 4);
    // A column outside the table is skipped and reported; the others still ran.
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0]["column"], 9);
}

// A number and a text, or a date and a text, can print alike. Grouping by printed form alone would
// merge 1.0 with "1", and using that form as the result key would let one group replace the other.
TEST(RowsAndColumns, RepeatsOfValuesSpelledAlikeStayApart)
{
    // Midnight is chosen so that the date prints like the text that ends in 00:00:00.
    const QDateTime day(QDate(2024, 1, 5), QTime(0, 0));
    const auto df = tableOf({"Code"}, {{1.0},
                                       {QStringLiteral("1")},
                                       {1.0},
                                       {QStringLiteral("1")},
                                       {day},
                                       {QStringLiteral("2024-01-05 00:00:00")},
                                       {day},
                                       {QStringLiteral("2024-01-05 00:00:00")}});
    Json skipped = Json::array();
    const Json repeats = check_non_unique_col(df, {{1, "Code"}}, skipped)["1"];
    // Four groups of two rows each: no group swallows or overwrites another.
    ASSERT_EQ(repeats.size(), 4u);
    std::vector<std::vector<int>> rows;
    // The keys are ignored on purpose. Only the row numbers tell which cells were grouped, so the
    // test does not depend on how colliding keys are told apart.
    for (const auto& [key, entries] : repeats.items()) {
        rows.push_back({});
        for (const Json& entry : entries)
            rows.back().push_back(entry["row"].get<int>());
    }
    // Sorting removes the order of the groups from the comparison, since that order follows the
    // keys.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{1, 3}, {2, 4}, {5, 7}, {6, 8}}));
}

// Covers one type rule per column, with row numbers counted from 1 within the data. Empty cells
// are never counted as invalid, which is why row 3 is absent from the first two results although
// both cells are empty there.
TEST(TypeRules, WholeDoublesAreIntegersAndMissingValuesAreSkipped)
{
    const auto df =
        tableOf({"Qty", "Price", "Code", "Day"},
                {{7.0, 12.5, QStringLiteral("100000"), QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
                 {QStringLiteral("7"), QStringLiteral("n/a"), 100000.0, QStringLiteral("2024-01-06")},
                 {none, none, QStringLiteral("A100000"), QStringLiteral("soon")},
                 {7.5, 3.0, QStringLiteral("100000 "), QTime(10, 30)}});
    Json skipped = Json::array();
    const Json result = check_columns_validation(df,
                                                 {{1, {{"type", "int"}}},
                                                  {2, {{"type", "decimal"}}},
                                                  {3, {{"type", "special"}, {"regex", "\\d{6}"}}},
                                                  {4, {{"type", "date"}}}},
                                                 skipped);
    // Lists the failing rows of one rule, using the column number as text for the key.
    auto rows = [&](const char* key) {
        Json out = Json::array();
        for (const Json& cell : result[key]["invalid_cells"])
            out.push_back(cell["row"]);
        return out;
    };
    // 7.0 is a whole number and passes. The text "7" in row 2 fails although it reads as a number,
    // and 7.5 in row 4 fails for its fraction.
    EXPECT_EQ(rows("1"), Json::array({2, 4}));
    EXPECT_EQ(rows("2"), Json::array({2}));
    // The number 100000.0 matches six digits, so it is compared without a decimal part. The
    // pattern must cover the whole value: A100000 fails for its prefix and row 4 for its trailing
    // space.
    EXPECT_EQ(rows("3"), Json::array({3, 4}));
    EXPECT_EQ(result["3"]["regex"], "\\d{6}");
    // Date texts and a bare time are accepted, so only the word soon fails.
    EXPECT_EQ(rows("4"), Json::array({3}));
    EXPECT_TRUE(skipped.empty());
}

// The same column is checked with negatives forbidden and then allowed. The first reported value
// is -2, which shows that the 4.0 before it passed.
TEST(TypeRules, SignTestOnlyForValidColumns)
{
    Json skipped = Json::array();
    const auto df = tableOf({"N"}, {{4.0}, {-2.0}, {0.0}});
    const Json forbid = check_columns_validation(df, {{1, {{"type", "int"}, {"negative", false}}}}, skipped);
    EXPECT_EQ(forbid["1"]["valid"], false);
    // Names the extra test that failed, because the value -2 is a valid integer and the type alone
    // would not explain the finding.
    EXPECT_EQ(forbid["1"]["additional_check"], "negative");
    EXPECT_EQ(forbid["1"]["invalid_cells"][0]["value"], -2);
    const Json allow = check_columns_validation(df, {{1, {{"type", "int"}, {"negative", true}}}}, skipped);
    EXPECT_EQ(allow["1"]["valid"], true);
}

// Three of the four rules cannot run: one has no type, one has a pattern that does not compile,
// and one names column 5 of a two-column table. Each is counted in skipped. Column 1 appears
// twice, and its unusable first rule must not keep the second from running.
TEST(TypeRules, BadRulesAreSkippedAndReported)
{
    const auto df = tableOf({"A", "B"}, {{1.0, QStringLiteral("x")}});
    Json skipped = Json::array();
    const Json result = check_columns_validation(df,
                                                 {{1, {{"regex", "x"}}},
                                                  {2, {{"type", "special"}, {"regex", "(unclosed"}}},
                                                  {5, {{"type", "int"}}},
                                                  {1, {{"type", "int"}}}},
                                                 skipped);
    EXPECT_EQ(skipped.size(), 3u);
    EXPECT_EQ(result.size(), 1u);
    EXPECT_EQ(result["1"]["valid"], true);
}

// One parameter set: the rule for column 1, the cells of that column from top to bottom, and the
// rows, counted from 1, that must be reported.
struct RangeCase {
    const char* name;
    Json rule;
    std::vector<QVariant> cells;
    std::vector<int> failingRows;
};

class RangeRules : public ::testing::TestWithParam<RangeCase>
{
};

// Runs each case against a two-column table, where only the first column varies.
TEST_P(RangeRules, FindsCellsOutOfBounds)
{
    // An afternoon time, so that a bound of today that was taken as this very moment would give
    // different results from one taken as the whole day.
    const QDateTime now(QDate(2025, 6, 15), QTime(14, 30));
    CheckTable df{{"Value", "Limit"}, {}};
    // Each row gets 100 in the Limit column, for rules whose bound is the name of a column instead
    // of a number.
    for (const QVariant& cell : GetParam().cells)
        df.rows.push_back({cell, 100.0});
    Json skipped = Json::array();
    // The map translates the header name Limit into column number 2, which lets a bound be looked
    // up row by row.
    const Json result = check_column_range(df, {{1, GetParam().rule}}, Json({{"Limit", 2}}), now, skipped);
    std::vector<int> rows;
    // The const subscript needs the key to exist, so a rule without any failing cell must still
    // leave an entry in the result.
    for (const Json& cell : result["1"]["invalid_cells"])
        rows.push_back(cell["row"].get<int>());
    EXPECT_EQ(rows, GetParam().failingRows);
    EXPECT_TRUE(skipped.empty());
}

// Midnight of the day that the test body passes as now. Both must name the same day, or the today
// cases lose their meaning.
const QDateTime today(QDate(2025, 6, 15), QTime(0, 0));

// Bounds are inclusive: 10, 20, 08:00 and 18:00 pass. In IntBounds the text 15 is read as a
// number, abc fails and the empty cell is skipped. FloatEdge allows for rounding in 19.99 * 3.
// ColumnMax compares 120 with 100 from the same row. A maximum of today admits 23:59 although now
// is 14:30, and first fails at the next midnight. A bare time fails a date rule. For a time rule,
// a date-time cell at 9:00 passes, but a text that carries a date fails.
INSTANTIATE_TEST_SUITE_P(
    Rules, RangeRules,
    ::testing::Values(
        RangeCase{"IntBounds",
                  {{"type", "int"}, {"min", 10}, {"max", 20}},
                  {10.0, 20.0, 9.5, 21.0, QStringLiteral("15"), QStringLiteral("abc"), none},
                  {3, 4, 6}},
        RangeCase{"FloatEdge", {{"type", "decimal"}, {"max", 59.97}}, {19.99 * 3}, {}},
        RangeCase{"NoBounds", {{"type", "int"}}, {QStringLiteral("x")}, {}},
        RangeCase{"ColumnMax", {{"type", "int"}, {"max", "Limit"}}, {120.0, 100.0, none}, {1}},
        RangeCase{
            "MinTodayPassesToday", {{"type", "date"}, {"min", "today"}}, {today, today.addDays(-1)}, {2}},
        RangeCase{"MaxToday", {{"type", "date"}, {"max", "today"}}, {today, today.addDays(1)}, {2}},
        RangeCase{"MaxTodayTakesTheWholeDay",
                  {{"type", "datetime"}, {"max", "today"}},
                  {today.addSecs(23 * 3600 + 59 * 60), today.addSecs(15 * 3600), today.addDays(1)},
                  {3}},
        RangeCase{"LiteralDate",
                  {{"type", "date"}, {"min", "2024-01-01"}},
                  {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2023, 12, 31), QTime(0, 0)),
                   QTime(9, 0)},
                  {2, 3}},
        RangeCase{"Times",
                  {{"type", "time"}, {"min", "08:00"}, {"max", "18:00"}},
                  {QTime(8, 0), QTime(18, 0), QTime(7, 59), QDateTime(QDate(2024, 1, 1), QTime(9, 0)),
                   QStringLiteral("09:00"), QStringLiteral("2024-01-01 09:00")},
                  {3, 6}}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts are classed by the parts they contain. Whatever is not a date or time, including an
// invalid variant and a number, gives the text None rather than an empty string, so callers must
// compare with that word.
TEST(DateTimeKinds, ClassesValues)
{
    EXPECT_EQ(is_date_time(QStringLiteral("10:30")), QStringLiteral("time"));
    EXPECT_EQ(is_date_time(QStringLiteral("2024-01-05")), QStringLiteral("date"));
    EXPECT_EQ(is_date_time(QStringLiteral("2024-01-05 10:30")), QStringLiteral("datetime"));
    // A time value is classed as date, unlike the text 10:30 above. A check that relies on this
    // kind cannot tell a time cell from a date cell.
    EXPECT_EQ(is_date_time(QTime(0, 0)), QStringLiteral("date"));
    EXPECT_EQ(is_date_time(QStringLiteral("abc")), QStringLiteral("None"));
    EXPECT_EQ(is_date_time(QVariant()), QStringLiteral("None"));
    EXPECT_EQ(is_date_time(5.0), QStringLiteral("None"));
}

// Currency marks, spaces and thousands commas are dropped, brackets mean a negative amount, and a
// percent sign divides by 100, so 5% gives 0.05. Text that is not clearly one number, such as
// 12-34 or a value with the comma as decimal mark, counts as missing instead of being read in
// part.
TEST(Amounts, ReadAsNumbersOrMissing)
{
    const std::vector<std::pair<QString, std::optional<double>>> cases = {
        {QStringLiteral("¥3,580.75"), 3580.75},
        {QStringLiteral("RMB 300"), 300},
        {QStringLiteral("HK$-12.5"), -12.5},
        {QStringLiteral("1,200元"), 1200},
        {QStringLiteral("€ 99"), 99},
        {QStringLiteral("1e5"), 100000},
        {QStringLiteral("(100)"), -100},
        {QStringLiteral("5%"), 0.05},
        {QStringLiteral("2.345,67"), {}},
        {QStringLiteral("12-34"), {}},
        {QStringLiteral("n/a"), {}},
        {QString(), {}},
    };
    // An empty optional expects an invalid variant, which keeps unreadable text distinct from an
    // amount of zero.
    for (const auto& [text, expected] : cases) {
        const QVariant cleaned = clean_currency_value(text);
        if (expected)
            EXPECT_DOUBLE_EQ(cleaned.toDouble(), *expected) << text.toStdString();
        else
            EXPECT_FALSE(cleaned.isValid()) << text.toStdString();
    }
    // A time is not an amount, so it must not come back as a number or unchanged.
    EXPECT_EQ(clean_currency_value(QTime(1, 0)), QVariant());
}

// The parser takes the formula, one index for each VAR, and a place for the error message.
TEST(Evaluator, AcceptsArithmeticOnly)
{
    QString error;
    // The VARs are filled from left to right, so the values 2 and 6 give 2 * (6 - 2) / -4 = -2.
    // The text also covers outer spaces, brackets and a minus sign directly after an operator.
    const auto sum = FormulaEvaluator::parse(QStringLiteral(" VAR * (VAR - 2) / -4 "), {0, 1}, &error);
    ASSERT_TRUE(sum) << error.toStdString();
    EXPECT_DOUBLE_EQ(sum->evaluate({2, 6}), -2);
    // Besides functions, powers, comparisons and broken syntax, the list ends with two formulas
    // that hold two placeholders while only one index is passed.
    for (const char* refused :
         {"SUM(VAR)", "VAR^2", "VAR>1", "(VAR", "VAR VAR", "", "VAR1*VAR2", "VAR+VAR"}) {
        // Cleared on each round, so that a message left by the previous formula cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(FormulaEvaluator::parse(QString::fromLatin1(refused), {0}, &error)) << refused;
        EXPECT_FALSE(error.isEmpty()) << refused;
    }
}

// The last argument, 1, shifts sheet columns to table columns: C is sheet column 3 and table
// column 2, Price, and D is Qty. Letter Q lies outside the table, so that rule is skipped.
TEST(Matching, ComparesWithToleranceAndReportsEvaluationErrors)
{
    // Rows a to c match once rounding is allowed for, as 0.1 * 3 is not exactly 0.3 in binary. Row
    // d is off by 0.0001 and must fail, which limits how wide the tolerance can be. Row e lacks an
    // operand and row f lacks the amount to compare with.
    CheckTable df{{"Item", "Price", "Qty", "Amount"},
                  {{QStringLiteral("a"), 12.5, 4.0, 50.0},
                   {QStringLiteral("b"), 19.99, 3.0, 59.97},
                   {QStringLiteral("c"), QStringLiteral("¥0.1"), 3.0, 0.3},
                   {QStringLiteral("d"), 12.5, 4.0, 50.0001},
                   {QStringLiteral("e"), none, 4.0, 1.0},
                   {QStringLiteral("f"), 1.0, 1.0, none}}};
    Json skipped = Json::array();
    const Json result = check_matching(df,
                                       {{4,
                                         {{"formula_placeholder", "==VAR*VAR"},
                                          {"columns_letter", {"C", "D"}},
                                          {"formula_column", "Amount"}}},
                                        {1, {{"formula_placeholder", "VAR*VAR"}, {"columns_letter", {"C"}}}},
                                        {2, {{"formula_placeholder", "VAR"}, {"columns_letter", {"Q"}}}}},
                                       1, skipped);
    Json rows = Json::array();
    for (const Json& cell : result["4"]["invalid_cells"])
        rows.push_back(cell["row"]);
    // A missing operand is a failure (row 5), but a missing amount is not (row 6). The leading ==
    // of the formula is accepted and ignored.
    EXPECT_EQ(rows, Json::array({4, 5}));
    EXPECT_EQ(result["4"]["additional_check"], "Amount");
    EXPECT_DOUBLE_EQ(df.at(2, 1).toDouble(), 0.1); // the text operand was cleaned
    // Two VARs with a single column letter cannot be evaluated. That is reported as a finding
    // without a position, not as a skipped rule.
    EXPECT_EQ(result["1"]["invalid_cells"][0]["row"], "-");
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(result["1"]["invalid_cells"][0]["value"].get<std::string>().rfind("Eval error: ", 0), 0u);
    EXPECT_EQ(skipped.size(), 1u);
}

// Findings are built by hand in the shape the checks return. B4 occurs under both missing and
// error cells, and must be listed in both rows.
TEST(CheckTableRows, OneRowPerErrorKindAndNoButtonForEvaluationErrors)
{
    Json invalid = Json::object();
    invalid["missing_cells"] = {{"B4", {{"row", 4}, {"col", 2}, {"error", "#WARN_NONE!"}}},
                                {"C9", {{"row", 9}, {"col", 3}, {"error", "#WARN_NONE!"}}}};
    invalid["error_cells"] = {{"B4", {{"row", 4}, {"col", 2}, {"error", "#DIV/0!"}}},
                              {"C5", {{"row", 5}, {"col", 3}, {"value", "#REF!"}, {"error", "#REF!"}}},
                              {"D6", {{"row", 6}, {"col", 4}, {"error", "#DIV/0!"}}}};
    invalid["matching_cells"] = {
        {"2",
         {{"valid", false},
          {"col_name", "Amount"},
          {"invalid_cells", {{{"row", "-"}, {"col", "-"}, {"value", "Eval error: x"}}}},
          {"additional_check", nullptr}}}};
    invalid["sum_cells"] = {{"D12", {{"range", "D2:D11"}, {"value", 7.4}, {"sum_value", 7.5}}}};
    const Json table = format_dv_result(invalid, {1, 0});
    // The header, one row for missing cells, two for the two error texts, one for matching and one
    // for the sum make six. Categories absent from the input add nothing.
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[1][2], Json::array({"B4", "C9"}));
    // Both #DIV/0! cells share one row although C5 with another error stands between them in the
    // input.
    EXPECT_EQ(table[2][2], Json::array({"B4", "D6"}));
    // No translator is installed here, so the source texts appear, which are Chinese.
    EXPECT_EQ(table[2][4], "除数为零");
    EXPECT_EQ(table[3][2], Json::array({"C5"}));
    EXPECT_EQ(table[3][4], "引用无效单元格或区域");
    EXPECT_EQ(table[4][1], "c2:Amount");
    // The finding has a dash for row and column, so no address can be formed and the list stays
    // empty. The message moves to the value column instead.
    EXPECT_EQ(table[4][2], Json::array());
    EXPECT_EQ(table[4][3], Json::array({"Eval error: x"}));
    // A sum finding gives its single address as plain text, not as a list.
    EXPECT_EQ(table[5][2], "D12");
}

// A category that is present but empty still gets a row, unlike an absent one in the test above.
TEST(CheckTableRows, FullCheckShowsEmptyCategories)
{
    Json invalid = Json::object();
    for (const char* key :
         {"missing_cells", "error_cells", "duplicated_rows", "duplicated_cols", "non_unique_cols",
          "data_valid_cols", "format_valid_cols", "data_range_cols", "sum_cells", "matching_cells"})
        invalid[key] = Json::object();
    invalid["blank_rows_cols"] = {{"blank_rows", Json::array()}, {"blank_cols", Json::array()}};
    // The header and eleven category rows make twelve. Blank rows and blank columns count
    // separately although they share one key.
    EXPECT_EQ(format_dv_result(invalid).size(), 1u + 2 + 2 + 2 + 5);
    // With these arguments the same input yields only five rows, so not every empty category is
    // shown in this mode.
    EXPECT_EQ(format_dv_result(invalid, {0, 0}, Json::object(), false).size(), 1u + 2 + 2);
}

// The offset pair is added to row and column: row 5 and column 2 with {2, 1} become row 7 and
// column 3, written C7. If only one part is known, r or c with the shifted number is used, so a
// null column gives r7, and row 0, which counts as no row, gives c4.
TEST(ServiceAnswers, PositionsMoveByTheOffset)
{
    const Json all = Json::parse(R"([{"name":"M","content":[{"name":"S","content":[
        {"row":5,"column":2,"problem":"P"},{"row":5,"column":null,"problem":"Q"},
        {"row":0,"column":3,"problem":"R"}]}]}])");
    EXPECT_EQ(format_check_all_result(all, {2, 1}),
              Json::parse(R"([["M","S","C7:P"],["M","S","r7:Q"],["M","S","c4:R"]])"));
    const Json complex = Json::parse(R"([{"row":4,"column":1,"title":"T","desc":"D"},
        {"row":null,"column":28,"title":"T","desc":"D"}])");
    // Without an offset the positions stay as given. Here the address has its own column and the
    // title comes first.
    const Json table = format_check_complex_result(complex);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1], Json::parse(R"(["T","A4","D"])"));
    EXPECT_EQ(table[2][1], "c28");
    // A null column is allowed, but an entry that lacks the column member altogether is refused.
    EXPECT_THROW(format_check_complex_result(Json::parse(R"([{"row":1,"title":"T","desc":"D"}])")),
                 std::exception);
}

} // namespace
} // namespace orv
