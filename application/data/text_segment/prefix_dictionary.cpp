/*
 * Holds a word list with counts and finds the likeliest way to cut a block into its words. Loading
 * feeds each line to add_word, which also stores the word's prefixes and adds to the total that
 * turns counts into probabilities. For a cut, walk asks route for the best end at each start
 * index, then follows those ends forwards and gathers neighbouring single characters into runs.
 */
#include "data/text_segment/prefix_dictionary.h"

#include "data/text_segment/frequency_file.h"
#include "data/text_segment/utf32_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv
{

bool PrefixDictionary::load(const std::string& path)
{
    return read_frequency_file(path,
                               [this](const std::string& word, std::int64_t count, const std::string& tag) {
                                   add_word(utf8_to_u32(word), count, tag);
                               });
}

void PrefixDictionary::add_word(const std::u32string& word, std::int64_t count, const std::string& tag)
{
    if (word.empty() || count < 0)
        return;
    freq_[word] = count;
    if (!tag.empty())
        tags_[word] = tag;
    total_ += count;
    // For a word "abc" this stores "a" and "ab" with count 0. try_emplace leaves the count of a
    // prefix that is itself a listed word, and a word that comes after its placeholder overwrites
    // the 0 above.
    for (std::size_t length = 1; length < word.size(); ++length)
        freq_.try_emplace(word.substr(0, length), 0);
}

std::int64_t PrefixDictionary::count(std::u32string_view word) const
{
    const auto found = freq_.find(word);
    return found == freq_.end() ? 0 : found->second;
}

const std::string& PrefixDictionary::tag(std::u32string_view word) const
{
    static const std::string none;
    const auto found = tags_.find(word);
    return found == tags_.end() ? none : found->second;
}

std::vector<std::size_t> PrefixDictionary::route(std::u32string_view block) const
{
    const std::size_t n = block.size();
    // The lower bound of 1 keeps the logarithm finite when no word has been loaded.
    const double log_total = std::log(double(std::max<std::int64_t>(total_, 1)));
    std::vector<double> score(n + 1, 0.0);
    std::vector<std::size_t> end(n + 1, 0);
    // Going backwards means score[last + 1], the best score of the rest of the block, is final
    // when it is read. score[n] stays 0 for the empty rest.
    for (std::size_t k = n; k-- > 0;) {
        bool any = false;
        // Candidates come shortest first, so ">=" keeps the longer of equals.
        const auto consider = [&](std::size_t last, std::int64_t count) {
            const double s = std::log(double(count)) - log_total + score[last + 1];
            if (!any || s >= score[k]) {
                score[k] = s;
                end[k] = last + 1;
            }
            any = true;
        };
        for (std::size_t i = k; i < n; ++i) {
            // A piece that is not in the table begins no longer word either, so the search can
            // stop. A bare prefix has count 0: it lets the search go on but is no candidate, as
            // its logarithm would be minus infinity.
            const auto found = freq_.find(block.substr(k, i - k + 1));
            if (found == freq_.end())
                break;
            if (found->second > 0)
                consider(i, found->second);
        }
        // Where no word starts, the character stands alone as if counted once. So end[k] is
        // greater than k at every index, which walk needs to move forward.
        if (!any)
            consider(k, 1);
    }
    return end;
}

void PrefixDictionary::walk(std::u32string_view block, const std::function<void(std::u32string_view)>& word,
                            const std::function<void(std::u32string_view)>& unknown) const
{
    const std::vector<std::size_t> end = route(block);
    std::size_t run_start = 0;
    std::size_t run_length = 0;
    // A run that is itself a listed word was cut into characters because that scored higher, so
    // its characters are handed over one by one.
    const auto flush_run = [&] {
        const std::u32string_view run = block.substr(run_start, run_length);
        if (run.size() == 1)
            word(run);
        else if (count(run) > 0)
            for (std::size_t i = 0; i < run.size(); ++i)
                word(run.substr(i, 1));
        else if (!run.empty())
            unknown(run);
        run_length = 0;
    };
    // With ends 1, 2, 4 at indexes 0, 1, 2 of "abcd", "a" and "b" form a run, which is flushed
    // before the word "cd" so that the pieces stay in text order.
    for (std::size_t x = 0; x < block.size(); x = end[x]) {
        if (end[x] - x == 1) {
            if (run_length == 0)
                run_start = x;
            ++run_length;
            continue;
        }
        flush_run();
        word(block.substr(x, end[x] - x));
    }
    flush_run();
}

} // namespace orv
