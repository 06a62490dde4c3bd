// The built-in sources documents: the agent command lists and the sheet and
// chart theme tables for en and zh_CN, carried inside the program enciphered
// (AES-256-CBC under the SHA-256 of the passphrase setting and the IV
// setting, both of app/general). Nothing in the running program reads them:
// the downloaded resource bundle is where themes and commands come from.
// The key is built into every copy of the program, so the cipher keeps the
// documents from casual reading only.
#pragma once

#include "app_config/json.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace orv::source_content
{

// Relative path to the Base64 of the document's ciphertext, in stored order:
// agent/commands.en.json, agent/commands.zh_CN.json, format/beautify.en.json,
// format/beautify.zh_CN.json, format/beautify.chart.zh_CN.json,
// format/beautify.chart.en.json.
const std::vector<std::pair<QString, QByteArray>>& sources();

// The JSON value of one document; throws on text that is not Base64, a
// ciphertext or padding that does not fit, or text that is not UTF-8 JSON.
Json _decrypt_json(const QByteArray& encoded);

} // namespace orv::source_content
