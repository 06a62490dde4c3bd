// What runs the front's tasks: the queue they wait in and whatever drains it
// (the pool of worker processes, or a loop outside the front). The front
// fills the queue and answers what the runner reports lost.
#pragma once

#include "tool/headless/task_queue.h"

#include <QString>

#include <sys/types.h>

#include <functional>
#include <vector>

namespace orv::headless
{

class TaskRunner
{
  public:
    // A task the runner could not finish or report: its caller is told it failed.
    using LostTask = std::function<void(const Json& task, const QString& reason)>;

    virtual ~TaskRunner() = default;

    virtual TaskQueue& queue() = 0;
    virtual void start(LostTask on_lost) = 0;
    // The queue is closed and running tasks had their time: any still
    // running is ended now, failed and handed to on_lost.
    virtual void stop() = 0;
    // The live worker processes the runner started.
    virtual std::vector<pid_t> worker_pids() const = 0;
};

} // namespace orv::headless
