#include "controller/service/service_support.h"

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

QByteArray compress_attachment(const QString& file_path)
{
    return compress_file_lzma(file_path);
}

} // namespace orv::llm_ops
