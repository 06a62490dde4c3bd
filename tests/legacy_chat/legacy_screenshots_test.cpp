// Screenshots of the earlier chat window for review, in
// build/test-output/gui/legacy/ (run under xvfb-run): the empty window with
// its two mode buttons, and a conversation in think mode with an answer's bar
// shown and a check result.
#include "legacy_chat/legacy_fixture.h"

#include "ui/chat/hover_fade_widget.h"
#include "ui/legacy/chat/check_result_sample.h"

#include <QTextBrowser>

namespace orv::test
{
namespace
{

TEST_F(LegacyChatTest, ScreenshotsOfTheEmptyWindowAndAConversation)
{
    save_screenshot(window.get(), QStringLiteral("empty_action_mode"), QStringLiteral("legacy"));
    // Both mode buttons in the row, the action mode's look pressed; no bubble yet.
    for (const char* name : {"actionModeButton", "thinkModeButton"})
        EXPECT_TRUE(button(name)->isVisible()) << name;
    EXPECT_TRUE(button("actionModeButton")->styleSheet().contains(QStringLiteral("#d0d0d0; border: 2px")));
    EXPECT_TRUE(bubbles().empty());

    click(button("thinkModeButton"));
    say(QStringLiteral("Sum the sales by region <b>and</b> chart them"));
    add(QStringLiteral("ai"), QStringLiteral("<p>Done: the totals are in <b>F2:F9</b>.</p>"));
    ChatMessage findings =
        legacy_message(QStringLiteral("sys"), QStringLiteral("The check found these cells:"));
    findings.table_data = legacy::init();
    findings.table_type = QStringLiteral("check_all");
    window->operation_handler()->add_chat_message(findings);
    bubbles()[1]->button_container()->fade_in();
    QTest::qWait(400);
    save_screenshot(window.get(), QStringLiteral("conversation_think_mode"), QStringLiteral("legacy"));
    save_screenshot(bubbles()[2], QStringLiteral("check_result_bubble"), QStringLiteral("legacy"));
    // The think mode pressed, the user's words as typed, the answer's bar, the result table.
    EXPECT_TRUE(button("thinkModeButton")->styleSheet().contains(QStringLiteral("#d0d0d0; border: 2px")));
    ASSERT_EQ(bubbles().size(), 3u);
    EXPECT_EQ(bubbles()[0]->content()->toPlainText(),
              QStringLiteral("Sum the sales by region <b>and</b> chart them"));
    EXPECT_TRUE(bubbles()[1]->button_container()->isVisible());
    EXPECT_TRUE(find<QWidget>(bubbles()[2], QStringLiteral("resultTable"))->isVisible());
}

} // namespace
} // namespace orv::test
