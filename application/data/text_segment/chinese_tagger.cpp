/*
 * Collects tagged words in reading order from three sources that share one output: listed words
 * with the list's tag, leftover runs with the model's tag, and characters outside the blocks with
 * a fixed one.
 */
#include "data/text_segment/chinese_tagger.h"

#include "data/text_segment/han_characters.h"
#include "data/text_segment/text_blocks.h"

namespace orv
{

namespace
{

// Unlike the segmenter's set, this leaves out "%" and "-", so "50%" gives the block "50" and a
// separate "%" here.
bool in_block(char32_t c)
{
    return is_han(c) || is_ascii_alnum(c) || c == U'+' || c == U'#' || c == U'&' || c == U'.' || c == U'_';
}

const std::string UNTAGGED = "x";

} // namespace

bool ChineseTagger::load(const std::string& words_path, const std::string& model_path)
{
    return dictionary_.load(words_path) && unknown_words_.load(model_path);
}

std::vector<TaggedWord> ChineseTagger::cut(std::u32string_view text) const
{
    std::vector<TaggedWord> words;
    const auto take = [&words](std::u32string_view word, const std::string& tag) {
        words.push_back({std::u32string(word), tag});
    };
    const auto known = [&](std::u32string_view word) {
        const std::string& tag = dictionary_.tag(word);
        take(word, tag.empty() ? UNTAGGED : tag);
    };
    const auto unknown = [&](std::u32string_view run) { unknown_words_.cut(run, take); };
    split_blocks(
        text, in_block, [&](std::u32string_view block) { dictionary_.walk(block, known, unknown); },
        [&](std::u32string_view other) { take(other, UNTAGGED); });
    return words;
}

} // namespace orv
