// ChineseSegmenter: cuts Chinese text into words as the word list's package
// does with its default cut (precise mode, with its model of unknown words).
// Text splits into blocks of Han characters, ASCII letters and digits and
// "+#&._%-"; each block follows the word list's best route, and each run of
// single characters that the route leaves and the list does not hold goes to
// the model of unknown words. Every other character is a token of its own
// ("\r\n" one token), so the tokens joined give back the text. Read-only
// after loading; any thread may cut.
#pragma once

#include "data/text_segment/prefix_dictionary.h"
#include "data/text_segment/word_hmm.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv
{

class ChineseSegmenter
{
  public:
    // Reads the word list ("word count [tag]" lines) and the model of unknown
    // words; false when either cannot be read.
    bool load(const std::string& words_path, const std::string& model_path);

    std::vector<std::u32string> cut(std::u32string_view text) const;

  private:
    PrefixDictionary dictionary_;
    WordHmm unknown_words_;
};

} // namespace orv
