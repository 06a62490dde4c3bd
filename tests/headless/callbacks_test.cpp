// The front's side of a task without engines: a runner that answers at once
// stands in for the pool, so what is tested is where results go, how each
// caller's callbacks travel, and which folders the clean-up may take.
#include "headless/callback_receiver.h"
#include "platform/service/serve_in_thread.h"

#include "support/suite_environment.h"

#include "app_config/config_store.h"
#include "tool/headless/headless_settings.h"
#include "tool/headless/http_post.h"
#include "tool/headless/memory_task_queue.h"
#include "tool/headless/task_folder.h"
#include "tool/headless/task_front.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;
using headless::HeadlessSettings;
using headless::TaskFront;

// Answers every task at once, the way a worker reports: a post to the task's
// notify address.
class AnsweringRunner final : public headless::TaskRunner
{
  public:
    ~AnsweringRunner() override { stop(); }
    headless::TaskQueue& queue() override { return queue_; }
    void start(LostTask) override
    {
        thread_ = std::thread([this] {
            while (!queue_.is_closed()) {
                const std::optional<Json> job = queue_.take_one(0, 100ms);
                if (!job)
                    continue;
                const Json result{{"nonce", job->value("nonce", std::string())},
                                  {"status", "success"},
                                  {"message", "done"},
                                  {"message_type", "text"},
                                  {"file_updated", false}};
                const headless::PostOutcome posted = headless::post_body(
                    job->value("notify_url", std::string()), "application/json", result.dump(), {}, 5s);
                notified_ += posted.answered() && posted.status == 200;
                queue_.acknowledge(job->value("task_id", std::string()));
            }
        });
    }
    void stop() override
    {
        queue_.close();
        if (thread_.joinable())
            thread_.join();
    }
    std::vector<pid_t> worker_pids() const override { return {}; }
    int notified() const { return notified_; }

  private:
    headless::MemoryTaskQueue queue_{1};
    std::thread thread_;
    std::atomic<int> notified_{0};
};

// A caller's endpoint that takes its time over every callback (released at
// once when the test is done with it).
class SlowEndpoint
{
  public:
    explicit SlowEndpoint(std::chrono::milliseconds delay)
    {
        server_.Post("/slow/", [this, delay](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_cv_.wait_for(lock, delay, [this] { return released_; });
            res.set_content("{}", "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = orv::serve_in_thread(server_);
    }
    ~SlowEndpoint()
    {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        released_cv_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow/"; }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
};

class FrontCallbacks : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        settings.loopback_http = true;
        settings.upload_folder = dir.filePath(QStringLiteral("uploads"));
        settings.stop_limit = 4s;
        settings.callback_timeout = 20s;
        add_caller("crm", receiver.url());
    }
    void TearDown() override
    {
        if (front)
            front->stop();
    }
    void add_caller(const std::string& name, const std::string& prefix)
    {
        settings.callers.push_back(headless::Caller{name, "key-" + name, "secret-" + name, {prefix}});
    }
    void start_front(const std::string& host = "127.0.0.1")
    {
        auto owned = std::make_unique<AnsweringRunner>();
        runner = owned.get();
        front = std::make_unique<TaskFront>(settings, std::move(owned), headless::FrontForm{});
        host_ = host;
        port = front->start(host, 0);
    }
    httplib::Result submit(const std::string& caller, const std::string& task_id, const std::string& callback)
    {
        httplib::Client client(host_, port);
        client.set_read_timeout(10, 0);
        const httplib::MultipartFormDataItems items{{"method", "action-with-sheet", "", ""},
                                                    {"text", "Write the total", "", ""},
                                                    {"task_id", task_id, "", ""},
                                                    {"callback_url", callback, "", ""},
                                                    {"file", "PK-not-really", "weekly.xlsx", ""}};
        return client.Post("/ai-service", {{"X-Api-Key", "key-" + caller}}, items);
    }
    QStringList upload_entries() const
    {
        return QDir(settings.upload_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    CallbackReceiver receiver;
    HeadlessSettings settings;
    std::unique_ptr<TaskFront> front;
    AnsweringRunner* runner = nullptr;
    std::string host_;
    int port = 0;
};

// Bound to one address, the front still hears its workers: they report to
// that address, not to 127.0.0.1.
TEST_F(FrontCallbacks, WorkersReachAFrontBoundToAnotherAddress)
{
    start_front("127.0.0.2");
    const httplib::Result accepted = submit("crm", "task-1", receiver.url());
    ASSERT_TRUE(accepted);
    ASSERT_EQ(accepted->status, 200) << accepted->body;
    const std::vector<ReceivedCallback> callbacks = receiver.wait_for(1, 15s);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].fields.at("task_id"), "task-1");
    EXPECT_EQ(callbacks[0].fields.at("status"), "success");
    // The worker counts its report when the front's answer reaches it, which may be after the callback.
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (runner->notified() < 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(runner->notified(), 1);
}

// One caller's slow endpoint does not hold up another caller's callback.
TEST_F(FrontCallbacks, ASlowCallerDelaysOnlyItself)
{
    SlowEndpoint slow(6s);
    add_caller("slow", slow.url());
    start_front();
    ASSERT_TRUE(submit("slow", "slow-1", slow.url()));
    std::this_thread::sleep_for(300ms); // the slow caller's callback is on its way first
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(submit("crm", "fast-1", receiver.url()));
    const std::vector<ReceivedCallback> callbacks = receiver.wait_for(1, 15s);
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].fields.at("task_id"), "fast-1");
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 4s) << "the fast caller waited for the slow one";
}

// A callback that cannot be sent before the stop deadline is kept with its
// result, not dropped: the folder stays, unmarked, and says what happened.
TEST_F(FrontCallbacks, ACallbackNotSentByTheStopDeadlineIsKept)
{
    // An endpoint that never answers.
    SlowEndpoint hung(60s);
    const std::string gone_url = hung.url();
    add_caller("gone", gone_url);
    settings.stop_limit = 2s;
    start_front();
    ASSERT_TRUE(submit("gone", "lost-1", gone_url));
    std::this_thread::sleep_for(500ms);
    const auto stopping = std::chrono::steady_clock::now();
    front->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 5s) << "a hung endpoint held up the stop";
    front.reset();

    const QStringList left = upload_entries();
    ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
    const QString folder = QDir(settings.upload_folder).filePath(left[0]);
    QFile kept(QDir(folder).filePath(QString::fromLatin1(headless::UNSENT_CALLBACK_FILE)));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const Json result = Json::parse(kept.readAll().toStdString());
    EXPECT_EQ(result["task_id"], "lost-1");
    EXPECT_EQ(result["status"], "success");
    EXPECT_EQ(result["callback_url"], gone_url);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("upload/weekly.xlsx"))));
    EXPECT_FALSE(headless::is_task_folder(folder)) << "the clean-up must leave it to the operator";
}

// The clean-up takes only old folders the front made: its name form and its
// marker. Whatever else sits in the upload folder stays.
TEST_F(FrontCallbacks, TheCleanUpTakesOnlyItsOwnOldTaskFolders)
{
    const QDir uploads(settings.upload_folder);
    const QString own = uploads.filePath(headless::new_task_folder_name());
    ASSERT_TRUE(headless::make_task_folder(own));
    const QString lookalike = uploads.filePath(QStringLiteral("t0123456789abcdef01234567"));
    for (const QString& name : {QStringLiteral("tools"), QStringLiteral("templates")})
        ASSERT_TRUE(uploads.mkpath(name + QStringLiteral("/inner")));
    ASSERT_TRUE(uploads.mkpath(lookalike));
    settings.file_ttl = 1ms;
    std::this_thread::sleep_for(50ms);
    start_front();
    EXPECT_FALSE(QFileInfo::exists(own));
    EXPECT_TRUE(QFileInfo::exists(uploads.filePath(QStringLiteral("tools/inner"))));
    EXPECT_TRUE(QFileInfo::exists(uploads.filePath(QStringLiteral("templates/inner"))));
    EXPECT_TRUE(QFileInfo::exists(lookalike)) << "a folder without the marker is not the front's";
}

TEST(HeadlessLimits, SecondsSettingsKeepTheirFractions)
{
    Json tree = Json::object();
    tree["headless"] = {{"file_ttl_seconds", 0.5},
                        {"task_limit_seconds", 1.25},
                        {"stop_limit_seconds", 2},
                        {"callback_timeout_seconds", 0.1}};
    replace_config(tree);
    const HeadlessSettings settings = headless::load_headless_settings();
    EXPECT_EQ(settings.file_ttl, 500ms);
    EXPECT_EQ(settings.task_limit, 1250ms);
    EXPECT_EQ(settings.stop_limit, 2000ms);
    EXPECT_EQ(settings.callback_timeout, 100ms);
}

} // namespace
} // namespace orv::test
