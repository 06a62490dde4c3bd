#include "beautify/beautify_fixture.h"

#include "data/source_manager/source_themes.h"
#include "platform/excel/range_format.h"
#include "tool/excel_utility/sheet_themes.h"

#include <QDir>
#include <QImage>

namespace orv::test
{
namespace
{

using PictureTest = BeautifyTest;

TEST_F(PictureTest, StylesTheSheetAndSavesA600By200Picture)
{
    handler = typed_workbook();
    const QString folder = path(QStringLiteral("pictures/new"));
    const QString saved = handler->save_sheet_as_image(QStringLiteral("business"), folder);
    EXPECT_EQ(saved, QDir(folder).filePath(QStringLiteral("business.png")));
    const QImage picture(saved);
    EXPECT_EQ(picture.size(), QSize(600, 200));
    EXPECT_EQ(xl::Interior(range(QStringLiteral("A1:F1"))).color(), excel_colour(0x1F4E78));
}

TEST_F(PictureTest, AFailedStylingGivesNoPicture)
{
    handler = typed_workbook(3);
    range(QStringLiteral("A1:F4")).clearContents();
    EXPECT_TRUE(handler->save_sheet_as_image(QStringLiteral("business"), dir.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("business.png"))));

    handler = typed_workbook(3);
    Json themes = *source_manager::BEAUTIFY_SHEET_FORMAT;
    themes["business"].erase("header");
    source_manager::BEAUTIFY_SHEET_FORMAT = themes;
    EXPECT_TRUE(handler->save_sheet_as_image(QStringLiteral("business"), dir.path()).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.png")}).isEmpty());
}

TEST_F(PictureTest, AKeyThatIsNoFileNameIsRefused)
{
    handler = typed_workbook(3);
    Json themes = *source_manager::BEAUTIFY_SHEET_FORMAT;
    themes["../escaped"] = themes["business"];
    source_manager::BEAUTIFY_SHEET_FORMAT = themes;
    QDir(dir.path()).mkpath(QStringLiteral("out"));
    EXPECT_TRUE(
        handler->save_sheet_as_image(QStringLiteral("../escaped"), path(QStringLiteral("out"))).isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("escaped.png"))));
}

TEST(FileSafeKeyTest, OneComponentOnly)
{
    for (const char* key : {"business", "vibrant_green", "商务蓝", "dark-2"})
        EXPECT_TRUE(excel_utility::is_file_safe_key(QString::fromUtf8(key))) << key;
    for (const char* key : {"", "../x", "a/b", "a\\b", ".hidden", "x.", "con:1", "a\nb", "tab\t"})
        EXPECT_FALSE(excel_utility::is_file_safe_key(QString::fromUtf8(key))) << key;
    EXPECT_FALSE(excel_utility::is_file_safe_key(QString(101, QLatin1Char('a'))));
}

} // namespace
} // namespace orv::test
