// The verified-commands file: one record per hand-tested agent command
// ({"excel": [{name, text, keywords, hint, changed, verified}, ...]}), read
// from disk at every use. Saves replace a record in place or append it and
// keep every other member as it was; each write replaces the file whole, so a
// cut-short write leaves the previous file. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <string>

namespace orv::verified_commands
{

// <data folder>/data/source/agent/commands.zh_CN.verified.json, whatever
// the language.
QString VERIFIED_FILE_PATH();

// The parsed file; throws std::runtime_error when it cannot be read, starts
// with a byte-order mark or is not JSON.
Json read_file(const QString& path);
// The document's "excel" list; throws when the document has none.
const Json& excel_records(const Json& document);

// Indentation 2, text as itself; with compact_keywords, the "keywords" array
// of every record of "excel" on its key's line.
std::string layout(const Json& document, bool compact_keywords);

// Puts record in the place of the first record of its name, or appends it,
// and writes the plain layout; folders are made when the file is new. Throws
// before writing when the file is not of that form.
void save_record(const Json& record);
// Rewrites the file with each record's keywords on one line.
void reformat_file();

} // namespace orv::verified_commands
