// The front with its pool of real worker processes, each with its own engine,
// against the service stand-in: callbacks, engines, dead workers and stopping.
#include "headless/callback_receiver.h"
#include "platform/service/service_standin.h"
#include "app_config/json.h"

namespace orv::test
{
using orv::Json;
}

#include "support/standin_accounts.h"
#include "support/standin_client.h"
#include "support/suite_environment.h"

#include "app_config/config_store.h"
#include "app_config/crypto.h"
#include "app_config/environment.h"
#include "tool/headless/task_front.h"

#include <QDir>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;
using headless::HeadlessSettings;
using headless::TaskFront;

// Changes cell E1, so a successful run yields a workbook that differs from the upload. The
// returned array holds the status and then the message.
const char* const TOTAL_MACRO = R"(Function OrvTotal() As Variant
    ActiveSheet.Range("E1").Value = "Total sales"
    OrvTotal = Array("success", "Total written")
End Function
)";

// The division raises a runtime error before the return value is set, so the "success" in the last
// line is never reported.
const char* const DIVIDE_MACRO = R"(Function OrvDivide() As Variant
    Dim total As Double
    total = 1 / 0
    OrvDivide = Array("success", "Done.")
End Function
)";

// Builds one scripted service answer that carries a macro and the name of the function to run in
// it. A large delay_ms keeps a task under way long enough for a test to observe it, kill its
// worker or stop the front.
Json codes_answer(const char* macro, const char* function_name, int delay_ms)
{
    return Json{
        {"status", "success"},
        {"delay_ms", delay_ms},
        {"result",
         {{"type", "codes"}, {"codes", macro}, {"function_name", function_name}, {"message", "done"}}}};
}

// Engines (the engine's own process) in the process groups of the workers.
int engines_of(const std::vector<pid_t>& workers)
{
    int count = 0;
    // Worker pids are used as process group ids, so an office process started by anything else on
    // the machine is not counted. A group outlives its leader, so the count still works after a
    // worker was killed.
    const std::set<pid_t> groups(workers.begin(), workers.end());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        entry.toInt(&number);
        if (!number)
            continue;
        // A process may end between the listing and this read; the line then stays empty, no
        // parenthesis is found and the entry is skipped.
        std::ifstream stat(("/proc/" + entry + "/stat").toStdString());
        std::string line;
        std::getline(stat, line);
        // The command name stands in parentheses and may hold spaces or parentheses itself, so the
        // last one closes it. For "412 (soffice.bin) S 400 398 ..." the name is "soffice.bin", and
        // reading from two characters past the parenthesis gives state S, parent 400 and group
        // 398.
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        const std::string comm = line.substr(line.find('(') + 1, close - line.find('(') - 1);
        int pid = 0, ppid = 0, pgrp = 0;
        char state = 0;
        if (std::sscanf(line.c_str() + close + 2, "%c %d %d", &state, &ppid, &pgrp) != 3)
            continue;
        (void)pid;
        // A zombie has already ended and only waits to be reaped, so it does not count as a
        // running engine.
        if (comm == "soffice.bin" && state != 'Z' && groups.count(pgrp))
            ++count;
    }
    return count;
}

class HeadlessFrontTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        standin = std::make_unique<ServiceStandin>(alice_script());
        standin->start();
        Json tree = Json::object();
        tree["service"] = standin_service(*standin, {{"paths", Json::object()}, {"timeout", 60}});
        tree["app"]["profile"] = {{"username", "alice"},
                                  {"password", ALICE_PASSWORD},
                                  {"email", ALICE_EMAIL},
                                  {"lang", "en"},
                                  {"region", "GB"}};
        tree["excel"]["history"] = {{"max_undo", 3}, {"max_history", 10}};
        // Must come before start_front, which takes a snapshot of this configuration to hand to
        // the front.
        replace_config(tree);
        // The last value is the prefix this caller's callback addresses are held to, so only the
        // test's own receiver is allowed.
        settings.callers.push_back(headless::Caller{"crm", "key-crm", "secret-crm", {receiver.url()}});
        settings.loopback_http = true;
        settings.upload_folder = dir.filePath(QStringLiteral("uploads"));
        settings.stop_limit = 20s;
        workbook =
            read_file(copy_test_workbook(QStringLiteral("orch_WeeklySales.xlsx"), dir.path())).toStdString();
    }
    void TearDown() override
    {
        if (front)
            front->stop();
        standin->stop();
    }

    void start_front()
    {
        const Json hello{{"config", config_snapshot()},
                         {"service_url", standin->base_url()},
                         {"work_folder", dir.filePath(QStringLiteral("work")).toStdString()},
                         {"log_file", log_path().toStdString()}};
        front = std::make_unique<TaskFront>(settings, QStringLiteral(ORV_HEADLESS_EXE), hello);
        // Port 0 lets the system pick a free port, and start returns the one in use, so tests do
        // not collide over a fixed number.
        port = front->start("127.0.0.1", 0);
    }
    void script(const Json& action, const Json& reaction = Json::array())
    {
        // Starts from the current script and replaces only the operations, so the rest of the
        // account's scripted answers stay in place.
        Json doc = standin->script();
        doc["operations"] = {{"action-with-sheet", action}, {"reaction-with-sheet", reaction}};
        standin->set_script(doc);
    }
    httplib::Result submit(const std::string& task_id, const std::string& content,
                           const std::string& api_key = "key-crm", const std::string& data = "{}")
    {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(30, 0);
        // For task_id "task-0" the param field becomes {"file_uuid": "f-task-0", "model": "big"}.
        // The "model" entry is there to be filtered out: the first test checks that it does not
        // reach the service.
        const httplib::MultipartFormDataItems items{
            {"method", "action-with-sheet", "", ""},
            {"text", "Write the total", "", ""},
            {"task_id", task_id, "", ""},
            {"data", data, "", ""},
            {"param", R"({"file_uuid": "f-)" + task_id + R"(", "model": "big"})", "", ""},
            {"callback_url", receiver.url(), "", ""},
            {"file", content, "weekly.xlsx", "application/octet-stream"}};
        return client.Post("/ai-service", {{"X-Api-Key", api_key}}, items);
    }
    int busy_slots() const
    {
        int busy = 0;
        const Json status = front->get_status();
        // Each comparison adds 1 for a busy slot and 0 for any other state.
        for (const auto& [slot, state] : status["worker_status"].items())
            busy += state == "busy";
        return busy;
    }
    static void expect_signed(const ReceivedCallback& callback)
    {
        // Computes the HMAC over the body as the receiver laid it out again, with crm's secret, so
        // it suits only callbacks to that caller. The header is expected as "sha256=" followed by
        // the digest in lower-case hex.
        const QByteArray expected =
            crypto::hmac_sha256("secret-crm", QByteArray::fromStdString(callback.body)).toHex();
        EXPECT_EQ(callback.signature, "sha256=" + expected.toStdString());
        EXPECT_TRUE(callback.authorization.empty()) << "no credential goes to a caller";
    }

    QTemporaryDir dir;
    CallbackReceiver receiver;
    std::unique_ptr<ServiceStandin> standin;
    HeadlessSettings settings;
    std::unique_ptr<TaskFront> front;
    int port = 0;
    std::string workbook;
};

TEST_F(HeadlessFrontTest, FiveTasksAtOnceRunOnAtMostThreeEnginesAndAllCallBack)
{
    // The three-second answer makes tasks overlap for long enough that samples taken every 100 ms
    // can see full slots and a waiting queue.
    script(Json::array({codes_answer(TOTAL_MACRO, "OrvTotal", 3000)}));
    start_front();
    for (int i = 0; i < 5; ++i) {
        const auto res = submit("task-" + std::to_string(i), workbook);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        // This is only the acknowledgement that the task was taken; its result comes with the
        // callback.
        EXPECT_EQ(Json::parse(res->body),
                  (Json{{"status", "success"}, {"code", 0}, {"message", "thinking"}}));
    }
    int most_engines = 0, most_busy = 0;
    std::size_t most_queued = 0;
    const auto limit = std::chrono::steady_clock::now() + 300s;
    // With a limit of zero, wait_for does not block and serves as a poll, which leaves the loop
    // free to sample. The 300 seconds only end a run that hangs.
    while (receiver.wait_for(5, 0s).size() < 5 && std::chrono::steady_clock::now() < limit) {
        most_engines = std::max(most_engines, engines_of(front->worker_pids()));
        most_busy = std::max(most_busy, busy_slots());
        most_queued = std::max(most_queued, front->get_status()["queue_size"].get<std::size_t>());
        std::this_thread::sleep_for(100ms);
    }
    const auto callbacks = receiver.wait_for(5, 0s);
    ASSERT_EQ(callbacks.size(), 5u);
    EXPECT_LE(most_engines, 3);
    // The engine count is sampled and engines take time to start, so only its bounds are checked.
    // The busy count must reach exactly 3, and with five tasks on three slots two are left over,
    // so at least one must be seen queued.
    EXPECT_GE(most_engines, 1);
    EXPECT_EQ(most_busy, 3);
    EXPECT_GE(most_queued, 1u);
    std::set<std::string> ids;
    for (const ReceivedCallback& callback : callbacks) {
        ids.insert(callback.fields.at("task_id"));
        EXPECT_EQ(callback.fields.at("status"), "success") << callback.fields.at("message");
        // Form fields carry text, so the flag is compared with the word "True" and the code with
        // the string "0".
        EXPECT_EQ(callback.fields.at("file_updated"), "True");
        EXPECT_EQ(callback.fields.at("code"), "0");
        EXPECT_EQ(callback.fields.count("callback_url"), 0u);
        EXPECT_EQ(callback.file_name, "weekly.xlsx");
        EXPECT_NE(callback.file_content, workbook) << "the changed workbook comes back";
        // An .xlsx file is a zip archive, which begins with "PK"; this shows that a workbook came
        // back and not an error text.
        EXPECT_EQ(callback.file_content.substr(0, 2), "PK");
        expect_signed(callback);
    }
    EXPECT_EQ(ids.size(), 5u);
    // Only allowed parameters reached the service.
    for (const RecordedRequest& request : standin->requests_to("/core/call-service")) {
        const Json param = Json::parse(request.body)["param"];
        EXPECT_FALSE(param.contains("model"));
    }
    // Every task folder is gone after its callback.
    EXPECT_TRUE(QDir(settings.upload_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(HeadlessFrontTest, AFailedRunIsAFailureWithTheUploadAsItWas)
{
    // The failing macro is scripted for the reaction operation as well, so a follow-up request
    // after the first error cannot turn the run into a success.
    script(Json::array({codes_answer(DIVIDE_MACRO, "OrvDivide", 0)}),
           Json::array({codes_answer(DIVIDE_MACRO, "OrvDivide", 0)}));
    settings.workers = 1;
    start_front();
    ASSERT_TRUE(submit("bad-run", workbook));
    // The same upload name, but not a workbook: its own folder, its own failure.
    ASSERT_TRUE(submit("not-a-book", "plain text, no workbook"));
    const auto callbacks = receiver.wait_for(2, 240s);
    ASSERT_EQ(callbacks.size(), 2u);
    for (const ReceivedCallback& callback : callbacks) {
        EXPECT_EQ(callback.fields.at("status"), "failure");
        EXPECT_EQ(callback.fields.at("file_updated"), "False");
        EXPECT_EQ(callback.fields.at("code"), "99");
        EXPECT_FALSE(callback.fields.at("message").empty());
        // The callbacks are not assumed to come in the order of submission, so the expected upload
        // is chosen by task_id. Both uploads share one file name, and a mix-up between their
        // folders would show here.
        EXPECT_EQ(callback.file_content, callback.fields.at("task_id") == "bad-run"
                                             ? workbook
                                             : std::string("plain text, no workbook"));
        expect_signed(callback);
    }
}

TEST_F(HeadlessFrontTest, AKilledWorkerFailsItsTaskAndItsSlotRunsTheNext)
{
    // The first entry is meant for the task whose text is "slow one"; the text that submit sends,
    // "Write the total", does not contain "slow" and is left to the second entry. The 60-second
    // delay outlasts the wait before the kill, so the worker dies in the middle of its task.
    script(Json::array({Json{{"match", "slow"}, {"delay_ms", 60000}, {"result", {{"type", "message"}}}},
                        codes_answer(TOTAL_MACRO, "OrvTotal", 0)}));
    settings.workers = 1;
    start_front();
    httplib::Client client("127.0.0.1", port);
    const httplib::MultipartFormDataItems slow{{"method", "action-with-sheet", "", ""},
                                               {"text", "slow one", "", ""},
                                               {"task_id", "doomed", "", ""},
                                               {"callback_url", receiver.url(), "", ""},
                                               {"file", workbook, "weekly.xlsx", ""}};
    ASSERT_TRUE(client.Post("/ai-service", {{"X-Api-Key", "key-crm"}}, slow));
    // Waits for the slot to turn busy instead of trusting a fixed time; the assertion after the
    // pause then shows that the task has not ended in the meantime.
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (busy_slots() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(5s); // under way in its worker
    ASSERT_EQ(busy_slots(), 1);
    // The pids are copied before the kill, because the check for leftover engines further down
    // needs the old worker's group and not that of its replacement.
    const std::vector<pid_t> workers = front->worker_pids();
    ASSERT_EQ(workers.size(), 1u);
    ::kill(workers[0], SIGKILL);
    auto callbacks = receiver.wait_for(1, 60s);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].fields.at("task_id"), "doomed");
    EXPECT_EQ(callbacks[0].fields.at("status"), "failure");
    expect_signed(callbacks[0]);
    // The engine went with its worker, and a new worker takes the next task.
    const auto ended = std::chrono::steady_clock::now() + 10s;
    // The engine may take a moment to die after its worker, so it gets up to ten seconds before
    // the count must be zero.
    while (engines_of(workers) > 0 && std::chrono::steady_clock::now() < ended)
        std::this_thread::sleep_for(100ms);
    EXPECT_EQ(engines_of(workers), 0);
    ASSERT_TRUE(submit("after", workbook));
    // The receiver keeps earlier callbacks, so the count to wait for is two and the new one sits
    // at index 1.
    callbacks = receiver.wait_for(2, 240s);
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(callbacks[1].fields.at("task_id"), "after");
    EXPECT_EQ(callbacks[1].fields.at("status"), "success");
}

// A task past its limit ends its worker (and the worker's engine); its caller
// is told why, and the slot's new worker runs the next task.
TEST_F(HeadlessFrontTest, ATaskPastItsLimitEndsItsWorkerAndFails)
{
    // The answer would take 180 seconds, while the callback is awaited for 120. A callback within
    // that time can therefore only come from the 30-second limit, not from the service's late
    // answer.
    script(Json::array({Json{{"match", "slow"}, {"delay_ms", 180000}, {"result", {{"type", "message"}}}},
                        codes_answer(TOTAL_MACRO, "OrvTotal", 0)}));
    settings.workers = 1;
    settings.task_limit = 30s; // room for the next task, engine start included, on a busy machine
    start_front();
    httplib::Client client("127.0.0.1", port);
    const httplib::MultipartFormDataItems slow{{"method", "action-with-sheet", "", ""},
                                               {"text", "slow one", "", ""},
                                               {"task_id", "too-long", "", ""},
                                               {"callback_url", receiver.url(), "", ""},
                                               {"file", workbook, "weekly.xlsx", ""}};
    ASSERT_TRUE(client.Post("/ai-service", {{"X-Api-Key", "key-crm"}}, slow));
    auto callbacks = receiver.wait_for(1, 120s);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].fields.at("task_id"), "too-long");
    EXPECT_EQ(callbacks[0].fields.at("status"), "failure");
    // The message names the limit in seconds, so this text has to change together with task_limit
    // above.
    EXPECT_NE(callbacks[0].fields.at("message").find("longer than 30 seconds"), std::string::npos)
        << callbacks[0].fields.at("message");
    // A task that was cut off returns the upload byte for byte.
    EXPECT_EQ(callbacks[0].file_content, workbook);
    ASSERT_TRUE(submit("next", workbook));
    callbacks = receiver.wait_for(2, 240s);
    ASSERT_EQ(callbacks.size(), 2u);
    EXPECT_EQ(callbacks[1].fields.at("task_id"), "next");
    EXPECT_EQ(callbacks[1].fields.at("status"), "success");
}

TEST_F(HeadlessFrontTest, StoppingAnswersEveryQueuedTaskWithinItsLimit)
{
    // With one worker and a 60-second answer, the first task is still running when the front stops
    // and the other two are still queued, so the stop has to deal with both kinds.
    script(Json::array({codes_answer(TOTAL_MACRO, "OrvTotal", 60000)}));
    settings.workers = 1;
    settings.stop_limit = 10s;
    start_front();
    for (const char* id : {"one", "two", "three"})
        ASSERT_TRUE(submit(id, workbook));
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (busy_slots() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(100ms);
    std::this_thread::sleep_for(5s); // under way in its worker
    const auto before = std::chrono::steady_clock::now();
    front->stop();
    // Allows 15 seconds beyond the stop limit of 10 for a busy machine. It still lies well under
    // the roughly 55 seconds left of the scripted answer, so a stop that waited for the task to
    // finish would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 25s);
    // The zero limit is deliberate: all three callbacks must have been delivered by the time
    // stop() returns.
    const auto callbacks = receiver.wait_for(3, 0s);
    ASSERT_EQ(callbacks.size(), 3u);
    for (const ReceivedCallback& callback : callbacks)
        EXPECT_EQ(callback.fields.at("status"), "failure") << callback.fields.at("task_id");
}

TEST_F(HeadlessFrontTest, RequestsThatMayNotRunAreRefusedBeforeAnythingIsStored)
{
    // The limit is 65,536 bytes. The 200 KiB upload below exceeds it, while the test workbook has
    // to fit, since later requests carry it and expect other refusals than 413.
    settings.upload_limit = 64 * 1024;
    start_front();
    auto res = submit("no-key", workbook, "wrong-key");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
    res = submit("bad-json", workbook, "key-crm", "{not json");
    ASSERT_TRUE(res);
    // The reply says that data or param is not valid JSON. The message is checked here and not the
    // HTTP status.
    EXPECT_EQ(Json::parse(res->body)["message"], "data 或 param 不是合法 JSON");
    res = submit("too-big", std::string(200 * 1024, 'x'));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);

    httplib::Client client("127.0.0.1", port);
    // The callback address is the front's own /notify, which lies outside the prefix allowed for
    // crm. The key is valid and the form complete, so the 403 comes from the address alone.
    const httplib::MultipartFormDataItems elsewhere{
        {"method", "action-with-sheet", "", ""},
        {"text", "t", "", ""},
        {"task_id", "elsewhere", "", ""},
        {"callback_url", "http://127.0.0.1:" + std::to_string(port) + "/notify", "", ""},
        {"file", workbook, "weekly.xlsx", ""}};
    res = client.Post("/ai-service", {{"X-Api-Key", "key-crm"}}, elsewhere);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403);
    // Leaves out text, task_id and callback_url, which gives 422 although the key and the file are
    // fine.
    const httplib::MultipartFormDataItems missing{{"method", "action-with-sheet", "", ""},
                                                  {"file", workbook, "weekly.xlsx", ""}};
    res = client.Post("/ai-service", {{"X-Api-Key", "key-crm"}}, missing);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 422);
    // A worker's message is only a nonce and a result: an unknown nonce is refused.
    res = client.Post("/notify", R"({"nonce": "guess", "status": "success",
                                     "callback_url": "http://127.0.0.1:1/"})",
                      "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // After all these refusals there must be neither a task folder nor a queued task, so each
    // request was turned away without leaving anything behind.
    EXPECT_TRUE(QDir(settings.upload_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(front->get_status()["queue_size"], 0);
}

} // namespace
} // namespace orv::test
