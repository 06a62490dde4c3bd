#include "tool/headless_old/single_worker.h"

#include "app_config/logger.h"
#include "tool/headless/worker_loop.h"

namespace orv::headless
{

SingleThreadWorker::SingleThreadWorker(TaskQueue& queue, Job job, LostTask on_lost)
    : queue_(queue), job_(std::move(job)), on_lost_(std::move(on_lost))
{
}

void SingleThreadWorker::run_worker()
{
    setupLogger().info(QStringLiteral("[Worker] 启动Excel任务处理线程..."));
    // The loop ends early when a result did not reach the front; that task
    // is still held by the slot and is answered here instead.
    while (!run_worker_loop(queue_, 0, job_)) {
        for (const auto& held : queue_.status().running)
            if (held)
                if (std::optional<Json> task = queue_.fail(*held))
                    on_lost_(*task, QStringLiteral("the result could not be handed to the front"));
    }
    setupLogger().info(QStringLiteral("[Worker] 收到停止信号"));
}

void SingleThreadWorker::stop_worker()
{
    setupLogger().info(QStringLiteral("[Worker] 停止Excel任务处理线程..."));
    queue_.close();
}

} // namespace orv::headless
