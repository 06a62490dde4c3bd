/*
 * Checks the VBA tokenizer: which kind and text each piece of source gets, whether the pieces join
 * back into the source, and which line a piece reports. The table of cases goes through
 * describe(), which flattens the tokens into short strings so that a whole line of code is
 * compared at once. Because describe() drops whitespace, a lost or altered blank shows up only in
 * the join test, which reads the tokens directly. Line numbers and the undoing of doubled quotes
 * have tests of their own, since describe() passes on neither.
 */
#include "platform/excel/vba/tokenizer.h"

#include <gtest/gtest.h>

namespace
{

using xl::vba::Token;
using xl::vba::tokenize;
using xl::vba::TokenKind;

// Significant tokens as "kind:text" (whitespace left out).
std::vector<std::string> describe(const QString& source)
{
    // Indexed by the numeric value of TokenKind, so the order must follow the enum; a kind added
    // there needs its label here at the same position.
    static const char* names[] = {"ws",  "nl",  "cont", "comment", "id", "kw",
                                  "num", "str", "date", "bracket", "op", "invalid"};
    std::vector<std::string> out;
    for (const Token& token : tokenize(source)) {
        if (token.kind == TokenKind::Whitespace)
            continue;
        std::string text = token.text.toStdString();
        // The suffix character also stays in the token's text, so `a%` is described as "id:a%
        // suffix %".
        if (!token.suffix.isNull())
            text += std::string(" suffix ") + token.suffix.toLatin1();
        out.push_back(std::string(names[static_cast<int>(token.kind)]) + ":" + text);
    }
    return out;
}

struct LexCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* source;
    std::vector<std::string> tokens;
};

class Lexing : public ::testing::TestWithParam<LexCase>
{
};

TEST_P(Lexing, Tokens)
{
    EXPECT_EQ(describe(QString::fromUtf8(GetParam().source)), GetParam().tokens);
}

// The label's own colon comes first, so a lone colon reads "op::" and a named argument's := reads
// "op::=". Several cases pin down one character in different roles: & ends `b&` and `10&` as a
// suffix, opens `&HFF00&` as a number, and is an operator in `a & h`.
INSTANTIATE_TEST_SUITE_P(
    Grammar, Lexing,
    ::testing::Values(
        LexCase{"DoubledQuotes", "s = \"say \"\"hi\"\"\"", {"id:s", "op:=", "str:\"say \"\"hi\"\"\""}},
        LexCase{"UnterminatedString", "s = \"open\nx", {"id:s", "op:=", "invalid:\"open", "nl:\n", "id:x"}},
        LexCase{"Comment",
                "x = 1 ' note: \"not a string\"",
                {"id:x", "op:=", "num:1", "comment:' note: \"not a string\""}},
        LexCase{
            "RemAtStatementStart",
            "Rem whole line\nx = 1: Rem after colon",
            {"comment:Rem whole line", "nl:\n", "id:x", "op:=", "num:1", "op::", "comment:Rem after colon"}},
        LexCase{"RemAsMember", "x.Rem = 1", {"id:x", "op:.", "kw:Rem", "op:=", "num:1"}},
        LexCase{"Continuation", "x = a + _\r\n    b", {"id:x", "op:=", "id:a", "op:+", "cont:_\r\n", "id:b"}},
        LexCase{"CommentContinues", "' one _\n  two\nx", {"comment:' one _\n  two", "nl:\n", "id:x"}},
        LexCase{"UnderscoreInName", "my_var = 1", {"id:my_var", "op:=", "num:1"}},
        LexCase{
            "StatementsOnALine", "a = 1: b = 2", {"id:a", "op:=", "num:1", "op::", "id:b", "op:=", "num:2"}},
        LexCase{"DateLiteral", "d = #1/31/2024#", {"id:d", "op:=", "date:#1/31/2024#"}},
        LexCase{"TimeLiteral", "t = #12:30 PM#", {"id:t", "op:=", "date:#12:30 PM#"}},
        LexCase{"FileNumberIsNotADate", "Print #1, x", {"id:Print", "op:#", "num:1", "op:,", "id:x"}},
        LexCase{"BracketName",
                "v = [Sheet1!A1:B2].Value",
                {"id:v", "op:=", "bracket:[Sheet1!A1:B2]", "op:.", "id:Value"}},
        LexCase{"TypeSuffixes",
                "a% = b& + c! * d# - e@ & f$",
                {"id:a% suffix %", "op:=", "id:b& suffix &", "op:+", "id:c! suffix !", "op:*",
                 "id:d# suffix #", "op:-", "id:e@ suffix @", "op:&", "id:f$ suffix $"}},
        LexCase{"FunctionWithSuffix",
                "s = Left$(t, 2)",
                {"id:s", "op:=", "id:Left$ suffix $", "op:(", "id:t", "op:,", "num:2", "op:)"}},
        LexCase{"BangIsNotASuffix", "x = Me!Field", {"id:x", "op:=", "kw:Me", "op:!", "id:Field"}},
        LexCase{"NamedArgument",
                "r.Sort Key1:=r, Order1:=xlAscending",
                {"id:r", "op:.", "id:Sort", "id:Key1", "op::=", "id:r", "op:,", "id:Order1",
                 "op::=", "id:xlAscending"}},
        LexCase{"KeywordsAnyCase", "IF x tHeN eND iF", {"kw:IF", "id:x", "kw:tHeN", "kw:eND", "kw:iF"}},
        LexCase{"Numbers",
                "n = 1.5E3 + .25 + 7# + 10&",
                {"id:n", "op:=", "num:1.5E3", "op:+", "num:.25", "op:+", "num:7# suffix #", "op:+",
                 "num:10& suffix &"}},
        LexCase{"HexAndOctal",
                "c = &HFF00& + &O17 + &H1A",
                {"id:c", "op:=", "num:&HFF00& suffix &", "op:+", "num:&O17", "op:+", "num:&H1A"}},
        LexCase{"ConcatenationIsNotHex", "s = a & h", {"id:s", "op:=", "id:a", "op:&", "id:h"}},
        LexCase{"ComparisonOperators",
                "If a <> b And c >= d Or e <= f Then",
                {"kw:If", "id:a", "op:<>", "id:b", "kw:And", "id:c", "op:>=", "id:d", "kw:Or", "id:e",
                 "op:<=", "id:f", "kw:Then"}},
        LexCase{"MemberAccessAfterCall",
                "Cells(1, 2).Value",
                {"id:Cells", "op:(", "num:1", "op:,", "num:2", "op:)", "op:.", "id:Value"}},
        LexCase{"LeadingDotInWith",
                ".Range(\"A1\").Value = 1",
                {"op:.", "id:Range", "op:(", "str:\"A1\"", "op:)", "op:.", "id:Value", "op:=", "num:1"}}),
    [](const ::testing::TestParamInfo<LexCase>& info) { return info.param.name; });

TEST(Tokenizer, JoinedTokensGiveBackTheSource)
{
    // Puts the pieces most easily altered side by side: \r\n line ends, a continued comment, a
    // continued statement, doubled quotes and a tab before Rem. A tokenizer that turned \r\n into
    // \n would fail here.
    const QString source = QStringLiteral("Option Explicit\r\n' header _\r\n  continued\r\nSub A(): Dim s$: "
                                          "s = \"x\"\"y\" & [B2] _\r\n  & #1/2/2020#: End Sub\r\n\tRem tail");
    QString joined;
    for (const auto& token : tokenize(source))
        joined += token.text;
    EXPECT_EQ(joined, source);
}

TEST(Tokenizer, LinesCountPhysicalLines)
{
    const auto tokens = tokenize(QStringLiteral("a = 1 + _\r\n  2\nb = 3\rc = 4"));
    // Gives the line of the first token with exactly this text, so the texts looked up should
    // occur once in the source. A missing token gives -1, which matches no expected line.
    auto lineOf = [&](const char* text) {
        for (const auto& token : tokens)
            if (token.text == QLatin1String(text))
                return token.line;
        return -1;
    };
    EXPECT_EQ(lineOf("a"), 1);
    EXPECT_EQ(lineOf("2"), 2);
    EXPECT_EQ(lineOf("b"), 3);
    EXPECT_EQ(lineOf("c"), 4);
}

TEST(Tokenizer, StringValueUndoesDoubledQuotes)
{
    const auto tokens = tokenize(QStringLiteral("\"a \"\"b\"\" c\""));
    // The inner quotes must not split the literal; the check also guards the index below.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].stringValue(), QStringLiteral("a \"b\" c"));
}

} // namespace
