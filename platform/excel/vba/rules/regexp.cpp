// VBScript.RegExp: the engine has none, so a regular expression is the
// compatibility class (over the engine's own regular expressions), its
// collections are counted and taken by index as VBScript's, and a match read
// as a value is its text.
#include "platform/excel/vba/rules/rules.h"

namespace xl::vba
{

int RewriteContext::regExpTypeEnd(const Statement& s, int k, const char* type) const
{
    if (isWord(s, k, "VBScript_RegExp_55") && isOp(s, k + 1, "."))
        k += 2;
    return isWord(s, k, type) ? k + 1 : -1;
}

bool RewriteContext::isCreateRegExp(const Statement& s, int k) const
{
    return createdObject(s, k).compare(QLatin1String("VBScript.RegExp"), Qt::CaseInsensitive) == 0;
}

namespace
{

// Where the call "<regexp>.Execute(…)" starting at k ends (after its ")"), or
// -1. In a module that makes regular expressions, a name's Execute is one's
// (a parameter's too: no other object of Excel's has the method).
int executeEnd(const RewriteContext& c, const Statement& s, int k)
{
    if (!c.usesRegExp() || k >= c.size(s) || c.tok(s, k).kind != TokenKind::Identifier || c.isOp(s, k - 1, ".") ||
        !c.isOp(s, k + 1, ".") || !c.isWord(s, k + 2, "Execute") || !c.isOp(s, k + 3, "("))
        return -1;
    return c.closeParen(s, k + 3);
}

// Where the matches starting at k end: a name holding them, or
// "<regexp>.Execute(…)"; or -1.
int matchesEnd(const RewriteContext& c, const Statement& s, int k)
{
    if (c.isMatchCollection(s, k))
        return k + 1;
    return executeEnd(c, s, k);
}

// Where "(i)" or ".Item(i)" at k, after matches, ends; or -1.
int itemCallEnd(const RewriteContext& c, const Statement& s, int k)
{
    if (c.isOp(s, k, "("))
        return c.closeParen(s, k);
    if (c.isOp(s, k, ".") && c.isWord(s, k + 1, "Item") && c.isOp(s, k + 2, "("))
        return c.closeParen(s, k + 2);
    return -1;
}

} // namespace

// Whether the module makes regular expressions; the names that hold matches
// (set from Execute, or declared As MatchCollection) and a match (a For Each
// over them, set from one by index, or As Match).
void RewriteContext::findRegExps()
{
    for (const auto& s : module.statements)
        for (int k = 0; k < size(s); ++k)
            if (isCreateRegExp(s, k) || (isWord(s, k, "New") && regExpTypeEnd(s, k + 1, "RegExp") > 0))
                usesRegExp_ = true;
    if (!usesRegExp_)
        return;
    for (const auto& s : module.statements) {
        for (int k = 1; k + 1 < size(s); ++k) {
            if (!isWord(s, k, "As") || tok(s, k - 1).kind != TokenKind::Identifier)
                continue;
            const int type = isWord(s, k + 1, "New") ? k + 2 : k + 1;
            const QString name = tok(s, k - 1).text.toLower();
            if (regExpTypeEnd(s, type, "MatchCollection") > 0)
                matchCollections_[s.procedure].insert(name);
            else if (regExpTypeEnd(s, type, "Match") > 0)
                matchObjects_[s.procedure].insert(name);
        }
    }
    for (const auto& s : module.statements) {
        const bool set =
            isWord(s, 0, "Set") && size(s) >= 4 && tok(s, 1).kind == TokenKind::Identifier && isOp(s, 2, "=");
        if (set && executeEnd(*this, s, 3) == size(s))
            matchCollections_[s.procedure].insert(tok(s, 1).text.toLower());
    }
    for (const auto& s : module.statements) {
        const QString name = size(s) > 2 ? tok(s, isWord(s, 0, "Set") ? 1 : 2).text.toLower() : QString();
        if (isWord(s, 0, "For") && isWord(s, 1, "Each") && isWord(s, 3, "In") &&
            matchesEnd(*this, s, 4) == size(s))
            matchObjects_[s.procedure].insert(name);
        else if (isWord(s, 0, "Set") && isOp(s, 2, "=")) {
            const int end = matchesEnd(*this, s, 3);
            if (end > 0 && itemCallEnd(*this, s, end) == size(s))
                matchObjects_[s.procedure].insert(name);
        }
    }
}

bool RewriteContext::isMatchCollection(const Statement& s, int k) const
{
    return k >= 0 && k < size(s) && tok(s, k).kind == TokenKind::Identifier && !isOp(s, k - 1, ".") &&
           namedInScope(matchCollections_, s.procedure, tok(s, k).text);
}

bool RewriteContext::isMatchObject(const Statement& s, int k) const
{
    return k >= 0 && k < size(s) && tok(s, k).kind == TokenKind::Identifier && !isOp(s, k - 1, ".") &&
           namedInScope(matchObjects_, s.procedure, tok(s, k).text);
}

namespace
{

bool matchesNewRegExp(const RewriteContext& c, const TokenSite& at)
{
    return c.isWord(at.s, at.k, "New") && c.regExpTypeEnd(at.s, at.k + 1, "RegExp") > 0;
}

int writeNewRegExp(RewriteContext& c, const TokenSite& at)
{
    const int end = c.regExpTypeEnd(at.s, at.k + 1, "RegExp");
    c.replace(at.s, at.k, end, QStringLiteral("New XlCRegExp"));
    c.note(QStringLiteral("VBScript.RegExp"));
    return end - 1;
}

// As RegExp, MatchCollection, Match, SubMatches: objects of the classes.
int regExpObjectTypeEnd(const RewriteContext& c, const Statement& s, int k)
{
    for (const char* type : {"RegExp", "MatchCollection", "Match", "SubMatches"})
        if (const int end = c.regExpTypeEnd(s, k, type); end > 0)
            return end;
    return -1;
}

bool matchesRegExpType(const RewriteContext& c, const TokenSite& at)
{
    return c.usesRegExp() && c.isWord(at.s, at.k, "As") && regExpObjectTypeEnd(c, at.s, at.k + 1) > 0;
}

int writeRegExpType(RewriteContext& c, const TokenSite& at)
{
    const int end = regExpObjectTypeEnd(c, at.s, at.k + 1);
    c.replace(at.s, at.k, end, QStringLiteral("As Object"));
    return end - 1;
}

// .Global, a word of the engine's Basic, which no class can have as a member.
bool matchesGlobal(const RewriteContext& c, const TokenSite& at)
{
    return c.usesRegExp() && c.tok(at.s, at.k).is("Global") && c.isOp(at.s, at.k - 1, ".");
}

int writeGlobal(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("GlobalMatch");
    c.note(QStringLiteral("VBScript.RegExp"));
    return at.k;
}

// Whether the tokens [from, end) are read as a value, not as an object: not
// called or chained on, not set, not gone through.
bool readAsValue(const RewriteContext& c, const Statement& s, int from, int end)
{
    if (c.isOp(s, end, ".") || c.isOp(s, end, "(") || c.isWord(s, 0, "Set") || c.isWord(s, 0, "For") ||
        c.isWord(s, 0, "Next"))
        return false;
    if (c.isWord(s, from - 1, "Print"))
        return true;
    for (const char* op : {"&", "=", "<>"})
        if (c.isOp(s, from - 1, op) || c.isOp(s, end, op))
            return true;
    return false;
}

// matches(i), re.Execute(text)(i): the default member spelled out, and a match
// read as a value is its text.
bool matchesMatchItem(const RewriteContext& c, const TokenSite& at)
{
    const int end = matchesEnd(c, at.s, at.k);
    return end > 0 && itemCallEnd(c, at.s, end) > 0;
}

int writeMatchItem(RewriteContext& c, const TokenSite& at)
{
    const int end = matchesEnd(c, at.s, at.k);
    const int close = itemCallEnd(c, at.s, end);
    if (c.isOp(at.s, end, "("))
        c.out(at.s, end - 1) += QStringLiteral(".Item");
    if (readAsValue(c, at.s, at.k, close))
        c.out(at.s, close - 1) += QStringLiteral(".Value");
    c.note(QStringLiteral("VBScript.RegExp"));
    return at.k;
}

// A match read as a value ("s = s & m"): its text, VBScript's default member.
bool matchesMatchValue(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && c.isMatchObject(at.s, at.k) && readAsValue(c, at.s, at.k, at.k + 1);
}

int writeMatchValue(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) += QStringLiteral(".Value");
    c.note(QStringLiteral("VBScript.RegExp"));
    return at.k;
}

// For Each m In matches: the matches as an array, which the engine goes through.
bool matchesForEachMatch(const RewriteContext& c, const Statement& s)
{
    return c.isWord(s, 0, "For") && c.isWord(s, 1, "Each") && c.isWord(s, 3, "In") &&
           matchesEnd(c, s, 4) == c.size(s);
}

void writeForEachMatch(RewriteContext& c, const Statement& s)
{
    c.out(s, c.size(s) - 1) += QStringLiteral(".Items");
    c.note(QStringLiteral("VBScript.RegExp"));
}

} // namespace

const TokenRule kNewRegExp{"VBScript.RegExp: New", matchesNewRegExp, writeNewRegExp};
const TokenRule kRegExpType{"VBScript.RegExp: As", matchesRegExpType, writeRegExpType};
const TokenRule kRegExpGlobal{"RegExp.Global", matchesGlobal, writeGlobal};
const TokenRule kMatchItem{"MatchCollection(i)", matchesMatchItem, writeMatchItem};
const TokenRule kMatchValue{"Match (read as its text)", matchesMatchValue, writeMatchValue};
const StatementRule kMatchesForEach{"For Each … In MatchCollection", matchesForEachMatch, writeForEachMatch};

} // namespace xl::vba
