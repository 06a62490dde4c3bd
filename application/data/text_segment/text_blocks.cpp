#include "data/text_segment/text_blocks.h"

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
            if (text[i] == U'\r' && end < text.size() && text[end] == U'\n')
                ++end;
            other(text.substr(i, end - i));
        }
        i = end;
    }
}

} // namespace orv
