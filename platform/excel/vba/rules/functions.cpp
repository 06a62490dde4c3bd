// Application and WorksheetFunction: Evaluate, the lookups and Transpose;
// the worksheet functions the engine lacks.
#include "platform/excel/vba/rules/rules.h"

#include "platform/excel/vba/file_references.h"
#include "platform/excel/vba/lacked_functions.h"

#include <QHash>

#include <utility>
#include <vector>

namespace xl::vba
{

namespace
{

// Evaluate(…), Application.Evaluate(…), ActiveSheet.Evaluate(…).
// Evaluate(…), Application.Evaluate(…) and Sheet.Evaluate(…): over the active
// sheet's cells, or that sheet's (the engine's Worksheet.Evaluate failed
// without a message).
bool matchesEvaluate(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("Evaluate") && c.isOp(at.s, at.k + 1, "(") &&
           (!c.isOp(at.s, at.k - 1, ".") || c.ownerOf(at.s, at.k - 1));
}

int writeEvaluate(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const auto owner = c.isOp(s, at.k - 1, ".") ? c.ownerOf(s, at.k - 1) : std::nullopt;
    const bool active = !owner ||
                        owner->object.compare(QLatin1String("Application"), Qt::CaseInsensitive) == 0 ||
                        owner->object.compare(QLatin1String("ActiveSheet"), Qt::CaseInsensitive) == 0;
    c.replace(
        s, owner ? owner->start : at.k, at.k + 2,
        QStringLiteral("XlC_Evaluate(%1, ").arg(active ? QStringLiteral("ActiveSheet") : owner->object));
    c.note(QStringLiteral("Evaluate"));
    return at.k + 1;
}

// The lookups, XLookup and XMatch among them: the engine lacks those two, which
// the compatibility module computes.
bool isLookup(const Token& t)
{
    return t.is("VLookup") || t.is("HLookup") || t.is("Match") || t.is("Index") || t.is("XLookup") ||
           t.is("XMatch");
}

QString lookupName(const Token& t)
{
    return t.is("VLookup")   ? QStringLiteral("VLookup")
           : t.is("HLookup") ? QStringLiteral("HLookup")
           : t.is("Index")   ? QStringLiteral("Index")
           : t.is("XLookup") ? QStringLiteral("XLookup")
           : t.is("XMatch")  ? QStringLiteral("XMatch")
                             : QStringLiteral("Match");
}

// The statistics the engine's WorksheetFunction computed apart from the sheet,
// some 1 ms a call, and whose error results (Large past the end, the rank of a
// value the list lacks) failed with its IllegalArgumentException instead of
// Excel's 1004.
const QStringList& sheetStatistics()
{
    static const QStringList names = {
        QStringLiteral("Rank"),     QStringLiteral("Large"),       QStringLiteral("Small"),
        QStringLiteral("StDev"),    QStringLiteral("StDevP"),      QStringLiteral("Var"),
        QStringLiteral("VarP"),     QStringLiteral("Mode"),        QStringLiteral("Percentile"),
        QStringLiteral("Quartile"), QStringLiteral("PercentRank"), QStringLiteral("Correl"),
        QStringLiteral("Slope"),    QStringLiteral("Intercept"),   QStringLiteral("Forecast"),
        QStringLiteral("RSq")};
    return names;
}

// The statistics over lists of values and ranges that the module computes by
// one function access of its own (the engine's WorksheetFunction made one at
// each call).
const QStringList& listStatistics()
{
    static const QStringList names = {QStringLiteral("Sum"),     QStringLiteral("Average"),
                                      QStringLiteral("Max"),     QStringLiteral("Min"),
                                      QStringLiteral("Count"),   QStringLiteral("CountA"),
                                      QStringLiteral("Product"), QStringLiteral("Median")};
    return names;
}

QString listStatisticName(const Token& t)
{
    for (const QString& name : listStatistics())
        if (t.text.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

// [Application.]WorksheetFunction.VLookup(…), HLookup, Match, Index (also of a
// variable holding WorksheetFunction): raise when nothing is found; Subtotal,
// Aggregate: leave out the rows a filter hides (the engine's compute apart from
// the sheet and counted them); the conditional sums, counts and averages: the
// engine's fail on whole columns (SumIf(Range("C:C"), …) raised an engine
// exception), and its SumProduct on any range, so they are computed as the
// sheet's formulas, as are the functions of Excel 2010's dotted names.
QString worksheetFunctionName(const Token& t)
{
    static const QStringList conditional = {
        QStringLiteral("SumIf"),    QStringLiteral("SumIfs"),    QStringLiteral("CountIf"),
        QStringLiteral("CountIfs"), QStringLiteral("AverageIf"), QStringLiteral("AverageIfs"),
        QStringLiteral("MaxIfs"),   QStringLiteral("MinIfs"),    QStringLiteral("SumProduct")};
    if (isLookup(t))
        return lookupName(t);
    if (t.is("Subtotal"))
        return QStringLiteral("Subtotal");
    if (t.is("Aggregate"))
        return QStringLiteral("Aggregate");
    if (const QString statistic = listStatisticName(t); !statistic.isEmpty())
        return statistic;
    for (const QStringList* names : {&conditional, &sheetStatistics()})
        for (const QString& name : *names)
            if (t.text.compare(name, Qt::CaseInsensitive) == 0)
                return name;
    // The engine's WorksheetFunction lacks these two its formulas have.
    if (t.is("Effect") || t.is("Rri"))
        return t.text;
    // Excel 2010's new names (StDev_S, Rank_Eq, NetworkDays_Intl): the
    // engine's WorksheetFunction lacks them, its formulas have them.
    if (t.text.contains(u'_'))
        return QString(t.text).replace(u'_', u'.');
    return {};
}

// The WorksheetFunction object at k: the word itself, or a variable holding it.
bool isWorksheetFunction(const RewriteContext& c, const Statement& s, int k)
{
    return c.tok(s, k).is("WorksheetFunction") ||
           (c.tok(s, k).kind == TokenKind::Identifier && !c.isOp(s, k - 1, ".") &&
            c.isWorksheetFunctionName(s.procedure, c.tok(s, k).text));
}

// Whether the dot at `dot` starts a member of a With block over WorksheetFunction
// ("With Application.WorksheetFunction", or over a variable holding it).
bool inWorksheetFunctionWith(const RewriteContext& c, const Statement& s, int dot)
{
    if (!c.isOp(s, dot, ".") || !c.isLeadingDot(s, dot) || c.withStack.empty())
        return false;
    const QString& object = c.withStack.back();
    return object.compare(QLatin1String("WorksheetFunction"), Qt::CaseInsensitive) == 0 ||
           object.endsWith(QLatin1String(".WorksheetFunction"), Qt::CaseInsensitive) ||
           c.isWorksheetFunctionName(s.procedure, object);
}

// The call of the member at `member` (its "(" next), from token `from` on, as the module's.
void writeWorksheetFunctionCall(RewriteContext& c, const Statement& s, int from, int member)
{
    const QString name = worksheetFunctionName(c.tok(s, member));
    const bool statistic = !listStatisticName(c.tok(s, member)).isEmpty();
    const bool inSheet = !statistic && !isLookup(c.tok(s, member)) && name != QLatin1String("Subtotal") &&
                         name != QLatin1String("Aggregate");
    c.replace(s, from, member + 2,
              statistic ? QStringLiteral("XlC_WsfStatistic(\"%1\", ").arg(name)
              : inSheet ? QStringLiteral("XlC_WsfInSheet(\"%1\", ").arg(name)
                        : QStringLiteral("XlC_Wsf%1(").arg(name));
    c.note(QStringLiteral("WorksheetFunction.") + name);
}

bool matchesWorksheetFunctionLookup(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return isWorksheetFunction(c, s, k) && c.isOp(s, k + 1, ".") && k + 3 < c.size(s) &&
           c.isOp(s, k + 3, "(") && !worksheetFunctionName(c.tok(s, k + 2)).isEmpty();
}

int writeWorksheetFunctionLookup(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int from = c.isOp(s, k - 1, ".") && c.isWord(s, k - 2, "Application") ? k - 2 : k;
    writeWorksheetFunctionCall(c, s, from, k + 2);
    return k + 3;
}

// The same calls as members of a With block over WorksheetFunction
// (".SumIf(Range(\"B:B\"), …)"), statement by statement as the block is known.
void writeWorksheetFunctionsInWith(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k + 1 < c.size(s); ++k)
        if (c.isOp(s, k + 1, "(") && inWorksheetFunctionWith(c, s, k - 1) &&
            !worksheetFunctionName(c.tok(s, k)).isEmpty())
            writeWorksheetFunctionCall(c, s, k - 1, k);
}

// Whether the whole value assigned is a cell's: X.Value, X.Value2, or a
// range's default member, Cells(…) or Range(…). (Text in arithmetic is a type
// mismatch on the engine too.)
bool readsACell(const RewriteContext& c, const Assignment& a)
{
    const Statement& s = a.s;
    const int last = c.size(s) - 1;
    int member = last;
    if (c.isOp(s, last, ")")) {
        member = c.openParen(s, last) - 1;
        if (!c.isWord(s, member, "Cells") && !c.isWord(s, member, "Range"))
            return false;
    } else if (!c.isWord(s, last, "Value") && !c.isWord(s, last, "Value2")) {
        return false;
    }
    if (!c.isOp(s, member - 1, "."))
        return member == a.eq + 1 && !c.isWord(s, last, "Value") && !c.isWord(s, last, "Value2");
    return c.chainStart(s, member - 1) == a.eq + 1;
}

bool assignsPlainName(const RewriteContext& c, const Assignment& a)
{
    return !a.member && a.eq == a.at + 1 && c.tok(a.s, a.at).kind == TokenKind::Identifier;
}

// Whether the whole value is a text: a literal, a name declared As String, a
// call of a function that gives a text ("n = Mid(code, 3, 2)"), or texts joined.
bool assignsAText(const RewriteContext& c, const Assignment& a)
{
    static const QSet<QString> textFunctions{"mid",   "left",    "right", "trim",  "ltrim",
                                             "rtrim", "replace", "ucase", "lcase", "inputbox"};
    const Statement& s = a.s;
    const int value = a.eq + 1;
    const Token& t = c.tok(s, value);
    if (findTopLevel(c.tokens, s, "&", value) > 0)
        return true;
    if (value + 1 == c.size(s))
        return t.kind == TokenKind::String ||
               (t.kind == TokenKind::Identifier && c.isStringName(s.procedure, t.text));
    QString name = t.text.toLower();
    if (name.endsWith(u'$'))
        name.chop(1);
    return t.kind == TokenKind::Identifier && textFunctions.contains(name) && !c.isOp(s, value - 1, ".") &&
           c.isOp(s, value + 1, "(") && c.closeParen(s, value + 1) == c.size(s);
}

// n = a / b of a name declared As Long, Integer or Byte: the quotient rounds
// to the even integer at a half, as in VBA (the engine rounded it away from
// zero). Only a value with a division or a decimal can hold a half, or a
// cell's value or a text, which is a type mismatch when it is no number (the
// engine gave 0).
bool matchesIntegerAssignment(const RewriteContext& c, const Assignment& a)
{
    if (!assignsPlainName(c, a) || !c.isIntegerName(a.s.procedure, c.tok(a.s, a.at).text))
        return false;
    for (int k = a.eq + 1; k < c.size(a.s); ++k)
        if (c.isOp(a.s, k, "/") ||
            (c.tok(a.s, k).kind == TokenKind::Number && c.tok(a.s, k).text.contains(u'.')))
            return true;
    return readsACell(c, a) || assignsAText(c, a);
}

void writeIntegerAssignment(RewriteContext& c, const Assignment& a)
{
    c.out(a.s, a.eq + 1).prepend(QStringLiteral("XlC_RoundEven("));
    c.out(a.s, c.size(a.s) - 1).append(u')');
    c.note(QStringLiteral("CLng, CInt, CByte"));
}

// d = a cell's value or a text, of a name declared As Double or Single: a
// text that is no number is a type mismatch, as in VBA (the engine gave 0, or
// the number the text began with).
bool matchesDoubleAssignment(const RewriteContext& c, const Assignment& a)
{
    return assignsPlainName(c, a) && c.isDoubleName(a.s.procedure, c.tok(a.s, a.at).text) &&
           (readsACell(c, a) || assignsAText(c, a));
}

void writeDoubleAssignment(RewriteContext& c, const Assignment& a)
{
    c.out(a.s, a.eq + 1).prepend(QStringLiteral("XlC_AsNumber("));
    c.out(a.s, c.size(a.s) - 1).append(u')');
    c.note(QStringLiteral("a cell's value into a Double"));
}

// c = … of a name declared As Currency (a Double here): kept to four
// decimals, as Currency keeps it.
bool matchesCurrencyAssignment(const RewriteContext& c, const Assignment& a)
{
    return !a.member && a.eq == a.at + 1 && c.tok(a.s, a.at).kind == TokenKind::Identifier &&
           c.isCurrencyName(a.s.procedure, c.tok(a.s, a.at).text) &&
           !c.isCurrencyValue(a.s, a.eq + 1, c.size(a.s));
}

void writeCurrencyAssignment(RewriteContext& c, const Assignment& a)
{
    c.out(a.s, a.eq + 1).prepend(QStringLiteral("XlC_Currency("));
    c.out(a.s, c.size(a.s) - 1).append(u')');
    c.note(QStringLiteral("Currency"));
}

// [Application.][WorksheetFunction.]IfError(value, fallback): the engine's
// refused the error value it is there for (Application's answered so that the
// run failed as if it did not compile, WorksheetFunction's raised an
// IllegalArgumentException), so the module's gives the fallback for it.
bool matchesIfError(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("IfError") && c.isOp(s, k + 1, "(") && c.isOp(s, k - 1, ".") &&
           (c.isWord(s, k - 2, "Application") || isWorksheetFunction(c, s, k - 2));
}

int writeIfError(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    int from = at.k - 2;
    if (c.isOp(s, from - 1, ".") && c.isWord(s, from - 2, "Application"))
        from -= 2;
    if (c.isOp(s, from - 1, "."))
        return at.k; // another object's
    c.replace(s, from, at.k + 1, QStringLiteral("XlC_IfError"));
    c.note(QStringLiteral("WorksheetFunction.IfError"));
    return at.k;
}

// Application.ConvertFormula(formula, from, [to], [absolute], [relativeTo]):
// the engine has none (438); the layer's converts by the engine's formula
// parser, given every argument in its place.
bool matchesConvertFormula(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("ConvertFormula") && c.isOp(at.s, at.k + 1, "(") &&
           c.isOp(at.s, at.k - 1, ".") && c.isWord(at.s, at.k - 2, "Application") &&
           !c.isOp(at.s, at.k - 3, ".");
}

int writeConvertFormula(RewriteContext& c, const TokenSite& at)
{
    const int close = c.closeParen(at.s, at.k + 1);
    QStringList values = c.arguments(at.s, at.k + 1, close)
                             .inOrder({QStringLiteral("Formula"), QStringLiteral("FromReferenceStyle"),
                                       QStringLiteral("ToReferenceStyle"), QStringLiteral("ToAbsolute"),
                                       QStringLiteral("RelativeTo")});
    while (values.size() < 5)
        values << QStringLiteral("Empty");
    c.replace(at.s, at.k - 2, close, QStringLiteral("XlC_ConvertFormula(%1)").arg(values.join(u", ")));
    c.note(QStringLiteral("Application.ConvertFormula"));
    return close - 1;
}

// Application.VLookup(…), HLookup, Match: the #N/A error value when nothing is
// found; Application.Index: a range's cell as a range, whole rows and columns
// of ranges and arrays, #REF! past the end.
bool matchesApplicationLookup(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("Application") && !c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, ".") &&
           k + 3 < c.size(s) && c.isOp(s, k + 3, "(") && isLookup(c.tok(s, k + 2));
}

int writeApplicationLookup(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    c.replace(s, k, k + 3, QStringLiteral("XlC_App") + lookupName(c.tok(s, k + 2)));
    c.note(QStringLiteral("Application.") + lookupName(c.tok(s, k + 2)));
    return k + 2;
}

// Application.Sum(…), Average, Large, …: an error result is the error value
// (#DIV/0!, #NUM!), which macros test with IsError; the engine's failed the
// macro with "Property or method not found: Value".
QString applicationStatistic(const Token& t)
{
    static const QStringList names = {"Sum",     "Average", "Max",   "Min",    "Count",      "CountA",
                                      "Median",  "Mode",    "StDev", "StDevP", "Var",        "VarP",
                                      "Product", "Large",   "Small", "Rank",   "Percentile", "Quartile"};
    for (const QString& name : names)
        if (t.text.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

bool matchesApplicationStatistic(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("Application") && !c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, ".") &&
           k + 3 < c.size(s) && c.isOp(s, k + 3, "(") && !applicationStatistic(c.tok(s, k + 2)).isEmpty();
}

int writeApplicationStatistic(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const QString name = applicationStatistic(c.tok(s, k + 2));
    const bool list = !listStatisticName(c.tok(s, k + 2)).isEmpty();
    c.replace(
        s, k, k + 4,
        QStringLiteral("XlC_App%1Statistic(\"%2\", ").arg(list ? QStringLiteral("List") : QString(), name));
    c.note(QStringLiteral("Application.") + name);
    return k + 3;
}

bool matchesTranspose(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("Transpose") && c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, "(") &&
           (c.isWord(s, k - 2, "Application") || c.isWord(s, k - 2, "WorksheetFunction"));
}

// The engine's Transpose drops a list that mixes text and numbers.
int writeTranspose(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    int from = k - 2;
    if (c.isWord(s, from, "WorksheetFunction") && c.isOp(s, from - 1, ".") &&
        c.isWord(s, from - 2, "Application"))
        from -= 2;
    if (c.isOp(s, from - 1, "."))
        return k;
    c.replace(s, from, k + 1, QStringLiteral("XlC_Transpose"));
    c.note(QStringLiteral("Transpose"));
    return k;
}

// Err.Description and Err.Number, read: the engine's text of its own
// exceptions names its source files, which mean nothing to whoever reads the
// macro's failure, and its numbers are not Excel's for the same causes.
bool matchesErrRead(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return k > at.target && c.tok(s, k).is("Err") && !c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, ".") &&
           (c.isWord(s, k + 2, "Description") || c.isWord(s, k + 2, "Number")) && !c.isOp(s, k + 3, ".");
}

int writeErrRead(RewriteContext& c, const TokenSite& at)
{
    const bool number = c.isWord(at.s, at.k + 2, "Number");
    c.replace(at.s, at.k, at.k + 3,
              number ? QStringLiteral("XlC_ErrNumber(Err.Number, Err.Description)")
                     : QStringLiteral("XlC_ErrDescription(Err.Description, Err.Number)"));
    c.note(number ? QStringLiteral("Err.Number") : QStringLiteral("Err.Description"));
    return at.k + 2;
}

// MsgBox(…) and InputBox(…) whose answer the macro reads: nobody answers a
// box during a run here (the engine's gave 0, no button at all, and ""), so
// the answer is the one Enter gives: the default button, the default text.
bool matchesDialogAnswer(const RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    return (t.is("MsgBox") || t.is("InputBox")) && c.isPlainCall(at.s, at.k) &&
           (at.k > 0 || c.isOp(at.s, c.closeParen(at.s, at.k + 1), "="));
}

int writeDialogAnswer(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("XlC_") + c.tok(at.s, at.k).text;
    c.note(QStringLiteral("MsgBox, InputBox"));
    return at.k;
}

// Application.InputBox(…): answered as Enter answers it, like InputBox; its
// arguments are put in order, Type among them, a word the engine's Basic
// keeps for itself.
bool matchesApplicationInputBox(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("Application") && !c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, ".") &&
           c.isWord(s, k + 2, "InputBox") && c.isOp(s, k + 3, "(");
}

int writeApplicationInputBox(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int close = c.closeParen(s, at.k + 3);
    const QStringList values =
        c.arguments(s, at.k + 3, close)
            .inOrder({QStringLiteral("Prompt"), QStringLiteral("Title"), QStringLiteral("Default"),
                      QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("HelpFile"),
                      QStringLiteral("HelpContextID"), QStringLiteral("Type")});
    c.replace(s, at.k, close, QStringLiteral("XlC_ApplicationInputBox(%1)").arg(values.join(u", ")));
    c.note(QStringLiteral("Application.InputBox"));
    return close - 1;
}

// Why the statement fails before it runs: a function the engine lacks that it
// calls, in a text (a formula written to a cell, a condition, Evaluate) or as
// WorksheetFunction's member (the cell would read #NAME? where Excel computes
// it); or a formula text reaching outside the workbook (the engine is kept
// from loading other files: it would read #REF!). Empty when neither.
QString refusalOf(const RewriteContext& c, const Statement& s)
{
    // Declarations cannot carry a statement before them; messages are no formulas.
    static const char* const skipped[] = {"Const", "Dim", "Private", "Public", "Global", "MsgBox", "Debug"};
    for (const char* word : skipped)
        if (c.isWord(s, 0, word))
            return {};
    for (int k = 0; k < c.size(s); ++k) {
        const Token& t = c.tok(s, k);
        if (t.kind == TokenKind::String) {
            const QString text = t.stringValue();
            if (const QString function = functionTheEngineLacks(text); !function.isEmpty())
                return lackedFunctionMessage(function);
            if (text.startsWith(u'='))
                if (const QString reference = outsideReferenceIn(text); !reference.isEmpty())
                    return outsideReferenceMessage(reference);
        } else if (t.is("WorksheetFunction") && c.isOp(s, k + 1, ".") && k + 2 < c.size(s) &&
                   !isLookup(c.tok(s, k + 2)) &&
                   functionsTheEngineLacks().contains(c.tok(s, k + 2).text, Qt::CaseInsensitive)) {
            return lackedFunctionMessage(c.tok(s, k + 2).text.toUpper());
        }
    }
    return {};
}

// A statement that opens or closes a block, which cannot give way to another.
bool isBlockStatement(const RewriteContext& c, const Statement& s)
{
    static const char* const words[] = {"ElseIf", "Else",   "For",  "Do",   "Loop", "While",
                                        "Wend",   "Select", "Case", "With", "End",  "Next"};
    for (const char* word : words)
        if (c.isWord(s, 0, word))
            return true;
    return c.isWord(s, 0, "If") && c.isWord(s, c.size(s) - 1, "Then");
}

void writeLackedFunctions(RewriteContext& c)
{
    for (const auto& s : c.module.statements) {
        const QString refusal = refusalOf(c, s);
        if (refusal.isEmpty())
            continue;
        const QString raise = QStringLiteral("Err.Raise 1004, , \"%1\"")
                                  .arg(QString(refusal).replace(u'"', QLatin1String("\"\"")));
        // The statement gives way to the failure: under On Error Resume Next the
        // run goes on after it, and the formula must not be written all the same.
        if (isBlockStatement(c, s))
            c.out(s, 0).prepend(raise + QStringLiteral(": "));
        else
            c.replace(s, 0, c.size(s), raise);
        c.note(QStringLiteral("worksheet functions the engine lacks, formulas reaching other files"));
    }
}

// Settings of Excel's screen and printer that leave the workbook as it is,
// which the engine lacks (438): Application.PrintCommunication (the macro
// recorder's around every page setup), EnableAnimations, AskToUpdateLinks and
// a sheet's DisplayPageBreaks (in the lines that speed a macro up), a
// workbook's ShowPivotTableFieldList and CommandBars(…).Visible (the panes
// macros close after making a pivot table). Set, they are taken; read, the
// first give Excel's default.
bool isUnseenApplicationSetting(const Token& t)
{
    return t.is("PrintCommunication") || t.is("EnableAnimations") || t.is("AskToUpdateLinks");
}

bool matchesUnseenSetting(const RewriteContext& c, const Assignment& a)
{
    if (!a.member)
        return false;
    if (c.isWord(a.s, a.last, "DisplayPageBreaks") || c.isWord(a.s, a.last, "ShowPivotTableFieldList"))
        return true;
    if (c.isWord(a.s, a.last, "Visible") && c.isOp(a.s, a.last - 2, ")")) {
        const int open = c.openParen(a.s, a.last - 2);
        if (open > 0 && c.isWord(a.s, open - 1, "CommandBars"))
            return true;
    }
    return isUnseenApplicationSetting(c.tok(a.s, a.last)) && c.isWord(a.s, a.last - 2, "Application") &&
           !c.isOp(a.s, a.last - 3, ".");
}

void writeUnseenSetting(RewriteContext& c, const Assignment& a)
{
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_Unseen %1").arg(a.rhs));
    c.note(QStringLiteral("settings of the screen and the printer"));
}

// The first token of the sheet whose DisplayPageBreaks is read at k (the "."
// of a With block's), or -1.
int displayPageBreaksOwner(const RewriteContext& c, const TokenSite& at)
{
    if (at.k <= at.target || !c.tok(at.s, at.k).is("DisplayPageBreaks") || !c.isOp(at.s, at.k - 1, "."))
        return -1;
    if (c.isLeadingDot(at.s, at.k - 1))
        return at.k - 1;
    const auto owner = c.ownerOf(at.s, at.k - 1);
    return owner ? owner->start : -1;
}

bool matchesDisplayPageBreaksRead(const RewriteContext& c, const TokenSite& at)
{
    return displayPageBreaksOwner(c, at) >= 0;
}

int writeDisplayPageBreaksRead(RewriteContext& c, const TokenSite& at)
{
    c.replace(at.s, displayPageBreaksOwner(c, at), at.k + 1, QStringLiteral("False"));
    c.note(QStringLiteral("settings of the screen and the printer"));
    return at.k;
}

// Application.UserName (read), which the engine's Application lacks,
// Application.Version, which the engine's reads "11.0" (Excel 2003): macros
// choosing between Excel's old members and its current ones took the old; the
// separators of the United States, which the engine's read nothing or lack;
// CalculateFull and CalculateFullRebuild, which it lacks; and CalculationState,
// which it lacks too: its formulas are computed as they are written, so it is
// always xlDone.
QString applicationReadText(const Token& t)
{
    if (t.is("CalculationState"))
        return QStringLiteral("xlDone");
    if (isUnseenApplicationSetting(t))
        return QStringLiteral("True");
    if (t.is("UserName"))
        return QStringLiteral("XlC_UserName()");
    if (t.is("CalculateFull") || t.is("CalculateFullRebuild"))
        return QStringLiteral("XlC_CalculateAll");
    if (t.is("Version"))
        return QStringLiteral("\"16.0\"");
    if (t.is("DecimalSeparator"))
        return QStringLiteral("\".\"");
    if (t.is("ThousandsSeparator"))
        return QStringLiteral("\",\"");
    if (t.is("UseSystemSeparators"))
        return QStringLiteral("True");
    if (t.is("International"))
        return QStringLiteral("XlC_International");
    return {};
}

bool matchesApplicationRead(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && !applicationReadText(c.tok(at.s, at.k)).isEmpty() &&
           c.isOp(at.s, at.k - 1, ".") && c.isWord(at.s, at.k - 2, "Application") &&
           !c.isOp(at.s, at.k - 3, ".");
}

int writeApplicationRead(RewriteContext& c, const TokenSite& at)
{
    c.replace(at.s, at.k - 2, at.k + 1, applicationReadText(c.tok(at.s, at.k)));
    c.note(QStringLiteral("Application.") + c.tok(at.s, at.k).text);
    return at.k;
}

// A date joined to text ("On " & d, "As of " & Date) or made text (CStr(d)): VBA writes it in the
// system's short date and time, "3/5/2024 1:05:09 PM" in the United States; the
// engine's Basic wrote "03/05/2024 13:05:09", which then stood in cells. Only
// what is known to be a date here: Date, Now, Time, the date functions, date
// literals and names declared As Date.
int dateCallEnd(const RewriteContext& c, const Statement& s, int k)
{
    static const char* const calls[] = {"DateSerial", "TimeSerial", "DateAdd",
                                        "DateValue",  "TimeValue",  "CDate"};
    if (c.isOp(s, k - 1, ".") || !c.isOp(s, k + 1, "("))
        return -1;
    for (const char* call : calls)
        if (c.isWord(s, k, call))
            return c.closeParen(s, k + 1);
    return -1;
}

// A date by a word alone (Date, Now, a variable declared As Date) or a literal.
bool isDateWord(const RewriteContext& c, const Statement& s, int k)
{
    const Token& t = c.tok(s, k);
    if (c.isOp(s, k - 1, ".") || c.isOp(s, k + 1, "(") || c.isOp(s, k + 1, "."))
        return false;
    return t.kind == TokenKind::Date || t.is("Date") || t.is("Now") || t.is("Time") ||
           (t.kind == TokenKind::Identifier && c.isDateName(s.procedure, t.text));
}

// A chain of members that names a cell ("Cells(i, 1)", "ws.Range("A1").Offset(0, 1)"):
// `end` past its last member when that is Range, Cells or Offset with its
// arguments and the chain stops there, or before a ".Value" that ends it, whose
// index is `value`; both -1 when the chain names no cell so.
struct CellChain {
    int end = -1, value = -1;
};

CellChain cellChain(const RewriteContext& c, const Statement& s, int k)
{
    if (c.tok(s, k).kind != TokenKind::Identifier || c.isOp(s, k - 1, "."))
        return {};
    for (int end = k;;) {
        const bool cell =
            (c.isWord(s, end, "Range") || c.isWord(s, end, "Cells") || c.isWord(s, end, "Offset")) &&
            c.isOp(s, end + 1, "(");
        int next = c.isOp(s, end + 1, "(") ? c.closeParen(s, end + 1) : end + 1;
        while (cell && c.isOp(s, next, "(")) // a cell of the cells: Cells(r, 1)(2)
            next = c.closeParen(s, next);
        if (!c.isOp(s, next, ".") || next + 1 >= c.size(s) || !c.tok(s, next + 1).isWord())
            return cell ? CellChain{next, -1} : CellChain{};
        if (cell && c.isWord(s, next + 1, "Value") && !c.isOp(s, next + 2, ".") && !c.isOp(s, next + 2, "("))
            return {next, next + 1};
        end = next + 1;
    }
}

// A cell read by its default member ("ws.Cells(1, c)", "c" declared As
// Range): the index past it, or -1.
int defaultCellEnd(const RewriteContext& c, const Statement& s, int k)
{
    const Token& t = c.tok(s, k);
    if (t.kind == TokenKind::Identifier && c.isRangeName(s.procedure, t.text) && !c.isOp(s, k + 1, "(") &&
        !c.isOp(s, k + 1, "."))
        return k + 1;
    const CellChain chain = cellChain(c, s, k);
    return chain.value < 0 ? chain.end : -1;
}

// A name declared as a Variant, an item of one ("data(i, 1)") or a cell read
// by its default member ("c" declared As Range, "Cells(i, 1)", "….Offset(0, 1)"):
// where it holds a date, joined to text it reads as the dates above. The
// index past it, or -1.
int joinedVariantEnd(const RewriteContext& c, const Statement& s, int k)
{
    const Token& t = c.tok(s, k);
    if (t.kind != TokenKind::Identifier || c.isOp(s, k - 1, "."))
        return -1;
    if (c.isVariantName(s.procedure, t.text)) {
        const int end = c.isOp(s, k + 1, "(") ? c.closeParen(s, k + 1) : k + 1;
        return c.isOp(s, end, ".") ? -1 : end;
    }
    return defaultCellEnd(c, s, k);
}

// Whether the word at `k` is one of VBA's text functions, given text first.
bool takesTextFirst(const RewriteContext& c, const Statement& s, int k)
{
    if (k < 0 || c.isOp(s, k - 1, "."))
        return false;
    for (const char* name : {"Len", "Trim", "LTrim", "RTrim", "UCase", "LCase", "Left", "Right", "Mid",
                             "InStr", "Replace", "Split", "StrComp", "CStr"})
        if (c.isWord(s, k, name))
            return true;
    return false;
}

// A cell compared, assigned or given to a text function by its default
// member ("If ws.Cells(1, c) = "Total"", "Do While Cells(r, 1) <> """, "If c
// = "" Then" of a Range "c", "Select Case Cells(r, 2)", "h = Cells(1, c)",
// "Len(Cells(r, 1))"): read as Range.Value reads it, so that a text shown
// through a format's text section (the accounting formats' "_(@_)") reads as
// its text and a TRUE as True; the engine's default member read them padded
// with spaces and as 1.
bool matchesComparedCell(const RewriteContext& c, const TokenSite& at)
{
    if (at.k <= at.target || c.isOp(at.s, at.k - 1, "."))
        return false;
    const int end = defaultCellEnd(c, at.s, at.k);
    if (end < 0)
        return false;
    // Compared with a number, the cell's own value compares as Excel's (a
    // number is never padded), and the engine's reading is the quicker.
    const auto number = [&](int k) {
        const int first = c.isOp(at.s, k, "-") ? k + 1 : k;
        return first >= 0 && first < c.size(at.s) && c.tok(at.s, first).kind == TokenKind::Number;
    };
    const bool rightOperand =
        at.k > 0 && at.k - 1 != at.target && isComparison(c.tok(at.s, at.k - 1)) && !number(at.k - 2);
    const bool leftOperand = end < c.size(at.s) && isComparison(c.tok(at.s, end)) && !number(end + 1);
    const bool selected =
        at.k == 2 && c.isWord(at.s, 0, "Select") && c.isWord(at.s, 1, "Case") && end == c.size(at.s);
    // "Len(Cells(r, 1))", "Trim(c)": the value is the text function's first argument.
    const bool textArgument = c.isOp(at.s, at.k - 1, "(") &&
                              (c.isOp(at.s, end, ")") || c.isOp(at.s, end, ",")) &&
                              takesTextFirst(c, at.s, at.k - 2);
    // "h = ws.Cells(1, c)", "arr(i) = Cells(i, 1)": the value is assigned to
    // the variable, not the object (no Set); a member assigned a range
    // (Series.Values) takes the range.
    const int name = c.isWord(at.s, 0, "Let") ? 1 : 0;
    const int afterName = c.isOp(at.s, name + 1, "(") ? c.closeParen(at.s, name + 1) : name + 1;
    const bool assigned = at.target > 0 && at.k == at.target + 1 && end == c.size(at.s) &&
                          c.tok(at.s, name).kind == TokenKind::Identifier && afterName == at.target;
    return rightOperand || leftOperand || selected || assigned || textArgument;
}

int writeComparedCell(RewriteContext& c, const TokenSite& at)
{
    const int end = defaultCellEnd(c, at.s, at.k);
    c.out(at.s, at.k).prepend(QStringLiteral("XlC_Value("));
    c.out(at.s, end - 1).append(u')');
    c.note(QStringLiteral("Range (default member) read as its value"));
    return end - 1;
}

// A cell's value read by name ("Range("A1").Value", "ws.Cells(r, 2).Value"):
// the index of "Value", or -1.
int cellValueAt(const RewriteContext& c, const Statement& s, int k)
{
    return cellChain(c, s, k).value;
}

// The index past the arithmetic expression that begins at k ("d + 7",
// "Date - n * 2"): operands (names, numbers, calls, member chains, groups)
// joined by arithmetic operators.
int arithmeticEnd(const RewriteContext& c, const Statement& s, int k)
{
    for (;;) {
        while (c.isOp(s, k, "-") || c.isOp(s, k, "+"))
            ++k; // a sign
        if (k >= c.size(s))
            return k;
        ++k;
        if (c.isOp(s, k - 1, "("))
            k = c.closeParen(s, k - 1);
        while (c.isOp(s, k, "(") || (c.isOp(s, k, ".") && k + 1 < c.size(s)))
            k = c.isOp(s, k, "(") ? c.closeParen(s, k) : k + 2;
        if (!c.isArithmetic(s, k))
            return k;
        ++k;
    }
}

// A date plus or minus days, joined to text ("Due " & d + 30, "From " & (Date - 7),
// "Due " & Cells(r, 2) + 30 of a date cell, (DateSerial(y, m, 1) - 1)): a date
// again, which VBA writes as the dates above. The tokens [from, end) of the
// sum, its parentheses included; from is -1 when the value at k does not begin one.
std::pair<int, int> dateSum(const RewriteContext& c, const Statement& s, int k)
{
    // The first operand: a date, or a Variant or cell that may hold one.
    int first = isDateWord(c, s, k) ? k + 1 : joinedVariantEnd(c, s, k);
    if (first < 0)
        first = dateCallEnd(c, s, k);
    if (const int value = cellValueAt(c, s, k); first < 0 && value > 0)
        first = value + 1;
    if (first <= k || !(c.isOp(s, first, "+") || c.isOp(s, first, "-")) || c.isArithmetic(s, k - 1))
        return {-1, -1};
    const int end = arithmeticEnd(c, s, k);
    const bool group = c.isOp(s, k - 1, "(") && // not a call's parentheses
                       (k < 2 || (!c.tok(s, k - 2).isWord() && !c.isOp(s, k - 2, ")")));
    if (group && c.isOp(s, end, ")") && c.closeParen(s, k - 1) == end + 1)
        return {k - 1, end + 1};
    return {k, end};
}

bool matchesDateInText(const RewriteContext& c, const TokenSite& at)
{
    if (at.k <= at.target || !(c.tok(at.s, at.k).isWord() || c.tok(at.s, at.k).kind == TokenKind::Date))
        return false;
    if (const auto [from, end] = dateSum(c, at.s, at.k); from >= 0)
        return c.isJoinedToText(at.s, from, end);
    if (const int end = joinedVariantEnd(c, at.s, at.k); end > at.k)
        return c.isJoinedToText(at.s, at.k, end);
    const int end = isDateWord(c, at.s, at.k) ? at.k + 1 : dateCallEnd(c, at.s, at.k);
    return end > at.k && c.isJoinedToText(at.s, at.k, end);
}

// The value of tokens [k, end), joined to text, through the helper that writes
// a date as Excel's VBA does.
void writeJoinedValue(RewriteContext& c, const Statement& s, int k, int end)
{
    c.out(s, k).prepend(QStringLiteral("XlC_Joined("));
    c.out(s, end - 1).append(u')');
    c.note(QStringLiteral("dates joined to text"));
}

// The date of tokens [k, end) in Excel's text where it is joined to text or
// made text by CStr.
void formatDateJoinedToText(RewriteContext& c, const Statement& s, int k, int end)
{
    if (!c.isJoinedToText(s, k, end))
        return;
    if (c.isCStrArgument(s, k, end)) {
        c.out(s, k - 2) = QStringLiteral("XlC_Format");
    } else {
        c.out(s, k).prepend(QStringLiteral("XlC_Format("));
        c.out(s, end - 1).append(u')');
    }
    c.note(QStringLiteral("dates joined to text"));
}

int writeDateInText(RewriteContext& c, const TokenSite& at)
{
    if (const auto [from, end] = dateSum(c, at.s, at.k); from >= 0) {
        // A cell's .Value read here, as the error check reads it: that rule
        // must not wrap the read again inside the sum.
        const int value = cellValueAt(c, at.s, at.k);
        if (value > 0)
            c.replace(at.s, at.k, value + 1,
                      QStringLiteral("XlC_Value(%1)").arg(c.text(at.s, at.k, value - 1)));
        writeJoinedValue(c, at.s, from, end);
        return value > 0 ? value : at.k;
    }
    if (const int end = joinedVariantEnd(c, at.s, at.k); end > at.k) {
        writeJoinedValue(c, at.s, at.k, end);
        return at.k;
    }
    formatDateJoinedToText(c, at.s, at.k, isDateWord(c, at.s, at.k) ? at.k + 1 : dateCallEnd(c, at.s, at.k));
    return at.k;
}

// A date call joined to text, alone or as the first operand of a sum, for the
// rule that rewrites the conversion itself (the token takes no other rule).
void joinDateCall(RewriteContext& c, const Statement& s, int k)
{
    if (const auto [from, end] = dateSum(c, s, k); from >= 0) {
        if (c.isJoinedToText(s, from, end))
            writeJoinedValue(c, s, from, end);
        return;
    }
    if (const int callEnd = dateCallEnd(c, s, k); callEnd > 0)
        formatDateJoinedToText(c, s, k, callEnd);
}

bool isIntegerConversion(const Token& t)
{
    return t.is("CLng") || t.is("CInt") || t.is("CByte");
}

// CDbl and the other conversions, IsNumeric, Val, CDate, DateValue and IsDate
// over text as Excel's VBA reads numbers and dates in the United States.
QString conversionHelper(const Token& t)
{
    static const char* const numbers[] = {"CDbl", "CSng", "CCur", "CDec", "CLng", "CInt", "CByte"};
    if (t.is("CDate") || t.is("CVDate") || t.is("DateValue") || t.is("IsDate"))
        return QStringLiteral("XlC_DateText");
    if (t.is("IsNumeric"))
        return QStringLiteral("XlC_IsNumeric");
    for (const char* name : numbers)
        if (t.is(name))
            return QStringLiteral("XlC_NumberText");
    return {};
}

bool matchesTextConversion(const RewriteContext& c, const TokenSite& at)
{
    return (!conversionHelper(c.tok(at.s, at.k)).isEmpty() || c.tok(at.s, at.k).is("Val")) &&
           c.isPlainCall(at.s, at.k);
}

int writeTextConversion(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const QString helper = conversionHelper(c.tok(s, at.k));
    if (c.tok(s, at.k).is("Val")) {
        // Val reads up to a comma and a D exponent: only text without either is
        // left to the engine.
        const Token& argument = c.tok(s, at.k + 2);
        if (argument.kind != TokenKind::String || !c.isOp(s, at.k + 3, ")") ||
            argument.stringValue().contains(u',') ||
            argument.stringValue().contains(u'd', Qt::CaseInsensitive)) {
            c.out(s, at.k) = QStringLiteral("XlC_Val");
            c.note(QStringLiteral("numbers and dates in text"));
        }
        return at.k;
    }
    if (c.tok(s, at.k).is("IsNumeric")) {
        c.out(s, at.k) = helper;
        c.note(QStringLiteral("numbers and dates in text"));
        return at.k;
    }
    if (c.tok(s, at.k).is("CCur")) {
        c.out(s, at.k) = QStringLiteral("XlC_Currency");
        c.note(QStringLiteral("Currency"));
        return at.k;
    }
    // CDec: the engine has no Decimal and raised "Not implemented" (73),
    // naming nothing; a Double or a Currency would round otherwise than VBA's
    // 28 digits, so the call fails naming what to use.
    if (c.tok(s, at.k).is("CDec")) {
        c.out(s, at.k) = QStringLiteral("XlC_CDec");
        c.note(QStringLiteral("CDec"));
        return at.k;
    }
    const int close = c.closeParen(s, at.k + 1) - 1;
    const int end = c.argumentEnd(s, at.k + 2, close);
    // CLng, CInt and CByte round a half to the even integer, as VBA's do (the
    // engine's rounded it away from zero: CInt(2.5) gave 3); an integer
    // literal needs nothing.
    if (isIntegerConversion(c.tok(s, at.k)) && end == close &&
        !(end == at.k + 3 && c.tok(s, at.k + 2).kind == TokenKind::Number &&
          !c.tok(s, at.k + 2).text.contains(u'.'))) {
        c.out(s, at.k + 1).append(QStringLiteral("XlC_RoundEven("));
        c.out(s, close).prepend(u')');
        c.note(QStringLiteral("CLng, CInt, CByte"));
        return at.k;
    }
    // Helpers cost a call each, in loops too: only what can hold text goes through one.
    const bool text = end == at.k + 3 && c.tok(s, at.k + 2).kind == TokenKind::String;
    if (end == close && (c.isPlainRead(s, at.k + 2, end) || text)) {
        c.out(s, at.k + 1).append(helper + u'(');
        c.out(s, close).prepend(u')');
        c.note(QStringLiteral("numbers and dates in text"));
    }
    joinDateCall(c, s, at.k);
    return at.k;
}

// VBA's FormatCurrency (missing on the engine), FormatNumber, FormatPercent
// (the engine's group no digits) and FormatDateTime (its short date reads
// "03/15/2024"), and Format's named formats, as Excel's VBA gives them.
bool matchesVbaFormatting(const RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    return (t.is("FormatCurrency") || t.is("FormatNumber") || t.is("FormatPercent") ||
            t.is("FormatDateTime") || t.is("Format")) &&
           c.isPlainCall(at.s, at.k);
}

// Format's named formats the engine spells otherwise, as patterns Excel's VBA
// shows the same ("General Date" and "General Number" depend on the value: a
// call).
QString namedFormatPattern(const QString& name)
{
    static const QHash<QString, QString> patterns = {
        {QStringLiteral("currency"), QStringLiteral("$#,##0.00;($#,##0.00)")},
        {QStringLiteral("short date"), QStringLiteral("m/d/yyyy")},
        {QStringLiteral("medium date"), QStringLiteral("dd-mmm-yy")},
        {QStringLiteral("short time"), QStringLiteral("hh:mm")},
        {QStringLiteral("medium time"), QStringLiteral("hh:mm AM/PM")},
        {QStringLiteral("long time"), QStringLiteral("h:mm:ss AM/PM")},
        {QStringLiteral("yes/no"), QStringLiteral("\"\"Yes\"\";\"\"Yes\"\";\"\"No\"\"")},
        {QStringLiteral("true/false"), QStringLiteral("\"\"True\"\";\"\"True\"\";\"\"False\"\"")},
        {QStringLiteral("on/off"), QStringLiteral("\"\"On\"\";\"\"On\"\";\"\"Off\"\"")}};
    return patterns.value(name.toLower());
}

// Which characters of a Format pattern are literal text: quoted ("on"), or
// escaped by a backslash, with the quotes and backslashes themselves.
std::vector<bool> literalsOf(const QString& pattern)
{
    std::vector<bool> literal(pattern.size(), false);
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == u'"') {
            quoted = !quoted;
            literal[i] = true;
        } else if (quoted) {
            literal[i] = true;
        } else if (pattern.at(i) == u'\\') {
            literal[i] = true;
            if (i + 1 < pattern.size())
                literal[++i] = true;
        }
    }
    return literal;
}

// A pattern's minutes: VBA reads "n" and "nn" as minutes, the engine as a day
// name (Format(Now, "hh:nn") gave "10:Sun"); beside an hour or a seconds code
// the engine reads "m" and "mm" as minutes. Quoted and escaped text is left.
QString withEngineMinutes(QString pattern)
{
    const std::vector<bool> literal = literalsOf(pattern);
    bool hourBefore = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar ch = pattern.at(i).toLower();
        if (literal[i]) {
            continue;
        } else if (ch == u'h') {
            hourBefore = true;
        } else if (ch == u'n') {
            int end = i;
            while (end < pattern.size() && pattern.at(end).toLower() == u'n')
                ++end;
            int next = end;
            while (next < pattern.size() && !pattern.at(next).isLetter())
                ++next;
            const bool secondsAfter = next < pattern.size() && pattern.at(next).toLower() == u's';
            if (end - i <= 2 && (hourBefore || secondsAfter))
                pattern.replace(i, end - i, QString(end - i, u'm'));
            i = end - 1;
        }
    }
    return pattern;
}

// VBA shows a pattern's underscore as it stands ("yyyy_mm_dd"); the engine read
// it as Excel's space the width of the next character ("2024   3  5").
QString withLiteralUnderscores(QString pattern)
{
    const std::vector<bool> literal = literalsOf(pattern);
    for (int i = pattern.size() - 1; i >= 0; --i) {
        if (pattern.at(i) == u'_' && !literal[i])
            pattern.insert(i, u'\\');
    }
    return pattern;
}

// A pattern's clock in small letters or single ones ("h:mm am/pm", "h:mm A/P"),
// which VBA shows as written ("2:05 pm", "9:05 A") and the engine as "PM" or
// "a": the code as the engine's "AM/PM" and what VBA shows of it, or an empty
// code when the pattern has none of those.
std::pair<QString, QString> withEngineClock(QString pattern)
{
    const std::vector<bool> literal = literalsOf(pattern);
    for (int i = 0; i < pattern.size(); ++i) {
        if (literal[i])
            continue;
        for (const char* code : {"am/pm", "A/P", "a/p"}) {
            const QString form = QString::fromLatin1(code);
            if (pattern.mid(i, form.size()) == form) {
                pattern.replace(i, form.size(), QStringLiteral("AM/PM"));
                return {pattern, form};
            }
        }
    }
    return {pattern, {}};
}

// A pattern of VBA's text placeholders ("@@@-@@", "(&&&) &&&"), which the
// engine shows the value as it stands for: one section, with no digit.
bool isTextPlaceholderPattern(const QString& pattern)
{
    const std::vector<bool> literal = literalsOf(pattern);
    bool placeholder = false;
    for (int i = 0; i < pattern.size(); ++i) {
        if (literal[i])
            continue;
        const QChar ch = pattern.at(i);
        if (ch == u';' || ch == u'0' || ch == u'#')
            return false;
        placeholder = placeholder || ch == u'@' || ch == u'&';
    }
    return placeholder;
}

int writeVbaFormatting(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    if (!c.tok(s, at.k).is("Format")) {
        c.out(s, at.k) = QStringLiteral("XlC_") + c.tok(s, at.k).text;
        c.note(QStringLiteral("FormatCurrency, FormatNumber, FormatDateTime"));
        return at.k;
    }
    // Format(value) or Format(value, "Named format"): the comma at the call's own depth.
    const int close = c.closeParen(s, at.k + 1) - 1;
    const int comma = c.argumentEnd(s, at.k + 2, close);
    if (comma == close) {
        c.out(s, at.k) = QStringLiteral("XlC_Format");
        c.note(QStringLiteral("Format"));
        return at.k;
    }
    // The engine's Basic fails to compile a member Format after a call's
    // parentheses ("….Points(2).Format.Fill…") in code after a Format call of
    // its own: the macro's calls go through the layer's.
    c.out(s, at.k).replace(c.tok(s, at.k).text, QStringLiteral("XlC_FormatAs"));
    c.note(QStringLiteral("Format"));
    const Token& named = c.tok(s, comma + 1);
    if (named.kind != TokenKind::String || comma + 2 != close)
        return at.k;
    if (isTextPlaceholderPattern(named.stringValue())) {
        c.out(s, at.k) = QStringLiteral("XlC_FormatText");
        c.note(QStringLiteral("Format"));
    } else if (named.stringValue().compare(QLatin1String("q"), Qt::CaseInsensitive) == 0) {
        // The quarter's digit ("Q" & Format(d, "q")); the engine's "q" reads "Q2".
        c.out(s, at.k) = QStringLiteral("CStr(DatePart(\"q\", ");
        c.out(s, at.k + 1).clear();
        c.out(s, comma).clear();
        c.out(s, comma + 1).clear();
        c.out(s, close).append(u')');
        c.note(QStringLiteral("Format"));
    } else if (const bool date =
                   named.stringValue().compare(QLatin1String("General Date"), Qt::CaseInsensitive) == 0;
               date ||
               named.stringValue().compare(QLatin1String("General Number"), Qt::CaseInsensitive) == 0) {
        // The engine's "General Number" ends a whole number in a point ("42.").
        c.out(s, at.k) = date ? QStringLiteral("XlC_GeneralDate") : QStringLiteral("XlC_GeneralNumber");
        c.out(s, comma).clear();
        c.out(s, comma + 1).clear();
        c.note(QStringLiteral("Format"));
    } else if (const QString pattern = namedFormatPattern(named.stringValue()); !pattern.isEmpty()) {
        c.out(s, comma + 1) = QStringLiteral("\"%1\"").arg(pattern);
        c.note(QStringLiteral("Format"));
    } else if (const auto [pattern, clock] =
                   withEngineClock(withLiteralUnderscores(withEngineMinutes(named.stringValue())));
               pattern != named.stringValue()) {
        c.out(s, comma + 1) =
            QStringLiteral("\"%1\"").arg(QString(pattern).replace(u'"', QStringLiteral("\"\"")));
        if (!clock.isEmpty()) {
            c.out(s, at.k).prepend(QStringLiteral("XlC_Clock("));
            c.out(s, close).append(QStringLiteral(", \"%1\")").arg(clock));
        }
        c.note(QStringLiteral("Format"));
    }
    return at.k;
}

// Timer: the engine's counts whole seconds, typed as a date, so a macro's
// "done in 0.53 s" read "done in 0 s"; the layer's counts milliseconds.
bool matchesTimer(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("Timer") && !c.isOp(at.s, at.k - 1, ".") && !c.isOp(at.s, at.k + 1, "(") &&
           !c.isOp(at.s, at.k + 1, ":=") && at.k != at.target;
}

int writeTimer(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("XlC_Timer()");
    c.note(QStringLiteral("Timer"));
    return at.k;
}

// Date, today: the engine's Basic failed to compile a call statement given it
// as an argument ("XlC_SetValue Range("A2"), Date", as ".Value = Date" is
// written) in a procedure that declares a variable of an object type and sets
// it; the layer's function compiles there.
bool matchesToday(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("Date") && at.k > at.target && !c.isOp(at.s, at.k - 1, ".") &&
           !c.isWord(at.s, at.k - 1, "As") && !c.isOp(at.s, at.k + 1, ":=");
}

int writeToday(RewriteContext& c, const TokenSite& at)
{
    const bool called = c.isOp(at.s, at.k + 1, "(") && c.isOp(at.s, at.k + 2, ")");
    c.out(at.s, at.k) = called ? QStringLiteral("XlC_Today") : QStringLiteral("XlC_Today()");
    c.note(QStringLiteral("Date"));
    return at.k;
}

// TimeSerial(0, 90, 0): VBA carries minutes and seconds past 59, and hours past
// 23, into the next unit (a macro's minutes made a time so); the engine's
// raised error 5. DateSerial(y, m + 1, d), a day of a later month: VBA carries
// the months into the years before it counts the days, the engine counted them
// by the months of the year given (DateSerial(2023, 14, 29) read 3/1/2024).
bool matchesSerialDate(const RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    if (!(t.is("TimeSerial") || t.is("DateSerial")) || !c.isPlainCall(at.s, at.k))
        return false;
    if (t.is("TimeSerial"))
        return true;
    // A month written as one of the year's (DateSerial(2024, 6, 30)) carries nothing.
    const int close = c.closeParen(at.s, at.k + 1) - 1;
    const int month = c.argumentEnd(at.s, at.k + 2, close) + 1;
    if (month > close)
        return true;
    const Token& written = c.tok(at.s, month);
    bool whole = false;
    const int number = written.kind == TokenKind::Number ? written.text.toInt(&whole) : 0;
    return !(whole && number >= 1 && number <= 12 && c.argumentEnd(at.s, month, close) == month + 1);
}

int writeSerialDate(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("XlC_") + c.tok(at.s, at.k).text;
    c.note(c.tok(at.s, at.k).text);
    return at.k;
}

// VBA's Replace(…, , , vbTextCompare) and Replace(…, , 1): the engine's Replace
// gave "" or the text unchanged when Start or Count was left out before a later
// argument, so the defaults (1, -1) are written in. Filter, which the engine
// lacks, is the module's; so is Join, whose dates the engine wrote "01/02/2024".
bool matchesVbaStringFunction(const RewriteContext& c, const TokenSite& at)
{
    const Token& t = c.tok(at.s, at.k);
    return (t.is("Replace") || t.is("Filter") || t.is("Split") || t.is("Join")) && c.isPlainCall(at.s, at.k);
}

int writeVbaStringFunction(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    if (c.tok(s, at.k).is("Filter") || c.tok(s, at.k).is("Join")) {
        c.out(s, at.k) = QStringLiteral("XlC_") + c.tok(s, at.k).text;
        c.note(c.tok(s, at.k).text);
        return at.k;
    }
    if (c.tok(s, at.k).is("Split")) {
        // Split(…, …, …, vbTextCompare): the engine's ignored the comparison.
        int arguments = 0;
        const int close = c.closeParen(s, at.k + 1) - 1;
        for (int from = at.k + 2; from <= close; from = c.argumentEnd(s, from, close) + 1)
            ++arguments;
        if (arguments == 4) {
            c.out(s, at.k) = QStringLiteral("XlC_SplitText");
            c.note(QStringLiteral("Split"));
        }
        return at.k;
    }
    // Arguments 3 and 4 (from 0): Start and Count, left out before a later one.
    const int close = c.closeParen(s, at.k + 1) - 1;
    for (int from = at.k + 2, position = 0; from <= close; ++position) {
        const int end = c.argumentEnd(s, from, close);
        if (end == from && end < close && (position == 3 || position == 4)) {
            c.out(s, from - 1).append(position == 3 ? QStringLiteral(" 1") : QStringLiteral(" -1"));
            c.note(QStringLiteral("Replace"));
        }
        from = end + 1;
    }
    return at.k;
}

// WorksheetFunction.Trim(c.Value) over a blank cell: Excel takes the empty
// value as "" in its text functions and 0 in the others; the engine's refused
// it with an IllegalArgumentException, which ended the macro. Each argument
// but a literal goes through a helper that hands on anything but Empty.
const QHash<QString, bool>& blankTakingFunctions() // lower-case name -> a text function
{
    static const QHash<QString, bool> functions = [] {
        QHash<QString, bool> names;
        for (const char* name : {"trim", "proper", "clean", "upper", "lower", "substitute", "len", "rept",
                                 "exact", "concatenate", "left", "right", "mid", "find", "search"})
            names.insert(QLatin1String(name), true);
        for (const char* name : {"round", "roundup", "rounddown", "max", "min", "sum", "average", "text",
                                 "ceiling", "floor", "mod", "power", "product"})
            names.insert(QLatin1String(name), false);
        return names;
    }();
    return functions;
}

// Sums, counts and the other statistics over a range of several areas (a
// union, a filter's visible cells): the engine's refused it (Application's
// failed as if the macro did not compile), so its cells' values are passed.
// The blank-taking ones among them do both.
bool isAreaTakingFunction(const QString& lowerName)
{
    static const QStringList functions = {"sum",   "average", "max",    "min",   "product",
                                          "count", "counta",  "median", "large", "small",
                                          "stdev", "stdevp",  "var",    "varp",  "mode"};
    return functions.contains(lowerName);
}

void writeWorksheetFunctionBlanks(RewriteContext& c, const Statement& s)
{
    for (int k = 0; k + 3 < c.size(s); ++k) {
        if (!c.isOp(s, k + 1, ".") || !c.isOp(s, k + 3, "(") ||
            !(isWorksheetFunction(c, s, k) || (c.isWord(s, k, "Application") && !c.isOp(s, k - 1, "."))))
            continue;
        // The list statistics take blanks and areas themselves.
        if (!listStatisticName(c.tok(s, k + 2)).isEmpty())
            continue;
        const QString name = c.tok(s, k + 2).text.toLower();
        const auto function = blankTakingFunctions().find(name);
        const bool blanks = function != blankTakingFunctions().end();
        if (!blanks && !isAreaTakingFunction(name))
            continue;
        const QString open = blanks ? QStringLiteral("XlC_Blank(") : QStringLiteral("XlC_Areas(");
        const QString close = !blanks            ? QStringLiteral(")")
                              : function.value() ? QStringLiteral(", \"\")")
                                                 : QStringLiteral(", 0)");
        const int last = c.closeParen(s, k + 3) - 1;
        for (int from = k + 4; from < last;) {
            const int end = c.argumentEnd(s, from, last);
            if (c.isPlainRead(s, from, end)) {
                c.out(s, from).prepend(open);
                c.out(s, end - 1).append(close);
                c.note(blanks ? QStringLiteral("worksheet functions over blank cells")
                              : QStringLiteral("worksheet functions over several areas"));
            }
            from = end + 1;
        }
    }
}

} // namespace

const TokenRule kVbaFormatting{
    "FormatCurrency, FormatNumber, FormatPercent, FormatDateTime, Format's named formats",
    matchesVbaFormatting, writeVbaFormatting};
const TokenRule kEvaluate{"Application.Evaluate, Worksheet.Evaluate", matchesEvaluate, writeEvaluate};
const TokenRule kWorksheetFunctionLookup{
    "WorksheetFunction.VLookup, HLookup, Match, Subtotal, Aggregate, SumIf, …",
    matchesWorksheetFunctionLookup, writeWorksheetFunctionLookup};
const TokenRule kDateInText{"a date joined to text", matchesDateInText, writeDateInText};
const TokenRule kToday{"Date (today)", matchesToday, writeToday};
const TokenRule kComparedCell{"Range (default member) read as its value", matchesComparedCell,
                              writeComparedCell};
const TokenRule kIfError{"WorksheetFunction.IfError, Application.IfError", matchesIfError, writeIfError};
const TokenRule kConvertFormula{"Application.ConvertFormula", matchesConvertFormula, writeConvertFormula};
const AssignmentRule kIntegerAssignment{"a quotient or a text assigned to a Long, Integer or Byte",
                                        matchesIntegerAssignment, writeIntegerAssignment};
const AssignmentRule kDoubleAssignment{"a cell's value or a text assigned to a Double or Single",
                                       matchesDoubleAssignment, writeDoubleAssignment};
const AssignmentRule kCurrencyAssignment{"a value assigned to a Currency", matchesCurrencyAssignment,
                                         writeCurrencyAssignment};
const TokenRule kTimer{"Timer", matchesTimer, writeTimer};
const TokenRule kSerialDates{"DateSerial and TimeSerial past their units' ranges", matchesSerialDate,
                             writeSerialDate, true};
const TokenRule kVbaStringFunctions{
    "Replace with Start or Count left out, Filter, Split comparing texts, Join of dates",
    matchesVbaStringFunction, writeVbaStringFunction};
const StatementRule kWorksheetFunctionBlanks{"WorksheetFunction.Trim, Round, … over blank cells",
                                             anyStatement, writeWorksheetFunctionBlanks};
const StatementRule kWorksheetFunctionsInWith{"WorksheetFunction's VLookup, SumIf, … in With blocks",
                                              anyStatement, writeWorksheetFunctionsInWith};
const TokenRule kApplicationLookup{"Application.VLookup, HLookup, Match", matchesApplicationLookup,
                                   writeApplicationLookup};
const TokenRule kTranspose{"Application.Transpose", matchesTranspose, writeTranspose};
const TokenRule kApplicationStatistic{"Application.Sum, Average, Large, … (error values)",
                                      matchesApplicationStatistic, writeApplicationStatistic};
const TokenRule kErrDescription{"Err.Description, Err.Number (read)", matchesErrRead, writeErrRead};
const TokenRule kApplicationReads{
    "Application.UserName, Version, International, the separators, CalculateFull, CalculationState",
    matchesApplicationRead, writeApplicationRead};
const TokenRule kDisplayPageBreaksRead{"Worksheet.DisplayPageBreaks (read)", matchesDisplayPageBreaksRead,
                                       writeDisplayPageBreaksRead};
const AssignmentRule kUnseenSettings{"Application.PrintCommunication, EnableAnimations, AskToUpdateLinks, "
                                     "Worksheet.DisplayPageBreaks, Workbook.ShowPivotTableFieldList, "
                                     "CommandBars(…).Visible",
                                     matchesUnseenSetting, writeUnseenSetting};
const TokenRule kDialogAnswers{"MsgBox, InputBox (their answers)", matchesDialogAnswer, writeDialogAnswer};
const TokenRule kApplicationInputBox{"Application.InputBox", matchesApplicationInputBox,
                                     writeApplicationInputBox};
const TokenRule kTextConversions{"CDbl, CLng, …, IsNumeric, Val, CDate, DateValue, IsDate over text",
                                 matchesTextConversion, writeTextConversion};
const ModuleRule kLackedFunctions{"worksheet functions the engine lacks, formulas reaching other files",
                                  writeLackedFunctions};

} // namespace xl::vba
