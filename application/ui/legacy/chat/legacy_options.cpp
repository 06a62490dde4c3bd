/*
 * Builds each option set from the struct's defaults and overrides just the fields listed, so a
 * changed default reaches the others. chat_window_options() nests the results of the other two
 * functions, so edits there reach the chat window as well.
 */
#include "ui/legacy/chat/legacy_options.h"

namespace orv::legacy
{

ChatInputOptions input_options()
{
    ChatInputOptions options;
    options.plain_paste = false;
    return options;
}

BubbleOptions bubble_options()
{
    BubbleOptions options;
    options.rounded_avatar = false;
    options.column_spacing = 2;
    options.bar_top_margin = 5;
    options.bookmark_in_released_build = true;
    options.cell_action_first = true;
    return options;
}

ChatWindowOptions chat_window_options()
{
    ChatWindowOptions options;
    options.input_box_floor = 0;
    options.mode_switch = false;
    options.bookmark_in_released_build = true;
    options.fallback_delimiters = std::nullopt;
    options.input = input_options();
    options.bubble = bubble_options();
    return options;
}

} // namespace orv::legacy
