/*
 * Builds the earlier front on a runner that starts no process: its queue has one slot, which a
 * loop outside drains. start only keeps the callback, so it must come before a stop that finds a
 * running task; stop fails that task and reports it if the queue hands it back.
 */
#include "tool/headless_old/early_front.h"

#include "tool/headless/memory_task_queue.h"

namespace orv::headless
{

namespace
{

// One slot, drained by a loop the front does not own.
class OuterLoopRunner final : public TaskRunner
{
  public:
    TaskQueue& queue() override { return queue_; }
    void start(LostTask on_lost) override { on_lost_ = std::move(on_lost); }
    std::vector<pid_t> worker_pids() const override { return {}; }

    void stop() override
    {
        for (const auto& id : queue_.status().running)
            if (id)
                if (std::optional<Json> task = queue_.fail(*id))
                    on_lost_(*task, QStringLiteral("the service stopped before the task finished"));
    }

  private:
    MemoryTaskQueue queue_{1};
    LostTask on_lost_;
};

} // namespace

EarlyTaskFront::EarlyTaskFront(HeadlessSettings settings)
    : TaskFront(std::move(settings), std::make_unique<OuterLoopRunner>(),
                FrontForm{QStringLiteral("[Worker]"), "success", false})
{
}

} // namespace orv::headless
