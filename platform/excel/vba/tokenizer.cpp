/*
 * Turns VBA source into tokens that together cover every character. Lexer::next looks at the
 * character at pos_, picks the kind of token and its end, and hands both to push, which copies the
 * text, counts lines and moves pos_ forward. Some choices depend on earlier tokens:
 * statementStart_ tells whether Rem opens a comment, and previousIsValue tells a date or a decimal
 * from an operator. The order of the tests in next matters, since the operators come last and take
 * what the longer forms left.
 */
#include "platform/excel/vba/tokenizer.h"

#include <QRegularExpression>
#include <QSet>

namespace xl::vba
{

namespace
{

// Entries are lower case, and a word not listed becomes an identifier. The loop analysis passes
// keywords that its jump list does not name, so a new entry here can make more loops count as
// stable.
const QSet<QString>& keywords()
{
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"and",      "as",       "boolean",    "byref",    "byte",   "byval",      "call",     "case",
              "const",    "currency", "date",       "declare",  "dim",    "do",         "double",   "each",
              "else",     "elseif",   "empty",      "end",      "enum",   "eqv",        "erase",    "error",
              "event",    "exit",     "explicit",   "false",    "for",    "friend",     "function", "get",
              "global",   "gosub",    "goto",       "if",       "imp",    "implements", "in",       "integer",
              "is",       "let",      "lib",        "like",     "long",   "longlong",   "longptr",  "loop",
              "lset",     "me",       "mod",        "new",      "next",   "not",        "nothing",  "null",
              "object",   "on",       "option",     "optional", "or",     "paramarray", "preserve", "private",
              "property", "public",   "raiseevent", "redim",    "rem",    "resume",     "return",   "rset",
              "select",   "set",      "single",     "static",   "step",   "stop",       "string",   "sub",
              "then",     "to",       "true",       "type",     "typeof", "until",      "variant",  "wend",
              "while",    "with",     "withevents", "xor"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

// An underscore cannot start a name, which leaves a separate one free to mark a line continuation.
bool isIdentStart(QChar c)
{
    return c.isLetter();
}
bool isIdentPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}
// The no-break space 0xA0 counts as a blank; otherwise it would end up as an Invalid token.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0);
}
bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
bool isSuffix(QChar c)
{
    return QStringLiteral("%&!#@$^").contains(c);
}

// A date literal's body: digits, separators, month names, AM/PM.
bool looksLikeDate(const QString& body)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[0-9A-Za-z][0-9A-Za-z/\\-:., ]*$"));
    return pattern.match(body).hasMatch() && body.contains(QRegularExpression(QStringLiteral("[0-9]")));
}

// Refers to the source without copying it, so the string must live as long as the lexer. The
// tokens are moved out by run(), which makes a lexer good for one run.
class Lexer
{
  public:
    explicit Lexer(const QString& source) : s_(source) {}

    std::vector<Token> run()
    {
        while (pos_ < s_.size())
            next();
        return std::move(tokens_);
    }

  private:
    // Past the end it gives a null character, which is no letter, digit, blank or line break, so
    // lookahead loops stop there by themselves.
    QChar at(int i) const { return i < s_.size() ? s_[i] : QChar(); }

    void push(TokenKind kind, int end, QChar suffix = {})
    {
        // The token gets the line of its first character; the breaks inside it are counted
        // afterwards. In "\r\n" only the "\n" counts, so the pair adds one line.
        Token token{kind, s_.mid(pos_, end - pos_), line_, suffix};
        for (int i = pos_; i < end; ++i)
            if (s_[i] == QLatin1Char('\n') || (s_[i] == QLatin1Char('\r') && at(i + 1) != QLatin1Char('\n')))
                ++line_;
        // Blanks and continuations leave the flag alone, so an indented Rem is still at the start
        // of a statement.
        if (kind != TokenKind::Whitespace && kind != TokenKind::LineContinuation)
            statementStart_ = kind == TokenKind::Newline ||
                              (kind == TokenKind::Operator && token.text == QLatin1String(":"));
        tokens_.push_back(std::move(token));
        pos_ = end;
    }

    // End of a line break starting at i.
    int lineBreakEnd(int i) const
    {
        if (at(i) == QLatin1Char('\r') && at(i + 1) == QLatin1Char('\n'))
            return i + 2;
        return i + 1;
    }

    // " _" followed by blanks and a line break: the end of the continuation, or -1.
    int continuationEnd(int i) const
    {
        if (at(i) != QLatin1Char('_'))
            return -1;
        int j = i + 1;
        while (isBlank(at(j)))
            ++j;
        // An underscore at the very end of the source counts as a continuation. This needs its own
        // test, because at() returns no line break there.
        if (j >= s_.size())
            return j;
        return isLineBreak(at(j)) ? lineBreakEnd(j) : -1;
    }

    // A comment runs to the end of the logical line: continuations extend it.
    int commentEnd(int i) const
    {
        while (i < s_.size() && !isLineBreak(s_[i])) {
            if (s_[i] == QLatin1Char('_') && (i == 0 || isBlank(s_[i - 1])) && continuationEnd(i) > i &&
                continuationEnd(i) < s_.size())
                i = continuationEnd(i);
            else
                ++i;
        }
        return i;
    }

    // Takes the position just after a name or number and returns it unchanged when no suffix
    // follows. In n% + 1 the % is followed by a blank and belongs to n; in a&b the letter after &
    // makes it an operator. The output argument is written only when a suffix is found.
    int suffixEnd(int i, QChar* suffix) const
    {
        const QChar c = at(i);
        if (!isSuffix(c))
            return i;
        const QChar after = at(i + 1);
        // "a!b" is the bang operator, "a&b" a concatenation, "x#1" is not a suffix.
        if (isIdentPart(after) || after == QLatin1Char('"') ||
            (c == QLatin1Char('&') && (after == QLatin1Char('H') || after == QLatin1Char('h'))))
            return i;
        *suffix = c;
        return i + 1;
    }

    // Each call pushes one token of at least one character, which is what lets the loop in run()
    // end.
    void next()
    {
        const QChar c = s_[pos_];
        if (isBlank(c)) {
            int j = pos_;
            while (isBlank(at(j)))
                ++j;
            push(TokenKind::Whitespace, j);
            return;
        }
        if (isLineBreak(c)) {
            push(TokenKind::Newline, lineBreakEnd(pos_));
            return;
        }
        if (c == QLatin1Char('_') && (pos_ == 0 || isBlank(s_[pos_ - 1])) && continuationEnd(pos_) > pos_) {
            push(TokenKind::LineContinuation, continuationEnd(pos_));
            return;
        }
        if (c == QLatin1Char('\'')) {
            push(TokenKind::Comment, commentEnd(pos_));
            return;
        }
        // In "say ""hi""" each doubled quote is skipped as a pair, so only the last single one
        // closes the string. An unclosed string stops before the line break, which then still ends
        // the statement.
        if (c == QLatin1Char('"')) {
            int j = pos_ + 1;
            while (j < s_.size() && !isLineBreak(s_[j])) {
                if (s_[j] == QLatin1Char('"')) {
                    if (at(j + 1) == QLatin1Char('"')) {
                        j += 2;
                        continue;
                    }
                    push(TokenKind::String, j + 1);
                    return;
                }
                ++j;
            }
            push(TokenKind::Invalid, j);
            return;
        }
        // The closing bracket must be on the same physical line; without it the rest of the line
        // becomes one Invalid token.
        if (c == QLatin1Char('[')) {
            const int close = s_.indexOf(QLatin1Char(']'), pos_);
            const int lineEnd = [&] {
                int j = pos_;
                while (j < s_.size() && !isLineBreak(s_[j]))
                    ++j;
                return j;
            }();
            if (close < 0 || close > lineEnd)
                push(TokenKind::Invalid, lineEnd);
            else
                push(TokenKind::BracketName, close + 1);
            return;
        }
        if (isIdentStart(c)) {
            int j = pos_;
            while (isIdentPart(at(j)))
                ++j;
            const QString word = s_.mid(pos_, j - pos_);
            // The whole word is compared, so Remark = 1 stays an assignment, and the word must
            // open a statement.
            if (statementStart_ && word.compare(QLatin1String("Rem"), Qt::CaseInsensitive) == 0 &&
                (j >= s_.size() || isBlank(at(j)) || isLineBreak(at(j)) || at(j) == QLatin1Char(':'))) {
                push(TokenKind::Comment, commentEnd(j));
                return;
            }
            QChar suffix;
            // Found before the keyword test because it affects it: String is a keyword, while
            // String$ is an identifier.
            const int end = suffixEnd(j, &suffix);
            const bool keyword = suffix.isNull() && keywords().contains(word.toLower());
            push(keyword ? TokenKind::Keyword : TokenKind::Identifier, end, suffix);
            return;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && at(pos_ + 1).isDigit() && !previousIsValue())) {
            lexNumber();
            return;
        }
        // Reads &HFF as hexadecimal and &O17 or &17 as octal. In x &Hour(t) no hexadecimal digit
        // follows the H, so the code falls through and & becomes an operator before the name Hour.
        if (c == QLatin1Char('&')) {
            const QChar radix = at(pos_ + 1).toUpper();
            if (radix == QLatin1Char('H') || radix == QLatin1Char('O') || at(pos_ + 1).isDigit()) {
                int j = pos_ + (at(pos_ + 1).isDigit() ? 1 : 2);
                const bool hex = radix == QLatin1Char('H');
                while (hex ? isxdigit(at(j).toLatin1())
                           : (at(j) >= QLatin1Char('0') && at(j) <= QLatin1Char('7')))
                    ++j;
                if (j > pos_ + 2 || (radix != QLatin1Char('H') && radix != QLatin1Char('O'))) {
                    QChar suffix;
                    push(TokenKind::Number, suffixEnd(j, &suffix), suffix);
                    return;
                }
            }
        }
        // In Open f For Input As #1 the word before # is a keyword, so a date is tried, but no
        // second # follows on the line and # stays an operator.
        if (c == QLatin1Char('#') && !previousIsValue()) {
            int j = pos_ + 1;
            while (j < s_.size() && !isLineBreak(s_[j]) && s_[j] != QLatin1Char('#'))
                ++j;
            if (at(j) == QLatin1Char('#') && looksLikeDate(s_.mid(pos_ + 1, j - pos_ - 1))) {
                push(TokenKind::Date, j + 1);
                return;
            }
        }
        // Tested before single characters, so that := does not fall apart into a colon, at which
        // splitStatements would cut the statement.
        static const QStringList twoChar = {QStringLiteral(":="), QStringLiteral("<="), QStringLiteral(">="),
                                            QStringLiteral("<>"), QStringLiteral("=<"), QStringLiteral("=>")};
        if (twoChar.contains(s_.mid(pos_, 2))) {
            push(TokenKind::Operator, pos_ + 2);
            return;
        }
        if (QStringLiteral("+-*/\\^&=<>.,():;!#").contains(c)) {
            push(TokenKind::Operator, pos_ + 1);
            return;
        }
        // An unknown character still becomes a token, so the joined text stays equal to the
        // source.
        push(TokenKind::Invalid, pos_ + 1);
    }

    // For 1.5E-3 the position moves from 1 past .5 to 3, then past E- to 5 and past the last digit
    // to 6. An E or D without digits after it is left for the next token, and so is a dot before a
    // letter, as in 1.x.
    void lexNumber()
    {
        int j = pos_;
        while (at(j).isDigit())
            ++j;
        if (at(j) == QLatin1Char('.') && at(j + 1).isDigit()) {
            ++j;
            while (at(j).isDigit())
                ++j;
        } else if (at(j) == QLatin1Char('.') && !isIdentStart(at(j + 1))) {
            ++j; // "1." is a number
        }
        const QChar e = at(j).toUpper();
        if ((e == QLatin1Char('E') || e == QLatin1Char('D')) &&
            (at(j + 1).isDigit() ||
             ((at(j + 1) == QLatin1Char('+') || at(j + 1) == QLatin1Char('-')) && at(j + 2).isDigit()))) {
            j += 2;
            while (at(j).isDigit())
                ++j;
        }
        QChar suffix;
        push(TokenKind::Number, suffixEnd(j, &suffix), suffix);
    }

    // Whether the previous significant token ends a value: then "#" is a suffix
    // or file number, not a date, and "." a member access.
    bool previousIsValue() const
    {
        // Looks back over blanks and continuations to the nearest other token. After a keyword, a
        // line break or the start of the source the answer is false, so x = .5 gives a number and
        // the dot in f(1).5 an operator.
        for (auto it = tokens_.rbegin(); it != tokens_.rend(); ++it) {
            if (it->kind == TokenKind::Whitespace || it->kind == TokenKind::LineContinuation)
                continue;
            if (it->kind == TokenKind::Identifier || it->kind == TokenKind::Number ||
                it->kind == TokenKind::String || it->kind == TokenKind::BracketName ||
                it->kind == TokenKind::Date)
                return true;
            return it->kind == TokenKind::Operator && it->text == QLatin1String(")");
        }
        return false;
    }

    const QString& s_;
    int pos_ = 0;
    int line_ = 1;
    bool statementStart_ = true;
    std::vector<Token> tokens_;
};

} // namespace

// Does no range check: from must not be negative and to must not exceed the token count. An empty
// range gives an empty string.
QString joinedText(const std::vector<Token>& tokens, int from, int to)
{
    QString text;
    for (int i = from; i < to; ++i)
        text += tokens[i].text;
    return text;
}

bool isKeyword(const QString& word)
{
    return keywords().contains(word.toLower());
}

// Removes the outer quotes first, so a literal of four quotes becomes two and then one. Other
// kinds of token return their text unchanged.
QString Token::stringValue() const
{
    if (kind != TokenKind::String || text.size() < 2)
        return text;
    QString value = text.mid(1, text.size() - 2);
    value.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return value;
}

// The tokens hold their own text, so they stay valid after the source string is gone.
std::vector<Token> tokenize(const QString& source)
{
    return Lexer(source).run();
}

} // namespace xl::vba
