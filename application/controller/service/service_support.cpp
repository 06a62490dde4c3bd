/*
 * Turns catalogue entries into JSON failure maps and passes token-file and compression work on to
 * the utilities. A caller takes a base map such as the 3001 result, and with_notice or
 * service_failed_failure adds a "notice" with a message key and its value. No state is kept here:
 * the token lives in its file and the expiry in the configuration.
 */
#include "controller/service/service_support.h"

#include "app_config/config_store.h"
#include "controller/service/http_session.h"
#include "data/error_object/app_errors.h"
#include "tool/utility/compression.h"
#include "tool/utility/token_file.h"

namespace orv::llm_ops
{

Json service_unavailable_failure()
{
    return AppErrors::LLM::SERVICE_UNAVAILABLE.detail().to_dict();
}

Json server_connect_failure()
{
    return AppErrors::Sys::SERVER_CONNECT_ERROR.detail().to_dict();
}

namespace
{

Json notice(const char* key, const QString& value)
{
    return Json{{"key", key}, {"value", value.toStdString()}};
}

} // namespace

Json with_notice(Json failure, const std::exception& error)
{
    // The pointer form of dynamic_cast gives null for other exceptions, so a JSON parse error, for
    // example, adds no notice.
    const auto* transport = dynamic_cast<const TransportError*>(&error);
    if (!transport)
        return failure;
    switch (transport->kind()) {
    case TransportError::Kind::TooLarge:
        failure["notice"] = notice("service_answer_too_large", megabytes(HttpSession::answer_limit()));
        break;
    case TransportError::Kind::TimedOut:
        failure["notice"] = notice("service_no_answer_in_time", {});
        break;
    case TransportError::Kind::Failed:
    case TransportError::Kind::Abandoned:
        break;
    }
    return failure;
}

Json service_failed_failure(long http_status)
{
    Json failure = service_unavailable_failure();
    failure["notice"] = notice("service_error_status", QString::number(http_status));
    return failure;
}

QString invalid_token_text()
{
    return AppErrors::Auth::INVALID_TOKEN.detail().to_exception().text();
}

void raise_invalid_token()
{
    throw AppErrors::Auth::INVALID_TOKEN.detail().to_exception();
}

std::optional<QString> load_stored_token()
{
    return load_token();
}

void save_stored_token(const QString& token)
{
    save_token(token);
}

void drop_stored_token()
{
    del_token();
    // request_token takes a stored expiry that is not a string as missing, so a null here makes it
    // ask for a new token.
    setConfig("token_valid_time", "app/profile", nullptr);
    saveConfig();
}

QByteArray compress_attachment(const QString& file_path)
{
    return compress_file_lzma(file_path);
}

} // namespace orv::llm_ops
