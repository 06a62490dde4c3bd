// One worker process seen from the pool: started as "<program> --worker" in a
// process group of its own, so that ending it also ends the engine it
// started. Its standard input carries the pool's answers; descriptor 3 its
// requests, so that what the road prints on standard output cannot be taken
// for one.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <chrono>
#include <string>
#include <sys/types.h>

namespace orv::headless
{

class WorkerProcess
{
  public:
    // Throws std::runtime_error when the process cannot be started.
    WorkerProcess(const QString& program, int slot);
    ~WorkerProcess(); // ends the group and reaps the process
    WorkerProcess(const WorkerProcess&) = delete;
    WorkerProcess& operator=(const WorkerProcess&) = delete;

    pid_t pid() const { return pid_; }

    enum class Read { Line, Timeout, Ended };
    // One request line within `wait`.
    Read read(Json& line, std::chrono::milliseconds wait);
    // False when the process no longer reads.
    bool send(const Json& line);
    // Waits up to `wait` for the process to end by itself, then ends its
    // whole group (the engine with it) and reaps it.
    void finish(std::chrono::milliseconds wait);

  private:
    pid_t pid_ = -1;
    int to_worker_ = -1;
    int from_worker_ = -1;
    std::string buffer_;
    bool reaped_ = false;
};

} // namespace orv::headless
