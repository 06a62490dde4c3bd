/*
 * Builds the class table in two steps: a flat array gets one class per code point from the ranges,
 * then is cut into blocks of 256 entries. Equal blocks share one stored copy, which the index
 * refers to by number.
 */
#include "tool/utility/token_char_class.h"

#include "tool/utility/token_char_ranges.h"

#include <map>

namespace orv {

const CharClassTable& CharClassTable::instance()
{
    static const CharClassTable table;
    return table;
}

CharClassTable::CharClassTable()
{
    std::vector<std::uint8_t> flat(std::size_t(kMaxCodePoint) + 1, std::uint8_t(CharClass::Other));
    for (const CharRange& range : kCharRanges) {
        for (char32_t cp = range.first; cp <= range.last; ++cp)
            flat[cp] = std::uint8_t(range.cls);
    }

    // Identical blocks (most of the code space is unassigned or one script) are stored once.
    const std::size_t block_size = std::size_t(1) << kBlockBits;
    std::map<std::vector<std::uint8_t>, std::uint16_t> seen;
    index_.reserve(flat.size() / block_size);
    for (std::size_t start = 0; start < flat.size(); start += block_size) {
        std::vector<std::uint8_t> block(flat.begin() + start, flat.begin() + start + block_size);
        // A new block is numbered by how many were stored before it, which is also its position in
        // blocks_; a known block keeps its earlier number.
        auto [it, added] = seen.try_emplace(std::move(block), std::uint16_t(seen.size()));
        if (added)
            blocks_.insert(blocks_.end(), it->first.begin(), it->first.end());
        index_.push_back(it->second);
    }
}

} // namespace orv
