// The process-pool runner, the earlier form: one loop takes the front's tasks
// one at a time and runs each in a worker process of its own, which starts an
// engine for that task alone and ends with it. A run gets a time limit; a run
// past it is ended together with its engine, so it never overlaps the next
// task, and its caller is told. A run that dies or cannot report is answered
// as failed too: every task ends with one callback.
#pragma once

#include "tool/headless/task_queue.h"

#include <QString>

#include <chrono>
#include <functional>

namespace orv::headless
{

class WorkerProcess;

struct RunnerOptions {
    QString program;                    // the worker executable, started with --worker
    Json hello = Json::object();        // the first line each worker reads
    std::chrono::milliseconds run_limit{60'000}; // the longest one run may take
};

class ProcessPoolRunner
{
  public:
    using LostTask = std::function<void(const Json& task, const QString& reason)>;

    ProcessPoolRunner(TaskQueue& queue, RunnerOptions options, LostTask on_lost);

    // Runs tasks until the queue is closed.
    void run_worker();
    // Takes no further task; the run under way goes on within its limit.
    void stop_worker();

  private:
    // Runs one task in a new worker process; empty when it reported, else why not.
    QString run_work(const Json& task);
    // Serves the worker's queue calls for its one task; empty when it was acknowledged.
    QString serve(WorkerProcess& worker, const Json& task);

    TaskQueue& queue_;
    RunnerOptions options_;
    LostTask on_lost_;
};

} // namespace orv::headless
