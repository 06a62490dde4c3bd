/*
 * Drives one worker slot: it takes a job, runs it, posts the result to the job's notify address
 * and only then acknowledges the task. The loop ends with true once the queue is closed, or with
 * false at the first result that cannot be delivered.
 */
#include "tool/headless/worker_loop.h"

#include "app_config/logger.h"
#include "tool/headless/http_post.h"
#include "tool/headless/task_job.h"

namespace orv::headless
{

namespace
{

// The front answers at once and forwards later, so this is short.
constexpr std::chrono::seconds NOTIFY_TIMEOUT{20};

} // namespace

bool run_worker_loop(WorkerQueue& queue, int slot, const std::function<Json(const Json&)>& run_job)
{
    const QString prefix = QStringLiteral("[Worker-%1] ").arg(slot);
    while (!queue.is_closed()) {
        // The wait is bounded so that an idle worker checks is_closed again at least every few
        // seconds.
        const std::optional<Json> job = queue.take_one(slot, std::chrono::seconds(5));
        if (!job)
            continue;
        const std::string task_id = job->value("task_id", std::string());
        const Json result = run_job(*job);
        const PostOutcome posted = post_body(job->value("notify_url", std::string()), "application/json",
                                             notify_message(*job, result).dump(), {}, NOTIFY_TIMEOUT);
        // Only answered() decides; the HTTP status is merely logged, and an answered post is
        // acknowledged whatever it says.
        if (!posted.answered()) {
            setupLogger().error(QStringLiteral("[Worker] 回调失败: ") + QString::fromStdString(task_id) +
                                QStringLiteral(", 错误: ") + QString::fromStdString(posted.error));
            return false;
        }
        setupLogger().info(QStringLiteral("[Worker] 回调成功: ") + QString::fromStdString(task_id) +
                           QStringLiteral(", 响应: ") + QString::number(posted.status));
        queue.acknowledge(task_id);
    }
    setupLogger().info(prefix + QStringLiteral("queue closed"));
    return true;
}

} // namespace orv::headless
