// The merge table of a byte-pair encoding: every token's byte sequence with its rank
// (lower ranks merge first). Open addressing over one arena holding all sequences;
// read-only once filled, so any number of threads may look up at the same time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class BpeRanks
{
  public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t kMaxTokenSize = 255;

    // Sized for about `expected` tokens, so that look-ups that miss stay short.
    explicit BpeRanks(std::size_t expected);

    // False when the sequence is empty, too long or already present.
    bool insert(std::string_view bytes, std::uint32_t rank);

    // The rank of the sequence, kNone when it is not a token.
    std::uint32_t find(const std::uint8_t* data, std::size_t size) const
    {
        if (size == 2)
            return pairs_[std::size_t(data[0]) << 8 | data[1]];
        const std::uint64_t key = make_key(data, size);
        for (std::size_t i = slot_of(key, size);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.rank == kNone)
                return kNone;
            if (slot.key == key && slot.size() == size &&
                (size <= 8 ||
                 arena_.compare(slot.offset(), size, reinterpret_cast<const char*>(data), size) == 0))
                return slot.rank;
        }
    }

    // Hash of a byte sequence, also used by the piece cache of the counter.
    static std::uint64_t hash(const std::uint8_t* data, std::size_t size)
    {
        return mix_key(make_key(data, size), size);
    }

  private:
    static constexpr std::size_t kMaxArenaSize = std::size_t(1) << 24;

    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t rank = kNone;
        std::uint32_t size_offset = 0; // size in the low 8 bits, arena offset above

        std::size_t size() const { return size_offset & 0xFF; }
        std::size_t offset() const { return size_offset >> 8; }
    };

    static std::uint64_t mix(std::uint64_t h)
    {
        h ^= h >> 32;
        h *= 0xD6E8FEB86659FD93ull;
        h ^= h >> 32;
        return h;
    }

    // Sequences of up to 8 bytes pack exactly into the key (given their size), so
    // comparing keys and sizes compares them; longer ones key by a hash and compare bytes.
    static std::uint64_t make_key(const std::uint8_t* data, std::size_t size)
    {
        if (size >= 4 && size <= 8) {
            std::uint32_t head;
            std::uint32_t tail;
            std::memcpy(&head, data, 4);
            std::memcpy(&tail, data + size - 4, 4);
            return std::uint64_t(head) << 32 | tail;
        }
        if (size < 4) {
            if (size == 0)
                return 0;
            return std::uint64_t(data[0]) << 16 | std::uint64_t(data[size >> 1]) << 8 | data[size - 1];
        }
        return long_key(data, size);
    }

    static std::uint64_t long_key(const std::uint8_t* data, std::size_t size);

    static std::uint64_t mix_key(std::uint64_t key, std::size_t size)
    {
        return mix(key ^ size * 0x9E3779B97F4A7C15ull);
    }

    std::size_t slot_of(std::uint64_t key, std::size_t size) const { return mix_key(key, size) & mask_; }

    // Two-byte sequences, the first look-ups of every merge, by direct index.
    std::vector<std::uint32_t> pairs_;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
    std::string arena_;
};

} // namespace orv
