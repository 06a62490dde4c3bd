// TagHmm: cuts a run of characters that the word list does not hold into
// words with their part of speech, as the word list's package does for its
// tagged cut. Han characters are labelled by Viterbi over states that pair a
// position in the word (B, M, E, S) with a tag, each character limited to the
// states it was seen in; every word takes the tag of its last state. Outside
// Han text, runs of digits and full stops are "m", runs of ASCII letters and
// digits "eng", and the characters between them "x". Read-only after loading;
// any thread may cut.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv
{

class TagHmm
{
  public:
    using Take = std::function<void(std::u32string_view word, const std::string& tag)>;

    // Reads the model file; false when it cannot be read or is not a tagging model.
    bool load(const std::string& path);

    // Hands every word of run with its tag to take, in order.
    void cut(std::u32string_view run, const Take& take) const;

  private:
    void cut_han(std::u32string_view han, const Take& take) const;
    std::vector<int> viterbi(std::u32string_view han) const;
    // The emission log probability of every state for c.
    void emission(char32_t c, std::vector<double>& row) const;

    std::size_t count_ = 0;
    std::vector<char> position_;
    std::vector<std::string> tag_;
    std::vector<double> start_;
    std::vector<double> trans_;             // count_ × count_, from-major; -inf where no move is known
    std::vector<std::vector<int>> targets_; // the states each state may move to
    std::unordered_map<char32_t, std::vector<std::pair<int, double>>> emit_;
    std::unordered_map<char32_t, std::vector<int>> char_states_;
};

} // namespace orv
