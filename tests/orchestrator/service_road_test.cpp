// A request whose service misbehaves, through the orchestrator and the
// command-line road: a server error is reported as the service failing (not as
// a refused account), an answer that never completes ends the command line
// without a worker left waiting, and a question back ends it as not done.
#include "orchestrator/orchestrator_fixture.h"

#include "support/hostile_service.h"
#include "support/standin_client.h"

#include "app_config/config_store.h"
#include "controller/one_request/one_request.h"
#include "controller/service/http_session.h"
#include "controller/window_ops/workbook_file.h"
#include "data/error_object/app_errors.h"
#include "main/cli/cli_exit_code.h"

#include <QThreadPool>

namespace orv::test
{

using namespace std::chrono_literals;

class ServiceRoadTest : public OrchestratorTest
{
  protected:
    void TearDown() override
    {
        // The flag is set through a static call, so it belongs to the whole process and not to one
        // test; left raised it would carry over into the next test's calls.
        HttpSession::set_calls_abandoned(false);
        OrchestratorTest::TearDown();
    }

    OneRequest request_on_a_copy() const
    {
        // The request works on its own copy in the test's folder, so the source workbook stays
        // unchanged for other tests. The limit is in milliseconds, unlike the service timeout in
        // the config.
        OneRequest request;
        request.workbook = copy_test_workbook(QStringLiteral("orch_WeeklySales.xlsx"), dir.path(),
                                              QStringLiteral("weekly.xlsx"));
        request.text = QStringLiteral("Sum the sales");
        request.timeout_ms = 60000;
        return request;
    }
};

TEST_F(ServiceRoadTest, ServerErrorSaysTheServiceFailedAndLeavesTheAccountAlone)
{
    script_operations(
        {{"action-with-sheet",
          Json::array({Json{{"http_status", 500}, {"body", {{"detail", "Internal Server Error"}}}}})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));
    trigger(QStringLiteral("ai_action"), QStringLiteral("Sum the revenue by sales channel"));
    ASSERT_TRUE(wait_finished());

    ASSERT_EQ(window->messages.size(), 1u);
    const QString shown = window->messages[0].message;
    // The catalogue message must come first; the status code may follow anywhere after it.
    EXPECT_TRUE(shown.startsWith(AppErrors::LLM::SERVICE_UNAVAILABLE.detail().message))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("500"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(AppErrors::Auth::INVALID_TOKEN.detail().message)) << shown.toStdString();
    // Together with the missing token message, this shows that a 500 does not send the user off to
    // the settings to repair an account that was not refused.
    EXPECT_TRUE(window->settings_pages.empty());
}

TEST_F(ServiceRoadTest, AnswerThatNeverCompletesEndsTheCommandLineWithoutAWorkerLeftWaiting)
{
    HostileService hostile;
    // Address and limit are stored before the client is reloaded. The service's 60 seconds lie far
    // above the request's own 3000 ms set below, so it is the request's limit that ends the run.
    setConfig("url", "service", hostile.base_url());
    setConfig("timeout", "service", 60);
    reload_service_client();
    hostile.answer_with(HostileService::slow(2000ms));

    OneRequest request = request_on_a_copy();
    request.timeout_ms = 3000;
    const RequestOutcome outcome = run_one_request(request);

    EXPECT_FALSE(outcome.finished);
    EXPECT_EQ(cli_exit_code(outcome), 1);
    // Nothing holds the program's end: the pool empties although the answer is still coming.
    QThreadPool::globalInstance()->waitForDone();
    // Had the answer completed, the pool could have emptied simply because the worker got what it
    // waited for. The wait above has no limit of its own, so a stuck worker shows as a hanging
    // test.
    EXPECT_FALSE(hostile.slow_answer_completed());
}

TEST_F(ServiceRoadTest, QuestionBackEndsTheCommandLineAsNotDoneWithTheQuestion)
{
    const char* question = "Which column holds the sales: B or C?";
    // The answer itself counts as a success; the result type "clarification" is what makes it a
    // question. So the outcome is finished, yet the exit code is 3 and not 0.
    script_operations(
        {{"action-with-sheet",
          Json::array({Json{{"status", "success"},
                            {"result", {{"type", "clarification"}, {"message", question}}}}})}});

    const RequestOutcome outcome = run_one_request(request_on_a_copy());

    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.question, QString::fromUtf8(question));
    EXPECT_EQ(cli_exit_code(outcome), 3);
}

TEST(CliExitCodeTest, OnlyARequestCarriedOutEndsWithZero)
{
    struct Case {
        bool finished;
        const char* status;
        const char* question;
        int code;
    };
    // Zero needs all three: finished, status "success" and no question. An unfinished run gives 1
    // even when its last status was "success", and a question turns an otherwise successful run
    // into 3.
    const Case cases[] = {{true, "success", "", 0},
                          {true, "failure", "", 1},
                          {false, "", "", 1},
                          {false, "success", "", 1},
                          {true, "success", "Which sheet?", 3}};
    for (const Case& c : cases) {
        RequestOutcome outcome;
        outcome.finished = c.finished;
        outcome.last_status = QString::fromLatin1(c.status);
        outcome.question = QString::fromLatin1(c.question);
        EXPECT_EQ(cli_exit_code(outcome), c.code) << c.finished << c.status << c.question;
    }
}

} // namespace orv::test
