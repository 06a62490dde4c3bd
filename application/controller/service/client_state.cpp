/*
 * Holds the state shared by the service calls and the small helpers for headers, bodies, answers
 * and log texts. The state is built from the settings on first use or by load and handed out as a
 * shared pointer. A reload swaps the pointer, so a call already running keeps the state it began
 * with. The state and the replaceable clock each have their own mutex.
 */
#include "controller/service/client_state.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/llm_ops.h"
#include "tool/utility/python_json.h"

#include <QUuid>

#include <cmath>
#include <stdexcept>

namespace orv::llm_ops
{

namespace
{

std::mutex state_mutex;
std::shared_ptr<ClientState> state; // guarded by state_mutex

std::mutex clock_mutex;
std::function<TimePoint()> clock_override; // guarded by clock_mutex

std::optional<QString> config_text(const char* key, const char* category)
{
    // A missing setting and one of another type both give nullopt, so callers need not tell them
    // apart.
    const Json value = getConfig(key, category);
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

// A time-out in seconds; a missing or unusable setting gives the shipped
// default, so that no call waits without a limit.
double config_seconds(const char* key, double fallback)
{
    const Json value = getConfig(key, "service");
    // Written as !(x > 0) so that NaN is refused as well as zero and negative numbers; isfinite
    // then refuses infinity.
    if (!value.is_number() || !(value.get<double>() > 0) || !std::isfinite(value.get<double>())) {
        log().warning(QStringLiteral("service/%1 is not a positive number of seconds: %2 s is used")
                          .arg(QLatin1String(key))
                          .arg(fallback));
        return fallback;
    }
    return value.get<double>();
}

// Paths are appended to the base address, which is often given without its
// last slash ("http://host:8765").
QString with_trailing_slash(QString url)
{
    // An empty address stays empty and does not turn into a lone slash.
    if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

// Past this many characters a logged answer is cut.
constexpr qsizetype LOG_TEXT_LIMIT = 2000;

QString shortened(const QString& text)
{
    if (text.size() <= LOG_TEXT_LIMIT)
        return text;
    // A text of 5000 characters keeps its first 2000, followed by a note giving 5000 as the full
    // length.
    return text.left(LOG_TEXT_LIMIT) + QStringLiteral("… (%1 characters in all)").arg(text.size());
}

// The answer size limit in bytes; a missing or unusable setting gives the shipped default.
long long config_answer_limit()
{
    const Json value = getConfig("max_answer_mb", "service");
    // A missing limit is normal and takes the default silently; the warning below is for a value
    // that is present but unusable.
    if (value.is_null())
        return HttpSession::DEFAULT_ANSWER_LIMIT;
    if (!value.is_number() || !(value.get<double>() > 0) || !std::isfinite(value.get<double>())) {
        log().warning(QStringLiteral("service/max_answer_mb is not a positive number: %1 MB is used")
                          .arg(megabytes(HttpSession::DEFAULT_ANSWER_LIMIT)));
        return HttpSession::DEFAULT_ANSWER_LIMIT;
    }
    // Fractions are allowed: 1.5 MB gives 1572864 bytes.
    return std::llround(value.get<double>() * 1024.0 * 1024.0);
}

std::shared_ptr<ClientState> make_state()
{
    auto s = std::make_shared<ClientState>();
    // The address of this run goes before the configured one; an empty one counts as not given.
    if (SERVICE_URL && !SERVICE_URL->isEmpty())
        s->base_url = with_trailing_slash(*SERVICE_URL);
    else
        s->base_url = with_trailing_slash(config_text("url", "service").value_or(QString()));
    // These addresses are joined from base_url, so it must be set, with its closing slash, before
    // them.
    s->call_operator_url = s->base_url + QStringLiteral("core/call-operator");
    s->call_service_url = s->base_url + QStringLiteral("core/call-service");
    s->upload_file_url = s->base_url + QStringLiteral("core/upload-file");
    s->service_paths = getConfig("paths", "service");
    s->email = config_text("email", "app/profile");
    s->phone = config_text("phone", "app/profile");
    s->timeout = config_seconds("timeout", ClientState::DEFAULT_TIMEOUT);
    s->timeout_short = config_seconds("timeout_short", ClientState::DEFAULT_TIMEOUT_SHORT);
    s->download_deadline = config_seconds("download_deadline", ClientState::DEFAULT_DOWNLOAD_DEADLINE);
    // Set through a static method and not kept in the state, so building a new state also changes
    // the limit for sessions that already exist.
    HttpSession::set_answer_limit(config_answer_limit());
    // The email identifies the user, and the phone stands in when the email is missing or empty.
    // It may stay unset, and standard_headers then leaves out X-User-ID.
    s->identifier = s->email && !s->email->isEmpty() ? s->email : s->phone;
    return s;
}

// Goes down through nested lists and maps and stops at the first NaN or infinity. Integers and
// text pass without a check.
bool has_non_finite(const Json& value)
{
    if (value.is_number_float())
        return !std::isfinite(value.get<double>());
    if (value.is_structured()) {
        for (const Json& item : value) {
            if (has_non_finite(item))
                return true;
        }
    }
    return false;
}

} // namespace

void load()
{
    // Built before the lock is taken, so other calls are not held up while the settings are read.
    auto fresh = make_state();
    std::lock_guard lock(state_mutex);
    state = std::move(fresh);
}

std::shared_ptr<ClientState> client()
{
    std::lock_guard lock(state_mutex);
    // Built under the lock, so that two first callers cannot make two states. make_state must
    // therefore not call client or load, as the mutex cannot be locked twice by one thread.
    if (!state)
        state = make_state();
    return state;
}

Logger& log()
{
    return setupLogger();
}

TimePoint now()
{
    {
        // The replacement clock runs with this lock held, so it must not call now or set_clock
        // itself.
        std::lock_guard lock(clock_mutex);
        if (clock_override)
            return clock_override();
    }
    // Cut to whole microseconds, the precision of TimePoint.
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

void set_clock(std::function<TimePoint()> clock)
{
    std::lock_guard lock(clock_mutex);
    // An empty function brings back the system clock.
    clock_override = std::move(clock);
}

QString new_request_id()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::vector<std::pair<QString, QString>> standard_headers(const ClientState& s, const QString& token)
{
    std::vector<std::pair<QString, QString>> headers;
    headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    // A new id for each call of this function, so a request built again after a renewal gets its
    // own id.
    headers.emplace_back(QStringLiteral("X-Request-ID"), new_request_id());
    if (s.identifier)
        headers.emplace_back(QStringLiteral("X-User-ID"), *s.identifier);
    if (MACHINE_ID)
        headers.emplace_back(QStringLiteral("X-Machine-ID"), *MACHINE_ID);
    return headers;
}

Json short_failure(long code, const QString& message)
{
    return Json{{"status", "failure"}, {"code", code}, {"message", message.toStdString()}};
}

QByteArray json_body(const Json& body)
{
    // JSON has no form for NaN or infinity, so the body is refused before it is written out.
    if (has_non_finite(body))
        throw std::invalid_argument("Out of range float values are not JSON compliant");
    return QByteArray::fromStdString(json_dumps(body, -1, true));
}

Json parse_answer(const QByteArray& body)
{
    // The length is passed explicitly, so parsing does not rely on a closing null byte. Text that
    // is not valid JSON, an empty body included, throws.
    return Json::parse(body.constData(), body.constData() + body.size());
}

QString text_of(const Json& value)
{
    return QString::fromStdString(py_str(value));
}

QString answer_log_text(const Json& answer)
{
    return shortened(text_of(answer));
}

QString body_log_text(const QByteArray& body)
{
    if (body.size() <= LOG_TEXT_LIMIT)
        return QString::fromUtf8(body);
    // The limit counts bytes here, not characters, so the cut may fall inside a UTF-8 character;
    // decoding then shows a replacement mark, which is enough for a log line.
    return QString::fromUtf8(body.left(LOG_TEXT_LIMIT)) +
           QStringLiteral("… (%1 bytes in all)").arg(body.size());
}

Json text_or_null(const std::optional<QString>& text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

void raise_for_status(const HttpResponse& response, const QString& url)
{
    // Statuses below 400 pass without an exception, redirects included.
    if (response.status >= 400)
        throw std::runtime_error(
            QStringLiteral("%1 Error for url: %2").arg(response.status).arg(url).toStdString());
}

} // namespace orv::llm_ops
