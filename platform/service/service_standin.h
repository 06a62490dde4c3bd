// A local stand-in of the remote AI service: a real HTTP server on loopback that
// speaks the service's JSON interface (token, operations, feedback, uploads,
// keyed requests, account calls (WeChat log-in included), the trials' log-in pages, status, resource bundle, versions, downloads
// and failure reports), checks bearer tokens as the service does, answers
// operations from a script and records every request for tests.
// The owner starts and stops it; handlers run on the server's own threads and
// share the state below under one lock.
#pragma once

#include "platform/service/standin_script.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace orv
{

// One received request as the stand-in saw it. Header names are lower case.
struct RecordedRequest {
    struct Part {
        std::string name;
        std::string filename;
        std::string content_type;
        std::string content;
    };
    std::string method;
    std::string path;
    std::multimap<std::string, std::string> headers;
    std::multimap<std::string, std::string> params; // query and URL-encoded form fields
    std::vector<Part> parts;                        // multipart form parts, in order
    std::string body;

    std::string header(const std::string& name) const;
    bool has_header(const std::string& name) const;
    std::string param(const std::string& name) const;
    const Part* part(const std::string& name) const;
};

class ServiceStandin final
{
  public:
    using Json = standin::Json;

    // The script shipped beside the stand-in's sources (platform/service/default_script.json).
    static Json default_script();

    explicit ServiceStandin(Json script = default_script());
    ~ServiceStandin();
    ServiceStandin(const ServiceStandin&) = delete;
    ServiceStandin& operator=(const ServiceStandin&) = delete;

    // Binds host:port (0: an ephemeral port) and serves on a thread of its own.
    // Returns the bound port; throws std::runtime_error when binding fails.
    int start(int port = 0, const std::string& host = "127.0.0.1");
    // Serves on the calling thread until stop() (for the stand-alone executable).
    void listen(int port, const std::string& host = "127.0.0.1");
    void stop();

    int port() const { return port_; }
    // "http://host:port/", the base address a client is configured with.
    std::string base_url() const;

    void set_script(Json script);
    Json script() const;
    // Every token issued so far is refused from now on, as after its expiry.
    void expire_tokens();
    int tokens_issued() const;

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests_to(const std::string& path) const;
    void clear_requests();
    // Uploaded files by the name the stand-in stored them under, decompressed.
    std::map<std::string, std::string> uploads() const;

  private:
    struct IssuedToken {
        std::string login;
        std::chrono::system_clock::time_point expiry;
    };

    void routes();
    void keep_alive();
    void record(const httplib::Request& req);
    // The account behind a valid bearer token; answers 401 and gives nothing otherwise.
    std::optional<Json> authorize(const httplib::Request& req, httplib::Response& res);
    // Waits the scripted delay, cut short by stop().
    void pause(const Json& answer);
    std::optional<std::size_t> find_user(const std::string& login) const; // under mutex_
    // find_user, or with "open_accounts" in the script a new account for an
    // unknown login with a non-empty password (the demo script lets anyone in).
    std::optional<std::size_t> find_or_open_account(const std::string& login, const Json& password,
                                                    const Json& request); // under mutex_
    std::string issue_token(const Json& user, std::string& expiry_text);  // under mutex_

    void on_token(const httplib::Request& req, httplib::Response& res);
    void on_call_service(const httplib::Request& req, httplib::Response& res);
    void on_call_operator(const httplib::Request& req, httplib::Response& res);
    void on_feedback(const httplib::Request& req, httplib::Response& res);
    void on_upload(const httplib::Request& req, httplib::Response& res);
    void on_keyed(const httplib::Request& req, httplib::Response& res);
    void on_captcha(const httplib::Request& req, httplib::Response& res);
    void on_login(const httplib::Request& req, httplib::Response& res);
    void on_register(const httplib::Request& req, httplib::Response& res);
    void on_update_profile(const httplib::Request& req, httplib::Response& res);
    void on_avatar(const httplib::Request& req, httplib::Response& res);
    void on_status(const httplib::Request& req, httplib::Response& res);
    void on_get_source(const httplib::Request& req, httplib::Response& res);
    void on_check_source(const httplib::Request& req, httplib::Response& res);
    void on_version(const httplib::Request& req, httplib::Response& res);
    void on_download(const httplib::Request& req, httplib::Response& res);
    void on_report_failure(const httplib::Request& req, httplib::Response& res);
    void on_wechat_page(const httplib::Request& req, httplib::Response& res);
    void on_wechat_confirm(const httplib::Request& req, httplib::Response& res);
    void on_wechat_check(const httplib::Request& req, httplib::Response& res);
    Json wechat_user() const; // under mutex_
    // The developer trials' log-in pages (browser log-in, QR log-in).
    void on_browser_login_page(const httplib::Request& req, httplib::Response& res);
    void on_browser_login(const httplib::Request& req, httplib::Response& res);
    void on_qr_login_url(const httplib::Request& req, httplib::Response& res);
    void on_qr_login_status(const httplib::Request& req, httplib::Response& res);

    Json spelling_answer(const Json& data);                   // under mutex_
    std::string package_bytes(const std::string& name) const; // under mutex_

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string host_ = "127.0.0.1";
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stopping_cv_;
    bool stopping_ = false;                      // guarded by mutex_
    standin::StandinScript script_;              // guarded by mutex_
    std::map<std::string, IssuedToken> tokens_;  // guarded by mutex_
    int tokens_issued_ = 0;                      // guarded by mutex_
    std::vector<RecordedRequest> requests_;      // guarded by mutex_
    std::map<std::string, std::string> uploads_; // guarded by mutex_
    // WeChat log-in token -> "pending", "confirmed" or "used"; guarded by mutex_
    std::map<std::string, std::string> wechat_logins_;
    struct FormBody {
        std::vector<RecordedRequest::Part> parts;
        std::string body;
        std::multimap<std::string, std::string> params;
    };
    std::map<const httplib::Request*, FormBody> forms_; // guarded by mutex_; read, not yet recorded
};

} // namespace orv
