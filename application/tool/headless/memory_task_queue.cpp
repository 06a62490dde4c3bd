/*
 * Keeps tasks in memory between submitters and a fixed set of slots, with one mutex over all state
 * and a condition variable to wake takers. take_one moves a task from waiting_ to taken_ and marks
 * its slot; acknowledge and fail end it there, and requeue puts it back. An id is in at most one
 * of the two, and a slot holds an id just as long as taken_ does.
 */
#include "tool/headless/memory_task_queue.h"

#include <algorithm>
#include <stdexcept>

namespace orv::headless
{

namespace
{

std::string id_of(const Json& task)
{
    return task.value("task_id", std::string());
}

} // namespace

// Zero or a negative count still gives one slot.
MemoryTaskQueue::MemoryTaskQueue(int slots) : slots_(static_cast<std::size_t>(std::max(slots, 1))) {}

std::string MemoryTaskQueue::submit(Json task)
{
    const std::string id = id_of(task);
    if (id.empty())
        throw std::runtime_error("a task needs an id");
    {
        const std::lock_guard lock(mutex_);
        if (closed_)
            throw std::runtime_error("the queue is closed");
        // Ids are the key for every later call. A second task with a taken id would not enter
        // taken_, yet would mark a slot. Once a task has ended, its id may be used again.
        const bool waiting = std::any_of(waiting_.begin(), waiting_.end(),
                                         [&](const Json& other) { return id_of(other) == id; });
        if (waiting || taken_.count(id))
            throw std::runtime_error("task " + id + " is already queued");
        waiting_.push_back(std::move(task));
    }
    arrived_.notify_one();
    return id;
}

std::optional<Json> MemoryTaskQueue::take_one(int slot, std::chrono::milliseconds wait)
{
    std::unique_lock lock(mutex_);
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size())
        throw std::out_of_range("no such slot");
    if (slots_[static_cast<std::size_t>(slot)])
        throw std::logic_error("the slot still runs a task");
    // The wait gives false on timeout. Closing wins over waiting tasks: after close() none is
    // handed out, and they stay in waiting_.
    if (!arrived_.wait_for(lock, wait, [this] { return closed_ || !waiting_.empty(); }) || closed_)
        return std::nullopt;
    Json task = std::move(waiting_.front());
    waiting_.pop_front();
    const std::string id = id_of(task);
    slots_[static_cast<std::size_t>(slot)] = id;
    // A copy stays here so that requeue or fail can give the whole task back without the worker's
    // help.
    taken_.emplace(id, Taken{slot, task});
    return task;
}

std::optional<MemoryTaskQueue::Taken> MemoryTaskQueue::release(const std::string& task_id)
{
    const auto found = taken_.find(task_id);
    if (found == taken_.end())
        return std::nullopt;
    Taken taken = std::move(found->second);
    taken_.erase(found);
    slots_[static_cast<std::size_t>(taken.slot)].reset();
    return taken;
}

void MemoryTaskQueue::acknowledge(const std::string& task_id)
{
    const std::lock_guard lock(mutex_);
    // An unknown id changes nothing, so acknowledging twice has no further effect.
    release(task_id);
}

bool MemoryTaskQueue::is_closed() const
{
    const std::lock_guard lock(mutex_);
    return closed_;
}

bool MemoryTaskQueue::requeue(const std::string& task_id)
{
    {
        const std::lock_guard lock(mutex_);
        std::optional<Taken> taken = release(task_id);
        if (!taken)
            return false;
        // Goes to the front, so it runs next and not behind tasks submitted after it.
        waiting_.push_front(std::move(taken->task));
    }
    arrived_.notify_one();
    return true;
}

std::optional<Json> MemoryTaskQueue::remove_waiting(const std::string& task_id)
{
    const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                      [&](const Json& task) { return id_of(task) == task_id; });
    if (waiting == waiting_.end())
        return std::nullopt;
    Json task = std::move(*waiting);
    waiting_.erase(waiting);
    return task;
}

std::optional<Json> MemoryTaskQueue::fail(const std::string& task_id)
{
    const std::lock_guard lock(mutex_);
    // A taken task also frees its slot; one still waiting has none to free.
    if (std::optional<Taken> taken = release(task_id))
        return std::move(taken->task);
    return remove_waiting(task_id);
}

std::optional<Json> MemoryTaskQueue::cancel(const std::string& task_id)
{
    const std::lock_guard lock(mutex_);
    // A task already taken is left running, and the result is empty.
    return remove_waiting(task_id);
}

QueueStatus MemoryTaskQueue::status() const
{
    const std::lock_guard lock(mutex_);
    QueueStatus status;
    status.running = slots_;
    for (const Json& task : waiting_)
        status.queued.push_back(id_of(task));
    status.closed = closed_;
    return status;
}

void MemoryTaskQueue::close()
{
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so that a taker between its check and its sleep cannot miss the
        // wake-up; all are woken because each must return.
        closed_ = true;
    }
    arrived_.notify_all();
}

} // namespace orv::headless
