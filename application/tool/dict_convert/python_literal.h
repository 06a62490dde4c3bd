// Reads the model tables that the word list's package ships as generated
// Python modules: one assignment "P=<literal>" whose literal is made of
// dictionaries, tuples, quoted strings (with \u escapes) and numbers. Nothing
// is evaluated; anything else in the literal is refused.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orv
{

struct PythonValue {
    enum class Kind { Dict, Tuple, Text, Number };
    Kind kind = Kind::Number;
    std::vector<std::pair<PythonValue, PythonValue>> items; // Dict, in source order
    std::vector<PythonValue> elements;                      // Tuple
    std::string text;                                       // Text, UTF-8
    double number = 0;                                      // Number
};

// The value assigned to P in the module's source. Throws std::runtime_error
// naming the offset where the source is not such a literal.
PythonValue read_python_table(const std::string& source);

} // namespace orv
