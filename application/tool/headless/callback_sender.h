// Posts one caller's callbacks, in order, on a thread of its own, so that a
// slow or dead endpoint delays nobody else's. Each attempt is bounded by the
// callback time limit; an attempt that gets no answer (or a server error) is
// tried again after a growing pause. A callback that cannot be sent by the
// stop deadline, or that finds the queue full, is kept: its result is written
// beside its workbook in the task folder and the log names both.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orv::headless
{

// One task's callback: where it goes, how it is signed, and what it says.
struct Callback {
    std::string task_id; // the caller's
    std::string url;
    std::string secret;
    std::string file_uuid;
    QString folder; // the task folder: upload/ and result/
    QString file_name;
    Json result; // status, message, file_updated, code (and message_type)
};

class CallbackSender
{
  public:
    struct Options {
        std::chrono::milliseconds attempt_limit{30'000};
        int attempts = 3;
        std::chrono::milliseconds first_pause{1'000}; // doubled after each failed attempt
        std::size_t capacity = 256;
        bool message_type = true; // callbacks carry "message_type"
    };

    CallbackSender(std::string caller, Options options);
    ~CallbackSender();
    CallbackSender(const CallbackSender&) = delete;
    CallbackSender& operator=(const CallbackSender&) = delete;

    // Queues the callback; a full queue keeps it instead.
    void send(Callback callback);
    // Sends what it can until the deadline, then keeps the rest; returns once
    // its thread has ended. finish() must be called before join().
    void finish(std::chrono::steady_clock::time_point deadline);
    void join();
    // The task folders still waiting for their callback.
    std::vector<QString> waiting_folders() const;

  private:
    void loop();
    // True when the endpoint took it; false when it should be tried again.
    bool post(const Callback& callback, std::chrono::milliseconds limit) const;
    void keep(const Callback& callback, const QString& why) const;

    const std::string caller_;
    const Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Callback> queue_;                                                     // guarded by mutex_
    bool finishing_ = false;                                                         // guarded by mutex_
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::time_point::max(); // guarded
    // The deadline as a post in flight reads it, without the lock.
    std::atomic<std::chrono::steady_clock::rep> deadline_ticks_{std::chrono::steady_clock::time_point::max()
                                                                     .time_since_epoch()
                                                                     .count()};
    std::thread thread_;
};

} // namespace orv::headless
