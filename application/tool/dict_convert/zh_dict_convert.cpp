// zh_dict_convert <word list> <words out> <speller out> <speller size>:
// turns a "word count tag" word list into the segmenter's "word count tag"
// list and the speller's dictionary of the most frequent words (ties in file
// order).
#include "data/text_segment/frequency_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{

struct Entry {
    std::string word;
    std::int64_t count;
    std::string tag;
};

bool write_entries(const char* path, const std::vector<Entry>& entries, std::size_t limit)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t i = 0; i < entries.size() && i < limit; ++i) {
        out << entries[i].word << ' ' << entries[i].count;
        if (!entries[i].tag.empty())
            out << ' ' << entries[i].tag;
        out << '\n';
    }
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: zh_dict_convert <word list> <words out> <speller out> <speller size>\n";
        return 2;
    }
    std::vector<Entry> entries;
    const bool read = orv::read_frequency_file(
        argv[1], [&entries](const std::string& word, std::int64_t count, const std::string& tag) {
            entries.push_back({word, count, tag});
        });
    if (!read || entries.empty()) {
        std::cerr << "cannot read the word list " << argv[1] << '\n';
        return 1;
    }
    if (!write_entries(argv[2], entries, entries.size()))
        return 1;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.count > b.count; });
    const std::size_t size = std::strtoull(argv[4], nullptr, 10);
    return write_entries(argv[3], entries, size) ? 0 : 1;
}
