/*
 * Runs the HTTP server that plays the service: the constructor wires paths to handlers, start() or
 * listen() serves them and stop() ends serving. A request reaches its handler through one of two
 * wrappers built in routes(), and afterwards record() stores what arrived for the tests to query.
 * Handlers run on server threads and share the script, tokens and recorded requests under mutex_.
 * That mutex isn't recursive, so code holding it must not call a method that locks it again.
 * Accounts live inside the script document, so replacing the script replaces them too.
 */
#include "platform/service/service_standin.h"
#include "platform/service/serve_in_thread.h"

#include "platform/service/standin_answers.h"
#include "platform/service/standin_codec.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace orv
{

using standin::json_response;

// Lower-cases the name because record() stores the keys that way. An absent header and an empty
// one both give ""; has_header() tells them apart.
std::string RecordedRequest::header(const std::string& name) const
{
    const auto it = headers.find(standin::lower(name));
    return it == headers.end() ? std::string() : it->second;
}

bool RecordedRequest::has_header(const std::string& name) const
{
    return headers.count(standin::lower(name)) > 0;
}

// Unlike header names, parameter names are matched with their case as sent.
std::string RecordedRequest::param(const std::string& name) const
{
    const auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

// The first part of that name wins. The pointer aims into this record's own vector, so keep the
// record alive while using it: requests() returns copies, and a part taken from a temporary copy
// dangles.
const RecordedRequest::Part* RecordedRequest::part(const std::string& name) const
{
    for (const Part& p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

ServiceStandin::Json ServiceStandin::default_script()
{
    return standin::StandinScript::load_file(ORV_STANDIN_DEFAULT_SCRIPT);
}

// The handlers registered here capture this, so the object must stay at one address for as long as
// the server lives.
ServiceStandin::ServiceStandin(Json script)
    : server_(std::make_unique<httplib::Server>()), script_(std::move(script))
{
    routes();
}

ServiceStandin::~ServiceStandin()
{
    stop();
}

int ServiceStandin::start(int port, const std::string& host)
{
    host_ = host;
    keep_alive();
    // Port 0 lets the system pick a free port. Both branches end in -1 on failure, so the single
    // check below covers them.
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0)
        throw std::runtime_error("service stand-in cannot bind " + host + ":" + std::to_string(port));
    // The port is already bound here, so a client may connect as soon as start() returns.
    thread_ = orv::serve_in_thread(*server_);
    // stop() only reaches a server whose accept loop runs.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

// host_ and port_ are set before the blocking call, since handlers may ask for base_url() while it
// runs.
void ServiceStandin::listen(int port, const std::string& host)
{
    host_ = host;
    port_ = port;
    keep_alive();
    if (!server_->listen(host, port))
        throw std::runtime_error("service stand-in cannot listen on " + host + ":" + std::to_string(port));
}

void ServiceStandin::keep_alive()
{
    // stop() waits for idle kept-alive connections, so tests keep them short.
    std::lock_guard lock(mutex_);
    // Read from the script only when serving starts; a later set_script() leaves the timeout as it
    // was.
    server_->set_keep_alive_timeout(script_.doc().value("keep_alive_seconds", 5));
}

// The order matters: the flag and the notification wake handlers sleeping in pause(), and only
// then is the server stopped and its thread joined. The lock is released before the join because
// running handlers need mutex_ to finish. A second call, such as the destructor's after an
// explicit stop(), finds no thread to join.
void ServiceStandin::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopping_cv_.notify_all();
    server_->stop();
    if (thread_.joinable())
        thread_.join();
}

std::string ServiceStandin::base_url() const
{
    return "http://" + host_ + ":" + std::to_string(port_) + "/";
}

// Accounts opened or registered under the old script vanish with it, while tokens, recorded
// requests and uploads stay. A token issued earlier is still accepted, but its login is then
// looked up among the new users.
void ServiceStandin::set_script(Json script)
{
    std::lock_guard lock(mutex_);
    script_ = standin::StandinScript(std::move(script));
}

ServiceStandin::Json ServiceStandin::script() const
{
    std::lock_guard lock(mutex_);
    return script_.doc();
}

// authorize() answers a forgotten token exactly as it does an expired one. The issued count isn't
// reset.
void ServiceStandin::expire_tokens()
{
    std::lock_guard lock(mutex_);
    tokens_.clear();
}

int ServiceStandin::tokens_issued() const
{
    std::lock_guard lock(mutex_);
    return tokens_issued_;
}

std::vector<RecordedRequest> ServiceStandin::requests() const
{
    std::lock_guard lock(mutex_);
    return requests_;
}

// The path must match exactly.
std::vector<RecordedRequest> ServiceStandin::requests_to(const std::string& path) const
{
    std::lock_guard lock(mutex_);
    std::vector<RecordedRequest> found;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(found),
                 [&](const RecordedRequest& r) { return r.path == path; });
    return found;
}

void ServiceStandin::clear_requests()
{
    std::lock_guard lock(mutex_);
    requests_.clear();
}

std::map<std::string, std::string> ServiceStandin::uploads() const
{
    std::lock_guard lock(mutex_);
    return uploads_;
}

void ServiceStandin::record(const httplib::Request& req)
{
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    for (const auto& [name, value] : req.headers)
        r.headers.emplace(standin::lower(name), value);
    r.params.insert(req.params.begin(), req.params.end());
    r.body = req.body;
    // Locked only now, as the copying above touches nothing shared. The lookup below works by
    // address: with_form files the body under the server's own request object, the same one passed
    // here, and not under the filled-in copy its handler sees.
    std::lock_guard lock(mutex_);
    // Form routes read their bodies themselves (see with_form) and left them here.
    const auto read = forms_.find(&req);
    if (read != forms_.end()) {
        r.parts = std::move(read->second.parts);
        r.body = std::move(read->second.body);
        r.params.insert(read->second.params.begin(), read->second.params.end());
        // The entry must go once it is used, because a later request object may occupy the same
        // address.
        forms_.erase(read);
    }
    requests_.push_back(std::move(r));
}

void ServiceStandin::pause(const Json& answer)
{
    const int delay = answer.value("delay_ms", 0);
    if (delay <= 0)
        return;
    std::unique_lock lock(mutex_);
    // Waiting releases mutex_, so other requests proceed during the delay. The predicate also
    // makes a pause return at once if stopping_ was set before it began.
    stopping_cv_.wait_for(lock, std::chrono::milliseconds(delay), [this] { return stopping_; });
}

// Gives an index, not a pointer, into the script's users; it stays meaningful only while the
// caller keeps holding mutex_.
std::optional<std::size_t> ServiceStandin::find_user(const std::string& login) const
{
    const Json& users = script_.doc().contains("users") ? script_.doc()["users"] : Json::array();
    for (std::size_t i = 0; i < users.size(); ++i) {
        const Json& u = users[i];
        // Without this guard an empty login would match an account that has no email, as its
        // missing field reads as "".
        if (login.empty())
            continue;
        if (u.value("username", "") == login || u.value("email", "") == login ||
            (!u.value("phone", "").empty() && u.value("phone", "") == login))
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> ServiceStandin::find_or_open_account(const std::string& login,
                                                                const Json& password, const Json& request)
{
    if (auto found = find_user(login))
        return found;
    // An account is opened only if the script allows it and both login and password are non-empty;
    // otherwise the unknown login is simply reported as not found.
    if (!script_.doc().value("open_accounts", false) || login.empty() || !password.is_string() ||
        password.get<std::string>().empty())
        return std::nullopt;
    Json profile = Json::object();
    // The profile may sit under user_info.profile or directly under profile; on_login passes the
    // parsed user_info itself and so uses the second form. Anything that isn't an object leaves
    // the defaults "en" and "US" in place.
    if (request.is_object() && request.contains("user_info") && request["user_info"].is_object())
        profile = request["user_info"].value("profile", Json::object());
    else if (request.is_object() && request.contains("profile"))
        profile = request.value("profile", Json::object());
    // A lang or region that is present but not a string becomes "", not the default.
    const auto text = [](const Json& v) { return v.is_string() ? v.get<std::string>() : std::string(); };
    Json user = {{"username", login},
                 {"email", login.find('@') != std::string::npos ? login : ""},
                 {"phone", ""},
                 {"password", password},
                 {"lang", profile.contains("lang") ? text(profile["lang"]) : "en"},
                 {"region", profile.contains("region") ? text(profile["region"]) : "US"},
                 {"avatar", ""},
                 {"account_level", "std"}};
    if (!script_.doc().contains("users") || !script_.doc()["users"].is_array())
        script_.doc()["users"] = Json::array();
    script_.doc()["users"].push_back(std::move(user));
    // The new account is last: with two users before, the size is now 3 and the index 2.
    return script_.doc()["users"].size() - 1;
}

// The token remembers a login rather than the account, so authorize() sees the account's current
// data. With the default lifetime of 3600 seconds, a token issued at 12:00 is refused after 13:00;
// a negative lifetime yields one that is already expired.
std::string ServiceStandin::issue_token(const Json& user, std::string& expiry_text)
{
    const int lifetime = script_.value("token", "lifetime_seconds", 3600).get<int>();
    const std::string offset = script_.value("token", "utc_offset", "+00:00").get<std::string>();
    const auto expiry = std::chrono::system_clock::now() + std::chrono::seconds(lifetime);
    const std::string token = standin::random_hex(48);
    tokens_[token] = {user.value("email", user.value("username", "")), expiry};
    ++tokens_issued_;
    expiry_text = standin::iso_time(expiry, offset);
    return token;
}

// Locks mutex_ itself, so callers must not hold it. When the token is valid but its login no
// longer names a user, the result is an empty object, not nullopt: the caller goes on, and no
// answer has been written.
std::optional<ServiceStandin::Json> ServiceStandin::authorize(const httplib::Request& req,
                                                              httplib::Response& res)
{
    const std::string header = req.get_header_value("Authorization");
    // "Bearer " is 7 characters long, so a header of exactly that size carries no token.
    if (header.rfind("Bearer ", 0) != 0 || header.size() == 7) {
        json_response(res, 401, {{"detail", "Not authenticated"}});
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    const auto it = tokens_.find(header.substr(7));
    if (it == tokens_.end() || std::chrono::system_clock::now() > it->second.expiry) {
        json_response(res, 401, standin::detail_failure(1001, "Invalid API token"));
        return std::nullopt;
    }
    const auto index = find_user(it->second.login);
    return index ? script_.doc()["users"][*index] : Json::object();
}

void ServiceStandin::routes()
{
    // Captures the handler pointer by value, since the local variables of routes() are gone when
    // requests arrive.
    auto bind = [this](void (ServiceStandin::*handler)(const httplib::Request&, httplib::Response&)) {
        return [this, handler](const httplib::Request& req, httplib::Response& res) {
            (this->*handler)(req, res);
        };
    };
    // After the handler, so that the body has been read; before the answer is written.
    // Form bodies read through the content reader keep the order of their parts;
    // the handler then gets a request with files, params and body filled in.
    auto with_form = [this](void (ServiceStandin::*handler)(const httplib::Request&, httplib::Response&)) {
        return [this, handler](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
            // The server's request is const and its body is still unread, so the handler gets a
            // copy that can be filled in.
            httplib::Request full = req;
            FormBody form;
            if (req.is_multipart_form_data()) {
                reader(
                    [&](const httplib::MultipartFormData& part) {
                        form.parts.push_back({part.name, part.filename, part.content_type, {}});
                        return true;
                    },
                    [&](const char* data, size_t length) {
                        // Content may arrive in several pieces, each belonging to the part opened
                        // last by the callback above.
                        form.parts.back().content.append(data, length);
                        return true;
                    });
                for (const auto& p : form.parts)
                    full.files.emplace(
                        p.name, httplib::MultipartFormData{p.name, p.content, p.filename, p.content_type});
            } else {
                reader([&](const char* data, size_t length) {
                    form.body.append(data, length);
                    return true;
                });
                full.body = form.body;
                // A prefix test, so a charset after the media type is still accepted.
                if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
                    httplib::detail::parse_query_text(form.body, form.params);
                full.params.insert(form.params.begin(), form.params.end());
            }
            {
                // Stored before the handler runs so that record() finds it afterwards. The inner
                // scope frees mutex_ first, as the handlers lock it themselves.
                std::lock_guard lock(mutex_);
                forms_[&req] = std::move(form);
            }
            (this->*handler)(full, res);
        };
    };
    server_->set_post_routing_handler(
        [this](const httplib::Request& req, httplib::Response&) { record(req); });
    // Turns an exception escaping a handler, such as a JSON type error from a malformed script,
    // into a 500 answer carrying its text.
    server_->set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
            std::string what = "internal error";
            try {
                std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            json_response(res, 500, {{"detail", what}});
        });

    server_->Post("/get-token", bind(&ServiceStandin::on_token));
    server_->Post("/core/call-service", bind(&ServiceStandin::on_call_service));
    server_->Post("/core/call-operator", bind(&ServiceStandin::on_call_operator));
    server_->Post("/core/call-feedback", with_form(&ServiceStandin::on_feedback));
    server_->Post("/core/upload-file", with_form(&ServiceStandin::on_upload));
    server_->Get("/captcha", bind(&ServiceStandin::on_captcha));
    server_->Post("/user/login", with_form(&ServiceStandin::on_login));
    server_->Post("/user/register", with_form(&ServiceStandin::on_register));
    server_->Post("/user/update-profile", bind(&ServiceStandin::on_update_profile));
    server_->Get("/avatar/(.+)", bind(&ServiceStandin::on_avatar));
    server_->Post("/status", bind(&ServiceStandin::on_status));
    server_->Post("/app/get-source", bind(&ServiceStandin::on_get_source));
    server_->Post("/app/check-source", bind(&ServiceStandin::on_check_source));
    // The client's version address carries two slashes in a row.
    server_->Get("/+app/version", bind(&ServiceStandin::on_version));
    server_->Get("/download/(.+)", bind(&ServiceStandin::on_download));
    server_->Post("/app/report-failure", bind(&ServiceStandin::on_report_failure));
    server_->Get("/ext/wechat/api/open/login", bind(&ServiceStandin::on_wechat_page));
    server_->Get("/ext/wechat/api/open/confirm", bind(&ServiceStandin::on_wechat_confirm));
    server_->Get("/ext/wechat/api/open/check-login", bind(&ServiceStandin::on_wechat_check));
    server_->Get("/ext/wechat/api/open/login-url", bind(&ServiceStandin::on_qr_login_url));
    server_->Get("/ext/wechat/api/open/login-status/([^/]+)", bind(&ServiceStandin::on_qr_login_status));
    server_->Get("/+login", bind(&ServiceStandin::on_browser_login_page));
    server_->Post("/+login", bind(&ServiceStandin::on_browser_login));
    // Keyed requests: any other path the script names under "data".
    server_->Get("/(.*)", bind(&ServiceStandin::on_keyed));
    server_->Post("/(.*)", bind(&ServiceStandin::on_keyed));
}

} // namespace orv
