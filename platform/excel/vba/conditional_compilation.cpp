/*
 * Blanks the directives and the branches not taken, line by line, so the remaining code keeps its
 * line numbers. A stack of Branch entries tracks nested #If blocks; its top says whether the
 * current line is compiled. Conditions and #Const values go through Expression, which sees the
 * constants defined up to that point. If the directives do not pair, the untouched source is
 * returned, since the edits were made on a copy of its lines.
 */
#include "platform/excel/vba/conditional_compilation.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace xl::vba
{

namespace
{

using Constants = QHash<QString, qint64>;

// A directive's expression: numbers, names, True and False, Not, And, Or,
// Xor, comparisons and parentheses, as VBA evaluates them (True is -1).
class Expression
{
  public:
    Expression(const QString& text, const Constants& constants) : constants_(constants)
    {
        static const QRegularExpression token(QStringLiteral(R"(\s*(<>|<=|>=|[=<>()]|[A-Za-z_]\w*|\d+))"));
        for (auto it = token.globalMatch(text); it.hasNext();)
            tokens_ << it.next().captured(1);
    }

    qint64 value()
    {
        const qint64 v = disjunction();
        // Tokens left over mean the text did not parse as a whole; the result is then 0, that is,
        // false.
        return at_ == tokens_.size() ? v : 0;
    }

  private:
    bool take(const char* word)
    {
        if (at_ < tokens_.size() && tokens_[at_].compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            ++at_;
            return true;
        }
        return false;
    }

    qint64 disjunction()
    {
        qint64 v = conjunction();
        for (;;) {
            if (take("Or"))
                v |= conjunction();
            else if (take("Xor"))
                v ^= conjunction();
            else
                return v;
        }
    }

    qint64 conjunction()
    {
        qint64 v = negation();
        while (take("And"))
            v &= negation();
        return v;
    }

    qint64 negation() { return take("Not") ? ~negation() : comparison(); }

    qint64 comparison()
    {
        // Takes one comparison at most: "1 = 1 = 1" leaves tokens unread, and value() gives 0.
        const qint64 a = primary();
        const auto truth = [](bool b) { return b ? qint64(-1) : qint64(0); };
        if (take("="))
            return truth(a == primary());
        if (take("<>"))
            return truth(a != primary());
        if (take("<="))
            return truth(a <= primary());
        if (take(">="))
            return truth(a >= primary());
        if (take("<"))
            return truth(a < primary());
        if (take(">"))
            return truth(a > primary());
        return a;
    }

    qint64 primary()
    {
        if (at_ >= tokens_.size())
            return 0;
        if (take("(")) {
            const qint64 v = disjunction();
            // A missing ")" is tolerated: "(VBA7" still gives -1.
            take(")");
            return v;
        }
        if (take("True"))
            return -1;
        if (take("False"))
            return 0;
        const QString t = tokens_[at_++];
        bool number = false;
        const qint64 n = t.toLongLong(&number);
        // Names are looked up in lower case, so keys put into the constants must be lower case
        // too.
        return number ? n : constants_.value(t.toLower(), 0);
    }

    const Constants& constants_;
    QStringList tokens_;
    int at_ = 0;
};

// The line without its comment ("' …" outside quotes).
QString withoutComment(const QString& line)
{
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        // A doubled quote inside a string flips the flag twice and leaves it as it was.
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u'\'' && !quoted)
            return line.left(i);
    }
    return line;
}

// For "#If 0", "#ElseIf 1", "#Else" under active code, active goes false, true, false and taken
// goes false, true, true, so at most one branch is compiled.
struct Branch {
    bool outerActive; // the code around the #If is compiled
    bool active;      // this branch's code is
    bool taken;       // a branch of this #If was
};

} // namespace

ResolvedSource withConditionalCompilation(const QString& source)
{
    static const QRegularExpression directive(
        QStringLiteral(R"(^\s*#\s*(If|ElseIf|Else|End\s*If|Const)\b(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression condition(QStringLiteral(R"(^(.*)\bThen\s*$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression definition(QStringLiteral(R"(^\s*([A-Za-z_]\w*)\s*=(.*)$)"));
    if (!source.contains(u'#'))
        return {source, false};
    Constants constants = {{QStringLiteral("vba7"), -1},  {QStringLiteral("vba6"), -1},
                           {QStringLiteral("win32"), -1}, {QStringLiteral("win64"), -1},
                           {QStringLiteral("win16"), 0},  {QStringLiteral("mac"), 0}};
    QStringList lines = source.split(u'\n');
    std::vector<Branch> branches;
    bool found = false;
    const auto active = [&] { return branches.empty() || branches.back().active; };
    const auto valueOf = [&](const QString& text) {
        const auto m = condition.match(text.trimmed());
        return Expression(m.hasMatch() ? m.captured(1) : text, constants).value() != 0;
    };
    for (QString& line : lines) {
        // Splitting at "\n" leaves the "\r" of a Windows line end on the line; it is cut off for
        // matching and put back on blanked lines.
        const bool carriage = line.endsWith(u'\r');
        const auto m = directive.match(withoutComment(carriage ? line.chopped(1) : line));
        if (m.hasMatch()) {
            found = true;
            const QString kind = m.captured(1).toLower().remove(u' ').remove(u'\t');
            const QString rest = m.captured(2);
            if (kind == QLatin1String("const")) {
                // A #Const in a branch not taken defines nothing; an active one replaces an
                // earlier value, the predefined ones included.
                if (const auto d = definition.match(rest); d.hasMatch() && active())
                    constants.insert(d.captured(1).toLower(), Expression(d.captured(2), constants).value());
            } else if (kind == QLatin1String("if")) {
                const bool outer = active();
                // Inside a branch not taken the condition is not evaluated, and outerActive stays
                // false, so no #ElseIf or #Else of this block can become active.
                const bool value = outer && valueOf(rest);
                branches.push_back({outer, value, value});
            } else if (branches.empty()) {
                return {source, false};
            } else if (kind == QLatin1String("elseif")) {
                Branch& b = branches.back();
                b.active = b.outerActive && !b.taken && valueOf(rest);
                b.taken = b.taken || b.active;
            } else if (kind == QLatin1String("else")) {
                Branch& b = branches.back();
                b.active = b.outerActive && !b.taken;
                b.taken = true;
            } else {
                branches.pop_back();
            }
            line = carriage ? QStringLiteral("\r") : QString();
        } else if (!active()) {
            line = carriage ? QStringLiteral("\r") : QString();
        }
    }
    // A "#" may also come from a date literal or a file number; without a directive the source is
    // returned as it came.
    if (!found || !branches.empty())
        return {source, false};
    return {lines.join(u'\n'), true};
}

} // namespace xl::vba
