/*
 * Tests IconToggleSwitch and its TipPopup through real widgets: state, painted pixels, slide
 * animation, signals and popup text. The fixture writes two one-colour icons to a temporary folder
 * and hands out options that point at them, so a sampled pixel tells whether an icon, the knob or
 * the bare track lies there. Slides and hide timers run in real time, so the tests wait for a
 * condition before they read an end position. The TipPopup tests at the end build the popup
 * directly on a plain parent widget, without a switch.
 */
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/widgets/floor_div.h"
#include "ui/widgets/icon_toggle_switch.h"
#include "ui/widgets/tip_popup.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

using test::Recorder;

// Pure red and pure blue tones differ by 400 under near(), so one icon can't pass for the other.
const QColor kOnIcon(200, 0, 0);
const QColor kOffIcon(0, 0, 200);

// Two plain square icons, so that painted pixels tell which end shows.
class IconToggleSwitchTest : public ::testing::Test
{
  protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs without its folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        on_path = dir.filePath(QStringLiteral("on.png"));
        off_path = dir.filePath(QStringLiteral("off.png"));
        QImage on(100, 100, QImage::Format_ARGB32);
        on.fill(kOnIcon);
        on.save(on_path);
        QImage off(100, 100, QImage::Format_ARGB32);
        off.fill(kOffIcon);
        off.save(off_path);
    }

    // The three tips all differ, so a test can tell which one reached the popup or the tooltip.
    // The short duration keeps the waits for the end of a slide brief.
    IconToggleSwitch::Options options(bool checked = false) const
    {
        IconToggleSwitch::Options o;
        o.on_icon_path = on_path;
        o.off_icon_path = off_path;
        o.default_state = checked;
        o.duration = 60;
        o.on_tip = QStringLiteral("on tip");
        o.off_tip = QStringLiteral("off tip");
        o.hover_tip = QStringLiteral("hover");
        return o;
    }

    // Passing DrawChildren alone leaves out the window background that render() draws by default,
    // so pixels the widget doesn't paint stay transparent.
    static QImage paint(QWidget* widget)
    {
        QImage image(widget->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        widget->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }

    // Sums the three channel differences, leaving room for smoothing when the icon is scaled.
    // Alpha isn't compared, but an unpainted pixel reads as 0, 0, 0 and is still 200 away from
    // either icon colour.
    static bool near(QColor a, QColor b)
    {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 30;
    }

    QTemporaryDir dir;
    QString on_path;
    QString off_path;
};

TEST_F(IconToggleSwitchTest, DefaultGeometryPlacesKnobAndIcons)
{
    IconToggleSwitch sw(options());
    EXPECT_EQ(sw.size(), QSize(100, 40));
    EXPECT_EQ(sw.sizeHint(), QSize(100, 40));
    EXPECT_EQ(sw.onIcon().deviceIndependentSize().toSize(), QSize(24, 24));
    EXPECT_EQ(sw.offIcon().deviceIndependentSize().toSize(), QSize(24, 24));
    // The two rest positions mirror each other: the knob is 34 wide, so 2 px stay free on the left
    // at offset 2 and on the right at 64, as 64 + 34 = 98 of 100.
    EXPECT_EQ(sw.get_offset(), 2);
    EXPECT_EQ(sw.checkedOffset(), 64);

    // Unchecked: the knob (x 2..36) covers the off icon at (8, 8); the on icon shows at (68, 8).
    QImage image = paint(&sw);
    EXPECT_TRUE(near(image.pixelColor(80, 20), kOnIcon));
    EXPECT_TRUE(near(image.pixelColor(68, 8), kOnIcon));
    EXPECT_TRUE(near(image.pixelColor(20, 20), Qt::white));

    // A switch that starts checked has its knob at the far end at once, without a slide. The knob
    // now covers the on icon, and the off icon is the one that shows.
    IconToggleSwitch checked(options(true));
    EXPECT_EQ(checked.get_offset(), 64);
    EXPECT_EQ(checked.animation->state(), QAbstractAnimation::Stopped);
    image = paint(&checked);
    EXPECT_TRUE(near(image.pixelColor(20, 20), kOffIcon));
    EXPECT_TRUE(near(image.pixelColor(8, 8), kOffIcon));
    EXPECT_TRUE(near(image.pixelColor(80, 20), Qt::white));
    // The track takes the on colour when checked.
    EXPECT_TRUE(near(image.pixelColor(50, 38), QColor(QStringLiteral("#4CAF50"))));
}

TEST_F(IconToggleSwitchTest, SetCheckedSlidesSilently)
{
    IconToggleSwitch sw(options());
    sw.show();
    Recorder<bool> toggled(&sw, &IconToggleSwitch::toggled);

    // Setting the state it already has must not start a slide.
    sw.setChecked(false);
    EXPECT_EQ(sw.animation->state(), QAbstractAnimation::Stopped);

    sw.setChecked(true);
    // The state changes at once, while the knob is still on its way.
    EXPECT_TRUE(sw.isChecked());
    EXPECT_EQ(sw.animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(sw.animation->easingCurve().type(), QEasingCurve::InOutQuad);
    ASSERT_TRUE(test::wait_until([&] { return sw.animation->state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(sw.get_offset(), 64);
    // A change from code emits no toggled and creates no popup; those belong to a press by the
    // user.
    EXPECT_TRUE(toggled.values.empty());
    EXPECT_EQ(sw.tipPopup(), nullptr);

    sw.setChecked(false);
    ASSERT_TRUE(test::wait_until([&] { return sw.animation->state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(sw.get_offset(), 2);
    EXPECT_TRUE(toggled.values.empty());
}

TEST_F(IconToggleSwitchTest, PressEmitsOnceThenShowsTipAbove)
{
    IconToggleSwitch sw(options());
    // Leaves room on the screen above the switch, where the popup is expected.
    sw.move(200, 300);
    sw.show();
    // Starts as true so that the check below also fails if the handler is never called. It turns
    // false only when toggled arrives before the popup has been created.
    bool popup_existed_at_signal = true;
    QObject::connect(&sw, &IconToggleSwitch::toggled, &sw,
                     [&](bool) { popup_existed_at_signal = sw.tipPopup() != nullptr; });
    Recorder<bool> toggled(&sw, &IconToggleSwitch::toggled);

    test::press(&sw);
    ASSERT_EQ(toggled.values, std::vector<bool>{true});
    EXPECT_FALSE(popup_existed_at_signal);
    ASSERT_NE(sw.tipPopup(), nullptr);
    TipPopup* popup = sw.tipPopup();
    EXPECT_EQ(popup->text(), QStringLiteral("on tip"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->hideTimer()->isActive());
    const QPoint top_left = sw.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popup->pos().y(), top_left.y() - 5 - popup->height());
    // The popup may be wider than the switch, which makes the difference negative. Plain C++
    // division would round that toward zero, so the expected value uses floor_div.
    EXPECT_EQ(popup->pos().x(), top_left.x() + floor_div(sw.width() - popup->width(), 2));
    EXPECT_TRUE(popup->styleSheet().contains(QStringLiteral("color: #4caf50;")));

    // The slide outlasts the press, so the end offset can be read only after the animation has
    // stopped.
    ASSERT_TRUE(test::wait_until([&] { return sw.animation->state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(sw.get_offset(), 64);

    // Any button presses; the tip keeps the on colour in the off state too.
    test::press(&sw, Qt::RightButton);
    EXPECT_EQ(toggled.values, (std::vector<bool>{true, false}));
    // The same popup object is reused with a new text; a second press doesn't build another.
    EXPECT_EQ(sw.tipPopup(), popup);
    EXPECT_EQ(popup->text(), QStringLiteral("off tip"));
    EXPECT_TRUE(popup->styleSheet().contains(QStringLiteral("color: #4caf50;")));
}

TEST_F(IconToggleSwitchTest, SecondPressContinuesFromKnobAndRestartsTip)
{
    auto o = options();
    // A long slide, so that the second press can land while the knob is still moving.
    o.duration = 1000;
    IconToggleSwitch sw(o);
    sw.show();
    QElapsedTimer since_first;
    since_first.start();
    test::press(&sw);
    // Caught mid-way, running and off its start, late enough that the tip's
    // countdown has visibly run (the hide timer is coarse: 5 % either way).
    ASSERT_TRUE(test::wait_until([&] {
        return since_first.elapsed() >= 250 && sw.get_offset() > 10 &&
               sw.animation->state() == QAbstractAnimation::Running;
    }));
    TipPopup* popup = sw.tipPopup();
    const int before = popup->hideTimer()->remainingTime();

    test::press(&sw);
    // The new slide starts where the knob was caught, strictly between the two ends, so it doesn't
    // jump to 64 before going back.
    EXPECT_GT(sw.animation->startValue().toInt(), 2);
    EXPECT_LT(sw.animation->startValue().toInt(), 64);
    EXPECT_EQ(sw.animation->endValue().toInt(), 2);
    EXPECT_EQ(popup->text(), QStringLiteral("off tip"));
    // Time left only grows if the countdown was started again for the new tip.
    EXPECT_GT(popup->hideTimer()->remainingTime(), before);
    ASSERT_TRUE(test::wait_until([&] { return sw.animation->state() == QAbstractAnimation::Stopped; }));
    EXPECT_EQ(sw.get_offset(), 2);
}

TEST_F(IconToggleSwitchTest, TipsAndTooltip)
{
    IconToggleSwitch sw(options());
    EXPECT_EQ(sw.toolTip(), QStringLiteral("hover"));
    // The on and off tips feed only the popup; the tooltip follows the hover tip alone.
    sw.setOnTip(QStringLiteral("new on"));
    sw.setOffTip(QStringLiteral("new off"));
    EXPECT_EQ(sw.toolTip(), QStringLiteral("hover"));
    EXPECT_EQ(sw.getOnTip(), QStringLiteral("new on"));
    EXPECT_EQ(sw.getOffTip(), QStringLiteral("new off"));
    sw.setHoverTip(QStringLiteral("hover 2"));
    EXPECT_EQ(sw.toolTip(), QStringLiteral("hover 2"));

    // Called without arguments, setTips() clears all three tips, tooltip included.
    sw.setTips();
    EXPECT_EQ(sw.toolTip(), QString());
    EXPECT_EQ(sw.getHoverTip(), QString());
    EXPECT_EQ(sw.getOnTip(), QString());
    EXPECT_EQ(sw.getOffTip(), QString());
    sw.show();
    // One press in each direction, so both empty tips are tried and neither creates a popup.
    test::press(&sw);
    test::press(&sw);
    EXPECT_EQ(sw.tipPopup(), nullptr);
}

// The first press creates the popup with the on tip. The second finds an empty off tip and leaves
// the popup's text as it was, rather than blanking it.
TEST_F(IconToggleSwitchTest, EmptyTipLeavesEarlierPopupAlone)
{
    auto o = options();
    o.off_tip.clear();
    IconToggleSwitch sw(o);
    sw.show();
    test::press(&sw);
    ASSERT_NE(sw.tipPopup(), nullptr);
    test::press(&sw);
    EXPECT_EQ(sw.tipPopup()->text(), QStringLiteral("on tip"));
}

TEST_F(IconToggleSwitchTest, MissingIconsPaintWithoutThem)
{
    IconToggleSwitch::Options o;
    o.on_icon_path = dir.filePath(QStringLiteral("none-on.png"));
    o.off_icon_path = dir.filePath(QStringLiteral("none-off.png"));
    IconToggleSwitch sw(o);
    EXPECT_TRUE(sw.onIcon().isNull());
    EXPECT_TRUE(sw.offIcon().isNull());
    const QImage image = paint(&sw);
    // With no icon to draw, the grey off track shows at (80, 20), the place where the on icon
    // would be.
    EXPECT_TRUE(near(image.pixelColor(80, 20), QColor(QStringLiteral("#9E9E9E"))));

    // Degenerate sizes must not crash either.
    o.width = 0;
    o.height = 0;
    IconToggleSwitch tiny(o);
    paint(&sw);
    tiny.show();
    // A press flips the state even when the switch was built with zero width and height.
    test::press(&tiny);
    EXPECT_TRUE(tiny.isChecked());
}

TEST(TipPopupTest, FontSizeFromParentFont)
{
    QWidget pixels;
    QFont font = pixels.font();
    // A parent font of 20 px gives a tip font of 18 px.
    font.setPixelSize(20);
    pixels.setFont(font);
    TipPopup from_pixels(QStringLiteral("tip"), QColor(QStringLiteral("#55c0eb")), &pixels);
    EXPECT_TRUE(from_pixels.styleSheet().contains(QStringLiteral("font-size: 18px;")));
    const QString sheet = from_pixels.styleSheet();
    EXPECT_LT(sheet.indexOf(QStringLiteral("background-color: #333333;")),
              sheet.indexOf(QStringLiteral("color: #55c0eb;")));
    EXPECT_LT(sheet.indexOf(QStringLiteral("border-radius: 4px;")),
              sheet.indexOf(QStringLiteral("padding: 6px 10px;")));
    EXPECT_TRUE(from_pixels.windowFlags().testFlag(Qt::ToolTip));
    EXPECT_TRUE(from_pixels.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(from_pixels.alignment(), Qt::AlignCenter);

    QWidget points;
    // Setting a point size unsets the pixel size, and QFont::pixelSize() then returns -1. The
    // sheet is expected to carry 0px in that case.
    font.setPointSize(11);
    points.setFont(font);
    TipPopup from_points(QStringLiteral("tip"), Qt::white, &points);
    EXPECT_TRUE(from_points.styleSheet().contains(QStringLiteral("font-size: 0px;")));
}

TEST(TipPopupTest, ShowsRoundedDarkBoxOnTranslucentWindow)
{
    QWidget anchor;
    TipPopup popup(QStringLiteral("tip text"), QColor(QStringLiteral("#55c0eb")), &anchor);
    popup.showTip();
    const QImage image = popup.grab().toImage();
    // Two pixels in from the left edge lies inside the box but left of the text, which the 10 px
    // padding keeps away. The corner pixel falls outside the 4 px rounding and stays mostly
    // transparent.
    EXPECT_EQ(image.pixelColor(2, image.height() / 2), QColor(0x33, 0x33, 0x33));
    EXPECT_LT(image.pixelColor(0, 0).alpha(), 128);
}

TEST(TipPopupTest, CentresAboveWidgetFlooringTheHalf)
{
    QWidget anchor;
    anchor.setFixedSize(100, 40);
    anchor.move(300, 300);
    anchor.show();
    TipPopup popup(QStringLiteral("tip"), Qt::white, &anchor);
    // An odd width larger than the anchor: 100 - 151 = -51, and half of it floored is -26, where
    // truncation would give -25. The height of 30 enters the expected y.
    popup.resize(151, 30);
    popup.showAtWidget(&anchor);
    const QPoint top_left = anchor.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popup.pos(), QPoint(top_left.x() - 26, top_left.y() - 5 - 30));
    EXPECT_TRUE(popup.isVisible());
}

TEST(TipPopupTest, NoWidgetShowsNothingAndHidesAfterDuration)
{
    QWidget anchor;
    TipPopup popup(QStringLiteral("tip"), Qt::white, &anchor);
    // Without a widget there is no position to show at, so the call neither shows the popup nor
    // starts its timer.
    popup.showAtWidget(nullptr);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_FALSE(popup.hideTimer()->isActive());

    popup.showTip(30);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_TRUE(test::wait_until([&] { return !popup.isVisible(); }));
}

} // namespace
} // namespace orv
