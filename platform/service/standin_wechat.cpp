// The WeChat log-in of the stand-in: the log-in page the program opens in the
// browser (a QR code and a link that confirm the log-in, as scanning would),
// the confirmation, and the status the program polls. A confirmed token
// answers "success" with the scripted WeChat account once, then "invalid";
// an unknown or pending token answers "waiting". The account is added to the
// users with its union id as password, so it can ask for access tokens.
#include "platform/service/service_standin.h"

#include "platform/service/standin_answers.h"

#include <httplib.h>
#include <qrencode.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace orv
{

using standin::json_response;

namespace
{

bool valid_token(const std::string& token)
{
    return !token.empty() && token.size() <= 64 &&
           std::all_of(token.begin(), token.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

void html_response(httplib::Response& res, int status, const std::string& title, const std::string& body)
{
    res.status = status;
    res.set_content("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
                        "</title></head><body style=\"font-family: sans-serif; text-align: center;\">" +
                        body + "</body></html>",
                    "text/html; charset=utf-8");
}

// The QR code of text as an SVG picture (four modules of quiet zone).
std::string qr_svg(const std::string& text)
{
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return {};
    const int size = code->width + 8;
    std::string path;
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                path += "M" + std::to_string(x + 4) + " " + std::to_string(y + 4) + "h1v1h-1z";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"qr\" width=\"240\" height=\"240\" viewBox=\"0 0 " +
           std::to_string(size) + " " + std::to_string(size) + "\" shape-rendering=\"crispEdges\">" +
           "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + path +
           "\"/></svg>";
}

} // namespace

ServiceStandin::Json ServiceStandin::wechat_user() const
{
    Json user = script_.value("wechat", "user", Json::object());
    Json record = {{"username", user.value("username", "wechat_demo")},
                   {"email", user.value("email", "wechat_demo@orvantel.local")},
                   {"wechat_unionid", user.value("wechat_unionid", "oU-standin-union-0001")},
                   {"wechat_avatar_url", ""},
                   {"lang", user.value("lang", "zh")},
                   {"region", user.value("region", "CN")}};
    const std::string avatar = user.value("avatar", "user_z.png");
    if (!avatar.empty())
        record["wechat_avatar_url"] = base_url() + "avatar/" + avatar;
    return record;
}

void ServiceStandin::on_wechat_page(const httplib::Request& req, httplib::Response& res)
{
    const std::string token = req.get_param_value("token");
    if (!valid_token(token)) {
        html_response(res, 400, "WeChat", "<p>This log-in link is not valid.</p>");
        return;
    }
    {
        std::lock_guard lock(mutex_);
        wechat_logins_.emplace(token, "pending");
    }
    const std::string confirm = base_url() + "ext/wechat/api/open/confirm?token=" + token;
    html_response(res, 200, "WeChat log-in",
                  "<h1>WeChat log-in</h1><p>Scan the code with WeChat, or confirm below.</p>" +
                      qr_svg(confirm) + "<p><a id=\"confirm\" href=\"" + confirm +
                      "\">Confirm the log-in</a></p>");
}

void ServiceStandin::on_wechat_confirm(const httplib::Request& req, httplib::Response& res)
{
    const std::string token = req.get_param_value("token");
    std::lock_guard lock(mutex_);
    const auto pending = wechat_logins_.find(token);
    if (!valid_token(token) || pending == wechat_logins_.end() || pending->second == "used") {
        html_response(res, 404, "WeChat", "<p>This log-in has expired. Start it again in the program.</p>");
        return;
    }
    pending->second = "confirmed";
    const Json user = wechat_user();
    const std::string email = user["email"];
    Json account = {{"username", user["username"]},
                    {"email", email},
                    {"phone", ""},
                    {"password", user["wechat_unionid"]},
                    {"lang", user["lang"]},
                    {"region", user["region"]},
                    {"avatar", ""},
                    {"account_level", "std"}};
    if (!script_.doc().contains("users") || !script_.doc()["users"].is_array())
        script_.doc()["users"] = Json::array();
    if (const auto known = find_user(email))
        script_.doc()["users"][*known] = std::move(account);
    else
        script_.doc()["users"].push_back(std::move(account));
    html_response(res, 200, "WeChat", "<p>Log-in confirmed. You can return to the program.</p>");
}

void ServiceStandin::on_wechat_check(const httplib::Request& req, httplib::Response& res)
{
    const std::string token = req.get_param_value("token");
    std::lock_guard lock(mutex_);
    const Json scripted = script_.value("wechat", "answer", nullptr);
    if (!scripted.is_null()) {
        standin::scripted_response(res, scripted);
        return;
    }
    const auto login = wechat_logins_.find(token);
    if (login == wechat_logins_.end() || login->second == "pending") {
        json_response(res, 200, {{"status", "waiting"}});
        return;
    }
    if (login->second == "used") {
        json_response(res, 200, {{"status", "invalid"}});
        return;
    }
    login->second = "used";
    json_response(res, 200, {{"status", "success"}, {"user", wechat_user()}});
}

} // namespace orv
