// Styling a saved one-sheet copy from a sheet theme, away from the GUI
// thread: the copy is opened on the file engine, its active sheet is styled
// (header, data rows, alternate rows, a style per column type, border,
// column widths computed once) and saved in place. It reads only the theme
// table it is given and touches neither the user's workbook nor widgets.
#pragma once

#include "tool/excel_utility/file_engine.h"
#include "tool/excel_utility/sheet_themes.h"

#include <QString>

#include <optional>

namespace orv::excel_utility
{

struct StyledCopy {
    QString display_name; // the theme's "name", else its key
    QString theme_key;
    QString temp_file;
    QString sheet_title;
};

// Styles temp_file's active sheet with the theme theme_name (none: drawn at
// random; unknown: "business") from `themes` and saves it over temp_file.
// An AppException is logged and passes on; any other failure is logged and
// gives nothing, and the file is then unchanged. Runs on the caller's thread
// on `engine` (a private engine is started for the call when none is given).
std::optional<StyledCopy> beautify_sheet_bg(const QString& temp_file,
                                            const std::optional<QString>& theme_name,
                                            const SheetThemes& themes, FileEngine* engine = nullptr);

} // namespace orv::excel_utility
