// Account calls: captcha, log-in, registration, profile update and the avatar download.
// Passwords travel only in request bodies; no log line carries them.
#include "controller/service/llm_ops.h"

#include "app_config/environment.h"
#include "controller/service/bearer_call.h"
#include "controller/service/client_state.h"
#include "controller/service/service_support.h"
#include "controller/service/user_info.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace orv::llm_ops
{

namespace
{

// Log-in and registration: a success answer, else the service's detail.
Json account_answer(const HttpResponse& response, const QString& failed_text)
{
    // A body that is not JSON, or lacks a field read here, throws; both callers catch that and
    // answer with server_connect_failure.
    const Json answer = parse_answer(response.body);
    if (response.status == 200 && answer.at("status") == "success")
        return answer;
    log().error(failed_text + answer_log_text(answer));
    // Callers get just the detail on a refusal, not the whole answer, so its shape differs from
    // that of a success.
    return answer.at("detail");
}

} // namespace

// Gives the raw body of a 200 answer and nullopt for another status. Exceptions from the session
// are not caught here, unlike in log-in and registration.
std::optional<QByteArray> request_captcha()
{
    const auto s = client();
    HttpRequest request;
    request.url = s->base_url + QStringLiteral("captcha");
    request.timeout = s->timeout_short;
    const HttpResponse response = s->session.send(request);
    if (response.status == 200)
        return response.body;
    log().error(QStringLiteral("Get captcha failed:") + body_log_text(response.body));
    return std::nullopt;
}

// Posts the credentials as a form and returns what account_answer makes of the reply. Everything
// runs inside the try, so an exception from collecting the user info, from sending or from reading
// the answer is logged and becomes the server_connect_failure result.
Json request_login(const QString& username, const QString& password, const QString& email,
                   const QString& phone, const QString& captcha)
{
    try {
        const auto s = client();
        const Json user_info = login_user_info();
        HttpRequest request;
        request.method = QStringLiteral("POST");
        request.url = s->base_url + QStringLiteral("user/login");
        request.body_kind = HttpRequest::Body::Form;
        // A form field holds text, so the user info is packed as a JSON string into a single
        // field.
        request.fields = {
            {QStringLiteral("username"), username},
            {QStringLiteral("password"), password},
            {QStringLiteral("email"), email},
            {QStringLiteral("phone"), phone},
            {QStringLiteral("machineid"), MACHINE_ID},
            {QStringLiteral("captcha"), captcha},
            {QStringLiteral("user_info"), QString::fromStdString(json_dumps(user_info, -1, true))}};
        request.timeout = s->timeout_short;
        return account_answer(s->session.send(request), QStringLiteral("Request Login Failed:"));
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Request Login Failed:") + QString::fromUtf8(e.what()));
        return server_connect_failure();
    }
}

// Sends the registration as multipart fields and shares account_answer with log-in. A refusal by
// the service returns its detail, while an exception returns server_connect_failure.
Json request_register(const QString& username, const QString& email, const QString& phone,
                      const QString& password, const QString& confirm_password, const QString& locale,
                      const QString& captcha, bool is_guest)
{
    try {
        const auto s = client();
        HttpRequest request;
        request.method = QStringLiteral("POST");
        request.url = s->base_url + QStringLiteral("user/register");
        request.headers = {{QStringLiteral("X-VeskApp-Client"), QStringLiteral("true")},
                           {QStringLiteral("X-Request-ID"), new_request_id()}};
        // The header is left out when there is no machine id, since an empty optional must not be
        // dereferenced.
        if (MACHINE_ID)
            request.headers.emplace_back(QStringLiteral("X-Machine-ID"), *MACHINE_ID);
        request.body_kind = HttpRequest::Body::Multipart;
        // The captcha goes under "captcha_text" here but under "captcha" at log-in, and the guest
        // flag is sent as the text "True" or "False".
        request.fields = {
            {QStringLiteral("username"), username},
            {QStringLiteral("email"), email},
            {QStringLiteral("phone"), phone},
            {QStringLiteral("password"), password},
            {QStringLiteral("confirm_password"), confirm_password},
            {QStringLiteral("captcha_text"), captcha},
            {QStringLiteral("locale"), locale},
            {QStringLiteral("is_guest"), is_guest ? QStringLiteral("True") : QStringLiteral("False")}};
        request.timeout = s->timeout_short;
        return account_answer(s->session.send(request), QStringLiteral("Request Register Failed:"));
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Request Register Failed:") + QString::fromUtf8(e.what()));
        return server_connect_failure();
    }
}

// Sends a complete profile even when one field changes: what the caller leaves out is filled from
// the stored profile. Without a token the refusal is returned and nothing is sent.
Json update_profile(const std::optional<QString>& username, const std::optional<QString>& password,
                    const std::optional<QString>& lang, const std::optional<QString>& region)
{
    // A failure to obtain the token reaches the caller, which counts it as a failed update.
    auto call = open_bearer_call();
    if (!call.token)
        return call.refusal;
    // The reference stays good through a renewal, because send_renewing replaces call.token and
    // leaves call.s alone.
    const auto& s = call.s;
    // An empty string counts as not given, so a field cannot be cleared this way: a lang of ""
    // sends the stored lang.
    auto chosen = [](const std::optional<QString>& given, const char* key) {
        if (given && !given->isEmpty())
            return Json(given->toStdString());
        return profile_value(key);
    };
    // Email and avatar have no parameter here and come from the stored profile.
    const Json body = {{"username", chosen(username, "username")}, {"password", chosen(password, "password")},
                       {"email", profile_value("email")},          {"lang", chosen(lang, "lang")},
                       {"region", chosen(region, "region")},       {"avatar", profile_value("avatar")}};
    try {
        // The lambda may run twice, the second time with a renewed token, so it takes the token as
        // its argument instead of reading it from call.
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            return bearer_json_request(*s, token, s->base_url + QStringLiteral("user/update-profile"), body,
                                       s->timeout_short);
        });
        const Json answer = parse_answer(response.body);
        // is_object comes first because value throws on JSON that is not an object; such an answer
        // is logged and returned as it is.
        if (response.status == 200 && answer.is_object() && answer.value("status", Json()) == "success")
            return answer;
        log().error(QStringLiteral("Request Update Failed:") + answer_log_text(answer));
        return answer;
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Request Update Failed:") + QString::fromUtf8(e.what()));
        // This catch covers sending and parsing; the token was obtained before the try.
        return with_notice(server_connect_failure(), e);
    }
}

// Fetches the picture and stores it in save_dir with an extension chosen from the content type.
// Returns the file name without the folder, or nullopt for a status other than 200 or an unlisted
// type. Exceptions, including the one for a failed write, reach the caller.
std::optional<QString> download_avatar(const QString& url, const QString& save_dir,
                                       const QString& base_filename)
{
    // Two spellings of the JPEG type lead to one extension: "me" with either of them is stored as
    // "me.jpg".
    static const std::pair<const char*, const char*> types[] = {{"image/jpeg", ".jpg"},
                                                                {"image/jpg", ".jpg"},
                                                                {"image/png", ".png"},
                                                                {"image/webp", ".webp"},
                                                                {"image/gif", ".gif"}};
    HttpRequest request;
    request.url = url;
    request.timeout = client()->timeout_short;
    // The address comes from the caller, so the request goes through the static send_plain and not
    // through the client's session; just the time-out is taken from the client.
    const HttpResponse response = HttpSession::send_plain(request);
    if (response.status != 200)
        return std::nullopt;
    const QString content_type = response.header("content-type");
    for (const auto& [type, extension] : types) {
        if (content_type == QLatin1String(type)) {
            const QString file_name = base_filename + QLatin1String(extension);
            QFile file(QDir(save_dir).filePath(file_name));
            // Truncate replaces an earlier file of the same name. A write shorter than the body
            // counts as a failure, so a cut picture is not reported as stored.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(response.body) != response.body.size())
                throw std::runtime_error(QStringLiteral("cannot write %1: %2")
                                             .arg(file.fileName(), file.errorString())
                                             .toStdString());
            return file_name;
        }
    }
    // Reached when no listed type equals the header text; no file has been made by then.
    log().error(QStringLiteral("不支持的图片类型: ") + content_type);
    return std::nullopt;
}

} // namespace orv::llm_ops
