// JSON-safe values and the text forms of cell values.
#include "snapshot/snapshot_fixture.h"

#include "controller/excel_ops/cell_values.h"
#include "platform/excel/types.h"
#include "tool/utility/python_json.h"

#include <limits>

namespace orv::test
{
namespace
{

// A date without a time of day: the tests using it show that midnight is still written out in full
// instead of being shortened to the date.
const QDateTime kMidnight(QDate(2024, 1, 5), QTime(0, 0));

struct SafeCase {
    const char* name;
    QVariant input;
    Json expected;
};

class JsonSafeValues : public SnapshotTest, public ::testing::WithParamInterface<SafeCase>
{
};

TEST_P(JsonSafeValues, Converts)
{
    auto handler = new_workbook();
    const Json result = handler->get_formated_data(GetParam().input);
    // The texts are compared, not the Json values, because Json treats the numbers 2023 and 2023.0
    // as equal and a lost ".0" would go unnoticed.
    EXPECT_EQ(json_dumps(result), json_dumps(GetParam().expected));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// An empty value becomes "" on its own, in rows and in a map, while NaN and the infinities, which
// JSON cannot express, become null. A map inside a list is passed through, so its empty value
// stays null. Milliseconds are widened to six digits: 250 gives ".250000".
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonSafeValues,
    ::testing::Values(SafeCase{"EmptyList", QVariantList{}, Json::array()},
                      SafeCase{"Rows", QVariantList{QVariantList{1.0, QVariant()}, QVariantList{"a", kNaN}},
                               Json::parse(R"([[1.0, ""], ["a", null]])")},
                      SafeCase{"NestedListAfterAValue", QVariantList{"t", QVariantList{QVariant(), 2.5}},
                               Json::parse(R"(["t", ["", 2.5]])")},
                      SafeCase{"Map", QVariantMap{{"a", QVariant()}, {"d", kMidnight}},
                               Json{{"a", ""}, {"d", "2024-01-05T00:00:00"}}},
                      SafeCase{"FractionalSeconds", QDateTime(QDate(2024, 1, 5), QTime(13, 4, 5, 250)),
                               "2024-01-05T13:04:05.250000"},
                      SafeCase{"Null", QVariant(), ""}, SafeCase{"PlusInfinity", kInf, Json()},
                      SafeCase{"MinusInfinity", -kInf, Json()}, SafeCase{"Text", "abc", "abc"},
                      SafeCase{"WholeReal", 2023.0, 2023.0}, SafeCase{"Boolean", true, true},
                      SafeCase{"ErrorValue", QVariant::fromValue(xl::CellError{xl::xlErrDiv0}), "#DIV/0!"},
                      SafeCase{"MapInsideAListUnchanged", QVariantList{QVariantMap{{"k", QVariant()}}},
                               Json::parse(R"([{"k": null}])")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SnapshotTest, ElementOfRowsThatIsNoRowIsAnError)
{
    auto handler = new_workbook();
    // A list that begins with a list is taken as rows, so the bare 2.0 after it is refused. In the
    // opposite order, a value first and a list later, the data is accepted, as the case
    // NestedListAfterAValue shows.
    EXPECT_THROW(handler->get_formated_data(QVariantList{QVariantList{1.0}, 2.0}), std::invalid_argument);
}

TEST(CellText, PlainTextForms)
{
    // Text forms differ from JSON-safe values: an empty cell reads "None" here, not "", and a date
    // has a blank instead of the "T".
    EXPECT_EQ(cell_text(QVariant()), "None");
    EXPECT_EQ(cell_text(2023.0), "2023.0");
    EXPECT_EQ(cell_text(0.1), "0.1");
    EXPECT_EQ(cell_text(1e16), "1e+16");
    EXPECT_EQ(cell_text(true), "True");
    EXPECT_EQ(cell_text(kMidnight), "2024-01-05 00:00:00");
    EXPECT_EQ(cell_text(QStringLiteral("备注")), "备注");
    EXPECT_EQ(cell_text(QVariant::fromValue(xl::CellError{xl::xlErrNA})), "#N/A");
    // Characters are counted, not UTF-16 units: two Chinese characters, one emoji and "a" make 4,
    // although the emoji takes two units and the QString has size 5.
    EXPECT_EQ(character_count(QStringLiteral("备注\U0001F600a")), 4);
}

} // namespace
} // namespace orv::test
