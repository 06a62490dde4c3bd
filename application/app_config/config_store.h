// The one process-wide configuration tree (CONFIG): settings addressed by a key
// and a "/"-separated category path. One lock guards the tree; each call is
// atomic with respect to the others. Changes stay in memory until saveConfig().
#pragma once

#include <string>

#include "app_config/json.h"

namespace orv {

// The value under key in the category, or def when the path or key is missing
// (a stored null yields null). Returns a copy taken under the lock, never a live
// node: to see a later change, read again.
Json getConfig(const std::string& key, const std::string& category, const Json& def = nullptr);

// Stores value, creating missing levels as maps. Throws std::invalid_argument (the
// type error) when an existing level on the path is not a map; the tree is unchanged then.
bool setConfig(const std::string& key, const std::string& category, const Json& value);

// Writes the configuration document {"config": tree}: the plain file (without
// secrets) in a development run, the encrypted file always. A failure to write
// the plain file throws std::runtime_error and leaves both files as they were;
// the encrypted write reports its own failure on the standard output.
void saveConfig();

// A copy of the whole tree, and its replacement (init() installs the loaded tree).
Json config_snapshot();
void replace_config(Json tree);

// Developer routines: print the tree of the files (secrets masked); make the
// encrypted twin of conf/config.min.json (repointing the file pair for good).
void printConfig();
void save_prd_config();

} // namespace orv
