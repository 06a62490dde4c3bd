/*
 * Cuts text into consecutive pieces by character class and passes each to one of two callbacks.
 * Every piece is a non-empty view into the caller's text, and together the pieces cover it without
 * gaps.
 */
#include "data/text_segment/text_blocks.h"

#include "data/text_segment/han_characters.h"

namespace orv
{

void split_blocks(std::u32string_view text, bool (*in_block)(char32_t),
                  const std::function<void(std::u32string_view)>& block,
                  const std::function<void(std::u32string_view)>& other)
{
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i + 1;
        if (in_block(text[i])) {
            while (end < text.size() && in_block(text[end]))
                ++end;
            block(text.substr(i, end - i));
        } else {
            // The '\n' after a '\r' is taken without asking in_block about it, so a line break is
            // not split in two.
            if (text[i] == U'\r' && end < text.size() && text[end] == U'\n')
                ++end;
            other(text.substr(i, end - i));
        }
        i = end;
    }
}

void split_han_runs(std::u32string_view text, const std::function<void(std::u32string_view)>& han,
                    const std::function<void(std::u32string_view)>& other)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const bool in_han = is_han(text[i]);
        std::size_t end = i + 1;
        // A run goes on while the answer of is_han stays the same, so Han and other runs
        // alternate.
        while (end < text.size() && is_han(text[end]) == in_han)
            ++end;
        (in_han ? han : other)(text.substr(i, end - i));
        i = end;
    }
}

} // namespace orv
