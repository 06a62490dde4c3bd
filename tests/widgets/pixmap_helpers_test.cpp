/*
 * Tests the two picture helpers: rounded_avatar_pixmap(), which scales a picture to cover a box,
 * crops it around the centre and rounds the corners, and colored_svg_pixmap(), which draws an SVG
 * onto a square. The source pictures are written to a temporary folder first, because both helpers
 * take a path. Their colours encode the position, so a result pixel shows which part of the source
 * it came from. Failing input is covered too: an unreadable picture gives a transparent box, a
 * zero size a null pixmap.
 */
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/widgets/pixmap_helpers.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

// Pictures whose column (or row) index is written into the red channel, so
// that a result pixel tells which source column it came from.
class PixmapHelpersTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Red runs from 0 to 255 across the width and green down the height: at width 200, column 50
    // gets 50 * 255 / 199 = 64. Both sides must be at least 2, since the divisor is the side less
    // one. RGB32 has no alpha, so transparency in a result comes from the helper, and PNG keeps
    // the values exact.
    QString gradient_picture(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixelColor(x, y, QColor(x * 255 / (width - 1), y * 255 / (height - 1), 128));
        const QString path = dir.filePath(QStringLiteral("pic_%1x%2.png").arg(width).arg(height));
        image.save(path);
        return path;
    }

    // An image without pixels passes as well.
    static bool fully_transparent(const QImage& image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() != 0)
                    return false;
        return true;
    }

    QTemporaryDir dir;
};

struct CropCase {
    int width, height;       // source picture
    int first_red, last_red; // expected red of the centre row's first and last column, +-8
    // Expected green of the centre column's first and last row, with the same tolerance.
    int first_green, last_green;
};

class RoundedAvatarCrop : public PixmapHelpersTest, public ::testing::WithParamInterface<CropCase>
{
};

TEST_P(RoundedAvatarCrop, CoversBoxKeepingCentre)
{
    const CropCase c = GetParam();
    // Called with the path alone, so the default box of 40 x 40 and the default radius are under
    // test.
    const QImage result = rounded_avatar_pixmap(gradient_picture(c.width, c.height)).toImage();
    ASSERT_EQ(result.size(), QSize(40, 40));
    EXPECT_TRUE(result.hasAlphaChannel());
    // Samples lie on the middle row and column, because the corners are cut away. The tolerance of
    // 8 absorbs the mixing of neighbouring pixels when the picture is scaled.
    EXPECT_NEAR(result.pixelColor(0, 20).red(), c.first_red, 8);
    EXPECT_NEAR(result.pixelColor(39, 20).red(), c.last_red, 8);
    EXPECT_NEAR(result.pixelColor(20, 0).green(), c.first_green, 8);
    EXPECT_NEAR(result.pixelColor(20, 39).green(), c.last_green, 8);
    // The rounded corner is cut away; the centre is opaque.
    EXPECT_EQ(result.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(result.pixelColor(20, 20).alpha(), 255);
}

// 200 x 100 -> 80 x 40, offset 20: columns 20..59 of 80 show (red 64..189).
// 100 x 300 -> 40 x 120, offset 40: rows 40..79 of 120 show (green 86..169).
INSTANTIATE_TEST_SUITE_P(Pictures, RoundedAvatarCrop,
                         ::testing::Values(CropCase{100, 100, 0, 255, 0, 255},
                                           CropCase{200, 100, 64, 189, 0, 255},
                                           CropCase{100, 300, 0, 255, 86, 169}));

TEST_F(PixmapHelpersTest, OddSurplusCutsOneLessOnTheLeft)
{
    // 43 x 40 at box 40: surplus 3, offset 1: one column cut at the left, two at the right.
    QImage image(43, 40, QImage::Format_RGB32);
    // The height already equals the box, so nothing is scaled and the colours stay exact. Column 0
    // is red and columns 41 and 42 are blue; a crop at offset 1 shows columns 1 to 40, all green.
    for (int x = 0; x < 43; ++x)
        for (int y = 0; y < 40; ++y)
            image.setPixelColor(x, y, x == 0 ? Qt::red : (x >= 41 ? Qt::blue : Qt::green));
    const QString path = dir.filePath(QStringLiteral("odd.png"));
    image.save(path);
    // Radius 0 keeps the corners, so every row of the edge columns can be checked.
    const QImage result = rounded_avatar_pixmap(path, 40, 40, 0).toImage();
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(result.pixelColor(0, y), QColor(Qt::green));
        EXPECT_EQ(result.pixelColor(39, y), QColor(Qt::green));
    }
}

TEST_F(PixmapHelpersTest, RadiusZeroSquareAndHalfSideCircle)
{
    const QString path = gradient_picture(40, 40);
    EXPECT_EQ(rounded_avatar_pixmap(path, 40, 40, 0).toImage().pixelColor(0, 0).alpha(), 255);
    // A radius of 30 exceeds half the side and acts like 20, a full circle. Pixel (3, 3) lies
    // about 23 from the centre and is cut, while the middle of the top edge is still covered.
    const QImage circle = rounded_avatar_pixmap(path, 40, 40, 30).toImage();
    EXPECT_EQ(circle.pixelColor(3, 3).alpha(), 0);
    EXPECT_EQ(circle.pixelColor(20, 0).alpha() > 100, true);
}

TEST_F(PixmapHelpersTest, MissingOrBrokenPictureGivesTransparentBox)
{
    QFile broken(dir.filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closed first, so that the bytes are on disk when the helper reads the file.
    broken.close();
    // A missing file, a file that doesn't decode and an empty path all end the same way: a box of
    // the requested size with nothing in it, not a null pixmap.
    for (const QString& path : {dir.filePath(QStringLiteral("missing.png")), broken.fileName(), QString()}) {
        const QPixmap result = rounded_avatar_pixmap(path, 40, 40, 8);
        ASSERT_EQ(result.size(), QSize(40, 40));
        EXPECT_TRUE(fully_transparent(result.toImage()));
    }
    // With either side 0 there is no box to fill, and the result is null even for a good picture.
    EXPECT_TRUE(rounded_avatar_pixmap(gradient_picture(10, 10), 0, 40).isNull());
    EXPECT_TRUE(rounded_avatar_pixmap(gradient_picture(10, 10), 40, 0).isNull());
}

TEST_F(PixmapHelpersTest, SvgSquareIgnoresColourAndStretches)
{
    QFile svg(dir.filePath(QStringLiteral("wide.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>"
              "<rect width='20' height='10' fill='#00ff00'/></svg>");
    svg.close();
    const QImage red = colored_svg_pixmap(svg.fileName(), 32, QStringLiteral("red")).toImage();
    const QImage blue = colored_svg_pixmap(svg.fileName(), 32, QStringLiteral("#0000ff")).toImage();
    ASSERT_EQ(red.size(), QSize(32, 32));
    // The colour argument has no effect on the result; the SVG keeps its own green.
    EXPECT_EQ(red, blue);
    // The 2:1 view box is stretched onto the whole square.
    EXPECT_EQ(red.pixelColor(16, 1), QColor(0, 255, 0));
    // Keeping the 2:1 shape would give 32 x 16, centred on rows 8 to 23, and leave rows 1 and 30
    // transparent.
    EXPECT_EQ(red.pixelColor(16, 30), QColor(0, 255, 0));

    // Same rule as for avatars: a missing file gives a transparent square, and size 0 a null
    // pixmap.
    EXPECT_TRUE(fully_transparent(
        colored_svg_pixmap(dir.filePath(QStringLiteral("none.svg")), 16, QStringLiteral("red")).toImage()));
    EXPECT_TRUE(colored_svg_pixmap(svg.fileName(), 0, QStringLiteral("red")).isNull());
}

} // namespace
} // namespace orv
