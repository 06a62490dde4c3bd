// The earlier copy's option and avatar pickers run from their class, without
// an instance, and hand back the very choice pressed.
#include "ui/legacy/dialogs/shared_dialogs.h"

#include "support/gui_test_base.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

// Presses a choice in each picker while the static call that opened it is still blocking. A timer
// queued beforehand waits until running finds a visible top-level window of the picker's type,
// then presses the second entry. The call must return what that entry stands for.
template <typename Window> Window* running()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

TEST(LegacyPickers, RunWithoutAnInstanceAndGiveThePressedChoice)
{
    const Json options = Json::array(
        {{{"key", "pdf"}, {"pic", ""}, {"desc", "PDF"}}, {{"key", "word"}, {"pic", ""}, {"desc", "Word"}}});
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(test::wait_until([] { return running<legacy::OptionDialog>() != nullptr; }));
        // The second card is pressed, so a picker that simply returned its first option would
        // fail.
        test::press(running<legacy::OptionDialog>()->card_widgets()[1]);
    });
    EXPECT_EQ(legacy::OptionDialog::show_option(options), QStringLiteral("word"));

    const std::vector<AvatarPtr> avatars{std::make_shared<AppAvatar>(QStringLiteral("a")),
                                         std::make_shared<AppAvatar>(QStringLiteral("b"))};
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(test::wait_until([] { return running<legacy::AvatarWindow>() != nullptr; }));
        test::press(running<legacy::AvatarWindow>()->findChildren<QLabel*>(QStringLiteral("avatarCell"))[1]);
    });
    // Compares shared pointers, so the result must be the same avatar object, not another one
    // built from "b".
    EXPECT_EQ(legacy::AvatarWindow::show_avatar_selector(avatars, 80, nullptr, QPoint(40, 40)), avatars[1]);
}

} // namespace
} // namespace orv
