// zh_hmm_convert <start> <trans> <emit> [<char states>] <model out>:
// turns the word list package's hidden Markov model tables (generated Python
// modules) into the segmenter's model file: "start <state> <log p>",
// "trans <from> <to> <log p>", "emit <state> <char> <log p>" and, with the
// fourth table, "states <char> <state>..." lines. A state is a position
// letter (B, M, E, S), or a position letter and a part-of-speech tag written
// "B/nr". Numbers are written so that they read back to the same double.
#include "tool/dict_convert/python_literal.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace
{

using orv::PythonValue;

// Reads the module as raw bytes and puts the path before any parse error, since the parser knows
// only offsets and several tables are read in one run.
PythonValue read_table(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return orv::read_python_table(source);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(path) + ": " + error.what());
    }
}

// Hands back the same object it was given, so a check can stand inside a loop header without
// copying the table or leaving a dangling reference.
const PythonValue& expect(const PythonValue& value, PythonValue::Kind kind, const char* what)
{
    if (value.kind != kind)
        throw std::runtime_error(std::string("unexpected table layout: ") + what);
    return value;
}

std::string state_name(const PythonValue& key)
{
    if (key.kind == PythonValue::Kind::Text && key.text.size() == 1)
        return key.text;
    // The key ('B', 'nr') becomes "B/nr". A tag holding a blank, a slash or a line feed is
    // refused, because it would shift the fields of the model line or blur the border between
    // letter and tag.
    if (key.kind == PythonValue::Kind::Tuple && key.elements.size() == 2 &&
        key.elements[0].kind == PythonValue::Kind::Text && key.elements[0].text.size() == 1 &&
        key.elements[1].kind == PythonValue::Kind::Text && !key.elements[1].text.empty() &&
        key.elements[1].text.find_first_of(" /\n") == std::string::npos)
        return key.elements[0].text + '/' + key.elements[1].text;
    throw std::runtime_error("unexpected table layout: a state");
}

std::string character(const PythonValue& key)
{
    expect(key, PythonValue::Kind::Text, "a character");
    // The model file separates fields by blanks and entries by line feeds, so a character of that
    // kind could not be read back.
    if (key.text.empty() || key.text.find_first_of(" \n\r\t") != std::string::npos)
        throw std::runtime_error("unexpected table layout: a character");
    return key.text;
}

std::string number(const PythonValue& value)
{
    expect(value, PythonValue::Kind::Number, "a probability");
    char text[32];
    // Seventeen significant digits are enough to restore any IEEE double: 0.1 is written as
    // 0.10000000000000001. The longest result, with sign and three-digit exponent, takes 24
    // characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value.number);
    return text;
}

void write_model(std::ostream& out, const PythonValue& start, const PythonValue& trans,
                 const PythonValue& emit, const PythonValue* char_states)
{
    for (const auto& [state, p] : expect(start, PythonValue::Kind::Dict, "start").items)
        out << "start " << state_name(state) << ' ' << number(p) << '\n';
    // One line for each pair, in source order: {'B': {'E': -0.5}} gives "trans B E -0.5". The emit
    // table below is nested in the same way, with characters as the inner keys.
    for (const auto& [from, targets] : expect(trans, PythonValue::Kind::Dict, "trans").items)
        for (const auto& [to, p] : expect(targets, PythonValue::Kind::Dict, "trans row").items)
            out << "trans " << state_name(from) << ' ' << state_name(to) << ' ' << number(p) << '\n';
    for (const auto& [state, chars] : expect(emit, PythonValue::Kind::Dict, "emit").items)
        for (const auto& [c, p] : expect(chars, PythonValue::Kind::Dict, "emit row").items)
            out << "emit " << state_name(state) << ' ' << character(c) << ' ' << number(p) << '\n';
    // The pointer is null when the tool was called without the fourth table; the model then ends
    // after the emit lines.
    if (!char_states)
        return;
    for (const auto& [c, states] : expect(*char_states, PythonValue::Kind::Dict, "char states").items) {
        out << "states " << character(c);
        // All states of a character share one line; an empty tuple leaves the character alone on
        // it.
        for (const PythonValue& state : expect(states, PythonValue::Kind::Tuple, "char states row").elements)
            out << ' ' << state_name(state);
        out << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The count includes the program name: five for three tables and the output, six with the
    // character states.
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: zh_hmm_convert <start> <trans> <emit> [<char states>] <model out>\n";
        return 2;
    }
    try {
        const PythonValue start = read_table(argv[1]);
        const PythonValue trans = read_table(argv[2]);
        const PythonValue emit = read_table(argv[3]);
        // With three tables this is an unused default value; write_model gets its address only
        // when the fourth table was read.
        const PythonValue char_states = argc == 6 ? read_table(argv[4]) : PythonValue();
        // The whole model is built in memory first. Opening the output truncates it, so a bad
        // table has to fail before that point to leave an existing model file as it was.
        std::ostringstream model;
        write_model(model, start, trans, emit, argc == 6 ? &char_states : nullptr);
        const char* out_path = argv[argc - 1];
        std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
        out << model.str();
        // Flushing pushes the buffered text out, so a full disk shows up here. A failed open is
        // caught here too, because the stream stays in its failed state.
        if (!out.flush())
            throw std::runtime_error(std::string("cannot write ") + out_path);
    } catch (const std::exception& error) {
        std::cerr << "zh_hmm_convert: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
