// The two files that persist the configuration tree: the plain JSON file
// CONFIG_FILE and its machine-keyed encrypted twin CONFIG_ENCRYPTED_FILE
// (AES-256-CBC, PKCS#7, key = SHA-256 of the machine identity, IV = the key's
// first 16 bytes, one line of standard Base64). Both hold the configuration
// document {"config": tree}. Failures are reported on the standard output.
//
// Secrets (SECRET_KEYS) live only in the encrypted file: the plain file is
// written without them, and a development load, which reads the plain file,
// takes them over from the encrypted file it rewrites.
#pragma once

#include <QByteArray>
#include <QString>

#include "app_config/json.h"

namespace orv {

QByteArray get_encryption_key();
QByteArray get_encryption_iv();

// The encrypted-file text of value. Throws on failure (no machine identity).
QString encrypt_config(const Json& config_data);
// The value the encrypted text holds; on any failure prints
// "解密配置文件失败: <error>" and returns an empty map.
Json decrypt_config(const QString& encrypted_data);
// The same decryption under another 32-byte key (IV = its first 16 bytes);
// throws std::runtime_error on any failure.
Json decrypt_config_with_key(const QString& encrypted_data, const QByteArray& key);

// The tree to install as the configuration, or an empty map. Never throws.
Json loadConfig();

// The tree of the shipped defaults (DEFAULTS_FILE), read only; an empty map when
// the file is missing, and after printing why when it cannot be read. Never throws.
Json load_default_config();

// Replaces the encrypted file; prints "保存加密配置文件失败: <error>" on failure.
// Returns whether the file was written.
bool save_encrypted_config(const Json& config_data);

// Replaces the plain file with the document (indented by 4, secrets removed).
// Throws std::runtime_error on failure; the previous file then stays.
void save_plain_config(const Json& config_data);

// Copies of a tree without, or with masked, secret entries.
Json without_secrets(const Json& tree);
Json with_masked_secrets(const Json& tree);

} // namespace orv
