// The earlier front with the process-pool runner end to end: real worker
// processes, each with an engine of its own for one task, against the service
// stand-in. A run past its limit is ended with its engine and answered as
// failed; the next task still gets its changed workbook.
#include "headless/callback_receiver.h"
#include "platform/service/service_standin.h"
#include "support/suite_environment.h"

#include "app_config/json.h"

namespace orv::test
{
using orv::Json;
}

#include "support/standin_accounts.h"
#include "support/standin_client.h"

#include "app_config/config_store.h"
#include "tool/headless_old/early_front.h"
#include "tool/headless_old/pool_runner.h"

#include <QDir>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <thread>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;
using orv::Json;

// Writing E1 is what makes the second task's workbook differ from the upload, which the last
// checks depend on.
const char* const TOTAL_MACRO = R"(Function OrvTotal() As Variant
    ActiveSheet.Range("E1").Value = "Total sales"
    OrvTotal = Array("success", "Total written")
End Function
)";

TEST(EarlyFrontWithPoolRunner, ATimedOutRunIsEndedAndTheNextTaskComesBackChanged)
{
    QTemporaryDir dir;
    ServiceStandin standin(alice_script());
    standin.start();
    Json doc = standin.script();
    // The entry matching "slow" holds its answer back for 60000 ms, longer than the 40 s the
    // runner below gives a run, so that run cannot finish. The entry without a match serves the
    // other text and hands out the macro.
    doc["operations"] = {
        {"action-with-sheet",
         Json::array({Json{{"match", "slow"}, {"delay_ms", 60000}, {"result", {{"type", "message"}}}},
                      Json{{"status", "success"},
                           {"result",
                            {{"type", "codes"},
                             {"codes", TOTAL_MACRO},
                             {"function_name", "OrvTotal"},
                             {"message", "done"}}}}})},
        {"reaction-with-sheet", Json::array()}};
    standin.set_script(doc);
    Json tree = Json::object();
    // The 60 s service timeout is also longer than the runner's 40 s, so the slow run meets the
    // runner's limit before its own request gives up.
    tree["service"] = standin_service(standin, {{"paths", Json::object()}, {"timeout", 60}});
    tree["app"]["profile"] = {{"username", "alice"},
                              {"password", ALICE_PASSWORD},
                              {"email", ALICE_EMAIL},
                              {"lang", "en"},
                              {"region", "GB"}};
    tree["excel"]["history"] = {{"max_undo", 3}, {"max_history", 10}};
    replace_config(tree);

    CallbackReceiver receiver;
    headless::HeadlessSettings settings;
    settings.callers.push_back(headless::Caller{"crm", "key-crm", "secret-crm", {receiver.url()}});
    settings.loopback_http = true;
    settings.upload_folder = dir.filePath(QStringLiteral("uploads"));
    settings.task_limit = 90s;
    headless::EarlyTaskFront front(settings);
    // Port 0 lets the system choose a free port; the number returned is the one the client
    // connects to.
    const int port = front.start("127.0.0.1", 0);
    // The snapshot is taken after replace_config, so the workers get this test's account and
    // service rather than whatever was configured before.
    const Json hello{{"config", config_snapshot()},
                     {"service_url", standin.base_url()},
                     {"work_folder", dir.filePath(QStringLiteral("work")).toStdString()},
                     {"log_file", log_path().toStdString()}};
    // The runner takes its tasks from the front's own queue and hands a lost run back through
    // publish_failure. The callback holds the front by reference, so the front must stay alive
    // until the loop has been joined.
    headless::ProcessPoolRunner runner(
        front.queue(), {QStringLiteral(ORV_HEADLESS_EXE), hello, 40s},
        [&](const Json& task, const QString& reason) { front.publish_failure(task, reason); });
    // One thread works through the queue, so the second task runs only after the slow one has been
    // ended, and the callbacks can be checked by position.
    std::thread loop([&] { runner.run_worker(); });

    const std::string workbook =
        read_file(copy_test_workbook(QStringLiteral("orch_WeeklySales.xlsx"), dir.path())).toStdString();
    httplib::Client client("127.0.0.1", port);
    // The text doubles as the task id, which lets each callback be traced to its request. Both
    // tasks are posted before any result is awaited; the 200 is only the reply to the post, and
    // the outcome comes by callback.
    for (const char* text : {"slow", "Write the total"}) {
        const httplib::MultipartFormDataItems items{{"method", "action-with-sheet", "", ""},
                                                    {"text", text, "", ""},
                                                    {"task_id", text, "", ""},
                                                    {"callback_url", receiver.url(), "", ""},
                                                    {"file", workbook, "weekly.xlsx", ""}};
        const auto res = client.Post("/ai-service", {{"X-Api-Key", "key-crm"}}, items);
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
    }
    const auto callbacks = receiver.wait_for(2, 300s);
    // Nothing here calls stop_worker: stopping the front is what lets run_worker return, so it has
    // to come before the join.
    front.stop();
    loop.join();
    standin.stop();
    // Checked only after the join, because a fatal assertion returns at once and destroying a
    // thread that is still joinable ends the whole test program.
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(callbacks[0].fields.at("task_id"), "slow");
    EXPECT_EQ(callbacks[0].fields.at("status"), "failure");
    EXPECT_EQ(callbacks[0].fields.at("message"), "Timeout");
    // A failed task gives the caller the uploaded workbook back byte for byte.
    EXPECT_EQ(callbacks[0].file_content, workbook);
    EXPECT_EQ(callbacks[1].fields.at("task_id"), "Write the total");
    EXPECT_EQ(callbacks[1].fields.at("status"), "success") << callbacks[1].fields.at("message");
    EXPECT_EQ(callbacks[1].fields.at("file_updated"), "True");
    EXPECT_NE(callbacks[1].file_content, workbook) << "the changed workbook comes back";
    // An xlsx file is a zip archive and starts with "PK". Without this check an empty or garbled
    // body would also pass as different from the upload.
    EXPECT_EQ(callbacks[1].file_content.substr(0, 2), "PK");
}

} // namespace
} // namespace orv::test
