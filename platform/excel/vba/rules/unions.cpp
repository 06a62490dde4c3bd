// Multi-area ranges (names set from Union(...), Union(...) itself and special
// cells): the engine fails on some of their members and answers others for
// the whole block instead of the first area.
#include "platform/excel/vba/rules/rules.h"

#include <optional>
#include <utility>

namespace xl::vba
{

namespace
{

// Reads: Rows/Columns.Count, Value and Resize are the first area's,
// Cells.Count counts every cell, as in Excel.
bool matchesUnionRead(const RewriteContext& c, const TokenSite& at)
{
    return c.unionHeadEnd(at.s, at.k) >= 0;
}

int writeUnionRead(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int head = c.unionHeadEnd(s, at.k);
    if (!c.isOp(s, head, ".") || head + 1 >= c.size(s))
        return at.k;
    const int member = head + 1;
    const bool count =
        c.isOp(s, member + 1, ".") && c.isWord(s, member + 2, "Count") && !c.isOp(s, member + 3, "(");
    const bool resize = c.isWord(s, member, "Resize") && c.isOp(s, member + 1, "(");
    if (resize || (count && (c.isWord(s, member, "Rows") || c.isWord(s, member, "Columns")))) {
        c.out(s, head - 1) += QStringLiteral(".Areas(1)");
    } else if (count && c.isWord(s, member, "Cells")) {
        c.out(s, member).clear();
        c.out(s, member + 1).clear();
    } else if (at.k > at.target && (c.isWord(s, member, "Value") || c.isWord(s, member, "Value2")) &&
               !c.isOp(s, member + 1, "(") && !c.isOp(s, member + 1, ".")) {
        c.out(s, head - 1) += QStringLiteral(".Areas(1)");
    } else {
        return at.k;
    }
    c.note(QStringLiteral("Union"));
    return at.k;
}

// U.<members> = v: set on each area.
bool inUnionWith(const RewriteContext& c, const Assignment& a)
{
    return c.isOp(a.s, a.at, ".") && !c.withStack.empty() && c.isUnionName(a.s.procedure, c.withStack.back());
}

// The "." after the range assigned to, or -1.
int unionAssignmentHead(const RewriteContext& c, const Assignment& a)
{
    const int head = inUnionWith(c, a) ? a.at : c.unionHeadEnd(a.s, a.at);
    return head < 0 || head >= a.eq - 1 || !c.isOp(a.s, head, ".") ? -1 : head;
}

// A union's Borders are the borders class's, which draws on every area itself,
// and its FormatConditions' rules are one over all the areas.
bool matchesUnionAssignment(const RewriteContext& c, const Assignment& a)
{
    const int head = a.member ? unionAssignmentHead(c, a) : -1;
    // A union's Resize is its first area's (see writeUnionRead): one range.
    if (head < 0 || c.isWord(a.s, head + 1, "Resize"))
        return false;
    for (int k = a.at; k < a.eq; ++k)
        if (c.isWord(a.s, k, "Borders") || c.isWord(a.s, k, "FormatConditions"))
            return false;
    return true;
}

void writeUnionAssignment(RewriteContext& c, const Assignment& a)
{
    const Statement& s = a.s;
    const int head = unionAssignmentHead(c, a);
    QString object = inUnionWith(c, a) ? c.withStack.back() : c.text(s, a.at, head).trimmed();
    // A call a token rule opened before the union ("XlC_Offset(Union(…), -1)…") goes
    // around each area.
    const QString opened = inUnionWith(c, a) ? QString() : c.takeOpenedCall(s, a.at, object);
    const int last = a.last;
    // The members the layer sets for a single range, area by area too. The
    // areas are let go after: while held, each followed every later deletion.
    QString setter;
    if (head + 1 == last)
        for (const auto& [member, function] :
             {std::pair{"Value", "XlC_SetValue"}, std::pair{"Formula", "XlC_SetFormula"},
              std::pair{"ColumnWidth", "XlC_SetColumnWidth"}})
            if (c.isWord(s, last, member))
                setter = QString::fromLatin1(function);
    QString body;
    if (!setter.isEmpty())
        body = QStringLiteral("%1 XlC_Area, %2").arg(setter, a.rhs);
    else
        body = QStringLiteral("%1XlC_Area%2 = %3").arg(opened, c.text(s, head, a.eq).trimmed(), a.rhs);
    c.replace(
        s, 0, c.size(s),
        QStringLiteral(
            "XlC_AreasSet = Array(): Set XlC_AreasSet = %1.Areas: For Each XlC_Area In XlC_AreasSet: %2: "
            "Next XlC_Area: XlC_AreasSet = Empty: Set XlC_Area = Nothing")
            .arg(object, body));
    c.note(QStringLiteral("Union"));
}

// U.EntireRow.Delete: each row once, from the bottom up; U.Delete likewise
// when every area is whole rows, and with a Shift area by area.
bool isEntireRowDelete(const RewriteContext& c, const Statement& s, int head)
{
    return head + 4 == c.size(s) && c.isWord(s, head + 1, "EntireRow") && c.isOp(s, head + 2, ".") &&
           c.isWord(s, head + 3, "Delete");
}

bool matchesUnionDelete(const RewriteContext& c, const Statement& s)
{
    const int head = c.unionHeadEnd(s, 0);
    if (head < 0 || !c.isOp(s, head, "."))
        return false;
    // U.Delete [Shift]; special cells that are not whole rows shift as the engine shifts them.
    return isEntireRowDelete(c, s, head) || (c.isWord(s, head + 1, "Delete") && c.specialCellsEnd(s, 0) < 0);
}

// R.SpecialCells(…) ending at `head` as R and the call's arguments: written
// (visible cells: the engine's own) or as the layer's call (blanks, constants, …).
std::optional<QString> specialCellsArguments(const RewriteContext& c, const Statement& s, int head)
{
    if (c.specialCellsEnd(s, 0) != head)
        return std::nullopt;
    static const QString layers = QStringLiteral("XlC_SpecialCells(");
    if (const QString call = c.text(s, 0, head).trimmed(); call.startsWith(layers))
        return call.mid(layers.size(), call.size() - layers.size() - 1);
    for (int k = 2; k < head; ++k)
        if (c.isWord(s, k, "SpecialCells") && c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, "(") &&
            c.closeParen(s, k + 1) == head)
            return c.text(s, 0, k - 1).trimmed() + QStringLiteral(", ") +
                   c.text(s, k + 2, head - 1).trimmed();
    return std::nullopt;
}

void writeUnionDelete(RewriteContext& c, const Statement& s)
{
    const int head = c.unionHeadEnd(s, 0);
    const QString target = c.text(s, 0, head).trimmed();
    const auto special = isEntireRowDelete(c, s, head) ? specialCellsArguments(c, s, head) : std::nullopt;
    if (special) {
        // The cells are found, and let go, before a row is deleted.
        c.replace(s, 0, c.size(s), QStringLiteral("XlC_DeleteSpecialRows ") + *special);
    } else if (isEntireRowDelete(c, s, head)) {
        c.replace(s, 0, c.size(s), QStringLiteral("XlC_DeleteRows %1").arg(target));
    } else {
        const QString shift = c.arguments(s, head + 2).get(QStringLiteral("Shift"), 0);
        c.replace(s, 0, c.size(s),
                  QStringLiteral("XlC_DeleteAreas %1%2")
                      .arg(target, shift.isEmpty() ? QString() : QStringLiteral(", ") + shift));
    }
    c.note(QStringLiteral("Union"));
}

// For Each … In R.Rows, R.Columns, R.Cells, R.EntireRow, R.EntireColumn:
// every area's, as in Excel. The engine went through the first area's cells
// and columns only, and walking the rows of several areas (the visible rows of
// a filter) ended the engine.
QString areaPart(const RewriteContext& c, const Statement& s, int k)
{
    for (const char* part : {"Rows", "Columns", "Cells", "EntireRow", "EntireColumn"})
        if (c.isWord(s, k, part))
            return QString::fromLatin1(part);
    return {};
}

bool matchesForEachAreaPart(const RewriteContext& c, const Statement& s)
{
    if (!c.isWord(s, 0, "For") || !c.isWord(s, 1, "Each"))
        return false;
    const int in = findTopLevel(c.tokens, s, "In");
    const int last = c.size(s) - 1;
    // ".Rows" alone is the With block's.
    const bool object = in + 2 < last || (in + 2 == last && !c.withStack.empty());
    return in > 0 && object && c.isOp(s, last - 1, ".") && !areaPart(c, s, last).isEmpty();
}

void writeForEachAreaPart(RewriteContext& c, const Statement& s)
{
    const int in = findTopLevel(c.tokens, s, "In");
    const int last = c.size(s) - 1;
    c.replace(s, in + 1, last + 1,
              QStringLiteral("XlC_EachOf(%1, \"%2\")")
                  .arg(c.objectText(s, in + 1, last - 1), areaPart(c, s, last)));
    c.note(QStringLiteral("For Each over Rows, Columns, Cells"));
}

} // namespace

const TokenRule kUnionReads{"Union: Rows.Count, Columns.Count, Cells.Count, Value (read), Resize",
                            matchesUnionRead, writeUnionRead, true};
const AssignmentRule kUnionPropertySet{"Union: any property set", matchesUnionAssignment,
                                       writeUnionAssignment};
const StatementRule kForEachAreaPart{"For Each over Range.Rows, Columns, Cells, EntireRow, EntireColumn",
                                     matchesForEachAreaPart, writeForEachAreaPart};
const StatementRule kUnionDelete{"Union: EntireRow.Delete, Delete", matchesUnionDelete, writeUnionDelete,
                                 true};

} // namespace xl::vba
