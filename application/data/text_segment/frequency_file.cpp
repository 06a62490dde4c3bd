/*
 * Streams a word list line by line to the caller's function, skipping malformed lines rather than
 * failing, and stores no entries itself.
 */
#include "data/text_segment/frequency_file.h"

#include <cstdlib>
#include <fstream>

namespace orv
{

bool read_frequency_file(
    const std::string& path,
    const std::function<void(const std::string& word, std::int64_t count, const std::string& tag)>& take)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        first = false;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || space == 0)
            continue;
        const std::size_t end = line.find(' ', space + 1);
        const std::string count_text =
            line.substr(space + 1, end == std::string::npos ? end : end - space - 1);
        char* stop = nullptr;
        const long long count = std::strtoll(count_text.c_str(), &stop, 10);
        // Both text tests are needed: a double space gives an empty count, where strtoll stops at
        // the terminator just as after a whole number, while "12a" stops at the a.
        if (count_text.empty() || *stop != '\0' || count < 0)
            continue;
        std::string tag;
        // Without a further space the computed length is huge, and substr takes the rest of the
        // line.
        if (end != std::string::npos)
            tag = line.substr(end + 1, line.find(' ', end + 1) - end - 1);
        take(line.substr(0, space), count, tag);
    }
    return true;
}

} // namespace orv
