// The chat window offscreen with a recording host: sizes, the input bar and
// its modes, sending, bubbles in step with the chat history, retries in
// place, the think-mode retry and clearing.
#include "chat/chat_host_double.h"
#include "chat/chat_test_helpers.h"
#include "support/gui_test_base.h"

#include "app_config/config_store.h"
#include "controller/window_ops/operation_handler.h"
#include "data/agent_object/app_agent.h"
#include "data/agent_object/bookmarks.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"
#include "tool/utility/link_markers.h"
#include "ui/agent/agent_window.h"
#include "ui/chat/ai_chat_window.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/chat_window_text.h"
#include "ui/chat/hover_fade_widget.h"
#include "ui/chat/in_app_links.h"
#include "ui/chat/message_widget.h"
#include "ui/widgets/icon_toggle_switch.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>

namespace orv::test
{

namespace
{

// Builds a message the way the orchestrator takes it. Without an index it is added at the end of
// the chat; with one it is meant for that place, as the answer to a retry is. The origin keeps its
// default unless the test sets it.
ChatMessage chat_message(const QString& sender, const QString& text,
                         std::optional<int> chat_index = std::nullopt)
{
    ChatMessage message;
    message.sender = sender;
    message.message = text;
    message.chat_index = chat_index;
    return message;
}

QString text_of(const Json& value)
{
    return QString::fromStdString(value.get<std::string>());
}

// The program's English texts for the life of the guard.
class EnglishTexts
{
  public:
    // Installing a translator posts a language change to the widgets. Events are processed here so
    // that texts read on the next line of a test are already English.
    EnglishTexts()
    {
        EXPECT_TRUE(translator.load(QStringLiteral(ORV_LANG_DIR "/translate_en.qm")));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::processEvents(); // the posted language change
    }
    ~EnglishTexts()
    {
        // Taken out while the translator still exists, and the events are processed again so that
        // living windows return to their own texts before the test goes on.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
    }

  private:
    QTranslator translator;
};

// Drives a single chat window against the recording host. Requests show up in host.triggers, and
// answers are put in through the orchestrator, whose announcements make the window draw its
// bubbles. Many tests therefore compare bubble_texts with history_texts: the two must stay in
// step. Sending needs open_workbook first, since the box starts disabled.
class ChatWindowTest : public GuiTest
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        window = std::make_unique<AIChatWindow>(nullptr, host, 450, 120);
        window->show();
        // ASSERT stops SetUp if the window does not appear, as sizes and visibility mean nothing
        // before it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        input = find<ChatTextEdit>(window.get(), QStringLiteral("chatInputBox"));
    }

    void TearDown() override
    {
        // The window goes before the base class cleans up the surroundings it was built in.
        window.reset();
        GuiTest::TearDown();
    }

    void open_workbook() { window->refresh_widget(QStringLiteral("file_open")); }

    // Types text into the box and presses Return.
    void say(const QString& text)
    {
        // Replaces whatever stood in the box, so a draft left by an earlier step is not sent
        // along.
        input->setPlainText(text);
        QTest::keyClick(input, Qt::Key_Return);
    }

    // An answer of the service, as the orchestrator records it.
    void answer(const QString& text, std::optional<int> chat_index = std::nullopt,
                const QString& sender = QStringLiteral("ai"))
    {
        // Goes through the orchestrator and not through the window, so the bubble appears only if
        // the window hears of the new entry.
        window->operation_handler()->add_chat_message(chat_message(sender, text, chat_index));
    }

    std::vector<MessageWidget*> bubbles() const { return chat_bubbles(window.get()); }

    // The plain texts of the history entries, in order.
    QStringList history_texts() const
    {
        // Reads the entry's "text", which has no markup: an answer of "<p>Done.</p>" stands here
        // as "Done.". That makes the list comparable with what the bubbles show.
        QStringList texts;
        for (const Json& entry : host.history())
            texts << text_of(entry["text"]);
        return texts;
    }

    QStringList bubble_texts() const
    {
        QStringList texts;
        for (MessageWidget* bubble : bubbles())
            texts << bubble->content()->toPlainText();
        return texts;
    }

    QScrollArea* chat_area() const { return find<QScrollArea>(window.get(), QStringLiteral("chatArea")); }
    IconToggleSwitch* mode_switcher() const
    {
        return find<IconToggleSwitch>(window.get(), QStringLiteral("modeSwitcher"));
    }

    // Declared before the window, so that it is built first and destroyed last; the window is
    // given a reference to it.
    ChatHostDouble host{port};
    std::unique_ptr<AIChatWindow> window;
    ChatTextEdit* input = nullptr;
};

// The height unit is the only input that varies; the button side and the icon side are the pixels
// expected for it.
struct SizeCase {
    double unit;
    int button_height;
    int icon;
};

class ChatWindowSizes : public GuiTest, public ::testing::WithParamInterface<SizeCase>
{
};

} // namespace

TEST_P(ChatWindowSizes, FollowTheHeightUnit)
{
    const SizeCase& c = GetParam();
    ChatHostDouble host{port};
    // The width is passed with a fraction on purpose: 450.7 must become 450, cut and not rounded.
    AIChatWindow window(nullptr, host, 450.7, c.unit);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.width(), 450);
    // The window may grow to six units: 642 pixels for a unit of 107.
    EXPECT_EQ(window.maximumHeight(), int(6 * c.unit));
    EXPECT_FALSE(find<QScrollArea>(&window, QStringLiteral("chatArea"))->isVisible());
    EXPECT_EQ(find<QWidget>(&window, QStringLiteral("chatInputWindow"))->height(), int(c.unit));
    auto* input = find<ChatTextEdit>(&window, QStringLiteral("chatInputBox"));
    // Two lower bounds hold at once: 42 pixels, and two lines of the font in use. With a large
    // font the second one is the stricter.
    EXPECT_GE(input->minimumHeight(), 42);
    EXPECT_GE(input->minimumHeight(), 2 * QFontMetrics(input->font()).height());
    // The switch is twice as wide as it is high, 56 by 28 for a unit of 120, and as high as the
    // buttons beside it.
    EXPECT_EQ(find<IconToggleSwitch>(&window, QStringLiteral("modeSwitcher"))->size(),
              QSize(2 * c.button_height, c.button_height));
    for (const char* name : {"eraserButton", "bookmarkButton"}) {
        auto* button = find<QToolButton>(&window, QString::fromLatin1(name));
        EXPECT_EQ(button->size(), QSize(c.button_height, c.button_height)) << name;
        EXPECT_EQ(button->iconSize(), QSize(c.icon, c.icon)) << name;
    }
    EXPECT_EQ(find<QPushButton>(&window, QStringLiteral("sendButton"))->size(),
              QSize(c.button_height, c.button_height));
}

INSTANTIATE_TEST_SUITE_P(AIChatWindow, ChatWindowSizes,
                         ::testing::Values(SizeCase{120, 28, 18}, SizeCase{100, 22, 15},
                                           SizeCase{107, 24, 16}));

TEST_F(ChatWindowTest, TheInputFollowsTheWorkbookAndStartsDisabled)
{
    auto* send = find<QPushButton>(window.get(), QStringLiteral("sendButton"));
    EXPECT_FALSE(input->isEnabled());
    EXPECT_FALSE(send->isEnabled());
    EXPECT_TRUE(find<QToolButton>(window.get(), QStringLiteral("eraserButton"))->isEnabled());
    EXPECT_TRUE(mode_switcher()->isEnabled());

    // Only file_close and undo_open close the input. A status the window does not know, such as
    // something_else, counts as an open workbook.
    for (const auto& [status, enabled] : {std::pair{"file_open", true}, std::pair{"something_else", true},
                                          std::pair{"file_close", false}, std::pair{"undo_open", false}}) {
        window->refresh_widget(QString::fromLatin1(status));
        EXPECT_EQ(input->isEnabled(), enabled) << status;
        EXPECT_EQ(send->isEnabled(), enabled) << status;
    }
}

namespace
{

// The left_in_box text is what must remain after the key: empty after sending, otherwise the typed
// text with or without the added line break.
struct KeyCase {
    const char* name;
    QString typed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool sends;
    QString left_in_box;
};

class SendKeys : public ChatWindowTest, public ::testing::WithParamInterface<KeyCase>
{
};

} // namespace

TEST_P(SendKeys, OnlyReturnWithoutModifierSendsAndBlankSendsNothing)
{
    const KeyCase& c = GetParam();
    open_workbook();
    input->setPlainText(c.typed);
    // Setting the text leaves the cursor at the start, where a line break would come before
    // "hello" and not after it.
    input->moveCursor(QTextCursor::End);
    QTest::keyClick(input, c.key, c.modifiers);
    EXPECT_EQ(host.triggers.size(), c.sends ? 1u : 0u);
    // A bubble must appear exactly when a request goes out, so the two counts use the same
    // condition.
    EXPECT_EQ(bubbles().size(), c.sends ? 1u : 0u);
    EXPECT_EQ(input->toPlainText(), c.left_in_box);
}

// The keypad's Enter is a key of its own in Qt, Key_Enter, and does not count as Return. Blank
// text stays in the box untouched, with its spaces and its line break.
INSTANTIATE_TEST_SUITE_P(
    AIChatWindow, SendKeys,
    ::testing::Values(
        KeyCase{"return_sends", QStringLiteral("hello"), Qt::Key_Return, Qt::NoModifier, true, {}},
        KeyCase{"shift_return_breaks_the_line", QStringLiteral("hello"), Qt::Key_Return, Qt::ShiftModifier,
                false, QStringLiteral("hello\n")},
        KeyCase{"keypad_enter_breaks_the_line", QStringLiteral("hello"), Qt::Key_Enter, Qt::KeypadModifier,
                false, QStringLiteral("hello\n")},
        KeyCase{"blank_sends_nothing", QStringLiteral("  \n  "), Qt::Key_Return, Qt::NoModifier, false,
                QStringLiteral("  \n  ")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatWindowTest, TheRequestCarriesTheTextAsTypedAndTheBubbleItTrimmed)
{
    open_workbook();
    say(QStringLiteral("  two words \n"));
    ASSERT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(host.triggers[0].first, QStringLiteral("ai_action"));
    // The whole argument object is compared, so a first request must carry no retry count and no
    // index.
    EXPECT_EQ(host.triggers[0].second, (Json{{"user_input", "  two words \n"}}));
    ASSERT_EQ(host.history().size(), 1u);
    EXPECT_EQ(host.history()[0]["sender"], "user");
    // The history gets the trimmed words while the service gets the spaces and the line break too;
    // the two are not interchangeable.
    EXPECT_EQ(host.history()[0]["message"], "two words");
    EXPECT_EQ(host.history()[0]["mode"], "action");
    EXPECT_TRUE(chat_area()->isVisible());
    EXPECT_TRUE(input->toPlainText().isEmpty());
}

TEST_F(ChatWindowTest, TheUsersMarkupIsShownAsTypedAndRetriedAsTyped)
{
    open_workbook();
    // Includes "<b" and a real tag, which a rich text box would swallow if the user's words were
    // shown without escaping.
    say(QStringLiteral("A<b and c>d & <i>e</i>"));
    answer(QStringLiteral("<p>Done.</p>"));
    EXPECT_EQ(bubble_texts(),
              (QStringList{QStringLiteral("A<b and c>d & <i>e</i>"), QStringLiteral("Done.")}));
    EXPECT_EQ(history_texts(),
              (QStringList{QStringLiteral("A<b and c>d & <i>e</i>"), QStringLiteral("Done.")}));

    // Emits the bubble's signal directly, as its retry button would, so the button bar need not be
    // faded in first.
    emit bubbles()[1]->retryClicked();
    ASSERT_EQ(host.triggers.size(), 2u);
    // The retry must take the words from before any escaping for display; otherwise the service
    // would receive "&lt;" in place of "<".
    EXPECT_EQ(host.triggers[1].second["user_input"], "A<b and c>d & <i>e</i>");
}

TEST_F(ChatWindowTest, TheModeSwitchDecidesTheOperationAndThePlaceholder)
{
    open_workbook();
    const QString action_hint = input->placeholderText();
    // The click on the switch is the user's way to change the mode; toggle_mode does the same from
    // code.
    click(mode_switcher());
    EXPECT_EQ(window->mode(), QStringLiteral("think"));
    EXPECT_NE(input->placeholderText(), action_hint);
    say(QStringLiteral("why did sales fall?"));
    answer(QStringLiteral("Because of the weather."));
    ASSERT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(host.triggers[0].first, QStringLiteral("ai_think"));
    EXPECT_EQ(host.history()[0]["mode"], "think");
    // The knob's slide and the new bubble's layout, before the picture.
    ASSERT_TRUE(
        wait_until([this] { return mode_switcher()->animation->state() == QAbstractAnimation::Stopped; }));
    // Processes the events still waiting after the slide, so that the picture is not taken with an
    // unfinished layout.
    QCoreApplication::processEvents();
    save_screenshot(window.get(), QStringLiteral("think_mode"), QStringLiteral("chat"));

    // The retry keeps the mode the question was asked in.
    click(mode_switcher());
    // The window is back in action mode, yet the retry below must go out as ai_think: the mode is
    // taken from the question's history entry and not from the switch.
    EXPECT_EQ(window->mode(), QStringLiteral("action"));
    EXPECT_EQ(input->placeholderText(), action_hint);
    emit bubbles()[1]->retryClicked();
    ASSERT_EQ(host.triggers.size(), 2u);
    EXPECT_EQ(host.triggers[1].first, QStringLiteral("ai_think"));
}

TEST_F(ChatWindowTest, ToggleModeMovesEveryIndicatorAtOnce)
{
    open_workbook(); // without one the box says why it is closed, in either mode
    auto* action_button = find<QToolButton>(window.get(), QStringLiteral("actionModeButton"));
    auto* think_button = find<QToolButton>(window.get(), QStringLiteral("thinkModeButton"));
    window->toggle_mode(QStringLiteral("think"));
    EXPECT_EQ(window->mode(), QStringLiteral("think"));
    // Checked stands for action and unchecked for think.
    EXPECT_FALSE(mode_switcher()->isChecked());
    // The button of the current mode is recognised by its darker background and border, so a
    // change of these colours has to be made here too.
    EXPECT_TRUE(think_button->styleSheet().contains(QStringLiteral("#d0d0d0; border: 2px solid #cccccc")));
    const QString think_hint = input->placeholderText();

    window->toggle_mode(QStringLiteral("think")); // already there: nothing changes
    EXPECT_EQ(input->placeholderText(), think_hint);
    // Without an argument the mode changes to the other one of the two.
    window->toggle_mode(); // flips
    EXPECT_EQ(window->mode(), QStringLiteral("action"));
    EXPECT_TRUE(mode_switcher()->isChecked());
    EXPECT_TRUE(action_button->styleSheet().contains(QStringLiteral("#d0d0d0; border: 2px solid #cccccc")));
    EXPECT_NE(input->placeholderText(), think_hint);
}

TEST_F(ChatWindowTest, RetryingAnswerOnePutsTheNewAnswerAtPositionOne)
{
    open_workbook();
    say(QStringLiteral("user 1"));
    answer(QStringLiteral("answer 1"));
    say(QStringLiteral("user 2"));
    answer(QStringLiteral("answer 2"));
    ASSERT_EQ(bubbles().size(), 4u);

    // Index 1 is the first answer. The bubble in front of it, at index 0, holds the question that
    // goes out again.
    emit bubbles()[1]->retryClicked();
    ASSERT_EQ(host.triggers.size(), 3u);
    EXPECT_EQ(host.triggers[2].first, QStringLiteral("ai_action"));
    // The chat_index names the place the answer left, and text_retry_times starts at 1 with the
    // first retry. The orchestrator can use that index to put the new answer back.
    EXPECT_EQ(host.triggers[2].second,
              (Json{{"user_input", "user 1"}, {"text_retry_times", 1}, {"chat_index", 1}}));
    // The old answer is gone as soon as the request is accepted, before a new one arrives, and the
    // later bubbles move up by one.
    EXPECT_EQ(bubble_texts(), (QStringList{"user 1", "user 2", "answer 2"}));
    EXPECT_EQ(history_texts(), bubble_texts());

    // Index 1 puts the new answer between "user 1" and "user 2", so the second exchange moves back
    // to places 2 and 3.
    answer(QStringLiteral("answer 1 again"), 1);
    EXPECT_EQ(bubble_texts(), (QStringList{"user 1", "answer 1 again", "user 2", "answer 2"}));
    EXPECT_EQ(history_texts(), bubble_texts());

    // The new answer can be retried again: user 1 goes out once more.
    emit bubbles()[1]->retryClicked();
    // Had the new answer been added at the end, the question before it would be "user 2".
    EXPECT_EQ(host.triggers.back().second["user_input"], "user 1");
}

namespace
{

// Each setup builds a conversation whose last bubble cannot be retried, since the test sends the
// retry from the last one.
struct IdleRetryCase {
    const char* name;
    std::function<void(AIChatWindow&, ChatHostDouble&)> setup; // leaves the answer to retry last
};

class RetryThatDoesNothing : public ChatWindowTest, public ::testing::WithParamInterface<IdleRetryCase>
{
};

} // namespace

TEST_P(RetryThatDoesNothing, KeepsTheAnswerAndSendsNothing)
{
    open_workbook();
    GetParam().setup(*window, host);
    const QStringList before = bubble_texts();
    // Counted after the setup, because two of the cases send a question of their own first. Only
    // requests made by the retry are then compared.
    const std::size_t sent = host.triggers.size();
    emit bubbles().back()->retryClicked();
    EXPECT_EQ(bubble_texts(), before);
    EXPECT_EQ(history_texts(), before);
    // A refused request was asked for; none other goes out.
    EXPECT_LE(host.triggers.size(), sent + (host.refuse ? 1u : 0u));
}

INSTANTIATE_TEST_SUITE_P(
    AIChatWindow, RetryThatDoesNothing,
    ::testing::Values(IdleRetryCase{"first_bubble",
                                    [](AIChatWindow& window, ChatHostDouble&) {
                                        // With no bubble before it, the answer has no question
                                        // that could go out again.
                                        window.operation_handler()->add_chat_message(
                                            chat_message(QStringLiteral("ai"), QStringLiteral("hello")));
                                    }},
                      IdleRetryCase{"after_a_system_message",
                                    [](AIChatWindow& window, ChatHostDouble&) {
                                        // The entry before the answer is a note of the program,
                                        // which must not be sent as if the user had asked it.
                                        window.operation_handler()->add_chat_message(
                                            chat_message(QStringLiteral("sys"), QStringLiteral("note")));
                                        window.operation_handler()->add_chat_message(
                                            chat_message(QStringLiteral("ai"), QStringLiteral("hello")));
                                    }},
                      // A question asked in a mode that is neither action nor think.
                      IdleRetryCase{"unknown_mode",
                                    [](AIChatWindow& window, ChatHostDouble&) {
                                        // The mode is stored with the question when it is sent.
                                        // The retry reads it back and finds no operation that
                                        // belongs to "other".
                                        window.toggle_mode(QStringLiteral("other"));
                                        window.findChild<ChatTextEdit*>()->setPlainText(
                                            QStringLiteral("question"));
                                        window.send_message();
                                        window.operation_handler()->add_chat_message(
                                            chat_message(QStringLiteral("ai"), QStringLiteral("hello")));
                                    }},
                      // Another operation still runs: the request is refused.
                      IdleRetryCase{"refused",
                                    [](AIChatWindow& window, ChatHostDouble& host) {
                                        window.findChild<ChatTextEdit*>()->setPlainText(
                                            QStringLiteral("question"));
                                        window.send_message();
                                        window.operation_handler()->add_chat_message(
                                            chat_message(QStringLiteral("ai"), QStringLiteral("hello")));
                                        // Set only now, so that the question itself is accepted
                                        // and only the retry is refused. The answer must then
                                        // stay, as nothing will come to replace it.
                                        host.refuse = true;
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatWindowTest, ARefusedRequestLeavesNoTraceAndKeepsItsText)
{
    open_workbook();
    host.refuse = true; // as the main window refuses while another operation ends
    say(QStringLiteral("first"));
    // The bubble and the history entry depend on the host's reply: with a refusal neither is made,
    // and the chat area stays hidden.
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(host.history().empty());
    EXPECT_FALSE(chat_area()->isVisible());
    EXPECT_EQ(input->toPlainText(), QStringLiteral("first"));

    host.refuse = false;
    // Only Return is pressed, without typing again: the text kept in the box after the refusal is
    // what goes out.
    QTest::keyClick(input, Qt::Key_Return);
    answer(QStringLiteral("done"));
    host.refuse = true;
    say(QStringLiteral("second"));
    EXPECT_EQ(bubble_texts(), (QStringList{"first", "done"}));
    EXPECT_EQ(history_texts(), bubble_texts());
    EXPECT_EQ(input->toPlainText(), QStringLiteral("second"));

    // A retry sends what went out, never the refused words.
    host.refuse = false;
    // The refused "second" is still in the box. The retry must go by the conversation, where
    // "first" is the question before the answer.
    emit bubbles()[1]->retryClicked();
    EXPECT_EQ(host.triggers.back().second["user_input"], "first");
}

TEST_F(ChatWindowTest, WhileAnOperationRunsNothingIsSentAndTheTextWaits)
{
    open_workbook();
    auto* send = find<QPushButton>(window.get(), QStringLiteral("sendButton"));
    OperationHandler* handler = host.orchestrator();
    // No real operation is started; the orchestrator's signal alone tells the window that one is
    // running.
    emit handler->task_finished_changed(false);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_TRUE(input->isEnabled()) << "the next request can be typed meanwhile";
    QTest::keyClicks(input, QStringLiteral("next question"));
    QTest::keyClick(input, Qt::Key_Return);
    // The button is tried as well as the Return key, since both ways of sending have to be closed.
    click(send);
    EXPECT_TRUE(host.triggers.empty());
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(host.history().empty());
    EXPECT_EQ(input->toPlainText(), QStringLiteral("next question"));
    save_screenshot(window.get(), QStringLiteral("operation_running"), QStringLiteral("chat"));

    emit handler->task_finished_changed(true);
    EXPECT_TRUE(send->isEnabled());
    // The text typed during the operation is still there and goes out with one key press, but not
    // by itself when the operation ends.
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(host.triggers[0].second["user_input"], "next question");
}

TEST_F(ChatWindowTest, WithoutAWorkbookTheBoxIsVisiblyClosedAndSaysWhy)
{
    EnglishTexts english;
    auto* send = find<QPushButton>(window.get(), QStringLiteral("sendButton"));
    EXPECT_FALSE(input->isEnabled());
    EXPECT_FALSE(send->isEnabled());
    EXPECT_EQ(input->placeholderText(),
              QStringLiteral("Open or create a workbook first, then type your request here."));
    // A pixel near the corner shows the box's background and not its hint text, so a difference
    // comes from the look of the closed box.
    const QColor closed = input->grab().toImage().pixelColor(3, 3);
    save_screenshot(window.get(), QStringLiteral("no_workbook"), QStringLiteral("chat"));

    open_workbook();
    EXPECT_NE(input->grab().toImage().pixelColor(3, 3), closed) << "an open box looks different";
    EXPECT_EQ(input->placeholderText(), chat_text("input_hint_action_mode"));
    window->refresh_widget(QStringLiteral("file_close"));
    EXPECT_EQ(input->placeholderText(),
              QStringLiteral("Open or create a workbook first, then type your request here."));
}

TEST_F(ChatWindowTest, AClickAnywhereOnTheInputWindowTypesIntoTheBox)
{
    open_workbook();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* input_window = find<QWidget>(window.get(), QStringLiteral("chatInputWindow"));
    // Below the box, between the buttons of the row.
    const QPoint gap(input_window->width() / 2, input_window->height() - 4);
    // The point lies in the middle of the window, 4 pixels above its lower edge. If a later layout
    // puts a widget there, this stops the test, which would otherwise click on that widget.
    ASSERT_EQ(input_window->childAt(gap), nullptr);
    window->setFocus();
    ASSERT_FALSE(input->hasFocus());
    // The click goes to the native window and not straight to a widget, so Qt finds the receiver
    // itself, as it does for a real click.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      input_window->mapTo(window.get(), gap));
    EXPECT_TRUE(input->hasFocus());
    // Typed into whatever widget has the focus, so the text arrives in the box only if the click
    // really moved the focus there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("abc"));
}

namespace
{

// The origin varies apart from the sender, because a message shown as "ai" can come from the
// program as well as from the service.
struct OriginCase {
    const char* name;
    const char* sender;
    TextOrigin origin;
    bool keeps_link;
};

class MessageOrigin : public ChatWindowTest, public ::testing::WithParamInterface<OriginCase>
{
};

// Where the first in-app link of a bubble is drawn (viewport coordinates); none without one.
std::optional<QPoint> link_position(QTextBrowser* content)
{
    // Walks the paragraphs and the fragments in them, which are runs of characters with one
    // format, until one is an anchor.
    for (QTextBlock block = content->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) {
                QTextCursor cursor(content->document());
                // One character past the start of the link, so the point lies within the link and
                // not on its border with the text before it.
                cursor.setPosition(it.fragment().position() + 1);
                return content->cursorRect(cursor).center();
            }
    return std::nullopt;
}

} // namespace

TEST_P(MessageOrigin, DecidesWhetherTheProgramsLinkStays)
{
    EnglishTexts english;
    const OriginCase& c = GetParam();
    open_workbook();
    const QString link = QStringLiteral("vesk://window/check_spell_continue");
    // The stopped spelling check's message, as the review posts it.
    ChatMessage message =
        chat_message(QString::fromLatin1(c.sender),
                     set_link_in_message(Messages::get_message(QStringLiteral("check_spell_stored"))
                                             .replace(QStringLiteral("【VAR1】"), QStringLiteral("3")),
                                         link));
    // Set after the text with its link is complete, so the link itself is the same in all cases
    // and only the origin decides.
    message.origin = c.origin;
    window->operation_handler()->add_chat_message(message);
    QTest::qWait(150); // laid out and scrolled
    QTextBrowser* content = bubbles().back()->content();
    // The words of the link stay readable in each case; without the program's origin they are only
    // no longer a link.
    EXPECT_TRUE(content->toPlainText().contains(QStringLiteral("Continue the check")));

    const std::optional<QPoint> at = link_position(content);
    ASSERT_EQ(at.has_value(), c.keeps_link);
    // Without a link there is no place to click, and reading the empty position below would be
    // undefined.
    if (!c.keeps_link)
        return;
    save_screenshot(window.get(), QStringLiteral("spelling_stopped"), QStringLiteral("chat"));
    EXPECT_EQ(content->anchorAt(*at), link);
    // Watches the browser's own signal, so the test covers the click up to the link's address and
    // not what the link then starts.
    QSignalSpy clicked(content, &QTextBrowser::anchorClicked);
    QTest::mouseClick(content->viewport(), Qt::LeftButton, Qt::NoModifier, *at);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toUrl(), QUrl(link));
}

// The first and the third case have the same sender, "ai", and differ only in the origin: the
// program's link stays and the service's goes. The sender therefore must not be used to decide
// about links.
INSTANTIATE_TEST_SUITE_P(
    AIChatWindow, MessageOrigin,
    ::testing::Values(OriginCase{"program_speaking_as_ai", "ai", TextOrigin::Program, true},
                      OriginCase{"program_note", "sys", TextOrigin::Program, true},
                      OriginCase{"service_answer", "ai", TextOrigin::Service, false},
                      OriginCase{"service_words_in_a_note", "system", TextOrigin::Service, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The conversation is the orchestrator's: a window draws it as it stands and
// as it is announced, and a second window shows the same bubbles.
TEST_F(ChatWindowTest, TheWindowDrawsTheOrchestratorsConversation)
{
    open_workbook();
    say(QStringLiteral("question"));
    answer(QStringLiteral("answer"));
    // Built when the conversation already has two entries, so it has to draw the recorded history
    // and cannot wait for announcements.
    AIChatWindow second(nullptr, host, 450, 120);
    const auto texts_of = [](AIChatWindow& chat) {
        QStringList texts;
        for (MessageWidget* bubble : chat_bubbles(&chat))
            texts << bubble->content()->toPlainText();
        return texts;
    };
    EXPECT_EQ(texts_of(second), (QStringList{"question", "answer"}));

    window->operation_handler()->remove_chat_entry(0);
    // The removal is made at the orchestrator and must reach both windows; one that only tracked
    // its own requests would still show the question.
    EXPECT_EQ(bubble_texts(), QStringList{"answer"});
    EXPECT_EQ(texts_of(second), QStringList{"answer"});
    EXPECT_EQ(history_texts(), bubble_texts());
    window->operation_handler()->clear_chat_history();
    EXPECT_TRUE(bubbles().empty());
    EXPECT_TRUE(texts_of(second).isEmpty());
}

TEST_F(ChatWindowTest, AnAnswerForAPlaceBeyondTheEndGoesToTheEnd)
{
    open_workbook();
    say(QStringLiteral("question"));
    // There is one entry, so place 7 does not exist; the answer goes to place 1, behind the
    // question, in the bubbles and the history alike.
    answer(QStringLiteral("late answer"), 7);
    EXPECT_EQ(bubble_texts(), (QStringList{"question", "late answer"}));
    EXPECT_EQ(history_texts(), bubble_texts());
    // An index of 0 is not taken as the first place: the entry goes to the end, as it would
    // without an index.
    answer(QStringLiteral("zero goes last"), 0);
    EXPECT_EQ(bubble_texts().back(), QStringLiteral("zero goes last"));
}

namespace
{

// Three outcomes are told apart: yes, no, and a dialog closed without a choice. Only the first may
// clear the chat.
struct ClearCase {
    const char* name;
    DialogAnswer answer;
    bool clears;
};

class ClearChat : public ChatWindowTest, public ::testing::WithParamInterface<ClearCase>
{
};

} // namespace

TEST_P(ClearChat, AsksAndClearsOnlyOnAnExplicitYes)
{
    open_workbook();
    say(QStringLiteral("question"));
    answer(QStringLiteral("answer"));
    // Queued before the click, because the dialog opens and is answered while the click is being
    // handled.
    port.answer_next(GetParam().answer);
    click(find<QToolButton>(window.get(), QStringLiteral("eraserButton")));

    ASSERT_EQ(port.dialogs.size(), 1u);
    EXPECT_TRUE(port.dialogs[0].message.endsWith(QLatin1Char('?')));
    EXPECT_EQ(port.dialogs[0].dialog_type, QStringLiteral("dual_confirm"));
    const bool cleared = GetParam().clears;
    EXPECT_EQ(host.history().size(), cleared ? 0u : 2u);
    EXPECT_EQ(bubbles().size(), cleared ? 0u : 2u);
    // The chat area is shown only while there are bubbles, so it must vanish together with the
    // last one.
    EXPECT_EQ(chat_area()->isVisible(), !cleared);
    if (cleared) {
        // After clearing, the input part is back at one height unit, 120.
        EXPECT_EQ(find<QWidget>(window.get(), QStringLiteral("chatInputWindow"))->height(), 120);
    }
}

INSTANTIATE_TEST_SUITE_P(AIChatWindow, ClearChat,
                         ::testing::Values(ClearCase{"confirmed", DialogAnswer{true, std::nullopt}, true},
                                           ClearCase{"cancelled", DialogAnswer{false, std::nullopt}, false},
                                           ClearCase{"closed_without_a_choice", PortDouble::closed(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatWindowTest, ALongQuestionStaysOnTheScreen)
{
    open_workbook();
    window->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    // Each run of seven x becomes six and a space, so the 5000 characters break into words and
    // wrap over many lines instead of forming one unbreakable word.
    say(QString(5000, QLatin1Char('x')).replace(QStringLiteral("xxxxxxx"), QStringLiteral("xxxxxx ")));
    answer(QStringLiteral("Noted."));
    QTest::qWait(150); // the scroll to the end
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->height();
    // Six units of 120 are 720 pixels for the whole window, and the chat area gets at most four of
    // them, 480.
    EXPECT_LE(window->height(), 6 * 120);
    EXPECT_LE(chat_area()->height(), 4 * 120);
    // The question scrolls inside the chat area, which shows its end.
    QScrollBar* scroll = chat_area()->verticalScrollBar();
    // A maximum above 0 means that the content is higher than the area. Without this check the
    // next one would also hold for an area that cannot scroll.
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
}

TEST_F(ChatWindowTest, TheThinkRetrySwitchesFirstAndSendsAfterThePause)
{
    open_workbook();
    window->retry_with_mode(Json{{"name", "ai_action"}, {"text", "Explain the totals"}});
    // The switch has already moved while the mode is still action and nothing has gone out. The
    // mode and the request follow together after a pause, so code reading the switch in between
    // gets a different reply than mode() gives.
    EXPECT_FALSE(mode_switcher()->isChecked());
    EXPECT_EQ(window->mode(), QStringLiteral("action"));
    EXPECT_TRUE(host.triggers.empty());
    ASSERT_TRUE(wait_until([this] { return !host.triggers.empty(); }));
    EXPECT_EQ(window->mode(), QStringLiteral("think"));
    // The name passed in was ai_action; the request goes out as ai_think all the same, because the
    // retry is meant to change the mode.
    EXPECT_EQ(host.triggers[0].first, QStringLiteral("ai_think"));
    EXPECT_EQ(host.triggers[0].second["user_input"], "Explain the totals");
    EXPECT_EQ(bubble_texts(), QStringList{QStringLiteral("Explain the totals")});
}

TEST_F(ChatWindowTest, AClickDuringTheThinkRetrySendsInTheClickedModeAndTheModeStays)
{
    open_workbook();
    window->retry_with_mode(Json{{"text", "Explain the totals"}});
    // The click arrives during the pause. It sends the waiting text at once in the mode clicked,
    // which is action.
    click(mode_switcher()); // back to action
    ASSERT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(host.triggers[0].first, QStringLiteral("ai_action"));
    // Waits longer than the pause, so a timer that was still running would have fired by now and
    // shown up as a second request or a change to think.
    QTest::qWait(1700); // past the pause
    EXPECT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(window->mode(), QStringLiteral("action"));
    EXPECT_TRUE(mode_switcher()->isChecked());
}

namespace
{

// The cursor's place in the draft is given so that the test can show it has no influence on where
// the text is added.
struct EditCase {
    const char* name;
    QString draft;
    int draft_cursor; // where the user left the cursor in the draft
    QString expected;
};

class EditBubble : public ChatWindowTest, public ::testing::WithParamInterface<EditCase>
{
};

} // namespace

TEST_P(EditBubble, AddsTheBubblesTextUnderTheDraftWithTheCursorAtTheEnd)
{
    const EditCase& c = GetParam();
    open_workbook();
    // Sends one message first, as the test needs a user's bubble to edit; that is the single
    // request counted further down.
    say(QStringLiteral("first try"));
    input->setPlainText(c.draft);
    QTextCursor cursor = input->textCursor();
    cursor.setPosition(c.draft_cursor);
    input->setTextCursor(cursor);

    MessageWidget* bubble = bubbles()[0];
    // The edit button sits on a bar that is faded out at first, so the bar is brought in before
    // the click.
    bubble->button_container()->fade_in();
    click(find<QToolButton>(bubble, QStringLiteral("editButton")));
    EXPECT_EQ(input->toPlainText(), c.expected);
    // The cursor belongs behind the last character of the joined text: for "abc" and "first try"
    // that is 3 + 1 + 9 = 13.
    EXPECT_EQ(input->textCursor().position(), c.expected.size());
    EXPECT_TRUE(input->hasFocus());
    EXPECT_TRUE(host.triggers.size() == 1u) << "editing sends nothing";
    // Typing goes on at the end.
    QTest::keyClicks(input, QStringLiteral(" again"));
    EXPECT_EQ(input->toPlainText(), c.expected + QStringLiteral(" again"));
}

// The line break is added only when there is a draft. With the cursor at 1 in "abc" the result is
// still "abc" followed by "first try" on its own line, so the draft is not split.
INSTANTIATE_TEST_SUITE_P(AIChatWindow, EditBubble,
                         ::testing::Values(EditCase{"empty_box", {}, 0, QStringLiteral("first try")},
                                           EditCase{"draft_kept", QStringLiteral("abc"), 1,
                                                    QStringLiteral("abc\nfirst try")},
                                           EditCase{"two_line_draft", QStringLiteral("one\ntwo"), 0,
                                                    QStringLiteral("one\ntwo\nfirst try")}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace
{

// A matcher with two commands that hold the keyword "sum".
class Suggestions : public ChatWindowTest
{
  protected:
    void SetUp() override
    {
        Json tree = Json::object();
        // The characters that separate words, with the full-width marks of Chinese and Japanese
        // text beside the ASCII ones. Set before the base SetUp, so that the window is built with
        // it.
        tree["app"]["agent"]["delimiters_regex"] = "[\\s,.;:!?，。；：！？、]+";
        replace_config(tree);
        ChatWindowTest::SetUp();
        // "sum" belongs to two commands, "avg" and "bold" to one each. The number of rows expected
        // in the pop-up follows from this table.
        registered_objects::appAgent = std::make_shared<AppAgent>(Json{
            {"Calc",
             {{{"name", "Sum"}, {"text", "Total of [column] by [group]"}, {"keywords", {"sum"}}},
              {{"name", "Average"}, {"text", "Average of [column]"}, {"keywords", {"sum", "avg"}}}}},
            {"Format",
             {{{"name", "Bold header"}, {"text", "Make the header row bold"}, {"keywords", {"bold"}}}}}});
        open_workbook();
        input->setFocus();
    }
    void TearDown() override
    {
        // The matcher is global, so it is removed here; otherwise later tests would get
        // suggestions while they type.
        registered_objects::appAgent.reset();
        ChatWindowTest::TearDown();
    }

    // Null until the window has made its pop-up, which is why the tests check the pointer before
    // they use it.
    AgentWindow* popup() const { return window->agent_window; }
};

} // namespace

TEST_F(Suggestions, AKeywordShowsThePopupUnderTheCursorAndReturnPutsTheCommandIn)
{
    QTest::keyClicks(input, QStringLiteral("please sum"));
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->agent_list()->count(), 2);
    // Only the last word counts, not the whole text: "please sum" gives "sum", and this is the
    // word the command later replaces.
    EXPECT_EQ(input->last_word, QStringLiteral("sum"));
    const QPoint cursor = input->mapToGlobal(input->cursorRect().bottomLeft());
    // The pop-up's upper left corner is 5 pixels below the cursor line, in screen coordinates,
    // since it is a window of its own.
    EXPECT_EQ(popup()->pos(), QPoint(cursor.x(), cursor.y() + 5));
    save_screenshot(popup(), QStringLiteral("suggestions"), QStringLiteral("chat"));

    // The keys go to the pop-up, and the text cursor stays.
    QTest::keyClick(input, Qt::Key_Down);
    // No row is chosen at first, so the first Down goes to row 0 and this second one to row 1.
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(popup()->agent_list()->currentRow(), 1);
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(popup()->agent_list()->currentRow(), 0);
    // Still behind the 10 characters of "please sum": the arrow keys must not move the text cursor
    // while the pop-up takes them, or the command would go in at the wrong place.
    EXPECT_EQ(input->textCursor().position(), 10);

    // A row is chosen, so Return puts its command in place of "sum" and selects the first
    // placeholder, ready to be typed over.
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(input->toPlainText(), QStringLiteral("please Total of [column] by [group]"));
    EXPECT_EQ(input->textCursor().selectedText(), QStringLiteral("column"));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(host.triggers.empty()) << "choosing a command sends nothing";
}

TEST_F(Suggestions, ReturnSendsWhatWasTypedUnlessTheArrowKeysMovedIntoThePopup)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("make the header row bold"));
    ASSERT_NE(popup(), nullptr);
    ASSERT_TRUE(popup()->isVisible());
    // The pop-up only offers: the box keeps the focus, and no row is chosen.
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(QApplication::activeWindow(), window.get());
    // Row -1 means no choice, and that is what lets Return send the text below instead of putting
    // the command in.
    EXPECT_EQ(popup()->agent_list()->currentRow(), -1);
    save_screenshot(popup(), QStringLiteral("suggestion_offered"), QStringLiteral("chat"));

    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_EQ(host.triggers.size(), 1u);
    EXPECT_EQ(host.triggers[0].second["user_input"], "make the header row bold");
    EXPECT_EQ(bubble_texts(), QStringList{QStringLiteral("make the header row bold")});
    EXPECT_TRUE(input->toPlainText().isEmpty());
    EXPECT_FALSE(popup()->isVisible());

    // Moving into the pop-up and back out with Escape: Return sends again.
    QTest::keyClicks(input, QStringLiteral("please sum"));
    QTest::keyClick(input, Qt::Key_Down);
    // Escape closes the pop-up and the row chosen with Down no longer counts, so the Return that
    // follows sends the words as typed.
    QTest::keyClick(input, Qt::Key_Escape);
    QTest::keyClick(input, Qt::Key_Return);
    ASSERT_EQ(host.triggers.size(), 2u);
    EXPECT_EQ(host.triggers[1].second["user_input"], "please sum");
}

TEST_F(Suggestions, EscapeShiftReturnAndTypingOnDecideWhetherThePopupStays)
{
    QTest::keyClicks(input, QStringLiteral("sum"));
    ASSERT_TRUE(popup()->isVisible());
    QTest::keyClick(input, Qt::Key_Escape);
    // Escape only hides the pop-up; the box keeps its text and typing can go on.
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(input->toPlainText(), QStringLiteral("sum"));

    // One character after the keyword keeps it, a second one drops it.
    QTest::keyClicks(input, QStringLiteral("s"));
    // "sums" is one character longer than the keyword and still matches, while "sumsx" is two
    // longer and does not.
    EXPECT_TRUE(popup()->isVisible());
    QTest::keyClicks(input, QStringLiteral("x"));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(input->last_word.isEmpty());

    // Shift+Return breaks the line while the pop-up is open and sends nothing.
    input->clear();
    // Starts from an empty box with a keyword that only one command has.
    QTest::keyClicks(input, QStringLiteral("avg"));
    ASSERT_TRUE(popup()->isVisible());
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(input->toPlainText(), QStringLiteral("avg\n"));
    EXPECT_TRUE(host.triggers.empty());
    EXPECT_TRUE(popup()->isVisible()) << "white space at the end is not a word";
    // A text that ends with a delimiter has no last word.
    QTest::keyClicks(input, QStringLiteral("avg,"));
    // Typing "avg" matches again, but the comma after it is one of the delimiters and ends the
    // word, so the offer goes away.
    EXPECT_FALSE(popup()->isVisible());

    // Emptying the box hides the pop-up.
    QTest::keyClicks(input, QStringLiteral("sum"));
    ASSERT_TRUE(popup()->isVisible());
    // Cleared from code and not by keys: the pop-up follows the text of the box, however it
    // changes.
    input->clear();
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(ChatWindowTest, AThinkModeLinkSwitchesTheChatAndSendsTheUsersRequestAgain)
{
    open_workbook();
    say(QStringLiteral("A<b and c>d"));
    answer(QStringLiteral("The run failed."), std::nullopt, QStringLiteral("sys"));
    // The chat_seq of 0 points to the user's entry and not to the system note that came last, so
    // the question goes out again although a note stands after it.
    open_link(QUrl(QStringLiteral("vesk://chat/send_message?mode=think&chat_seq=0")), window.get());
    EXPECT_EQ(window->mode(), QStringLiteral("think"));
    EXPECT_FALSE(mode_switcher()->isChecked());
    ASSERT_EQ(host.triggers.size(), 2u);
    EXPECT_EQ(host.triggers[1].first, QStringLiteral("ai_think"));
    // The words come from the conversation as typed, with "<" and ">" intact, not from the link
    // and not from the bubble's markup.
    EXPECT_EQ(host.triggers[1].second["user_input"], "A<b and c>d");
}

TEST_F(ChatWindowTest, AUsersMessageIsSavedAsABookmarkThroughTheDialog)
{
    QTemporaryDir folder;
    // The bookmarks are kept in a file in a temporary folder, so the test leaves nothing behind
    // and does not read a user's own.
    registered_objects::bookmarks =
        std::make_shared<Bookmarks>(folder.filePath(QStringLiteral("bookmarks.json")));
    open_workbook();
    say(QStringLiteral("Total of [column] by [group]"));
    emit bubbles()[0]->bookmarkRequested(QStringLiteral("Total of [column] by [group]"));

    QWidget* dialog = nullptr;
    // The dialog is a window of its own, so it is looked for among the top-level widgets; the
    // visibility check leaves out hidden ones.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("addBookmarkWindow") && widget->isVisible())
            dialog = widget;
    ASSERT_NE(dialog, nullptr);
    // Typed into the editable combo box, since the category does not exist yet and saving has to
    // create it.
    find<QComboBox>(dialog, QStringLiteral("category_combo"))->setEditText(QStringLiteral("Sums"));
    click(find<QPushButton>(dialog, QStringLiteral("save_button")));
    const Json& saved = registered_objects::bookmarks->bookmarks();
    ASSERT_TRUE(saved.contains("Sums"));
    // The test does not fix the key under which the entry is stored, so it takes the first and
    // only entry of the new category.
    EXPECT_EQ(saved["Sums"].begin().value()["text"], "Total of [column] by [group]");
    registered_objects::bookmarks.reset();
}

TEST_F(ChatWindowTest, ABookmarkReplacesTheWholeInput)
{
    input->setPlainText(QStringLiteral("typed before"));
    // Unlike the edit button, which adds below the draft, a chosen bookmark takes the place of
    // everything in the box.
    window->on_bookmark_selected(QStringLiteral("Summarise the sheet by month"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("Summarise the sheet by month"));
}

TEST_F(ChatWindowTest, TheEmptyWindowInEachLanguage)
{
    const QString english = input->placeholderText();
    for (const char* language : {"en", "zh_CN", "ja"}) {
        QTranslator translator;
        // Loaded anew for each language; ASSERT stops the test on a missing translation file,
        // which would otherwise look like an untranslated window.
        ASSERT_TRUE(translator.load(QStringLiteral(ORV_LANG_DIR "/translate_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // The window follows a language change while it lives (the change is posted).
        QCoreApplication::processEvents();
        // Comparing with a std::string compares the letters; two char pointers would compare
        // addresses.
        if (language != std::string("en")) {
            EXPECT_NE(input->placeholderText(), english) << language;
        }
        // No workbook yet: the box and its send button are closed, no bubble shows.
        EXPECT_FALSE(input->isEnabled()) << language;
        EXPECT_FALSE(find<QPushButton>(window.get(), QStringLiteral("sendButton"))->isEnabled()) << language;
        EXPECT_TRUE(bubbles().empty()) << language;
        save_screenshot(window.get(), QStringLiteral("empty_disabled_%1").arg(language),
                        QStringLiteral("chat"));
        // Removed before the next round, so that just one language is installed at a time and a
        // text missing in one cannot be filled from another.
        QCoreApplication::removeTranslator(&translator);
    }
    // Delivers the last language change, after which the window must show its first hint again.
    QCoreApplication::processEvents();
    EXPECT_EQ(input->placeholderText(), english);
}

TEST_F(ChatWindowTest, AConversationOfSeveralBubbles)
{
    open_workbook();
    say(QStringLiteral("Sum the revenue by channel into a new sheet"));
    answer(QStringLiteral("The totals are on the new sheet <b>Sales by Channel</b>."));
    say(QStringLiteral("Which channel sold most?"));
    answer(QStringLiteral("Online sold most: 12,400."));
    // A note of the program follows the answer directly, so the picture shows a bubble that does
    // not belong to a question and answer pair.
    answer(QStringLiteral("The workbook was saved."), std::nullopt, QStringLiteral("sys"));
    // Gives the bubbles time to be laid out, since the heights checked below are final only after
    // that.
    QTest::qWait(150);
    EXPECT_EQ(bubbles().size(), 5u);
    // Bubbles that fit the area show no scroll bar.
    EXPECT_LT(chat_area()->height(), 4 * 120);
    // The area grows with its bubbles and stays below its limit of 480 pixels here, so there is
    // nothing to scroll.
    EXPECT_FALSE(chat_area()->verticalScrollBar()->isVisible());
    // The answer's markup shows as formatting, the user's words as typed.
    EXPECT_EQ(bubbles()[1]->content()->toPlainText(),
              QStringLiteral("The totals are on the new sheet Sales by Channel."));
    EXPECT_EQ(bubbles()[2]->content()->toPlainText(), QStringLiteral("Which channel sold most?"));
    save_screenshot(window.get(), QStringLiteral("conversation"), QStringLiteral("chat"));
}

} // namespace orv::test
