// The runner of the current front: an in-process queue with one slot per
// worker process of the pool.
#pragma once

#include "tool/headless/memory_task_queue.h"
#include "tool/headless/task_runner.h"
#include "tool/headless/worker_pool.h"

#include <memory>

namespace orv::headless
{

class WorkerPoolRunner final : public TaskRunner
{
  public:
    explicit WorkerPoolRunner(PoolOptions options);

    TaskQueue& queue() override { return queue_; }
    void start(LostTask on_lost) override;
    void stop() override;
    std::vector<pid_t> worker_pids() const override;

  private:
    PoolOptions options_;
    MemoryTaskQueue queue_;
    std::unique_ptr<WorkerPool> pool_;
};

} // namespace orv::headless
