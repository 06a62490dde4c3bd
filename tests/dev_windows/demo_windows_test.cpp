// The developers' demo windows: the earlier toggle switch naming its mode,
// and the log-in animation ending where the layout puts its labels.
#include "support/gui_test_base.h"

#include "tool/dev_windows/animated_widget.h"
#include "tool/dev_windows/earlier_toggle_switch.h"
#include "tool/dev_windows/toggle_demo_window.h"

#include <QDir>
#include <QPropertyAnimation>

namespace orv::test
{
namespace
{

// The demos find their pictures from whatever folder they are started in.
class WorkingFolder
{
  public:
    // The old folder is read in the initialiser, before the body changes it. The current folder
    // belongs to the whole process, so without the destructor's reset later tests would run in
    // this one.
    explicit WorkingFolder(const QString& folder) : saved_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(saved_); }

  private:
    QString saved_;
};

class ToggleDemoTest : public GuiTest
{
  protected:
    // As a fixture member this outlives the windows, which are locals of the test bodies, so the
    // folder is still switched while they are destroyed.
    WorkingFolder folder{QDir::tempPath()};
};

TEST_F(ToggleDemoTest, EachClickNamesTheOtherMode)
{
    dev::DemoWindow window;
    window.show();
    auto* label = find<QLabel>(&window, QStringLiteral("stateLabel"));
    auto* toggle = find<dev::IconToggleSwitch>(&window, QStringLiteral("modeToggle"));
    EXPECT_EQ(label->text(), QStringLiteral("当前状态：本地"));
    EXPECT_EQ(toggle->sizeHint(), QSize(100, 50));
    // 2 is the knob's resting offset when unchecked; the checked end, awaited below, is 54.
    EXPECT_EQ(toggle->get_offset(), 2);
    EXPECT_FALSE(toggle->onIcon().isNull());
    EXPECT_FALSE(toggle->offIcon().isNull());
    save_screenshot(&window, QStringLiteral("toggle_demo_local"), QStringLiteral("dev_windows"));

    Recorder<bool> toggled(toggle, &orv::IconToggleSwitch::toggled);
    // The right button switches the toggle as well.
    press(toggle, Qt::RightButton);
    EXPECT_EQ(label->text(), QStringLiteral("当前状态：云端"));
    // The label has already changed by now, but the knob slides there, so its end position has to
    // be waited for before the screenshot.
    ASSERT_TRUE(wait_until([&] { return toggle->get_offset() == 54; }, 2000));
    save_screenshot(&window, QStringLiteral("toggle_demo_cloud"), QStringLiteral("dev_windows"));
    press(toggle);
    EXPECT_EQ(label->text(), QStringLiteral("当前状态：本地"));
    // One signal for each press: true for the cloud mode, then false for the local one.
    EXPECT_EQ(toggled.values, (std::vector<bool>{true, false}));
}

TEST_F(ToggleDemoTest, SetCheckedMovesTheKnobSilently)
{
    dev::DemoWindow window;
    Recorder<bool> toggled(window.toggle, &orv::IconToggleSwitch::toggled);
    // The switch is already off, so setting it off again must not start the animation.
    window.toggle->setChecked(false);
    EXPECT_NE(window.toggle->animation->state(), QAbstractAnimation::Running);
    window.toggle->setChecked(true);
    EXPECT_EQ(window.toggle->animation->state(), QAbstractAnimation::Running);
    // Only a press emits toggled. The label therefore keeps its local text although the switch is
    // now on.
    EXPECT_TRUE(toggled.values.empty());
    EXPECT_EQ(window.label->text(), QStringLiteral("当前状态：本地"));
    EXPECT_FALSE(window.toggle->hasMouseTracking());
    EXPECT_TRUE(window.toggle->toolTip().isEmpty());
}

class AnimationDemoTest : public GuiTest
{
  protected:
    WorkingFolder folder{QDir::tempPath()};
};

// Returns the geometry an animation finishes at. The entry at this index must be a
// QPropertyAnimation; an end value that is not a rectangle would come back as a null QRect.
QRect end_of(QParallelAnimationGroup& group, int at)
{
    return qobject_cast<QPropertyAnimation*>(group.animationAt(at))->endValue().toRect();
}

TEST_F(AnimationDemoTest, LabelsFadeInAndSettleWhereTheLayoutPutsThem)
{
    dev::AnimatedWidget window;
    EXPECT_EQ(window.success_opacity->opacity(), 0.0);
    EXPECT_EQ(window.user_opacity->opacity(), 0.0);
    window.show();
    // Both labels are in place from the start, still transparent.
    EXPECT_TRUE(
        shows(find<QLabel>(&window, QStringLiteral("userInfo")), QStringLiteral("欢迎你，微信用户！")));
    EXPECT_TRUE(find<QLabel>(&window, QStringLiteral("successIcon"))->isVisible());
    save_screenshot(&window, QStringLiteral("animation_demo_start"), QStringLiteral("dev_windows"));
    // Read after show(), once the layout has placed the labels. These rectangles are the reference
    // for the animations' end values here and for the real geometry at the end.
    const QRect icon_laid_out = window.success_icon->geometry();
    const QRect user_laid_out = window.user_info->geometry();
    EXPECT_EQ(end_of(*window.icon_anim_group, 0), icon_laid_out);
    // The geometry animation is entry 1 in the user group but entry 0 in the icon group, so
    // reordering either group breaks these lookups.
    EXPECT_EQ(end_of(*window.user_anim_group, 1), user_laid_out);
    // The label rises into place: with a final top of 100 it would start at 120, as y grows
    // downwards.
    EXPECT_EQ(
        qobject_cast<QPropertyAnimation*>(window.user_anim_group->animationAt(1))->startValue().toRect(),
        user_laid_out.translated(0, 20));

    // A group that has not started yet is also Stopped, so the state alone could end the wait too
    // early. Full opacity shows that the animation really ran.
    ASSERT_TRUE(wait_until(
        [&] {
            return window.user_anim_group->state() == QAbstractAnimation::Stopped &&
                   window.user_opacity->opacity() == 1.0;
        },
        5000));
    EXPECT_EQ(window.success_opacity->opacity(), 1.0);
    EXPECT_EQ(window.success_icon->geometry(), icon_laid_out);
    EXPECT_EQ(window.user_info->geometry(), user_laid_out);
    EXPECT_FALSE(window.success_icon->pixmap().isNull());
    EXPECT_EQ(window.success_icon->pixmap().size(), QSize(64, 64));
    save_screenshot(&window, QStringLiteral("animation_demo_end"), QStringLiteral("dev_windows"));
}

} // namespace
} // namespace orv::test
