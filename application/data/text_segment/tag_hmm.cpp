/*
 * Cuts a run into words and gives each a tag, using a hidden Markov model whose states join a
 * position letter and a tag. Loading splits the state names into those two parts and lays the
 * moves out both as a matrix for scoring and as lists for finding which states can follow. A cut
 * separates Han text from the rest; Han runs go through viterbi, whose path of states cut_han
 * turns into words, while the rest is cut by character class alone. The model must be loaded
 * before the first cut.
 */
#include "data/text_segment/tag_hmm.h"

#include "data/text_segment/han_characters.h"
#include "data/text_segment/hmm_tables.h"
#include "data/text_segment/text_blocks.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace orv
{

namespace
{

// Unlike the finite HMM_UNSEEN, minus infinity swallows whatever is added to it, so a path over a
// missing move can't win against one with a finite score.
constexpr double NO_MOVE = -std::numeric_limits<double>::infinity();

bool is_number_char(char32_t c)
{
    return is_ascii_digit(c) || c == U'.';
}

} // namespace

bool TagHmm::load(const std::string& path)
{
    std::optional<HmmTables> tables = read_hmm_tables(path);
    // A model without character states is refused, as it is not a tagging model.
    if (!tables || tables->char_states.empty())
        return false;
    count_ = tables->states.size();
    position_.clear();
    tag_.clear();
    for (const std::string& name : tables->states) {
        // A name is a position letter, a slash and a tag of at least one character: "B/nr" gives
        // 'B' and "nr".
        if (name.size() < 3 || name[1] != '/' ||
            std::string_view("BEMS").find(name[0]) == std::string_view::npos)
            return false;
        position_.push_back(name[0]);
        tag_.push_back(name.substr(2));
    }
    start_ = tables->start;
    // One flat row per source state: with four states, the move from 1 to 2 is at index 1 * 4 + 2
    // = 6.
    trans_.assign(count_ * count_, NO_MOVE);
    targets_.assign(count_, {});
    for (std::size_t from = 0; from < count_; ++from)
        for (const auto& [to, p] : tables->trans[from]) {
            trans_[from * count_ + std::size_t(to)] = p;
            targets_[from].push_back(to);
        }
    emit_ = std::move(tables->emit);
    char_states_ = std::move(tables->char_states);
    return true;
}

// Overwrites the whole row, so the caller can use one buffer for every character. States that the
// model does not list for c get HMM_UNSEEN.
void TagHmm::emission(char32_t c, std::vector<double>& row) const
{
    row.assign(count_, HMM_UNSEEN);
    if (const auto found = emit_.find(c); found != emit_.end())
        for (const auto& [state, p] : found->second)
            row[std::size_t(state)] = p;
}

// Finds the best state for each character, keeping scores for the last two steps only and a back
// pointer for every step. The run must not be empty, since han[0] is read at once; split_han_runs
// hands over no empty runs.
std::vector<int> TagHmm::viterbi(std::u32string_view han) const
{
    const std::size_t n = han.size();
    std::vector<int> all(count_);
    for (std::size_t s = 0; s < count_; ++s)
        all[s] = int(s);
    // A character that the model does not know may take any state.
    const auto states_of = [&](char32_t c) -> const std::vector<int>& {
        const auto found = char_states_.find(c);
        return found == char_states_.end() ? all : found->second;
    };

    std::vector<double> emit;
    std::vector<double> previous(count_, NO_MOVE);
    std::vector<double> current(count_, NO_MOVE);
    // The entry for step t and state y is at t * count_ + y and holds the state before it. State
    // numbers must fit in 16 bits.
    std::vector<std::int16_t> back(n * count_, -1);

    // The states reached at the last step, in ascending order.
    std::vector<int> reached = states_of(han[0]);
    // Ascending order without repeats is what the tie rule further down relies on.
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    if (reached.empty())
        reached = all;
    emission(han[0], emit);
    for (const int y : reached)
        current[std::size_t(y)] = start_[std::size_t(y)] + emit[std::size_t(y)];

    std::vector<char> expected(count_);
    std::vector<int> from;
    std::vector<int> next;
    for (std::size_t t = 1; t < n; ++t) {
        // The last step's scores become previous; current then holds older ones and is cleared
        // before it is filled again.
        std::swap(previous, current);
        from.clear();
        std::fill(expected.begin(), expected.end(), 0);
        // A reached state without moves is dropped as a source, so it can't lead to the next
        // character as long as another reached state has moves.
        for (const int x : reached)
            if (!targets_[std::size_t(x)].empty()) {
                from.push_back(x);
                for (const int y : targets_[std::size_t(x)])
                    expected[std::size_t(y)] = 1;
            }
        // Only a model without moves out of every reached state gets here.
        if (from.empty())
            from = reached;
        // The character's own states that can follow; failing those, every
        // state that can follow; failing those, every state.
        next.clear();
        for (const int y : states_of(han[t]))
            if (expected[std::size_t(y)])
                next.push_back(y);
        if (next.empty())
            for (std::size_t y = 0; y < count_; ++y)
                if (expected[y])
                    next.push_back(int(y));
        if (next.empty())
            next = all;
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());

        emission(han[t], emit);
        std::fill(current.begin(), current.end(), NO_MOVE);
        for (const int y : next) {
            double best = NO_MOVE;
            int best_from = -1;
            // Ascending order and ">=": equal scores go to the greater state.
            for (const int y0 : from) {
                const double s = previous[std::size_t(y0)] +
                                 trans_[std::size_t(y0) * count_ + std::size_t(y)] + emit[std::size_t(y)];
                // The first source is taken whatever its score, even minus infinity. So each state
                // in next gets a valid back pointer, and the walk back can't meet the -1 fill.
                if (best_from < 0 || s >= best) {
                    best = s;
                    best_from = y0;
                }
            }
            current[std::size_t(y)] = best;
            back[t * count_ + std::size_t(y)] = std::int16_t(best_from);
        }
        reached = next;
    }

    // The states are in ascending order here too, so ">=" again gives a tie to the greater one.
    int state = reached.front();
    for (const int y : reached)
        if (current[std::size_t(y)] >= current[std::size_t(state)])
            state = y;
    std::vector<int> path(n);
    // Follows the back pointers from the last character to the first; step 0 has none, hence the
    // check.
    for (std::size_t t = n; t-- > 0;) {
        path[t] = state;
        if (t > 0)
            state = back[t * count_ + std::size_t(state)];
    }
    return path;
}

// Turns the path into words. For five characters with positions B, M, E, S, S it hands over
// characters 0 to 2, then 3, then 4. An M needs no action, as the word stays open until its E.
// next is the index of the first character not yet handed over.
void TagHmm::cut_han(std::u32string_view han, const Take& take) const
{
    const std::vector<int> path = viterbi(han);
    const std::size_t n = han.size();
    std::size_t begin = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t state = std::size_t(path[i]);
        if (position_[state] == 'B') {
            begin = i;
        } else if (position_[state] == 'E') {
            take(han.substr(begin, i + 1 - begin), tag_[state]);
            next = i + 1;
        } else if (position_[state] == 'S') {
            take(han.substr(i, 1), tag_[state]);
            next = i + 1;
        }
    }
    // A path that ends in B or M leaves a word open. What remains is handed over as one piece,
    // with the tag of its first character's state.
    if (next < n)
        take(han.substr(next), tag_[std::size_t(path[next])]);
}

void TagHmm::cut(std::u32string_view run, const Take& take) const
{
    static const std::string number = "m";
    static const std::string latin = "eng";
    static const std::string other = "x";
    // The number test comes first, because a digit would pass the letter test as well. So "3.5kg"
    // gives "3.5" and "kg", while "a1.5" gives "a1" and ".5": a run that starts with a letter
    // takes in digits but stops at the full stop.
    const auto cut_other = [&take](std::u32string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            std::size_t end = i + 1;
            if (is_number_char(text[i])) {
                while (end < text.size() && is_number_char(text[end]))
                    ++end;
                take(text.substr(i, end - i), number);
            } else if (is_ascii_alnum(text[i])) {
                while (end < text.size() && is_ascii_alnum(text[end]))
                    ++end;
                take(text.substr(i, end - i), latin);
            } else {
                // The full stop has to end this run, since it starts a number run of its own.
                while (end < text.size() && !is_ascii_alnum(text[end]) && text[end] != U'.')
                    ++end;
                take(text.substr(i, end - i), other);
            }
            i = end;
        }
    };
    split_han_runs(
        run, [&](std::u32string_view han) { cut_han(han, take); }, cut_other);
}

} // namespace orv
