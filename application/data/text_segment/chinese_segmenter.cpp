/*
 * Turns text into a flat list of words in reading order. Block characters go to the word list and
 * the rest straight to the output; the word list hands its leftover runs to the model of unknown
 * words, which writes to the same output.
 */
#include "data/text_segment/chinese_segmenter.h"

#include "data/text_segment/han_characters.h"
#include "data/text_segment/text_blocks.h"

namespace orv
{

namespace
{

bool in_block(char32_t c)
{
    return is_han(c) || is_ascii_alnum(c) || c == U'+' || c == U'#' || c == U'&' || c == U'.' || c == U'_' ||
           c == U'%' || c == U'-';
}

} // namespace

bool ChineseSegmenter::load(const std::string& words_path, const std::string& model_path)
{
    return dictionary_.load(words_path) && unknown_words_.load(model_path);
}

std::vector<std::u32string> ChineseSegmenter::cut(std::u32string_view text) const
{
    std::vector<std::u32string> tokens;
    // Copies each piece, so the tokens do not depend on the text's storage.
    const auto take = [&tokens](std::u32string_view token) { tokens.emplace_back(token); };
    const auto unknown = [&](std::u32string_view run) { unknown_words_.cut(run, take); };
    split_blocks(
        text, in_block, [&](std::u32string_view block) { dictionary_.walk(block, take, unknown); }, take);
    return tokens;
}

} // namespace orv
