// The one process-wide configuration tree (CONFIG): settings addressed by a key
// and a "/"-separated category path. One lock guards the tree; each call is
// atomic with respect to the others. Changes stay in memory until saveConfig().
#pragma once

#include <string>

#include "app_config/json.h"

namespace orv {

// The value under key in the category, or def when the path or key is missing
// (a stored null yields null). Returns a copy: callers only read it.
Json getConfig(const std::string& key, const std::string& category, const Json& def = nullptr);

// Stores value, creating missing levels as maps. Throws std::invalid_argument (the
// type error) when an existing level on the path is not a map; the tree is unchanged then.
bool setConfig(const std::string& key, const std::string& category, const Json& value);

// Writes the configuration document: the plain file in a development run, the encrypted one always.
void saveConfig();

// A copy of the whole tree, and its replacement (init() installs the loaded tree).
Json config_snapshot();
void replace_config(Json tree);

// Developer routines.
void printConfig();
void save_prd_config();

} // namespace orv
