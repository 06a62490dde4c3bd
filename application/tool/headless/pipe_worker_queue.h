// The task queue as a worker process sees it: each call is one JSON line to
// the pool that started the process and one line back. A queue spread over
// machines would take its place without the worker changing.
//   -> {"op": "take", "wait_ms": n}      <- {"task": {...}} or {"task": null, "closed": bool}
//   -> {"op": "ack", "task_id": id}      <- {"ok": true}
// The end of the input closes the queue.
#pragma once

#include "tool/headless/task_queue.h"

#include <cstdio>

namespace orv::headless
{

class PipeWorkerQueue final : public WorkerQueue
{
  public:
    PipeWorkerQueue(std::FILE* in, std::FILE* out) : in_(in), out_(out) {}

    std::optional<Json> take_one(int slot, std::chrono::milliseconds wait) override;
    void acknowledge(const std::string& task_id) override;
    bool is_closed() const override { return closed_; }

  private:
    // Sends one request and reads its answer; nothing once the pool is gone.
    std::optional<Json> call(const Json& request);

    std::FILE* in_;
    std::FILE* out_;
    bool closed_ = false;
};

// One JSON line from the stream; nothing at its end or on a line that is not JSON.
std::optional<Json> read_json_line(std::FILE* in);
void write_json_line(std::FILE* out, const Json& value);

} // namespace orv::headless
