/*
 * Ties a pool of worker processes to the in-process queue it drains; the pool exists only from
 * start on, so an earlier stop does nothing.
 */
#include "tool/headless/worker_pool_runner.h"

namespace orv::headless
{

// The slot count is read from options_, which is initialised first, because the parameter has been
// moved from by then.
WorkerPoolRunner::WorkerPoolRunner(PoolOptions options)
    : options_(std::move(options)), queue_(options_.workers)
{
}

void WorkerPoolRunner::start(LostTask on_lost)
{
    pool_ = std::make_unique<WorkerPool>(queue_, options_, std::move(on_lost));
    pool_->start();
}

void WorkerPoolRunner::stop()
{
    if (pool_)
        pool_->stop(std::chrono::milliseconds(0));
}

std::vector<pid_t> WorkerPoolRunner::worker_pids() const
{
    return pool_ ? pool_->worker_pids() : std::vector<pid_t>{};
}

} // namespace orv::headless
