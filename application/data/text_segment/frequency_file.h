// Frequency word lists: one "word count [tag]" line per entry (fields after
// the tag are ignored), UTF-8, with or without a byte-order mark. Lines
// without a word or a whole non-negative count are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orv
{

// Calls take(word, count, tag) for every entry in file order, tag empty when
// the line has none; false when the file cannot be opened.
bool read_frequency_file(
    const std::string& path,
    const std::function<void(const std::string& word, std::int64_t count, const std::string& tag)>& take);

} // namespace orv
