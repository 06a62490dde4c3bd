// The task queue of one machine: a first-in-first-out list, a busy table of a
// fixed number of slots and the set of tasks taken, under one lock.
#pragma once

#include "tool/headless/task_queue.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace orv::headless
{

class MemoryTaskQueue final : public TaskQueue
{
  public:
    explicit MemoryTaskQueue(int slots);

    std::string submit(Json task) override;
    std::optional<Json> take_one(int slot, std::chrono::milliseconds wait) override;
    void acknowledge(const std::string& task_id) override;
    bool is_closed() const override;
    bool requeue(const std::string& task_id) override;
    std::optional<Json> fail(const std::string& task_id) override;
    std::optional<Json> cancel(const std::string& task_id) override;
    QueueStatus status() const override;
    void close() override;

  private:
    struct Taken {
        int slot;
        Json task;
    };
    // Frees the slot of a taken task and forgets it; under mutex_.
    std::optional<Taken> release(const std::string& task_id);
    // Takes a waiting task out of the queue; under mutex_.
    std::optional<Json> remove_waiting(const std::string& task_id);

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<Json> waiting_;
    std::map<std::string, Taken> taken_;
    std::vector<std::optional<std::string>> slots_;
    bool closed_ = false;
};

} // namespace orv::headless
