// The gallery's pictures: which theme names make a path, how a card cuts a
// picture to its slot, and where the large preview opens.
#include "ui/dialogs/theme_preview_picture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace orv
{
namespace
{

// The folder is not created here, so a path has to come from the name alone. Two dots inside a
// longer name such as "v1..2" are fine; a name that is just dots, or holds a separator or control
// character, gives nullopt.
TEST(ThemePreviewPicture, OnlyAPlainFileNameMakesAPath)
{
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pic"));
    const struct {
        const char* name;
        QString theme;
        bool safe;
    } cases[] = {
        {"plain", QStringLiteral("business_blue"), true},
        {"dots inside", QStringLiteral("v1..2"), true},
        {"unicode", QStringLiteral("商务蓝"), true},
        {"empty", QString(), false},
        {"dot", QStringLiteral("."), false},
        {"dot dot", QStringLiteral(".."), false},
        {"parent", QStringLiteral("../outside"), false},
        {"deep parent", QStringLiteral("../../../../etc/passwd"), false},
        {"absolute", QStringLiteral("/etc/passwd"), false},
        {"sub folder", QStringLiteral("chart/business"), false},
        {"backslash", QStringLiteral("..\\outside"), false},
        {"new line", QStringLiteral("a\nb"), false},
        {"nul", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false},
        {"escape", QStringLiteral("a\x1b[0m"), false},
    };
    for (const auto& c : cases) {
        const std::optional<QString> path = theme_preview_path(folder, c.theme);
        EXPECT_EQ(path.has_value(), c.safe) << c.name;
        if (path) {
            EXPECT_EQ(*path, QDir(folder).absoluteFilePath(c.theme + QStringLiteral(".png"))) << c.name;
        }
    }
}

TEST(ThemePreviewPicture, CardPictureFillsTheSlotWidthAndKeepsItsTop)
{
    const QTemporaryDir dir;
    // Uses EXPECT_TRUE because an ASSERT macro needs a void function, and this lambda returns the
    // path.
    const auto write = [&](const char* name, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path));
        return path;
    };
    // The width is scaled to 370 first and the height follows: 1000 x 200 becomes 370 x 74 and is
    // cut to 63, while 1000 x 100 becomes 370 x 37 and stays uncut. 20000 x 1 would be 0.0185 rows
    // high, so the result is null.
    const struct {
        const char* name;
        QString path;
        QSize expected; // empty: no picture
    } cases[] = {
        {"taller than the slot: top rows", write("tall.png", {1000, 200}), {370, 63}},
        {"lower than the slot: whole", write("low.png", {1000, 100}), {370, 37}},
        {"narrow: enlarged", write("narrow.png", {185, 20}), {370, 40}},
        {"so wide it has no height", write("line.png", {20000, 1}), {}},
        {"missing", dir.filePath(QStringLiteral("none.png")), {}},
    };
    for (const auto& c : cases) {
        const QPixmap picture = card_picture(c.path, 370, 63);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(picture.isNull()) << c.name;
        } else {
            EXPECT_EQ(picture.size(), c.expected) << c.name;
        }
    }

    // A file that is no picture at all gives no picture, not a division by zero.
    QFile broken(dir.filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The PNG signature is right but no valid chunk follows, so the content fails and not merely
    // the file name.
    broken.write("\x89PNG\r\n\x1a\n not really");
    broken.close();
    EXPECT_TRUE(card_picture(broken.fileName(), 370, 63).isNull());
}

TEST(ThemePreviewPicture, PreviewOpensBesideTheCursorInsideTheScreen)
{
    // Normally the preview opens 20 right of and below the cursor. At x 1800 it flips to the left,
    // 840 before the cursor: 960. At y 1000 it is held 680 above the last row instead: 1079 - 680
    // = 399. On the small screen x is held too: 1023 - 840 = 183. The last case is the same screen
    // shifted by 1920, so the screen's own origin must be counted in.
    const struct {
        QRect screen;
        QPoint cursor;
        QPoint expected;
    } cases[] = {
        {{0, 0, 1920, 1080}, {100, 100}, {120, 120}},    {{0, 0, 1920, 1080}, {1800, 100}, {960, 120}},
        {{0, 0, 1920, 1080}, {500, 1000}, {520, 399}},   {{0, 0, 1024, 768}, {600, 300}, {183, 87}},
        {{1920, 0, 1024, 768}, {2520, 300}, {2103, 87}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(preview_position(c.cursor, c.screen), c.expected) << c.cursor.x() << "," << c.cursor.y();
}

} // namespace
} // namespace orv
