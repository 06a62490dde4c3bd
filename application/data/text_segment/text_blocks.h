// The first cut of both segmenters: blocks of the characters that words are
// made of, and every other character alone.
#pragma once

#include <functional>
#include <string_view>

namespace orv
{

// Hands each maximal run of characters for which in_block holds to block, and
// each other character to other ("\r\n" as one piece), in text order.
void split_blocks(std::u32string_view text, bool (*in_block)(char32_t),
                  const std::function<void(std::u32string_view)>& block,
                  const std::function<void(std::u32string_view)>& other);

} // namespace orv
