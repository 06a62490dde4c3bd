// Decryption of an encrypted configuration text (the configuration store's
// file form) under a key the developer types at run time. The key is only
// ever a parameter: nothing here keeps, prints or logs it.
#pragma once

#include "app_config/json.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <ostream>

namespace orv::devtools
{

// The 32-byte key from what the developer typed: 64 hexadecimal digits or the
// Base64 of 32 bytes (surrounding blanks ignored); none otherwise.
std::optional<QByteArray> parse_typed_key(const QString& typed);

// The JSON value the text holds under `key` (IV = its first 16 bytes). Any
// failure prints "解密配置文件失败: " with the error and gives an empty map.
Json decrypt_config(const QString& encrypted_data, const QByteArray& key, std::ostream& out);

// The configuration store's own key and IV make a usable AES-256-CBC cipher;
// std::runtime_error otherwise. Shows nothing of either.
void check_config_keys();

} // namespace orv::devtools
