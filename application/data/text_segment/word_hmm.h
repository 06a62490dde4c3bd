// WordHmm: cuts a run of characters that the word list does not hold into
// words, as the word list's package does for its plain cut. Han characters
// are labelled by Viterbi over the states B, M, E, S (begin, middle and end
// of a word, single character) and cut after each E and S; runs of ASCII
// letters and digits (with one decimal part and a per cent sign) stand
// alone, and the characters between them stay together. Read-only after
// loading; any thread may cut.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orv
{

class WordHmm
{
  public:
    // Reads the model file; false when it cannot be read or has other states.
    bool load(const std::string& path);

    // Hands every word of run to take, in order.
    void cut(std::u32string_view run, const std::function<void(std::u32string_view)>& take) const;

  private:
    static constexpr std::size_t STATES = 4; // B, E, M, S: in the order of their names

    void cut_han(std::u32string_view han, const std::function<void(std::u32string_view)>& take) const;
    const std::array<double, STATES>& emission(char32_t c) const;

    std::array<double, STATES> start_{};
    std::array<std::array<double, STATES>, STATES> trans_{};
    std::unordered_map<char32_t, std::array<double, STATES>> emit_;
};

} // namespace orv
