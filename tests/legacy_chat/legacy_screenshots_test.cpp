// Screenshots of the earlier chat window for review, in
// build/test-output/gui/legacy/ (run under xvfb-run): the empty window with
// its two mode buttons, and a conversation in think mode with an answer's bar
// shown and a check result.
#include "legacy_chat/legacy_fixture.h"

#include "ui/chat/hover_fade_widget.h"
#include "ui/legacy/chat/check_result_sample.h"

#include <QDir>
#include <QTextBrowser>

namespace orv::test
{
namespace
{

QString legacy_screenshot(QWidget* widget, const QString& name)
{
    const QString folder = QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/legacy");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    return path;
}

TEST_F(LegacyChatTest, ScreenshotsOfTheEmptyWindowAndAConversation)
{
    legacy_screenshot(window.get(), QStringLiteral("empty_action_mode"));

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
    legacy_screenshot(window.get(), QStringLiteral("conversation_think_mode"));
    legacy_screenshot(bubbles()[2], QStringLiteral("check_result_bubble"));
}

} // namespace
} // namespace orv::test
