// The frame: bar buttons per state, the way in, the ways out.
#include "wizard_fixture.h"

namespace orv::test
{
namespace
{

using FrameTest = WizardFixture;

// Next follows the checkbox both ways: ticking enables it and unticking disables it again.
TEST_F(FrameTest, OpensOnWelcomePageWithNextDisabledUntilTermsTicked)
{
    WelcomeWindow& wizard = open_wizard();
    EXPECT_EQ(wizard.size(), QSize(800, 600));
    EXPECT_TRUE(wizard.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(page(), 0);
    auto* next = find<QPushButton>("nextButton");
    auto* exit = find<QPushButton>("exitButton");
    // The window is built but not shown here, so isVisible() would be false for each child;
    // isHidden() tells only whether the button itself was hidden.
    EXPECT_FALSE(exit->isHidden());
    EXPECT_EQ(text(next->text()), "Next");
    EXPECT_FALSE(next->isEnabled());
    // In a QDialog, Enter presses an auto-default button, so both must have this off.
    EXPECT_FALSE(next->autoDefault() || exit->autoDefault());

    auto* terms = find<QCheckBox>("termsCheckbox");
    terms->setChecked(true);
    EXPECT_TRUE(next->isEnabled());
    terms->setChecked(false);
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(FrameTest, WithoutAUserAvatarThePandaIsShown)
{
    open_wizard();
    // SetUp clears USER_AVATAR, so a value here was set while opening. The next line dereferences
    // it, hence ASSERT.
    ASSERT_TRUE(USER_AVATAR);
    EXPECT_EQ(text(USER_AVATAR->name), "panda");
    auto* avatar = find<QToolButton>("avatarButton");
    EXPECT_EQ(avatar->iconSize(), QSize(80, 80));
    EXPECT_FALSE(avatar->icon().isNull());
    EXPECT_FALSE(avatar->property("avatar").isValid());
}

TEST_F(FrameTest, RegisterPageDisablesNextAndKeepsExit)
{
    open_wizard();
    to_register_page();
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(find<QPushButton>("nextButton")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("exitButton")->isHidden());
    EXPECT_EQ(find<QTabWidget>("reglogTabWidget")->currentWidget(), find<QWidget>("registerTab"));
}

TEST_F(FrameTest, UpdateButtonsTreatsUnknownStatusAsPageRule)
{
    WelcomeWindow& wizard = open_wizard();
    to_register_page();
    auto* next = find<QPushButton>("nextButton");
    // Neither status changes the register page's own rule: before a log-in, Next stays off and
    // Exit stays.
    for (const QString& status : {QStringLiteral("None"), QStringLiteral("other")}) {
        wizard.update_buttons(status);
        EXPECT_FALSE(find<QPushButton>("exitButton")->isHidden()) << text(status);
        EXPECT_FALSE(next->isEnabled()) << text(status);
        EXPECT_EQ(text(next->text()), "Next");
    }
}

TEST_F(FrameTest, OpeningAndClosingTheTermsChangesNothing)
{
    WelcomeWindow& wizard = open_wizard();
    wizard.show();
    // The dialog lives for its run only: look at it while it is open.
    bool opened = false;
    QWidget* parent = nullptr;
    // Queued before the click, because the click does not return while the dialog runs; the
    // dialog's event loop fires this timer.
    QTimer::singleShot(0, &wizard, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        opened = dialog != nullptr && dialog != &wizard;
        if (opened) {
            parent = dialog->parentWidget();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    click("termsLink");
    EXPECT_TRUE(opened);
    EXPECT_EQ(parent, &wizard);
    EXPECT_FALSE(find<QCheckBox>("termsCheckbox")->isChecked());
    EXPECT_FALSE(find<QPushButton>("nextButton")->isEnabled());
}

TEST_F(FrameTest, ExitButtonAndEscapeReject)
{
    for (bool by_escape : {false, true}) {
        WelcomeWindow& wizard = open_wizard();
        // exec() blocks, so the way out is queued first and runs inside its loop.
        QTimer::singleShot(0, &wizard, [&] {
            if (by_escape)
                QTest::keyClick(&wizard, Qt::Key_Escape);
            else
                click("exitButton");
        });
        EXPECT_EQ(wizard.exec(), QDialog::Rejected) << (by_escape ? "escape" : "exit button");
        // open_wizard() builds the new window before it drops the old one; the reset keeps two
        // wizards from existing together.
        window_.reset();
    }
}

} // namespace
} // namespace orv::test
