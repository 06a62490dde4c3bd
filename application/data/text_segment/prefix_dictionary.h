// PrefixDictionary: the word list with counts and part-of-speech tags, and the
// best route through a block of text. Every word's proper prefixes are held
// with count 0, so the graph of the words starting at each character stops
// as soon as no word can go on. The route takes, from the end backwards, the
// word with the highest product of word probabilities (ties: the longer);
// where it leaves a run of single characters, that run is known (a word of
// the list, cut into its characters) or unknown (left to the caller's model
// of unknown words). Read-only after loading; any thread may use it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv
{

class PrefixDictionary
{
  public:
    // Reads "word count [tag]" lines; false when the file cannot be opened.
    bool load(const std::string& path);
    void add_word(const std::u32string& word, std::int64_t count, const std::string& tag = {});

    // The word's count; 0 for prefixes and words not in the list.
    std::int64_t count(std::u32string_view word) const;
    // The word's tag; empty when the list gives none.
    const std::string& tag(std::u32string_view word) const;

    // Walks the best route through block in order: word(piece) for each
    // piece taken as it is, unknown(run) for each run of two or more single
    // characters that is not a word of the list.
    void walk(std::u32string_view block, const std::function<void(std::u32string_view)>& word,
              const std::function<void(std::u32string_view)>& unknown) const;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view text) const
        {
            return std::hash<std::u32string_view>{}(text);
        }
    };
    template <typename Value> using Table = std::unordered_map<std::u32string, Value, Hash, std::equal_to<>>;

    // For each start index, the end (exclusive) of the word the route takes.
    std::vector<std::size_t> route(std::u32string_view block) const;

    Table<std::int64_t> freq_;
    Table<std::string> tags_;
    std::int64_t total_ = 0;
};

} // namespace orv
