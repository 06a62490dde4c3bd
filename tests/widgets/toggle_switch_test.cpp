/*
 * Drives ToggleSwitch through setChecked, toggle and synthetic mouse events, and checks the state,
 * the toggled signal and the knob's slide separately. A Recorder collects the emitted values,
 * while settled() tells when the slide has ended and the final knob position can be read. State
 * and signal change at once, but the position follows only as the event loop runs, so position
 * checks come after a wait.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "ui/widgets/toggle_switch.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

using test::Recorder;

// Also true before the first slide has started, so a wait on it means something only once a change
// has begun an animation.
bool settled(const ToggleSwitch& sw)
{
    return sw.animation()->state() == QAbstractAnimation::Stopped;
}

TEST(ToggleSwitchTest, SetCheckedEmitsOncePerChangeAndSlidesLinearly)
{
    ToggleSwitch sw;
    EXPECT_EQ(sw.size(), QSize(60, 30));
    EXPECT_DOUBLE_EQ(sw.get_circle_position(), 2);
    Recorder<bool> toggled(&sw, &ToggleSwitch::toggled);

    sw.setChecked(false);
    EXPECT_TRUE(toggled.values.empty());
    EXPECT_TRUE(settled(sw));

    bool state_seen_by_slot = false;
    // The slot reads isChecked() while the signal is being delivered, so the switch must store its
    // new state before it emits.
    QObject::connect(&sw, &ToggleSwitch::toggled, &sw, [&](bool) { state_seen_by_slot = sw.isChecked(); });
    sw.setChecked(true);
    sw.setChecked(true);
    EXPECT_EQ(toggled.values, std::vector<bool>{true});
    EXPECT_TRUE(state_seen_by_slot);
    EXPECT_EQ(sw.animation()->easingCurve().type(), QEasingCurve::Linear);
    ASSERT_TRUE(test::wait_until([&] { return settled(sw); }));
    EXPECT_DOUBLE_EQ(sw.get_circle_position(), 32);

    sw.toggle();
    EXPECT_EQ(toggled.values, (std::vector<bool>{true, false}));
    ASSERT_TRUE(test::wait_until([&] { return settled(sw); }));
    EXPECT_DOUBLE_EQ(sw.get_circle_position(), 2);
}

TEST(ToggleSwitchTest, KnobTravelFollowsSize)
{
    ToggleSwitch sw(nullptr, 80, 40, QStringLiteral("#007BFF"), QStringLiteral("#FF8800"),
                    QStringLiteral("#ffffff"), 20);
    sw.setChecked(true);
    ASSERT_TRUE(test::wait_until([&] { return settled(sw); }));
    // Both sizes fit width - height + 2: 60 - 30 + 2 = 32 for the default and 80 - 40 + 2 = 42
    // here.
    EXPECT_DOUBLE_EQ(sw.get_circle_position(), 42);
    EXPECT_EQ(sw.animation()->endValue().toDouble(), 42.0);
}

TEST(ToggleSwitchTest, ClickDuringSlideReversesFromKnobForFullDuration)
{
    ToggleSwitch sw(nullptr, 60, 30, QStringLiteral("#4cd964"), QStringLiteral("#ccc"),
                    QStringLiteral("#ffffff"), 400);
    sw.show();
    Recorder<bool> toggled(&sw, &ToggleSwitch::toggled);
    test::press(&sw);
    // The knob must have left its rest at 2 and still be moving, otherwise the reversal would have
    // no midway start value to check.
    ASSERT_TRUE(test::wait_until([&] { return sw.get_circle_position() > 4 && !settled(sw); }));
    test::press(&sw, Qt::RightButton);
    EXPECT_EQ(toggled.values, (std::vector<bool>{true, false}));
    const double start = sw.animation()->startValue().toDouble();
    EXPECT_GT(start, 2);
    EXPECT_LT(start, 32);
    EXPECT_EQ(sw.animation()->duration(), 400);
    // No event loop runs between the press and this check, so a restarted animation still stands
    // at 0.
    EXPECT_EQ(sw.animation()->currentTime(), 0);
    ASSERT_TRUE(test::wait_until([&] { return settled(sw); }));
    EXPECT_DOUBLE_EQ(sw.get_circle_position(), 2);
}

TEST(ToggleSwitchTest, DoubleClickTogglesTwice)
{
    ToggleSwitch sw;
    sw.show();
    Recorder<bool> toggled(&sw, &ToggleSwitch::toggled);
    test::click(&sw);
    const QPoint pos = sw.rect().center();
    // Qt delivers the second press of a double click as this event type, so a switch handling only
    // plain presses would miss it.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, sw.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&sw, &dbl);
    EXPECT_EQ(toggled.values, (std::vector<bool>{true, false}));
}

TEST(ToggleSwitchTest, SetColorsRepaintsWithoutSlideOrSignal)
{
    ToggleSwitch sw(nullptr, 60, 30, QStringLiteral("#4cd964"), QStringLiteral("#ccc"),
                    QStringLiteral("#ffffff"), 10);
    sw.setChecked(true);
    ASSERT_TRUE(test::wait_until([&] { return settled(sw); }));
    Recorder<bool> toggled(&sw, &ToggleSwitch::toggled);
    sw.setColors(QStringLiteral("#ff0000"), QStringLiteral("#00ff00"), QStringLiteral("#0000ff"));
    sw.setAnimationDuration(123);
    EXPECT_TRUE(toggled.values.empty());
    EXPECT_TRUE(settled(sw));
    EXPECT_EQ(sw.animation()->duration(), 123);
    QImage image(sw.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    sw.render(&image);
    // The checked knob rests at 32, so x = 15 lies on the track and shows the first colour given
    // to setColors.
    EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
}

} // namespace
} // namespace orv
