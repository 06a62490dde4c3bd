// The log-in pages of the developer trials: the browser log-in page, which
// sends the browser back to a loopback address with an access token once the
// user has logged in, and the QR log-in's code address and status by state.
// A QR state shares the WeChat log-ins' table: confirmed by the same page,
// "success" once, then "expired" like an unknown state.
#include "platform/service/service_standin.h"

#include "platform/service/standin_answers.h"
#include "platform/service/standin_codec.h"

#include <httplib.h>

#include <regex>

namespace orv
{

using standin::json_response;

namespace
{

// Only a callback on this machine may receive a token from the stand-in.
bool loopback_redirect(const std::string& url)
{
    static const std::regex pattern(R"(^http://(127\.0\.0\.1|localhost):[0-9]{1,5}/[^\s#]*$)");
    return std::regex_match(url, pattern);
}

std::string escape_html(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

void ServiceStandin::on_browser_login_page(const httplib::Request& req, httplib::Response& res)
{
    const std::string redirect = req.get_param_value("redirect");
    res.status = loopback_redirect(redirect) ? 200 : 400;
    res.set_content(
        res.status == 200
            ? "<!DOCTYPE html><html><body><form id=\"login\" method=\"post\" action=\"/login\">"
              "<input name=\"username\"><input name=\"password\" type=\"password\">"
              "<input type=\"hidden\" name=\"redirect\" value=\"" +
                  escape_html(redirect) + "\"><button>Log in</button></form></body></html>"
            : std::string("<!DOCTYPE html><html><body><p>This log-in link is not valid.</p></body></html>"),
        "text/html; charset=utf-8");
}

void ServiceStandin::on_browser_login(const httplib::Request& req, httplib::Response& res)
{
    const std::string redirect = req.get_param_value("redirect");
    if (!loopback_redirect(redirect)) {
        json_response(res, 400, {{"status", "failure"}, {"message", "redirect must be a loopback address"}});
        return;
    }
    std::lock_guard lock(mutex_);
    const auto user = find_user(req.get_param_value("username"));
    if (!user || script_.doc()["users"][*user].value("password", "") != req.get_param_value("password")) {
        json_response(res, 401, {{"status", "failure"}, {"message", "Wrong user or password"}});
        return;
    }
    std::string expiry;
    const std::string token = issue_token(script_.doc()["users"][*user], expiry);
    const char joint = redirect.find('?') == std::string::npos ? '?' : '&';
    res.set_redirect(redirect + joint + "access_token=" + token, 302);
}

void ServiceStandin::on_qr_login_url(const httplib::Request&, httplib::Response& res)
{
    const std::string state = standin::random_hex(16);
    {
        std::lock_guard lock(mutex_);
        wechat_logins_.emplace(state, "pending");
    }
    json_response(res, 200,
                  {{"qr_url", base_url() + "ext/wechat/api/open/confirm?token=" + state}, {"state", state}});
}

void ServiceStandin::on_qr_login_status(const httplib::Request& req, httplib::Response& res)
{
    const std::string state = req.matches.size() > 1 ? req.matches[1].str() : std::string();
    std::lock_guard lock(mutex_);
    const auto login = wechat_logins_.find(state);
    if (login == wechat_logins_.end() || login->second == "used") {
        json_response(res, 200, {{"status", "expired"}});
        return;
    }
    if (login->second == "pending") {
        json_response(res, 200, {{"status", "waiting"}});
        return;
    }
    login->second = "used";
    json_response(res, 200, {{"status", "success"}});
}

} // namespace orv
