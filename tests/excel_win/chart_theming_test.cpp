/*
 * Styles charts in a real workbook with beautify_chart and reads the properties back from Excel.
 * The handler finds its themes in the global table BEAUTIFY_CHART_FORMAT, so the fixture swaps in
 * themes built from one JSON text and puts the old table back afterwards. A test that needs a
 * variation edits a copy of the table and assigns it to the global before the call. The checks
 * then cover each section of a theme, the settings per chart type, fallbacks, scaling with chart
 * size, templates, and how far the styling gets when a section is missing.
 */
#include "excel_win/win_fixture.h"

#include "app_config/environment.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/chart_format.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace orv::test
{
namespace
{

// A theme that sets every key of every section at least once.
const char* kEveryKey = R"({
  "name": "Every key",
  "category": "Test", "desc": "Sets everything",
  "title": {"font-family": "Arial", "font-size": 14, "bold": true, "color": 255, "background-color": "#FFF2CC",
            "shadow": true, "shadow-color": "#7F7F7F", "shadow-blur": 4, "shadow-offsetx": 2, "shadow-offsety": 3},
  "axes": {"font-family": "Verdana", "font-size": 9, "color": 8421504, "line-color": "#BFBFBF", "line-weight": -4138},
  "axis_title": {"font-family": "Georgia", "font-size": 10, "color": 4210752, "bold": false, "italic": true,
                 "shadow_blur": 2, "shadow_offestx": 1, "shadow_offsety": 1},
  "gridlines": {"color": "#D9D9D9", "major": {"enabled": true, "style": "dashed", "weight": 0.5},
                "minor": {"enabled": true, "style": "dotted", "weight": 0.25}},
  "plot_area": {"background-color": "#F2F2F2", "border": {"color": "#A6A6A6", "weight": 2, "style": "medium"},
                "shadow": true, "shadow-color": "#404040", "shadow-blur": 3, "shadow-offsetx": 1, "shadow-offsety": 2},
  "data_label_threshold": 30,
  "data_labels": {"font-family": "Tahoma", "font-size": 8, "color": 0, "background-color": "#FFFFFF",
                  "border": {"style": "thin", "color": "#00B050", "weight": 1}, "shadow_blur": 1,
                  "shadow_offestx": 1, "shadow_offsety": 2},
  "chart_types": {
    "column": {"data_labels": {"position": "outside", "show_percentage": false, "show_value": true,
                               "show_category": true, "rotation": 45}, "gap_width": 60, "overlap": 10},
    "bar": {"data_labels": {"position": "inside"}, "gap_width": 90},
    "pie": {"data_labels": {"position": "best", "show_percentage": true, "leader_lines": true,
                            "leader_line_color": "#FF0000", "leader_line_weight": 1.5}, "explosion": 5, "rotation": 90},
    "doughnut": {"data_labels": {"position": "center"}, "hole_size": 40, "rotation": 30, "explosion": 2},
    "line": {"data_labels": {"position": "above"}, "line_weight": 3, "smooth": true},
    "line_markers": {"data_labels": {"position": "below"}, "line_weight": 2, "smooth": false, "marker_style": 8,
                     "marker_size": 9},
    "area": {"data_labels": {"position": "auto"}, "transparency": 40}
  },
  "legend": {"background-color": "#EDEDED", "border": {"color": "#0070C0", "weight": 1.25, "style": "medium"},
             "font-family": "Calibri", "font-size": 11, "color": 16711680, "position": "bottom",
             "shadow_blur": 5, "shadow_offestx": 2, "shadow_offsety": 2},
  "data_series": {"colors": ["#FF0000", "#0000FF"], "fill-color": "#00FF00",
                  "border": {"color": "#000000", "weight": 0.75, "style": "thick"},
                  "gradient": {"enabled": true, "angle": 90,
                               "stops": [{"position": 0.0, "color": "#FF0000"}, {"position": 1.0, "color": "#0000FF"}]},
                  "shadow": {"enabled": true, "color": "#595959", "blur": 6, "offsetx": 3, "offsety": 4}},
  "chart_area": {"background-color": "#FFFFFF", "border": {"style": "thin", "color": "#C00000", "weight": 1.5,
                 "roundedcorner": true}, "shadow": true}
})";

class ThemingTest : public WinHandlerTest
{
  protected:
    void SetUp() override
    {
        WinHandlerTest::SetUp();
        // The table is global to the process, so whatever it held, even nothing, is kept for
        // TearDown to put back.
        saved = source_manager::BEAUTIFY_CHART_FORMAT;
        Json table = Json::object();
        table["every_key"] = Json::parse(kEveryKey);
        Json plain = Json::parse(kEveryKey);
        // "plain" leaves out the keys whose absence has a fallback or a logged error.
        // DefaultsAndFallbacks relies on these four being gone.
        plain.erase("name");
        plain["data_series"].erase("colors");
        plain["data_series"].erase("gradient");
        plain["title"].erase("bold");
        table["plain"] = plain;
        source_manager::BEAUTIFY_CHART_FORMAT = table;
        h = handler(QStringLiteral("win_WeeklySales.xlsx"));
        ws = h->active_sheet();
    }
    void TearDown() override
    {
        source_manager::BEAUTIFY_CHART_FORMAT = saved;
        WinHandlerTest::TearDown();
    }
    // Adds a chart to the sheet with its type and data set. The default source has a header row
    // and ten data rows in two value columns, so it gives 2 series and 20 points; "A1:B11" gives 1
    // series. At 600 by 400 theme font sizes apply unscaled.
    xl::ChartObject chart(int type, const char* source = "A1:C11", double width = 600, double height = 400)
    {
        xl::ChartObject made = ws->chartObjects().add(250, 10, width, height);
        made.chart().setChartType(type);
        made.chart().setSourceData(ws->range(QString::fromUtf8(source)));
        return made;
    }
    std::optional<Json> saved;
    std::unique_ptr<ExcelWinHandler> h;
    std::optional<xl::Worksheet> ws;
};

TEST_F(ThemingTest, EverySectionReachesAColumnChart)
{
    // Created under the handler's own chart name, because beautify_chart looks for that name when
    // it is called with nullopt.
    xl::ChartObject object =
        xl::addChartObject(*ws, ExcelHandler::VESK_BEAUTIFY_CHART_NAME, 250, 10, 600, 400);
    object.chart().setChartType(51);
    object.chart().setSourceData(ws->range(QStringLiteral("A1:C11")));
    const xl::Chart c = object.chart();
    // Axis titles and a legend are switched on beforehand so that their theme sections have
    // something to style.
    xl::setAxisHasTitle(c, 1, true);
    xl::setAxisHasTitle(c, 2, true);
    xl::axisTitle(c, 1)->setText(QStringLiteral("Week"));
    xl::axisTitle(c, 2)->setText(QStringLiteral("Amount"));
    xl::setHasLegend(c, true);

    // The result pairs the chart's name with the theme's "name" value, not with the key used to
    // look it up.
    const Json result = h->beautify_chart(std::nullopt, QStringLiteral("every_key"));
    EXPECT_EQ(result, Json::array({"VeskBeautifyChart", "Every key"}));

    const auto title = xl::chartTitle(c);
    EXPECT_EQ(title->font().name(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(title->font().size(), 14);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().color(), 255);
    // Theme colours are written red first, while Excel holds red in the lowest byte, so the bytes
    // swap: "#FFF2CC" reads back as 0xCCF2FF.
    EXPECT_EQ(title->fill().foreColor(), 0xCCF2FF);
    EXPECT_EQ(title->shadow().type(), 1);
    EXPECT_EQ(title->shadow().foreColor(), 0x7F7F7F);
    EXPECT_DOUBLE_EQ(title->shadow().blur(), 4);
    EXPECT_DOUBLE_EQ(title->shadow().offsetY(), 3);

    // Axis 1 is the category axis and 2 the value axis; both take the same sections.
    for (int which : {1, 2}) {
        const auto axis = xl::axis(c, which);
        EXPECT_EQ(axis->font().name(), QStringLiteral("Verdana"));
        EXPECT_DOUBLE_EQ(axis->font().size(), 9);
        EXPECT_EQ(axis->font().color(), 8421504);
        EXPECT_EQ(axis->borderColor(), 0xBFBFBF);
        // A numeric line weight in the theme is passed on as it stands; -4138 is Excel's xlMedium.
        EXPECT_EQ(axis->borderWeight(), -4138);
        const auto axisTitle = xl::axisTitle(c, which);
        EXPECT_EQ(axisTitle->font().name(), QStringLiteral("Georgia"));
        EXPECT_FALSE(axisTitle->font().bold());
        EXPECT_TRUE(axisTitle->font().italic());
        EXPECT_DOUBLE_EQ(axisTitle->shadow().blur(), 2);
        EXPECT_TRUE(xl::hasMajorGridlines(c, which));
        EXPECT_TRUE(xl::hasMinorGridlines(c, which));
        EXPECT_EQ(xl::majorGridlines(c, which)->line().foreColor(), 0xD9D9D9);
        // The style words turn into numbers: "dashed" reads back as 2 and, for the minor lines
        // below, "dotted" as 4.
        EXPECT_EQ(xl::majorGridlines(c, which)->line().dashStyle(), 2);
        EXPECT_NEAR(xl::majorGridlines(c, which)->line().weight(), 0.5, 0.05);
        EXPECT_EQ(xl::minorGridlines(c, which)->line().dashStyle(), 4);
    }

    const auto plot = xl::plotArea(c);
    EXPECT_EQ(plot->fill().foreColor(), 0xF2F2F2);
    EXPECT_EQ(plot->borderColor(), 0xA6A6A6);
    EXPECT_EQ(plot->borderWeight(), 2);
    EXPECT_EQ(plot->borderLineStyle(), 2);
    EXPECT_EQ(plot->shadow().type(), 1);
    EXPECT_DOUBLE_EQ(plot->shadow().offsetX(), 1);

    // 20 points, threshold 30: labels are shown and styled.
    for (int i = 1; i <= 2; ++i) {
        const auto labels = xl::dataLabels(c, i);
        EXPECT_TRUE(xl::series(c, i)->hasDataLabels());
        EXPECT_EQ(labels->font().name(), QStringLiteral("Tahoma"));
        // For a column chart, "outside" reads back as position 0. Position, the show flags and the
        // rotation come from the "column" entry of "chart_types", while font, frame and shadow
        // come from the shared "data_labels" section.
        EXPECT_EQ(labels->position(), 0);
        EXPECT_TRUE(labels->showValue());
        EXPECT_TRUE(labels->showCategoryName());
        EXPECT_FALSE(labels->showPercentage());
        EXPECT_DOUBLE_EQ(labels->orientation(), 45);
        EXPECT_TRUE(labels->line().visible());
        EXPECT_DOUBLE_EQ(labels->shadow().offsetY(), 2);
    }

    const auto legend = xl::legend(c);
    EXPECT_TRUE(legend->includeInLayout()); // "bottom" takes it into the layout
    EXPECT_EQ(legend->position(), xl::xlLegendPositionBottom);
    EXPECT_EQ(legend->fill().foreColor(), 0xEDEDED);
    EXPECT_EQ(legend->line().foreColor(), 0xC07000);
    EXPECT_EQ(legend->line().dashStyle(), 2);
    EXPECT_EQ(legend->font().name(), QStringLiteral("Calibri"));
    EXPECT_EQ(legend->font().color(), 16711680);
    EXPECT_DOUBLE_EQ(legend->shadow().blur(), 5);

    const auto first = xl::series(c, 1);
    // The theme sets "colors", "fill-color" and an enabled gradient together, and the gradient is
    // what the series ends up with.
    EXPECT_TRUE(first->fill().gradient());
    EXPECT_DOUBLE_EQ(first->fill().gradientAngle(), 90);
    // Each stop is a colour and a position: red is 255 at 0.0, and blue is 255 * 65536 = 16711680
    // at 1.0.
    EXPECT_EQ(first->fill().gradientStops(),
              (std::vector<std::pair<int, double>>{{255, 0.0}, {16711680, 1.0}}));
    // Border style words become dash styles, so "thick" gives 3 here where "medium" gave 2 on the
    // legend.
    EXPECT_EQ(first->line().dashStyle(), 3);
    EXPECT_EQ(first->shadow().type(), 1);
    EXPECT_DOUBLE_EQ(first->shadow().blur(), 6);
    EXPECT_EQ(xl::gapWidth(c), 60);
    EXPECT_EQ(xl::overlap(c), 10);

    const auto area = xl::chartArea(c);
    EXPECT_EQ(area->fill().foreColor(), 0xFFFFFF);
    EXPECT_TRUE(area->line().visible());
    EXPECT_EQ(area->line().foreColor(), 0x0000C0);
    EXPECT_TRUE(xl::roundedCorners(c));
    EXPECT_EQ(area->shadow().type(), 1);
    // The log line names the theme by its key, unlike the returned pair, and counts 2 series of 10
    // points as 20.
    EXPECT_TRUE(log().contains(
        QStringLiteral("图表美化完成: VeskBeautifyChart, 主题: every_key, 数据点: 20, 系列数: 2")));
}

TEST_F(ThemingTest, KindSettingsByChartType)
{
    // One series of ten points stays under the threshold of 30, so the labels are shown and their
    // position can be checked.
    const xl::Chart pie = chart(5, "A1:B11").chart();
    xl::setHasLegend(pie, true);
    h->beautify_chart(ws->chartObjects().item(1).name(), QStringLiteral("every_key"));
    EXPECT_EQ(xl::dataLabels(pie, 1)->position(), 2); // "best"
    EXPECT_TRUE(xl::dataLabels(pie, 1)->showPercentage());
    EXPECT_TRUE(xl::series(pie, 1)->hasLeaderLines());
    EXPECT_EQ(xl::leaderLines(pie, 1)->line().foreColor(), 255);
    EXPECT_DOUBLE_EQ(xl::series(pie, 1)->explosion(), 5);
    EXPECT_EQ(xl::rotation(pie), 90);
    // The theme asks for "bottom" here too, but on a pie the legend stays out of the layout,
    // unlike on the column chart above.
    EXPECT_FALSE(xl::legend(pie)->includeInLayout());

    xl::ChartObject lineObject = chart(65, "A1:B11");
    h->beautify_chart(lineObject.name(), QStringLiteral("every_key"));
    const auto line = xl::series(lineObject.chart(), 1);
    // Type 65 is a line with markers, so it reads the "line_markers" entry: style 8 and size 9.
    EXPECT_EQ(line->markerStyle(), 8);
    EXPECT_EQ(line->markerSize(), 9);
    EXPECT_EQ(xl::dataLabels(lineObject.chart(), 1)->position(), 1); // "below"
    // An enabled gradient on a line series makes a red line of weight 2.
    EXPECT_EQ(line->line().foreColor(), 255);
    EXPECT_NEAR(line->line().weight(), 2, 0.05);

    xl::ChartObject areaObject = chart(1, "A1:B11");
    h->beautify_chart(areaObject.name(), QStringLiteral("every_key"));
    // The theme gives transparency in percent and Excel takes a fraction, so 40 becomes 0.4.
    EXPECT_NEAR(xl::series(areaObject.chart(), 1)->fill().transparency(), 0.4, 0.01);

    xl::ChartObject doughnutObject = chart(-4120, "A1:B11");
    xl::setHasLegend(doughnutObject.chart(), true);
    h->beautify_chart(doughnutObject.name(), QStringLiteral("every_key"));
    EXPECT_EQ(xl::doughnutHoleSize(doughnutObject.chart()), 40);
    // "center" reads back as -4108, Excel's xlCenter.
    EXPECT_EQ(xl::dataLabels(doughnutObject.chart(), 1)->position(), -4108);
}

TEST_F(ThemingTest, DefaultsAndFallbacks)
{
    // No "colors": fill-color and the built-in palette; no "name": the key; no title "bold": logged, colour
    // skipped.
    xl::ChartObject small = chart(52, "A1:C11", 300, 200);
    // No chart has this name, so the handler falls back to the one that exists, and the result
    // carries the name of the chart really styled.
    const Json result = h->beautify_chart(QStringLiteral("not there"), QStringLiteral("plain"));
    EXPECT_EQ(result, Json::array({small.name().toStdString(), "plain"}));
    const xl::Chart c = small.chart();
    EXPECT_EQ(xl::series(c, 1)->fill().foreColor(), 0x00FF00);
    // Without "colors" the first series takes "fill-color" and the second a colour of the built-in
    // palette, #70AD47, read back with its bytes swapped.
    EXPECT_EQ(xl::series(c, 2)->fill().foreColor(), 0x47AD70);
    // The chart is half the usual width and height, so fonts shrink: 14 x 0.8 = 11.2, which is cut
    // to 11.
    EXPECT_DOUBLE_EQ(xl::chartTitle(c)->font().size(), 11); // 14 x 0.8
    // The title's font size is applied before the missing "bold" raises the error, and its colour
    // would come after. The error ends the work on the title alone, since the series above were
    // still coloured.
    EXPECT_NE(xl::chartTitle(c)->font().color(), 255);
    EXPECT_TRUE(log().contains(QStringLiteral("设置ChartTitle时发生其他错误：")));
    // A stacked column has no kind: shown labels sit at position 0.
    EXPECT_EQ(xl::dataLabels(c, 1)->position(), 0);

    // Which theme gets picked is random, so the log line is all that can be checked.
    h->beautify_chart(small.name(), QStringLiteral("missing"));
    EXPECT_TRUE(log().contains(QStringLiteral("未找到主题: missing，使用随机主题")));
}

TEST_F(ThemingTest, ManyPointsHideLabelsAndBigChartsScaleUp)
{
    xl::ChartObject big = chart(51, "A1:C11", 1200, 800);
    // Labels are turned on by hand first, so the check below shows that the theming removes them
    // and not merely that it adds none.
    xl::series(big.chart(), 1)->setHasDataLabels(true);
    Json table = *source_manager::BEAUTIFY_CHART_FORMAT;
    // The chart has 20 points, one above this threshold, so its labels are hidden; with the
    // theme's own 30 they would be shown. The table is a copy, so the edit counts only once it is
    // assigned back below.
    table["every_key"]["data_label_threshold"] = 19;
    source_manager::BEAUTIFY_CHART_FORMAT = table;
    h->beautify_chart(big.name(), QStringLiteral("every_key"));
    EXPECT_FALSE(xl::series(big.chart(), 1)->hasDataLabels());
    // 14 x 1.2 = 16.8 is cut to 16, not rounded to 17.
    EXPECT_DOUBLE_EQ(xl::chartTitle(big.chart())->font().size(), 16); // 14 x 1.2
}

TEST_F(ThemingTest, TemplatesAndMissingCharts)
{
    // Has to run before a chart is made, because an unmatched name otherwise falls back to an
    // existing chart. The inner catch checks the message and throws again, so that EXPECT_THROW
    // still sees the exception type.
    EXPECT_THROW(
        {
            try {
                h->beautify_chart();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Chart with name VeskBeautifyChart not found.");
                throw;
            }
        },
        std::runtime_error);
    // With a chart on the sheet, the failure below comes from the unknown template and not from a
    // missing chart.
    chart(51);
    EXPECT_ANY_THROW(h->beautify_chart(std::nullopt, std::nullopt, QStringLiteral("no_such_template")));
    const QString folder = dir.filePath(QStringLiteral("format"));
    QDir().mkpath(folder + QStringLiteral("/chart"));
    // A template is looked up as chart/<name>.crtx under SYS_FORMAT_PATH. A copied workbook under
    // that name is enough for this test.
    QFile::copy(QStringLiteral(ORV_TEST_DATA_DIR "/workbooks/win_WeeklySales.xlsx"),
                folder + QStringLiteral("/chart/T.crtx"));
    // This path is global as well and TearDown does not restore it, so the test puts it back
    // itself.
    const QString formatPath = SYS_FORMAT_PATH;
    SYS_FORMAT_PATH = folder;
    // Applying a template returns a null Json instead of the pair of chart and theme names.
    EXPECT_EQ(h->beautify_chart(std::nullopt, std::nullopt, QStringLiteral("T")), Json());
    SYS_FORMAT_PATH = formatPath;
}

// Each row merges its patch into the every-key theme, styles a new chart with it and checks the part.
struct PartCase {
    const char* what;
    int type;
    // A JSON merge patch: objects merge key by key, other values replace, and null deletes the
    // key.
    const char* patch;
    std::function<void(const xl::Chart&)> check;
};

TEST_F(ThemingTest, EachPartReadsItsSection)
{
    // Each of these helpers returns a check that runs later, after the helper has returned, so its
    // arguments are captured by value.
    const auto legendAt = [](int position) {
        return [position](const xl::Chart& c) {
            EXPECT_EQ(xl::legend(c)->position(), position);
            // Of the legend positions tested on column charts, "bottom" alone brings the legend
            // into the layout.
            EXPECT_FALSE(xl::legend(c)->includeInLayout());
        };
    };
    const auto plotBorder = [](int style) {
        return [style](const xl::Chart& c) { EXPECT_EQ(xl::plotArea(c)->borderLineStyle(), style); };
    };
    const auto gridlines = [](bool major, bool minor) {
        return [major, minor](const xl::Chart& c) {
            for (int which : {1, 2}) {
                EXPECT_EQ(xl::hasMajorGridlines(c, which), major);
                EXPECT_EQ(xl::hasMinorGridlines(c, which), minor);
            }
        };
    };
    // The two "enabled": null patches remove the keys, so that row tests a theme that does not
    // say: major lines are then drawn and minor ones are not.
    const std::vector<PartCase> cases{
        {"legend right is the top-right corner", 51, R"({"legend": {"position": "right"}})",
         legendAt(xl::xlLegendPositionCorner)},
        {"legend rightright", 51, R"({"legend": {"position": "rightright"}})",
         legendAt(xl::xlLegendPositionRight)},
        {"legend left", 51, R"({"legend": {"position": "left"}})", legendAt(xl::xlLegendPositionLeft)},
        {"legend top", 51, R"({"legend": {"position": "top"}})", legendAt(xl::xlLegendPositionTop)},
        {"plot border thin", 51, R"({"plot_area": {"border": {"style": "thin"}}})", plotBorder(1)},
        {"plot border thick", 51, R"({"plot_area": {"border": {"style": "thick"}}})", plotBorder(3)},
        {"plot border none", 51, R"({"plot_area": {"border": {"style": "none"}}})", plotBorder(0)},
        {"gridlines switched off", 51,
         R"({"gridlines": {"major": {"enabled": false}, "minor": {"enabled": false}}})",
         gridlines(false, false)},
        {"gridlines default to major only", 51,
         R"({"gridlines": {"major": {"enabled": null}, "minor": {"enabled": null}}})",
         gridlines(true, false)},
        {"chart area frame none", 51, R"({"chart_area": {"border": {"style": "none"}}})",
         [](const xl::Chart& c) {
             // The patch replaces the frame's style and leaves "roundedcorner" true, so this also
             // shows that "none" wins over rounded corners.
             EXPECT_FALSE(xl::chartArea(c)->line().visible());
             EXPECT_FALSE(xl::roundedCorners(c));
         }},
        {"series border none", 51, R"({"data_series": {"border": {"style": "none"}}})",
         [](const xl::Chart& c) { EXPECT_FALSE(xl::series(c, 1)->line().visible()); }},
        {"label frame none", 51, R"({"data_labels": {"border": {"style": "none"}}})",
         [](const xl::Chart& c) { EXPECT_FALSE(xl::dataLabels(c, 1)->line().visible()); }},
        {"label position auto", 1, "{}",
         [](const xl::Chart& c) {
             // "auto" leaves the choice to the handler, so the check accepts three positions and
             // prints the value when it is none of them.
             const int position = xl::dataLabels(c, 1)->position();
             EXPECT_TRUE(position == 2 || position == 3 || position == -4108) << position;
         }},
        {"radar charts keep their axes and gridlines", -4151, "{}",
         [](const xl::Chart& c) {
             // The theme sets an axis font and enables minor gridlines, yet neither may reach a
             // radar chart.
             EXPECT_NE(xl::axis(c, 2)->font().name(), QStringLiteral("Verdana"));
             EXPECT_FALSE(xl::hasMinorGridlines(c, 2));
         }},
    };
    Json table = *source_manager::BEAUTIFY_CHART_FORMAT;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Parsed anew for each row, so that one row's patch does not carry over into the next; the
        // "case" entry is simply overwritten.
        Json theme = Json::parse(kEveryKey);
        theme.merge_patch(Json::parse(row.patch));
        table["case"] = theme;
        source_manager::BEAUTIFY_CHART_FORMAT = table;
        xl::ChartObject object = chart(row.type, "A1:B11");
        xl::setHasLegend(object.chart(), true);
        h->beautify_chart(object.name(), QStringLiteral("case"));
        row.check(object.chart());
        // Removed so that the charts of earlier rows do not pile up on the sheet.
        object.remove();
    }
}

TEST_F(ThemingTest, TwelveSeriesCycleThroughFiveColours)
{
    // Starts with one empty row for the headers, so data row r sits at index r in the loop below.
    xl::Rows rows{{}};
    for (int s = 0; s < 12; ++s)
        rows[0].push_back(QStringLiteral("S%1").arg(s + 1));
    // As many rows as columns, so that the series run down the columns.
    for (int r = 1; r <= 12; ++r) {
        rows.emplace_back();
        for (int s = 0; s < 12; ++s)
            rows[r].push_back(r * 10 + s);
    }
    ws->range(QStringLiteral("H1:S13")).setValues(rows);
    Json table = *source_manager::BEAUTIFY_CHART_FORMAT;
    table["every_key"]["data_series"]["colors"] = {"#000001", "#000002", "#000003", "#000004", "#000005"};
    // An enabled gradient would take the place of the plain fills that this test compares.
    table["every_key"]["data_series"].erase("gradient");
    source_manager::BEAUTIFY_CHART_FORMAT = table;
    xl::ChartObject object = chart(51, "H1:S13");
    ASSERT_EQ(xl::seriesCount(object.chart()), 12);
    h->beautify_chart(object.name(), QStringLiteral("every_key"));
    // The palette starts over after five: series 6 gives (5 % 5 + 1) = 1 again, and series 12
    // gives (11 % 5 + 1) = 2. The shift by 16 is there because the last hex pair of the theme
    // colour, blue, is Excel's highest byte.
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(xl::series(object.chart(), i)->fill().foreColor(), ((i - 1) % 5 + 1) << 16) << i;
}

// A required section that is missing stops the theming at its part: what came before stays styled, nothing
// after it is.
TEST_F(ThemingTest, AMissingSectionStopsAtItsPart)
{
    struct StopCase {
        const char* section;
        // Both checks look at the same chart after the exception: the first at a part done before
        // the stop, the second at a part that should not have been reached.
        std::function<void(const xl::Chart&)> styledBefore, untouchedAfter;
    };
    const auto legendUntouched = [](const xl::Chart& c) {
        EXPECT_NE(xl::legend(c)->font().name(), QStringLiteral("Calibri"));
    };
    // Together the rows pin the order of the parts: title, plot area, data labels, legend, then
    // series with the gap width. Moving a part in the handler can break a row here.
    const std::vector<StopCase> cases{
        {"plot_area",
         [](const xl::Chart& c) { EXPECT_EQ(xl::chartTitle(c)->font().name(), QStringLiteral("Arial")); },
         legendUntouched},
        // A column chart's kind settings are looked up before its labels, shown or not.
        {"chart_types", [](const xl::Chart& c) { EXPECT_EQ(xl::plotArea(c)->fill().foreColor(), 0xF2F2F2); },
         [&](const xl::Chart& c) {
             // Ten points per series would normally show labels under the threshold of 30, so
             // their absence shows the stop came before them.
             EXPECT_FALSE(xl::series(c, 1)->hasDataLabels());
             legendUntouched(c);
         }},
        {"data_series",
         [](const xl::Chart& c) { EXPECT_EQ(xl::legend(c)->font().name(), QStringLiteral("Calibri")); },
         [](const xl::Chart& c) { EXPECT_NE(xl::gapWidth(c), 60); }},
    };
    Json table = *source_manager::BEAUTIFY_CHART_FORMAT;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.section);
        Json theme = Json::parse(kEveryKey);
        theme.erase(row.section);
        table["case"] = theme;
        source_manager::BEAUTIFY_CHART_FORMAT = table;
        xl::ChartObject object = chart(51);
        xl::setHasLegend(object.chart(), true);
        // Caught by hand because the message must name the missing section. ADD_FAILURE records
        // the failure without throwing, so the remaining checks and rows still run.
        try {
            h->beautify_chart(object.name(), QStringLiteral("case"));
            ADD_FAILURE() << "the theming went through";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(error.what(), std::string("the chart theme lacks the key '") + row.section + "'");
        }
        // Nothing is rolled back after the exception, so the parts already styled can be checked
        // here.
        row.styledBefore(object.chart());
        row.untouchedAfter(object.chart());
        object.remove();
    }
}

TEST_F(ThemingTest, TheDevelopmentThemesLoad)
{
    // Loading replaces the fixture's chart table, so the call below finds "business" among the
    // loaded themes. The result shows that theme's own name, "Business".
    ASSERT_TRUE(source_manager::load_development_themes());
    EXPECT_TRUE(source_manager::BEAUTIFY_SHEET_FORMAT->contains("business"));
    EXPECT_TRUE(source_manager::BEAUTIFY_CHART_FORMAT->contains("business"));
    xl::ChartObject object = chart(51);
    xl::setHasLegend(object.chart(), true);
    EXPECT_EQ(h->beautify_chart(object.name(), QStringLiteral("business")),
              Json::array({object.name().toStdString(), "Business"}));
    // A folder that does not exist is reported by returning false, not by an exception.
    EXPECT_FALSE(source_manager::load_development_themes(dir.filePath(QStringLiteral("nowhere"))));
}

} // namespace
} // namespace orv::test
