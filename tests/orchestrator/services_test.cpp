// The orchestrator's service roads outside the operations: the network status
// check through the progress relay, the like and dislike feedback, the
// bounded answer history of the client, and the chat's window_ops links.
#include "orchestrator/orchestrator_fixture.h"
#include "support/standin_client.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/llm_ops.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"

#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace orv::test
{

class ServicesTest : public OrchestratorTest
{
  protected:
    void point_service_at(const std::string& url, const std::string& internet)
    {
        // Both addresses are changed in a snapshot of the whole tree, which is then put in place
        // at once, so the other settings keep their values.
        Json tree = config_snapshot();
        tree["service"]["url"] = url;
        tree["service"]["internet_url"] = internet;
        use_config(tree);
    }

    // Every wait for the service lasts at most this long.
    void set_timeout(int seconds)
    {
        Json tree = config_snapshot();
        tree["service"]["timeout"] = seconds;
        use_config(tree);
    }

    // A value may arrive as a part of a multipart body or as a plain parameter. The part wins when
    // both exist, and the tests need not know which form the client chose.
    std::string field(const RecordedRequest& request, const std::string& name) const
    {
        const auto* part = request.part(name);
        return part ? part->content : request.param(name);
    }
};

TEST_F(ServicesTest, ReachableServiceReportsConnectedAndNothingElse)
{
    handler->check_network_status();
    // The check runs on after the call returns, so the test waits for the second progress entry
    // before it reads either.
    ASSERT_TRUE(wait_until([this] { return window->progress.size() >= 2; }));
    EXPECT_EQ(window->progress[0].message, Messages::get_message(QStringLiteral("status_connecting")));
    EXPECT_EQ(window->progress[0].percent, 80);
    EXPECT_EQ(window->progress[0].estimate_ms_time, 2000);
    EXPECT_EQ(window->progress[1].message, Messages::get_message(QStringLiteral("status_connected")));
    EXPECT_EQ(window->progress[1].percent, 100);
    EXPECT_EQ(window->progress[1].estimate_ms_time, 200);
    // Events still queued are delivered first; otherwise a message on its way to the window would
    // be missed and the empty check would pass too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->messages.empty());
    EXPECT_TRUE(handler->is_task_finished());
}

TEST_F(ServicesTest, UnreachableServiceExplainsWithHelpAndRetryLinks)
{
    // The service is gone but the public site answers: the catalogue line leads.
    point_service_at("http://127.0.0.1:9/", standin->base_url() + "captcha");
    handler->check_network_status();
    ASSERT_TRUE(wait_until([this] { return !window->messages.empty(); }));
    EXPECT_EQ(window->progress.back().message,
              Messages::get_message(QStringLiteral("status_connection_failed")));
    EXPECT_EQ(window->progress.back().estimate_ms_time, 3000);
    const QString text = window->messages[0].message;
    // The line break after the catalogue line matters: the second half of this test takes the
    // absence of any line break as proof that the line was left out.
    EXPECT_TRUE(
        text.startsWith(AppErrors::Sys::SERVER_CONNECT_ERROR.detail().message + QStringLiteral("\n")));
    // Two links are expected: a local help page, and a retry link that leads back into
    // handle_window_ops_link.
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"file:")) &&
                text.contains(QStringLiteral("network.html")));
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"vesk://window_ops/check_network_status\"")));
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});

    // No network at all: no catalogue line; the retry link runs a whole new check.
    point_service_at("http://127.0.0.1:9/", "http://127.0.0.1:9/");
    // Without clearing, the wait below would end at once on the first check's message, and the
    // progress read at index 0 would be the old one.
    window->messages.clear();
    window->progress.clear();
    handler->handle_window_ops_link(QUrl(QStringLiteral("vesk://window_ops/check_network_status")));
    // Read without waiting: the connecting line is already there when the link handler returns,
    // before the outcome of the check is known.
    EXPECT_EQ(window->progress.at(0).message, Messages::get_message(QStringLiteral("status_connecting")));
    ASSERT_TRUE(wait_until([this] { return !window->messages.empty(); }));
    const QString bare = window->messages[0].message;
    EXPECT_FALSE(bare.contains(QLatin1Char('\n'))) << bare.toStdString();
    EXPECT_TRUE(bare.contains(QStringLiteral("href=\"vesk://window_ops/check_network_status\"")));
}

TEST_F(ServicesTest, LikeAndDislikeSendTheirStatusCodes)
{
    // The three calls cover the three codes: a like gives 1, a call with the default arguments
    // gives -1, and an explicit 2 is sent as it is although the like argument is false.
    handler->handle_feedback(QStringLiteral("rid-like"), QStringLiteral("Good answer"), {}, true);
    handler->handle_feedback(QStringLiteral("rid-dislike"), QStringLiteral("Bad answer"));
    handler->handle_feedback(QStringLiteral("rid-two"), QStringLiteral("Other"), QStringLiteral("think"),
                             false, 2);
    // Requests are looked up by id once all three are in, so the order in which they arrive does
    // not matter.
    ASSERT_TRUE(wait_until([this] { return feedback_requests().size() == 3; }));
    std::map<std::string, RecordedRequest> by_id;
    for (const auto& request : feedback_requests())
        by_id[field(request, "request_id")] = request;
    EXPECT_EQ(field(by_id.at("rid-like"), "status"), "1");
    // run_result is JSON text inside a field and has a status of its own: for the like it is 0
    // while the outer status is 1. For "rid-two" both are 2, one as a number and one as text.
    EXPECT_EQ(Json::parse(field(by_id.at("rid-like"), "run_result")),
              (Json{{"type", ""}, {"status", 0}, {"message", "Good answer"}}));
    EXPECT_EQ(field(by_id.at("rid-like"), "feedback"), "Good answer");
    EXPECT_EQ(field(by_id.at("rid-dislike"), "status"), "-1");
    EXPECT_EQ(field(by_id.at("rid-two"), "status"), "2");
    EXPECT_EQ(Json::parse(field(by_id.at("rid-two"), "run_result"))["status"], 2);
    EXPECT_EQ(Json::parse(field(by_id.at("rid-two"), "run_result"))["type"], "think");
}

TEST_F(ServicesTest, FeedbackThatGetsNoAnswerEndsWithinItsTimeOut)
{
    set_timeout(1);
    Json script = standin->script();
    script["feedback"] = {{"delay_ms", 20000}};
    standin->set_script(script);
    QElapsedTimer clock;
    clock.start();
    const Json answer =
        llm_ops::call_feedback(QStringLiteral("rid"), Json::object(), 1, QStringLiteral("Good"));
    // The limit is 1 second and the answer would take 20, so a bound of 10 seconds tells the two
    // apart and leaves room for a slow machine.
    EXPECT_LT(clock.elapsed(), 10000);
    // The time-out comes back as an ordinary answer with status "failure", not as an exception.
    EXPECT_EQ(answer["status"], "failure");
}

TEST_F(ServicesTest, OlderOperatorCallRunsOnThePoolAndEndsWithinItsTimeOut)
{
    set_timeout(1);
    script_operations({{"AI", Json::array({Json{{"delay_ms", 20000}, {"result", Json::object()}}})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The clock starts before the hand-over, so the first bound measures how long the GUI thread
    // was held and the later one the whole operation, on the same scale.
    QElapsedTimer clock;
    clock.start();
    handler->perform_operation(Json{{"name", "ai"}, {"text", "insert a chart"}});
    // The dispatcher handed the call over: the GUI thread goes on at once.
    EXPECT_LT(clock.elapsed(), 3000);
    // The record is already in the history as "running" while the call waits on the pool; the same
    // last entry must turn to "failure" once the time-out is reached.
    EXPECT_FALSE(handler->is_task_finished());
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "running");
    ASSERT_TRUE(wait_finished(15000));
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
    // The service call ran on a pool thread, but what it leads to in the window has to be brought
    // back to the GUI thread; the double counts calls that were not.
    EXPECT_EQ(window->calls_off_gui_thread, 0);
}

TEST_F(ServicesTest, OlderOperatorAnswerIsCarriedOutOnTheGuiThread)
{
    // The answer is a list of operations, each an object with the operation's name as key and its
    // arguments as value; here it is a single chart without arguments.
    script_operations(
        {{"AI", Json::array({Json{{"result", Json::array({{{"Insert Bar Chart", Json::object()}}})}}})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    handler->perform_operation(Json{{"name", "ai"}, {"text", "insert a chart"}});
    ASSERT_TRUE(wait_finished());
    const Json& record = handler->get_ops_history().history().back();
    EXPECT_EQ(record["status"], "success");
    // The history keeps the operations as text with single quotes, so this is compared as a string
    // and not parsed as JSON.
    EXPECT_EQ(record["message"], R"([{'Insert Bar Chart': {}}])");
    EXPECT_EQ(handler->get_excel_handler()->active_sheet().chartObjects().count(), 1);
    // The one chart gives one undo step, so the answer is undone as a whole.
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 1);
}

TEST_F(ServicesTest, AnswerHistoryKeepsTheNewestAnswersOnly)
{
    Json answers = Json::array();
    // Five more than the history holds: of r0 to r204 the newest 200 stay, so r4 is the last one
    // dropped and r5 the oldest one kept. A change of the capacity moves both checks.
    for (int i = 0; i < 205; ++i)
        answers.push_back(
            Json{{"status", "success"}, {"request_id", "r" + std::to_string(i)}, {"result", {{"n", i}}}});
    script_operations({{"analyze-sheet", answers}});
    for (int i = 0; i < 205; ++i)
        llm_ops::call_service(QStringLiteral("analyze-sheet"), QStringLiteral("x"));
    // An id that has been dropped gives an empty object, not an error.
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r0")), Json::object());
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r4")), Json::object());
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r5"))["result"]["n"], 5);
    EXPECT_EQ(llm_ops::get_service_history(QStringLiteral("r204"))["result"]["n"], 204);
}

TEST_F(ServicesTest, StyledCopyLinksNamingAFileAreRefused)
{
    // Both files really exist, one inside the program's temporary folder and one outside, so a
    // refusal cannot come from a missing file.
    const QString inside = QDir(TMP_FOLDER).filePath(QStringLiteral("styled.xlsx"));
    write_file(inside, {});
    const QString outside = dir.filePath(QStringLiteral("elsewhere.xlsx"));
    write_file(outside, {});

    // Only an id the program gave to a copy it styled is accepted, never a path.
    const ErrorDetail refused = AppErrors::Sys::FILE_HANDLE_ERROR.detail();
    // The queries are a path outside under temp_file, a path inside under file_path, a path given
    // as copy_id, a well-formed id that no copy has, with its braces percent-encoded, and no query
    // at all.
    for (const QString& query :
         {QStringLiteral("temp_file=") + QString::fromUtf8(QUrl::toPercentEncoding(outside)),
          QStringLiteral("file_path=") + QString::fromUtf8(QUrl::toPercentEncoding(inside)),
          QStringLiteral("copy_id=") + QString::fromUtf8(QUrl::toPercentEncoding(inside)),
          QStringLiteral("copy_id=%7B00000000-0000-0000-0000-000000000000%7D"), QString()}) {
        // Cleared each round so that the count of one below belongs to this link alone.
        window->messages.clear();
        QUrl link(QStringLiteral("vesk://window_ops/apply_beautify_sheet_bg"));
        link.setQuery(query);
        handler->handle_window_ops_link(link);
        ASSERT_EQ(window->messages.size(), 1u) << query.toStdString();
        EXPECT_TRUE(window->messages[0].message.startsWith(refused.message)) << query.toStdString();
        // The refusal comes before any dialog, so the user is not asked about a file that will not
        // be used.
        EXPECT_TRUE(window->dialogs.empty());
    }
}

} // namespace orv::test
