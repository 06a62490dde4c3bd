/*
 * Checks the arithmetic behind the main window's geometry: its size per screen width, where a
 * stored position ends up, and the small square it shrinks to. The functions take plain numbers
 * and rectangles, so no window or real screen is needed. Two of the checks run from tables, where
 * each row holds the inputs with the expected result.
 */
#include "ui/main_window/window_placement.h"

#include <gtest/gtest.h>

namespace orv::test
{

// The screen width is the input; the other fields are the expected results.
struct ScaleCase {
    int screen_width;
    QSize actual;
    int font_size;
    int icon_size;
};

class WindowScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(WindowScaleTest, SizesFollowTheScreenWidthWithAFloor)
{
    const ScaleCase& c = GetParam();
    const WindowScale scale = window_scale(c.screen_width);
    EXPECT_EQ(scale.actual, c.actual);
    EXPECT_EQ(scale.font_size, c.font_size);
    EXPECT_EQ(scale.icon_size, c.icon_size);
}

// Values scale from a 1920-wide screen and are truncated. A width of 2560 gives 1080 * 4 / 3 =
// 1440, 160 * 4 / 3 = 213 and a font of 11 * 4 / 3 = 14. Only the window size has a floor: at 1280
// it stays 1080 x 160 while the font drops to 7 and the icons to 32.
INSTANTIATE_TEST_SUITE_P(Screens, WindowScaleTest,
                         ::testing::Values(ScaleCase{1920, {1080, 160}, 11, 48},
                                           ScaleCase{1280, {1080, 160}, 7, 32},
                                           ScaleCase{1536, {1080, 160}, 8, 38},
                                           ScaleCase{2560, {1440, 213}, 14, 64},
                                           ScaleCase{3840, {2160, 320}, 22, 96}));

// A missing x or y means that none was stored. The name only labels a failure; the test's own name
// comes from the row's index.
struct PlaceCase {
    const char* name;
    std::optional<int> x;
    std::optional<int> y;
    QPoint expected;
};

class PlaceWindowTest : public ::testing::TestWithParam<PlaceCase>
{
};

// One 1920 x 1080 screen with a 40 px panel at the bottom, and a second
// screen to its right.
TEST_P(PlaceWindowTest, StoredPositionsLandOnAPresentScreen)
{
    const PlaceCase& c = GetParam();
    const QRect screen(0, 0, 1920, 1080);
    // The second area starts at x = 1920 and ends at 3200, so a window 1080 wide can have its left
    // edge at 2120 at most.
    const QList<QRect> available{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    EXPECT_EQ(place_window(c.x, c.y, QSize(1080, 160), screen, available), c.expected) << c.name;
}

// The default is the top right: x = 1920 - 1080 = 840, y = 10. A stored x of 0 discards the stored
// y too, while a missing y alone takes the default 10 and keeps x. Other positions are clamped
// into one screen's usable area: the lowest y on the first is 1040 - 160 = 880. A position off
// every screen is clamped into the first.
INSTANTIATE_TEST_SUITE_P(Positions, PlaceWindowTest,
                         ::testing::Values(PlaceCase{"none stored", std::nullopt, std::nullopt, {840, 10}},
                                           PlaceCase{"x zero means none", 0, 300, {840, 10}},
                                           PlaceCase{"inside is kept", 200, 300, {200, 300}},
                                           PlaceCase{"right edge exactly", 840, 10, {840, 10}},
                                           PlaceCase{
                                               "one past the right edge is clamped", 841, 10, {840, 10}},
                                           PlaceCase{"below the usable area", 100, 1000, {100, 880}},
                                           PlaceCase{"negative coordinates", -500, -40, {0, 0}},
                                           PlaceCase{"wholly on the second screen", 2000, 100, {2000, 100}},
                                           PlaceCase{"hanging off the second screen", 2500, 100, {2120, 100}},
                                           PlaceCase{"off every screen", 9000, 9000, {840, 880}},
                                           PlaceCase{"x without y", 300, std::nullopt, {300, 10}}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The second argument is the screen's last pixel column, 1919 for a width of 1920. In the odd case
// half of 213 is 106.5, and 2559 - 106.5 - 20 = 2432.5 is truncated to 2432. Truncating the side
// to 106 first would give 2433, so the half must be kept until the end.
TEST(ShrinkTarget, SquareOfHalfTheHeightInsideTheScreen)
{
    // Fits: right edge 1919 - 80 - 20.
    EXPECT_EQ(shrink_target(QRect(840, 10, 1080, 160), 1919), QRect(1819, 10, 80, 80));
    // Dragged past the screen's right edge: kept 20 px inside it.
    EXPECT_EQ(shrink_target(QRect(1000, 10, 1080, 160), 1919), QRect(1819, 10, 80, 80));
    // Odd height: a half-pixel square truncated.
    EXPECT_EQ(shrink_target(QRect(1120, 10, 1440, 213), 2559), QRect(2432, 10, 106, 106));
}

} // namespace orv::test
