/*
 * Exchanges JSON lines with the pool over two C streams: call writes a request and blocks until
 * its answer line arrives. Once closed_ is set it stays set, and call no longer touches the
 * streams. There is no lock, so calls must not overlap.
 */
#include "tool/headless/pipe_worker_queue.h"

#include <string>

namespace orv::headless
{

std::optional<Json> read_json_line(std::FILE* in)
{
    std::string line;
    for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    // An empty line reads as the end; a last line without a line break is still parsed.
    if (line.empty())
        return std::nullopt;
    Json value = Json::parse(line, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;
    return value;
}

void write_json_line(std::FILE* out, const Json& value)
{
    const std::string line = value.dump() + "\n";
    std::fwrite(line.data(), 1, line.size(), out);
    // Without the flush the request could sit in the buffer while both sides wait.
    std::fflush(out);
}

std::optional<Json> PipeWorkerQueue::call(const Json& request)
{
    if (closed_)
        return std::nullopt;
    write_json_line(out_, request);
    std::optional<Json> answer = read_json_line(in_);
    if (!answer || !answer->is_object())
        closed_ = true;
    return answer;
}

std::optional<Json> PipeWorkerQueue::take_one(int, std::chrono::milliseconds wait)
{
    const std::optional<Json> answer = call(Json{{"op", "take"}, {"wait_ms", wait.count()}});
    if (!answer)
        return std::nullopt;
    if (answer->value("closed", false))
        closed_ = true;
    const Json task = answer->value("task", Json(nullptr));
    // No task means the wait ran out or the queue closed; is_closed() tells which.
    if (!task.is_object())
        return std::nullopt;
    return task;
}

void PipeWorkerQueue::acknowledge(const std::string& task_id)
{
    call(Json{{"op", "ack"}, {"task_id", task_id}});
}

} // namespace orv::headless
