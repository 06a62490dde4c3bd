/*
 * Writes JSON values as JSON text or as Python repr text, and Qt values as Python str text by
 * converting them to JSON first. Both writers walk arrays and objects recursively and share one
 * float formatter, which the JSON side bypasses for NaN and infinities. They also share one UTF-8
 * decoder, so strings are escaped by whole code points and not by bytes. No state is kept between
 * calls.
 */
#include "tool/utility/python_json.h"

#include <QChar>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace orv {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes UTF-8; a malformed sequence yields U+FFFD so that output stays valid.
std::vector<char32_t> code_points(const std::string& text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        int extra = 0;
        char32_t cp = 0;
        // Smallest code point that needs this sequence length; anything below it is an overlong
        // form. The bytes C0 80 decode to 0, which is under 0x80, and are rejected.
        char32_t min = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            out.push_back(REPLACEMENT);
            ++i;
            continue;
        }
        size_t j = 1;
        // Stops at the end of the text or at the first byte that is no continuation byte, so j
        // ends as the number of bytes consumed, lead byte included.
        for (; j <= size_t(extra) && i + j < n && (s[i + j] & 0xC0) == 0x80; ++j)
            cp = (cp << 6) | (s[i + j] & 0x3F);
        if (j != size_t(extra) + 1 || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(REPLACEMENT);
            // Skips just the consumed bytes, so the byte that broke the sequence is read again on
            // its own: E2 82 41 gives one U+FFFD and then "A".
            i += j;
            continue;
        }
        out.push_back(cp);
        i += j;
    }
    return out;
}

// Does not check for surrogates or values above 0x10FFFF; the callers pass code points from
// code_points, which has already replaced those.
void append_utf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

void append_hex(std::string& out, const char* prefix, unsigned value, int digits)
{
    // The longest use is "\U" with eight digits, 11 bytes with the terminating zero. The digit
    // count is a minimum width, padded with zeros.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%0*x", prefix, digits, value);
    out += buf;
}

std::string json_string(const std::string& text, bool ensure_ascii)
{
    std::string out = "\"";
    for (char32_t cp : code_points(text)) {
        // In these cases "continue" goes on to the next character of the loop; only the default
        // case reaches the numeric escapes below.
        switch (cp) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\b': out += "\\b"; continue;
        case '\f': out += "\\f"; continue;
        default: break;
        }
        if (cp < 0x20 || (ensure_ascii && cp == 0x7F)) {
            append_hex(out, "\\u", cp, 4);
        } else if (ensure_ascii && cp > 0x7F) {
            if (cp > 0xFFFF) {
                const char32_t v = cp - 0x10000;
                append_hex(out, "\\u", 0xD800 | (v >> 10), 4);
                append_hex(out, "\\u", 0xDC00 | (v & 0x3FF), 4);
            } else {
                append_hex(out, "\\u", cp, 4);
            }
        } else {
            append_utf8(out, cp);
        }
    }
    out += '"';
    return out;
}

// Non-finite values are handled here because JSON text spells them differently from the repr,
// which has "nan" and "inf".
std::string json_float(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return py_float_repr(value);
}

// Appends value to out. depth is the nesting level of the value itself: its items go one level
// deeper, and its closing bracket returns to depth.
void dump(std::string& out, const Json& value, int indent, bool ensure_ascii, int depth)
{
    const bool pretty = indent >= 0;
    const std::string item_sep = pretty ? "," : ", ";
    // Must be called only when pretty, since a negative indent would turn into a huge size_t. An
    // indent of 0 still breaks the lines but adds no spaces.
    auto newline = [&](int level) {
        out += '\n';
        out.append(size_t(indent) * size_t(level), ' ');
    };
    switch (value.type()) {
    case Json::value_t::null: out += "null"; return;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); return;
    case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); return;
    case Json::value_t::number_float: out += json_float(value.get<double>()); return;
    case Json::value_t::string: out += json_string(value.get_ref<const std::string&>(), ensure_ascii); return;
    case Json::value_t::array: {
        // Empty containers stay on one line even in the indented layout.
        if (value.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const Json& item : value) {
            if (!first)
                out += item_sep;
            first = false;
            if (pretty)
                newline(depth + 1);
            dump(out, item, indent, ensure_ascii, depth + 1);
        }
        if (pretty)
            newline(depth);
        out += ']';
        return;
    }
    case Json::value_t::object: {
        if (value.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += item_sep;
            first = false;
            if (pretty)
                newline(depth + 1);
            out += json_string(it.key(), ensure_ascii);
            out += ": ";
            dump(out, it.value(), indent, ensure_ascii, depth + 1);
        }
        if (pretty)
            newline(depth);
        out += '}';
        return;
    }
    case Json::value_t::binary:
    case Json::value_t::discarded: break;
    }
    // May be reached deep inside a container with out half written; json_dumps owns that string,
    // so the exception discards the partial text.
    throw std::invalid_argument("value is not JSON serializable");
}

// Printable in the sense of the repr rules: not a control, format, surrogate,
// private-use, unassigned or separator character (the plain space excepted).
bool printable(char32_t cp)
{
    if (cp == ' ')
        return true;
    switch (QChar::category(cp)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return false;
    default: return true;
    }
}

std::string repr_string(const std::string& text)
{
    const std::vector<char32_t> cps = code_points(text);
    bool has_single = false;
    bool has_double = false;
    for (char32_t cp : cps) {
        has_single = has_single || cp == '\'';
        has_double = has_double || cp == '"';
    }
    // Double quotes are used only when the text has a single quote and no double quote: it's
    // becomes "it's". With both kinds present, single quotes enclose the text and the inner single
    // quotes are escaped.
    const char quote = has_single && !has_double ? '"' : '\'';
    std::string out(1, quote);
    for (char32_t cp : cps) {
        if (cp == char32_t(quote) || cp == '\\') {
            out += '\\';
            out += char(cp);
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp < 0x20 || cp == 0x7F) {
            append_hex(out, "\\x", cp, 2);
        } else if (cp < 0x7F || printable(cp)) {
            append_utf8(out, cp);
        } else if (cp <= 0xFF) {
            append_hex(out, "\\x", cp, 2);
        } else if (cp <= 0xFFFF) {
            append_hex(out, "\\u", cp, 4);
        } else {
            append_hex(out, "\\U", cp, 8);
        }
    }
    out += quote;
    return out;
}

// The value as JSON for its repr: dates and times travel as their str texts.
Json variant_json(const QVariant& value)
{
    // Only an invalid QVariant becomes null, hence "None"; a null value that still has a type
    // takes the branch of that type.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return nullptr;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::UInt:
    // Kept apart from the signed types so that values above the signed 64-bit maximum do not turn
    // negative.
    case QMetaType::ULongLong:
        return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        // A float is widened first, so its text shows the digits of the double: 0.1f gives
        // 0.10000000149011612.
        return value.toDouble();
    case QMetaType::QVariantList: {
        Json list = Json::array();
        for (const QVariant& item : value.toList())
            list.push_back(variant_json(item));
        return list;
    }
    case QMetaType::QVariantMap: {
        Json map = Json::object();
        // toMap returns a new map, so the loop needs this named copy for begin and end to belong
        // to the same one.
        const QVariantMap items = value.toMap();
        for (auto it = items.begin(); it != items.end(); ++it)
            map[it.key().toStdString()] = variant_json(it.value());
        return map;
    }
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate).toStdString();
    case QMetaType::QDateTime:
        return iso_datetime(value.toDateTime(), QLatin1Char(' ')).toStdString();
    default:
        return value.toString().toStdString();
    }
}

} // namespace

std::string py_float_repr(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";

    // Shortest round-trip digits and their exponent, then the repr layout:
    // positional while the decimal point falls within -4 < point <= 16.
    char buf[64];
    // Without a precision argument, to_chars picks the fewest digits that read back as the same
    // value; 2023.0 gives "2.023e+03".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string sci(buf, res.ptr);
    const size_t e_pos = sci.find('e');
    std::string mantissa = sci.substr(0, e_pos);
    const int exponent = std::stoi(sci.substr(e_pos + 1));
    std::string sign;
    // The sign is taken off so that the digit counts below hold digits only. Negative zero keeps
    // its sign and comes out as "-0.0".
    if (!mantissa.empty() && mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;

    // Number of digits before the decimal point, zero or negative for values below 0.1 and up to
    // 1: 2023.0 has exponent 3 and point 4.
    const int point = exponent + 1;
    std::string out = sign;
    // 0.0001 has point -3 and stays positional, while 1e-05 has point -4 and takes an exponent. At
    // the upper end 1e16 has point 17 and becomes "1e+16".
    if (point > -4 && point <= 16) {
        const int count = int(digits.size());
        // The three layouts by example: 0.05 has digits "5" and point -1, giving "0." + "0" + "5";
        // 2023.0 has as many digits as its point, so ".0" is added; 12.5 has digits "125" and
        // point 2 and is cut after "12".
        if (point <= 0) {
            out += "0." + std::string(size_t(-point), '0') + digits;
        } else if (point >= count) {
            out += digits + std::string(size_t(point - count), '0') + ".0";
        } else {
            out += digits.substr(0, size_t(point)) + "." + digits.substr(size_t(point));
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1)
        out += "." + digits.substr(1);
    char exp_text[16];
    // The exponent has at least two digits, as in "1e-05", and three where needed, as in "1e+100".
    std::snprintf(exp_text, sizeof exp_text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + exp_text;
}

std::string json_dumps(const Json& value, int indent, bool ensure_ascii)
{
    std::string out;
    dump(out, value, indent, ensure_ascii, 0);
    return out;
}

// Items recurse through this function and not through py_str, so strings inside lists and maps are
// quoted even when the outer call came from py_str.
std::string py_repr(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null: return "None";
    case Json::value_t::boolean: return value.get<bool>() ? "True" : "False";
    case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float: return py_float_repr(value.get<double>());
    case Json::value_t::string: return repr_string(value.get_ref<const std::string&>());
    case Json::value_t::array: {
        std::string out = "[";
        bool first = true;
        for (const Json& item : value) {
            if (!first)
                out += ", ";
            first = false;
            out += py_repr(item);
        }
        return out + "]";
    }
    case Json::value_t::object: {
        std::string out = "{";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ", ";
            first = false;
            out += repr_string(it.key()) + ": " + py_repr(it.value());
        }
        return out + "}";
    }
    case Json::value_t::binary:
    case Json::value_t::discarded: break;
    }
    throw std::invalid_argument("value has no text form");
}

std::string py_str(const Json& value)
{
    // A top-level string is returned byte for byte, without the decoding that replaces malformed
    // UTF-8 in the other forms.
    return value.is_string() ? value.get<std::string>() : py_repr(value);
}

// Dates become JSON strings on the way: alone a date prints bare, but inside a list it is quoted
// like any text, as in ['2024-01-05'].
std::string py_str(const QVariant& value)
{
    return py_str(variant_json(value));
}

QString iso_datetime(const QDateTime& value, QChar separator)
{
    const QTime time = value.time();
    QString text = value.date().toString(QStringLiteral("yyyy-MM-dd")) + separator +
                   time.toString(QStringLiteral("HH:mm:ss"));
    // Milliseconds are scaled to microseconds and padded to six digits: 5 ms becomes 5000 and
    // prints as ".005000".
    if (time.msec() != 0)
        text += QStringLiteral(".%1").arg(time.msec() * 1000, 6, 10, QLatin1Char('0'));
    return text;
}

} // namespace orv
