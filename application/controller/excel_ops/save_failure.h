// The user's words for a failed save: the engine reports every failed store
// with one internal text, which goes to the log; the user reads the cause
// (full disk, no permission, file open elsewhere) in the interface language.
#pragma once

#include "platform/excel/excel_error.h"

namespace orv
{

// The failure again, its message the translated text naming the cause and the file.
xl::SaveError translated_save_failure(const xl::SaveError& failure, const QString& file_path);

} // namespace orv
