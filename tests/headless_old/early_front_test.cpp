// The earlier front with its single-thread worker, the job played by a
// function: every task ends in one signed callback, also when the worker
// cannot report it or the front stops first, and requests that may not run are
// refused before anything is stored.
#include "headless/callback_receiver.h"
#include "platform/service/serve_in_thread.h"

#include "app_config/crypto.h"
#include "tool/headless/memory_task_queue.h"
#include "tool/headless/task_folder.h"
#include "tool/headless_old/early_front.h"
#include "tool/headless_old/single_worker.h"

#include <QDir>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;
using headless::EarlyTaskFront;
using headless::SingleThreadWorker;
using orv::Json;

// The job as the worker runs it: what the text says.
Json fake_job(const Json& job)
{
    // A job without a text counts as an empty one and succeeds with "done: ". The text "slow" only
    // delays: after 1.5 s it falls through to the same success result.
    const std::string text = job.value("text", std::string());
    if (text == "slow")
        std::this_thread::sleep_for(1500ms);
    // A failed job is an ordinary return value, not an exception, so it takes the normal reporting
    // path and its code and message can be checked in the callback.
    if (text == "fail")
        return Json{{"status", "failure"},
                    {"code", 99},
                    {"message", "LLM服务调用失败"},
                    {"message_type", ""},
                    {"file_updated", false}};
    return Json{{"status", "success"},
                {"code", 0},
                {"message", "done: " + text},
                {"message_type", "message"},
                {"file_updated", false}};
}

// Runs the front and its worker inside the test process. A test adjusts settings first, then calls
// start(), because the front is built from them there; stop() may be called early to check what is
// left, and TearDown() calls it in any case.
class EarlyFrontTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The receiver's own address is the one callback address listed for this caller, so the
        // refusal test can use other addresses and expect 403.
        settings.callers.push_back(headless::Caller{"crm", "key-crm", "secret-crm", {receiver.url()}});
        settings.loopback_http = true;
        settings.upload_folder = dir.filePath(QStringLiteral("uploads"));
        // Well above the 1.5 s of a slow job, so a running task can finish within the limit when
        // the front stops.
        settings.stop_limit = 10s;
        settings.param_keys = {"file_uuid"};
    }
    void TearDown() override { stop(); }

    // The front must exist before the thread starts, since the worker takes its queue from it and
    // reports lost tasks through it.
    void start()
    {
        front = std::make_unique<EarlyTaskFront>(settings);
        // Port 0 lets the system pick a free port; the returned number is the one submit() and the
        // refusal cases connect to.
        port = front->start("127.0.0.1", 0);
        // The worker lives on this thread's stack and ends with run_worker(). Nothing here calls
        // stop_worker(), so the join in stop() relies on front->stop() making run_worker() return.
        worker_thread = std::thread([this] {
            SingleThreadWorker worker(
                front->queue(),
                [this](const Json& job) {
                    {
                        // The lock covers just the recording; the job runs after its release, so a
                        // slow one does not hold the mutex for 1.5 s.
                        const std::lock_guard lock(mutex);
                        jobs.push_back(job);
                    }
                    return fake_job(job);
                },
                [this](const Json& task, const QString& reason) { front->publish_failure(task, reason); });
            worker.run_worker();
        });
    }
    void stop()
    {
        // Makes a second call harmless: TearDown() runs after tests that have already stopped the
        // front, and joining the thread twice would throw.
        if (!front)
            return;
        front->stop();
        // Join before the reset: until it ends, the worker still uses the front's queue and may
        // call publish_failure() on it.
        worker_thread.join();
        front.reset();
    }
    // Sends one multipart request and returns the immediate answer, not the task's outcome. An
    // empty callback stands for the receiver's address. The result is false only if no HTTP
    // response came, so a 401 or 403 still passes ASSERT_TRUE and needs a status check.
    httplib::Result submit(const std::string& task_id, const std::string& text,
                           const std::string& api_key = "key-crm", const std::string& callback = "")
    {
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        // For task "one" param becomes {"file_uuid": "f-one", "model": "big"}. "model" is missing
        // from param_keys, so it must be dropped, and the upload's name carries folders that must
        // not survive.
        const httplib::MultipartFormDataItems items{
            {"method", "think-with-sheet", "", ""},
            {"text", text, "", ""},
            {"task_id", task_id, "", ""},
            {"param", R"({"file_uuid": "f-)" + task_id + R"(", "model": "big"})", "", ""},
            {"callback_url", callback.empty() ? receiver.url() : callback, "", ""},
            {"file", "workbook " + task_id, "../../etc/weekly.xlsx", "application/octet-stream"}};
        return client.Post("/ai-service", {{"X-Api-Key", api_key}}, items);
    }
    static void expect_signed(const ReceivedCallback& callback)
    {
        // The signature is computed over the body exactly as received; parsing and rebuilding the
        // form first could change bytes and so the digest.
        const QByteArray expected =
            crypto::hmac_sha256("secret-crm", QByteArray::fromStdString(callback.body)).toHex();
        EXPECT_EQ(callback.signature, "sha256=" + expected.toStdString());
        EXPECT_TRUE(callback.authorization.empty()) << "no credential goes to a caller";
    }
    bool no_task_folders() const
    {
        // Lists folders only, so stray files go unnoticed, and an upload folder that was never
        // created also counts as empty.
        return QDir(settings.upload_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    }

    // Members are destroyed in reverse order, so the folder and the receiver outlive the front
    // that uses them.
    QTemporaryDir dir;
    CallbackReceiver receiver;
    headless::HeadlessSettings settings;
    std::unique_ptr<EarlyTaskFront> front;
    std::thread worker_thread;
    int port = 0;
    std::mutex mutex;
    std::vector<Json> jobs; // guarded by mutex
};

TEST_F(EarlyFrontTest, EveryTaskIsCalledBackOnceInOrderWithItsWorkbook)
{
    start();
    for (const char* id : {"one", "two", "three"}) {
        const auto res = submit(id, id == std::string("two") ? "fail" : "hello");
        ASSERT_TRUE(res);
        // This answer means accepted, not done: task "two" gets it as well, although its callback
        // later reports a failure.
        EXPECT_EQ(Json::parse(res->body), (Json{{"status", "success"}, {"code", 0}, {"message", "success"}}));
    }
    const auto callbacks = receiver.wait_for(3, 30s);
    ASSERT_EQ(callbacks.size(), 3u);
    const std::vector<std::string> order{"one", "two", "three"};
    for (std::size_t i = 0; i < 3; ++i) {
        const ReceivedCallback& callback = callbacks[i];
        EXPECT_EQ(callback.fields.at("task_id"), order[i]);
        EXPECT_EQ(callback.fields.at("file_uuid"), "f-" + order[i]);
        // Missing even for "one" and "three", whose job results carry the message_type "message".
        EXPECT_EQ(callback.fields.count("message_type"), 0u);
        EXPECT_EQ(callback.fields.count("callback_url"), 0u);
        EXPECT_EQ(callback.fields.at("file_updated"), "False");
        EXPECT_EQ(callback.file_name, "weekly.xlsx") << "the upload keeps its own name, without folders";
        EXPECT_EQ(callback.file_content, "workbook " + order[i]);
        expect_signed(callback);
    }
    EXPECT_EQ(callbacks[0].fields.at("status"), "success");
    EXPECT_EQ(callbacks[0].fields.at("message"), "done: hello");
    EXPECT_EQ(callbacks[1].fields.at("status"), "failure");
    // The job's number 99 arrives as text, because callback fields are compared as form strings.
    EXPECT_EQ(callbacks[1].fields.at("code"), "99");
    EXPECT_EQ(callbacks[1].fields.at("message"), "LLM服务调用失败");
    // Only allowed parameters reach the job; the upload sits in a folder of its
    // task, gone once the task is answered.
    stop();
    EXPECT_TRUE(no_task_folders());
    // Read without the mutex: stop() has joined the worker thread, so nothing writes to the list
    // any more.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0]["param"], (Json{{"file_uuid", "f-one"}}));
    EXPECT_TRUE(QString::fromStdString(jobs[0]["file_path"]).startsWith(settings.upload_folder + "/t"));
    // All uploads share one file name, so differing paths show that tasks do not overwrite each
    // other's workbook.
    EXPECT_NE(jobs[0]["file_path"], jobs[1]["file_path"]);
}

TEST_F(EarlyFrontTest, StoppingAnswersTheRunningTaskAndEveryQueuedOne)
{
    start();
    for (const char* id : {"running", "queued-1", "queued-2"})
        ASSERT_TRUE(submit(id, "slow"));
    // Without this wait the stop could come while all three tasks are still queued, and "running"
    // would then be answered as failed.
    while (front->queue().status().running[0] == std::nullopt)
        std::this_thread::sleep_for(10ms);
    const auto before = std::chrono::steady_clock::now();
    stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
    // No waiting time is granted: the three callbacks must have arrived by the time stop()
    // returned.
    const auto callbacks = receiver.wait_for(3, 0s);
    ASSERT_EQ(callbacks.size(), 3u);
    std::map<std::string, std::string> status;
    for (const ReceivedCallback& callback : callbacks)
        status[callback.fields.at("task_id")] = callback.fields.at("status");
    EXPECT_EQ(status["running"], "success") << "the running task had the time to finish";
    EXPECT_EQ(status["queued-1"], "failure");
    EXPECT_EQ(status["queued-2"], "failure");
    EXPECT_TRUE(no_task_folders());
}

TEST_F(EarlyFrontTest, RequestsThatMayNotRunAreRefusedBeforeAnythingIsStored)
{
    start();
    struct Case {
        const char* what;
        std::string api_key;
        std::string callback;
        int status;
    };
    // Built after start(), as one address needs the real port. An unknown key gives 401; a known
    // caller naming an address it may not use gives 403, even with loopback_http switched on.
    const std::vector<Case> cases{
        {"no key", "", "", 401},
        {"wrong key", "key-other", "", 401},
        {"callback to the front itself", "key-crm", "http://127.0.0.1:" + std::to_string(port) + "/notify",
         403},
        {"callback elsewhere", "key-crm", "https://example.test/cb/", 403},
        {"plain HTTP elsewhere", "key-crm", "http://example.test/cb/", 403},
    };
    for (const Case& c : cases) {
        const auto res = submit("refused", "hello", c.api_key, c.callback);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, c.status) << c.what;
    }
    httplib::Client client("127.0.0.1", port);
    // Sent by hand because submit() has no data field; the lone "{" is cut-off JSON, while key and
    // callback address are valid, so the JSON alone causes the refusal.
    const httplib::MultipartFormDataItems bad_json{{"method", "think-with-sheet", "", ""},
                                                   {"text", "t", "", ""},
                                                   {"task_id", "bad", "", ""},
                                                   {"data", "{", "", ""},
                                                   {"callback_url", receiver.url(), "", ""},
                                                   {"file", "x", "weekly.xlsx", ""}};
    auto res = client.Post("/ai-service", {{"X-Api-Key", "key-crm"}}, bad_json);
    ASSERT_TRUE(res);
    EXPECT_EQ(Json::parse(res->body),
              (Json{{"status", "failure"}, {"message", "data 或 param 不是合法 JSON"}}));
    // A worker's message carries a nonce, never an address or a file to trust.
    res = client.Post("/notify",
                      R"({"nonce": "guess", "status": "success", "file_path": "/etc/passwd",
                          "callback_url": "http://127.0.0.1:1/"})",
                      "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    EXPECT_TRUE(no_task_folders());
    // Waits up to a second for a callback that must not come, so a late one would also be caught.
    EXPECT_TRUE(receiver.wait_for(1, 1s).empty());
}

TEST_F(EarlyFrontTest, TaskFoldersLeftBehindPastTheirTimeToLiveAreRemovedOnStart)
{
    // One hour to live against folders dated two hours back: "crashed" has expired, while "fresh",
    // made just now, has not.
    settings.file_ttl = std::chrono::seconds(3600);
    const QDir uploads(settings.upload_folder);
    const QString crashed = headless::new_task_folder_name();
    const QString fresh = headless::new_task_folder_name();
    for (const QString& name : {crashed, fresh})
        ASSERT_TRUE(headless::make_task_folder(uploads.filePath(name)));
    ASSERT_TRUE(uploads.mkpath(QStringLiteral("kept-by-someone/upload")));
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    // Dated after the subfolder is made, since creating an entry renews its parent's modification
    // time. The foreign folder is as old as the crashed one, so its name alone must spare it.
    for (const QString& name : {crashed, QStringLiteral("kept-by-someone")})
        std::filesystem::last_write_time(uploads.filePath(name).toStdString(), old);
    start();
    EXPECT_FALSE(uploads.exists(crashed));
    EXPECT_TRUE(uploads.exists(fresh));
    EXPECT_TRUE(uploads.exists(QStringLiteral("kept-by-someone"))) << "only task folders are swept";
}

TEST(SingleThreadWorker, AResultThatCannotReachTheFrontIsAnsweredAsFailedAndTheNextTaskRuns)
{
    // One slot, so tasks run one after another in the order submitted and running[0] shows all
    // that is held.
    headless::MemoryTaskQueue queue(1);
    // Nothing listens on the first task's notify address.
    httplib::Server notify;
    std::atomic<int> notified{0};
    notify.Post("/notify", [&](const httplib::Request&, httplib::Response& res) {
        ++notified;
        res.set_content("{}", "application/json");
    });
    // Binding comes before serving so that the port is known when the second task's notify address
    // is written.
    const int live = notify.bind_to_any_port("127.0.0.1");
    std::thread serving = orv::serve_in_thread(notify);

    queue.submit(Json{{"task_id", "lost"}, {"nonce", "n1"}, {"notify_url", "http://127.0.0.1:1/notify"}});
    queue.submit(Json{{"task_id", "next"},
                      {"nonce", "n2"},
                      {"notify_url", "http://127.0.0.1:" + std::to_string(live) + "/notify"}});
    // Filled on the worker's thread without a lock, and read only after that thread is joined.
    std::vector<std::pair<std::string, QString>> lost;
    SingleThreadWorker worker(
        queue, [](const Json& job) { return fake_job(job); },
        [&](const Json& task, const QString& reason) {
            lost.emplace_back(task.value("task_id", ""), reason);
        });
    std::thread running([&] { worker.run_worker(); });
    // The second task's report shows that the first has been given up, as the single worker takes
    // them in turn.
    while (notified == 0)
        std::this_thread::sleep_for(10ms);
    worker.stop_worker();
    running.join();
    notify.stop();
    serving.join();
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0].first, "lost");
    // The count covers "next" alone; the report for "lost" went to port 1 and never reached this
    // server.
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(queue.status().running[0]) << "no task is left held by the slot";
}

} // namespace
} // namespace orv::test
