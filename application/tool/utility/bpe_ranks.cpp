/*
 * Builds the table that find reads. Two-byte sequences go into pairs_ by direct index; the others
 * go into slots_ by linear probing, with their bytes appended to arena_. A probe ends only at an
 * empty slot, so insert keeps slots_ from filling up.
 */
#include "tool/utility/bpe_ranks.h"

#include <bit>
#include <cstring>

namespace orv {

BpeRanks::BpeRanks(std::size_t expected) : pairs_(std::size_t(1) << 16, kNone)
{
    // At most about 40 % full: most look-ups while merging are of pairs that are no token.
    const std::size_t capacity = std::bit_ceil(expected * 5 / 2 + 16);
    // The capacity is a power of two, so "& mask_" wraps an index: 100 expected tokens give 266,
    // rounded up to 512 slots.
    slots_.resize(capacity);
    mask_ = capacity - 1;
}

bool BpeRanks::insert(std::string_view bytes, std::uint32_t rank)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t size = bytes.size();
    // kNone marks an empty slot and so cannot be a rank. A duplicate keeps its first rank.
    if (size == 0 || size > kMaxTokenSize || rank == kNone || arena_.size() >= kMaxArenaSize ||
        find(data, size) != kNone)
        return false;
    if ((count_ + 1) * 5 > slots_.size() * 2) {
        // Grow to keep the probe sequences short.
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.rank == kNone)
                continue;
            // The mask has changed, so each entry is placed anew from its stored key.
            std::size_t i = slot_of(slot.key, slot.size());
            while (slots_[i].rank != kNone)
                i = (i + 1) & mask_;
            slots_[i] = slot;
        }
    }
    if (size == 2) {
        pairs_[std::size_t(data[0]) << 8 | data[1]] = rank;
        ++count_;
        return true;
    }
    Slot slot;
    slot.key = make_key(data, size);
    slot.rank = rank;
    // The size limit of 255 fits the low 8 bits and the arena limit the upper 24: size 5 at offset
    // 3 gives 773.
    slot.size_offset = std::uint32_t(arena_.size() << 8 | size);
    arena_.append(bytes);
    std::size_t i = slot_of(slot.key, size);
    while (slots_[i].rank != kNone)
        i = (i + 1) & mask_;
    slots_[i] = slot;
    ++count_;
    return true;
}

std::uint64_t BpeRanks::long_key(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t h = 0x243F6A8885A308D3ull ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = std::rotl((h ^ word) * 0x9E3779B97F4A7C15ull, 29);
    }
    if (i < size) {
        // The last 8 bytes, overlapping what came before (size is more than 8 here).
        std::uint64_t word;
        std::memcpy(&word, data + size - 8, 8);
        h = std::rotl((h ^ word) * 0xC2B2AE3D27D4EB4Full, 31);
    }
    return mix(h);
}

} // namespace orv
