// SymSpell: a symmetric-delete spelling corrector over a frequency dictionary.
// Every term's deletes (within the prefix length and the largest edit
// distance) are indexed once, so a lookup only compares the candidates that
// share a delete with the input. Terms are kept lower-cased; lookups ignore
// case and give the result the input's casing. Not thread-safe; owned by its
// SpellChecker.
#pragma once

#include "data/text_segment/utf32_text.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace orv
{

struct SuggestItem {
    std::u32string term;
    int distance = 0;
    std::int64_t count = 0;
};

class SymSpell
{
  public:
    // Throws std::invalid_argument for a negative distance or a prefix length
    // of 1 or less, or one not above the distance.
    SymSpell(int max_dictionary_edit_distance = 2, int prefix_length = 7);

    // Reads "term count" lines (a byte-order mark is skipped); false when the
    // file cannot be opened, loading nothing.
    bool load_dictionary(const std::string& path);
    void create_dictionary_entry(const std::u32string& term, std::int64_t count);

    // The closest suggestions: all at the smallest distance found within
    // max_edit_distance, most frequent first; an exact match (ignoring case)
    // alone with distance 0. Throws std::invalid_argument when
    // max_edit_distance exceeds the dictionary's.
    std::vector<SuggestItem> lookup(const std::u32string& input, int max_edit_distance) const;
    // The most frequent split of an unknown word into two dictionary terms,
    // or nothing.
    std::vector<std::u32string> split_word(const std::u32string& word) const;
    bool contains(const std::u32string& term) const;

  private:
    void add_deletes(const std::u32string& word, std::size_t word_index);

    int max_dictionary_edit_distance_;
    int prefix_length_;
    std::size_t max_length_ = 0;
    std::vector<std::u32string> words_;
    std::unordered_map<std::u32string, std::size_t> counts_index_; // term -> index in words_
    std::vector<std::int64_t> counts_;
    std::unordered_map<std::u32string, std::vector<std::uint32_t>> deletes_;
};

// Restricted Damerau-Levenshtein distance (adjacent swaps count once), or -1
// when it exceeds max_distance.
int edit_distance(const std::u32string& a, const std::u32string& b, int max_distance);

// The term in the casing of input: letter for letter where the lengths match,
// otherwise all upper, capitalised or as it is, following the input.
std::u32string transfer_casing(const std::u32string& input, const std::u32string& term);

std::u32string to_lower(const std::u32string& text);

} // namespace orv
