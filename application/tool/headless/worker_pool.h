// The pool of worker processes: one slot per process, each process with an
// engine of its own, so at most `workers` tasks run at a time. A slot's thread
// serves its worker's queue calls, bounds each task's time and, when the
// worker dies, fails its task (the front answers it) and starts a new one.
#pragma once

#include "tool/headless/task_queue.h"
#include "tool/headless/worker_process.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orv::headless
{

struct PoolOptions {
    QString program; // the executable started with --worker
    int workers = 3;
    std::chrono::milliseconds task_limit{300'000}; // a longer task ends its worker
    Json hello = Json::object();          // the first line each worker reads (gets "slot")
};

class WorkerPool
{
  public:
    // A task the queue failed because its worker died or ran out of time.
    using LostTask = std::function<void(const Json& task, const QString& reason)>;

    WorkerPool(TaskQueue& queue, PoolOptions options, LostTask on_lost);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void start();
    // The queue must be closed first. Running tasks get until `grace` to
    // finish; then their workers are ended and their tasks failed.
    void stop(std::chrono::milliseconds grace);

    // The live worker processes (their process groups hold their engines).
    std::vector<pid_t> worker_pids() const;

  private:
    void serve_slot(int slot);
    // Serves one worker process until it ends; the task it held, if any.
    std::optional<std::string> serve_worker(int slot, WorkerProcess& worker, QString& reason);

    TaskQueue& queue_;
    PoolOptions options_;
    LostTask on_lost_;
    std::vector<std::thread> threads_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> ending_{false}; // the grace is over: end the workers now
    mutable std::mutex mutex_;
    std::vector<pid_t> pids_; // by slot; guarded by mutex_
};

} // namespace orv::headless
