/*
 * Corrects words by comparing them just with dictionary terms that share a shortened form with
 * them. Loading lower-cases each term, keeps its text and count under one shared index, and files
 * that index under the deletes of the term's prefix. A lookup tries an exact match first, then
 * shortens its input the same way and confirms each hit by real edit distance, tightening its
 * limit as closer terms turn up. Splitting a word uses the exact index alone. Terms must be loaded
 * first, or lookups find nothing.
 */
#include "data/spell_checker/sym_spell.h"

#include "data/text_segment/frequency_file.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace orv
{

// Maps one code point to one code point, so the length stays the same; split_word relies on this
// to cut the original at positions found in the lowered copy.
std::u32string to_lower(const std::u32string& text)
{
    std::u32string lower(text);
    for (char32_t& c : lower)
        c = QChar::toLower(c);
    return lower;
}

std::u32string transfer_casing(const std::u32string& input, const std::u32string& term)
{
    std::u32string result(term);
    if (input.size() == term.size()) {
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = QChar::isUpper(input[i]) ? QChar::toUpper(result[i]) : result[i];
        return result;
    }
    const bool any_letter =
        std::any_of(input.begin(), input.end(), [](char32_t c) { return QChar::isLetter(c); });
    const bool all_upper =
        any_letter && std::none_of(input.begin(), input.end(), [](char32_t c) { return QChar::isLower(c); });
    // A single capital such as "I" does not count as all upper, so a longer term gets just its
    // first letter raised, while "HELO" with "hello" gives "HELLO".
    if (all_upper && input.size() > 1) {
        for (char32_t& c : result)
            c = QChar::toUpper(c);
    } else if (!input.empty() && !result.empty() && QChar::isUpper(input[0])) {
        result[0] = QChar::toUpper(result[0]);
    }
    return result;
}

int edit_distance(const std::u32string& a, const std::u32string& b, int max_distance)
{
    const int n = int(a.size());
    const int m = int(b.size());
    if (std::abs(n - m) > max_distance)
        return -1;
    // Three rows: two back for the adjacent swap.
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    for (int j = 0; j <= m; ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int row_min = current[0];
        for (int j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int value = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // For "teh" and "the" the last cell finds the swapped pair and takes before[1] + 1 =
            // 1, where the plain steps give 2. The guards keep the indices in range and leave
            // before unread until it holds a real row.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, before[j - 2] + 1);
            current[j] = value;
            row_min = std::min(row_min, value);
        }
        // No later cell can drop below this row's minimum, swaps included: a swap costs one more
        // than a cell in the row before, and the cell under that one is already no dearer.
        if (row_min > max_distance)
            return -1;
        // After both swaps before holds row i - 1, previous holds row i, and current is a spent
        // row to overwrite.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m] <= max_distance ? previous[m] : -1;
}

SymSpell::SymSpell(int max_dictionary_edit_distance, int prefix_length)
    : max_dictionary_edit_distance_(max_dictionary_edit_distance), prefix_length_(prefix_length)
{
    if (max_dictionary_edit_distance < 0)
        throw std::invalid_argument("max_dictionary_edit_distance cannot be negative");
    // A full prefix must keep at least one character after the largest number of deletes.
    if (prefix_length < 1 || prefix_length <= max_dictionary_edit_distance)
        throw std::invalid_argument("prefix_length must be greater than max_dictionary_edit_distance");
}

bool SymSpell::load_dictionary(const std::string& path)
{
    return read_frequency_file(
        path, [this](const std::string& word, std::int64_t count, const std::string& /*tag*/) {
            create_dictionary_entry(utf8_to_u32(word), count);
        });
}

void SymSpell::create_dictionary_entry(const std::u32string& raw_term, std::int64_t count)
{
    // Zero counts pass the file reader and are dropped here, so stored counts are positive, which
    // split_word needs for its starting score of 0.
    if (count <= 0)
        return;
    const std::u32string term = to_lower(raw_term);
    // Terms that differ just in case share one entry with the larger count: "The" 5 and "the" 9
    // keep 9. Their deletes are already filed, and filing them again would list the index twice.
    if (const auto found = counts_index_.find(term); found != counts_index_.end()) {
        counts_[found->second] = std::max(counts_[found->second], count);
        return;
    }
    const std::size_t index = words_.size();
    words_.push_back(term);
    counts_.push_back(count);
    counts_index_.emplace(term, index);
    max_length_ = std::max(max_length_, term.size());
    add_deletes(term, index);
}

void SymSpell::add_deletes(const std::u32string& word, std::size_t word_index)
{
    // With distance 2, "abc" is filed under abc, ab, ac, bc, a, b and c. The set keeps a repeated
    // letter from filing the word twice under one key, as "aab" can lose either a to give "ab".
    std::u32string key = word.substr(0, std::size_t(prefix_length_));
    std::unordered_set<std::u32string> seen{key};
    std::vector<std::u32string> frontier{key};
    for (int distance = 0; distance < max_dictionary_edit_distance_; ++distance) {
        std::vector<std::u32string> next;
        for (const std::u32string& item : frontier) {
            // Stops at one character, as lookup does, so shortening never yields an empty key.
            if (item.size() <= 1)
                continue;
            for (std::size_t i = 0; i < item.size(); ++i) {
                std::u32string shorter = item;
                shorter.erase(i, 1);
                if (seen.insert(shorter).second)
                    next.push_back(std::move(shorter));
            }
        }
        frontier = std::move(next);
    }
    for (const std::u32string& item : seen)
        deletes_[item].push_back(std::uint32_t(word_index));
}

bool SymSpell::contains(const std::u32string& term) const
{
    return counts_index_.count(to_lower(term)) > 0;
}

std::vector<SuggestItem> SymSpell::lookup(const std::u32string& original, int max_edit_distance) const
{
    if (max_edit_distance > max_dictionary_edit_distance_)
        throw std::invalid_argument("distance too large");
    const std::u32string input = to_lower(original);
    std::vector<SuggestItem> suggestions;
    if (input.size() > max_length_ + std::size_t(max_edit_distance))
        return suggestions;
    if (const auto found = counts_index_.find(input); found != counts_index_.end()) {
        suggestions.push_back({transfer_casing(original, input), 0, counts_[found->second]});
        return suggestions;
    }
    if (max_edit_distance == 0)
        return suggestions;

    // Shrinks to the smallest distance found and never grows, since edit_distance returns nothing
    // above it. Ties therefore add up, while a closer term clears the list.
    int best = max_edit_distance;
    std::unordered_set<std::u32string> considered_deletes;
    std::unordered_set<std::uint32_t> considered_words;
    const std::u32string prefix = input.substr(0, std::size_t(prefix_length_));
    std::vector<std::u32string> candidates{prefix};
    considered_deletes.insert(prefix);
    // Works as a queue, so candidates come in order of falling length, which the break below
    // needs. Each one is copied because push_back may move the vector's storage.
    for (std::size_t next = 0; next < candidates.size(); ++next) {
        const std::u32string candidate = candidates[next];
        const int length_diff = int(prefix.size()) - int(candidate.size());
        if (length_diff > best)
            break; // candidates only get shorter
        if (const auto found = deletes_.find(candidate); found != deletes_.end()) {
            for (const std::uint32_t index : found->second) {
                const std::u32string& word = words_[index];
                if (std::abs(int(word.size()) - int(input.size())) > best ||
                    !considered_words.insert(index).second)
                    continue;
                const int distance = edit_distance(input, word, best);
                if (distance < 0)
                    continue;
                if (distance < best)
                    suggestions.clear();
                best = distance;
                suggestions.push_back({word, distance, counts_[index]});
            }
        }
        if (length_diff < max_edit_distance && candidate.size() > 1) {
            for (std::size_t i = 0; i < candidate.size(); ++i) {
                std::u32string shorter = candidate;
                shorter.erase(i, 1);
                if (considered_deletes.insert(shorter).second)
                    candidates.push_back(std::move(shorter));
            }
        }
    }
    std::erase_if(suggestions, [best](const SuggestItem& item) { return item.distance > best; });
    std::stable_sort(suggestions.begin(), suggestions.end(), [](const SuggestItem& a, const SuggestItem& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.count > b.count;
    });
    for (SuggestItem& item : suggestions)
        item.term = transfer_casing(original, item.term);
    return suggestions;
}

std::vector<std::u32string> SymSpell::split_word(const std::u32string& original) const
{
    const std::u32string word = to_lower(original);
    std::vector<std::u32string> best;
    std::int64_t best_score = 0;
    for (std::size_t cut = 1; cut < word.size(); ++cut) {
        const auto left = counts_index_.find(word.substr(0, cut));
        const auto right = counts_index_.find(word.substr(cut));
        if (left == counts_index_.end() || right == counts_index_.end())
            continue;
        // The rarer half decides: a split into two common words beats one
        // that leans on a stray letter.
        const std::int64_t score = std::min(counts_[left->second], counts_[right->second]);
        // Strictly greater, so equal scores keep the earliest cut. For "alot", "a" 900 and "lot"
        // 50 score 50 and beat "al" 5 and "ot" 2, which score 2.
        if (score > best_score) {
            best_score = score;
            best = {transfer_casing(original.substr(0, cut), left->first),
                    transfer_casing(original.substr(cut), right->first)};
        }
    }
    return best;
}

} // namespace orv
