// Setting one entry of the data folder's configuration from the console, so
// that an operator gives the headless service its callers and account without
// editing a file: secret entries (SECRET_KEYS) reach only the machine-keyed
// encrypted file. The configuration must be loaded (init) first.
#pragma once

#include <QString>

namespace orv::devtools
{

// Stores the JSON value `json_text` under `key` in `category` and saves the
// configuration. Throws std::runtime_error, changing nothing, when the text
// is not one JSON value or the category runs into an entry that is not a map.
void set_config_entry(const QString& category, const QString& key, const QString& json_text);

} // namespace orv::devtools
