// Checks for paths and names that come from outside the program (links in
// chat messages, sheet names read from files) before they reach the file system.
#pragma once

#include <QString>

namespace orv
{

// True when path names an existing file inside folder (links and ".." resolved).
bool is_inside_folder(const QString& path, const QString& folder);

// One file-name component made of name: separators, "..", control characters
// and the characters file systems refuse become "_"; never empty.
QString safe_file_component(const QString& name);

} // namespace orv
