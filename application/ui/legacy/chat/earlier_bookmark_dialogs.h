// The saved-prompt windows of the earlier copy: its bookmark list sized by the
// chat window, and its own add-bookmark dialog, never the program's one.
#pragma once

#include "ui/legacy/chat/bookmark_dialogs.h"

namespace orv::legacy
{

// One for the process; it keeps no state of its own.
BookmarkDialogs& earlier_bookmark_dialogs();

} // namespace orv::legacy
