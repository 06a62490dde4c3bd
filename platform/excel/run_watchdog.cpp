/*
 * Kills a process from a background thread unless the object is destroyed first. The mutex guards
 * both flags, and the destructor sets `finished_` before waking and joining the thread.
 */
#include "platform/excel/run_watchdog.h"

#include <algorithm>
#include <chrono>

#include <signal.h>

namespace xl::detail
{

RunWatchdog::RunWatchdog(qint64 pid, int afterMs)
{
    thread_ = std::thread([this, pid, afterMs] {
        std::unique_lock lock(mutex_);
        if (done_.wait_for(lock, std::chrono::milliseconds(afterMs), [this] { return finished_; }))
            return;
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), SIGKILL) == 0)
            fired_ = true;
    });
}

RunWatchdog::~RunWatchdog()
{
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    thread_.join();
}

bool RunWatchdog::fired() const
{
    std::lock_guard lock(mutex_);
    return fired_;
}

int RunWatchdog::graceMs(int timeLimitMs)
{
    // Half the limit, kept within 1 to 10 seconds: 6000 ms gives 3000, 500 gives 1000 and 60000
    // gives 10000.
    return std::clamp(timeLimitMs / 2, 1000, 10000);
}

} // namespace xl::detail
