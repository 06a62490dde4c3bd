// The kinds of rewrite rule. A rule is a row: the member it serves (as named
// in MEMBERS.md), what it matches and what it writes. The rewriter applies the
// tables of table.h in their order.
#pragma once

#include "platform/excel/vba/rules/context.h"

namespace xl::vba
{

// One token of a statement, with the end of the statement's assignment
// target (-1 when it is no assignment): a rule on a token rewrites reads only
// right of the target.
struct TokenSite {
    const Statement& s;
    int k;
    int target;
};

// Whether the token at `at` is read: right of the assignment's target, or
// inside the target's parentheses (the key of "d(ws.Cells(1, c).Value) = c").
inline bool isReadSite(const RewriteContext& c, const TokenSite& at)
{
    if (at.k > at.target)
        return true;
    int depth = 0;
    for (int j = 0; j < at.k; ++j)
        depth += c.isOp(at.s, j, "(") ? 1 : c.isOp(at.s, j, ")") ? -1 : 0;
    return depth > 0;
}

// A rule on one token of an expression: a word or a bracketed name ("[A1]"),
// never a symbol or a literal. Of the rules of a table, the first that
// matches a token takes it; `write` returns the last token it took (the
// scan goes on after it, past the statement's end to stop the scan).
struct TokenRule {
    const char* member;
    bool (*matches)(const RewriteContext&, const TokenSite&);
    int (*write)(RewriteContext&, const TokenSite&);
    bool passesOn = false; // the later rules still look at the token
};

// A rule on a whole statement. A final rule that matches ends the statement's
// rewriting; the others let the later rules look at it too.
struct StatementRule {
    const char* member;
    bool (*matches)(const RewriteContext&, const Statement&);
    void (*write)(RewriteContext&, const Statement&);
    bool final = false;
};

// An assignment "[Set|Let] target = rhs": `at` is the target's first token,
// `eq` the "=", `last` the member assigned.
struct Assignment {
    const Statement& s;
    int at;
    int eq;
    int last;
    bool member; // the target is a member ("x.Value"), not a plain name
    QString rhs;
};

// A rule on an assignment; the first that matches is the only one applied.
struct AssignmentRule {
    const char* member;
    bool (*matches)(const RewriteContext&, const Assignment&);
    void (*write)(RewriteContext&, const Assignment&);
};

// A rule on the whole module, before or after the statements.
struct ModuleRule {
    const char* member;
    void (*write)(RewriteContext&);
};

// For rules that look at every statement and find their places themselves.
inline bool anyStatement(const RewriteContext&, const Statement&)
{
    return true;
}

} // namespace xl::vba
