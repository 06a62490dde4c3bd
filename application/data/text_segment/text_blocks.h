// The cuts that come before the word list and the models: blocks of the
// characters that words are made of, and runs of Han and other characters.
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

// Hands each maximal run of Han characters to han and each maximal run of
// other characters to other, in text order.
void split_han_runs(std::u32string_view text, const std::function<void(std::u32string_view)>& han,
                    const std::function<void(std::u32string_view)>& other);

} // namespace orv
