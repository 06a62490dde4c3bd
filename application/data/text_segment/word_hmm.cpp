/*
 * Cuts a run into words with a four-state hidden Markov model. Loading copies the tables into
 * fixed arrays indexed by state, with HMM_UNSEEN wherever the model gives no value. A cut splits
 * off the Han runs, which cut_han labels and cuts, and scans the other runs for numbers and
 * letters. The model must be loaded before the first cut.
 */
#include "data/text_segment/word_hmm.h"

#include "data/text_segment/han_characters.h"
#include "data/text_segment/hmm_tables.h"
#include "data/text_segment/text_blocks.h"

#include <vector>

namespace orv
{

namespace
{

// The values index the arrays and must match the state numbers in the model file, which follow the
// order of the names. Ties are also decided by comparing them.
enum State : std::size_t { B, E, M, S };

// The states that may come before each state.
constexpr std::array<std::array<State, 2>, 4> BEFORE{{
    {E, S}, // B
    {B, M}, // E
    {M, B}, // M
    {S, E}, // S
}};

// The end of the run of letters and digits at i, with its decimal part and
// per cent sign.
std::size_t number_run_end(std::u32string_view text, std::size_t i)
{
    while (i < text.size() && is_ascii_alnum(text[i]))
        ++i;
    // A full stop counts only with a digit after it, and only once: "3.14%" is one piece, while
    // "1.2.3" gives "1.2", "." and "3".
    if (i + 1 < text.size() && text[i] == U'.' && is_ascii_digit(text[i + 1])) {
        i += 2;
        while (i < text.size() && is_ascii_digit(text[i]))
            ++i;
    }
    if (i < text.size() && text[i] == U'%')
        ++i;
    return i;
}

} // namespace

bool WordHmm::load(const std::string& path)
{
    const std::optional<HmmTables> tables = read_hmm_tables(path);
    // The exact list of names is required because its order is what makes the file's state numbers
    // agree with the enum.
    if (!tables || tables->states != std::vector<std::string>{"B", "E", "M", "S"})
        return false;
    for (auto& row : trans_)
        row.fill(HMM_UNSEEN);
    emit_.clear();
    for (std::size_t from = 0; from < STATES; ++from) {
        start_[from] = tables->start[from];
        for (const auto& [to, p] : tables->trans[from])
            trans_[from][std::size_t(to)] = p;
    }
    for (const auto& [c, entries] : tables->emit) {
        std::array<double, STATES>& row = emit_[c];
        row.fill(HMM_UNSEEN);
        for (const auto& [state, p] : entries)
            row[std::size_t(state)] = p;
    }
    return true;
}

// Returns a reference to the stored row, or to a shared row of HMM_UNSEEN for an unknown
// character, so nothing is copied per character.
const std::array<double, WordHmm::STATES>& WordHmm::emission(char32_t c) const
{
    static constexpr std::array<double, STATES> unseen{HMM_UNSEEN, HMM_UNSEEN, HMM_UNSEEN, HMM_UNSEEN};
    const auto found = emit_.find(c);
    return found == emit_.end() ? unseen : found->second;
}

void WordHmm::cut(std::u32string_view run, const std::function<void(std::u32string_view)>& take) const
{
    // Outside Han text: number and letter runs, and what lies between them.
    const auto cut_other = [&take](std::u32string_view other) {
        // piece marks the start of what has not been handed over. In "--ab" the scan stops at
        // index 2, hands over "--", then "ab", and moves both indexes to 4.
        std::size_t piece = 0;
        for (std::size_t at = 0; at < other.size();) {
            if (!is_ascii_alnum(other[at])) {
                ++at;
                continue;
            }
            const std::size_t stop = number_run_end(other, at);
            if (at > piece)
                take(other.substr(piece, at - piece));
            take(other.substr(at, stop - at));
            piece = at = stop;
        }
        if (other.size() > piece)
            take(other.substr(piece));
    };
    split_han_runs(
        run, [&](std::u32string_view han) { cut_han(han, take); }, cut_other);
}

// score[t][y] is the best log probability of labelling the characters up to t with state y at t;
// back[t][y] is the state before it. The run must not be empty, as han[0] and score[n - 1] are
// read.
void WordHmm::cut_han(std::u32string_view han, const std::function<void(std::u32string_view)>& take) const
{
    const std::size_t n = han.size();
    std::vector<std::array<double, STATES>> score(n);
    std::vector<std::array<State, STATES>> back(n);
    const auto& first = emission(han[0]);
    for (std::size_t y = 0; y < STATES; ++y)
        score[0][y] = start_[y] + first[y];
    for (std::size_t t = 1; t < n; ++t) {
        const auto& emit = emission(han[t]);
        for (std::size_t y = 0; y < STATES; ++y) {
            bool any = false;
            // Only the two states that can come before y are tried, so a path can't hold an
            // impossible pair such as B then S. The first one is taken whatever its score, which
            // sets the back pointer.
            for (const State y0 : BEFORE[y]) {
                const double s = score[t - 1][y0] + trans_[y0][y] + emit[y];
                // Equal scores go to the greater state name.
                if (!any || s > score[t][y] || (s == score[t][y] && y0 > back[t][y])) {
                    score[t][y] = s;
                    back[t][y] = y0;
                }
                any = true;
            }
        }
    }
    // The last character ends a word or stands alone.
    State state = score[n - 1][S] >= score[n - 1][E] ? S : E;
    std::vector<State> path(n);
    // At t = 0 the state read from back[0] is just its initial fill and is not used again.
    for (std::size_t t = n; t-- > 0;) {
        path[t] = state;
        state = back[t][state];
    }

    // Within a path, M and E follow only B or M, so begin belongs to the word being closed.
    // Starting it at 0 also covers a path that opens with M or E.
    std::size_t begin = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (path[i] == B) {
            begin = i;
        } else if (path[i] == E) {
            take(han.substr(begin, i + 1 - begin));
            next = i + 1;
        } else if (path[i] == S) {
            take(han.substr(i, 1));
            next = i + 1;
        }
    }
    if (next < n)
        take(han.substr(next));
}

} // namespace orv
