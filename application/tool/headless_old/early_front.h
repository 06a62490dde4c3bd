// The earlier front of the headless service: the current front with one slot,
// drained by one earlier runner outside it (the single-thread worker or the
// process-pool runner) through queue(). Its callbacks carry no message type;
// on stop the running task gets half the stop limit and is failed when it is
// still running then. Callers, callback addresses and parameters follow the
// current front's settings.
#pragma once

#include "tool/headless/task_front.h"

namespace orv::headless
{

class EarlyTaskFront : public TaskFront
{
  public:
    explicit EarlyTaskFront(HeadlessSettings settings);
};

} // namespace orv::headless
