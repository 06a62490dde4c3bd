#include "tool/utility/token_encoding.h"

#include "app_config/json.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <vector>

namespace orv {

namespace {

// Texts from this size on remember the counts of their pieces that take merges: words
// repeat, and a look-up is far cheaper than merging again. Shorter texts (a row, a
// message) would spend more on the memory than they save.
constexpr std::size_t kCacheFromTextSize = 64 * 1024;
constexpr std::size_t kCacheSlots = std::size_t(1) << 14;
constexpr std::size_t kMaxCachedPiece = 256;

// Pieces up to this size merge by rescanning their pairs after each merge (as cheap
// as it gets for short pieces); longer ones through a heap of their pairs.
constexpr std::size_t kShortPiece = 24;

[[noreturn]] void fail(const QString& path, const QString& why)
{
    throw TokenEncodingError(QStringLiteral("token encoding %1: %2").arg(path, why).toStdString());
}

// Fills ranks from the merge table text: lines of "<label> <first rank> <base64> <base64> ...",
// the sequences numbered from the first rank on.
void read_ranks(const QString& path, std::string_view table, BpeRanks& ranks)
{
    while (!table.empty()) {
        const std::size_t line_end = std::min(table.find('\n'), table.size());
        std::string_view line = table.substr(0, line_end);
        table.remove_prefix(std::min(line_end + 1, table.size()));
        if (line.empty())
            continue;

        const std::size_t label_end = line.find(' ');
        const std::size_t offset_end = line.find(' ', label_end == line.npos ? line.size() : label_end + 1);
        if (label_end == line.npos)
            fail(path, QStringLiteral("a merge table line without a first rank"));
        const std::string_view offset_text =
            line.substr(label_end + 1, (offset_end == line.npos ? line.size() : offset_end) - label_end - 1);
        std::uint32_t rank = 0;
        const auto parsed =
            std::from_chars(offset_text.data(), offset_text.data() + offset_text.size(), rank);
        if (parsed.ec != std::errc() || parsed.ptr != offset_text.data() + offset_text.size())
            fail(path, QStringLiteral("a merge table line with a bad first rank"));

        std::string_view tokens = offset_end == line.npos ? std::string_view() : line.substr(offset_end + 1);
        while (!tokens.empty()) {
            const std::size_t token_end = std::min(tokens.find(' '), tokens.size());
            const QByteArray encoded = QByteArray::fromRawData(tokens.data(), qsizetype(token_end));
            tokens.remove_prefix(std::min(token_end + 1, tokens.size()));
            const auto decoded =
                QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                fail(path, QStringLiteral("a merge table entry that is not base64"));
            const QByteArray& sequence = decoded.decoded;
            if (!ranks.insert(std::string_view(sequence.constData(), std::size_t(sequence.size())), rank))
                fail(path, QStringLiteral("a merge table entry that is empty, too long or repeated"));
            ++rank;
        }
    }
}

} // namespace

struct TokenEncoding::Scratch {
    // Counts of pieces seen before in this text, by open addressing (the pieces point
    // into the text); filled until half full, then only read.
    struct CachedPiece {
        const std::uint8_t* data = nullptr;
        std::uint32_t size = 0;
        std::uint32_t count = 0;
    };
    std::vector<CachedPiece> cache;
    std::size_t cached = 0;

    // Long pieces: the parts as a linked list over byte positions, the rank of the
    // pair each part starts, and the heap of (rank, position) of candidate merges.
    std::vector<std::uint32_t> next;
    std::vector<std::uint32_t> prev;
    std::vector<std::uint32_t> pair_rank;
    std::vector<std::uint64_t> heap;
};

std::shared_ptr<const TokenEncoding> TokenEncoding::from_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(path, file.errorString());

    Json document;
    try {
        document = Json::parse(bytes.cbegin(), bytes.cend());
    } catch (const Json::exception& e) {
        fail(path, QString::fromUtf8(e.what()));
    }
    if (!document.is_object())
        fail(path, QStringLiteral("not a JSON object"));

    const auto pattern = document.find("pat_str");
    if (pattern == document.end() || !pattern->is_string() ||
        pattern->get_ref<const std::string&>() != TokenSplitter::kPattern)
        fail(path, QStringLiteral("not the cl100k_base split pattern"));
    const auto specials = document.find("special_tokens");
    if (specials == document.end() || !specials->is_object())
        fail(path, QStringLiteral("no special tokens"));
    const auto table = document.find("bpe_ranks");
    if (table == document.end() || !table->is_string())
        fail(path, QStringLiteral("no merge table"));

    const std::string& table_text = table->get_ref<const std::string&>();
    BpeRanks ranks(std::size_t(std::count(table_text.begin(), table_text.end(), ' ')));
    read_ranks(path, table_text, ranks);

    // Every byte on its own must be a token, or some texts could not be encoded.
    for (unsigned b = 0; b < 256; ++b) {
        const std::uint8_t byte = std::uint8_t(b);
        if (ranks.find(&byte, 1) == BpeRanks::kNone)
            fail(path, QStringLiteral("byte %1 is no token").arg(b));
    }
    return std::make_shared<const TokenEncoding>(std::move(ranks));
}

TokenEncoding::TokenEncoding(BpeRanks ranks) : ranks_(std::move(ranks)) {}

std::size_t TokenEncoding::count_ordinary(std::string_view utf8) const
{
    Scratch scratch;
    if (utf8.size() >= kCacheFromTextSize)
        scratch.cache.resize(kCacheSlots);
    std::size_t count = 0;
    const auto* begin = reinterpret_cast<const std::uint8_t*>(utf8.data());
    splitter_.split(begin, begin + utf8.size(), [&](const std::uint8_t* piece, std::size_t size) {
        count += count_piece(piece, size, scratch);
    });
    return count;
}

std::size_t TokenEncoding::count_piece(const std::uint8_t* piece, std::size_t size, Scratch& scratch) const
{
    if (size == 1 || ranks_.find(piece, size) != BpeRanks::kNone)
        return 1;
    if (scratch.cache.empty() || size > kMaxCachedPiece)
        return size <= kShortPiece ? merge_short(piece, size) : merge_long(piece, size, scratch);

    const std::size_t mask = scratch.cache.size() - 1;
    std::size_t i = BpeRanks::hash(piece, size) & mask;
    for (; scratch.cache[i].data; i = (i + 1) & mask) {
        const Scratch::CachedPiece& entry = scratch.cache[i];
        if (entry.size == size && std::memcmp(entry.data, piece, size) == 0)
            return entry.count;
    }
    const std::size_t count =
        size <= kShortPiece ? merge_short(piece, size) : merge_long(piece, size, scratch);
    if (scratch.cached * 2 < scratch.cache.size()) {
        scratch.cache[i] = {piece, std::uint32_t(size), std::uint32_t(count)};
        ++scratch.cached;
    }
    return count;
}

// Merges the pair of lowest rank (the leftmost of equals) until no pair is a token.
std::size_t TokenEncoding::merge_short(const std::uint8_t* piece, std::size_t size) const
{
    std::uint8_t start[kShortPiece + 1];
    std::uint32_t rank[kShortPiece];
    std::size_t parts = size;
    for (std::size_t i = 0; i <= size; ++i)
        start[i] = std::uint8_t(i);
    for (std::size_t i = 0; i + 1 < parts; ++i)
        rank[i] = ranks_.find(piece + i, 2);

    const auto pair_rank = [&](std::size_t i) {
        return i + 2 <= parts ? ranks_.find(piece + start[i], std::size_t(start[i + 2] - start[i]))
                              : BpeRanks::kNone;
    };
    for (;;) {
        std::uint32_t best = BpeRanks::kNone;
        std::size_t at = 0;
        for (std::size_t i = 0; i + 1 < parts; ++i) {
            if (rank[i] < best) {
                best = rank[i];
                at = i;
            }
        }
        if (best == BpeRanks::kNone)
            return parts;
        // Part at absorbs part at + 1.
        std::copy(start + at + 2, start + parts + 1, start + at + 1);
        std::copy(rank + at + 2, rank + parts, rank + at + 1);
        --parts;
        rank[at] = pair_rank(at);
        if (at > 0)
            rank[at - 1] = pair_rank(at - 1);
    }
}

// The same merges in O(n log n): a heap of candidate pairs ordered by (rank, position),
// so the leftmost of equal ranks comes first; entries whose pair has changed are skipped.
std::size_t TokenEncoding::merge_long(const std::uint8_t* piece, std::size_t size, Scratch& s) const
{
    const auto n = std::uint32_t(size);
    s.next.resize(size);
    s.prev.resize(size);
    s.pair_rank.resize(size);
    s.heap.clear();
    const auto push = [&s](std::uint32_t rank, std::uint32_t at) {
        if (rank == BpeRanks::kNone)
            return;
        s.heap.push_back(std::uint64_t(rank) << 32 | at);
        std::push_heap(s.heap.begin(), s.heap.end(), std::greater<>());
    };
    for (std::uint32_t i = 0; i < n; ++i) {
        s.next[i] = i + 1;
        s.prev[i] = i - 1;
        s.pair_rank[i] = i + 1 < n ? ranks_.find(piece + i, 2) : BpeRanks::kNone;
        if (s.pair_rank[i] != BpeRanks::kNone)
            s.heap.push_back(std::uint64_t(s.pair_rank[i]) << 32 | i);
    }
    std::make_heap(s.heap.begin(), s.heap.end(), std::greater<>());

    const auto rank_of = [&](std::uint32_t from, std::uint32_t to) {
        return ranks_.find(piece + from, to - from);
    };
    std::size_t parts = size;
    while (!s.heap.empty()) {
        std::pop_heap(s.heap.begin(), s.heap.end(), std::greater<>());
        const std::uint64_t top = s.heap.back();
        s.heap.pop_back();
        const auto rank = std::uint32_t(top >> 32);
        const auto at = std::uint32_t(top);
        if (s.pair_rank[at] != rank)
            continue;

        const std::uint32_t absorbed = s.next[at];
        const std::uint32_t after = s.next[absorbed];
        s.next[at] = after;
        if (after < n)
            s.prev[after] = at;
        s.pair_rank[absorbed] = BpeRanks::kNone;
        --parts;

        s.pair_rank[at] = after < n ? rank_of(at, s.next[after]) : BpeRanks::kNone;
        push(s.pair_rank[at], at);
        if (at > 0) {
            const std::uint32_t before = s.prev[at];
            s.pair_rank[before] = rank_of(before, after);
            push(s.pair_rank[before], before);
        }
    }
    return parts;
}

} // namespace orv
