// The theme renderer on the engine: every theme of the tables at the
// gallery's sizes, each on a freshly opened sample, nothing left open or
// saved whatever happens, and the list of themes.
#include "support/engine_environment.h"

#include "data/source_manager/source_themes.h"
#include "platform/excel/chart_format.h"
#include "tool/devtools/theme_renderer.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <sstream>

namespace orv::devtools
{
namespace
{

// Renders themes to PNG files through the engine and checks the pictures, the report and the
// number of workbooks left open. The theme tables are globals of the source manager: SetUp loads
// them, a test may replace one, and save_beautify_image then works through whatever the table
// holds. The fixture keeps a copy of the full sheet table so that a test can cut the global down
// more than once. Output goes below the test's own folder, given in the options that each test
// adjusts before its run.
class ThemeRenderer : public test::EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Must succeed before the next line, which reads the optional table without checking it.
        ASSERT_TRUE(source_manager::load_development_themes(QStringLiteral(ORV_FORMAT_DIR "/themes")));
        sheet_themes_ = *source_manager::BEAUTIFY_SHEET_FORMAT;
        options_.output_folder = path(QStringLiteral("pic"));
        options_.pause_ms = 0;
    }

    // Keeps only the named sheet themes, in the given order.
    void use_sheet_themes(const std::vector<const char*>& keys)
    {
        Json table = Json::object();
        // Taken from the saved copy, not from the global, so a second call can name themes that
        // the first one dropped. An unknown key throws.
        for (const char* key : keys)
            table[key] = sheet_themes_.at(key);
        source_manager::BEAUTIFY_SHEET_FORMAT = table;
    }

    int open_workbooks() const { return test::engine().workbooks().count(); }

    Json sheet_themes_;
    RenderOptions options_;
};

TEST_F(ThemeRenderer, EverySheetThemeGetsAGalleryPictureUnderItsKey)
{
    const RenderReport report = save_beautify_image(QStringLiteral("sheet"), options_);
    QStringList expected;
    for (const auto& [key, theme] : sheet_themes_.items())
        expected << QDir(options_.output_folder).filePath(QString::fromStdString(key) + ".png");
    // The report lists full paths in the order of the table, so the order of the run is checked
    // too.
    EXPECT_EQ(report.written, expected);
    EXPECT_TRUE(report.failed.isEmpty());
    for (const QString& picture : expected)
        EXPECT_EQ(QImage(picture).size(), QSize(600, 200)) << picture.toStdString();
    EXPECT_EQ(open_workbooks(), 0);
}

TEST_F(ThemeRenderer, EveryChartThemeGetsAGalleryPictureAndTheChartKeepsItsTitle)
{
    const RenderReport report = save_beautify_image(QStringLiteral("chart"), options_);
    ASSERT_EQ(report.written.size(), int(source_manager::BEAUTIFY_CHART_FORMAT->size()));
    for (const QString& picture : report.written)
        EXPECT_EQ(QImage(picture).size(), chart_picture_size) << picture.toStdString();
    EXPECT_EQ(open_workbooks(), 0);

    // Theming a chart that has a title keeps the title's text.
    const QString sample = path(QStringLiteral("chart.ods"));
    // Writes the sample to the given path; the factory then opens it like any workbook, and the
    // theme is applied without the renderer.
    make_chart_sample(platform_handler_factory(), sample);
    auto handler = platform_handler_factory()(sample);
    handler->beautify_chart(ExcelHandler::VESK_BEAUTIFY_CHART_NAME, QStringLiteral("business"));
    const xl::Chart chart =
        handler->active_sheet().chartObjects().item(ExcelHandler::VESK_BEAUTIFY_CHART_NAME).chart();
    EXPECT_EQ(xl::chartTitle(chart)->text(), QStringLiteral("Orders by region"));
    handler->close(true);
}

TEST_F(ThemeRenderer, EachThemeStylesAFreshSample)
{
    // A theme after another gives the same picture as the theme alone.
    use_sheet_themes({"dark", "business"});
    // Two folders keep the runs apart: here business follows dark, in the second run it is the
    // only theme. Formatting carried over from dark would make the two business pictures differ.
    options_.output_folder = path(QStringLiteral("after"));
    save_beautify_image(QStringLiteral("sheet"), options_);
    use_sheet_themes({"business"});
    options_.output_folder = path(QStringLiteral("alone"));
    save_beautify_image(QStringLiteral("sheet"), options_);
    const QImage after(path(QStringLiteral("after/business.png")));
    // Needed because two null images compare equal, which would let the next check pass without
    // any picture.
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(after, QImage(path(QStringLiteral("alone/business.png"))));
    // Shows that the themes can be told apart at all; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(after, QImage(path(QStringLiteral("after/dark.png"))));
}

TEST_F(ThemeRenderer, AddingMakesOnlyTheMissingPictures)
{
    use_sheet_themes({"business", "modern"});
    QDir().mkpath(options_.output_folder);
    QFile kept(QDir(options_.output_folder).filePath(QStringLiteral("business.png")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    // Closing writes the bytes out before the renderer looks at the folder, and lets the same
    // object be opened again for reading.
    kept.close();
    options_.is_add = true;
    const RenderReport report = save_beautify_image(QStringLiteral("sheet"), options_);
    // The existing file is not even a picture, so its name alone decides. Skipped themes are
    // listed by key, written ones by path.
    EXPECT_EQ(report.skipped, QStringList{QStringLiteral("business")});
    EXPECT_EQ(report.written,
              QStringList{QDir(options_.output_folder).filePath(QStringLiteral("modern.png"))});
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

TEST_F(ThemeRenderer, AFailedThemeLeavesNoWorkbookOpen)
{
    // The sample's chart is gone by the time the theme looks for it.
    int opened = 0;
    options_.open = [&opened](const QString& file) {
        auto handler = platform_handler_factory()(file);
        // A call with an empty name is handed through uncounted; only opening a real file counts
        // and loses its chart.
        if (!file.isEmpty()) {
            ++opened;
            handler->active_sheet().chartObjects().item(ExcelHandler::VESK_BEAUTIFY_CHART_NAME).remove();
        }
        return handler;
    };
    EXPECT_THROW(save_beautify_image(QStringLiteral("chart"), options_), std::exception);
    // One opening means that the run stopped at the first failure and did not try the next theme.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(open_workbooks(), 0);
}

TEST_F(ThemeRenderer, ASheetThemeThatCannotBeWrittenIsReportedAndTheRunGoesOn)
{
    use_sheet_themes({"business", "modern"});
    // A folder in the place of one picture: that picture cannot be written.
    QDir().mkpath(QDir(options_.output_folder).filePath(QStringLiteral("business.png")));
    const RenderReport report = save_beautify_image(QStringLiteral("sheet"), options_);
    // The run continues past the failure: business is listed by key as failed, and modern is still
    // written.
    EXPECT_EQ(report.failed, QStringList{QStringLiteral("business")});
    EXPECT_EQ(report.written.size(), 1);
    EXPECT_EQ(open_workbooks(), 0);
    EXPECT_TRUE(log().contains(QStringLiteral("保存工作表为图片时出错: ")));
}

TEST_F(ThemeRenderer, RefusesUnknownTypesAndUnsafeKeys)
{
    EXPECT_THROW(save_beautify_image(QStringLiteral("table"), options_), std::invalid_argument);
    Json table = Json::object();
    // Joined to the output folder "pic", this key would lead to "escape.png" beside that folder,
    // which is the path checked below.
    table["../escape"] = sheet_themes_.at("business");
    source_manager::BEAUTIFY_SHEET_FORMAT = table;
    EXPECT_THROW(save_beautify_image(QStringLiteral("sheet"), options_), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escape.png"))));
    EXPECT_EQ(open_workbooks(), 0);
}

TEST(ThemeList, PrintsOneLinePerThemeAndStopsAtAnIncompleteOne)
{
    // Runs without the fixture, so it puts the global back itself. The copy is the whole optional,
    // which also restores a table that was not set.
    const std::optional<Json> saved = source_manager::BEAUTIFY_CHART_FORMAT;
    source_manager::BEAUTIFY_CHART_FORMAT = Json::parse(R"({
        "a": {"name": "Alpha", "category": "Classic", "desc": "First"},
        "b": {"name": "Beta", "category": "Bold"},
        "c": {"name": "Gamma", "category": "Classic", "desc": "Third"}})");
    std::ostringstream out;
    EXPECT_THROW(get_beautify_list(QStringLiteral("chart"), out), std::runtime_error);
    // Theme b has no "desc" and ends the run. The line for a was already written and stays; c is
    // complete but is never reached.
    EXPECT_EQ(out.str(), "主题名：Alpha, 类别:  Classic, 描述: First\n");
    // Reached even when a check above fails, since EXPECT macros do not leave the test as ASSERT
    // macros do.
    source_manager::BEAUTIFY_CHART_FORMAT = saved;
}

} // namespace
} // namespace orv::devtools
