// The language's options and declarations the engine does not follow as Excel
// does: Option Base 1, Option Compare Text, ReDim declaring arrays under Option
// Explicit, the 64-bit integer types, date literals, constants the engine lacks.
#include "platform/excel/vba/rules/rules.h"

#include "platform/excel/vba/compat_procedures.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>

namespace xl::vba
{

namespace
{

// Whether the name at k was written "VBA.<name>" (the qualifier left as empty
// whitespace): VBA.Array counts from 0 whatever Option Base says.
bool isVbaQualified(const RewriteContext& c, const Statement& s, int k)
{
    const int raw = s.tokens[k];
    return raw > 0 && c.tokens[raw - 1].kind == TokenKind::Whitespace && c.tokens[raw - 1].text.isEmpty();
}

bool isOptionBase1(const RewriteContext& c, const Statement& s)
{
    return c.size(s) == 3 && c.isWord(s, 0, "Option") && c.isWord(s, 1, "Base") &&
           c.tok(s, 2).text == QLatin1String("1");
}

// A declaration of variables (not of a procedure, type, enum or constant).
bool isVariableDeclaration(const RewriteContext& c, const Statement& s)
{
    int k = 0;
    while (c.isWord(s, k, "Private") || c.isWord(s, k, "Public") || c.isWord(s, k, "Global"))
        ++k;
    if (!(c.isWord(s, k, "Dim") || c.isWord(s, k, "ReDim") || c.isWord(s, k, "Static") ||
          (k > 0 && c.tok(s, k).kind == TokenKind::Identifier)))
        return false;
    for (int i = k; i < c.size(s); ++i)
        for (const char* word : {"Sub", "Function", "Property", "Declare", "Type", "Enum", "Const", "Event"})
            if (c.isWord(s, i, word))
                return false;
    return true;
}

// The bounds of each array a declaration gives ("a(3)", "m(2, n)") as
// "1 To …" where they leave the lower bound to Option Base.
void writeLowerBounds(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isOp(s, k, "(") || c.tok(s, k - 1).kind != TokenKind::Identifier || c.isOp(s, k - 2, "."))
            continue;
        const int end = c.closeParen(s, k) - 1;
        int start = k + 1, depth = 0;
        bool to = false;
        for (int i = k + 1; i <= end; ++i) {
            if (c.isOp(s, i, "("))
                ++depth;
            else if (c.isOp(s, i, ")") && i < end)
                --depth;
            if (depth == 0 && c.isWord(s, i, "To"))
                to = true;
            if (depth == 0 && (c.isOp(s, i, ",") || i == end)) {
                if (!to && i > start)
                    c.out(s, start).prepend(QStringLiteral("1 To "));
                start = i + 1;
                to = false;
            }
        }
        k = end;
    }
}

// Option Base 1: arrays a module declares without a lower bound, and Array's,
// begin at 1. The option would hold for the compatibility procedures the
// module carries too, which count from 0: it goes, and the module's own
// declarations and Array calls say 1 themselves.
void writeOptionBase(RewriteContext& c)
{
    const auto& statements = c.module.statements;
    if (std::none_of(statements.begin(), statements.end(),
                     [&](const Statement& s) { return isOptionBase1(c, s); }))
        return;
    for (const Statement& s : statements) {
        if (isOptionBase1(c, s)) {
            c.replace(s, 0, 3, QStringLiteral("' Option Base 1: the lower bounds are written out"));
            continue;
        }
        if (isVariableDeclaration(c, s))
            writeLowerBounds(c, s);
        for (int k = 0; k < c.size(s); ++k)
            if (c.isWord(s, k, "Array") && c.isOp(s, k + 1, "(") && !c.isOp(s, k - 1, ".") &&
                !isVbaQualified(c, s, k))
                c.out(s, k) = QStringLiteral("XlC_ArrayFrom1");
    }
    c.note(QStringLiteral("Option Base 1"));
}

// ReDim of a name nothing declared, under Option Explicit: Excel takes the
// ReDim as the array's declaration; the engine stopped with "Variable not
// defined". The procedure declares the array itself at its start.
void writeReDimDeclarations(RewriteContext& c)
{
    const auto& statements = c.module.statements;
    if (std::none_of(statements.begin(), statements.end(), [&](const Statement& s) {
            return c.size(s) == 2 && c.isWord(s, 0, "Option") && c.isWord(s, 1, "Explicit");
        }))
        return;
    std::map<int, QStringList> undeclared; // by procedure: "name() As Type"
    std::map<int, QSet<QString>> seen;
    for (const Statement& s : statements) {
        if (!c.isWord(s, 0, "ReDim") || s.procedure < 0)
            continue;
        for (int k = c.isWord(s, 1, "Preserve") ? 2 : 1; k < c.size(s);) {
            int next = findTopLevel(c.tokens, s, ",", k);
            if (next < 0)
                next = c.size(s);
            if (c.tok(s, k).kind == TokenKind::Identifier && c.isOp(s, k + 1, "(")) {
                const QString name = c.tok(s, k).text;
                const int as = c.closeParen(s, k + 1);
                if (!c.isDeclaredName(s.procedure, name) && !seen[s.procedure].contains(name.toLower())) {
                    seen[s.procedure].insert(name.toLower());
                    undeclared[s.procedure].append(
                        name + QStringLiteral("()") +
                        (c.isWord(s, as, "As") ? u' ' + c.text(s, as, next) : QString()));
                }
            }
            k = next + 1;
        }
    }
    for (const auto& [procedure, names] : undeclared) {
        const auto header = std::find_if(statements.begin(), statements.end(),
                                         [&](const Statement& s) { return s.procedure == procedure; });
        c.out(*header, c.size(*header) - 1)
            .append(QStringLiteral("\nDim ") + names.join(QStringLiteral(", ")));
        c.note(QStringLiteral("ReDim declaring an array"));
    }
}

// A Function of no type or As Variant gives Empty where it assigns itself no
// result, as in VBA: the engine's gave what its previous call had ("If found
// Then Lookup = row" answered a later search that found nothing with the row
// the one before it found). Its result is set Empty first, but for a function
// of objects (its result Set, or a member of it used in the module): the
// engine then holds its result as an object, which Empty fails (91). Nor in
// one the module does not call (the macro run, called once).
void writeVariantResults(RewriteContext& c)
{
    // The headers of such functions and their names' places, by the name in lower case.
    std::map<QString, std::pair<const Statement*, int>> headers;
    for (const Statement& s : c.module.statements) {
        int k = 0;
        while (c.isWord(s, k, "Public") || c.isWord(s, k, "Private") || c.isWord(s, k, "Friend") ||
               c.isWord(s, k, "Static"))
            ++k;
        if (s.procedure < 0 || !c.isWord(s, k, "Function") || k + 1 >= c.size(s) ||
            c.tok(s, k + 1).kind != TokenKind::Identifier)
            continue;
        const int name = k + 1;
        const int as = c.isOp(s, name + 1, "(") ? c.closeParen(s, name + 1) : name + 1;
        if (!c.isWord(s, as, "As") || c.isWord(s, as + 1, "Variant"))
            headers[c.tok(s, name).text.toLower()] = {&s, name};
    }
    QSet<QString> called;
    for (const Statement& s : c.module.statements)
        for (int k = 0; k < c.size(s) && !headers.empty(); ++k) {
            if (c.tok(s, k).kind != TokenKind::Identifier)
                continue;
            const auto header = headers.find(c.tok(s, k).text.toLower());
            if (header == headers.end() || header->second.first == &s)
                continue;
            const int past = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : k + 1;
            if (c.isOp(s, past, ".") || (k == 1 && c.isWord(s, 0, "Set"))) {
                headers.erase(header);
                continue;
            }
            if (s.procedure != header->second.first->procedure)
                called.insert(header->first);
        }
    for (const auto& [lowered, place] : headers) {
        if (!called.contains(lowered))
            continue;
        const auto& [header, name] = place;
        c.out(*header, c.size(*header) - 1).append(QStringLiteral(": %1 = Empty").arg(c.out(*header, name)));
        c.note(QStringLiteral("Variant results"));
    }
}

// As LongLong, As LongPtr (64-bit Excel's integers): the engine knows neither
// type and took such a variable for an object (91 at its first use). Double
// holds every integer up to 2^53 exactly. As Currency: the engine wrote
// nothing into a cell given such a value and showed it with four decimals
// ("10.2500"); as a Double kept to four decimals (kCurrencyAssignment) it
// computes and shows as in Excel.
void writeSixtyFourBitTypes(RewriteContext& c)
{
    for (const Statement& s : c.module.statements)
        for (int k = 1; k < c.size(s); ++k)
            if (c.isWord(s, k - 1, "As") && (c.isWord(s, k, "LongLong") || c.isWord(s, k, "LongPtr"))) {
                c.out(s, k) = QStringLiteral("Double");
                c.note(QStringLiteral("LongLong, LongPtr"));
            } else if (c.isWord(s, k - 1, "As") && c.isWord(s, k, "Currency")) {
                c.out(s, k) = QStringLiteral("Double");
                c.note(QStringLiteral("Currency"));
            }
}

// A date literal as the engine computes it: it compiled only dates alone, and
// those as numbers (#1/15/2024# written into a cell showed 45306, and CStr
// gave "45306"). With a time (#3/5/2024 2:30:00 PM#, #14:30#) always; a date
// alone only where `constant` is false, since a constant's declaration or an
// argument's default takes no call. Empty when left to the engine or not a
// literal VBA reads.
QString dateTimeLiteral(const QString& literal, bool constant)
{
    static const QRegularExpression form(
        QStringLiteral("^#\\s*(?:(\\d{1,2})/(\\d{1,2})/(\\d{2,4})|(\\d{4})-(\\d{1,2})-(\\d{1,2}))?\\s*"
                       "(?:(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*([AaPp][Mm])?)?\\s*#$"));
    const auto m = form.match(literal);
    const bool hasTime = !m.captured(7).isEmpty();
    if (!m.hasMatch() || (!hasTime && (constant || (m.captured(3).isEmpty() && m.captured(4).isEmpty()))))
        return {};
    int hour = m.captured(7).toInt();
    const QString half = m.captured(10).toUpper();
    if (half == QLatin1String("PM") && hour < 12)
        hour += 12;
    else if (half == QLatin1String("AM") && hour == 12)
        hour = 0;
    const QString time = QStringLiteral("TimeSerial(%1, %2, %3)")
                             .arg(hour)
                             .arg(m.captured(8).toInt())
                             .arg(m.captured(9).toInt());
    QString year = m.captured(3), month = m.captured(1), day = m.captured(2);
    if (!m.captured(4).isEmpty()) {
        year = m.captured(4);
        month = m.captured(5);
        day = m.captured(6);
    }
    if (year.isEmpty())
        return time;
    int y = year.toInt();
    if (year.size() <= 2)
        y += y < 30 ? 2000 : 1900; // VBA's two-digit years
    const QString date = QStringLiteral("DateSerial(%1, %2, %3)").arg(y).arg(month.toInt()).arg(day.toInt());
    return hasTime ? QStringLiteral("CDate(%1 + %2)").arg(date, time) : date;
}

// A Const statement or a procedure's declaration: its values must be literals.
bool takesLiteralsOnly(const RewriteContext& c, const Statement& s)
{
    for (int k = 0; k < std::min(c.size(s), 3); ++k)
        for (const char* word : {"Const", "Sub", "Function", "Property"})
            if (c.isWord(s, k, word))
                return true;
    return false;
}

// "Const Name [As Date] = #date#" (Private, Public or Global at module level):
// the engine's constant is its number, which a cell showed as such. Within a
// procedure it becomes a Date variable given the date; at module level a
// function of the name that gives it. True when the statement was so.
bool writeDateConstant(RewriteContext& c, const Statement& s)
{
    int k = 0;
    QString scope = QStringLiteral("Private");
    if (c.isWord(s, 0, "Private") || c.isWord(s, 0, "Public") || c.isWord(s, 0, "Global")) {
        scope = c.isWord(s, 0, "Private") ? QStringLiteral("Private") : QStringLiteral("Public");
        k = 1;
    }
    if (!c.isWord(s, k, "Const") || c.tok(s, k + 1).kind != TokenKind::Identifier)
        return false;
    int eq = k + 2;
    if (c.isWord(s, eq, "As") && c.isWord(s, eq + 1, "Date"))
        eq += 2;
    if (!c.isOp(s, eq, "=") || eq + 2 != c.size(s) || c.tok(s, eq + 1).kind != TokenKind::Date)
        return false;
    const QString date = dateTimeLiteral(c.tok(s, eq + 1).text, false);
    if (date.isEmpty())
        return false;
    const QString name = c.tok(s, k + 1).text;
    c.replace(s, 0, c.size(s),
              s.procedure >= 0
                  ? QStringLiteral("Dim %1 As Date: %1 = %2").arg(name, date)
                  : QStringLiteral("%1 Function %2() As Date: %2 = %3: End Function").arg(scope, name, date));
    c.note(QStringLiteral("date literals"));
    return true;
}

void writeDateTimeLiterals(RewriteContext& c)
{
    for (const Statement& s : c.module.statements) {
        if (writeDateConstant(c, s))
            continue;
        const bool constant = takesLiteralsOnly(c, s);
        for (int k = 0; k < c.size(s); ++k)
            if (c.tok(s, k).kind == TokenKind::Date)
                if (const QString computed = dateTimeLiteral(c.tok(s, k).text, constant);
                    !computed.isEmpty()) {
                    c.out(s, k) = computed;
                    c.note(QStringLiteral("date literals"));
                }
    }
}

bool isOptionCompareText(const RewriteContext& c, const Statement& s)
{
    return c.size(s) == 3 && c.isWord(s, 0, "Option") && c.isWord(s, 1, "Compare") && c.isWord(s, 2, "Text");
}

// Where an operand of a comparison ends: at what binds less (logic, another
// comparison) or ends the expression.
bool endsOperand(const Token& t)
{
    if (isComparison(t) ||
        (t.kind == TokenKind::Operator && (t.text == QLatin1String(",") || t.text == QLatin1String(":"))))
        return true;
    for (const char* word : {"And", "Or", "Not", "Xor", "Eqv", "Imp", "Then", "Else", "To", "Step", "Is"})
        if (t.kind == TokenKind::Keyword && t.is(word))
            return true;
    return t.kind == TokenKind::Newline;
}

// The string functions that compare as the module's Option Compare says, and
// the defaults of the arguments before their compare argument (the required
// ones empty).
struct CompareArgument {
    const char* function;
    std::initializer_list<const char*> before;
};
constexpr CompareArgument kCompareArguments[] = {
    {"StrComp", {"", ""}},
    {"InStr", {"", "", ""}},
    {"InStrRev", {"", "", "-1"}},
    {"Replace", {"", "", "", "1", "-1"}},
    {"XlC_SplitText", {"", "\" \"", "-1"}},
    {"XlC_Filter", {"", "", "True"}},
};

// `text` with its string functions comparing texts (InStr given its start
// first: "InStr(1, a, b, 1)"; Split through the module's, as the engine's
// ignores the comparison); one with a named argument is left as it is.
QString withTextCompareArguments(const QString& text)
{
    std::vector<Token> t = tokenize(text);
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].kind == TokenKind::Identifier && t[i].is("Split") && t[i + 1].text == QLatin1String("(") &&
            (i == 0 || t[i - 1].text != QLatin1String(".")))
            t[i].text = QStringLiteral("XlC_SplitText");
    const int count = static_cast<int>(t.size());
    std::vector<std::pair<int, QString>> added; // before the token at
    for (int i = 0; i + 1 < count; ++i) {
        if (t[i].kind != TokenKind::Identifier || t[i + 1].text != QLatin1String("(") ||
            (i > 0 && t[i - 1].text == QLatin1String(".")))
            continue;
        const auto f = std::find_if(std::begin(kCompareArguments), std::end(kCompareArguments),
                                    [&](const CompareArgument& a) { return t[i].is(a.function); });
        if (f == std::end(kCompareArguments))
            continue;
        int depth = 0, args = 1, close = -1;
        bool named = false;
        for (int j = i + 1; j < count && close < 0; ++j) {
            if (t[j].text == QLatin1String("("))
                ++depth;
            else if (t[j].text == QLatin1String(")") && --depth == 0)
                close = j;
            else if (depth == 1 && t[j].text == QLatin1String(","))
                ++args;
            named = named || t[j].text == QLatin1String(":=");
        }
        const int position = static_cast<int>(f->before.size());
        if (close < 0 || named || args >= position + 1 || (t[i].is("InStr") && args < 2))
            continue;
        if (t[i].is("InStr") && args == 2) {
            added.emplace_back(i + 2, QStringLiteral("1, "));
            ++args;
        }
        QString tail;
        for (int a = args; a < position; ++a)
            tail += QStringLiteral(", ") + QLatin1String(f->before.begin()[a]);
        added.emplace_back(close, tail + QStringLiteral(", 1"));
    }
    QString out;
    for (int i = 0; i < count; ++i) {
        for (const auto& [at, insert] : added)
            if (at == i)
                out += insert;
        out += t[i].text;
    }
    return out;
}

// `text` with its comparisons of texts made without regard to case: "a = b"
// as "XlC_TextCompare(a, b) = 0", "a Like b" as "XlC_TextLike(a, b)". The
// comparisons stand in a condition (If, ElseIf, While, Until) or in what an
// assignment or a call is given; Select Case compares as the engine does.
QString withTextComparisons(const QString& text)
{
    const std::vector<Token> t = tokenize(text);
    const int count = static_cast<int>(t.size());
    std::vector<int> sig; // the significant tokens
    for (int i = 0; i < count; ++i)
        if (!t[i].isTrivia() && t[i].kind != TokenKind::Comment)
            sig.push_back(i);
    struct Edit {
        int from, to; // raw tokens replaced
        QString text;
    };
    std::vector<Edit> edits;
    const int n = static_cast<int>(sig.size());
    auto word = [&](int k, const char* w) { return k < n && t[sig[k]].isWord() && t[sig[k]].is(w); };
    for (int first = 0; first < n;) {
        // One logical statement: [first, last).
        int last = first, depth = 0;
        while (last < n) {
            const Token& x = t[sig[last]];
            depth += x.text == QLatin1String("(") ? 1 : x.text == QLatin1String(")") ? -1 : 0;
            if (x.kind == TokenKind::Newline || (depth == 0 && x.text == QLatin1String(":")))
                break;
            ++last;
        }
        // Where its expressions are.
        int from = last, to = last;
        if (word(first, "If") || word(first, "ElseIf") || word(first, "While")) {
            from = first + 1;
        } else if ((word(first, "Do") || word(first, "Loop")) &&
                   (word(first + 1, "While") || word(first + 1, "Until"))) {
            from = first + 2;
        } else if (first < last && t[sig[first]].kind == TokenKind::Identifier) {
            // An assignment's value, or a call's arguments.
            depth = 0;
            for (int k = first; k < last && from == last; ++k) {
                const Token& x = t[sig[k]];
                depth += x.text == QLatin1String("(") ? 1 : x.text == QLatin1String(")") ? -1 : 0;
                if (depth == 0 && x.text == QLatin1String("="))
                    from = k + 1;
                else if (depth == 0 && k > first && sig[k] > sig[k - 1] + 1 && x.text != QLatin1String(".") &&
                         t[sig[k - 1]].text != QLatin1String("."))
                    from = k; // after the callee and a space
            }
        }
        for (int p = from; p < to; ++p) {
            if (!isComparison(t[sig[p]]))
                continue;
            // The operands' edges: where a token binds less than the comparison,
            // or a group the comparison stands in closes.
            auto edge = [&](int k, int step, int limit) {
                for (int d = 0; k != limit; k += step) {
                    const Token& x = t[sig[k]];
                    const bool opens = x.text == QLatin1String(step < 0 ? ")" : "(");
                    const bool closes = x.text == QLatin1String(step < 0 ? "(" : ")");
                    if (opens)
                        ++d;
                    else if (closes && d-- == 0)
                        break;
                    if (d == 0 && endsOperand(x))
                        break;
                }
                return k;
            };
            int l = edge(p - 1, -1, from - 1);
            const int r = edge(p + 1, 1, to);
            ++l;
            // A number, date or truth value on either side: no texts compared.
            auto literal = [&](int k) {
                const Token& x = t[sig[k]];
                return x.kind == TokenKind::Number || x.kind == TokenKind::Date || x.is("True") ||
                       x.is("False");
            };
            if (l >= p || r <= p + 1 || (l == p - 1 && literal(l)) || (r == p + 2 && literal(p + 1)))
                continue;
            const QString left = joinedText(t, sig[l], sig[p - 1] + 1).trimmed();
            const QString right = joinedText(t, sig[p + 1], sig[r - 1] + 1).trimmed();
            const QString op = t[sig[p]].text;
            edits.push_back({sig[l], sig[r - 1] + 1,
                             t[sig[p]].is("Like")
                                 ? QStringLiteral("XlC_TextLike(%1, %2)").arg(left, right)
                                 : QStringLiteral("XlC_TextCompare(%1, %2) %3 0").arg(left, right, op)});
            p = r - 1;
        }
        first = last + 1;
    }
    if (edits.empty())
        return text;
    QString out;
    int at = 0;
    for (const Edit& e : edits) {
        out += joinedText(t, at, e.from) + e.text;
        at = e.to;
    }
    return out + joinedText(t, at, count);
}

// Whether a Case statement's items are texts only ("a", "b" To "c", Is = "d"),
// or it is Case Else.
bool casesTextsOnly(const RewriteContext& c, const Statement& s)
{
    if (c.isWord(s, 1, "Else"))
        return true;
    for (int k = 1; k < c.size(s); ++k) {
        const Token& t = c.tok(s, k);
        const bool allowed =
            t.kind == TokenKind::String || c.isOp(s, k, ",") || t.is("To") || t.is("Is") || isComparison(t);
        if (!allowed)
            return false;
    }
    return true;
}

// Select Case over texts only: the value and the Case texts in small letters
// (a value that is no text is left as it is).
void writeTextCases(RewriteContext& c)
{
    const auto& statements = c.module.statements;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const Statement& select = statements[i];
        if (!c.isWord(select, 0, "Select") || !c.isWord(select, 1, "Case") || c.size(select) < 3)
            continue;
        std::vector<const Statement*> cases;
        bool texts = true;
        int depth = 0;
        for (std::size_t j = i + 1; j < statements.size(); ++j) {
            const Statement& s = statements[j];
            if (c.isWord(s, 0, "Select") && c.isWord(s, 1, "Case"))
                ++depth;
            else if (c.isWord(s, 0, "End") && c.isWord(s, 1, "Select") && depth-- == 0)
                break;
            else if (depth == 0 && c.isWord(s, 0, "Case")) {
                cases.push_back(&s);
                texts = texts && casesTextsOnly(c, s);
            }
        }
        if (!texts || cases.empty())
            continue;
        c.out(select, 2).prepend(QStringLiteral("XlC_LowerText("));
        c.out(select, c.size(select) - 1).append(u')');
        for (const Statement* s : cases)
            for (int k = 1; k < c.size(*s); ++k)
                if (c.tok(*s, k).kind == TokenKind::String)
                    c.out(*s, k) = c.out(*s, k).toLower();
    }
}

void writeTextComparisons(RewriteContext& c)
{
    const auto& statements = c.module.statements;
    if (std::none_of(statements.begin(), statements.end(),
                     [&](const Statement& s) { return isOptionCompareText(c, s); }))
        return;
    writeTextCases(c);
    for (const Statement& s : statements) {
        if (c.isWord(s, 0, "Option") || c.isWord(s, 0, "Dim") || c.isWord(s, 0, "Const") ||
            c.isWord(s, 0, "Case") || c.isWord(s, 0, "Select"))
            continue;
        const QString text = c.statementOutput(s);
        const QString compared = withTextComparisons(withTextCompareArguments(text));
        if (compared == text)
            continue;
        c.setStatementOutput(s, compared);
        c.note(QStringLiteral("Option Compare Text"));
    }
}

// Words VBA lets a macro name its variables and procedures by that the
// engine keeps for itself: keywords ("Dim base As Double" did not compile)
// and functions of its own (an undeclared "red = RGB(255, 0, 0)" failed with
// 5). Each such name is written with a trailing "_", except where it is the
// keyword (Option Base, Option Compare, a For loop's Step, Open's modes,
// Declare's Lib and Alias), a member after "." or a named argument.
void writeEngineKeywordNames(RewriteContext& c)
{
    static const QSet<QString> keywords = {
        QStringLiteral("access"),     QStringLiteral("alias"),   QStringLiteral("base"),
        QStringLiteral("binary"),     QStringLiteral("compare"), QStringLiteral("compatible"),
        QStringLiteral("explicit"),   QStringLiteral("lib"),     QStringLiteral("local"),
        QStringLiteral("output"),     QStringLiteral("random"),  QStringLiteral("step"),
        QStringLiteral("vbasupport"), QStringLiteral("blue"),    QStringLiteral("green"),
        QStringLiteral("red"),        QStringLiteral("wait")};
    for (const Statement& s : c.module.statements) {
        int first = 0;
        while (c.isWord(s, first, "Private") || c.isWord(s, first, "Public"))
            ++first;
        if (c.isWord(s, first, "Option") || c.isWord(s, first, "Declare") || c.isWord(s, first, "Open"))
            continue;
        const bool forLoop = c.isWord(s, 0, "For") && !c.isWord(s, 1, "Each");
        bool stepSeen = false;
        for (int k = 0; k < c.size(s); ++k) {
            const Token& token = c.tok(s, k);
            if (!token.isWord() || !keywords.contains(token.text.toLower()) || c.isOp(s, k - 1, ".") ||
                c.isOp(s, k - 1, "!") || c.isOp(s, k + 1, ":="))
                continue;
            if (forLoop && !stepSeen && token.is("Step")) {
                stepSeen = true;
                continue;
            }
            c.out(s, k) = token.text + QLatin1Char('_');
            c.note(QStringLiteral("names the engine keeps as keywords"));
        }
    }
}

// Excel's and VBA's constants the engine lacks (xlThisMonth, vbObjectError)
// read as Empty: a module naming one carries the compatibility declarations
// that define them, though nothing else of it is rewritten.
void writeLackedConstants(RewriteContext& c)
{
    for (size_t i = 0; i < c.tokens.size(); ++i) {
        const Token& token = c.tokens[i];
        if (token.kind == TokenKind::Identifier && isCompatConstant(token.text) &&
            !(i > 0 && c.tokens[i - 1].kind == TokenKind::Operator &&
              c.tokens[i - 1].text == QLatin1String("."))) {
            c.note(QStringLiteral("constants the engine lacks"));
            return;
        }
    }
}

} // namespace

const ModuleRule kLackedConstants{"constants the engine lacks", writeLackedConstants};
const ModuleRule kEngineKeywordNames{"names the engine keeps as keywords", writeEngineKeywordNames};
const ModuleRule kOptionBase{"Option Base 1", writeOptionBase};
const ModuleRule kReDimDeclarations{"ReDim declaring an array", writeReDimDeclarations};
const ModuleRule kVariantResults{"Variant results", writeVariantResults};
const ModuleRule kSixtyFourBitTypes{"LongLong, LongPtr, Currency", writeSixtyFourBitTypes};
const ModuleRule kDateTimeLiterals{"date literals", writeDateTimeLiterals};
const ModuleRule kTextComparisons{"Option Compare Text", writeTextComparisons};

} // namespace xl::vba
