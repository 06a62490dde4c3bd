// The loop of a worker process: take one task, run it, hand its result to the
// front's notify address, acknowledge it; until the queue closes.
#pragma once

#include "tool/headless/task_queue.h"

#include <functional>

namespace orv::headless
{

// False when a result could not be handed to the front: the task stays
// unacknowledged, so the pool answers it as the task of a dead worker.
bool run_worker_loop(WorkerQueue& queue, int slot, const std::function<Json(const Json&)>& run_job);

} // namespace orv::headless
