// The language: With blocks, loops and their time limit, Debug.Print, and
// the active sheet looked up once per loop.
#include "platform/excel/vba/rules/rules.h"
#include "platform/excel/vba/stable_loops.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace xl::vba
{

namespace
{

// "With X.Axes(Type[, AxisGroup])": its HasTitle and AxisTitle.Text are the chart's axis titles.
void rememberAxisWith(RewriteContext& c, const Statement& s)
{
    while (!c.axisWiths.empty() && c.axisWiths.back().first >= c.withStack.size())
        c.axisWiths.pop_back();
    const int close = c.size(s) - 1;
    if (close < 4 || !c.isOp(s, close, ")"))
        return;
    const int open = c.openParen(s, close);
    if (open < 3 || !c.isWord(s, open - 1, "Axes") || !c.isOp(s, open - 2, "."))
        return;
    const QString chart = c.objectText(s, 1, open - 2);
    if (!chart.isEmpty())
        c.axisWiths.emplace_back(c.withStack.size(),
                                 chart + QStringLiteral(", ") + axisArgument(c, s, open, close));
}

bool matchesWith(const RewriteContext& c, const Statement& s)
{
    return c.tok(s, 0).is("With");
}

void writeWith(RewriteContext& c, const Statement& s)
{
    const QString expression = c.text(s, 1, c.size(s));
    noteCellWith(c, s);
    c.chartObjectWiths.erase(c.withStack.size());
    c.chartWiths.erase(c.withStack.size());
    c.hyperlinkWiths.erase(c.withStack.size());
    c.colorWiths.erase(c.withStack.size());
    c.pageSetupWiths.erase(c.withStack.size());
    c.characterWiths.erase(c.withStack.size());
    c.chartFrameWiths.erase(c.withStack.size());
    if (expression.contains(QLatin1String("XlC_ChartFrame(")))
        c.chartFrameWiths.insert(c.withStack.size());
    for (int k = 1; k < c.size(s); ++k)
        if (c.isWord(s, k, "Characters"))
            c.characterWiths.insert(c.withStack.size());
    // The sheet of a PageSetup is named again by the block's members: one that is
    // more than a name (Worksheets.Add(…)) is evaluated once, into a temporary.
    QString pageSetupSheet;
    if (c.size(s) >= 3 && c.isOp(s, c.size(s) - 2, ".") && c.isWord(s, c.size(s) - 1, "PageSetup")) {
        const QString sheet = c.objectText(s, 1, c.size(s) - 2);
        const bool plain = c.size(s) == 4 && c.tok(s, 1).kind == TokenKind::Identifier;
        pageSetupSheet = sheet.isEmpty() ? QStringLiteral("ActiveSheet") : sheet;
        c.pageSetupWiths[c.withStack.size()] = plain || sheet.isEmpty() ? pageSetupSheet : c.newTemporary();
    }
    if (c.size(s) >= 3 && c.isOp(s, c.size(s) - 2, ".") &&
        (c.isWord(s, c.size(s) - 1, "Interior") || c.isWord(s, c.size(s) - 1, "Font")))
        c.colorWiths.insert(c.withStack.size());
    if (c.size(s) > 3 && c.isWord(s, c.size(s) - 1, "Hyperlinks") && c.isOp(s, c.size(s) - 2, "."))
        c.hyperlinkWiths[c.withStack.size()] = c.text(s, 1, c.size(s) - 2).trimmed();
    // Over WorksheetFunction (nothing to evaluate once): its members are known
    // by the With object's text.
    const bool worksheetFunction = c.isWord(s, c.size(s) - 1, "WorksheetFunction");
    if ((c.size(s) == 2 && c.tok(s, 1).kind == TokenKind::Identifier) || worksheetFunction) {
        if (c.isChartObjectName(s.procedure, c.tok(s, 1).text))
            c.chartObjectWiths.insert(c.withStack.size());
        if (c.isChartName(s.procedure, c.tok(s, 1).text) || c.isWord(s, 1, "ActiveChart"))
            c.chartWiths.insert(c.withStack.size());
        c.withStack.push_back(expression);
        return;
    }
    if (c.endsWithChartObject(s, 1))
        c.chartObjectWiths.insert(c.withStack.size());
    if (c.isWord(s, c.size(s) - 1, "Chart") && c.isOp(s, c.size(s) - 2, "."))
        c.chartWiths.insert(c.withStack.size());
    rememberAxisWith(c, s);
    // The engine evaluates a With expression again at every member access
    // ("With Worksheets.Add" would add a sheet each time): evaluate it once.
    const QString temp = c.newTemporary();
    const bool validation =
        c.size(s) > 3 && c.isWord(s, c.size(s) - 1, "Validation") && c.isOp(s, c.size(s) - 2, ".");
    QString target = validation ? c.text(s, 1, c.size(s) - 2) : expression;
    // A sheet's PageSetup is its own page style's, before the With object holds it.
    const auto pageSetup = c.pageSetupWiths.find(c.withStack.size());
    QString ownStyle;
    if (pageSetup != c.pageSetupWiths.end()) {
        if (pageSetup->second != pageSetupSheet) {
            ownStyle = QStringLiteral("Set %1 = %2: ").arg(pageSetup->second, pageSetupSheet);
            target = pageSetup->second + QStringLiteral(".PageSetup");
        }
        ownStyle += QStringLiteral("XlC_OwnPageStyle %1: ").arg(pageSetup->second);
    }
    c.replace(s, 0, c.size(s),
              QStringLiteral("%4Set %1 = %2: With %1%3")
                  .arg(temp, target, validation ? QStringLiteral(".Validation") : QString(), ownStyle));
    c.withStack.push_back(validation ? temp + QStringLiteral(".Validation") : temp);
    if (c.unionHeadEnd(s, 1) == c.size(s))
        c.addUnionName(s.procedure, temp);
    c.note(QStringLiteral("With block"));
}

bool matchesEndWith(const RewriteContext& c, const Statement& s)
{
    return c.tok(s, 0).is("End") && c.isWord(s, 1, "With");
}

void writeEndWith(RewriteContext& c, const Statement& s)
{
    if (!c.withStack.empty())
        c.withStack.pop_back();
    if (c.shapeRangeWiths.erase(c.withStack.size()) > 0)
        c.out(s, c.size(s) - 1) += QStringLiteral(": Next"); // the loop over each shape of a range
    while (!c.axisWiths.empty() && c.axisWiths.back().first >= c.withStack.size())
        c.axisWiths.pop_back();
    c.chartObjectWiths.erase(c.withStack.size());
    c.chartWiths.erase(c.withStack.size());
    c.hyperlinkWiths.erase(c.withStack.size());
    c.colorWiths.erase(c.withStack.size());
    c.pageSetupWiths.erase(c.withStack.size());
    c.characterWiths.erase(c.withStack.size());
    c.chartTextWiths.erase(c.withStack.size());
    c.chartFrameWiths.erase(c.withStack.size());
    c.cellWiths.erase(c.withStack.size());
}

bool matchesLoopEnd(const RewriteContext& c, const Statement& s)
{
    const Token& first = c.tok(s, 0);
    return first.is("Next") || first.is("Loop") || first.is("Wend");
}

// Loops check the run's time limit, so a loop that never ends is stopped.
// Counted inline (a call costs much on the engine); own lines, so that
// the one-line If cannot take the loop's end with it.
void writeLoopEnd(RewriteContext& c, const Statement& s)
{
    c.out(s, 0) =
        QStringLiteral("XlC_TickCount = XlC_TickCount + 1\nIf XlC_TickCount > 255 Then XlC_Tick\n") +
        c.out(s, 0);
    c.note(QStringLiteral("loop time limit"));
}

bool matchesDebugPrint(const RewriteContext& c, const Statement& s)
{
    return c.tok(s, 0).is("Debug") && c.isOp(s, 1, ".") &&
           (c.isWord(s, 2, "Print") || c.isWord(s, 2, "Assert"));
}

void writeDebugPrint(RewriteContext& c, const Statement& s)
{
    // Debug.Assert, which the engine's Debug lacks (91), stops a run only
    // under a debugger: its condition is evaluated and nothing more.
    if (c.isWord(s, 2, "Assert")) {
        c.replace(s, 0, 3, QStringLiteral("XlC_DebugAssert"));
        c.note(QStringLiteral("Debug.Assert"));
        return;
    }
    // ";" joins, "," moves to the next print zone (a tab).
    QString joined;
    auto add = [&](const QString& part) {
        if (!part.isEmpty())
            joined += (joined.isEmpty() ? QString() : QStringLiteral(" & ")) + part;
    };
    int from = 3, depth = 0;
    for (int k = 3; k <= c.size(s); ++k) {
        if (k < c.size(s)) {
            depth += c.isOp(s, k, "(") ? 1 : c.isOp(s, k, ")") ? -1 : 0;
            if (depth > 0 || !(c.isOp(s, k, ";") || c.isOp(s, k, ",")))
                continue;
        }
        const QString part = c.text(s, from, k).trimmed();
        add(part.isEmpty() ? QString() : QStringLiteral("(%1)").arg(part));
        if (k < c.size(s) && c.isOp(s, k, ","))
            add(QStringLiteral("Chr(9)"));
        from = k + 1;
    }
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_DebugPrint \"\"") +
                  (joined.isEmpty() ? QString() : QStringLiteral(" & ") + joined));
    c.note(QStringLiteral("Debug.Print"));
}

// Other statements that begin with a keyword (Dim, If, For, Exit, …) are
// neither assignments nor calls.
bool matchesKeywordStatement(const RewriteContext& c, const Statement& s)
{
    const Token& first = c.tok(s, 0);
    return first.kind == TokenKind::Keyword && !first.is("Set") && !first.is("Let") && !first.is("Me");
}

void writeNothing(RewriteContext&, const Statement&) {}

// Unqualified Cells and Range, and ActiveSheet, in a loop that cannot change
// the active sheet refer to the sheet that was active at the loop's entry:
// looked up once there instead of at every access (an engine lookup costs
// more than the cell access itself). A document module's unqualified Cells
// is its own sheet: left alone.
void writeActiveSheetInLoops(RewriteContext& c)
{
    for (const auto& token : c.tokens)
        if (token.kind == TokenKind::Comment && token.text.contains(QLatin1String("VBADocumentModule")))
            return;
    const StableLoops stable =
        findStableLoops(c.tokens, c.module, [&c](const Statement& s, int k) { return c.isDictionary(s, k); });
    for (int i = 0; i < static_cast<int>(c.module.statements.size()); ++i) {
        const int header = stable.entryOf[i];
        if (header < 0)
            continue;
        const Statement& s = c.module.statements[i];
        for (int k = 0; k + 1 < c.size(s); ++k) {
            if (c.tok(s, k).kind != TokenKind::Identifier || c.isOp(s, k - 1, ".") || c.isOp(s, k + 1, ":="))
                continue;
            if ((c.tok(s, k).is("Cells") || c.tok(s, k).is("Range")) && c.isOp(s, k + 1, "(")) {
                c.out(s, k).prepend(QStringLiteral("XlC_ActiveSheet."));
            } else if (c.tok(s, k).is("ActiveSheet") && c.isOp(s, k + 1, ".")) {
                c.out(s, k) = QStringLiteral("XlC_ActiveSheet");
            } else {
                continue;
            }
            c.activeSheetLoops.insert(header);
            c.note(QStringLiteral("active sheet in loops"));
        }
    }
}

bool isResumeNext(const RewriteContext& c, const Statement& s)
{
    return c.size(s) == 4 && c.isWord(s, 0, "On") && c.isWord(s, 1, "Error") && c.isWord(s, 2, "Resume") &&
           c.isWord(s, 3, "Next");
}

// On Error Resume Next after an On Error GoTo handler: the engine then records
// no error it skips (Err.Number stays 0), so a macro testing Err went on as if
// all had worked. And On Error GoTo a handler after On Error Resume Next is
// ignored by the engine: the errors after it were skipped and the macro
// reported success ("delete the sheet if it is there, then go on"). Switching
// the handler off first does both as in Excel (where every On Error statement
// clears Err anyway).
bool matchesOnErrorSwitch(const RewriteContext& c, const Statement& s)
{
    if (isResumeNext(c, s))
        return true;
    if (c.size(s) != 4 || !c.isWord(s, 0, "On") || !c.isWord(s, 1, "Error") || !c.isWord(s, 2, "GoTo") ||
        c.tok(s, 3).text == QLatin1String("0"))
        return false;
    for (const auto& other : c.module.statements)
        if (other.procedure == s.procedure && isResumeNext(c, other))
            return true;
    return false;
}

void writeOnErrorSwitch(RewriteContext& c, const Statement& s)
{
    c.out(s, 0).prepend(QStringLiteral("On Error GoTo 0: "));
    c.note(QStringLiteral("On Error Resume Next"));
}

// A label that GoTo or Resume jumps to can close a loop of its own: passing
// it counts toward the run's time limit like a loop's end.
void writeJumpTargets(RewriteContext& c)
{
    std::set<QString> targets;
    for (const auto& s : c.module.statements)
        if ((c.isWord(s, 0, "GoTo") || c.isWord(s, 0, "Resume")) && c.size(s) == 2 &&
            c.tok(s, 1).kind == TokenKind::Identifier)
            targets.insert(c.tok(s, 1).text.toLower());
    for (const auto& s : c.module.statements) {
        if (c.size(s) != 1 || c.tok(s, 0).kind != TokenKind::Identifier ||
            !targets.count(c.tok(s, 0).text.toLower()))
            continue;
        int before = s.tokens[0] - 1, after = s.tokens[0] + 1;
        while (before >= 0 && c.tokens[before].kind == TokenKind::Whitespace)
            --before;
        while (after < static_cast<int>(c.tokens.size()) && c.tokens[after].kind == TokenKind::Whitespace)
            ++after;
        const bool lineStart = before < 0 || c.tokens[before].kind == TokenKind::Newline;
        if (!lineStart || after >= static_cast<int>(c.tokens.size()) ||
            c.tokens[after].text != QLatin1String(":"))
            continue;
        c.output[after] +=
            QStringLiteral("\nXlC_TickCount = XlC_TickCount + 1\nIf XlC_TickCount > 255 Then XlC_Tick\n");
        c.note(QStringLiteral("loop time limit"));
    }
}

// The Next that closes the For loop `header` opens: its statement, and where
// the loop's own name stands in it (-1 where it names none: "Next"). "Next j,
// i" closes as many loops as it names. No statement where the procedure ends first.
struct LoopEnd {
    size_t statement = 0;
    int name = -1;
};

std::optional<LoopEnd> loopEnd(const RewriteContext& c, size_t header)
{
    const auto& statements = c.module.statements;
    int depth = 0;
    for (size_t i = header + 1;
         i < statements.size() && statements[i].procedure == statements[header].procedure; ++i) {
        const Statement& s = statements[i];
        if (c.isWord(s, 0, "For")) {
            ++depth;
        } else if (c.isWord(s, 0, "Next")) {
            const int closes = std::max(1, c.size(s) / 2);
            if (depth < closes) {
                const int name = 1 + 2 * depth;
                return LoopEnd{i, name < c.size(s) ? name : -1};
            }
            depth -= closes;
        }
    }
    return std::nullopt;
}

// Whether a statement of the loop that `header` opens (up to its Next) sets
// `name`: assigns it, ReDims it, or is a loop over it.
bool setInLoop(const RewriteContext& c, size_t header, const QString& name)
{
    const auto& statements = c.module.statements;
    const std::optional<LoopEnd> end = loopEnd(c, header);
    for (size_t i = header + 1; i < (end ? end->statement : statements.size()); ++i) {
        const Statement& s = statements[i];
        const int target = c.isWord(s, 0, "Set") || c.isWord(s, 0, "Let") || c.isWord(s, 0, "ReDim") ||
                                   (c.isWord(s, 0, "For") && !c.isWord(s, 1, "Each"))
                               ? 1
                               : 0;
        const int at = c.isWord(s, target, "Preserve") ? target + 1 : target;
        if (at < c.size(s) && c.tok(s, at).text.compare(name, Qt::CaseInsensitive) == 0 &&
            (c.isWord(s, 0, "ReDim") || c.isOp(s, at + 1, "=")))
            return true;
    }
    return false;
}

// Whether a loop bound may change while the loop runs or costs a lookup at each
// turn: it calls or reads a member ("UBound(a)", "c.Count"), or names the
// loop's variable or a name the loop sets.
bool boundChanges(const RewriteContext& c, size_t header, int from, int end)
{
    const Statement& s = c.module.statements[header];
    for (int k = from; k < end; ++k) {
        const Token& t = c.tok(s, k);
        if (c.isOp(s, k, "(") || c.isOp(s, k, ".") ||
            (t.kind == TokenKind::Identifier &&
             (t.text.compare(c.tok(s, 1).text, Qt::CaseInsensitive) == 0 || setInLoop(c, header, t.text))))
            return true;
    }
    return false;
}

// For v = a To b [Step c]: VBA evaluates b and c once, as the loop begins;
// the engine again at every turn, so a loop that changed its bound ran on
// ("For n = 1 To n" never ended) or stopped short, and a bound read off the
// sheet ("Cells(Rows.Count, 1).End(xlUp).Row") was looked up at each turn.
// Such a bound is evaluated once, into a variable of the loop's own.
void writeLoopBounds(RewriteContext& c)
{
    int bounds = 0;
    const auto& statements = c.module.statements;
    for (size_t header = 0; header < statements.size(); ++header) {
        const Statement& s = statements[header];
        if (!c.isWord(s, 0, "For") || c.isWord(s, 1, "Each") ||
            c.output[s.tokens.front()] != c.tok(s, 0).text)
            continue;
        const int to = findTopLevel(c.tokens, s, "To");
        if (to < 0)
            continue;
        const int step = findTopLevel(c.tokens, s, "Step", to);
        QString entry;
        for (const auto& [from, end] : {std::pair{to + 1, step > 0 ? step : c.size(s)},
                                        std::pair{step > 0 ? step + 1 : c.size(s), c.size(s)}}) {
            if (from >= end || !boundChanges(c, header, from, end))
                continue;
            const QString bound = QStringLiteral("XlC_Bound%1").arg(++bounds);
            entry += QStringLiteral("Dim %1: %1 = %2: ").arg(bound, c.text(s, from, end).trimmed());
            c.replace(s, from, end, bound);
        }
        if (entry.isEmpty())
            continue;
        c.output[s.tokens.front()].prepend(entry);
        c.note(QStringLiteral("For … To: bounds evaluated once"));
    }
}

// The ".Delete" calls of the statements of a loop, from `from` up to `to`:
// each one's statement, the member deleted (the name before the dot, or
// before the parentheses that close there: "Rows" of "Rows(i).Delete") and
// the place of "Delete".
struct Deletion {
    const Statement* statement;
    int member, at;
};

std::vector<Deletion> deletionsIn(const RewriteContext& c, size_t from, size_t to)
{
    std::vector<Deletion> deletions;
    for (size_t i = from; i < to; ++i) {
        const Statement& s = c.module.statements[i];
        for (int k = 2; k < c.size(s); ++k) {
            if (!c.isWord(s, k, "Delete") || !c.isOp(s, k - 1, "."))
                continue;
            const int member = c.isOp(s, k - 2, ")") ? c.openParen(s, k - 2) - 1 : k - 2;
            if (member >= 0 && c.tok(s, member).kind == TokenKind::Identifier)
                deletions.push_back({&s, member, k});
        }
    }
    return deletions;
}

// What the statements of a loop, from `from` up to `to`, delete: nothing;
// whole rows or columns only (0: "c.EntireRow.Delete", "Rows(i).Delete"); or
// cells of the loop's `variable` or of a range, shifting the rest up (1:
// "c.Delete", "Range(…).Delete Shift:=xlUp") or left (2), or both (3).
std::optional<int> deletedCells(const RewriteContext& c, size_t from, size_t to, const QString& variable)
{
    static const char* const whole[] = {"EntireRow", "EntireColumn", "Rows", "Columns"};
    static const char* const cells[] = {"Range", "Cells", "Offset", "Resize"};
    const auto isAny = [](const Token& t, const auto& words) {
        return std::any_of(std::begin(words), std::end(words), [&](const char* w) { return t.is(w); });
    };
    std::optional<int> shifts;
    for (const auto& [s, member, at] : deletionsIn(c, from, to)) {
        const Token& t = c.tok(*s, member);
        if (isAny(t, whole)) {
            shifts = shifts.value_or(0);
        } else if (isAny(t, cells) || t.text.compare(variable, Qt::CaseInsensitive) == 0) {
            bool left = false;
            for (int a = at + 1; a < c.size(*s) && !c.isOp(*s, a, ":"); ++a)
                left = left || c.isWord(*s, a, "xlToLeft") || c.isWord(*s, a, "xlShiftToLeft");
            shifts = shifts.value_or(0) | (left ? 2 : 1);
        }
    }
    return shifts;
}

// Whether the collection of a For Each, tokens [from, end) of its header, are
// cells: a member that gives cells ends it (not Rows or Columns, whose items
// are rows and columns, nor FormatConditions), or it is a name of a range
// (or the loop's `variable` is declared As Range).
bool loopsOverCells(const RewriteContext& c, const Statement& s, int from, int end, const QString& variable)
{
    static const char* const cells[] = {"Range",         "Cells",     "UsedRange",     "SpecialCells",
                                        "CurrentRegion", "Selection", "Intersect",     "Union",
                                        "Offset",        "Resize",    "DataBodyRange", "MergeArea"};
    const bool called = c.isOp(s, end - 1, ")");
    const int last = called ? c.openParen(s, end - 1) - 1 : end - 1;
    if (last < from || c.tok(s, last).kind != TokenKind::Identifier)
        return false;
    const Token& member = c.tok(s, last);
    if (std::any_of(std::begin(cells), std::end(cells), [&](const char* w) { return member.is(w); }) ||
        (called && member.is("Areas")))
        return true;
    return last == from && !called &&
           (c.isRangeName(s.procedure, member.text) || c.isUnionName(s.procedure, member.text) ||
            c.isRangeName(s.procedure, variable));
}

// Whether the collection of a For Each, tokens [from, end) of its header, is
// a workbook's sheets or a sheet's charts ("ThisWorkbook.Worksheets",
// "ActiveSheet.ChartObjects").
bool loopsOverSheetsOrCharts(const RewriteContext& c, const Statement& s, int from, int end)
{
    for (const char* items : {"Worksheets", "Sheets", "Charts", "ChartObjects"})
        if (c.isWord(s, end - 1, items) && end - 1 >= from)
            return true;
    return false;
}

// Whether the statements of a loop, from `from` up to `to`, delete the loop's
// `variable` ("ws.Delete") or a sheet or chart by its name
// ("Worksheets(ws.Name).Delete").
bool deletesItem(const RewriteContext& c, size_t from, size_t to, const QString& variable)
{
    const auto deletions = deletionsIn(c, from, to);
    return std::any_of(deletions.begin(), deletions.end(), [&](const Deletion& d) {
        return c.tok(*d.statement, d.member).text.compare(variable, Qt::CaseInsensitive) == 0 ||
               loopsOverSheetsOrCharts(c, *d.statement, d.member, d.member + 1);
    });
}

// For Each over a workbook's sheets or a sheet's charts that the loop deletes:
// the engine's loop passed over the item after each one deleted (of three
// sheets but one, one stayed), where Excel's goes through them all; the loop
// goes through the items as the loop began (XlC_Items).
// For Each c In <cells> with rows or cells deleted in the loop: the engine's
// loop went on after the deletion into a wait that never ended (the engine
// stopped answering and was ended, the workbook with it). The loop counts
// through the range as Excel's does, the range shrinking as rows go: the
// cell after a deleted one moves up into its place and is passed over, and
// the loop ends at the last cell the range still has (XlC_EachGoesOn ends
// it, not the For's bound). Where cells are shifted, the range must be as
// wide (high) as what shifts: see XlC_EachGoesOn.
void writeDeletingLoops(RewriteContext& c)
{
    int loops = 0;
    const auto& statements = c.module.statements;
    for (size_t header = 0; header < statements.size(); ++header) {
        const Statement& s = statements[header];
        if (!c.isWord(s, 0, "For") || !c.isWord(s, 1, "Each") || !c.isWord(s, 3, "In") ||
            c.tok(s, 2).kind != TokenKind::Identifier || c.size(s) < 5)
            continue;
        const QString variable = c.tok(s, 2).text;
        const std::optional<LoopEnd> end = loopEnd(c, header);
        if (end && loopsOverSheetsOrCharts(c, s, 4, c.size(s)) &&
            deletesItem(c, header + 1, end->statement, variable)) {
            c.out(s, 4).prepend(QStringLiteral("XlC_Items("));
            c.out(s, c.size(s) - 1).append(u')');
            c.note(QStringLiteral("For Each over sheets or charts deleted in the loop"));
            continue;
        }
        if (!end || !loopsOverCells(c, s, 4, c.size(s), variable))
            continue;
        const std::optional<int> shifts = deletedCells(c, header + 1, end->statement, variable);
        if (!shifts)
            continue;
        const QString cells = QStringLiteral("XlC_Each%1").arg(++loops);
        const QString at = QStringLiteral("XlC_At%1").arg(loops);
        const QString from = QStringLiteral("XlC_From%1").arg(loops);
        c.replace(
            s, 0, c.size(s),
            QStringLiteral(
                "Dim %1 As Object, %2 As Long, %3 As String: Set %1 = %4: %3 = %1.Address: For %2 = "
                "1 To 2147483647: If Not XlC_EachGoesOn(%1, %2, %6, %3) Then Exit For\nSet %5 = "
                "XlC_EachCell(%1, %2)")
                .arg(cells, at, from, c.text(s, 4, c.size(s)).trimmed(), variable, QString::number(*shifts)));
        if (end->name > 0)
            c.out(statements[end->statement], end->name) = at;
        c.note(QStringLiteral("For Each over cells deleted in the loop"));
    }
}

// The loops whose active sheet was qualified look it up at their entry.
void writeActiveSheetLoopEntries(RewriteContext& c)
{
    for (int header : c.activeSheetLoops)
        c.output[c.module.statements[header].tokens.front()].prepend(
            QStringLiteral("Set XlC_ActiveSheet = ActiveSheet: "));
}

// The last statement of `text` (after its last ":" or line break) as a Call
// when it calls a procedure with arguments: "Range(…).Copy Range(…)" becomes
// "Call Range(…).Copy(Range(…))"; `text` itself otherwise.
QString withCallParentheses(const QString& text)
{
    const std::vector<Token> tokens = tokenize(text);
    const int count = static_cast<int>(tokens.size());
    int start = 0, depth = 0;
    for (int k = 0; k < count; ++k) {
        const Token& t = tokens[k];
        if (t.kind == TokenKind::Operator)
            depth += t.text == QLatin1String("(") ? 1 : t.text == QLatin1String(")") ? -1 : 0;
        if (t.kind == TokenKind::Newline ||
            (depth == 0 && t.kind == TokenKind::Operator && t.text == QLatin1String(":")))
            start = k + 1;
    }
    int k = start;
    while (k < count && tokens[k].isTrivia())
        ++k;
    const int callee = k;
    if (k >= count || tokens[k].kind != TokenKind::Identifier || tokens[k].is("Debug"))
        return text;
    // The procedure: names joined by "." and followed by their own parentheses.
    depth = 0;
    for (++k; k < count; ++k) {
        const Token& t = tokens[k];
        if (depth == 0 && t.isTrivia())
            break;
        if (t.kind == TokenKind::Operator)
            depth += t.text == QLatin1String("(") ? 1 : t.text == QLatin1String(")") ? -1 : 0;
    }
    const int calleeEnd = k;
    while (k < count && tokens[k].isTrivia())
        ++k;
    if (k >= count || (tokens[k].kind == TokenKind::Operator && tokens[k].text == QLatin1String("=")))
        return text;
    int end = count;
    while (end > k && (tokens[end - 1].isTrivia() || tokens[end - 1].kind == TokenKind::Comment))
        --end;
    return joinedText(tokens, 0, callee) + QStringLiteral("Call ") + joinedText(tokens, callee, calleeEnd) +
           u'(' + joinedText(tokens, k, end) + u')' + joinedText(tokens, end, count);
}

// The finished statement as a call with its own parentheses, where it calls a
// procedure with arguments.
void giveCallParentheses(RewriteContext& c, const Statement& s, const char* construct)
{
    const QString text = c.statementOutput(s);
    const QString called = withCallParentheses(text);
    if (called == text)
        return;
    c.setStatementOutput(s, called);
    c.note(QString::fromUtf8(construct));
}

// A one-line If's statement before its Else that calls a procedure with
// arguments ("If ok Then Range(…).Copy Range(…) Else …", and the statements
// the rules made calls of the compatibility module) does not compile in the
// engine, which reads on past the Else; Excel ends the arguments there. The
// call's own parentheses end them for the engine too.
void writeCallsBeforeElse(RewriteContext& c)
{
    const auto& statements = c.module.statements;
    for (size_t i = 0; i + 1 < statements.size(); ++i) {
        const Statement& s = statements[i];
        const Statement& next = statements[i + 1];
        if (c.size(next) != 1 || !c.isWord(next, 0, "Else"))
            continue;
        bool sameLine = true;
        for (int t = s.tokens.back() + 1; t < next.tokens.front(); ++t)
            sameLine = sameLine && c.tokens[t].kind != TokenKind::Newline;
        if (sameLine) // not a block If's Else
            giveCallParentheses(c, s, "one-line If … Else");
    }
}

// A call whose first argument opens with parentheses and goes on after them
// ("list.Add (n - 1) * 2", "c.Add (v), key"): VBA reads the parentheses as
// the argument's own, the engine as the call's, and the statement did not
// compile. With the call's own parentheses around its arguments, it does.
bool opensWithParenthesizedArgument(const RewriteContext& c, const Statement& s)
{
    if (c.assignmentEnd(s) >= 0 || c.tok(s, 0).kind != TokenKind::Identifier || c.tok(s, 0).is("Debug"))
        return false;
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isOp(s, k, "("))
            continue;
        const int after = c.closeParen(s, k);
        // After a space, the argument's own, going on after them (not as a member of the result).
        if (c.tokens[s.tokens[k] - 1].kind == TokenKind::Whitespace)
            return c.tok(s, k - 1).isWord() && after < c.size(s) && !c.isOp(s, after, ".") &&
                   !c.isOp(s, after, "(");
        k = after - 1; // the chain's own parentheses: Range("A1").Copy
        if (!c.isOp(s, k + 1, ".") && !c.isOp(s, k + 1, "("))
            return false;
    }
    return false;
}

void writeParenthesizedFirstArguments(RewriteContext& c)
{
    for (const Statement& s : c.module.statements) {
        if (opensWithParenthesizedArgument(c, s))
            giveCallParentheses(c, s, "a call's first argument in parentheses");
    }
}

} // namespace

const StatementRule kWith{"With", matchesWith, writeWith, true};
const StatementRule kEndWith{"End With", matchesEndWith, writeEndWith, true};
const StatementRule kLoopEnd{"Next, Loop, Wend: time limit", matchesLoopEnd, writeLoopEnd, true};
const StatementRule kResumeNext{"On Error Resume Next, and On Error GoTo after it", matchesOnErrorSwitch,
                                writeOnErrorSwitch, true};
const StatementRule kDebugPrint{"Debug.Print, Debug.Assert", matchesDebugPrint, writeDebugPrint, true};
const StatementRule kKeywordStatement{"Dim, If, Exit, …: nothing to rewrite", matchesKeywordStatement,
                                      writeNothing, true};
const ModuleRule kActiveSheetInLoops{"Cells, Range, ActiveSheet in loops", writeActiveSheetInLoops};
const ModuleRule kJumpTargets{"GoTo, Resume labels: time limit", writeJumpTargets};
const ModuleRule kLoopBounds{"For … To: bounds evaluated once", writeLoopBounds};
const ModuleRule kDeletingLoops{"For Each over cells, sheets or charts deleted in the loop",
                                writeDeletingLoops};
const ModuleRule kActiveSheetLoopEntries{"Cells, Range, ActiveSheet in loops: entries",
                                         writeActiveSheetLoopEntries};
const ModuleRule kCallsBeforeElse{"one-line If … Else: calls", writeCallsBeforeElse};
const ModuleRule kParenthesizedFirstArguments{"a call's first argument in parentheses",
                                              writeParenthesizedFirstArguments};

} // namespace xl::vba
