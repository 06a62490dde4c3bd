// The folder that the open and save dialogs start in: the folder of the workbook
// the user last opened or saved over, remembered for the running process only.
// GUI thread only (no lock).
#pragma once

#include <QString>

namespace orv
{

// The remembered folder while it exists, else the user's home folder.
QString get_last_folder();

// Remembers path when it is an existing folder, its folder when it is an existing
// file; a path that does not exist changes nothing.
void set_last_folder(const QString& path);

} // namespace orv
