// The character classes of the segmenter, as the word list's package draws
// them: Han characters are U+4E00 to U+9FD5; letters and digits are ASCII only.
#pragma once

namespace orv
{

inline bool is_han(char32_t c)
{
    return c >= 0x4E00 && c <= 0x9FD5;
}

inline bool is_ascii_alnum(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

inline bool is_ascii_digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

} // namespace orv
