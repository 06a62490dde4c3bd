// Loading the configuration component: the fixed environment values, then
// init(), which prepares the data folder, reads its configuration files (the
// shipped defaults fill in what they lack) and derives the values that depend
// on them (temporary folder, locales, service addresses, machine identity,
// edition). init() runs again after log-in and from the start-up; each run
// reloads the whole tree, so callers save their changes first.
#pragma once

#include <QString>

#include <optional>

namespace orv {

// Throws std::runtime_error when the data folder is refused or cannot be made,
// when "file"/tmp_folder or "app/env"/region is missing, or when the temporary
// folder (relative to the data folder) cannot be created.
void init();

// load_environment() followed by init(): the first thing the program does.
void load_app_config();

// Name of the mark init() leaves in a temporary folder it creates.
inline const QString TMP_FOLDER_MARK = QStringLiteral(".orvantel-tmp");

// Whether folder may be cleaned as the program's temporary folder: a folder that
// init() created (it carries the mark), or a folder strictly inside DATA_DIR that
// neither holds nor lies in the configuration or resources folder. Never the data
// folder itself, nor an arbitrary absolute folder the configuration names.
bool is_own_tmp_folder(const QString& folder);

// The quit-time clean-up: deletes the files directly in TMP_FOLDER last changed
// before today (symbolic links are removed, never followed). Returns how many
// were deleted, or none when TMP_FOLDER is not the program's own (nothing deleted).
std::optional<int> clean_tmp_folder();

} // namespace orv
