/*
 * Tokenizes a VBA module, normalizes a few constructs, and records which names hold which kinds of
 * object, so that rewriting rules can query and edit it. The constructor runs the token passes,
 * splits the result into statements, seeds one output string per token and then fills the name
 * tables, keyed by procedure with -1 for the module. Edits go to output while tokens keeps the
 * source, and joining output gives the rewritten text. Methods address a statement by position in
 * s.tokens, which maps to an index shared by tokens and output. An object's text therefore comes
 * in two versions, as written from tokens or as rewritten so far from output, with withStack
 * supplying it for members of a With block.
 */
#include "platform/excel/vba/rules/context.h"

#include <algorithm>

namespace xl::vba
{

// Like is the one comparison matched as a keyword, so keywords are settled first; any other
// keyword is not a comparison.
bool isComparison(const Token& t)
{
    if (t.kind == TokenKind::Keyword)
        return t.is("Like");
    if (t.kind != TokenKind::Operator)
        return false;
    for (const char* op : {"=", "<>", "<", ">", "<=", ">="})
        if (t.text == QLatin1String(op))
            return true;
    return false;
}

// Looks in the procedure's own names first, then in the module's under -1. The sets hold lowercase
// names, since VBA ignores case, so whatever fills them must lowercase too; here the lookup does
// it.
bool namedInScope(const std::map<int, QSet<QString>>& names, int procedure, const QString& name)
{
    for (int scope : {procedure, -1}) {
        const auto it = names.find(scope);
        if (it != names.end() && it->second.contains(name.toLower()))
            return true;
    }
    return false;
}

namespace
{

// A quoted address holding a comma outside sheet names' quotes and table
// references' brackets: "A2,A4:A5", not "Sales[[#Totals],[Amount]]".
bool isAreasAddress(const QString& quoted)
{
    // An apostrophe doubled inside a sheet name flips this twice and so leaves it as it was. In
    // 'a,b'!A1 the comma falls while it is true and does not count as a separator.
    bool inSheetName = false;
    int brackets = 0;
    for (const QChar ch : quoted) {
        if (ch == u'\'')
            inSheetName = !inSheetName;
        else if (ch == u'[')
            ++brackets;
        else if (ch == u']')
            --brackets;
        else if (ch == u',' && !inSheetName && brackets == 0)
            return true;
    }
    return false;
}

// "VBA.Left(…)", "VBA.Strings.Left(…)", "VBA.vbCrLf": the engine has no VBA
// library object (such a call raised 91), so the qualifier goes, left as
// empty whitespace, and the name is the engine's own, which the rules then see
// as written unqualified.
std::vector<Token> withoutVbaQualifiers(std::vector<Token> tokens)
{
    static const char* const modules[] = {"Strings", "Interaction", "Conversion", "DateTime",
                                          "Math",    "Information", "Financial",  "Constants"};
    // The count stays valid throughout because qualifier tokens are overwritten in place, not
    // erased.
    const int count = static_cast<int>(tokens.size());
    for (int i = 0; i + 2 < count; ++i) {
        // A VBA that itself follows a dot is some object's member, not the library qualifier, and
        // is left alone.
        if (tokens[i].kind != TokenKind::Identifier || !tokens[i].is("VBA") ||
            tokens[i + 1].text != QLatin1String(".") || !tokens[i + 2].isWord() ||
            (i > 0 && tokens[i - 1].text == QLatin1String(".")))
            continue;
        // end is the first token to keep. For "VBA.Strings.Left" it starts at Strings and moves
        // two on to Left, because Strings is a known module followed by a dot and a word; for
        // "VBA.Left" it stays at Left.
        int end = i + 2;
        for (const char* module : modules)
            if (tokens[end].is(module) && end + 2 < count && tokens[end + 1].text == QLatin1String(".") &&
                tokens[end + 2].isWord())
                end += 2;
        // The constructor recognizes this pass's work by whitespace tokens with empty text, so the
        // replacement must keep both the kind and the empty string.
        for (int k = i; k < end; ++k)
            tokens[k] = Token{TokenKind::Whitespace, QString(), tokens[k].line};
    }
    return tokens;
}

// The recorder's way with charts: "ActiveChart.ChartTitle.Select", then
// "Selection.Format…" on what it selected. The engine's chart elements cannot
// be selected (423), so the Select goes and the later Selections of the
// procedure are the element itself, until something else is selected. Cells'
// selections are the engine's own.
std::vector<Token> withChartSelections(const std::vector<Token>& tokens, bool& changed)
{
    static const char* const elements[] = {"ChartTitle",
                                           "Axes",
                                           "Legend",
                                           "PlotArea",
                                           "ChartArea",
                                           "SeriesCollection",
                                           "FullSeriesCollection",
                                           "DataLabels",
                                           "MajorGridlines",
                                           "MinorGridlines",
                                           "Points",
                                           "AxisTitle",
                                           "TickLabels"};
    std::vector<Token> out;
    out.reserve(tokens.size());
    // Carried from line to line. While it is not empty, an unqualified Selection is replaced by
    // these tokens.
    std::vector<Token> chain; // the selected element's tokens, or none
    const int count = static_cast<int>(tokens.size());
    // Works on one line at a time, [a, b), with the newline token at b copied separately, so
    // removing a Select leaves its line in place, empty but for comments, and later line numbers
    // still hold.
    for (int a = 0; a < count;) {
        int b = a;
        while (b < count && tokens[b].kind != TokenKind::Newline)
            ++b;
        // Indexes of the line's tokens other than trivia and comments, so the tests below can look
        // at neighbours without minding spacing.
        std::vector<int> sig;
        bool colon = false;
        for (int i = a; i < b; ++i)
            if (!tokens[i].isTrivia() && tokens[i].kind != TokenKind::Comment) {
                sig.push_back(i);
                colon = colon || tokens[i].text == QLatin1String(":");
            }
        const int n = static_cast<int>(sig.size());
        // The line must end in ".Select" or ".Activate" and hold no colon, since with several
        // statements on a line the chain from its first token would take in more than the selected
        // object.
        const bool selects = n >= 3 && !colon && tokens[sig[n - 2]].text == QLatin1String(".") &&
                             (tokens[sig[n - 1]].is("Select") || tokens[sig[n - 1]].is("Activate"));
        // The element name may stand anywhere before the final dot, so
        // "ActiveChart.Axes(xlValue).MajorGridlines.Select" counts as well as
        // "ActiveChart.ChartTitle.Select".
        bool element = false;
        for (int k = 0; selects && k < n - 2; ++k)
            for (const char* word : elements)
                element = element || (tokens[sig[k]].isWord() && tokens[sig[k]].is(word));
        // A procedure's start or end (not an End With or End If).
        const bool procedureEnd =
            n > 1 && tokens[sig[0]].is("End") &&
            (tokens[sig[1]].is("Sub") || tokens[sig[1]].is("Function") || tokens[sig[1]].is("Property"));
        // A selection must not leak from one procedure into the next, whose Selection is
        // unrelated, so the chain is dropped at headers and at procedure ends alike.
        if (n > 0 && (tokens[sig[0]].is("Sub") || tokens[sig[0]].is("Function") || procedureEnd ||
                      tokens[sig[0]].is("Private") || tokens[sig[0]].is("Public")))
            chain.clear();
        if (selects && element && tokens[sig[n - 1]].is("Select")) {
            // Copies from the line's first significant token up to, not including, the dot before
            // Select: "ActiveChart.ChartTitle.Select" leaves "ActiveChart.ChartTitle". It replaces
            // any earlier chain.
            chain.assign(tokens.begin() + sig[0], tokens.begin() + sig[n - 2]);
            for (int i = a; i < b; ++i)
                if (tokens[i].kind == TokenKind::Comment)
                    out.push_back(tokens[i]);
            changed = true;
        } else {
            // Also reached by Activate on a chart element, which drops the chain but keeps the
            // statement.
            if (selects)
                chain.clear(); // a cell, sheet or chart selected: the engine's own Selection
            for (int i = a; i < b; ++i) {
                // "Application.Selection" is not replaced: putting the chain after its dot would
                // give an invalid expression.
                const bool selection = !chain.empty() && tokens[i].kind == TokenKind::Identifier &&
                                       tokens[i].is("Selection") &&
                                       (i == 0 || tokens[i - 1].text != QLatin1String("."));
                if (!selection) {
                    out.push_back(tokens[i]);
                    continue;
                }
                for (Token t : chain) {
                    // The copied tokens come from the line of the Select, so they take the line of
                    // the Selection they stand for.
                    t.line = tokens[i].line;
                    out.push_back(t);
                }
                changed = true;
            }
        }
        if (b < count)
            out.push_back(tokens[b]);
        a = b + 1;
    }
    return out;
}

// Keywords that end an operand, after which "-" subtracts.
bool isOperandKeyword(const Token& t)
{
    for (const char* word : {"True", "False", "Empty", "Nothing", "Null", "Me", "Date"})
        if (t.is(word))
            return true;
    return false;
}

// Returns i itself when that token is significant, and the token count when nothing but trivia is
// left, so callers must check the bound before indexing.
int nextSignificant(const std::vector<Token>& tokens, int i)
{
    const int count = static_cast<int>(tokens.size());
    while (i < count && tokens[i].isTrivia())
        ++i;
    return i;
}

// The end (the index after the last token) of the operand starting at i: a
// literal, a parenthesized expression, or a name with its arguments and
// members ("ws.Cells(r, 2).Value"); -1 when none starts there.
int operandEnd(const std::vector<Token>& tokens, int i)
{
    const int count = static_cast<int>(tokens.size());
    // Index after the ")" that matches the "(" at open, or -1 if the line ends first; an
    // expression is not followed past a newline token.
    const auto afterParens = [&](int open) {
        int depth = 0;
        for (int j = open; j < count && tokens[j].kind != TokenKind::Newline; ++j) {
            if (tokens[j].text == QLatin1String("("))
                ++depth;
            else if (tokens[j].text == QLatin1String(")") && --depth == 0)
                return j + 1;
        }
        return -1;
    };
    if (i >= count)
        return -1;
    const Token& t = tokens[i];
    int end = -1;
    if (t.kind == TokenKind::Operator && t.text == QLatin1String("("))
        return afterParens(i);
    if (t.kind == TokenKind::Number || t.kind == TokenKind::String || t.kind == TokenKind::Date ||
        t.kind == TokenKind::BracketName)
        return i + 1;
    // Other keywords, and operators including a sign, do not start an operand; a caller that wants
    // to accept signs has to skip them first.
    if (t.kind != TokenKind::Identifier && !(t.kind == TokenKind::Keyword && isOperandKeyword(t)))
        return -1;
    end = i + 1;
    // Each round takes in one argument list or one member. In "ws.Cells(r, 2).Value" the end moves
    // past ws, then Cells, then ")", then Value. It stays directly after the last token taken, so
    // trailing spaces are not part of the operand.
    for (;;) {
        const int next = nextSignificant(tokens, end);
        if (next < count && tokens[next].text == QLatin1String("(")) {
            end = afterParens(next);
            if (end < 0)
                return -1;
        } else if (next + 1 < count &&
                   (tokens[next].text == QLatin1String(".") || tokens[next].text == QLatin1String("!")) &&
                   tokens[next + 1].isWord()) {
            end = next + 2;
        } else {
            return end;
        }
    }
}

// "-x ^ 2": VBA raises before it negates (-2 ^ 2 is -4), the engine negated
// first (4), so the power gets its own parentheses: "-(x ^ 2)".
std::vector<Token> withNegatedPowers(std::vector<Token> tokens)
{
    const int count = static_cast<int>(tokens.size());
    // How many "(" and ")" go after each token.
    std::vector<int> opens(tokens.size(), 0), closes(tokens.size(), 0);
    bool any = false;
    int previous = -1; // the last significant token
    // The update of previous sits in the loop header so that it also runs after each continue
    // below.
    for (int i = 0; i < count; previous = tokens[i].isTrivia() ? previous : i, ++i) {
        if (tokens[i].kind != TokenKind::Operator || tokens[i].text != QLatin1String("-"))
            continue;
        // After an operand the minus subtracts, and needs no help: "a - x ^ 2" already raises
        // first. After "^" it is the sign of an exponent, which the loop below takes in as part of
        // the outer power.
        if (previous >= 0) {
            const Token& p = tokens[previous];
            const bool operand = p.kind == TokenKind::Identifier || p.kind == TokenKind::Number ||
                                 p.kind == TokenKind::String || p.kind == TokenKind::Date ||
                                 p.kind == TokenKind::BracketName ||
                                 (p.kind == TokenKind::Keyword && isOperandKeyword(p)) ||
                                 p.text == QLatin1String(")") || p.text == QLatin1String("^");
            if (operand)
                continue;
        }
        int end = operandEnd(tokens, nextSignificant(tokens, i + 1));
        bool power = false;
        // Extends over a whole run of powers, so "-a ^ 2 ^ 3" becomes "-(a ^ 2 ^ 3)" with a single
        // pair. An end of -1, when no operand follows the minus, skips the loop.
        while (end > 0) {
            const int caret = nextSignificant(tokens, end);
            if (caret >= count || tokens[caret].text != QLatin1String("^"))
                break;
            int operand = nextSignificant(tokens, caret + 1);
            // Exponents may carry signs, as in "-x ^ -2"; they are stepped over so that operandEnd
            // starts at the operand itself.
            while (operand < count &&
                   (tokens[operand].text == QLatin1String("-") || tokens[operand].text == QLatin1String("+")))
                operand = nextSignificant(tokens, operand + 1);
            const int after = operandEnd(tokens, operand);
            // An exponent that cannot be read ends the run; what was read before it is still
            // wrapped if it held a power.
            if (after < 0)
                break;
            end = after;
            power = true;
        }
        // The opening parenthesis goes after the minus and the closing one after the last token of
        // the power. Without a power, as in "-x", nothing is added.
        if (power) {
            ++opens[i];
            ++closes[end - 1];
            any = true;
        }
    }
    if (!any)
        return tokens;
    std::vector<Token> out;
    out.reserve(tokens.size());
    for (int i = 0; i < count; ++i) {
        out.push_back(tokens[i]);
        for (int n = 0; n < opens[i]; ++n)
            out.push_back(Token{TokenKind::Operator, QStringLiteral("("), tokens[i].line});
        for (int n = 0; n < closes[i]; ++n)
            out.push_back(Token{TokenKind::Operator, QStringLiteral(")"), tokens[i].line});
    }
    return out;
}

} // namespace

// A named argument wins over one at the position. An empty string means that the argument is
// missing or was left blank between commas; the two are not told apart.
QString Arguments::get(const QString& name, int position) const
{
    const auto it = named.find(name.toLower());
    if (it != named.end())
        return it->second;
    return position < positional.size() ? positional[position] : QString();
}

// Turns arguments given in any mix of names and positions into a purely positional list, following
// the order of names.
QStringList Arguments::inOrder(const QStringList& names) const
{
    QStringList values;
    for (int i = 0; i < names.size(); ++i)
        values << get(names[i], i);
    // Trailing gaps must go before the inner ones are filled, or they would be filled too. With
    // three names and the first and third given, the result is first, "Empty", third; with just
    // the first given, it is that one value.
    while (!values.isEmpty() && values.back().isEmpty())
        values.removeLast();
    for (auto& value : values)
        if (value.isEmpty())
            value = QStringLiteral("Empty");
    return values;
}

// The passes run from the inside out: chart selections, then VBA qualifiers, then negated powers,
// so the last pass also sees a chain that was put in place of Selection. Statements hold indexes
// into the final tokens, so tokens must be initialized before module and must not change length
// afterwards.
RewriteContext::RewriteContext(const QString& source)
    : tokens(withNegatedPowers(
          withoutVbaQualifiers(withChartSelections(tokenize(source), chartElementsSelected)))),
      module(splitStatements(tokens))
{
    // Empty whitespace is the mark withoutVbaQualifiers leaves behind.
    if (std::any_of(tokens.begin(), tokens.end(),
                    [](const Token& t) { return t.kind == TokenKind::Whitespace && t.text.isEmpty(); }))
        note(QStringLiteral("VBA. qualifier"));
    if (chartElementsSelected)
        note(QStringLiteral("chart elements selected"));
    // One entry per token, trivia and newlines included, so that unedited output joins up to the
    // token text exactly.
    output.reserve(tokens.size());
    for (const auto& token : tokens)
        output.push_back(token.text);
    findDictionaries();
    findRegExps();
    findUnions();
    findChartObjects();
    findObjectsOf("FormatConditions",
                  {"FormatCondition", "ColorScale", "Databar", "IconSetCondition", "Top10", "AboveAverage",
                   "UniqueValues"},
                  conditionRules_);
    findObjectsOf("SparklineGroups", {"SparklineGroup"}, sparklineGroups_);
    findObjectsOf("Trendlines", {"Trendline"}, trendlines_);
    findObjectsOf("Names", {"Name"}, nameObjects_);
    findWorksheetFunctions();
    findDates();
    findVariantsAndRanges();
}

// Me counts as a name because a member chain can start with it. Positions outside the statement
// give false, so callers may pass k - 1 or k - 2 unchecked.
bool RewriteContext::isName(const Statement& s, int k) const
{
    return k >= 0 && k < size(s) &&
           (tok(s, k).kind == TokenKind::Identifier || tok(s, k).kind == TokenKind::BracketName ||
            tok(s, k).is("Me"));
}

// Expects k at a "(" and returns the position after its match. An unclosed parenthesis runs to the
// statement's end, so callers get a usable bound, not an error.
int RewriteContext::closeParen(const Statement& s, int k) const
{
    int depth = 0;
    for (int j = k; j < size(s); ++j) {
        if (isOp(s, j, "("))
            ++depth;
        else if (isOp(s, j, ")") && --depth == 0)
            return j + 1;
    }
    return size(s);
}

// The mirror of closeParen: k is at a ")" and the result is the position of its "(" itself, or -1
// if there is none.
int RewriteContext::openParen(const Statement& s, int k) const
{
    int depth = 0;
    for (int j = k; j >= 0; --j) {
        if (isOp(s, j, ")"))
            ++depth;
        else if (isOp(s, j, "(") && --depth == 0)
            return j;
    }
    return -1;
}

// Walks left from a dot to the first token of the object expression before it. For the last dot of
// "ws.Cells(r, 2).Value" it jumps from ")" to Cells, sees the dot before that, and ends at ws. The
// result is -1 when no object can be read there, which includes a dot that itself starts the
// expression; callers tell that case apart with isLeadingDot.
int RewriteContext::chainStart(const Statement& s, int dot) const
{
    int j = dot - 1;
    for (;;) {
        if (j < 0)
            return -1;
        if (isOp(s, j, ")")) {
            j = openParen(s, j) - 1;
            if (j < 0)
                return -1;
        }
        const bool member = isOp(s, j - 1, ".");
        // A keyword is accepted as a member after a dot, but not as the start of a chain.
        if (!(isName(s, j) || (member && tok(s, j).isWord())))
            return -1;
        if (!member)
            return j;
        // Goes on left only if something that can own the member stands before its dot: a closing
        // parenthesis, a name, or a keyword that is itself a member.
        if (isOp(s, j - 2, ")") || isName(s, j - 2) ||
            (j - 2 >= 0 && tok(s, j - 2).isWord() && isOp(s, j - 3, "."))) {
            j -= 2;
            continue;
        }
        // For the second dot of ".Range(a).Value" this returns the position of the first dot, so a
        // result that points at "." means that the With object still has to be put in front.
        return j - 1; // a leading "." refers to the With object
    }
}

// Tells whether the dot belongs to the enclosing With object, judged by the token before it. After
// an operator such as "=" or "(" nothing can own the member, so the dot leads.
bool RewriteContext::isLeadingDot(const Statement& s, int dot) const
{
    if (dot < 1)
        return true;
    const Token& before = tok(s, dot - 1);
    if (isOp(s, dot - 1, ")") || before.kind == TokenKind::BracketName ||
        before.kind == TokenKind::Identifier)
        return false;
    // A keyword starts the expression ("If .SplitRow", "And .Count") unless it
    // is itself a member ("Sheets(1).Next.Name") or Me.
    return before.kind != TokenKind::Keyword || (!before.is("Me") && !isOp(s, dot - 2, "."));
}

// Position of the assignment's "=", or -1 if the statement is not one. Statements opening with a
// keyword other than Set, Let or Me are refused, since the "=" in "If a = b" compares.
int RewriteContext::assignmentEnd(const Statement& s) const
{
    if (s.tokens.empty())
        return -1;
    const Token& first = tok(s, 0);
    const int at = (first.is("Set") || first.is("Let")) ? 1 : 0;
    if (first.kind == TokenKind::Keyword && at == 0 && !first.is("Me"))
        return -1;
    return findTopLevel(tokens, s, "=", at);
}

// Position of the method's name when the whole statement is a call of it, "obj.Method args" or
// ".Method args" in a With block, else -1.
int RewriteContext::methodCall(const Statement& s, const char* method) const
{
    // Starting at 1 leaves room for the dot. When k is 1 the dot opens the statement and there is
    // no chain to check; otherwise the chain must begin at the first token, which rules out a call
    // inside a larger expression. A following "." or "=" means the name is read on or assigned to.
    int k = 1;
    while (k < size(s) && !(isWord(s, k, method) && isOp(s, k - 1, ".")))
        ++k;
    if (k >= size(s) || (k > 1 && chainStart(s, k - 1) != 0) || isOp(s, k + 1, ".") || isOp(s, k + 1, "="))
        return -1;
    return k;
}

namespace
{
template <typename TextOf>
Arguments splitArguments(const RewriteContext& c, const std::vector<Token>& tokens, const Statement& s,
                         int from, int end, TextOf textOf)
{
    Arguments args;
    int k = from;
    // A negative end stands for the rest of the statement.
    if (end < 0)
        end = c.size(s);
    // Only parentheses that span the whole range are dropped. In "Foo (a), b" they close before
    // the end and belong to the first argument.
    if (c.isOp(s, k, "(") && c.closeParen(s, k) == end) {
        ++k; // Call-style parentheses
        --end;
    }
    while (k < end) {
        // Top-level commas alone separate arguments, so "f(a, b), c" gives two. One beyond end
        // belongs to an outer expression and is cut back.
        int comma = findTopLevel(tokens, s, ",", k);
        if (comma < 0 || comma > end)
            comma = end;
        // "1, , Key:=x" gives the positional values "1" and "" and the named value "x" under
        // "key". The blank is kept so that later positions do not move.
        if (c.isOp(s, k + 1, ":="))
            args.named[c.tok(s, k).text.toLower()] = textOf(k + 2, comma).trimmed();
        else
            args.positional << textOf(k, comma).trimmed();
        k = comma + 1;
    }
    return args;
}
} // namespace

// Argument texts as rewritten so far, so edits already made inside an argument are carried over.
Arguments RewriteContext::arguments(const Statement& s, int from, int end) const
{
    return splitArguments(*this, tokens, s, from, end, [&](int a, int b) { return text(s, a, b); });
}

// Argument texts from the source tokens, whatever has been rewritten, for rules that need to
// compare what was written.
Arguments RewriteContext::sourceArguments(const Statement& s, int from, int end) const
{
    return splitArguments(*this, tokens, s, from, end, [&](int a, int b) { return sourceText(s, a, b); });
}

// Position of the comma that ends the argument starting at from, or close if it is the last one.
// Nested parentheses are jumped whole, so their commas are not seen.
int RewriteContext::argumentEnd(const Statement& s, int from, int close) const
{
    int end = from;
    while (end < close && !isOp(s, end, ","))
        end = isOp(s, end, "(") ? closeParen(s, end) : end + 1;
    return std::min(end, close); // a parenthesis left open runs to the statement's end
}

// True for a name or member chain with nothing computed at the top level: "a.b(x + 1).c" passes
// because the contents of parentheses are jumped, while "a + b" fails.
bool RewriteContext::isPlainRead(const Statement& s, int from, int end) const
{
    if (from >= end || !(tok(s, from).kind == TokenKind::Identifier || isOp(s, from, ".")))
        return false;
    for (int k = from; k < end; k = isOp(s, k, "(") ? closeParen(s, k) : k + 1)
        if (tok(s, k).kind == TokenKind::Operator && !isOp(s, k, ".") && !isOp(s, k, "("))
            return false;
    return true;
}

// Runs over the raw token range, not just the statement's own positions, so spacing between them
// is kept. Comments are left out and a line continuation becomes one space, which makes the result
// usable inside a single-line expression.
QString RewriteContext::text(const Statement& s, int from, int to) const
{
    if (from >= to)
        return {};
    QString result;
    for (int i = s.tokens[from]; i <= s.tokens[to - 1]; ++i) {
        if (tokens[i].kind == TokenKind::LineContinuation)
            result += QLatin1Char(' ');
        else if (tokens[i].kind != TokenKind::Comment)
            result += output[i];
    }
    return result;
}

// Unlike text, this keeps comments and line continuations. The statement must have at least one
// token.
QString RewriteContext::statementOutput(const Statement& s) const
{
    QString text;
    for (int k = s.tokens.front(); k <= s.tokens.back(); ++k)
        text += output[k];
    return text;
}

// Puts the whole text in the first token's entry and empties the rest, so statementOutput returns
// it unchanged. Comments and continuations inside the statement are cleared too.
void RewriteContext::setStatementOutput(const Statement& s, const QString& text)
{
    output[s.tokens.front()] = text;
    for (int k = s.tokens.front() + 1; k <= s.tokens.back(); ++k)
        output[k].clear();
}

QString RewriteContext::outputText() const
{
    QString text;
    for (const auto& part : output)
        text += part;
    return text;
}

// Covers positions from up to, not including, to, which must be greater than from. The first entry
// is cleared with the others and so has to be written last. Later readers find the whole
// replacement at from and empty strings after it.
void RewriteContext::replace(const Statement& s, int from, int to, const QString& replacement)
{
    for (int i = s.tokens[from]; i <= s.tokens[to - 1]; ++i)
        output[i].clear();
    output[s.tokens[from]] = replacement;
}

// Turns a member into a call around its owner. With "ws.Name", start 0, k 2, before "F(" and after
// ")", the entries become "F(ws", ")" and "", which join to "F(ws)". Prepending keeps a wrapper
// that an earlier rule added, now inside the new one.
void RewriteContext::wrapChain(const Statement& s, int start, int k, const QString& before,
                               const QString& after)
{
    out(s, start).prepend(before);
    out(s, k - 1) = after;
    out(s, k).clear();
}

QString RewriteContext::sourceText(const Statement& s, int from, int to) const
{
    QString source;
    if (from >= to)
        return source;
    for (int i = s.tokens[from]; i <= s.tokens[to - 1]; ++i)
        source += tokens[i].text;
    return source;
}

// The object before the dot in source text, with the position where it starts. For a leading dot
// the With object is given and start is the dot itself; outside a With block there is no owner.
std::optional<Owner> RewriteContext::ownerAsWritten(const Statement& s, int dot) const
{
    const int start = chainStart(s, dot);
    if (start < 0)
        return withStack.empty() || !isLeadingDot(s, dot)
                   ? std::nullopt
                   : std::optional<Owner>(Owner{dot, withStack.back()});
    return Owner{start, sourceText(s, start, dot)};
}

// Edits a piece of source that an earlier rule has already copied into a larger replacement, where
// it no longer has output entries of its own. Returns false if it is not found there.
bool RewriteContext::replaceInWrittenCall(const Statement& s, int from, int to, const QString& replacement)
{
    const QString source = sourceText(s, from, to);
    const auto isNamePart = [](QChar ch) { return ch.isLetterOrNumber() || ch == u'_'; };
    // Since replace stores its text in the first entry and empties the others, the nearest
    // non-empty entry at or before from is the one that may hold the piece. No entry further left
    // is tried.
    for (int holder = from; holder >= 0; --holder) {
        QString& written = out(s, holder);
        if (written.isEmpty())
            continue;
        for (qsizetype at = written.indexOf(source, 0, Qt::CaseInsensitive); at >= 0;
             at = written.indexOf(source, at + 1, Qt::CaseInsensitive)) {
            const QChar before = at > 0 ? written.at(at - 1) : QChar(u' ');
            const qsizetype end = at + source.size();
            const QChar after = end < written.size() ? written.at(end) : QChar(u' ');
            // Accepts whole names only: "a.Count" is not matched inside "data.Count", nor after
            // the dot in "x.a.Count". A source that starts with a dot may follow another dot.
            if (isNamePart(before) || (before == u'.' && !source.startsWith(u'.')) || isNamePart(after))
                continue;
            written.replace(at, source.size(), replacement);
            return true;
        }
        return false;
    }
    return false;
}

// The range replaced runs from the start of the owner to end, so the text that rewrite returns
// must include the owner if it is to stay.
bool RewriteContext::rewriteInWrittenCall(const Statement& s, int dot, int end,
                                          const std::function<QString(const QString& owner)>& rewrite)
{
    const auto written = ownerAsWritten(s, dot);
    return written && replaceInWrittenCall(s, written->start, end, rewrite(written->object));
}

// The text a rule put in front of a token: an entry "F(ws" for the token "ws" gives "F(". It is
// empty if nothing was added or the entry no longer ends with the token's own text.
QString RewriteContext::wrapBefore(const Statement& s, int k) const
{
    const QString& written = output[s.tokens[k]];
    const QString& own = tok(s, k).text;
    return written.size() > own.size() && written.endsWith(own) ? written.left(written.size() - own.size())
                                                                : QString();
}

// If the wrapper before start opens a call that closes only after the object, removes it from
// object and returns it, so the caller can place it outside its own rewrite. For "F(ws" object
// becomes "ws" and "F(" is returned; "F(ws).Cells" is balanced, so the wrapper belongs to the
// object and nothing is taken.
QString RewriteContext::takeOpenedCall(const Statement& s, int start, QString& object) const
{
    const QString wrap = wrapBefore(s, start);
    if (wrap.isEmpty())
        return {};
    // With a leading dot the object may be the With object's text, which does not contain the
    // wrapper; then there is nothing to strip from object.
    if (!object.startsWith(wrap))
        return isOp(s, start, ".") ? wrap : QString();
    int depth = 0;
    bool inString = false;
    // Parentheses inside string literals do not count. A doubled quote flips the flag twice and
    // leaves it unchanged.
    for (const QChar ch : object) {
        if (ch == u'"')
            inString = !inString;
        else if (!inString)
            depth += ch == u'(' ? 1 : ch == u')' ? -1 : 0;
    }
    if (depth <= 0)
        return {};
    object.remove(0, wrap.size());
    return wrap;
}

// Puts collection in place of the expression from from through k. An index after it becomes an
// Item call, whose closing parenthesis is the original one, and a For Each that ends with the
// collection iterates over Items().
void RewriteContext::replaceCollection(const Statement& s, int from, int k, const QString& collection)
{
    replace(s, from, k + 1, collection);
    if (isOp(s, k + 1, "("))
        out(s, k + 1) = QStringLiteral(".Item(");
    else if (isWord(s, 0, "For") && isWord(s, 1, "Each") && k + 1 == size(s))
        out(s, k) = QStringLiteral(".Items()");
}

// The object's text as rewritten so far, with the With object written in front when it starts with
// a dot.
QString RewriteContext::objectText(const Statement& s, int from, int to) const
{
    QString object = text(s, from, to).trimmed();
    if (isOp(s, from, ".") && !withStack.empty()) {
        // A rule may have wrapped the chain in a call ("XlC_ChartObjectOf(.ChartObjects, …)"), or
        // written the With object's member out whole ("XlC_Offset(XlC_With1, -1, 0)").
        const QString& dot = output[s.tokens[from]];
        if (!dot.isEmpty() && !dot.endsWith(u'.'))
            return object;
        // With a plain "." the With object goes at the front: ".Range" becomes "ws.Range". With
        // "F(." it goes after "F(", two characters in, so the wrapper stays outermost and the
        // result is "F(ws.Range".
        const qsizetype wrapped = dot.endsWith(u'.') ? dot.size() - 1 : 0;
        object.insert(object.startsWith(dot.left(wrapped)) ? wrapped : 0, withStack.back());
    }
    return object;
}

// Like ownerAsWritten, but with the object's current text, including what other rules did to it.
std::optional<Owner> RewriteContext::ownerOf(const Statement& s, int dot) const
{
    const int start = chainStart(s, dot);
    if (start < 0 && isLeadingDot(s, dot) && (dot == 0 || !isOp(s, dot - 1, ".")) && !withStack.empty())
        return Owner{dot, withStack.back()}; // ".FindNext(c)": the With object's own member
    if (start < 0)
        return std::nullopt;
    QString object = objectText(s, start, dot);
    // The entries are empty when an earlier rule moved this object's text into an entry further
    // left; there is nothing here to build on.
    if (object.isEmpty())
        return std::nullopt;
    return Owner{start, std::move(object)};
}

// ---- dictionaries ----------------------------------------------------------

bool RewriteContext::isDictionaryType(const Statement& s, int k) const
{
    if (isWord(s, k, "Scripting") && isOp(s, k + 1, ".") && isWord(s, k + 2, "Dictionary"))
        return true;
    return isWord(s, k, "Dictionary");
}

// The class name in CreateObject("…"), or an empty string for anything else, including a name
// passed in a variable or a second argument.
QString RewriteContext::createdObject(const Statement& s, int k) const
{
    if (!isWord(s, k, "CreateObject") || !isOp(s, k + 1, "(") || k + 2 >= size(s) ||
        tok(s, k + 2).kind != TokenKind::String || !isOp(s, k + 3, ")"))
        return {};
    return tok(s, k + 2).stringValue();
}

bool RewriteContext::isCreateDictionary(const Statement& s, int k) const
{
    return createdObject(s, k).compare(QLatin1String("Scripting.Dictionary"), Qt::CaseInsensitive) == 0;
}

bool RewriteContext::isCreateArrayList(const Statement& s, int k) const
{
    return createdObject(s, k).compare(QLatin1String("System.Collections.ArrayList"), Qt::CaseInsensitive) ==
           0;
}

// Names that hold a dictionary: "Set d = CreateObject(...)", "Set d = New Dictionary",
// "Dim d As [New] [Scripting.]Dictionary"; or an array list, "Set a =
// CreateObject(...)". Scoped to their procedure, or the module.
void RewriteContext::findDictionaries()
{
    // Reads the whole module before any rule runs, so a name is known in statements above the one
    // that sets it.
    for (const auto& s : module.statements) {
        const bool set =
            isWord(s, 0, "Set") && size(s) >= 4 && tok(s, 1).kind == TokenKind::Identifier && isOp(s, 2, "=");
        if (set && (isCreateDictionary(s, 3) || (isWord(s, 3, "New") && isDictionaryType(s, 4))))
            dictionaries_[s.procedure].insert(tok(s, 1).text.toLower());
        if (set && isCreateArrayList(s, 3))
            arrayLists_[s.procedure].insert(tok(s, 1).text.toLower());
        for (int k = 1; k + 1 < size(s); ++k) {
            if (!isWord(s, k, "As"))
                continue;
            // Steps over New so that "As New Dictionary" and "As Dictionary" are tested at the
            // same word.
            const int type = isWord(s, k + 1, "New") ? k + 2 : k + 1;
            if (isDictionaryType(s, type) && tok(s, k - 1).kind == TokenKind::Identifier)
                dictionaries_[s.procedure].insert(tok(s, k - 1).text.toLower());
        }
    }
}

// Array lists count as dictionaries here; a rule that must tell them apart has to ask isArrayList
// as well. A name after a dot is a member and does not match a variable of the same name.
bool RewriteContext::isDictionary(const Statement& s, int k) const
{
    if (k < 0 || k >= size(s) || tok(s, k).kind != TokenKind::Identifier || isOp(s, k - 1, "."))
        return false;
    return namedInScope(dictionaries_, s.procedure, tok(s, k).text) || isArrayList(s, k);
}

bool RewriteContext::isArrayList(const Statement& s, int k) const
{
    if (k < 0 || k >= size(s) || tok(s, k).kind != TokenKind::Identifier || isOp(s, k - 1, "."))
        return false;
    return namedInScope(arrayLists_, s.procedure, tok(s, k).text);
}

// ---- multi-area ranges -----------------------------------------------------

// Names set from Union(...) or SpecialCells(...): the engine fails on some
// members of a multi-area range and answers others for the whole block
// instead of the first area. Scoped to their procedure.
void RewriteContext::findUnions()
{
    // For SpecialCells and written-out areas the call must end the statement. In "Set f =
    // Range("A1,B2").Font" the variable holds a font, not the range, so f is not recorded.
    for (const auto& s : module.statements)
        if (isWord(s, 0, "Set") && size(s) >= 4 && tok(s, 1).kind == TokenKind::Identifier &&
            isOp(s, 2, "=") && unionCallEnd(s, 3) > 0 &&
            (specialCellsEnd(s, 3) < 0 || specialCellsEnd(s, 3) == size(s)) &&
            (areasLiteralEnd(s, 3) < 0 || areasLiteralEnd(s, 3) == size(s)))
            unions_[s.procedure].insert(tok(s, 1).text.toLower());
}

// Position after an expression starting at k that yields a multi-area range, or -1. It recognizes
// written-out addresses, Union with or without "Application." and chains through SpecialCells.
int RewriteContext::unionCallEnd(const Statement& s, int k) const
{
    if (isOp(s, k - 1, "."))
        return -1;
    const int literal = areasLiteralEnd(s, k);
    if (literal > 0)
        return literal;
    if (isWord(s, k, "Application") && isOp(s, k + 1, "."))
        k += 2;
    if (isWord(s, k, "Union") && isOp(s, k + 1, "("))
        return closeParen(s, k + 1);
    return specialCellsEnd(s, k);
}

// Range("A2,A4:A5") of a chain that starts at k (ws.Range(…), Sheets("x").Range(…)):
// an address of several areas written out.
int RewriteContext::areasLiteralEnd(const Statement& s, int k) const
{
    // Each round passes one link of the chain. In "Sheets("x").Range("A2,A4")" it jumps from
    // Sheets over its parentheses and the dot to Range, whose string is the sole argument, and
    // returns the position after ")". Range with two arguments is not matched.
    while (k < size(s) && tok(s, k).kind == TokenKind::Identifier) {
        if (isWord(s, k, "Range") && isOp(s, k + 1, "(") && isOp(s, k + 3, ")") &&
            tok(s, k + 2).kind == TokenKind::String && isAreasAddress(tok(s, k + 2).text))
            return k + 4;
        k = isOp(s, k + 1, "(") ? closeParen(s, k + 1) : k + 1;
        if (!isOp(s, k, "."))
            return -1;
        ++k;
    }
    return -1;
}

// SpecialCells gives the blanks, constants or visible cells of a block as one
// range of as many areas as they make.
int RewriteContext::specialCellsEnd(const Statement& s, int k) const
{
    int end = -1;
    // Goes on to the end of the chain and keeps the position after the last SpecialCells call, so
    // callers can compare it with the statement's size to see whether members follow.
    while (k < size(s) && (tok(s, k).kind == TokenKind::Identifier || isOp(s, k, "."))) {
        const bool special = isWord(s, k, "SpecialCells") && isOp(s, k - 1, ".");
        if (isOp(s, k + 1, "(")) {
            k = closeParen(s, k + 1);
            if (special)
                end = k;
        } else {
            ++k;
        }
    }
    return end;
}

bool RewriteContext::isUnionName(int procedure, const QString& name) const
{
    return namedInScope(unions_, procedure, name);
}

void RewriteContext::addUnionName(int procedure, const QString& name)
{
    unions_[procedure].insert(name.toLower());
}

// Accepts both a multi-area expression and a plain variable known to hold one. A variable followed
// by "(" is being indexed and so no longer stands for the whole range.
int RewriteContext::unionHeadEnd(const Statement& s, int k) const
{
    const int call = unionCallEnd(s, k);
    if (call > 0)
        return call;
    if (k < size(s) && tok(s, k).kind == TokenKind::Identifier && !isOp(s, k - 1, ".") &&
        !isOp(s, k + 1, "(") && isUnionName(s.procedure, tok(s, k).text))
        return k + 1;
    return -1;
}

// ---- chart objects -----------------------------------------------------------

// Names of ChartObjects: set from ChartObjects.Add(…), ChartObjects(…),
// Shapes.AddChart2(…) or Shapes.AddChart, declared As ChartObject, or looping over ChartObjects.
// The engine's ChartObject has no position or size and keeps no name of its
// own, so those go through the chart's shape.
void RewriteContext::findChartObjects()
{
    for (const auto& s : module.statements) {
        // Two separate tables are filled: names holds ChartObjects and charts holds the Chart
        // inside them, since their members are rewritten differently.
        auto& names = chartObjects_[s.procedure];
        auto& charts = charts_[s.procedure];
        const bool set =
            isWord(s, 0, "Set") && size(s) >= 4 && tok(s, 1).kind == TokenKind::Identifier && isOp(s, 2, "=");
        // Set ch = ActiveChart, Set ch = ….Chart
        if (set && ((size(s) == 4 && isWord(s, 3, "ActiveChart")) ||
                    (isWord(s, size(s) - 1, "Chart") && isOp(s, size(s) - 2, "."))))
            charts.insert(tok(s, 1).text.toLower());
        if (isWord(s, 0, "Dim") || isWord(s, 0, "Private") || isWord(s, 0, "Public") ||
            isWord(s, 0, "Static"))
            for (int k = 2; k < size(s); ++k)
                if (isWord(s, k, "Chart") && isWord(s, k - 1, "As") &&
                    tok(s, k - 2).kind == TokenKind::Identifier)
                    charts.insert(tok(s, k - 2).text.toLower());
        if (isWord(s, 0, "Set") && size(s) >= 5 && tok(s, 1).kind == TokenKind::Identifier &&
            isOp(s, 2, "=") && endsWithChartObject(s, 3))
            names.insert(tok(s, 1).text.toLower());
        else if (isWord(s, 0, "For") && isWord(s, 1, "Each") && isWord(s, 3, "In") &&
                 isWord(s, size(s) - 1, "ChartObjects") && isOp(s, size(s) - 2, "."))
            names.insert(tok(s, 2).text.toLower());
        else if (isWord(s, 0, "Dim") || isWord(s, 0, "Private") || isWord(s, 0, "Public") ||
                 isWord(s, 0, "Static"))
            for (int k = 2; k < size(s); ++k)
                if (isWord(s, k, "ChartObject") && isWord(s, k - 1, "As") &&
                    tok(s, k - 2).kind == TokenKind::Identifier)
                    names.insert(tok(s, k - 2).text.toLower());
    }
}

// The call has to end the statement: "ChartObjects(1)" yields a chart object, while
// "ChartObjects(1).Chart" yields its chart and is refused. AddChart is also accepted without
// parentheses.
bool RewriteContext::endsWithChartObject(const Statement& s, int from) const
{
    for (int k = from; k < size(s); ++k) {
        if (isWord(s, k, "AddChart2") && isOp(s, k - 1, ".") && isWord(s, k - 2, "Shapes") &&
            isOp(s, k + 1, "(") && closeParen(s, k + 1) == size(s))
            return true;
        if (isWord(s, k, "AddChart") && isOp(s, k - 1, ".") && isWord(s, k - 2, "Shapes") &&
            (k + 1 == size(s) || (isOp(s, k + 1, "(") && closeParen(s, k + 1) == size(s))))
            return true;
        if (isWord(s, k, "ChartObjects") && isOp(s, k - 1, ".") &&
            (isOp(s, k + 1, "(") || (isOp(s, k + 1, ".") && isWord(s, k + 2, "Add"))) &&
            (isOp(s, k + 1, "(") ? closeParen(s, k + 1) : closeParen(s, k + 3)) == size(s))
            return true;
    }
    return false;
}

// ---- conditional formats' rules, sparkline groups and trend lines in variables ---

void RewriteContext::findObjectsOf(const char* collection, std::initializer_list<const char*> types,
                                   std::map<int, QSet<QString>>& found)
{
    // Shared by several kinds of object. In a Set or For Each the collection may appear anywhere
    // after the "=" or In, so both "x.Trendlines(1)" and "x.Trendlines.Add(…)" mark the variable;
    // in a declaration the type decides.
    for (const auto& s : module.statements) {
        auto& names = found[s.procedure];
        const bool set =
            isWord(s, 0, "Set") && size(s) >= 5 && tok(s, 1).kind == TokenKind::Identifier && isOp(s, 2, "=");
        const bool each = isWord(s, 0, "For") && isWord(s, 1, "Each") && isWord(s, 3, "In");
        if (set || each) {
            // The variable is at position 1 in "Set v = …" and at position 2 in "For Each v In …".
            for (int k = 3; k < size(s); ++k)
                if (isWord(s, k, collection) && isOp(s, k - 1, "."))
                    names.insert(tok(s, set ? 1 : 2).text.toLower());
        } else if (isWord(s, 0, "Dim") || isWord(s, 0, "Private") || isWord(s, 0, "Public") ||
                   isWord(s, 0, "Static")) {
            for (int k = 2; k < size(s); ++k)
                for (const char* type : types)
                    if (isWord(s, k, type) && isWord(s, k - 1, "As") &&
                        tok(s, k - 2).kind == TokenKind::Identifier)
                        names.insert(tok(s, k - 2).text.toLower());
        }
    }
}

bool RewriteContext::isConditionRuleName(int procedure, const QString& name) const
{
    return namedInScope(conditionRules_, procedure, name);
}

bool RewriteContext::isSparklineGroupName(int procedure, const QString& name) const
{
    return namedInScope(sparklineGroups_, procedure, name);
}

bool RewriteContext::isTrendlineName(int procedure, const QString& name) const
{
    return namedInScope(trendlines_, procedure, name);
}

bool RewriteContext::isNameObjectName(int procedure, const QString& name) const
{
    return namedInScope(nameObjects_, procedure, name);
}

// ---- the WorksheetFunction object in a variable --------------------------------

void RewriteContext::findWorksheetFunctions()
{
    for (const auto& s : module.statements) {
        auto& names = worksheetFunctions_[s.procedure];
        // Accepts just the bare object or the one qualified by Application: in "Set f =
        // WorksheetFunction" the last position is 3, in "Set f = Application.WorksheetFunction" it
        // is 5.
        const int last = size(s) - 1;
        if (isWord(s, 0, "Set") && last >= 3 && tok(s, 1).kind == TokenKind::Identifier && isOp(s, 2, "=") &&
            isWord(s, last, "WorksheetFunction") &&
            (last == 3 || (last == 5 && isWord(s, 3, "Application") && isOp(s, 4, "."))))
            names.insert(tok(s, 1).text.toLower());
        else if (isWord(s, 0, "Dim") || isWord(s, 0, "Private") || isWord(s, 0, "Public") ||
                 isWord(s, 0, "Static"))
            for (int k = 2; k < size(s); ++k)
                if (isWord(s, k, "WorksheetFunction") && isWord(s, k - 1, "As") &&
                    tok(s, k - 2).kind == TokenKind::Identifier)
                    names.insert(tok(s, k - 2).text.toLower());
    }
}

// ---- names declared As Date (variables, constants and parameters) ----------

void RewriteContext::findDates()
{
    // Tests every statement for "name As Date", so parameters are found without parsing the
    // header. In "d() As Date" a ")" stands before As, so arrays are not recorded.
    for (const auto& s : module.statements)
        for (int k = 2; k < size(s); ++k)
            if (isWord(s, k, "Date") && isWord(s, k - 1, "As") && tok(s, k - 2).kind == TokenKind::Identifier)
                dates_[s.procedure].insert(tok(s, k - 2).text.toLower());
}

bool RewriteContext::isDateName(int procedure, const QString& name) const
{
    return namedInScope(dates_, procedure, name);
}

// ---- names declared as Variants (no type, or As Variant) or As Range ------

namespace
{

bool isDeclarationStart(const RewriteContext& c, const Statement& s)
{
    // After Private or Public an identifier must follow; if a keyword does, the statement is not
    // read as a variable list.
    return c.isWord(s, 0, "Dim") || c.isWord(s, 0, "Static") || c.isWord(s, 0, "Global") ||
           ((c.isWord(s, 0, "Private") || c.isWord(s, 0, "Public")) && c.size(s) > 1 &&
            c.tok(s, 1).kind == TokenKind::Identifier);
}

// Where the parameter list of a procedure's header opens, or -1.
int parameterListStart(const RewriteContext& c, const Statement& s)
{
    // The bound on k allows for words such as Public or Static before Sub. Property has one more
    // word, Get, Let or Set, before the name, hence the parenthesis one position later.
    for (int k = 0; k + 2 < c.size(s) && k < 4; ++k)
        if (c.isWord(s, k, "Sub") || c.isWord(s, k, "Function"))
            return c.isOp(s, k + 2, "(") ? k + 2 : -1;
        else if (c.isWord(s, k, "Property"))
            return c.isOp(s, k + 3, "(") ? k + 3 : -1;
    return -1;
}

} // namespace

// Sorts the names declared in positions from to end into one set per type. Each goes into
// declared_, including those whose type has no set of its own.
void RewriteContext::noteDeclaredNames(const Statement& s, int from, int end)
{
    static const char* const modifiers[] = {"Optional", "ByVal", "ByRef", "ParamArray", "WithEvents"};
    for (int k = from; k < end;) {
        // One pass in this order is enough for "Optional ByVal x": k moves past each modifier as
        // it matches.
        for (const char* modifier : modifiers)
            if (isWord(s, k, modifier))
                ++k;
        // Commas inside array bounds are not top-level, so "a(1, 2), b" gives two names.
        int next = findTopLevel(tokens, s, ",", k);
        if (next < 0 || next > end)
            next = end;
        if (k < next && tok(s, k).kind == TokenKind::Identifier) {
            const QString name = tok(s, k).text.toLower();
            declared_[s.procedure].insert(name);
            // Array bounds are skipped to reach As. A name without As is a Variant even if the
            // next one has a type: in "Dim a, b As Long" a goes to variants_ and b to integers_.
            const int as = isOp(s, k + 1, "(") ? closeParen(s, k + 1) : k + 1;
            if (as >= next || !isWord(s, as, "As") || isWord(s, as + 1, "Variant"))
                variants_[s.procedure].insert(name);
            else if (isWord(s, as + 1, "Range") && as + 2 == next)
                ranges_[s.procedure].insert(name);
            else if (isWord(s, as + 1, "Shape") && as + 2 == next)
                shapes_[s.procedure].insert(name);
            else if ((isWord(s, as + 1, "Collection") && as + 2 == next) ||
                     (isWord(s, as + 1, "New") && isWord(s, as + 2, "Collection") && as + 3 == next))
                collections_[s.procedure].insert(name);
            else if ((isWord(s, as + 1, "Long") || isWord(s, as + 1, "Integer") ||
                      isWord(s, as + 1, "Byte")) &&
                     as + 2 == next && !isOp(s, k + 1, "("))
                integers_[s.procedure].insert(name);
            else if (isWord(s, as + 1, "Currency") && as + 2 == next && !isOp(s, k + 1, "("))
                currencies_[s.procedure].insert(name);
            else if ((isWord(s, as + 1, "Double") || isWord(s, as + 1, "Single")) && as + 2 == next &&
                     !isOp(s, k + 1, "("))
                doubles_[s.procedure].insert(name);
            else if (isWord(s, as + 1, "String") && as + 2 == next && !isOp(s, k + 1, "("))
                strings_[s.procedure].insert(name);
        }
        k = next + 1;
    }
}

void RewriteContext::findVariantsAndRanges()
{
    for (const auto& s : module.statements) {
        if (isDeclarationStart(*this, s)) {
            noteDeclaredNames(s, 1, size(s));
        } else if (const int open = parameterListStart(*this, s); open > 0) {
            // The end is one before closeParen's result, which leaves the closing parenthesis out
            // of the last parameter.
            noteDeclaredNames(s, open + 1, closeParen(s, open) - 1);
        }
    }
}

bool RewriteContext::isVariantName(int procedure, const QString& name) const
{
    return namedInScope(variants_, procedure, name);
}

bool RewriteContext::isRangeName(int procedure, const QString& name) const
{
    return namedInScope(ranges_, procedure, name);
}

bool RewriteContext::isShapeName(int procedure, const QString& name) const
{
    return namedInScope(shapes_, procedure, name);
}

bool RewriteContext::isCollectionName(int procedure, const QString& name) const
{
    return namedInScope(collections_, procedure, name);
}

bool RewriteContext::isDeclaredName(int procedure, const QString& name) const
{
    return namedInScope(declared_, procedure, name);
}

bool RewriteContext::isIntegerName(int procedure, const QString& name) const
{
    return namedInScope(integers_, procedure, name);
}

bool RewriteContext::isCurrencyName(int procedure, const QString& name) const
{
    return namedInScope(currencies_, procedure, name);
}

bool RewriteContext::isDoubleName(int procedure, const QString& name) const
{
    return namedInScope(doubles_, procedure, name);
}

bool RewriteContext::isStringName(int procedure, const QString& name) const
{
    return namedInScope(strings_, procedure, name);
}

// True if the range is a single variable declared As Currency or one CCur(…) call that fills it;
// "CCur(a) + 1" does not, as the call ends too early.
bool RewriteContext::isCurrencyValue(const Statement& s, int from, int end) const
{
    if (end == from + 1)
        return tok(s, from).kind == TokenKind::Identifier && !isOp(s, from - 1, ".") &&
               isCurrencyName(s.procedure, tok(s, from).text);
    return isWord(s, from, "CCur") && isOp(s, from + 1, "(") && closeParen(s, from + 1) == end;
}

bool RewriteContext::isArithmetic(const Statement& s, int k) const
{
    static const char* const ops[] = {"+", "-", "*", "/", "\\", "^"};
    for (const char* op : ops)
        if (isOp(s, k, op))
            return true;
    return isWord(s, k, "Mod");
}

// Arithmetic binds tighter than "&": in "On " & d + 1 the text is joined to d + 1.
bool RewriteContext::isJoinedToText(const Statement& s, int from, int end) const
{
    // In "On " & d the range d is followed by nothing arithmetic and is joined; in "On " & d + 1
    // the sum is joined, so d is not.
    if (isOp(s, from - 1, "&"))
        return !isArithmetic(s, end);
    // The same on the other side: in 1 + d & "x" the sum is what meets the "&".
    if (isOp(s, end, "&"))
        return !isArithmetic(s, from - 1);
    return isCStrArgument(s, from, end);
}

// The range must be CStr's whole argument. A CStr after a dot is some object's own member.
bool RewriteContext::isCStrArgument(const Statement& s, int from, int end) const
{
    return isOp(s, from - 1, "(") && isWord(s, from - 2, "CStr") && !isOp(s, from - 3, ".") &&
           isOp(s, end, ")");
}

bool RewriteContext::isWorksheetFunctionName(int procedure, const QString& name) const
{
    const auto it = worksheetFunctions_.find(procedure);
    return it != worksheetFunctions_.end() && it->second.contains(name.toLower());
}

bool RewriteContext::isChartObjectName(int procedure, const QString& name) const
{
    const auto it = chartObjects_.find(procedure);
    return it != chartObjects_.end() && it->second.contains(name.toLower());
}

bool RewriteContext::isChartName(int procedure, const QString& name) const
{
    return namedInScope(charts_, procedure, name);
}

// For a position, size, name or corner member of a ChartObject at k, gives the expression of its
// chart, through which the rule can reach the chart's shape. Start is where the text to replace
// begins. Returns nothing when the member's owner is not known to be a chart object.
std::optional<Owner> RewriteContext::chartOfObjectMember(const Statement& s, int k) const
{
    const Token& member = tok(s, k);
    // A sheet's and a workbook's have these too.
    const bool name = member.is("Name") || member.is("Index");
    const bool place = member.is("Left") || member.is("Top") || member.is("Width") || member.is("Height") ||
                       member.is("Placement");
    // The cells under its corners, which are read on (".TopLeftCell.Address").
    const bool corner = member.is("TopLeftCell") || member.is("BottomRightCell");
    // A following dot is refused except after a corner cell, and so is an argument list.
    if (!(place || name || corner) || !isOp(s, k - 1, ".") || isOp(s, k + 1, "(") ||
        (isOp(s, k + 1, ".") && !corner))
        return std::nullopt;
    // From a chart, Parent is the chart object, so the chart wanted is what stands before
    // ".Parent": in "ActiveChart.Parent.Left" that is ActiveChart.
    if (isWord(s, k - 2, "Parent") && isOp(s, k - 3, ".")) {
        // Another object's Parent.Name is a sheet's or a workbook's.
        const bool chart = k >= 4 && (isWord(s, k - 4, "ActiveChart") ||
                                      (isWord(s, k - 4, "Chart") && isOp(s, k - 5, ".")) ||
                                      (tok(s, k - 4).kind == TokenKind::Identifier && !isOp(s, k - 5, ".") &&
                                       namedInScope(charts_, s.procedure, tok(s, k - 4).text)));
        if (name && !chart)
            return std::nullopt;
        const auto owner = ownerOf(s, k - 3);
        // An owner that starts with a dot depends on the With object, which is accepted below only
        // if chartWiths marks that block as one over a chart.
        if (owner && !isOp(s, owner->start, "."))
            return owner;
        // ".Parent.Left" in a With block over a chart.
        if (isLeadingDot(s, k - 3) && !withStack.empty() && chartWiths.contains(withStack.size() - 1))
            return Owner{k - 3, withStack.back()};
        return std::nullopt;
    }
    // "X.ChartObjects(…).Left", also ".ChartObjects(…).Left" in a With block
    if (isOp(s, k - 2, ")")) {
        // "ws.ChartObjects(1).Left" gives "ws.ChartObjects(1).Chart". Parentheses after any other
        // name say nothing about a chart object.
        const int open = openParen(s, k - 2);
        const auto owner = ownerOf(s, k - 1);
        if (open >= 1 && isWord(s, open - 1, "ChartObjects") && owner)
            return Owner{owner->start, owner->object + QStringLiteral(".Chart")};
        return std::nullopt;
    }
    const int j = k - 2;
    // A variable recorded by findChartObjects: "co.Left" gives "co.Chart".
    if (j >= 0 && tok(s, j).kind == TokenKind::Identifier && !isOp(s, j - 1, ".") &&
        isChartObjectName(s.procedure, tok(s, j).text))
        return Owner{j, tok(s, j).text + QStringLiteral(".Chart")};
    // ".Left" in a With block over a ChartObject.
    if (isLeadingDot(s, k - 1) && !withStack.empty() && chartObjectWiths.contains(withStack.size() - 1))
        return Owner{k - 1, withStack.back() + QStringLiteral(".Chart")};
    return std::nullopt;
}

} // namespace xl::vba
