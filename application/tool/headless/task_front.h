// The front of the headless service: "/ai-service" takes a caller's workbook
// and request, "/notify" takes a worker's result; the caller learns the
// outcome from one signed callback per task, posted by that caller's own
// sender so that no caller's endpoint holds up the server or another caller.
// Each task keeps its files in a folder of its own, removed after its
// callback. Its runner runs the tasks; its form sets the differences between
// the current and the earlier front.
#pragma once

#include "tool/headless/callback_sender.h"
#include "tool/headless/headless_settings.h"
#include "tool/headless/task_runner.h"

#include <condition_variable>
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

// What sets one form of the front apart; the defaults are the current form's.
struct FrontForm {
    QString log_name = QStringLiteral("[MultiWorker]");
    std::string accepted_message = "thinking"; // the answer to an accepted task
    bool message_type = true;                  // results and callbacks carry "message_type"
};

class TaskFront
{
  public:
    // The current front with its pool. worker_program: the executable the
    // pool starts with --worker; hello: what every worker is told first
    // (configuration and folders).
    TaskFront(HeadlessSettings settings, QString worker_program, Json hello);
    TaskFront(HeadlessSettings settings, std::unique_ptr<TaskRunner> runner, FrontForm form);
    ~TaskFront();
    TaskFront(const TaskFront&) = delete;
    TaskFront& operator=(const TaskFront&) = delete;

    // Binds host:port (0: an ephemeral port), serves on a thread of its own
    // and starts the runner; returns the port. Throws when binding fails.
    // Workers report to the address the front is bound to (loopback when it
    // listens on every address).
    int start(const std::string& host, int port);
    // Stops taking tasks, answers every queued one with a failure callback,
    // gives running ones half the stop limit, then stops the runner and
    // sends the callbacks left within the limit; those it cannot send are
    // kept in their task folders.
    void stop();

    // {"worker_status": {"0": "busy" | "idle", ...}, "queue_size": n}
    Json get_status() const;
    std::vector<pid_t> worker_pids() const;

    TaskQueue& queue() { return runner_->queue(); }
    // A task that cannot finish or report: its caller is told it failed.
    void publish_failure(const Json& task, const QString& reason);

  private:
    struct Pending {
        std::string caller; // its name
        Callback callback;  // without its result yet
    };

    void on_ai_service(const httplib::Request& req, httplib::Response& res);
    void on_notify(const httplib::Request& req, httplib::Response& res);
    // Hands the task's one result to its caller's sender; false when it was settled.
    bool publish(const std::string& nonce, Json result);
    CallbackSender& sender_of(const std::string& caller); // mutex_ held
    void sweep_loop();
    void sweep_old_folders();

    HeadlessSettings settings_;
    FrontForm form_;
    std::unique_ptr<TaskRunner> runner_;
    std::unique_ptr<httplib::Server> server_;
    std::thread server_thread_;
    std::thread sweep_thread_;
    int port_ = 0;
    std::string notify_url_;

    mutable std::mutex mutex_;
    std::condition_variable sweep_cv_;
    std::map<std::string, Pending> pending_;                          // by nonce; guarded by mutex_
    std::map<std::string, std::unique_ptr<CallbackSender>> senders_; // by caller; guarded by mutex_
    bool stopping_ = false;                                           // guarded by mutex_
};

} // namespace orv::headless
