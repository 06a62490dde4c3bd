// Choosing a sheet theme by key from a theme table, the display name of the
// choice, and the check that a key may stand as a file name. The background
// styling gets its own immutable copy of the table, taken on the GUI thread,
// so a bundle reload there never changes a table a worker is reading.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace orv::excel_utility
{

using SheetThemes = std::shared_ptr<const Json>;

// A copy of source_manager::BEAUTIFY_SHEET_FORMAT (an empty table when none
// was loaded). GUI thread only: the global table is replaced there.
SheetThemes sheet_themes_copy();

struct ThemeChoice {
    std::string key;      // the key actually applied
    Json theme;           // its entry
    QString display_name; // the theme's "name", else its key
};

// No key: one drawn at random. An unknown key is logged and replaced by
// "business". Throws std::runtime_error when the table is empty (nothing to
// draw) or lacks "business" when it is needed.
ThemeChoice choose_theme(const Json& themes, const std::optional<QString>& theme_name);

// True when key can be used as it stands as one file-name component in any
// folder: not empty, at most 100 characters, no separators, control or
// reserved characters, no leading dot and no trailing dot or space. Keys come
// from the service's bundle, so file names made from them are checked.
bool is_file_safe_key(const QString& key);

} // namespace orv::excel_utility
