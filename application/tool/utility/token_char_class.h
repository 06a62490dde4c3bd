// The character classes that the cl100k_base split pattern distinguishes: letters
// (\p{L}), numbers (\p{N}), white space (\s) and everything else. One read-only
// table, built on first use and shared by every thread.
#pragma once

#include <cstdint>
#include <vector>

namespace orv {

enum class CharClass : std::uint8_t { Other, Letter, Number, Space };

class CharClassTable
{
  public:
    static const CharClassTable& instance();

    CharClass operator()(char32_t cp) const
    {
        if (cp > kMaxCodePoint)
            return CharClass::Other;
        return CharClass(blocks_[std::size_t(index_[cp >> kBlockBits]) << kBlockBits | (cp & kBlockMask)]);
    }

  private:
    static constexpr char32_t kMaxCodePoint = 0x10FFFF;
    static constexpr unsigned kBlockBits = 8;
    static constexpr char32_t kBlockMask = (1u << kBlockBits) - 1;

    CharClassTable();

    // Two stages: the block number of each 256 code points, then the shared blocks.
    std::vector<std::uint16_t> index_;
    std::vector<std::uint8_t> blocks_;
};

} // namespace orv
