// Process-wide slots for the few objects that code reaches without a path through
// its owners: the main window, the command matcher, the saved prompts, the two
// avatar sets and the main window's confirmation dialog. Start-up fills them in
// order; readers fetch the slot at each use. GUI thread only; no lock.
#pragma once

#include <memory>

#include "data/window_object/app_avatar.h"

namespace orv
{

class MainWindowPort;
class AppAgent;
class Bookmarks;
class ConfirmDialog;

namespace registered_objects
{

// The running main window (owned by the start-up function; set once the Excel
// environment is prepared); the command-line entry puts its console window here.
inline MainWindowPort* mainWindow = nullptr;
// Kept alive here; replacing the matcher drops the previous one for every reader.
inline std::shared_ptr<AppAgent> appAgent;
inline std::shared_ptr<Bookmarks> bookmarks;
inline std::shared_ptr<AppAvatars> sysAvatars;
inline std::shared_ptr<AppAvatars> usrAvatars;
inline bool debugMode = false;
// Owned by the main window, which sets it right after making the dialog.
inline ConfirmDialog* confirmDialog = nullptr;

} // namespace registered_objects
} // namespace orv
