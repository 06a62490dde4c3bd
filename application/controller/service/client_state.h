// The process-wide state of the service client, made from the configuration
// when the client loads: addresses, path map, time-outs, user identifier, the
// shared HTTP session, the token cache and the call history. A reload makes a
// new state; calls under way keep the state they started with.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "app_config/json.h"
#include "app_config/logger.h"
#include "controller/service/http_session.h"

namespace orv::llm_ops
{

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

struct ClientState {
    QString base_url;
    QString call_operator_url;
    QString call_service_url;
    QString upload_file_url;
    Json service_paths; // null when the configuration has none
    std::optional<QString> email;
    std::optional<QString> phone;
    // Seconds; the shipped defaults stand in for a missing setting.
    static constexpr double DEFAULT_TIMEOUT = 120;
    static constexpr double DEFAULT_TIMEOUT_SHORT = 15;
    std::optional<double> timeout;
    std::optional<double> timeout_short;
    // The whole update download; the long time-out still bounds each wait for data.
    static constexpr double DEFAULT_DOWNLOAD_DEADLINE = 1800;
    double download_deadline = DEFAULT_DOWNLOAD_DEADLINE;
    std::optional<QString> identifier; // X-User-ID: the e-mail, else the phone
    HttpSession session;

    // Checking, renewing and storing the token happen under this lock as one step.
    std::mutex token_mutex;
    std::optional<QString> access_token;       // guarded by token_mutex
    std::optional<TimePoint> token_valid_time; // guarded by token_mutex

    // The answers kept for report export, newest last; the oldest goes beyond
    // HISTORY_LIMIT so that a long session does not grow without bound.
    static constexpr std::size_t HISTORY_LIMIT = 200;
    std::mutex history_mutex;
    std::map<QString, Json> history;   // guarded by history_mutex
    std::deque<QString> history_order; // guarded by history_mutex
};

// The loaded state (loading it on first use).
std::shared_ptr<ClientState> client();
Logger& log();

// The clock the token expiry is compared with; tests set their own.
TimePoint now();
void set_clock(std::function<TimePoint()> clock);

// Header sets. The token is sent exactly as the service issued it.
QString new_request_id();
std::vector<std::pair<QString, QString>> standard_headers(const ClientState& state, const QString& token);

// {"status": "failure", "code", "message"}: the client's short failure result.
Json short_failure(long code, const QString& message);

// The JSON text of a request body, as web clients write it (ASCII, ", " and ": ").
// Throws for numbers that are not finite.
QByteArray json_body(const Json& body);

// The JSON value of an answer body; throws when it is not JSON.
Json parse_answer(const QByteArray& body);

// The text form of a value in log and console lines: texts as they stand, anything else its repr.
QString text_of(const Json& value);
// A raw answer body for log lines, shortened as answer_log_text shortens.
QString body_log_text(const QByteArray& body);

// A text as a JSON string, none as null.
Json text_or_null(const std::optional<QString>& text);

// Throws "<status> Error for url: <url>" for an error status (400 and above).
void raise_for_status(const HttpResponse& response, const QString& url);

} // namespace orv::llm_ops
