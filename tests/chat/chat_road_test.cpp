// The main road: the real main window with its chat window over a real
// workbook in the engine and the service stand-in. A request typed in the
// chat and sent with Return shows the user's bubble, reaches the stand-in in
// the switch's mode, its answer's bubble appears, the generated macro changes
// the workbook, and Undo takes the change back.
#include "chat/chat_test_helpers.h"
#include "support/engine_environment.h"
#include "support/gui_test_base.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/excel_win/win_backend.h"
#include "controller/window_ops/operation_handler.h"
#include "data/registered_objects/registered_objects.h"
#include "platform/service/service_standin.h"
#include "ui/chat/ai_chat_window.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/message_widget.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/icon_toggle_switch.h"

#include <QLayout>
#include <QTextBrowser>
#include <QThreadPool>
#include <QToolButton>

#include <set>

namespace orv::test
{

namespace
{

// Doubles the first revenue (G2) and marks the sheet in A1, as the service
// generates it.
const char* const DOUBLE_FIRST_REVENUE = R"(Function OrvDoubleFirst() As Variant
    On Error GoTo Failed
    ActiveSheet.Range("G2").Value = ActiveSheet.Range("G2").Value * 2
    ActiveSheet.Range("A1").Value = "Checked"
    OrvDoubleFirst = Array("success", "Doubled")
    Exit Function
Failed:
    OrvDoubleFirst = Array("failure", Err.Description)
End Function
)";

Json codes_answer()
{
    return Json{{"status", "success"},
                {"code", 0},
                {"message", ""},
                {"result",
                 {{"type", "codes"},
                  {"codes", DOUBLE_FIRST_REVENUE},
                  {"function_name", "OrvDoubleFirst"},
                  {"message", "The first revenue is doubled."}}}};
}

Json think_answer()
{
    return Json{{"status", "success"}, {"code", 0}, {"result", {{"response", "Online sold most."}}}};
}

using Cells = std::vector<std::vector<QVariant>>;

class ChatRoadTest : public EngineTest
{
  protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp leaves only that function. The wrapper makes
        // this one stop as well, so no window is built on a half-made engine.
        ASSERT_NO_FATAL_FAILURE(EngineTest::SetUp());
        TOKEN_FILE = dir.filePath(QStringLiteral("token.json"));
        Json script = alice_script();
        // Each operation gets a list with a single answer, which matches the one request of its
        // kind that a test sends.
        script["operations"] = {{"action-with-sheet", Json::array({codes_answer()})},
                                {"think-with-sheet", Json::array({think_answer()})}};
        standin = std::make_unique<ServiceStandin>(script);
        standin->start();
        Json tree = Json::object();
        tree["service"] = standin_service(*standin, {{"paths", Json::object()}});
        tree["app"]["profile"] = alice_account();
        tree["app"]["ui"] = {{"status_timer_interval", 100}, {"longest_estimate_time_in_ms", 60000}};
        tree["file"] = {{"supported_formats", {".xlsx", ".xls", ".csv"}}};
        tree["excel"]["history"] = {{"max_undo", 3}, {"max_history", 10}};
        use_config(tree);

        OperationHandler::set_backend(std::make_shared<WinBackend>());
        window = std::make_unique<MainWindow>();
        // A plain pointer for code that looks the main window up globally; the fixture's
        // unique_ptr stays the owner.
        registered_objects::mainWindow = window.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->set_widget_after_show();
        chat = window->findChild<AIChatWindow*>(QStringLiteral("aiChatWindow"));
        ASSERT_NE(chat, nullptr);
        input = find<ChatTextEdit>(chat, QStringLiteral("chatInputBox"));
    }

    void TearDown() override
    {
        // Gives background jobs up to 30 seconds to end before the workbook and the window they
        // may still work with go away.
        QThreadPool::globalInstance()->waitForDone(30000);
        // The window is missing when SetUp stopped early, and there is no Excel handler until a
        // workbook is loaded, so both are checked before the close.
        if (window && window->handler().get_excel_handler())
            window->handler().get_excel_handler()->close(true);
        window.reset();
        EngineTest::TearDown();
        standin->stop();
    }

    // The values of the used range of Sheet1 as rows of columns, both counted from 0: A1 is [0][0]
    // and G2 is [1][6]. It goes through the Excel handler without a check, so a workbook must be
    // open.
    Cells cells() const
    {
        return window->handler()
            .get_excel_handler()
            ->workbook()
            .worksheets()
            .item(QStringLiteral("Sheet1"))
            .usedRange()
            .values();
    }

    // Types the request and presses Return, then waits for the answer.
    void ask(const QString& request)
    {
        // The keys go in one by one, as from a user. The function returns right after Return is
        // pressed; the caller waits for the result with wait_answered.
        input->setFocus();
        QTest::keyClicks(input, request);
        QTest::keyClick(input, Qt::Key_Return);
    }

    // True once the task is finished, the main window is free again and the history holds at least
    // the given number of entries, within two minutes. The count alone is not enough, since an
    // answer can be recorded while the operation is still ending.
    bool wait_answered(std::size_t entries)
    {
        return wait_until(
            [&] {
                return window->handler().is_task_finished() && !window->operation_running() &&
                       window->handler().get_chat_history().size() >= entries;
            },
            120000);
    }

    std::vector<MessageWidget*> bubbles() const { return chat_bubbles(chat); }

    std::vector<Json> operation_bodies(const std::string& method) const
    {
        std::vector<Json> found;
        for (const auto& request : standin->requests()) {
            // With exceptions turned off, a body that is not JSON parses to a discarded value.
            // That is not an object, so the request is skipped instead of ending the test.
            const Json body = Json::parse(request.body, nullptr, false);
            if (body.is_object() && body.value("method", std::string()) == method)
                found.push_back(body);
        }
        return found;
    }

    std::unique_ptr<ServiceStandin> standin;
    std::unique_ptr<MainWindow> window;
    AIChatWindow* chat = nullptr;
    ChatTextEdit* input = nullptr;
};

} // namespace

TEST_F(ChatRoadTest, ARequestTypedInTheChatChangesTheWorkbookAndUndoTakesItBack)
{
    EXPECT_FALSE(input->isEnabled()) << "no workbook yet";
    window->load_excel(copy_test_workbook(QStringLiteral("orch_SummerSales.xlsx"), dir.path()));
    ASSERT_NE(window->handler().get_excel_handler(), nullptr);
    ASSERT_TRUE(input->isEnabled());
    const Cells before = cells();
    // The expected change below writes into the second row, so at least two rows must be there.
    ASSERT_GT(before.size(), 1u);

    const QString request = QStringLiteral("Double the first revenue and mark the sheet");
    ask(request);
    // The user's bubble is there at once.
    ASSERT_GE(bubbles().size(), 1u);
    EXPECT_EQ(bubbles()[0]->content()->toPlainText(), request);
    // Two entries are the user's request and the answer to it.
    ASSERT_TRUE(wait_answered(2));

    const auto actions = operation_bodies("action-with-sheet");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0]["text"], request.toStdString());
    const Json& history = window->handler().get_chat_history();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]["sender"], "user");
    EXPECT_EQ(history[1]["sender"], "ai");
    ASSERT_EQ(bubbles().size(), 2u);
    EXPECT_EQ(bubbles()[1]->content()->toPlainText(), QStringLiteral("The first revenue is doubled."));

    // The workbook changed as the macro says, and nowhere else.
    Cells expected = before;
    expected[0][0] = QStringLiteral("Checked");
    // The macro doubles G2, which is row 1 and column 6 from 0; a revenue of 120 would have to
    // read 240. All other cells keep the values read before the request.
    expected[1][6] = before[1][6].toDouble() * 2;
    const Cells after = cells();
    ASSERT_EQ(after.size(), expected.size());
    // Cells are compared as text, so a value that comes back in another QVariant type but reads
    // the same still matches.
    for (std::size_t row = 0; row < after.size(); ++row)
        for (std::size_t column = 0; column < after[row].size(); ++column)
            EXPECT_EQ(after[row][column].toString(), expected[row][column].toString())
                << "row " << row << " column " << column;
    save_screenshot(chat, QStringLiteral("road_answered"), QStringLiteral("chat"));

    auto* undo = window->findChild<QToolButton*>(QStringLiteral("undo_button"));
    ASSERT_TRUE(undo->isEnabled());
    undo->click();
    // The history already holds two entries here, so this wait rests on the finished task and the
    // free main window.
    ASSERT_TRUE(wait_answered(2));
    EXPECT_EQ(cells(), before);

    // A like and a dislike of the answer reach the service as feedback, with the answer's request.
    emit bubbles()[1]->likeClicked();
    emit bubbles()[1]->dislikeClicked();
    // Feedback goes out apart from the chat operation, so wait_answered would not cover it; the
    // wait counts the recorded requests instead.
    ASSERT_TRUE(wait_until([this] { return standin->requests_to("/core/call-feedback").size() == 2; }, 30000))
        << "feedback requests missing";
    std::multiset<std::string> statuses;
    for (const RecordedRequest& feedback : standin->requests_to("/core/call-feedback")) {
        // Takes the field from a part of a multipart body when there is one, and otherwise from
        // the request's parameters.
        const auto field = [&](const std::string& name) {
            const auto* part = feedback.part(name);
            return part ? part->content : feedback.param(name);
        };
        statuses.insert(field("status"));
        EXPECT_EQ(field("request_id"), bubbles()[1]->request_id().toStdString());
    }
    // The multiset compares without regard to order, so it does not matter which of the two
    // requests arrives first.
    EXPECT_EQ(statuses, (std::multiset<std::string>{"1", "-1"}));
    // Without this, an empty id on both sides would satisfy the comparison in the loop.
    EXPECT_FALSE(bubbles()[1]->request_id().isEmpty());
}

TEST_F(ChatRoadTest, InThinkModeTheRequestGoesOutAsAThinkRequest)
{
    window->load_excel(copy_test_workbook(QStringLiteral("orch_SummerSales.xlsx"), dir.path()));
    ASSERT_TRUE(input->isEnabled());
    // The chat starts in action mode, so one click on the switch brings it to think.
    click(find<IconToggleSwitch>(chat, QStringLiteral("modeSwitcher")));
    ASSERT_EQ(chat->mode(), QStringLiteral("think"));

    ask(QStringLiteral("Which channel sold most?"));
    ASSERT_TRUE(wait_answered(2));
    const auto thinks = operation_bodies("think-with-sheet");
    ASSERT_EQ(thinks.size(), 1u);
    EXPECT_EQ(thinks[0]["text"], "Which channel sold most?");
    // The request must go out once in the new mode, not in both modes.
    EXPECT_TRUE(operation_bodies("action-with-sheet").empty());
    ASSERT_EQ(bubbles().size(), 2u);
    EXPECT_EQ(bubbles()[1]->content()->toPlainText(), QStringLiteral("Online sold most."));
    EXPECT_EQ(window->handler().get_chat_history()[0]["mode"], "think");
}

} // namespace orv::test
