// Captcha, log-in, registration, profile update and avatars of the stand-in.
#include "platform/service/service_standin.h"

#include "platform/service/standin_answers.h"
#include "platform/service/standin_captcha.h"
#include "platform/service/standin_codec.h"

#include <httplib.h>

#include <cctype>

namespace orv
{

using standin::detail_failure;
using standin::envelope;
using standin::json_response;

namespace
{

// URL-encoded fields arrive as parameters and multipart ones as files, so both are tried and
// handlers needn't care which form was sent. A missing field reads as "".
std::string field(const httplib::Request& req, const std::string& name)
{
    if (req.has_param(name))
        return req.get_param_value(name);
    if (req.has_file(name))
        return req.get_file_value(name).content;
    return {};
}

bool valid_email(const std::string& email)
{
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos &&
           email.find(' ') == std::string::npos;
}

// Eight characters or more, with letters and digits.
bool strong_password(const std::string& password)
{
    bool letter = false, digit = false;
    // unsigned char matters: passing a negative char to isalpha or isdigit is undefined behaviour.
    for (unsigned char c : password) {
        letter = letter || std::isalpha(c);
        digit = digit || std::isdigit(c);
    }
    return password.size() >= 8 && letter && digit;
}

// Copies a fixed set of fields, so the stored password never reaches the client through this
// result.
ServiceStandin::Json account_result(const ServiceStandin::Json& u)
{
    return {{"username", u.value("username", "")}, {"email", u.value("email", "")},
            {"lang", u.value("lang", "en")},       {"region", u.value("region", "US")},
            {"avatar", u.value("avatar", "")},     {"account_level", u.value("account_level", "std")}};
}

} // namespace

// Draws the scripted text, the same for each caller; log-in and registration compare against that
// value with the same fallback, so the three must change together. The lock covers only the read,
// not the drawing.
void ServiceStandin::on_captcha(const httplib::Request&, httplib::Response& res)
{
    std::string expected;
    {
        std::lock_guard lock(mutex_);
        expected = script_.doc().value("captcha", std::string("7085"));
    }
    res.status = 200;
    res.set_content(standin::captcha_png(expected), "image/png");
}

void ServiceStandin::on_login(const httplib::Request& req, httplib::Response& res)
{
    const std::string email = field(req, "email");
    const std::string login = email.empty() ? field(req, "username") : email;
    // Held to the end, because the account index found below is valid only while no other handler
    // can change the users.
    std::lock_guard lock(mutex_);
    // Checked before the account lookup, so a wrong captcha can't open a new account.
    if (field(req, "captcha") != script_.doc().value("captcha", std::string("7085"))) {
        json_response(res, 400, detail_failure(1005, "Wrong captcha"));
        return;
    }
    Json profile = Json::object();
    // Parsing without exceptions turns malformed text into a non-object value, which the account
    // lookup ignores. A user_info of {"profile": {"lang": "de"}} opens the account with lang "de".
    if (req.has_param("user_info"))
        profile = Json::parse(req.get_param_value("user_info"), nullptr, false);
    const auto user = find_or_open_account(login, field(req, "password"), profile);
    // An account just opened holds this very password and passes. An unknown user and a wrong
    // password get the same answer.
    if (!user || script_.doc()["users"][*user].value("password", "") != field(req, "password")) {
        json_response(res, 401, detail_failure(1003, "Wrong user or password"));
        return;
    }
    json_response(res, 200,
                  envelope("success", 200, "Login success", account_result(script_.doc()["users"][*user])));
}

// The checks run in a fixed order and the first failure decides the answer: client header,
// captcha, email, confirmation, strength, then duplicates. Nothing is stored until all have
// passed.
void ServiceStandin::on_register(const httplib::Request& req, httplib::Response& res)
{
    if (req.get_header_value("X-VeskApp-Client") != "true") {
        json_response(res, 403, detail_failure(1030, "User has no right to access"));
        return;
    }
    const std::string email = field(req, "email");
    const std::string password = field(req, "password");
    const bool guest = field(req, "is_guest") == "True";
    std::lock_guard lock(mutex_);
    if (field(req, "captcha_text") != script_.doc().value("captcha", std::string("7085"))) {
        json_response(res, 400, detail_failure(1005, "Wrong captcha"));
        return;
    }
    if (!valid_email(email)) {
        json_response(res, 400, detail_failure(1010, "Email is not valid"));
        return;
    }
    if (password != field(req, "confirm_password")) {
        json_response(res, 400, detail_failure(1011, "Wrong confirm password"));
        return;
    }
    if (!strong_password(password)) {
        json_response(res, 400,
                      detail_failure(1012, "Password is too simple, and requires eight letters and numbers"));
        return;
    }
    // The search also covers usernames and phone numbers, so an email already serving as someone's
    // username counts as registered.
    if (find_user(email)) {
        json_response(res, 400, detail_failure(1013, "Email has been registered, please try login"));
        return;
    }
    // Locale "en-US" splits into lang "en" and region "US"; plain "en" leaves the region empty, as
    // does a missing locale. The username falls back to the email.
    Json user = {{"username", field(req, "username").empty() ? email : field(req, "username")},
                 {"email", email},
                 {"phone", field(req, "phone")},
                 {"password", password},
                 {"lang", field(req, "locale").substr(0, 2)},
                 {"region", field(req, "locale").size() > 3 ? field(req, "locale").substr(3) : ""},
                 {"account_level", guest ? "gst" : "std"}};
    script_.doc()["users"].push_back(user);
    Json result = account_result(user);
    // Only full accounts get the address of a mail page; guests go without it.
    if (!guest)
        result["email_login_url"] = base_url() + "mail";
    json_response(res, 200, envelope("success", 200, "Registration success", result));
}

void ServiceStandin::on_update_profile(const httplib::Request& req, httplib::Response& res)
{
    // Must come before the lock below, since authorize() takes the same mutex.
    const auto account = authorize(req, res);
    if (!account)
        return;
    Json body = Json::parse(req.body, nullptr, false);
    if (!body.is_object()) {
        json_response(res, 422, {{"detail", "Expecting a JSON object"}});
        return;
    }
    std::lock_guard lock(mutex_);
    // Looked up again because the lock was free since authorize(), and the users may have changed.
    // The empty object given for a vanished account yields an empty login, which matches nobody
    // and ends in the 404.
    const auto index = find_user(account->value("email", account->value("username", "")));
    if (!index) {
        json_response(res, 404, envelope("failure", 1002, "User not found", Json::object()));
        return;
    }
    Json& user = script_.doc()["users"][*index];
    // Only these keys can be changed; email, phone and account_level in the body are ignored.
    // Empty or non-string values leave the old ones standing.
    for (const char* key : {"username", "password", "lang", "region", "avatar"}) {
        if (body.contains(key) && body[key].is_string() && !body[key].get<std::string>().empty())
            user[key] = body[key];
    }
    json_response(res, 200, envelope("success", 200, "Profile updated", account_result(user)));
}

// The script maps the avatar's name to a content type, and a name without one is a 404. The
// picture itself doesn't depend on the name.
void ServiceStandin::on_avatar(const httplib::Request& req, httplib::Response& res)
{
    const std::string name = req.matches[1];
    Json type;
    {
        std::lock_guard lock(mutex_);
        type = script_.value("avatars", name, nullptr);
    }
    if (!type.is_string()) {
        json_response(res, 404, {{"detail", "Not Found"}});
        return;
    }
    res.status = 200;
    res.set_content(standin::picture_png(), type.get<std::string>());
}

} // namespace orv
