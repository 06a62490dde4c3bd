// What the service client takes from the neighbouring subsystems beyond the
// configuration store and the environment: the error catalogue's failure
// results, the stored token file and the xz compression of attachments.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

#include "app_config/json.h"

namespace orv::llm_ops
{

// Catalogue failure results (the detail's to_dict()).
Json service_unavailable_failure(); // 3001, "llm"
Json server_connect_failure();      // 6004, "sys"

// A catalogue failure result that also says why, when the user should know it,
// as a "notice": the message key and the value that fills its 【VAR1】.
// A transport failure that timed out or brought too large an answer gets its
// notice; other failures come back unchanged.
Json with_notice(Json failure, const std::exception& error);
// The 3001 result for a service that answered with an error status and no result map of its own.
Json service_failed_failure(long http_status);
// The missing-token exception (1001), raised.
[[noreturn]] void raise_invalid_token();
// The text form of the missing-token exception.
QString invalid_token_text();

// The stored access token (none without a token file), its replacement, and
// its removal together with the stored expiry.
std::optional<QString> load_stored_token();
void save_stored_token(const QString& token);
void drop_stored_token();

// The whole file compressed as one .xz stream at preset 9. Throws when it cannot be read.
QByteArray compress_attachment(const QString& file_path);

} // namespace orv::llm_ops
