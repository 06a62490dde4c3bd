// The remote service client: every call to the remote AI service, its headers,
// time-outs, access token and failure results. Module functions over one
// process-wide client state (client_state.h) that the GUI thread and the pool
// workers share; every function may be called from any thread.
//
// Failures come back as result maps (Json) except where a function says it
// throws: TransportError for a request that got no usable answer, and the
// catalogue's AppException for a missing token in request_source.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <variant>

#include "app_config/json.h"
#include "data/error_object/app_errors.h"
#include "controller/service/http_session.h"

namespace orv::llm_ops
{

// (Re)loads the client from the configuration: base address, path map,
// time-outs, user identifier, a new session, an empty token cache and history.
// The first call of any function below loads it when this was not called.
void load();

// The bearer token and the empty map, or no token and the refusal. Throws on a
// transport failure or an unreadable answer. Without arguments the stored
// profile supplies the credentials.
std::pair<std::optional<QString>, Json> request_token(const std::optional<QString>& username = std::nullopt,
                                                      const std::optional<QString>& password = std::nullopt,
                                                      const std::optional<QString>& email = std::nullopt);

// The account level the service named with the latest token ("gst", the
// guest level, until a token answer names one).
QString account_level();

// The text form of an answer for log and console lines, shortened so that a
// huge answer does not flood them.
QString answer_log_text(const Json& answer);

// The fixed captcha answer of token requests and guest registrations (a setting).
QString fixed_captcha();

// Operation calls. call_service never throws.
Json call_service(const QString& method, const QString& text, const Json& data = Json::object(),
                  const Json& param = Json::object());
Json call_operator(const QString& text, const Json& ref_info = Json::object());
// A copy of the answer stored under the request identifier, or an empty map.
Json get_service_history(const QString& request_id);

// Feedback, uploads and keyed requests; none of them throws.
Json call_feedback(const QString& request_id, const Json& run_result, int status, const QString& feedback,
                   const std::optional<QString>& file_path = std::nullopt);
Json upload_file(const QString& file_path, const std::optional<QString>& file_type = std::nullopt);
Json request_data(const QString& path, const QString& method = QStringLiteral("POST"),
                  const Json& data = Json::object());

// Account calls.
std::optional<QByteArray> request_captcha(); // throws TransportError
Json request_login(const QString& username, const QString& password, const QString& email,
                   const QString& phone, const QString& captcha);
Json request_register(const QString& username, const QString& email, const QString& phone,
                      const QString& password, const QString& confirm_password, const QString& locale,
                      const QString& captcha, bool is_guest = false);
Json update_profile(const std::optional<QString>& username = std::nullopt,
                    const std::optional<QString>& password = std::nullopt,
                    const std::optional<QString>& lang = std::nullopt,
                    const std::optional<QString>& region = std::nullopt);
// The written file's name (without the folder), or none. Throws on transport and file errors.
std::optional<QString> download_avatar(const QString& url, const QString& save_dir,
                                       const QString& base_filename);

// Reachability: (true, no code), (true, the answer's code), or (false, the catalogue
// entry SERVER_CONNECT_ERROR when the public site answers, else NETWORK_CONNECTION_ERROR).
// Throws when the public site cannot be reached either.
struct StatusProbe {
    bool reachable = false;
    std::optional<int> code;
    const ErrorMember* error = nullptr;
};
StatusProbe request_status();

// The Base64 bundle text, or the 6004 failure result. Throws AppException 1001 without a token.
std::variant<QByteArray, Json> request_source(const QString& client_id, const QString& locale);
Json check_source(const std::optional<QString>& source_sync_time);
Json check_version();
Json download_update(const QString& download_url, const QString& save_path);
Json report_failure(const QString& error_message);

} // namespace orv::llm_ops
