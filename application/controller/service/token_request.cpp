// request_token: the cached bearer token, renewed from the service when it is
// missing or past its expiry; renew_refused_token: a new token in place of one
// the service refused before its expiry (the service restarted, the token was
// revoked). Check-and-renew runs under the state's token lock, so threads that
// meet an expired or refused token renew it once.
#include "controller/service/llm_ops.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/client_state.h"
#include "controller/service/service_support.h"
#include "controller/service/token_time.h"
#include "controller/service/user_info.h"

#include <mutex>
#include <stdexcept>

namespace orv::llm_ops
{

namespace
{

TimePoint expiry_of(const QString& text)
{
    const auto parsed = parse_iso_utc(text);
    if (!parsed)
        throw std::invalid_argument(QStringLiteral("Invalid isoformat string: '%1'").arg(text).toStdString());
    return *parsed;
}

std::mutex level_mutex;
QString level = QStringLiteral("gst"); // guarded by level_mutex

void store_account_level(const Json& answer)
{
    const auto user = answer.find("user");
    if (user == answer.end() || !user->is_object())
        return;
    const auto named = user->find("account_level");
    if (named != user->end() && named->is_string()) {
        std::lock_guard lock(level_mutex);
        level = QString::fromStdString(named->get<std::string>());
    }
}

// Asks the service for a new token with these credentials (the profile's when
// username is none), under the token lock.
std::pair<std::optional<QString>, Json> ask_for_token(ClientState& s, const std::optional<QString>& username,
                                                      const std::optional<QString>& password,
                                                      const std::optional<QString>& email)
{
    Json body = Json::object();
    if (!username) {
        body["username"] = profile_value("username");
        body["password"] = profile_value("password");
        body["email"] = profile_value("email");
    } else {
        body["username"] = text_or_null(username);
        body["password"] = text_or_null(password);
        body["email"] = text_or_null(email);
    }
    body["phone"] = profile_value("phone");
    body["machineid"] = text_or_null(MACHINE_ID);
    body["captcha"] = fixed_captcha().toStdString();
    body["user_info"] = login_user_info();
    body["remember"] = true;

    log().info(QStringLiteral("Request:") + s.base_url + QStringLiteral("get-token"));
    HttpRequest request;
    request.method = QStringLiteral("POST");
    request.url = s.base_url + QStringLiteral("get-token");
    request.body_kind = HttpRequest::Body::Json;
    request.body = json_body(body);
    request.timeout = s.timeout_short;
    const HttpResponse response = s.session.send(request);

    if (response.status == 200) {
        const Json answer = parse_answer(response.body);
        const QString token = QString::fromStdString(answer.at("access_token").get<std::string>());
        const QString expiry_text = QString::fromStdString(answer.at("expire_time_utc").get<std::string>());
        const TimePoint expiry = expiry_of(expiry_text);
        s.access_token = token;
        s.token_valid_time = expiry;
        save_stored_token(token);
        store_account_level(answer);
        setConfig("token_valid_time", "app/profile", expiry_text.toStdString());
        saveConfig();
        log().debug(QStringLiteral("expire time:") + expiry_text + QStringLiteral(",token valid time:") +
                    format_utc(expiry));
        return {token, Json::object()};
    }

    if (response.status == 401)
        log().error(QStringLiteral("Please check your username and password."));
    const Json answer = parse_answer(response.body);
    const Json detail = answer.at("detail");
    const Json message = detail.is_string()
                             ? Json{{"status", "failure"}, {"code", response.status}, {"message", detail}}
                             : detail;
    log().error(QStringLiteral("Login failed:") + answer_log_text(answer));
    s.access_token.reset();
    return {std::nullopt, message};
}

} // namespace

QString account_level()
{
    std::lock_guard lock(level_mutex);
    return level;
}

QString fixed_captcha()
{
    const Json value = getConfig("fixed_captcha", "service", "7085");
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : std::string("7085"));
}

std::pair<std::optional<QString>, Json> request_token(const std::optional<QString>& username,
                                                      const std::optional<QString>& password,
                                                      const std::optional<QString>& email)
{
    const auto s = client();
    std::lock_guard lock(s->token_mutex);

    const TimePoint current = now();
    log().debug(QStringLiteral("current_time:") + format_utc(current));

    if (!s->access_token) {
        // A stored token that cannot be read (damaged, or sealed under a key
        // this installation no longer has) counts as missing.
        try {
            s->access_token = load_stored_token();
        } catch (const std::exception& e) {
            log().warning(QStringLiteral("The stored token cannot be read, a new one is requested: ") +
                          QString::fromUtf8(e.what()));
        }
    }
    if (!s->token_valid_time) {
        // A stored expiry that cannot be read counts as missing: a new token is requested.
        const Json stored = profile_value("token_valid_time");
        if (stored.is_string() && !stored.get<std::string>().empty())
            s->token_valid_time = parse_iso_utc(QString::fromStdString(stored.get<std::string>()));
    }
    if (s->access_token && s->token_valid_time && current <= *s->token_valid_time)
        return {s->access_token, Json::object()};
    return ask_for_token(*s, username, password, email);
}

std::pair<std::optional<QString>, Json> renew_refused_token(const QString& refused)
{
    const auto s = client();
    std::lock_guard lock(s->token_mutex);
    // Another call met the same refusal and has renewed the token meanwhile.
    if (s->access_token && *s->access_token != refused && s->token_valid_time &&
        now() <= *s->token_valid_time)
        return {s->access_token, Json::object()};
    log().warning(QStringLiteral("The service refused the stored token: a new one is requested."));
    s->access_token.reset();
    s->token_valid_time.reset();
    drop_stored_token();
    return ask_for_token(*s, std::nullopt, std::nullopt, std::nullopt);
}

} // namespace orv::llm_ops
