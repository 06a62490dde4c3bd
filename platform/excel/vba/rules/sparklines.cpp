// Range.SparklineGroups: the engine's API makes, reads and changes no
// sparklines, so the collection, its groups and their parts are the
// compatibility class.
#include "platform/excel/vba/rules/rules.h"

namespace xl::vba
{

namespace
{

// Whether the statement's tokens up to `to` name a sparkline group: a chain
// through ….SparklineGroups, or a name that holds a group.
bool namesSparklineGroup(const RewriteContext& c, const Statement& s, int from, int to)
{
    if (to - from == 1 && c.tok(s, from).kind == TokenKind::Identifier)
        return c.isSparklineGroupName(s.procedure, c.tok(s, from).text);
    for (int k = from; k < to; ++k)
        if (c.isWord(s, k, "SparklineGroups"))
            return true;
    return false;
}

} // namespace

bool isSparklineGroupMember(const RewriteContext& c, const Statement& s, int dot)
{
    if (c.isLeadingDot(s, dot) && !c.sparklineWiths.empty() &&
        c.sparklineWiths.back() + 1 == c.withStack.size())
        return true;
    const int start = c.chainStart(s, dot);
    return start >= 0 && namesSparklineGroup(c, s, start, dot);
}

namespace
{

// X.SparklineGroups, its Add(Type, SourceData) (by name or position: the
// engine's Basic takes no argument named Type), its items and For Each; a
// group's Type, which no class member can be named, becomes SparkType, also
// inside "With <group>".
void writeSparklineGroups(RewriteContext& c, const Statement& s)
{
    if (c.isWord(s, 0, "With")) {
        while (!c.sparklineWiths.empty() && c.sparklineWiths.back() >= c.withStack.size())
            c.sparklineWiths.pop_back();
        if (namesSparklineGroup(c, s, 1, c.size(s)) && !c.isWord(s, c.size(s) - 1, "SparklineGroups"))
            c.sparklineWiths.push_back(c.withStack.size());
    }
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isWord(s, k, "Type") || !c.isOp(s, k - 1, "."))
            continue;
        if (isSparklineGroupMember(c, s, k - 1)) {
            c.out(s, k) = QStringLiteral("SparkType");
            c.note(QStringLiteral("SparklineGroups"));
        }
    }
    for (int k = c.size(s) - 1; k > 0; --k) {
        if (!c.isWord(s, k, "SparklineGroups") || !c.isOp(s, k - 1, "."))
            continue;
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        const QString groups = QStringLiteral("XlC_SparklineGroups(%1)").arg(owner->object);
        c.note(QStringLiteral("SparklineGroups"));
        if (!c.isOp(s, k + 1, ".") || !c.isWord(s, k + 2, "Add")) {
            c.replaceCollection(s, owner->start, k, groups);
            continue;
        }
        const int end = c.isOp(s, k + 3, "(") ? c.closeParen(s, k + 3) : c.size(s);
        const QStringList values =
            c.arguments(s, k + 3, end).inOrder({QStringLiteral("Type"), QStringLiteral("SourceData")});
        const bool statementCall = owner->start == 0 && c.assignmentEnd(s) < 0;
        c.replace(s, owner->start, end,
                  QStringLiteral("%1%2.Add(%3)")
                      .arg(statementCall ? QStringLiteral("Call ") : QString(), groups,
                           values.join(QStringLiteral(", "))));
    }
}

} // namespace

const StatementRule kSparklineGroups{"SparklineGroups", anyStatement, writeSparklineGroups};

} // namespace xl::vba
