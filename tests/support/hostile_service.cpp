#include "support/hostile_service.h"
#include "platform/service/serve_in_thread.h"

#include <httplib.h>

#include <stdexcept>

namespace orv::test
{

namespace
{

// Well-formed result map answers; the response text pads a huge one.
std::string success_body(const std::string& response)
{
    return R"({"status": "success", "code": 0, "message": "", "request_id": "hostile-1", "result": {"response": ")" +
           response + R"("}})";
}

} // namespace

HostileService::Answer HostileService::huge(std::size_t bytes, bool chunked)
{
    Answer answer;
    answer.body = success_body(std::string(bytes, 'x'));
    answer.chunked = chunked;
    return answer;
}

HostileService::Answer HostileService::slow(std::chrono::milliseconds interval)
{
    Answer answer;
    answer.body = success_body("slowly");
    answer.drip_interval = interval;
    return answer;
}

HostileService::Answer HostileService::raw(int status, std::string body, std::string content_type)
{
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.content_type = std::move(content_type);
    return answer;
}

HostileService::HostileService()
    : server_(std::make_unique<httplib::Server>()), answer_(std::make_shared<Answer>(raw(404, "{}")))
{
    // One request per connection, so that stopping never waits on an idle one.
    server_->set_keep_alive_max_count(1);
    server_->Post("/get-token", [this](const httplib::Request&, httplib::Response& res) {
        {
            std::lock_guard lock(mutex_);
            ++token_requests_;
        }
        res.set_content(R"({"access_token": "hostile-token", "token_type": "bearer", )"
                        R"("expire_time_utc": "2099-01-01T00:00:00+00:00"})",
                        "application/json");
    });
    auto answer = [this](const httplib::Request&, httplib::Response& res) {
        std::shared_ptr<const Answer> chosen;
        {
            std::lock_guard lock(mutex_);
            ++other_requests_;
            chosen = answer_;
        }
        res.status = chosen->status;
        if (chosen->drip_interval.count() > 0) {
            res.set_chunked_content_provider(
                chosen->content_type, [this, chosen](std::size_t offset, httplib::DataSink& sink) {
                    std::unique_lock lock(mutex_);
                    if (stopping_cv_.wait_for(lock, chosen->drip_interval, [this] { return stopping_; }))
                        return false;
                    lock.unlock();
                    if (!sink.write(chosen->body.data() + offset, 1))
                        return false;
                    if (offset + 1 == chosen->body.size()) {
                        lock.lock();
                        slow_completed_ = true;
                        lock.unlock();
                        sink.done();
                    }
                    return true;
                });
        } else if (chosen->chunked) {
            res.set_chunked_content_provider(
                chosen->content_type, [chosen](std::size_t offset, httplib::DataSink& sink) {
                    const std::size_t piece = std::min<std::size_t>(64 * 1024, chosen->body.size() - offset);
                    if (!sink.write(chosen->body.data() + offset, piece))
                        return false;
                    if (offset + piece == chosen->body.size())
                        sink.done();
                    return true;
                });
        } else {
            res.set_content(chosen->body, chosen->content_type);
        }
    };
    server_->Get("/(.*)", answer);
    server_->Post("/(.*)", answer);

    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0)
        throw std::runtime_error("the hostile service cannot bind a loopback port");
    thread_ = orv::serve_in_thread(*server_);
}

HostileService::~HostileService()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopping_cv_.notify_all();
    server_->stop();
    thread_.join();
}

std::string HostileService::base_url() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void HostileService::answer_with(Answer answer)
{
    std::lock_guard lock(mutex_);
    answer_ = std::make_shared<const Answer>(std::move(answer));
}

int HostileService::token_requests() const
{
    std::lock_guard lock(mutex_);
    return token_requests_;
}

int HostileService::other_requests() const
{
    std::lock_guard lock(mutex_);
    return other_requests_;
}

bool HostileService::slow_answer_completed() const
{
    std::lock_guard lock(mutex_);
    return slow_completed_;
}

} // namespace orv::test
