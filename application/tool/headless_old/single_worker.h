// The single-thread worker, the earlier form: one loop in the front's own
// process takes the front's tasks one at a time and runs each through one
// engine kept for the loop's life (the same job as a worker process of the
// pool). A task whose result cannot reach the front is answered as failed, so
// every task ends with a callback. The engine road runs on the thread that
// calls run_worker (the program's main thread).
#pragma once

#include "tool/headless/task_queue.h"

#include <QString>

#include <functional>

namespace orv::headless
{

class SingleThreadWorker
{
  public:
    using Job = std::function<Json(const Json&)>;
    using LostTask = std::function<void(const Json& task, const QString& reason)>;

    SingleThreadWorker(TaskQueue& queue, Job job, LostTask on_lost);

    // Runs tasks until the queue is closed.
    void run_worker();
    // Takes no further task; the one running goes on to its end.
    void stop_worker();

  private:
    TaskQueue& queue_;
    Job job_;
    LostTask on_lost_;
};

} // namespace orv::headless
