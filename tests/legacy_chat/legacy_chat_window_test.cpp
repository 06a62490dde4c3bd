// The earlier chat window: where it differs from today's window first (the
// mode buttons in the row, no floor under the input box, no completion
// without delimiters, rich pastes, edits added under the input), then the
// conversation it shares, with the faults its earlier form had mended.
#include "legacy_chat/legacy_fixture.h"

#include "app_config/environment.h"
#include "data/agent_object/app_agent.h"
#include "data/registered_objects/registered_objects.h"
#include "ui/agent/agent_window.h"
#include "ui/legacy/dialogs/add_bookmark_window.h"

#include <QFile>
#include <QFontMetrics>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QToolButton>

namespace orv::test
{
namespace
{

// Drives the earlier chat window through its buttons, the keyboard and the bubbles, and compares
// what shows with what was recorded. make_window builds the window for a unit, which sets its
// sizes; settings, pictures and ENV must therefore be in place before it. Requests are read from
// host.triggers, the conversation from host.history, questions from port.dialogs and the bookmark
// windows from dialogs. An answer to a question is queued with answer_next before the step that
// asks. Removed bubbles go away only with the DeferredDelete events, so the tests send these
// before counting.
struct BarCase {
    double unit;
    int button_height;
    const char* radius;
};

class LegacyBarSizes : public LegacyChatTest, public ::testing::WithParamInterface<BarCase>
{
};

TEST_P(LegacyBarSizes, TheTwoModeButtonsLeadTheRowAtTheUnitsSize)
{
    make_window(GetParam().unit);
    const int side = GetParam().button_height;
    // Today's switch must be absent, as two separate buttons take its place.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("modeSwitcher")), nullptr);

    // Left to right: action, think, eraser, bookmark; the send button at the right end.
    int previous_x = -1;
    for (const char* name : {"actionModeButton", "thinkModeButton", "eraserButton", "bookmarkButton"}) {
        QToolButton* tool = button(name);
        EXPECT_TRUE(tool->isVisible()) << name;
        EXPECT_EQ(tool->size(), QSize(side, side)) << name;
        EXPECT_GT(tool->x(), previous_x) << name;
        previous_x = tool->x();
        // The radius is half the side, written with one decimal: 34 gives "17.0". That makes the
        // buttons round.
        EXPECT_TRUE(
            tool->styleSheet().contains(QStringLiteral("border-radius: %1px").arg(GetParam().radius)));
    }
    // The send button is a QPushButton and not a QToolButton, so it is looked up apart from the
    // row.
    auto* send = find<QPushButton>(window.get(), QStringLiteral("sendButton"));
    EXPECT_GT(send->x(), previous_x);
    EXPECT_EQ(send->size(), QSize(side, side));

    // Only the mode buttons have a pressed look, and only until the mode changes.
    EXPECT_TRUE(button("actionModeButton")->styleSheet().contains(QStringLiteral(":pressed")));
    EXPECT_TRUE(button("thinkModeButton")->styleSheet().contains(QStringLiteral(":pressed")));
    EXPECT_FALSE(button("eraserButton")->styleSheet().contains(QStringLiteral(":pressed")));
    EXPECT_TRUE(button("actionModeButton")->isCheckable());
    // The window starts in action mode, yet the button is not checked: the check mark does not
    // show the mode, the style does.
    EXPECT_FALSE(button("actionModeButton")->isChecked());
}

// The side does not grow in a fixed ratio to the unit: 150 gives 34 and 200 gives 46.
INSTANTIATE_TEST_SUITE_P(Legacy, LegacyBarSizes,
                         ::testing::Values(BarCase{150, 34, "17.0"}, BarCase{160, 36, "18.0"},
                                           BarCase{180, 40, "20.0"}, BarCase{200, 46, "23.0"}));

TEST_F(LegacyChatTest, WithoutItsPicturesTheRowKeepsItsSizes)
{
    // The action picture sets every picture's proportions; an unreadable one divides by nothing.
    QTemporaryDir empty;
    // The guard has to be alive while the window is built, because the pictures are looked for
    // then.
    PicFolderGuard guard(empty.path());
    make_window(160);
    for (const char* name : {"actionModeButton", "thinkModeButton", "eraserButton", "bookmarkButton"}) {
        // The same 36 that a unit of 160 gives with its pictures.
        EXPECT_EQ(button(name)->size(), QSize(36, 36)) << name;
        EXPECT_TRUE(button(name)->icon().isNull()) << name;
    }
}

TEST_F(LegacyChatTest, TheBookmarkButtonStandsInTheRowOfAReleasedBuild)
{
    const QString saved_env = ENV;
    ENV = QStringLiteral("prd");
    make_window(160);
    // Put back at once, so a failing check cannot leave the released setting to later tests.
    ENV = saved_env;
    EXPECT_TRUE(button("bookmarkButton")->isVisible());
}

TEST_F(LegacyChatTest, TheInputBoxHasNoFloorBeyondAFifthOfTheUnitAndTwoLines)
{
    // A unit of 100 gives 20: two text lines decide, not the 42 pixels of today's window.
    make_window(100);
    // Two lines must stay under 40 pixels. With a larger font the height would pass 42 in either
    // window and the comparison below would tell nothing.
    ASSERT_LT(2 * QFontMetrics(input->font()).height(), 40)
        << "the font is too large to tell the windows apart";
    EXPECT_LT(input->minimumHeight(), 42);
    EXPECT_GT(input->minimumHeight(), 20);
    EXPECT_EQ(find<QWidget>(window.get(), QStringLiteral("chatInputWindow"))->height(), 100);
    EXPECT_EQ(window->maximumHeight(), 600);

    // A unit of 250: a fifth of it, 50, is more than two lines.
    make_window(250);
    // 250 / 5 = 50, and the assertion above has already put two lines below 40.
    EXPECT_EQ(input->minimumHeight(), 50);
}

TEST_F(LegacyChatTest, ToggleModeSetsBothButtonsAndThePlaceholder)
{
    const QString action_hint = input->placeholderText();
    // Without an argument the mode changes to the other one, here from action to think.
    window->toggle_mode();
    EXPECT_EQ(window->mode(), QStringLiteral("think"));
    EXPECT_NE(input->placeholderText(), action_hint);
    // The first change of mode replaces both style sheets, and the pressed look goes with them.
    for (const char* name : {"actionModeButton", "thinkModeButton"})
        EXPECT_FALSE(button(name)->styleSheet().contains(QStringLiteral(":pressed"))) << name;
    // The current mode has the darker fill and the 2 pixel border, the other one the lighter fill
    // and 1 pixel.
    EXPECT_TRUE(button("thinkModeButton")->styleSheet().contains(QStringLiteral("#d0d0d0; border: 2px")));
    EXPECT_TRUE(button("actionModeButton")->styleSheet().contains(QStringLiteral("#f0f0f0; border: 1px")));

    window->toggle_mode();
    EXPECT_EQ(window->mode(), QStringLiteral("action"));
    EXPECT_EQ(input->placeholderText(), action_hint);
    EXPECT_TRUE(button("actionModeButton")->styleSheet().contains(QStringLiteral("#d0d0d0; border: 2px")));
}

// A click on the button sets its mode and does not toggle it, so the second click changes nothing.
// The check mark is flipped by Qt on each click of a checkable button, which is why it ends
// unchecked while the mode stays "think".
TEST_F(LegacyChatTest, ClickingTheThinkButtonTwiceSwitchesOnceAndFlipsItsCheckTwice)
{
    click(button("thinkModeButton"));
    EXPECT_EQ(window->mode(), QStringLiteral("think"));
    EXPECT_TRUE(button("thinkModeButton")->isChecked());
    const QString style = button("thinkModeButton")->styleSheet();
    click(button("thinkModeButton"));
    EXPECT_EQ(window->mode(), QStringLiteral("think"));
    EXPECT_FALSE(button("thinkModeButton")->isChecked());
    // The unchanged style still marks think as the current mode.
    EXPECT_EQ(button("thinkModeButton")->styleSheet(), style);

    say(QStringLiteral("why"));
    ASSERT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(host.triggers[0].first, QStringLiteral("ai_think"));
}

TEST_F(LegacyChatTest, AnUnknownModeIsKeptWithoutChangingTheButtonsAndSendsAThinkRequest)
{
    const QString style = button("actionModeButton")->styleSheet();
    const QString hint = input->placeholderText();
    // A name that is neither action nor think is stored as it is, while the buttons and the hint
    // keep showing the mode before it.
    window->toggle_mode(QStringLiteral("plan"));
    EXPECT_EQ(window->mode(), QStringLiteral("plan"));
    EXPECT_EQ(button("actionModeButton")->styleSheet(), style);
    EXPECT_EQ(input->placeholderText(), hint);
    say(QStringLiteral("why"));
    // The message is not held back: it goes out as a think request.
    EXPECT_EQ(host.triggers.at(0).first, QStringLiteral("ai_think"));
    // Without an argument, a mode other than "action" leads back to "action".
    window->toggle_mode();
    EXPECT_EQ(window->mode(), QStringLiteral("action"));
}

// Counts in the whole log file, which may hold lines from earlier tests; callers compare with a
// count taken before. A log that cannot be opened counts as 0.
int log_count(const QString& text)
{
    QFile log(LOG_FILE);
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return int(QString::fromUtf8(log.readAll()).count(text));
}

// A command matcher with the keyword "sum".
class LegacyCompletion : public LegacyChatTest
{
  protected:
    // Calls GuiTest::SetUp and passes over LegacyChatTest::SetUp, because each test here replaces
    // the configuration before it calls make_window itself.
    void SetUp() override
    {
        GuiTest::SetUp();
        registered_objects::appAgent = std::make_shared<AppAgent>(Json{
            {"Calc", {{{"name", "Sum"}, {"text", "Total of [column] by [group]"}, {"keywords", {"sum"}}}}}});
    }
    void TearDown() override
    {
        // The matcher is a global, so it is dropped here and later tests run without it.
        registered_objects::appAgent.reset();
        LegacyChatTest::TearDown();
    }
};

TEST_F(LegacyCompletion, WithoutDelimitersNothingIsCompletedAndTheLogSaysSoOnce)
{
    const QString notice = QStringLiteral("no valid delimiters_regex");
    const int before = log_count(notice);
    // An empty configuration has no delimiters, and it must be in place before the window is
    // built.
    replace_config(Json::object());
    make_window(160);
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("please sum"));
    QTest::keyClicks(input, QStringLiteral(" sum"));
    EXPECT_EQ(window->agent_window, nullptr);
    EXPECT_EQ(input->toPlainText(), QStringLiteral("please sum sum"));
    // The keyword was typed twice but the notice was added once, so it is not repeated for each
    // key.
    EXPECT_EQ(log_count(notice), before + 1);
}

TEST_F(LegacyCompletion, AnInvalidPatternIsTreatedAsNone)
{
    Json tree = Json::object();
    // An opening bracket without its partner is not a valid regular expression.
    tree["app"]["agent"]["delimiters_regex"] = "[";
    replace_config(tree);
    make_window(160);
    QTest::keyClicks(input, QStringLiteral("sum"));
    EXPECT_EQ(window->agent_window, nullptr);
}

TEST_F(LegacyCompletion, ConfiguredDelimitersCompleteAsTodaysWindowDoes)
{
    Json tree = Json::object();
    // After C++ escaping the pattern is [\s,.]+, so blanks, commas and full stops separate words.
    // In "please sum" the last word is then "sum", which is the matcher's keyword.
    tree["app"]["agent"]["delimiters_regex"] = "[\\s,.]+";
    replace_config(tree);
    make_window(160);
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("please sum"));
    ASSERT_NE(window->agent_window, nullptr);
    EXPECT_TRUE(window->agent_window->isVisible());
    // Return picks a command only after the arrow keys moved into the pop-up.
    QTest::keyClick(input, Qt::Key_Down);
    QTest::keyClick(input, Qt::Key_Return);
    // Only the word that matched is replaced; "please " stays in front.
    EXPECT_EQ(input->toPlainText(), QStringLiteral("please Total of [column] by [group]"));
    // The first placeholder is selected without its brackets, so typing goes straight over it.
    EXPECT_EQ(input->textCursor().selectedText(), QStringLiteral("column"));
    // Return was used up by the choice and did not send the message.
    EXPECT_TRUE(host.triggers.empty());
}

// The input box with its paste entry point reachable.
class PasteBox : public ChatTextEdit
{
  public:
    using ChatTextEdit::ChatTextEdit;
    using ChatTextEdit::insertFromMimeData;
};

TEST_F(LegacyChatTest, APasteKeepsItsFormatting)
{
    PasteBox box(window.get(), legacy::input_options());
    // Both forms are offered; a box that took the plain one would give the same text but lose the
    // bold.
    QMimeData rich;
    rich.setHtml(QStringLiteral("<b>bold</b> words"));
    rich.setText(QStringLiteral("bold words"));
    box.insertFromMimeData(&rich);
    EXPECT_EQ(box.toPlainText(), QStringLiteral("bold words"));
    QTextCursor cursor(box.document());
    // charFormat describes the character before the cursor, here the "o" of "bold".
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(LegacyChatTest, EditingABubblePutsItsTextUnderWhatTheInputHolds)
{
    add(QStringLiteral("user"), QStringLiteral("xyz"));
    input->setPlainText(QStringLiteral("abc"));
    bubbles()[0]->edit_content();
    EXPECT_EQ(input->toPlainText(), QStringLiteral("abc\nxyz"));
    // Three characters, the line break and three more: the cursor stands at the end, ready for
    // typing.
    EXPECT_EQ(input->textCursor().position(), 7);
    EXPECT_EQ(window->focusWidget(), input);

    // With an empty input the text goes in alone, without a line break before it.
    input->clear();
    bubbles()[0]->edit_content();
    EXPECT_EQ(input->toPlainText(), QStringLiteral("xyz"));
}

// The text has to come back exactly as it was typed: the tags are not lost and "&amp;" does not
// turn into "&".
TEST_F(LegacyChatTest, EditingKeepsMarkupInTheBubbleAsPlainText)
{
    add(QStringLiteral("user"), QStringLiteral("<b>x</b> &amp;"));
    bubbles()[0]->edit_content();
    EXPECT_EQ(input->toPlainText(), QStringLiteral("<b>x</b> &amp;"));
}

TEST_F(LegacyChatTest, TheBookmarkPopupIsMadeOnceShownUnderTheButtonAndFillsTheInput)
{
    input->setPlainText(QStringLiteral("typed before"));
    click(button("bookmarkButton"));
    click(button("bookmarkButton"));
    // Two clicks show the pop-up twice but make it once; shown_at below therefore holds the same
    // corner two times.
    EXPECT_EQ(dialogs.made, 1);
    const QPoint corner =
        button("bookmarkButton")->mapToGlobal(button("bookmarkButton")->rect().bottomLeft());
    EXPECT_EQ(dialogs.shown_at, (std::vector<QPoint>{corner, corner}));
    EXPECT_EQ(window->bookmark_window->parentWidget(), window.get());

    // A picked bookmark replaces what was typed, unlike an edited bubble, which is added below it.
    // It is not sent either.
    dialogs.pick(QStringLiteral("Total of [column]"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("Total of [column]"));
    EXPECT_TRUE(host.triggers.empty());
}

TEST_F(LegacyChatTest, ASavedBookmarkMarksItsBubbleOnlyWhileTheBubbleLives)
{
    add(QStringLiteral("user"), QStringLiteral("sum the sales"));
    add(QStringLiteral("user"), QStringLiteral("chart them"));
    auto* first_button = find<QToolButton>(bubbles()[0], QStringLiteral("bookmarkButton"));
    // The key changes when the icon is replaced, which is how the saved mark is noticed without
    // comparing pictures.
    const qint64 resting = first_button->icon().cacheKey();
    bubbles()[0]->add_bookmark();
    bubbles()[1]->add_bookmark();
    ASSERT_EQ(dialogs.texts, (QStringList{"sum the sales", "chart them"}));

    // Each entry of saves is the callback of one dialog, called when its bookmark has been saved.
    dialogs.saves[0]();
    EXPECT_NE(first_button->icon().cacheKey(), resting);

    // The conversation is cleared before the second save comes back.
    port.answer_next({true, std::nullopt});
    window->clear_chat();
    // Bubbles are removed with a delayed delete; this sends those events now, so the second bubble
    // is really gone before its callback runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(bubbles().empty());
    // No check follows: the callback has to return without touching the deleted bubble.
    dialogs.saves[1]();
}

TEST_F(LegacyChatTest, ClearingAsksAtTheEraserAndClearsOnlyOnAnExplicitYes)
{
    say(QStringLiteral("sum the sales"));
    add(QStringLiteral("ai"), QStringLiteral("done"));
    input->setPlainText(QStringLiteral("draft"));

    // A plain no and a dialog closed without an answer must both leave bubbles, history and draft
    // as they were.
    for (const DialogAnswer& refusal : {DialogAnswer{false, std::nullopt}, PortDouble::closed()}) {
        port.answer_next(refusal);
        click(button("eraserButton"));
        EXPECT_EQ(bubbles().size(), 2u);
        EXPECT_EQ(host.history().size(), 2u);
        EXPECT_EQ(input->toPlainText(), QStringLiteral("draft"));
    }
    ASSERT_EQ(port.dialogs.size(), 2u);
    EXPECT_TRUE(port.dialogs[0].message.endsWith(QLatin1Char('?')));
    EXPECT_EQ(port.dialogs[0].dialog_type, QStringLiteral("dual_confirm"));
    // The question opens at the lower left corner of the eraser, in screen coordinates.
    EXPECT_EQ(port.dialogs[0].position,
              button("eraserButton")->mapToGlobal(button("eraserButton")->rect().bottomLeft()));

    port.answer_next({true, std::nullopt});
    click(button("eraserButton"));
    // The bubbles are counted only after their delayed deletion has been carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(host.history().empty());
    auto* area = find<QScrollArea>(window.get(), QStringLiteral("chatArea"));
    // With no bubbles left, the chat area is hidden and gives up its height, while the input part
    // keeps its 160.
    EXPECT_FALSE(area->isVisible());
    EXPECT_EQ(area->height(), 0);
    EXPECT_EQ(find<QWidget>(window.get(), QStringLiteral("chatInputWindow"))->height(), 160);
    // The draft goes with the conversation, although the two refusals above kept it.
    EXPECT_TRUE(input->toPlainText().isEmpty());
}

TEST_F(LegacyChatTest, AnAnswerTakesItsChatIndexAndOneBeyondTheEndGoesLast)
{
    add(QStringLiteral("user"), QStringLiteral("u0"));
    add(QStringLiteral("ai"), QStringLiteral("a1"));
    add(QStringLiteral("user"), QStringLiteral("u2"));
    // The list is u0, a1, u2 at this point, so index 1 moves a1 and u2 down by one.
    add(QStringLiteral("ai"), QStringLiteral("inserted"), 1);
    // Index 0 does not mean the front: the answer goes to the end, as does the one with index 40,
    // which lies beyond the list.
    add(QStringLiteral("ai"), QStringLiteral("zero"), 0);
    add(QStringLiteral("ai"), QStringLiteral("late"), 40);
    const QStringList expected{"u0", "inserted", "a1", "u2", "zero", "late"};
    EXPECT_EQ(history("message"), expected);
    QStringList shown;
    for (MessageWidget* bubble : bubbles())
        shown << bubble->content()->toPlainText();
    // Bubbles and history must agree in order, as positions in one are used for the other.
    EXPECT_EQ(shown, expected);
}

TEST_F(LegacyChatTest, ARetryResendsInTheRecordedModeAndAnUnknownModeKeepsTheAnswer)
{
    window->toggle_mode(QStringLiteral("think"));
    // The blanks around the text are trimmed before it is recorded, as the retry below shows.
    say(QStringLiteral("  why so low  "));
    // The mode now differs from the one the request was sent in, so the retry shows which of the
    // two it follows.
    window->toggle_mode(QStringLiteral("action"));
    add(QStringLiteral("ai"), QStringLiteral("because"));
    // Drops the first request, so that only what the retry sends is counted.
    host.triggers.clear();

    bubbles()[1]->retry_content();
    ASSERT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(host.triggers[0].first, QStringLiteral("ai_think"));
    EXPECT_EQ(host.triggers[0].second["user_input"], "why so low");
    // The new answer is to take place 1, where the removed one stood; the request at 0 stays.
    EXPECT_EQ(host.triggers[0].second["chat_index"], 1);
    EXPECT_EQ(host.triggers[0].second["text_retry_times"], 1);
    // The retry borrows the recorded mode for its request only; the window stays in action.
    EXPECT_EQ(window->mode(), QStringLiteral("action"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(host.history().size(), 1u);

    // A request recorded in a mode that cannot go out again: the answer stays.
    window->toggle_mode(QStringLiteral("plan"));
    say(QStringLiteral("again"));
    add(QStringLiteral("ai"), QStringLiteral("answer"));
    host.triggers.clear();
    // The earlier request is bubble 0, "again" is 1 and its answer is 2.
    bubbles()[2]->retry_content();
    EXPECT_TRUE(host.triggers.empty());
    EXPECT_EQ(bubbles().size(), 3u);
    EXPECT_EQ(host.history().size(), 3u);
}

TEST_F(LegacyChatTest, TheWindowHasNoThinkModeRetryOfItsOwn)
{
    // Reached through today's window type, it does nothing: there is no switch to move.
    orv::AIChatWindow& base = *window;
    base.retry_with_mode(Json{{"text", "again"}});
    // Gives anything put off to the event loop time to run, so an empty result does not merely
    // mean too early.
    QTest::qWait(50);
    EXPECT_TRUE(host.triggers.empty());
    EXPECT_TRUE(input->toPlainText().isEmpty());
}

} // namespace
} // namespace orv::test

namespace orv::test
{
namespace
{

// The window built as the program would build it, with the copy's own dialogs.
class LegacyOwnDialogs : public LegacyChatTest
{
  protected:
    // Passes over LegacyChatTest::SetUp and builds the window itself without handing in the
    // dialogs double, so the real bookmark windows open. The width of 401 is odd on purpose for
    // the size check below.
    void SetUp() override
    {
        GuiTest::SetUp();
        window = std::make_unique<legacy::AIChatWindow>(nullptr, host, 401, 160);
        window->show();
        // Waits until the window is on the screen, since the test goes on to click in it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
};

TEST_F(LegacyOwnDialogs, TheBookmarkListTakesHalfTheWidthAndTheUnitAndTheCopysOwnSaveDialogOpens)
{
    click(button("bookmarkButton"));
    ASSERT_NE(window->bookmark_window, nullptr);
    // Half of 401 is rounded down to 200; the height is the unit of 160.
    EXPECT_EQ(window->bookmark_window->size(), QSize(200, 160));
    EXPECT_TRUE(window->bookmark_window->isVisible());
    window->bookmark_window->hide();

    window->operation_handler()->add_chat_message(legacy_message(QStringLiteral("user"), QStringLiteral("sum the sales")));
    bubbles().front()->add_bookmark();
    // The save dialog is a single shared instance, so its existence is asserted before its
    // visibility is read.
    ASSERT_TRUE(legacy::AddBookmarkWindow::has_instance());
    EXPECT_TRUE(legacy::AddBookmarkWindow::instance()->isVisible());
    // Hidden again, so that the shared dialog does not stay open after this test.
    legacy::AddBookmarkWindow::instance()->hide();
}

} // namespace
} // namespace orv::test
