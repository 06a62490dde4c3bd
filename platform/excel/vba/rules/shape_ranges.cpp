// Ranges of several shapes (Shapes.Range(Array(…)), Selection.ShapeRange):
// the engine's take a Fill, a Line or a move to their first shape alone, lack
// Delete, and its Selection is the first of the shapes selected.
#include "platform/excel/vba/rules/rules.h"

namespace xl::vba
{

namespace
{

// Index past "Selection.ShapeRange" at k (not "Selection.ShapeRange(i)", one
// shape), or -1.
int selectedShapesEnd(const RewriteContext& c, const Statement& s, int k)
{
    const bool head = c.isWord(s, k, "Selection") && c.isOp(s, k + 1, ".") &&
                      c.isWord(s, k + 2, "ShapeRange") && !c.isOp(s, k + 3, "(") && !c.isOp(s, k - 1, ".");
    return head ? k + 3 : -1;
}

// Index of "Shapes" of "[X.]Shapes.Range(…)" in the chain that starts at k, or -1.
int shapesRangeAt(const RewriteContext& c, const Statement& s, int k)
{
    for (int j = k; j + 3 < c.size(s); ++j) {
        if (c.isWord(s, j, "Shapes") && c.isOp(s, j + 1, ".") && c.isWord(s, j + 2, "Range") &&
            c.isOp(s, j + 3, "("))
            return j;
        if (c.isOp(s, j, "("))
            j = c.closeParen(s, j) - 1;
        else if (!c.isName(s, j) && !c.isOp(s, j, "."))
            return -1;
    }
    return -1;
}

// The members a range of shapes has as a whole; the others are each shape's.
bool isRangeOwnMember(const RewriteContext& c, const Statement& s, int k)
{
    for (const char* member :
         {"Group", "Ungroup", "Regroup", "Select", "Align", "Distribute", "Item", "Count"})
        if (c.isWord(s, k, member))
            return true;
    return false;
}

// Whether the statement stands on a line of its own, or after a ":" (not the
// body of a one-line If, which cannot hold the loop).
bool startsLine(const RewriteContext& c, const Statement& s)
{
    int before = s.tokens.front() - 1;
    while (before >= 0 && c.tokens[before].kind == TokenKind::Whitespace)
        --before;
    if (before < 0)
        return true;
    const Token& t = c.tokens[before];
    return t.kind == TokenKind::Newline || (t.kind == TokenKind::Operator && t.text == QLatin1String(":"));
}

void writeShapeRanges(RewriteContext& c, const Statement& s)
{
    if (c.size(s) == 3 && c.isWord(s, 0, "Selection") && c.isOp(s, 1, ".") && c.isWord(s, 2, "Delete")) {
        c.replace(s, 0, 3, QStringLiteral("XlC_DeleteSelection"));
        c.note(QStringLiteral("Selection.Delete of shapes"));
        return;
    }
    const bool with = c.tok(s, 0).is("With");
    const int head = with ? 1 : 0;
    for (int k = 0; k < c.size(s); ++k) {
        const int end = selectedShapesEnd(c, s, k);
        if (end < 0)
            continue;
        c.replace(s, k, end, QStringLiteral("XlC_SelectedShapes()"));
        c.note(QStringLiteral("Selection.ShapeRange"));
    }
    int end = selectedShapesEnd(c, s, head);
    const int shapes = end < 0 ? shapesRangeAt(c, s, head) : -1;
    if (shapes >= 0)
        end = c.closeParen(s, shapes + 3);
    if (end < 0)
        return;
    if (!with && end + 2 == c.size(s) && c.isOp(s, end, ".") && c.isWord(s, end + 1, "Delete")) {
        const QString sheetShapes =
            shapes < 0 ? QStringLiteral("ActiveSheet.Shapes") : c.text(s, 0, shapes + 1).trimmed();
        c.replace(s, 0, c.size(s),
                  QStringLiteral("XlC_DeleteShapes %1, %2").arg(sheetShapes, c.text(s, 0, end).trimmed()));
        c.note(QStringLiteral("ShapeRange.Delete"));
        return;
    }
    if (!startsLine(c, s))
        return;
    // Over each shape: a With block over the range or a part of it, and a
    // member of each shape set or called.
    if (with ? end < c.size(s) && !c.isOp(s, end, ".")
             : !c.isOp(s, end, ".") || isRangeOwnMember(c, s, end + 1))
        return;
    const QString each = c.newTemporary();
    c.shapeLoops[&s] = {each, c.text(s, head, end).trimmed()};
    c.replace(s, head, end, each);
    if (with)
        c.shapeRangeWiths.insert(c.withStack.size());
    c.note(QStringLiteral("ShapeRange members"));
}

// The statements over each shape, as the rules wrote them, in their loops.
void writeShapeLoops(RewriteContext& c)
{
    for (const auto& [statement, loop] : c.shapeLoops) {
        const bool with = c.tok(*statement, 0).is("With");
        c.setStatementOutput(*statement, QStringLiteral("For Each %1 In %2: %3%4")
                                             .arg(loop.first, loop.second, c.statementOutput(*statement),
                                                  with ? QString() : QStringLiteral(": Next")));
    }
}

} // namespace

const StatementRule kShapeRanges{"Shapes.Range, Selection.ShapeRange", anyStatement, writeShapeRanges};
const ModuleRule kShapeRangeLoops{"ShapeRange members", writeShapeLoops};

} // namespace xl::vba
