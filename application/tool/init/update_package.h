// Checks and unpacking of a downloaded update package: where it may come from,
// its digest, its signature by the release key, and a ZIP extraction that tests
// every member first and refuses links and names that leave the target folder.
// Pure functions over bytes and files; safe on any thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace orv
{

// https, or plain http to this machine's loopback address (the local stand-in).
bool is_allowed_download_url(const QString& url);

// SHA-256 of `bytes` as 64 lower-case hexadecimal digits.
QString sha256_hex(const QByteArray& bytes);

// Whether `signature_base64` is the Ed25519 signature of `bytes` under the raw
// 32-byte public key `public_key_base64`. False for any malformed input.
bool verify_package_signature(const QByteArray& bytes, const QString& signature_base64,
                              const QString& public_key_base64);

// The release key's public half (Base64, raw Ed25519), the default of the setting
// `app/version` `update_public_key`.
extern const char* const builtin_update_public_key;
// The configured key, or the built-in one.
QString update_public_key();

// A member name that stays inside the folder it is unpacked into: relative,
// "/"-separated, no ".." part, no drive or backslash.
bool is_safe_package_entry_name(const QString& name);

// The ZIP error's text, or empty when every member was extracted into `folder`.
// Nothing is written unless every member reads back intact and is a plain file
// or folder whose name stays inside `folder`.
QString extract_update_package(const QString& zip_path, const QString& folder);

} // namespace orv
