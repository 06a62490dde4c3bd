/*
 * Opens the example windows, operates their switches and checks that the labels follow. The option
 * and toggle windows come from factory functions and are searched by object name, while DemoWindow
 * is built directly and read through its members. The icon tests also change the process-wide
 * working folder, which decides whether pictures are found, and put it back at the end. The last
 * test starts the demonstration program as a separate process for each window name and expects a
 * normal exit with code 0.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>

#include <gtest/gtest.h>

#include "ui/widgets/icon_toggle_switch.h"
#include "ui/widgets/tip_popup.h"
#include "ui/widgets/option_toggle.h"
#include "ui/widgets/toggle_switch.h"
#include "ui/widgets/widget_examples.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

TEST(WidgetExamplesTest, OptionWindowFollowsChoice)
{
    const auto window = make_option_toggle_window();
    window->show();
    auto* toggle = window->findChild<OptionToggle*>(QStringLiteral("optionToggle"));
    auto* label = window->findChild<QLabel*>(QStringLiteral("choiceLabel"));
    ASSERT_TRUE(toggle && label);
    EXPECT_EQ(toggle->left_btn->text(), QStringLiteral("📧 邮箱"));
    EXPECT_EQ(toggle->right_btn->text(), QStringLiteral("📱 手机"));
    EXPECT_EQ(label->text(), QStringLiteral("当前选择：邮箱"));
    toggle->right_btn->click();
    EXPECT_EQ(label->text(), QStringLiteral("当前选择：手机"));
    // Clicking the side that is already chosen must leave the choice as it is, not flip it back.
    toggle->right_btn->click();
    EXPECT_EQ(label->text(), QStringLiteral("当前选择：手机"));
    toggle->left_btn->click();
    EXPECT_EQ(label->text(), QStringLiteral("当前选择：邮箱"));
    test::save_screenshot(window.get(), QStringLiteral("example_option_toggle"));
    EXPECT_TRUE(window->close());
}

TEST(WidgetExamplesTest, ToggleWindowFollowsState)
{
    const auto window = make_toggle_switch_window();
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("高级 ToggleSwitch 示例"));
    auto* toggle = window->findChild<ToggleSwitch*>(QStringLiteral("toggleSwitch"));
    auto* label = window->findChild<QLabel*>(QStringLiteral("stateLabel"));
    ASSERT_TRUE(toggle && label);
    EXPECT_EQ(toggle->size(), QSize(80, 40));
    EXPECT_EQ(label->text(), QStringLiteral("当前状态: 关闭"));
    test::press(toggle);
    EXPECT_EQ(label->text(), QStringLiteral("当前状态: 开启"));
    // The exact comparison with a double works because the slide ends on its end value, 80 - 40 +
    // 2 = 42 for this size.
    EXPECT_TRUE(test::wait_until([&] { return toggle->get_circle_position() == 42; }));
    test::save_screenshot(window.get(), QStringLiteral("example_toggle_switch"));
    test::press(toggle);
    EXPECT_EQ(label->text(), QStringLiteral("当前状态: 关闭"));
    EXPECT_TRUE(window->close());
}

TEST(WidgetExamplesTest, IconWindowWorksWithoutIconsInWorkingFolder)
{
    const QString saved = QDir::currentPath();
    // An empty folder, so picture paths relative to the working folder lead nowhere. It is
    // declared outside the inner block and removed only after the working folder has been set
    // back.
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    {
        // The inner block destroys the window while the changed working folder is still in force,
        // before the old one is restored.
        DemoWindow window;
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("3D Toggle Switch Demo with Enhanced Tooltips"));
        EXPECT_EQ(window.size(), QSize(300, 300));
        // A missing picture leaves a null icon; the switch, its label and its tip must still work.
        EXPECT_TRUE(window.toggle1->onIcon().isNull());
        EXPECT_EQ(window.toggle2->toolTip(), QStringLiteral("悬停提示：点击切换"));
        EXPECT_EQ(window.toggle3->getOnTip(), QStringLiteral("🎯 目标模式已激活"));
        EXPECT_EQ(window.label->text(), QStringLiteral("当前状态：本地"));
        test::press(window.toggle1);
        EXPECT_EQ(window.label->text(), QStringLiteral("当前状态：云端"));
        ASSERT_NE(window.toggle1->tipPopup(), nullptr);
        EXPECT_EQ(window.toggle1->tipPopup()->text(), QStringLiteral("已切换到云端模式"));
        test::press(window.toggle1);
        EXPECT_EQ(window.label->text(), QStringLiteral("当前状态：本地"));
        EXPECT_TRUE(window.close());
    }
    QDir::setCurrent(saved);
}

TEST(WidgetExamplesTest, IconWindowFindsIconsFromWorkingFolder)
{
    const QString saved = QDir::currentPath();
    // ../resources/pic from application/main is the program's picture folder.
    QDir::setCurrent(QStringLiteral(ORV_PACKAGE_DIR "/main"));
    {
        DemoWindow window;
        window.show();
        // The size is compared in device-independent pixels, so the result does not depend on the
        // screen's scale factor.
        EXPECT_EQ(window.toggle1->onIcon().deviceIndependentSize().toSize(), QSize(30, 30));
        EXPECT_EQ(window.toggle1->offIcon().deviceIndependentSize().toSize(), QSize(30, 30));
        test::press(window.toggle3);
        // Waits for the slide to end so that the screenshot shows the knob at rest.
        EXPECT_TRUE(test::wait_until(
            [&] { return window.toggle3->animation->state() == QAbstractAnimation::Stopped; }));
        // The third switch shows the state it was pressed into, its tip the matching one.
        EXPECT_TRUE(window.toggle3->isChecked());
        test::save_screenshot(&window, QStringLiteral("example_icon_toggle"));
        EXPECT_TRUE(window.close());
    }
    QDir::setCurrent(saved);
}

// The example functions make their own application object, so they run in
// the demonstration program, one process each.
class DemoProgramTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(DemoProgramTest, StartsAndClosesCleanly)
{
    // The program is expected one folder above the test binary.
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../orvantel-widget-demo");
    ASSERT_TRUE(QFileInfo::exists(program)) << "orvantel-widget-demo is not built";
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(ORV_PACKAGE_DIR "/main"));
    // The program is told to close itself through --quit-after, since nobody closes its window
    // here.
    process.start(program,
                  {QString::fromLatin1(GetParam()), QStringLiteral("--quit-after"), QStringLiteral("300")});
    // A program that has not ended after 20 seconds fails the test; destroying the QProcess then
    // kills it, so none is left running.
    ASSERT_TRUE(process.waitForFinished(20000)) << process.errorString().toStdString();
    // The exit code means something only after a normal exit, so a crash is checked for
    // separately.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Each value is passed as the program's first argument and gives one test of its own.
INSTANTIATE_TEST_SUITE_P(Windows, DemoProgramTest, ::testing::Values("option", "toggle", "icon"));

} // namespace
} // namespace orv
