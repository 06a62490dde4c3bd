// The login token file TOKEN_FILE: {"token": <Fernet-sealed access token>}, one
// ASCII line. The sealing key is the installation's own (configuration entry
// "app/security"/token_key), made and saved on first use. None of these log;
// failures reach the caller. Calls are serialised with one another.
#pragma once

#include <QString>

#include <optional>

#include "tool/utility/fernet.h"

namespace orv {

QString encrypt_token(const QString& token);
// Throws InvalidToken for a malformed, foreign or altered token.
QString decrypt_token(const QString& token_encrypted);

// Replaces the file in one step (a failed write leaves the previous file).
void save_token(const QString& token);
// None when the file is missing; every other failure throws (the file stays).
std::optional<QString> load_token();
// Removes the file when present.
void del_token();

} // namespace orv
