// The earlier front of the headless service: "/ai-service" takes a caller's
// workbook and request into a task queue that one earlier runner (the
// single-thread worker or the process-pool runner) drains; "/notify" takes a
// runner's result by the task's nonce. The caller hears of every task once,
// by a signed callback posted from a thread of its own, so neither a slow
// caller nor a callback aimed at this front stalls the server. Callers,
// callback addresses and parameters follow the current front's settings.
#pragma once

#include "tool/headless/headless_settings.h"
#include "tool/headless/memory_task_queue.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace orv::headless
{

class EarlyTaskFront
{
  public:
    explicit EarlyTaskFront(HeadlessSettings settings);
    ~EarlyTaskFront();
    EarlyTaskFront(const EarlyTaskFront&) = delete;
    EarlyTaskFront& operator=(const EarlyTaskFront&) = delete;

    // Binds host:port (0: an ephemeral port) and serves on a thread of its
    // own; returns the port. Throws when binding fails.
    int start(const std::string& host, int port);
    // Closes the queue, answers every waiting task with a failure callback,
    // gives the running one half the stop limit, fails it when it is still
    // running, then sends the callbacks left within the limit.
    void stop();

    // What the runner drains; slot 0 is its one slot.
    TaskQueue& queue() { return queue_; }
    // A task the runner could not finish or report: its caller is told it failed.
    void publish_failure(const Json& task, const QString& reason);

  private:
    struct Pending {
        std::string task_id; // the caller's
        std::string callback_url;
        std::string secret;
        std::string file_uuid;
        QString folder;
        QString file_name;
    };
    struct Forward {
        Pending task;
        Json result;
    };

    void on_ai_service(const httplib::Request& req, httplib::Response& res);
    void on_notify(const httplib::Request& req, httplib::Response& res);
    // Hands the task's one result to the forwarder; false when it was settled.
    bool publish(const std::string& nonce, Json result);
    void forward_loop();
    void forward(const Forward& item);
    bool any_running() const;

    HeadlessSettings settings_;
    MemoryTaskQueue queue_{1};
    std::unique_ptr<httplib::Server> server_;
    std::thread server_thread_;
    std::thread forward_thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable forward_cv_;
    std::map<std::string, Pending> pending_; // by nonce; guarded by mutex_
    std::deque<Forward> forwards_;           // guarded by mutex_
    bool forward_stop_ = false;              // guarded by mutex_
    std::chrono::steady_clock::time_point forward_deadline_ =
        std::chrono::steady_clock::time_point::max(); // guarded by mutex_
};

} // namespace orv::headless
