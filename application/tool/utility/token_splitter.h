// The pre-tokenizer of cl100k_base: cuts UTF-8 text into the pieces that its split
// pattern matches, one after the other, without a regular expression engine:
//   (?i:'s|'t|'re|'ve|'m|'ll|'d) | [^\r\n\p{L}\p{N}]?\p{L}+ | \p{N}{1,3}
//   | ' '?[^\s\p{L}\p{N}]+[\r\n]* | \s*[\r\n]+ | \s+(?!\S) | \s+
// The alternatives are tried in this order at each position, as the pattern's
// leftmost-first semantics demand. Bytes that are not valid UTF-8 count as single
// characters of class Other, so any input is cut without reading past its end.
#pragma once

#include "tool/utility/token_char_class.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

// Classes of the ASCII characters, the fast path of the scanner.
inline constexpr std::array<CharClass, 128> kAsciiClasses = [] {
    std::array<CharClass, 128> classes{};
    for (unsigned b = 0; b < 128; ++b) {
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))
            classes[b] = CharClass::Letter;
        else if (b >= '0' && b <= '9')
            classes[b] = CharClass::Number;
        else if (b == ' ' || (b >= '\t' && b <= '\r'))
            classes[b] = CharClass::Space;
        else
            classes[b] = CharClass::Other;
    }
    return classes;
}();

class TokenSplitter
{
  public:
    // The split pattern this scanner implements, as the published encoding spells it.
    static constexpr std::string_view kPattern =
        R"((?i:'s|'t|'re|'ve|'m|'ll|'d)|[^\r\n\p{L}\p{N}]?\p{L}+|\p{N}{1,3}| ?[^\s\p{L}\p{N}]+[\r\n]*|\s*[\r\n]+|\s+(?!\S)|\s+)";

    TokenSplitter() : classes_(CharClassTable::instance()) {}

    // Calls on_piece(const std::uint8_t* begin, std::size_t size) for each piece, in order.
    template <class OnPiece>
    void split(const std::uint8_t* begin, const std::uint8_t* end, OnPiece&& on_piece) const
    {
        const std::uint8_t* p = begin;
        while (p < end) {
            const std::uint8_t* next = piece_end(p, end);
            on_piece(p, std::size_t(next - p));
            p = next;
        }
    }

    // End of the piece that starts at p (p < end).
    const std::uint8_t* piece_end(const std::uint8_t* p, const std::uint8_t* end) const
    {
        const std::uint8_t lead = *p;
        if (lead == '\'') {
            if (const std::size_t size = contraction_size(p + 1, end))
                return p + 1 + size;
        }
        const Char c = read(p, end);
        if (c.cls == CharClass::Letter)
            return skip_letters(p + c.size, end);
        if (c.cls == CharClass::Number) {
            const std::uint8_t* q = p + c.size;
            for (int i = 1; i < 3 && q < end; ++i) {
                const Char d = read(q, end);
                if (d.cls != CharClass::Number)
                    break;
                q += d.size;
            }
            return q;
        }

        // One character that is neither a line break, a letter nor a number may lead letters.
        const std::uint8_t* q = p + c.size;
        const Char d = q < end ? read(q, end) : Char{CharClass::Space, 0};
        if (lead != '\r' && lead != '\n' && d.cls == CharClass::Letter)
            return skip_letters(q + d.size, end);

        if (c.cls == CharClass::Other || (lead == ' ' && d.cls == CharClass::Other)) {
            q = skip_others(lead == ' ' ? q : p, end);
            while (q < end && (*q == '\r' || *q == '\n'))
                ++q;
            return q;
        }
        return whitespace_end(p, end);
    }

  private:
    struct Char {
        CharClass cls;
        std::uint8_t size;
    };

    static bool is_cont(std::uint8_t b) { return (b & 0xC0) == 0x80; }

    static constexpr bool is_ascii_letter(std::uint8_t b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

    // The character at p: its class and its size in bytes.
    Char read(const std::uint8_t* p, const std::uint8_t* end) const
    {
        if (*p < 0x80)
            return {kAsciiClasses[*p], 1};
        return read_multibyte(p, end);
    }

    Char read_multibyte(const std::uint8_t* p, const std::uint8_t* end) const
    {
        const std::uint8_t b = *p;
        const std::size_t left = std::size_t(end - p);
        if (b >= 0xC2 && b < 0xE0) {
            if (left >= 2 && is_cont(p[1]))
                return {classes_(char32_t(b & 0x1F) << 6 | (p[1] & 0x3F)), 2};
        } else if (b >= 0xE0 && b < 0xF0) {
            if (left >= 3 && is_cont(p[1]) && is_cont(p[2])) {
                const char32_t cp = char32_t(b & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
                if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF))
                    return {classes_(cp), 3};
            }
        } else if (b >= 0xF0 && b < 0xF5) {
            if (left >= 4 && is_cont(p[1]) && is_cont(p[2]) && is_cont(p[3])) {
                const char32_t cp = char32_t(b & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 |
                                    char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
                if (cp >= 0x10000 && cp <= 0x10FFFF)
                    return {classes_(cp), 4};
            }
        }
        return {CharClass::Other, 1};
    }

    // Size of the contraction after an apostrophe at p - 1, 0 when there is none.
    // Case-insensitive as Unicode folds case: "ſ" (U+017F) folds to "s".
    static std::size_t contraction_size(const std::uint8_t* p, const std::uint8_t* end)
    {
        if (p >= end)
            return 0;
        // Setting bit 5 lower-cases an ASCII letter and maps no other byte onto one.
        const std::uint8_t a = *p | 0x20;
        if (a == 's' || a == 't' || a == 'm' || a == 'd')
            return 1;
        if (end - p < 2)
            return 0;
        if (p[0] == 0xC5 && p[1] == 0xBF)
            return 2;
        const std::uint8_t b = p[1] | 0x20;
        if ((a == 'r' && b == 'e') || (a == 'v' && b == 'e') || (a == 'l' && b == 'l'))
            return 2;
        return 0;
    }

    const std::uint8_t* skip_letters(const std::uint8_t* p, const std::uint8_t* end) const
    {
        while (p < end) {
            if (*p < 0x80) {
                if (!is_ascii_letter(*p))
                    break;
                ++p;
                continue;
            }
            const Char c = read(p, end);
            if (c.cls != CharClass::Letter)
                break;
            p += c.size;
        }
        return p;
    }

    const std::uint8_t* skip_others(const std::uint8_t* p, const std::uint8_t* end) const
    {
        while (p < end) {
            const Char c = read(p, end);
            if (c.cls != CharClass::Other)
                break;
            p += c.size;
        }
        return p;
    }

    // The white-space alternatives, at a white-space character p: up to the last line
    // break of the run; else the whole run when it ends the text; else all but the
    // run's last character when it has more than one (that one leads the next piece).
    const std::uint8_t* whitespace_end(const std::uint8_t* p, const std::uint8_t* end) const
    {
        const std::uint8_t* after_break = nullptr;
        const std::uint8_t* last = p;
        const std::uint8_t* q = p;
        while (q < end) {
            const Char c = read(q, end);
            if (c.cls != CharClass::Space)
                break;
            if (*q == '\r' || *q == '\n')
                after_break = q + 1;
            last = q;
            q += c.size;
        }
        if (after_break)
            return after_break;
        if (q == end || last == p)
            return q;
        return last;
    }

    const CharClassTable& classes_;
};

} // namespace orv
