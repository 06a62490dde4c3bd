// The data folder (DATA_DIR): the one place for every file the programs
// write (configuration, profile, token, bookmarks, caches, log, temporary and
// upload folders). The program's own folder only holds what ships with it,
// read-only: the default configuration among it (DEFAULTS_FILE).
// ORVANTEL_HOME names the folder (`--home DIR` sets it, program_start.h);
// without it the platform's per-user data folder is used.
#pragma once

#include <QString>

namespace orv
{

inline constexpr const char* HOME_VARIABLE = "ORVANTEL_HOME";

// ORVANTEL_HOME made absolute when it is set, else the platform's per-user
// data folder joined with "orvantel".
QString data_home();

// Makes DATA_DIR and its configuration folder when missing, readable by the
// owner only.
// Throws std::runtime_error when DATA_DIR is the program's folder or lies in
// it (an update replaces that folder, and in a development run the build
// reads it), or when the folders cannot be made.
void prepare_data_home();

} // namespace orv
