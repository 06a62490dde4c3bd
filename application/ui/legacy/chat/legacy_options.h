// The options that make the shared chat widgets behave as their earlier
// copies: the input box keeps pasted formatting; the bubble shows its avatar
// whole with square corners, spaces its column by 2 and its button bar 5 from
// the text, always offers the bookmark button on the user's side and reports
// a cell click as ("select", ""); the window has no 42-pixel floor under the
// input box, shows the two mode buttons instead of the switch, always shows
// the bookmark button, completes no command without configured delimiters and
// adds an edited bubble's text under what the input box holds.
#pragma once

#include "ui/chat/ai_chat_window.h"

namespace orv::legacy
{

ChatInputOptions input_options();
BubbleOptions bubble_options();
ChatWindowOptions chat_window_options();

} // namespace orv::legacy
