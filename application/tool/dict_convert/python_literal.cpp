/*
 * Parses a restricted Python literal into a tree of PythonValue by recursive descent. The table
 * method finds the assignment and calls value, which picks a parser by the next character;
 * dictionaries and tuples call value again for their parts. All of them share one cursor, pos_: a
 * parser starts on the first character of its construct and leaves the cursor just behind the
 * last. Errors throw at once, so no partial tree is returned.
 */
#include "tool/dict_convert/python_literal.h"

#include "data/text_segment/utf32_text.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace orv
{

namespace
{

class Reader
{
  public:
    explicit Reader(const std::string& source) : s_(source) {}

    PythonValue table()
    {
        // The assignment starts a line of its own, after the module's imports.
        std::size_t at = s_.rfind("\nP=");
        // A test for a source that begins with the assignment, which has no line feed before it.
        // Otherwise the last line starting with "P=" is taken, and the else branch steps over its
        // line feed.
        if (s_.rfind("P=", 0) == 0)
            at = 0;
        else if (at == std::string::npos)
            fail("no assignment to P");
        else
            ++at;
        // Skips "P=" itself. In "import sys\nP={}" the line feed is at 10, so at is 11 and the
        // literal starts at 13.
        pos_ = at + 2;
        PythonValue value = this->value();
        skip_blanks();
        if (pos_ != s_.size())
            fail("text after the literal");
        return value;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const
    {
        throw std::runtime_error(what + " at offset " + std::to_string(pos_));
    }

    void skip_blanks()
    {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }

    // Skips blanks and takes c when it comes next.
    bool take(char c)
    {
        // The blanks stay skipped even when c does not follow, so a failed take may still move the
        // cursor.
        skip_blanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    PythonValue value()
    {
        skip_blanks();
        if (pos_ >= s_.size())
            fail("end of the source");
        // The character is only looked at, not consumed: each parser steps over its own opening
        // mark.
        const char c = s_[pos_];
        if (c == '{')
            return dict();
        if (c == '(')
            return tuple();
        if (c == '\'' || c == '"')
            return text();
        if (c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'))
            return number();
        fail(std::string("unexpected character '") + c + "'");
    }

    PythonValue dict()
    {
        ++pos_;
        PythonValue result;
        result.kind = PythonValue::Kind::Dict;
        // Testing for the closing brace before each item admits both an empty dictionary and a
        // comma after the last item. Without a comma, the brace has to follow at once. Repeated
        // keys are all kept.
        while (!take('}')) {
            PythonValue key = value();
            if (!take(':'))
                fail("':' expected");
            result.items.emplace_back(std::move(key), value());
            if (!take(',')) {
                if (!take('}'))
                    fail("',' or '}' expected");
                break;
            }
        }
        return result;
    }

    PythonValue tuple()
    {
        ++pos_;
        PythonValue result;
        result.kind = PythonValue::Kind::Tuple;
        // The same scheme as in dict. "()" and "(1,)" are accepted, and "(1)" gives a tuple of one
        // element, where Python would see a plain number.
        while (!take(')')) {
            result.elements.push_back(value());
            if (!take(',')) {
                if (!take(')'))
                    fail("',' or ')' expected");
                break;
            }
        }
        return result;
    }

    std::uint32_t hex(std::size_t digits)
    {
        std::uint32_t c = 0;
        const char* begin = s_.data() + pos_;
        // from_chars stops at the first character that is no hexadecimal digit, so comparing end
        // demands the full count: "4e2d" gives 0x4E2D, while "4e2x" is refused.
        const auto [end, error] = std::from_chars(begin, begin + digits, c, 16);
        if (error != std::errc() || end != begin + digits || pos_ + digits > s_.size())
            fail("bad escape");
        pos_ += digits;
        return c;
    }

    PythonValue text()
    {
        // Remembers which quote opened the string, so the other kind may stand inside it
        // unescaped.
        const char quote = s_[pos_++];
        PythonValue result;
        result.kind = PythonValue::Kind::Text;
        while (true) {
            if (pos_ >= s_.size() || s_[pos_] == '\n')
                fail("unterminated string");
            const char c = s_[pos_++];
            if (c == quote)
                break;
            if (c != '\\') {
                result.text += c;
                continue;
            }
            if (pos_ >= s_.size())
                fail("unterminated string");
            switch (const char e = s_[pos_++]; e) {
            case 'u':
                result.text += u32_to_utf8(std::u32string(1, char32_t(hex(4))));
                break;
            case 'U':
                result.text += u32_to_utf8(std::u32string(1, char32_t(hex(8))));
                break;
            case 'n':
                result.text += '\n';
                break;
            case 't':
                result.text += '\t';
                break;
            case 'r':
                result.text += '\r';
                break;
            case '\\':
            case '\'':
            case '"':
                result.text += e;
                break;
            default:
                // Python would keep the backslash of an unknown escape; here it ends the reading,
                // so no text is taken over wrongly.
                fail("unknown escape");
            }
        }
        return result;
    }

    PythonValue number()
    {
        std::size_t end = pos_;
        // Collects every character a number may contain and leaves the grammar to from_chars.
        // "1-2" is collected whole, but the conversion stops at the minus sign, short of end, and
        // fails.
        while (end < s_.size() && s_.find_first_of("+-.0123456789eE", end) == end)
            ++end;
        const char* begin = s_.data() + pos_;
        // from_chars takes no leading plus.
        if (*begin == '+')
            ++begin;
        PythonValue result;
        const auto [stop, error] = std::from_chars(begin, s_.data() + end, result.number);
        if (error != std::errc() || stop != s_.data() + end)
            fail("bad number");
        pos_ = end;
        return result;
    }

    // Only a reference: the source has to outlive the reader, as it does in read_python_table.
    const std::string& s_;
    std::size_t pos_ = 0;
};

} // namespace

PythonValue read_python_table(const std::string& source)
{
    return Reader(source).table();
}

} // namespace orv
