// ChineseSegmenter: cuts Chinese text into words with a prefix dictionary.
// Each sentence block gets a graph of every dictionary word that starts at
// each character, and the route with the highest product of word
// probabilities wins; characters no word covers come out one by one, ASCII
// letters and digits in runs. Whitespace and other characters come out as
// tokens of their own, so the tokens joined give back the text. Words also
// come with their part of speech: the dictionary's tag (noun tags begin with
// "n", verbs with "v", adjectives with "a"), "eng" for runs of ASCII letters
// and digits not in the dictionary, "x" for anything else. Read-only after
// loading; any thread may cut.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv
{

struct TaggedWord {
    std::u32string word;
    std::string tag;
};

class ChineseSegmenter
{
  public:
    // Reads "word count [tag]" lines; false when the file cannot be opened.
    bool load(const std::string& path);
    void add_word(const std::u32string& word, std::int64_t count, const std::string& tag = {});

    std::vector<std::u32string> cut(const std::u32string& text) const;
    std::vector<TaggedWord> tag_cut(const std::u32string& text) const;

  private:
    std::vector<std::u32string> cut_block(const std::u32string& block) const;

    // Words with their counts, and every word's proper prefixes with 0.
    std::unordered_map<std::u32string, std::int64_t> freq_;
    std::unordered_map<std::u32string, std::string> tags_;
    std::int64_t total_ = 0;
};

} // namespace orv
