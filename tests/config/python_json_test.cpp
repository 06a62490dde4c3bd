// The Python-style text forms: each row gives a JSON input and the texts that
// json.dumps (compact, indent=4, ensure_ascii) and repr/str produce for it.
#include "tool/utility/python_json.h"

#include <QDateTime>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using orv::Json;

// The fields are filled by position, so a new row must give its texts in this order. The repr and
// str columns part ways where the top-level value is a string; numbers, null, true and containers
// have the same text in both.
struct TextCase {
    const char* input;
    const char* compact;   // json_dumps(v)
    // A comma ends its line without the space that the compact form puts after it, and an empty
    // object or array stays on one line as {} or [], even inside an indented parent.
    const char* indented;  // json_dumps(v, 4)
    const char* ascii;     // json_dumps(v, -1, true)
    const char* repr;
    // A top-level string comes out bare, without quotes or escapes, while strings inside a list or
    // object keep their repr form.
    const char* str;
};

// The number rows sit on both sides of the points where the notation changes: 1e15 is written out
// with a trailing .0 but 1e16 takes an exponent, and 0.0001 is written out but 0.00001 becomes
// 1e-05, with at least two exponent digits. Integers stay whole up to 18446744073709551615 (2^64 -
// 1). In a raw-byte row, a C++ \x escape swallows every hex digit after it, so a letter from a to
// f that follows one needs a split literal.
const TextCase text_cases[] = {
    {"{\"a\": 1, \"b\": [1, 2.5, null, true, false]}",
     "{\"a\": 1, \"b\": [1, 2.5, null, true, false]}",
     "{\n    \"a\": 1,\n    \"b\": [\n        1,\n        2.5,\n        null,\n        true,\n        false\n    ]\n}",
     "{\"a\": 1, \"b\": [1, 2.5, null, true, false]}",
     "{'a': 1, 'b': [1, 2.5, None, True, False]}",
     "{'a': 1, 'b': [1, 2.5, None, True, False]}"},
    {"{\"region\": \"North\", \"total\": 12.5}",
     "{\"region\": \"North\", \"total\": 12.5}",
     "{\n    \"region\": \"North\",\n    \"total\": 12.5\n}",
     "{\"region\": \"North\", \"total\": 12.5}",
     "{'region': 'North', 'total': 12.5}",
     "{'region': 'North', 'total': 12.5}"},
    {"[[\"a\", 1]]",
     "[[\"a\", 1]]",
     "[\n    [\n        \"a\",\n        1\n    ]\n]",
     "[[\"a\", 1]]",
     "[['a', 1]]",
     "[['a', 1]]"},
    {"2023.0",
     "2023.0",
     "2023.0",
     "2023.0",
     "2023.0",
     "2023.0"},
    {"1.0",
     "1.0",
     "1.0",
     "1.0",
     "1.0",
     "1.0"},
    {"-0.0",
     "-0.0",
     "-0.0",
     "-0.0",
     "-0.0",
     "-0.0"},
    {"0.1",
     "0.1",
     "0.1",
     "0.1",
     "0.1",
     "0.1"},
    {"1e16",
     "1e+16",
     "1e+16",
     "1e+16",
     "1e+16",
     "1e+16"},
    {"1e15",
     "1000000000000000.0",
     "1000000000000000.0",
     "1000000000000000.0",
     "1000000000000000.0",
     "1000000000000000.0"},
    {"0.0001",
     "0.0001",
     "0.0001",
     "0.0001",
     "0.0001",
     "0.0001"},
    {"0.00001",
     "1e-05",
     "1e-05",
     "1e-05",
     "1e-05",
     "1e-05"},
    {"1.5e300",
     "1.5e+300",
     "1.5e+300",
     "1.5e+300",
     "1.5e+300",
     "1.5e+300"},
    {"0.3333333333333333",
     "0.3333333333333333",
     "0.3333333333333333",
     "0.3333333333333333",
     "0.3333333333333333",
     "0.3333333333333333"},
    {"5e-324",
     "5e-324",
     "5e-324",
     "5e-324",
     "5e-324",
     "5e-324"},
    {"1.7976931348623157e308",
     "1.7976931348623157e+308",
     "1.7976931348623157e+308",
     "1.7976931348623157e+308",
     "1.7976931348623157e+308",
     "1.7976931348623157e+308"},
    {"12345678901234567890.0",
     "1.2345678901234567e+19",
     "1.2345678901234567e+19",
     "1.2345678901234567e+19",
     "1.2345678901234567e+19",
     "1.2345678901234567e+19"},
    {"123456789.125",
     "123456789.125",
     "123456789.125",
     "123456789.125",
     "123456789.125",
     "123456789.125"},
    {"-5",
     "-5",
     "-5",
     "-5",
     "-5",
     "-5"},
    {"18446744073709551615",
     "18446744073709551615",
     "18446744073709551615",
     "18446744073709551615",
     "18446744073709551615",
     "18446744073709551615"},
    {"null",
     "null",
     "null",
     "null",
     "None",
     "None"},
    {"true",
     "true",
     "true",
     "true",
     "True",
     "True"},
    {"{}",
     "{}",
     "{}",
     "{}",
     "{}",
     "{}"},
    {"[]",
     "[]",
     "[]",
     "[]",
     "[]",
     "[]"},
    {"{\"e\": {}, \"l\": []}",
     "{\"e\": {}, \"l\": []}",
     "{\n    \"e\": {},\n    \"l\": []\n}",
     "{\"e\": {}, \"l\": []}",
     "{'e': {}, 'l': []}",
     "{'e': {}, 'l': []}"},
    {"\"中文\"",
     "\"中文\"",
     "\"中文\"",
     "\"\\u4e2d\\u6587\"",
     "'中文'",
     "中文"},
    {"\"😀\"",
     "\"😀\"",
     "\"😀\"",
     "\"\\ud83d\\ude00\"",
     "'😀'",
     "😀"},
    {"\"\\u0001\\n\\t\\\"\\\\\\r\\b\\f\"",
     "\"\\u0001\\n\\t\\\"\\\\\\r\\b\\f\"",
     "\"\\u0001\\n\\t\\\"\\\\\\r\\b\\f\"",
     "\"\\u0001\\n\\t\\\"\\\\\\r\\b\\f\"",
     "'\\x01\\n\\t\"\\\\\\r\\x08\\x0c'",
     "\x01\n\x09\"\\\x0d\x08\x0c"},
    {"\"\\u007f\"",
     "\"\x7f\"",
     "\"\x7f\"",
     "\"\\u007f\"",
     "'\\x7f'",
     "\x7f"},
    {"\"it's\"",
     "\"it's\"",
     "\"it's\"",
     "\"it's\"",
     "\"it's\"",
     "it's"},
    {"\"say \\\"hi\\\"\"",
     "\"say \\\"hi\\\"\"",
     "\"say \\\"hi\\\"\"",
     "\"say \\\"hi\\\"\"",
     "'say \"hi\"'",
     "say \"hi\""},
    {"\"it's \\\"x\\\"\"",
     "\"it's \\\"x\\\"\"",
     "\"it's \\\"x\\\"\"",
     "\"it's \\\"x\\\"\"",
     "'it\\'s \"x\"'",
     "it's \"x\""},
    {"\"\\u00a0\\u200b\\u0085\"",
     "\"\xc2\xa0\xe2\x80\x8b\xc2\x85\"",
     "\"\xc2\xa0\xe2\x80\x8b\xc2\x85\"",
     "\"\\u00a0\\u200b\\u0085\"",
     "'\\xa0\\u200b\\x85'",
     "\xc2\xa0\xe2\x80\x8b\xc2\x85"},
    {"\"\\udb40\\udc01\"",
     "\"\xf3\xa0\x80\x81\"",
     "\"\xf3\xa0\x80\x81\"",
     "\"\\udb40\\udc01\"",
     "'\\U000e0001'",
     "\xf3\xa0\x80\x81"},
    {"\"back\\\\slash\"",
     "\"back\\\\slash\"",
     "\"back\\\\slash\"",
     "\"back\\\\slash\"",
     "'back\\\\slash'",
     "back\\slash"},
    {"{\"名字\": [\"é\", {\"k\": null}]}",
     "{\"名字\": [\"é\", {\"k\": null}]}",
     "{\n    \"名字\": [\n        \"é\",\n        {\n            \"k\": null\n        }\n    ]\n}",
     "{\"\\u540d\\u5b57\": [\"\\u00e9\", {\"k\": null}]}",
     "{'名字': ['é', {'k': None}]}",
     "{'名字': ['é', {'k': None}]}"},
};

class PythonTextForms : public testing::TestWithParam<TextCase> {};

TEST_P(PythonTextForms, MatchReferenceTexts)
{
    const TextCase& c = GetParam();
    // Parsing has to keep integers and reals apart, or 2023.0 would lose its .0 in the texts
    // below.
    const Json value = Json::parse(c.input);
    EXPECT_EQ(orv::json_dumps(value), c.compact);
    EXPECT_EQ(orv::json_dumps(value, 4), c.indented);
    // An indent of -1 selects the same one-line layout as the default; it is passed here to reach
    // the third argument.
    EXPECT_EQ(orv::json_dumps(value, -1, true), c.ascii);
    EXPECT_EQ(orv::py_repr(value), c.repr);
    EXPECT_EQ(orv::py_str(value), c.str);
}

// With no name generator, gtest numbers the tests by row from 0, so a failure ending in /3 is the
// 2023.0 row, and inserting a row shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Table, PythonTextForms, testing::ValuesIn(text_cases));

TEST(PythonJson, NonFiniteRealsUseTheirJsonAndReprSpellings)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Standard JSON has no literal for these values, so they cannot be rows of the table above and
    // are built directly.
    const Json values = Json::array({std::nan(""), inf, -inf});
    EXPECT_EQ(orv::json_dumps(values), "[NaN, Infinity, -Infinity]");
    EXPECT_EQ(orv::py_repr(values), "[nan, inf, -inf]");
}

// The str text of values as Qt carries them (cell values read from the workbook).
TEST(PythonJson, VariantValuesTakeTheirStrText)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        // The type held decides the text: a QDateTime at midnight still shows 00:00:00 where a
        // QDate shows the day alone, and an invalid variant is None where a null QString is empty.
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through double
        // would end in 2.
        QVariant value;
        // Fractions of a second have six digits and are left out when zero: 250 ms gives .250000.
        // List and map elements take their repr form, hence the quotes around 'a'.
        const char* str;
    } cases[] = {
        {QVariant(), "None"},
        {QVariant(2023.0), "2023.0"},
        {QVariant(12.5), "12.5"},
        {QVariant(0.1), "0.1"},
        {QVariant(1e15), "1000000000000000.0"},
        {QVariant(1e16), "1e+16"},
        {QVariant(0.0001), "0.0001"},
        {QVariant(0.00001), "1e-05"},
        {QVariant(-0.0), "-0.0"},
        {QVariant(std::nan("")), "nan"},
        {QVariant(-inf), "-inf"},
        {QVariant(float(0.5f)), "0.5"},
        {QVariant(17), "17"},
        {QVariant(qlonglong(9007199254740993LL)), "9007199254740993"},
        {QVariant(qulonglong(18446744073709551615ULL)), "18446744073709551615"},
        {QVariant(true), "True"},
        {QVariant(QStringLiteral("North")), "North"},
        {QVariant(QString()), ""},
        {QVariant(QDate(2024, 3, 5)), "2024-03-05"},
        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "2024-03-05 00:00:00"},
        {QVariant(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2, 250))), "2024-03-05 09:07:02.250000"},
        {QVariant(QVariantList{QStringLiteral("a"), 1.0, QVariant()}), "['a', 1.0, None]"},
        {QVariant(QVariantMap{{QStringLiteral("total"), 1e15}}), "{'total': 1000000000000000.0}"},
    };
    // The type name in the failure text helps to tell which row failed, as the loop does not
    // number them.
    for (const auto& c : cases)
        EXPECT_EQ(orv::py_str(c.value), c.str) << c.value.typeName();
}

TEST(PythonJson, IndentZeroBreaksLinesWithoutIndenting)
{
    // Zero and a negative indent differ: zero still breaks lines, with no spaces before the items,
    // while -1 keeps everything on one line.
    EXPECT_EQ(orv::json_dumps(Json::parse(R"({"a": [1]})"), 0), "{\n\"a\": [\n1\n]\n}");
}

TEST(PythonJson, KeepsInsertionOrderOfKeys)
{
    // The keys go in against alphabetical order, so a Json type that sorts its keys would put
    // alpha first and fail both checks.
    Json value = Json::object();
    value["zeta"] = 1;
    value["alpha"] = 2;
    EXPECT_EQ(orv::json_dumps(value), R"({"zeta": 1, "alpha": 2})");
    EXPECT_EQ(orv::py_repr(value), "{'zeta': 1, 'alpha': 2}");
}

TEST(PythonJson, DeleteCharacterIsEscapedOnlyForAscii)
{
    // DEL lies inside the 7-bit range, so a check for bytes of 0x80 and above would miss it in the
    // ASCII form.
    const Json value = "a\x7f";
    EXPECT_EQ(orv::json_dumps(value), "\"a\x7f\"");
    EXPECT_EQ(orv::json_dumps(value, -1, true), "\"a\\u007f\"");
}

TEST(PythonJson, MalformedUtf8BecomesReplacementCharacter)
{
    // The byte 0xFF cannot occur in UTF-8. It is put in through a std::string because parsing
    // would reject it, and writing must replace it with U+FFFD (bytes EF BF BD) rather than throw.
    const Json value = std::string("a\xff");
    EXPECT_EQ(orv::json_dumps(value), "\"a\xef\xbf\xbd\"");
    EXPECT_EQ(orv::json_dumps(value, -1, true), "\"a\\ufffd\"");
}

TEST(PythonJson, BinaryValuesHaveNoTextForm)
{
    // No JSON text parses to a binary value, so it is built through the API; both writers must
    // refuse it instead of inventing a form.
    const Json value = Json::binary({1, 2});
    EXPECT_THROW(orv::json_dumps(value), std::invalid_argument);
    EXPECT_THROW(orv::py_repr(value), std::invalid_argument);
}

} // namespace
