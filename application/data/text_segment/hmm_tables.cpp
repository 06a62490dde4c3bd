/*
 * Reads a text model into tables indexed by state number or by character. The whole file is split
 * into fields first; one pass then gathers and sorts the state names, and a second fills the
 * tables, so the lines may come in any order. One bad line rejects the whole file.
 */
#include "data/text_segment/hmm_tables.h"

#include "data/text_segment/utf32_text.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>

namespace orv
{

namespace
{

// Runs of spaces give no empty fields, and a line of spaces gives none at all, which
// read_hmm_tables rejects. The fields are views into the caller's text.
std::vector<std::string_view> fields_of(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        if (space != 0)
            fields.push_back(line.substr(0, space));
        if (space == std::string_view::npos)
            break;
        line.remove_prefix(space + 1);
    }
    return fields;
}

bool read_number(std::string_view text, double& number)
{
    // from_chars stops at the first character it cannot use, so the end test refuses "0.5x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

// One code point, or 0 when the field holds anything else.
char32_t character_of(std::string_view field)
{
    const std::u32string text = utf8_to_u32(std::string(field));
    return text.size() == 1 ? text[0] : 0;
}

bool take_line(HmmTables& tables, const std::vector<std::string_view>& f)
{
    const auto state = [&tables](std::string_view name) { return tables.state(std::string(name)); };
    // The state is always found, because read_hmm_tables took the names from these same
    // three-field lines. The size test must come first, as it guards f[1] and f[2].
    if (f[0] == "start")
        return f.size() == 3 && read_number(f[2], tables.start[std::size_t(state(f[1]))]);
    if (f[0] == "trans") {
        double p = 0;
        // A wrong field count also becomes -1, so one test covers it and unknown names before f[3]
        // is read.
        const int from = f.size() == 4 ? state(f[1]) : -1;
        const int to = f.size() == 4 ? state(f[2]) : -1;
        if (from < 0 || to < 0 || !read_number(f[3], p))
            return false;
        tables.trans[std::size_t(from)].emplace_back(to, p);
        return true;
    }
    if (f[0] == "emit") {
        double p = 0;
        const int s = f.size() == 4 ? state(f[1]) : -1;
        const char32_t c = f.size() == 4 ? character_of(f[2]) : 0;
        if (s < 0 || c == 0 || !read_number(f[3], p))
            return false;
        tables.emit[c].emplace_back(s, p);
        return true;
    }
    if (f[0] == "states") {
        const char32_t c = f.size() >= 3 ? character_of(f[1]) : 0;
        if (c == 0)
            return false;
        std::vector<int>& states = tables.char_states[c];
        for (std::size_t i = 2; i < f.size(); ++i) {
            if (state(f[i]) < 0)
                return false;
            states.push_back(state(f[i]));
        }
        return true;
    }
    return false;
}

} // namespace

int HmmTables::state(const std::string& name) const
{
    const auto found = std::lower_bound(states.begin(), states.end(), name);
    return found != states.end() && *found == name ? int(found - states.begin()) : -1;
}

std::optional<HmmTables> read_hmm_tables(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Must outlive lines, whose fields point into it.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::vector<std::string_view>> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at)
            lines.push_back(fields_of(std::string_view(text).substr(at, end - at)));
        at = end + 1;
    }

    // Every state has a start probability: those lines name the states.
    HmmTables tables;
    for (const auto& fields : lines)
        if (fields.size() == 3 && fields[0] == "start")
            tables.states.emplace_back(fields[1]);
    // Sorting fixes the numbering: S, B, E in the file become B 0, E 1, S 2. It also brings
    // repeated names together for the check below, and state() needs this order for its binary
    // search.
    std::sort(tables.states.begin(), tables.states.end());
    if (tables.states.empty() ||
        std::adjacent_find(tables.states.begin(), tables.states.end()) != tables.states.end())
        return std::nullopt;
    // Both are sized before the second pass, which indexes them by state.
    tables.start.assign(tables.states.size(), 0.0);
    tables.trans.resize(tables.states.size());
    for (const auto& fields : lines)
        if (fields.empty() || !take_line(tables, fields))
            return std::nullopt;
    return tables;
}

} // namespace orv
