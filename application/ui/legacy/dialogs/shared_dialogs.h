// The earlier copy's option picker, avatar picker and bookmark list behave as
// the program's own: they are the same classes. The copy's chat window gives
// its bookmark list its window_width and window_height as the chat size.
#pragma once

#include "ui/dialogs/avatar_window.h"
#include "ui/dialogs/bookmark_window.h"
#include "ui/dialogs/option_dialog.h"

namespace orv::legacy
{

using OptionDialog = orv::OptionDialog;
using AvatarWindow = orv::AvatarWindow;
using BookmarkWindow = orv::BookmarkWindow;

} // namespace orv::legacy
