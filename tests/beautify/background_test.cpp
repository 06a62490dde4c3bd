#include "beautify/beautify_fixture.h"

#include "app_config/environment.h"
#include "data/source_manager/source_themes.h"
#include "platform/excel/range_format.h"
#include "tool/excel_utility/sheet_beautify_bg.h"

#include <QCryptographicHash>
#include <QFile>

#include <future>

namespace orv::test
{
namespace
{

using excel_utility::beautify_sheet_bg;
using excel_utility::FileEngine;
using excel_utility::sheet_themes_copy;

QByteArray digest(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class BackgroundTest : public BeautifyTest
{
  protected:
    // The copy opened again in the shared engine, for reading back.
    xl::Worksheet reopen(const QString& path)
    {
        reopened_ = engine().workbooks().open(path);
        return reopened_->activeSheet().value();
    }
    void TearDown() override
    {
        if (reopened_ && reopened_->isOpen())
            reopened_->close(false);
        BeautifyTest::TearDown();
    }
    FileEngine files{engine()};

  private:
    std::optional<xl::Workbook> reopened_;
};

TEST_F(BackgroundTest, StylesTheCopyAndSavesItInPlace)
{
    const QString path = typed_file(QStringLiteral("copy"));
    handler.reset();
    const auto result = beautify_sheet_bg(path, QStringLiteral("business"), sheet_themes_copy(), &files);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->display_name, QStringLiteral("Business"));
    EXPECT_EQ(result->theme_key, QStringLiteral("business"));
    EXPECT_EQ(result->temp_file, path);
    EXPECT_FALSE(result->sheet_title.isEmpty());

    const xl::Worksheet ws = reopen(path);
    const xl::Font header(ws.range(QStringLiteral("A1:F1")));
    EXPECT_TRUE(header.bold());
    EXPECT_EQ(header.color(), excel_colour(0xFFFFFF));
    EXPECT_EQ(xl::Interior(ws.range(QStringLiteral("A1:F1"))).color(), excel_colour(0x1F4E78));
    EXPECT_EQ(xl::Font(ws.range(QStringLiteral("A2:F13"))).name(), QStringLiteral("Arial"));
    EXPECT_EQ(xl::Interior(ws.range(QStringLiteral("A2:F2"))).color(), excel_colour(0xDDEBF7));
    EXPECT_FALSE(xl::Interior(ws.range(QStringLiteral("A3:F3"))).hasFill());
    EXPECT_EQ(xl::numberFormat(ws.range(QStringLiteral("B2:B13"))).value_or(QString()),
              QStringLiteral("#,##0"));
    EXPECT_EQ(xl::numberFormat(ws.range(QStringLiteral("E2:E13"))).value_or(QString()),
              QStringLiteral("¥#,##0.00")); // as it was written
    EXPECT_EQ(xl::numberFormat(ws.range(QStringLiteral("F2:F13"))).value_or(QString()),
              QStringLiteral("0.00%"));
    EXPECT_EQ(xl::Border(ws.range(QStringLiteral("C5")), xl::xlEdgeLeft).color(), excel_colour(0x9BC2E6));
    EXPECT_NEAR(ws.range(QStringLiteral("A1")).columnWidth(), 27, 0.6);
    EXPECT_TRUE(log().contains(QStringLiteral("finish beautify sheet bg; 已应用business主题样式到后台")));
}

// The worker reads only the table it was handed: a bundle reload on the GUI
// thread meanwhile changes nothing of its run.
TEST_F(BackgroundTest, UsesItsOwnCopyOfTheThemeTable)
{
    const QString path = typed_file(QStringLiteral("copy"));
    handler.reset();
    const auto themes = sheet_themes_copy();
    source_manager::BEAUTIFY_SHEET_FORMAT = Json{{"business", {{"name", "Replaced"}}}};
    const auto result = beautify_sheet_bg(path, QStringLiteral("dark"), themes, &files);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->theme_key, QStringLiteral("dark"));
}

// A theme that lacks the style a column needs fails the run: nothing is
// saved, and the copy is the file it was.
TEST_F(BackgroundTest, AFailedRunLeavesTheFileUnchanged)
{
    const QString path = typed_file(QStringLiteral("copy"));
    handler.reset();
    Json themes = *sheet_themes_copy();
    themes["business"].erase("currency");
    const QByteArray before = digest(path);
    const auto result =
        beautify_sheet_bg(path, QStringLiteral("business"), std::make_shared<const Json>(themes), &files);
    EXPECT_FALSE(result);
    EXPECT_EQ(digest(path), before);
    EXPECT_TRUE(log().contains(QStringLiteral("应用主题样式时出错: ")));
    EXPECT_FALSE(beautify_sheet_bg(path, {}, std::make_shared<const Json>(Json::object()), &files));
}

TEST_F(BackgroundTest, AHeaderOnlyCopyGetsItsHeaderOnly)
{
    const QString path = typed_file(QStringLiteral("copy"), 0);
    handler.reset();
    ASSERT_TRUE(beautify_sheet_bg(path, QStringLiteral("business"), sheet_themes_copy(), &files));
    const xl::Worksheet ws = reopen(path);
    EXPECT_DOUBLE_EQ(xl::Font(ws.range(QStringLiteral("A1:F1"))).size(), 11);
    EXPECT_EQ(xl::Font(ws.range(QStringLiteral("A1:F1"))).color(), excel_colour(0xFFFFFF));
}

// On a worker thread with an engine of its own: the user's engine sees no
// document come or go.
TEST_F(BackgroundTest, RunsOnAWorkerThreadOnASecondEngine)
{
    const QString path = typed_file(QStringLiteral("copy"));
    const int live_books = engine().workbooks().count();
    auto run = std::async(std::launch::async, [path, themes = sheet_themes_copy()] {
        return beautify_sheet_bg(path, QStringLiteral("vibrant_green"), themes);
    });
    const auto result = run.get();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->theme_key, QStringLiteral("vibrant_green"));
    EXPECT_EQ(engine().workbooks().count(), live_books);
}

} // namespace
} // namespace orv::test
