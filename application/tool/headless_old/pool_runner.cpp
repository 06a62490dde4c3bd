/*
 * Runs queued tasks one after another, each in a fresh worker process. run_worker takes a task and
 * hands it to run_work, which prepares a folder, starts the process and lets serve answer its
 * requests. An empty outcome means the worker acknowledged the task; other text is the reason it
 * was lost, passed to on_lost_ if the queue still gives the task back. stop_worker only closes the
 * queue, so a task under way runs on to its result or its time limit.
 */
#include "tool/headless_old/pool_runner.h"

#include "app_config/console.h"
#include "app_config/logger.h"
#include "tool/headless/worker_process.h"

#include <QDir>

namespace orv::headless
{

namespace
{

// This bounds each wait for a request, so the run limit is noticed about 200 ms late at most while
// the worker is silent.
constexpr std::chrono::milliseconds TICK{200};
const char* const TIMEOUT = "Timeout";

} // namespace

ProcessPoolRunner::ProcessPoolRunner(TaskQueue& queue, RunnerOptions options, LostTask on_lost)
    : queue_(queue), options_(std::move(options)), on_lost_(std::move(on_lost))
{
}

void ProcessPoolRunner::run_worker()
{
    while (!queue_.is_closed()) {
        // An empty result leads back to the closed check, so a quiet queue does not keep the loop
        // alive.
        const std::optional<Json> task = queue_.take_one(0, std::chrono::seconds(1));
        if (!task)
            continue;
        setupLogger().info(QStringLiteral("[Worker] 收到任务，开始启动Excel任务处理进程..."));
        const QString outcome = run_work(*task);
        if (!outcome.isEmpty())
            if (std::optional<Json> lost = queue_.fail(task->value("task_id", std::string())))
                on_lost_(*lost, outcome);
        print_line(QStringLiteral("result:") + (outcome.isEmpty() ? QStringLiteral("None") : outcome));
    }
    setupLogger().info(QStringLiteral("[Worker] 收到停止信号"));
}

void ProcessPoolRunner::stop_worker()
{
    setupLogger().info(QStringLiteral("[Worker] 停止Excel任务处理线程..."));
    queue_.close();
}

QString ProcessPoolRunner::run_work(const Json& task)
{
    // Every run starts from a work folder of its own: nothing a killed run
    // left half written (its engine profile, its token) reaches the next.
    Json hello = options_.hello;
    QString work_folder;
    // With a base of "/w" and task id "7" the worker is told to use "/w/run-7"; without a
    // configured folder nothing is added or removed.
    if (hello.value("work_folder", Json()).is_string()) {
        work_folder = QString::fromStdString(hello["work_folder"].get<std::string>()) +
                      QStringLiteral("/run-") + QString::fromStdString(task.value("task_id", std::string()));
        hello["work_folder"] = work_folder.toStdString();
    }
    QString outcome;
    try {
        // The worker lives inside the try block, so it is ended on an exception too, and before
        // its folder is removed below.
        WorkerProcess worker(options_.program, 0);
        outcome =
            worker.send(hello) ? serve(worker, task) : QStringLiteral("the worker process did not start");
        // A run that reported ends by itself, its engine with it; any other is ended now.
        worker.finish(outcome.isEmpty() ? std::chrono::milliseconds(15000) : std::chrono::milliseconds(0));
    } catch (const std::exception& error) {
        // A process that could not be started becomes the task's outcome instead of ending the
        // loop in run_worker.
        outcome = QString::fromUtf8(error.what());
    }
    if (!work_folder.isEmpty())
        QDir(work_folder).removeRecursively();
    return outcome;
}

QString ProcessPoolRunner::serve(WorkerProcess& worker, const Json& task)
{
    const std::string task_id = task.value("task_id", std::string());
    const auto deadline = std::chrono::steady_clock::now() + options_.run_limit;
    bool handed = false;
    for (;;) {
        // The check comes before each read, so a worker that keeps sending requests is bounded as
        // well.
        if (std::chrono::steady_clock::now() >= deadline)
            return QString::fromUtf8(TIMEOUT);
        Json line;
        const WorkerProcess::Read read = worker.read(line, TICK);
        if (read == WorkerProcess::Read::Ended)
            return QStringLiteral("the worker process ended without a result");
        if (read == WorkerProcess::Read::Timeout)
            continue;
        const std::string op = line.value("op", std::string());
        // The expected order is one take, then one ack with this task's id. A second take, an
        // early ack or another id ends the run as failed.
        if (op == "take" && !handed) {
            handed = true;
            if (!worker.send(Json{{"task", task}, {"closed", false}}))
                return QStringLiteral("the worker process ended without a result");
        } else if (op == "ack" && handed && line.value("task_id", std::string()) == task_id) {
            // The task counts as done from here: the result of the send below is ignored, so a
            // worker that dies now does not turn it into a lost one.
            queue_.acknowledge(task_id);
            // One task per process: finishing closes its input, so it ends with its engine.
            worker.send(Json{{"ok", true}});
            return {};
        } else {
            return QStringLiteral("the worker sent a request out of turn");
        }
    }
}

} // namespace orv::headless
