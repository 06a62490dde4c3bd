// ChineseTagger: cuts Chinese text into words with their part of speech, as
// the word list's package does with its tagged cut. Blocks are Han
// characters, ASCII letters and digits and "+#&._"; each follows the word
// list's best route, a word of the list taking its tag there (nouns begin
// with "n", verbs with "v", adjectives with "a"; "x" when the list gives
// none), and each run of single characters that the route leaves and the
// list does not hold goes to the tagging model of unknown words. Every other
// character is a token of its own tagged "x" ("\r\n" one token). Read-only
// after loading; any thread may cut.
#pragma once

#include "data/text_segment/prefix_dictionary.h"
#include "data/text_segment/tag_hmm.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv
{

struct TaggedWord {
    std::u32string word;
    std::string tag;

    bool operator==(const TaggedWord&) const = default;
};

class ChineseTagger
{
  public:
    // Reads the word list ("word count tag" lines) and the tagging model of
    // unknown words; false when either cannot be read.
    bool load(const std::string& words_path, const std::string& model_path);

    std::vector<TaggedWord> cut(std::u32string_view text) const;

  private:
    PrefixDictionary dictionary_;
    TagHmm unknown_words_;
};

} // namespace orv
