/*
 * Keeps one thread per slot, each starting a worker process and relaying its take and ack requests
 * to the queue. serve_slot replaces a process that ended, and serve_worker speaks with one process
 * until it ends, breaks the protocol or runs out of time. A task still held at that point is
 * failed and passed to on_lost_, not queued again. stopping_ ends the intake of tasks, ending_
 * cuts off those still running, and mutex_ guards the process ids.
 */
#include "tool/headless/worker_pool.h"

#include "app_config/logger.h"

namespace orv::headless
{

namespace
{

constexpr std::chrono::milliseconds TICK{200};

QString prefix(int slot)
{
    return QStringLiteral("[Worker-%1] ").arg(slot);
}

} // namespace

// At least one slot is made, even for a worker count of zero or less. A pid of 0 marks a slot
// without a live process.
WorkerPool::WorkerPool(TaskQueue& queue, PoolOptions options, LostTask on_lost)
    : queue_(queue), options_(std::move(options)), on_lost_(std::move(on_lost)),
      pids_(static_cast<std::size_t>(std::max(options_.workers, 1)), 0)
{
}

WorkerPool::~WorkerPool()
{
    // Closed first so that no thread is handed another task; the zero grace then cuts off running
    // ones.
    queue_.close();
    stop(std::chrono::milliseconds(0));
}

void WorkerPool::start()
{
    if (!threads_.empty())
        return;
    setupLogger().info(QStringLiteral("[MultiWorker] 启动%1个Excel处理进程...").arg(pids_.size()));
    for (int slot = 0; slot < static_cast<int>(pids_.size()); ++slot)
        threads_.emplace_back([this, slot] { serve_slot(slot); });
    setupLogger().info(QStringLiteral("[MultiWorker] 多进程工作器已启动"));
}

void WorkerPool::stop(std::chrono::milliseconds grace)
{
    if (threads_.empty())
        return;
    setupLogger().info(QStringLiteral("[MultiWorker] 停止多进程工作器..."));
    // From here a worker asking for a task gets none, while one that holds a task may finish it
    // within the grace.
    stopping_ = true;
    const auto deadline = std::chrono::steady_clock::now() + grace;
    for (;;) {
        bool running = false;
        for (const auto& task : queue_.status().running)
            running = running || task.has_value();
        if (!running || std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(TICK);
    }
    // Set before the joins, since a thread serving a busy worker would otherwise go on until its
    // task ended or timed out.
    ending_ = true;
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    setupLogger().info(QStringLiteral("[MultiWorker] 多进程工作器已停止"));
}

std::vector<pid_t> WorkerPool::worker_pids() const
{
    const std::lock_guard lock(mutex_);
    std::vector<pid_t> live;
    for (pid_t pid : pids_)
        if (pid > 0)
            live.push_back(pid);
    return live;
}

void WorkerPool::serve_slot(int slot)
{
    while (!stopping_) {
        const auto started = std::chrono::steady_clock::now();
        QString reason = QStringLiteral("the worker process ended");
        std::optional<std::string> held;
        try {
            WorkerProcess worker(options_.program, slot);
            {
                const std::lock_guard lock(mutex_);
                pids_[static_cast<std::size_t>(slot)] = worker.pid();
            }
            Json hello = options_.hello;
            hello["slot"] = slot;
            if (worker.send(hello))
                held = serve_worker(slot, worker, reason);
            // A worker that still holds a task gets no time to end by itself; one without a task
            // gets 15 seconds.
            worker.finish(held ? std::chrono::milliseconds(0) : std::chrono::milliseconds(15000));
        } catch (const std::exception& error) {
            setupLogger().error(prefix(slot) + QString::fromUtf8(error.what()));
        }
        {
            const std::lock_guard lock(mutex_);
            // Cleared so that worker_pids stops listing a process that has ended.
            pids_[static_cast<std::size_t>(slot)] = 0;
        }
        if (held) {
            setupLogger().error(prefix(slot) + QStringLiteral("任务失败: ") + QString::fromStdString(*held) +
                                QStringLiteral(", 错误: ") + reason);
            // fail hands the task back only if nobody settled it before, so on_lost_ is called at
            // most once for it.
            if (std::optional<Json> task = queue_.fail(*held))
                on_lost_(*task, reason);
        }
        // A worker that cannot even start must not spin.
        if (!stopping_ && std::chrono::steady_clock::now() - started < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
}

// Returns the id of the task the worker still held, or nothing when it held none; reason is
// changed only where the cause is known here.
std::optional<std::string> WorkerPool::serve_worker(int slot, WorkerProcess& worker, QString& reason)
{
    std::optional<std::string> held;
    // No deadline while idle; it is set when a task is taken and lifted by its acknowledgement.
    auto deadline = std::chrono::steady_clock::time_point::max();
    for (;;) {
        if (ending_) {
            reason = QStringLiteral("the service stopped before the task finished");
            return held;
        }
        if (held && std::chrono::steady_clock::now() >= deadline) {
            // A count of 90000 reads as 90 seconds.
            reason = QStringLiteral("the task ran longer than %1 seconds").arg(options_.task_limit.count() / 1000.0);
            return held;
        }
        Json line;
        const WorkerProcess::Read read = worker.read(line, TICK);
        if (read == WorkerProcess::Read::Ended)
            return held;
        // The short read timeout brings the loop back to the two checks above even when the worker
        // is silent.
        if (read == WorkerProcess::Read::Timeout)
            continue;
        const std::string op = line.value("op", std::string());
        Json answer;
        // One task at a time: a take while another is held falls through to the out-of-turn
        // branch, as does an ack for a different id.
        if (op == "take" && !held) {
            const std::optional<Json> task = stopping_ ? std::nullopt : queue_.take_one(slot, TICK);
            if (task) {
                held = task->value("task_id", std::string());
                deadline = std::chrono::steady_clock::now() + options_.task_limit;
                setupLogger().info(QStringLiteral("[MultiWorker] 任务") + QString::fromStdString(*held) +
                                   QStringLiteral("分配给进程") + QString::number(slot));
            }
            // A null task with closed false means only that none came within the tick.
            answer =
                Json{{"task", task ? *task : Json(nullptr)}, {"closed", stopping_ || queue_.is_closed()}};
        } else if (op == "ack" && held && line.value("task_id", std::string()) == *held) {
            queue_.acknowledge(*held);
            held.reset();
            deadline = std::chrono::steady_clock::time_point::max();
            answer = Json{{"ok", true}};
        } else {
            reason = QStringLiteral("the worker sent a request out of turn");
            return held;
        }
        // If a task was just taken and the answer cannot be sent, its id is returned, so it is
        // failed and not lost.
        if (!worker.send(answer))
            return held;
    }
}

} // namespace orv::headless
