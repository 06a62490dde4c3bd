// The shared pieces of report content: the HTML test, the pixel conversion,
// cell text and the exporter base.
#include "export_test_support.h"

#include "data/export/base_exporter.h"
#include "data/export/report_content.h"

#include <limits>

namespace orv::test
{

// Pins down how report content is judged to be markup or text, how pixels become inches, how a
// JSON value is written as cell text, and which font an exporter takes from its parameters. The
// markup cases run through one parameterized test: HtmlCase carries the input, the expected
// verdict and a name that serves both the failure message and, once rewritten, the test's own
// name. The other tests call the function or constructor directly and share no state.
struct HtmlCase {
    const char* name;
    Json content;
    bool html;
};

class IsHtmlContent : public ::testing::TestWithParam<HtmlCase>
{
};

TEST_P(IsHtmlContent, TellsMarkupFromText)
{
    EXPECT_EQ(is_html_content(GetParam().content), GetParam().html) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsHtmlContent,
    ::testing::Values(HtmlCase{"lone less-than", "a < b", false}, HtmlCase{"empty brackets", "a <> b", false},
                      HtmlCase{"bold letter", "<b>x</b>", true},
                      // Comparisons and placeholders are plain text, so they are never parsed away.
                      HtmlCase{"comparison", "3 < 4 and 5 > 2", false},
                      HtmlCase{"placeholder", "<image: chart.png>", false},
                      HtmlCase{"key name", "press <Enter> to go on", false},
                      HtmlCase{"paragraph with attributes", "<p class=\"x\">t</p>", true},
                      HtmlCase{"self-closing break", "a<br/>b", true},
                      HtmlCase{"upper case", "<TABLE><TR>", true},
                      HtmlCase{"comment", "<!-- note --> text", true}, HtmlCase{"empty text", "", false},
                      HtmlCase{"number", 5, false}, HtmlCase{"map", Json{{"a", "<b>x</b>"}}, false}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "self-closing
        // break" becomes self_closing_break. A case name with other punctuation needs its own
        // replacement here, and two names must not end up equal.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(ConvertPixelsToInches, DividesByTheResolution)
{
    // With no second argument the resolution is 96, so 600 / 96 gives 6.25.
    EXPECT_DOUBLE_EQ(convert_pixels_to_inches(600), 6.25);
    // Written as a quotient because 400 / 96 has no finite decimal form; the 400.0 keeps the
    // division from truncating to 4.
    EXPECT_DOUBLE_EQ(convert_pixels_to_inches(400), 400.0 / 96);
    EXPECT_DOUBLE_EQ(convert_pixels_to_inches(96, 72), 96.0 / 72);
}

TEST(CellText, WritesValuesInTheProgramsOneTextForm)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row fails if integers are
    // ever converted through one.
    const struct {
        Json value;
        const char* text;
    } cases[] = {
        {nullptr, ""}, // an empty cell, never the word "None"
        {"North", "North"},
        {2023.0, "2023.0"},
        {12.5, "12.5"},
        {17, "17"},
        {true, "True"},
        {1e15, "1000000000000000.0"},
        {1e16, "1e+16"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {-0.0, "-0.0"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {9007199254740993LL, "9007199254740993"},
        {Json::array({"a", 1.0}), "['a', 1.0]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cell_text(c.value), QString::fromUtf8(c.text)) << c.value.dump();
}

TEST(BaseExporter, ReportFontComesFromTheParams)
{
    // A missing font, or a font object without "main", falls back to the default name.
    EXPECT_EQ(BaseExporter().font_name, QStringLiteral("微软雅黑"));
    EXPECT_EQ(BaseExporter(Json::object()).font_name, QStringLiteral("微软雅黑"));
    EXPECT_EQ(BaseExporter(Json{{"subject", "s"}}).font_name, QStringLiteral("微软雅黑"));
    EXPECT_EQ(BaseExporter(Json{{"font", Json::object()}}).font_name, QStringLiteral("微软雅黑"));
    EXPECT_EQ(BaseExporter(Json{{"font", {{"main", "Segoe UI"}}}}).font_name, QStringLiteral("Segoe UI"));
    const Json with_caller_keys = {{"request_id", "r1"},
                                   {"file_type", "word"},
                                   {"file_path", "/x.docx"},
                                   {"font", {{"main", "Segoe UI"}}}};
    EXPECT_EQ(BaseExporter(with_caller_keys).font_name, QStringLiteral("Segoe UI"));
    // A font that is present must be an object: null does not count as missing, and a bare name is
    // refused.
    EXPECT_THROW(BaseExporter(Json{{"font", nullptr}}), std::invalid_argument);
    EXPECT_THROW(BaseExporter(Json{{"font", "Arial"}}), std::invalid_argument);
}

} // namespace orv::test
