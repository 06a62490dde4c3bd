// Walking a configuration tree by category path ("a/b/c": one level per
// segment, empty segments included) and key (never split).
#pragma once

#include <string>
#include <vector>

#include "app_config/json.h"

namespace orv {

std::vector<std::string> split_category(const std::string& category);

// The entry under key in the category, or nullptr when the path runs into a
// missing level or a value that is not a map, or the key is missing.
const Json* tree_find(const Json& tree, const std::string& key, const std::string& category);

// Stores value, creating missing levels as maps. Throws std::invalid_argument when an
// existing level on the path is not a map; the tree is unchanged then.
void tree_set(Json& tree, const std::string& key, const std::string& category, const Json& value);

// Removes the entry when present.
void tree_erase(Json& tree, const std::string& key, const std::string& category);

// Adds every entry of defaults that tree lacks, at any depth (after tree's
// own entries); an entry tree holds keeps its value, whatever its kind.
void fill_missing(Json& tree, const Json& defaults);

} // namespace orv
