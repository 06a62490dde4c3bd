// Formats set on a protected sheet's cells, and its cells deleted, sorted or
// unmerged.
// The engine leaves the cells as they were without a word where Excel raises
// 1004 ("Unable to set the Bold property of the Font class", "Delete method
// of Range class failed"), so such a macro reported success with a workbook
// Excel would not have made. A finished assignment to a format of cells, or
// call of Delete, Sort or UnMerge on them, takes the cells through a check of
// the compatibility code (XlC_Formatted, XlC_Deletable, XlC_Sortable), which
// looks at the protection only while a sheet is protected and otherwise
// hands them on.
#include "platform/excel/vba/rules/rules.h"

#include <algorithm>
#include <iterator>

namespace xl::vba
{

namespace
{

// Members that format the cells, rows or columns they are set on (or lock them).
bool isCellFormat(const Token& t)
{
    static const char* const formats[] = {
        "NumberFormat", "NumberFormatLocal", "HorizontalAlignment", "VerticalAlignment",
        "WrapText",     "Orientation",       "IndentLevel",         "ShrinkToFit",
        "Style",        "MergeCells",        "RowHeight",           "Hidden",
        "Locked",       "FormulaHidden"};
    return std::any_of(std::begin(formats), std::end(formats), [&](const char* f) { return t.is(f); });
}

// The class Excel names when it refuses the format the target sets through
// the member after the "." at `dot` ("Font" of ".Font.Bold = …"); empty when
// it sets none.
QString formatClassAt(const RewriteContext& c, const Statement& s, int dot, int eq)
{
    const int k = dot + 1;
    if (!c.tok(s, k).isWord())
        return {};
    if (k + 1 == eq && isCellFormat(c.tok(s, k)))
        return QStringLiteral("Range");
    if ((c.tok(s, k).is("Font") || c.tok(s, k).is("Interior")) && k + 3 == eq && c.isOp(s, k + 1, "."))
        return c.tok(s, k).is("Font") ? QStringLiteral("Font") : QStringLiteral("Interior");
    if (c.tok(s, k).is("Borders")) {
        const int after = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : k + 1;
        if (after + 2 == eq && c.isOp(s, after, "."))
            return after == k + 1 ? QStringLiteral("Borders") : QStringLiteral("Border");
    }
    return {};
}

// `call` put before the expression that starts with `head`, the output of a
// statement's first token: after a statement a rule put before it there
// ("XlC_RefuseNumbersAsText …: ").
void prependCall(QString& head, const QString& call)
{
    const int statementEnd = head.lastIndexOf(QLatin1String(": "));
    head.insert(statementEnd < 0 ? 0 : statementEnd + 2, call);
}

// What the innermost With block holds, as cellWithKind gave it.
QString withKind(const RewriteContext& c)
{
    const auto kind = c.withStack.empty() ? c.cellWiths.end() : c.cellWiths.find(c.withStack.size() - 1);
    return kind == c.cellWiths.end() ? QString() : kind->second;
}

// Whether the chain of tokens [from, end) gives cells: it ends in a member
// that does or a bracketed address, or is a name that may hold them.
bool endsInCells(const RewriteContext& c, const Statement& s, int from, int end)
{
    static const char* const cellMembers[] = {
        "Range",      "Cells",  "Rows",          "Columns",        "EntireRow",     "EntireColumn",
        "Offset",     "Resize", "CurrentRegion", "UsedRange",      "MergeArea",     "Selection",
        "ActiveCell", "Areas",  "DataBodyRange", "HeaderRowRange", "TotalsRowRange"};
    int last = end - 1;
    if (last < from)
        return false;
    if (c.tok(s, last).kind == TokenKind::BracketName)
        return true;
    if (c.isOp(s, last, ")")) {
        last = c.openParen(s, last) - 1;
        if (last < from)
            return false;
    }
    const Token& t = c.tok(s, last);
    if (!t.isWord())
        return false;
    // A name that may hold cells: declared As Range or as a Variant, or not
    // declared (a For Each over cells), and known to hold no chart or shape;
    // the check passes other objects on.
    if (last == from && end == from + 1 && t.kind == TokenKind::Identifier) {
        if (c.isChartObjectName(s.procedure, t.text) || c.isChartName(s.procedure, t.text) ||
            c.isShapeName(s.procedure, t.text))
            return false;
        return c.isRangeName(s.procedure, t.text) || c.isVariantName(s.procedure, t.text) ||
               !c.isDeclaredName(s.procedure, t.text);
    }
    return std::any_of(std::begin(cellMembers), std::end(cellMembers),
                       [&](const char* m) { return t.is(m); });
}

// The kind of object a With block over tokens [from, end) holds for the
// checks: "Range" over cells, "Font" or "Interior" over their font or fill
// (".Font" alone is the outer With object's).
QString cellWithKind(const RewriteContext& c, const Statement& s, int from, int end)
{
    const bool font = c.isWord(s, end - 1, "Font");
    if (end - from >= 2 && c.isOp(s, end - 2, ".") && (font || c.isWord(s, end - 1, "Interior"))) {
        const bool cells =
            end - 2 == from ? withKind(c) == QLatin1String("Range") : endsInCells(c, s, from, end - 2);
        return !cells ? QString() : font ? QStringLiteral("Font") : QStringLiteral("Interior");
    }
    return endsInCells(c, s, from, end) ? QStringLiteral("Range") : QString();
}

bool matchesFormatSet(const RewriteContext& c, const Statement& s)
{
    return c.size(s) >= 2 && !c.tok(s, 0).is("With");
}

// "X.Delete [Shift]", "X.Sort Key1:=…" or "X.UnMerge" of cells as a
// statement: the cells go through `check` (with `checkArguments` after them),
// of rows and columns deleted from a protected sheet, of the cells it sorts or
// of their formats.
bool writeCallGuard(RewriteContext& c, const Statement& s, const char* method, const QString& check,
                    const QString& construct, const QString& checkArguments = {})
{
    const int k = c.methodCall(s, method);
    if (k < 1 || !c.isOp(s, k - 1, ".") || c.out(s, k - 1) != QLatin1String(".") ||
        c.out(s, k) != c.tok(s, k).text)
        return false;
    const int dot = k - 1;
    if (dot == 0) {
        if (withKind(c) != QLatin1String("Range"))
            return false;
        c.out(s, dot) = QStringLiteral("%1(%2%3).").arg(check, c.withStack.back(), checkArguments);
    } else {
        if (!endsInCells(c, s, 0, dot) || c.out(s, 0).isEmpty())
            return false;
        prependCall(c.out(s, 0), check + QLatin1Char('('));
        c.out(s, dot - 1) += checkArguments + QLatin1Char(')');
    }
    c.note(construct);
    return true;
}

void writeFormatGuard(RewriteContext& c, const Statement& s)
{
    const int at = c.tok(s, 0).is("Set") || c.tok(s, 0).is("Let") ? 1 : 0;
    const int eq = findTopLevel(c.tokens, s, "=", at);
    if (eq < 0) {
        if (!writeCallGuard(c, s, "Delete", QStringLiteral("XlC_Deletable"),
                            QStringLiteral("Rows and columns of a protected sheet")) &&
            !writeCallGuard(c, s, "Sort", QStringLiteral("XlC_Sortable"),
                            QStringLiteral("Range.Sort, Sort.Apply on a protected sheet")))
            writeCallGuard(c, s, "UnMerge", QStringLiteral("XlC_Formatted"),
                           QStringLiteral("Formats of a protected sheet"),
                           QStringLiteral(", \"Range\", \"UnMerge\""));
        return;
    }
    if (eq <= at + 1 || c.isWord(s, at, "If") || c.isWord(s, at, "ElseIf"))
        return;
    const QString with = withKind(c);
    // A member of the With object's Font or Interior (".Bold = True").
    if (c.isOp(s, at, ".") && at + 2 == eq &&
        (with == QLatin1String("Font") || with == QLatin1String("Interior"))) {
        if (c.out(s, at) != QLatin1String(".") || c.out(s, at + 1) != c.tok(s, at + 1).text)
            return;
        c.out(s, at) = QStringLiteral("XlC_Formatted(%1, \"%2\", \"%3\").")
                           .arg(c.withStack.back(), with, c.tok(s, at + 1).text);
        c.note(QStringLiteral("Formats of a protected sheet"));
        return;
    }
    for (int dot = at; dot < eq - 1; ++dot) {
        if (!c.isOp(s, dot, "."))
            continue;
        const QString className = formatClassAt(c, s, dot, eq);
        if (className.isEmpty())
            continue;
        const bool ofWith = dot == at; // ".Font.Bold" over the With object's cells
        if (ofWith ? with != QLatin1String("Range") : !endsInCells(c, s, at, dot))
            return;
        const QString member = QStringLiteral(", \"%1\", \"%2\")").arg(className, c.tok(s, eq - 1).text);
        // The borders' class took the chain: the cells go into it through the check.
        if (className.startsWith(QLatin1String("Border"))) {
            static const QString borders = QStringLiteral("XlC_Borders(");
            QString& head = c.out(s, at);
            if (head.startsWith(borders) && head.endsWith(QLatin1Char(')'))) {
                head = borders + QStringLiteral("XlC_Formatted(") +
                       head.mid(borders.size(), head.size() - borders.size() - 1) + member + QLatin1Char(')');
                c.note(QStringLiteral("Formats of a protected sheet"));
            }
            return;
        }
        // A rule that rewrote the chain or the member wrote its own call,
        // which checks the sheet itself where it formats cells.
        if (c.out(s, dot) != QLatin1String(".") || c.out(s, eq - 1) != c.tok(s, eq - 1).text ||
            (!ofWith && c.out(s, at).isEmpty()))
            return;
        if (ofWith) {
            c.out(s, dot) = QStringLiteral("XlC_Formatted(%1%2.").arg(c.withStack.back(), member);
        } else {
            prependCall(c.out(s, at), QStringLiteral("XlC_Formatted("));
            c.out(s, dot - 1) += member;
        }
        c.note(QStringLiteral("Formats of a protected sheet"));
        return;
    }
}

} // namespace

// The With object's kind for the checks above, noted when the block opens.
void noteCellWith(RewriteContext& c, const Statement& s)
{
    c.cellWiths.erase(c.withStack.size());
    if (const QString kind = cellWithKind(c, s, 1, c.size(s)); !kind.isEmpty())
        c.cellWiths[c.withStack.size()] = kind;
}

const StatementRule kProtectedFormats{"Formats of a protected sheet", matchesFormatSet, writeFormatGuard};

} // namespace xl::vba
