// The process-pool runner, each task in a worker process of its own: a run
// that reports is settled, a run that dies or outlives its limit is ended with
// its process group and its task answered as failed, and the next task runs.
#include "tool/headless/memory_task_queue.h"
#include "tool/headless_old/pool_runner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;
using orv::Json;

// A process of the group that still runs (an exited one waiting for its reaper does not).
bool group_alive(pid_t group)
{
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toInt() == group && fields[0] != "Z")
            return true;
    }
    return false;
}

TEST(ProcessPoolRunner, EachRunEndsWithItsProcessAndOnlyFailedRunsAreAnsweredByTheRunner)
{
    QTemporaryDir dir;
    headless::MemoryTaskQueue queue(1);
    struct Case {
        const char* id;
        const char* text;
        const char* lost_reason; // nullptr: the run reported
    };
    const std::vector<Case> cases{{"reports", "report", nullptr},
                                  {"dies", "die", "the worker process ended without a result"},
                                  {"hangs", "hang", "Timeout"},
                                  {"after", "report", nullptr}};
    for (const Case& c : cases)
        queue.submit(Json{{"task_id", c.id}, {"text", c.text}});
    std::vector<std::pair<std::string, QString>> lost;
    headless::RunnerOptions options{QStringLiteral(ORV_FAKE_WORKER),
                                    Json{{"pid_file", dir.filePath(QStringLiteral("pid")).toStdString()}},
                                    2s};
    headless::ProcessPoolRunner runner(queue, options, [&](const Json& task, const QString& reason) {
        lost.emplace_back(task.value("task_id", ""), reason);
    });
    std::thread loop([&] { runner.run_worker(); });
    const auto limit = std::chrono::steady_clock::now() + 30s;
    while (queue.status().queued.size() + (queue.status().running[0] ? 1 : 0) > 0 &&
           std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(20ms);
    runner.stop_worker();
    loop.join();
    std::vector<pid_t> workers;
    QFile pids(dir.filePath(QStringLiteral("pid")));
    ASSERT_TRUE(pids.open(QIODevice::ReadOnly));
    for (const QByteArray& line : pids.readAll().split('\n'))
        if (line.toInt() > 0)
            workers.push_back(line.toInt());
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0], (std::pair<std::string, QString>{"dies", cases[1].lost_reason}));
    EXPECT_EQ(lost[1], (std::pair<std::string, QString>{"hangs", cases[2].lost_reason}));
    EXPECT_EQ(workers.size(), cases.size()) << "every task had a process of its own";
    for (pid_t pid : workers)
        EXPECT_FALSE(group_alive(pid)) << "a run's process group outlived it: " << pid;
    EXPECT_TRUE(queue.status().queued.empty());
    EXPECT_FALSE(queue.status().running[0]);
}

} // namespace
} // namespace orv::test
