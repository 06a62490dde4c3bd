// The task queue of the headless service, the one seam between the front and
// its workers: the waiting tasks, the busy table of worker slots and the
// settling of every task. The in-process queue serves one machine; a queue
// spread over machines would implement the same members.
//
// A task is a plain JSON object whose "task_id" names it in the queue. A task
// taken by a slot stays that slot's until it is acknowledged (its result was
// published), requeued or failed (its worker died); only one of those settles
// it, so a task is answered once however often its job runs.
#pragma once

#include "app_config/json.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace orv::headless
{

// What a worker needs: one task at a time, and its acknowledgement.
class WorkerQueue
{
  public:
    virtual ~WorkerQueue() = default;
    // The next task for the slot, marking the slot busy with it; nothing when
    // none came within `wait` or the queue is closed.
    virtual std::optional<Json> take_one(int slot, std::chrono::milliseconds wait) = 0;
    // The task's result was published: the task is settled and its slot free.
    virtual void acknowledge(const std::string& task_id) = 0;
    // True once the queue hands out no more tasks: the worker may end.
    virtual bool is_closed() const = 0;
};

struct QueueStatus {
    std::vector<std::optional<std::string>> running; // the task each slot runs, by slot
    std::vector<std::string> queued;                 // waiting tasks, the next one first
    bool closed = false;
};

class TaskQueue : public WorkerQueue
{
  public:
    // Queues the task at the back; returns its id. Throws std::runtime_error
    // when the queue is closed or the id is already waiting or running.
    virtual std::string submit(Json task) = 0;
    // A taken task whose worker died goes back to the head of the queue.
    // False when the task is not running (already settled).
    virtual bool requeue(const std::string& task_id) = 0;
    // Settles a taken or waiting task as failed and hands it back, so that
    // exactly one caller answers it; nothing when it was settled already.
    virtual std::optional<Json> fail(const std::string& task_id) = 0;
    // Removes a waiting task and hands it back; nothing when it is not waiting.
    virtual std::optional<Json> cancel(const std::string& task_id) = 0;
    virtual QueueStatus status() const = 0;
    // Refuses new tasks and wakes every waiting taker; running tasks go on.
    virtual void close() = 0;
};

} // namespace orv::headless
