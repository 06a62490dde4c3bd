// The tables of a hidden Markov model over characters, as the build derives
// them from the word list's package (tool/dict_convert/zh_hmm_convert): start,
// transition and emission log probabilities, and for the tagging model the
// states each character may take. States are numbered in the order of their
// names, so a higher number is a greater name.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv
{

// The log probability that a model gives what it never saw.
inline constexpr double HMM_UNSEEN = -3.14e100;

struct HmmTables {
    std::vector<std::string> states;
    std::vector<double> start;
    // For each state, the states it may move to, with the log probability.
    std::vector<std::vector<std::pair<int, double>>> trans;
    // For each character, the states that emit it, with the log probability.
    std::unordered_map<char32_t, std::vector<std::pair<int, double>>> emit;
    // For each character the tagging model knows, the states it may take.
    std::unordered_map<char32_t, std::vector<int>> char_states;

    // The number of the state of that name, or -1.
    int state(const std::string& name) const;
};

// Reads a model file; nothing when it cannot be read or is not well formed.
std::optional<HmmTables> read_hmm_tables(const std::string& path);

} // namespace orv
