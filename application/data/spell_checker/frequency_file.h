// Frequency word lists: one "word count" line per entry (more fields after a
// further space are ignored), UTF-8, with or without a byte-order mark.
// Lines without a word or a whole non-negative count are skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace orv
{

// Calls take(word, count) for every entry in file order; false when the file
// cannot be opened.
bool read_frequency_file(const std::string& path,
                         const std::function<void(const std::string& word, std::int64_t count)>& take);

} // namespace orv
