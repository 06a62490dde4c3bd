// A hostile service for tests: a real HTTP server on the loopback address that
// issues tokens as the service does, then answers every other request in the
// one way a test chose: a byte at a time with long pauses, a huge body, a
// malformed body or a refusal. It serves on its own threads from construction
// to destruction; destruction ends every answer under way. A slow answer is
// bounded by its own length, so nothing it does outlives the test for long.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib
{
class Server;
}

namespace orv::test
{

class HostileService final
{
  public:
    struct Answer {
        int status = 200;
        std::string content_type = "application/json";
        std::string body;
        // Above zero: the body goes out one byte per interval.
        std::chrono::milliseconds drip_interval{0};
        // Sent in chunks without a Content-Length, so the size shows only while reading.
        bool chunked = false;
    };

    // A result map answer whose body takes about `bytes` bytes.
    static Answer huge(std::size_t bytes, bool chunked);
    // A well-formed success answer, sent one byte every interval.
    static Answer slow(std::chrono::milliseconds interval);
    static Answer raw(int status, std::string body, std::string content_type = "application/json");

    HostileService();
    ~HostileService();
    HostileService(const HostileService&) = delete;
    HostileService& operator=(const HostileService&) = delete;

    // "http://127.0.0.1:<port>/".
    std::string base_url() const;
    // The answer of every request but the token request.
    void answer_with(Answer answer);

    int token_requests() const;
    int other_requests() const;
    // True once a slow answer went out to its last byte.
    bool slow_answer_completed() const;

  private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopping_cv_;
    bool stopping_ = false;                // guarded by mutex_
    std::shared_ptr<const Answer> answer_; // guarded by mutex_
    int token_requests_ = 0;               // guarded by mutex_
    int other_requests_ = 0;               // guarded by mutex_
    bool slow_completed_ = false;          // guarded by mutex_
};

} // namespace orv::test
