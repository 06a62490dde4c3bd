#include "data/text_segment/chinese_segmenter.h"

#include "data/text_segment/frequency_file.h"
#include "data/text_segment/utf32_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv
{

namespace
{

bool is_ascii_alnum(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// Characters that may form part of a dictionary block.
bool in_block(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FD5) || is_ascii_alnum(c) || c == U'+' || c == U'#' || c == U'&' ||
           c == U'.' || c == U'_' || c == U'%' || c == U'-';
}

} // namespace

bool ChineseSegmenter::load(const std::string& path)
{
    return read_frequency_file(path,
                               [this](const std::string& word, std::int64_t count, const std::string& tag) {
                                   add_word(utf8_to_u32(word), count, tag);
                               });
}

void ChineseSegmenter::add_word(const std::u32string& word, std::int64_t count, const std::string& tag)
{
    if (word.empty() || count < 0)
        return;
    freq_[word] = count;
    if (!tag.empty())
        tags_[word] = tag;
    total_ += count;
    for (std::size_t length = 1; length < word.size(); ++length)
        freq_.try_emplace(word.substr(0, length), 0);
}

std::vector<std::u32string> ChineseSegmenter::cut(const std::u32string& text) const
{
    std::vector<std::u32string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        if (in_block(text[i])) {
            while (end < text.size() && in_block(text[end]))
                ++end;
            for (std::u32string& word : cut_block(text.substr(i, end - i)))
                tokens.push_back(std::move(word));
        } else if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') {
            end = i + 2;
            tokens.push_back(text.substr(i, 2));
        } else {
            end = i + 1;
            tokens.push_back(text.substr(i, 1));
        }
        i = end;
    }
    return tokens;
}

std::vector<TaggedWord> ChineseSegmenter::tag_cut(const std::u32string& text) const
{
    std::vector<TaggedWord> tagged;
    for (std::u32string& word : cut(text)) {
        std::string tag = "x";
        if (const auto found = tags_.find(word); found != tags_.end())
            tag = found->second;
        else if (std::all_of(word.begin(), word.end(), is_ascii_alnum))
            tag = "eng";
        tagged.push_back({std::move(word), std::move(tag)});
    }
    return tagged;
}

std::vector<std::u32string> ChineseSegmenter::cut_block(const std::u32string& block) const
{
    const std::size_t n = block.size();
    // dag[k]: the last index of every dictionary word starting at k.
    std::vector<std::vector<std::size_t>> dag(n);
    for (std::size_t k = 0; k < n; ++k) {
        for (std::size_t i = k; i < n; ++i) {
            const auto found = freq_.find(block.substr(k, i - k + 1));
            if (found == freq_.end())
                break;
            if (found->second > 0)
                dag[k].push_back(i);
        }
        if (dag[k].empty())
            dag[k].push_back(k);
    }
    const double log_total = std::log(double(std::max<std::int64_t>(total_, 1)));
    std::vector<std::pair<double, std::size_t>> route(n + 1, {0.0, 0});
    for (std::size_t idx = n; idx-- > 0;) {
        std::pair<double, std::size_t> best{-INFINITY, idx};
        for (const std::size_t x : dag[idx]) {
            const auto found = freq_.find(block.substr(idx, x - idx + 1));
            const double count = found == freq_.end() || found->second == 0 ? 1.0 : double(found->second);
            const double score = std::log(count) - log_total + route[x + 1].first;
            if (score > best.first || (score == best.first && x > best.second))
                best = {score, x};
        }
        route[idx] = best;
    }
    std::vector<std::u32string> words;
    std::u32string ascii_run;
    for (std::size_t x = 0; x < n;) {
        const std::size_t y = route[x].second + 1;
        const std::u32string word = block.substr(x, y - x);
        if (word.size() == 1 && is_ascii_alnum(word[0])) {
            ascii_run += word;
        } else {
            if (!ascii_run.empty())
                words.push_back(std::exchange(ascii_run, {}));
            words.push_back(word);
        }
        x = y;
    }
    if (!ascii_run.empty())
        words.push_back(ascii_run);
    return words;
}

} // namespace orv
