// The folders the front makes for its tasks, one each in the upload folder:
// named "t" and 24 hexadecimal digits, and marked by a file inside, so that the
// clean-up never takes a folder somebody else put there.
#pragma once

#include <QString>

namespace orv::headless
{

inline const char* const TASK_FOLDER_MARKER = ".orvantel-task";
// A callback that could not be sent leaves its result here, and the folder
// loses its marker: it is the operator's from then on.
inline const char* const UNSENT_CALLBACK_FILE = "unsent_callback.json";

// A fresh folder name: "t" and 24 random hexadecimal digits.
QString new_task_folder_name();
// Makes the folder (with upload/ and result/) and its marker; false on failure.
bool make_task_folder(const QString& path);
// Whether the folder is one the front made and still owns.
bool is_task_folder(const QString& path);

} // namespace orv::headless
