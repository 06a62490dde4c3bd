// Private: ends the engine process when a macro run does not come back in time.
// The time-limit checks inside the macro's loops stop most runaway code with an
// error while the engine lives on; the watchdog is the last resort for what
// those checks cannot see (a GoTo loop, a wait, a hang inside one engine call).
#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace xl::detail
{

class RunWatchdog
{
  public:
    // Ends process `pid` unless the watchdog is destroyed within `afterMs`.
    RunWatchdog(qint64 pid, int afterMs);
    ~RunWatchdog();
    RunWatchdog(const RunWatchdog&) = delete;
    RunWatchdog& operator=(const RunWatchdog&) = delete;

    // Whether the process was ended.
    bool fired() const;

    // How long after the run's time limit the engine gets before it is ended:
    // long enough for a loop check to stop the macro in the engine.
    static int graceMs(int timeLimitMs);

  private:
    mutable std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool fired_ = false;
    std::thread thread_;
};

} // namespace xl::detail
