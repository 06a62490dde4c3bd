// The lexical grammar of VBA: turns module source into tokens that, joined,
// give back the source exactly (whitespace, comments and line continuations
// are tokens too), so a rewrite can change a few tokens and leave every other
// byte as it was.
#pragma once

#include <QString>

#include <vector>

namespace xl::vba
{

enum class TokenKind {
    Whitespace,       // spaces and tabs
    Newline,          // "\r\n", "\n" or "\r": ends a logical line
    LineContinuation, // " _" and its line break: joins two physical lines
    Comment,          // "'..." or "Rem ..." up to the end of the logical line
    Identifier,       // a name, with its type suffix if any (suffix field)
    Keyword,          // a reserved word (text as written; compare with is())
    Number,           // 12, 1.5E3, &HFF, &O17, with a type suffix if any
    String,           // "say ""hi""" (text as written, quotes included)
    Date,             // #1/31/2024#, #12:30 PM#
    BracketName,      // [A1], [Sheet1!B2:C3]
    Operator,         // + - * / \ ^ & = < > <= >= <> := . , ( ) : ; ! #
    Invalid,          // an unterminated string, date or bracket; a stray character
};

struct Token {
    TokenKind kind;
    QString text;
    int line;       // 1-based physical line of the first character
    QChar suffix{}; // type suffix of an identifier or number (% & ! # @ $ ^)

    // Case-insensitive comparison with a word or operator.
    bool is(const char* word) const { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
    bool isWord() const { return kind == TokenKind::Identifier || kind == TokenKind::Keyword; }
    bool isTrivia() const { return kind == TokenKind::Whitespace || kind == TokenKind::LineContinuation; }
    // The value of a string token without its quotes and with doubled quotes undone.
    QString stringValue() const;
};

std::vector<Token> tokenize(const QString& source);

// The text of tokens [from, to), as written.
QString joinedText(const std::vector<Token>& tokens, int from, int to);

// Whether `word` is one of VBA's reserved words (case-insensitive).
bool isKeyword(const QString& word);

} // namespace xl::vba
