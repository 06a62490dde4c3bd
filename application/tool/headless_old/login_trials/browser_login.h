// The browser log-in trial: the service's log-in page opens in the browser
// with a redirect to a small server on loopback, which takes the access token
// the page sends back. Each log-in has a random state that must come back with
// the token, the server listens on a port of the system's choosing, and the
// token is kept in memory only: it is never printed, logged or answered.
#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace orv::headless
{

class BrowserLoginTrial
{
  public:
    // base_url: the service's base address (default: the configured one).
    explicit BrowserLoginTrial(QString base_url);
    ~BrowserLoginTrial();
    BrowserLoginTrial(const BrowserLoginTrial&) = delete;
    BrowserLoginTrial& operator=(const BrowserLoginTrial&) = delete;

    // Serves the callback on 127.0.0.1 on a thread of its own; returns the port.
    int start_http_server();
    void stop_http_server();

    // Opens the log-in page with a new state and waits up to `limit` for the
    // token; prints the outcome. True when a token came.
    bool start_login(std::chrono::milliseconds limit = std::chrono::seconds(240));

    // The page's address for the current state: the base, "login?redirect=" and
    // the encoded callback address.
    QString login_url() const;
    std::string token() const;

  private:
    void on_callback(const httplib::Request& req, httplib::Response& res);

    QString base_url_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::string state_; // of the log-in under way; empty when none is; guarded by mutex_
    std::string token_; // guarded by mutex_
};

} // namespace orv::headless
