/*
 * Finds the loops in which the active sheet stays the same and maps each statement in them to the
 * header of the outermost such loop. Analysis first gathers procedure names, then variable names;
 * run() pairs loop starts with loop ends on a stack and tests every statement between them. The
 * test is an allow-list: a name that no list or rule recognises makes the loop unstable.
 * Statements hold token indices, so the module must have been split from the same token vector.
 */
#include "platform/excel/vba/stable_loops.h"

#include <QSet>

#include <map>

namespace xl::vba
{

namespace
{

// VBA ignores case, so the sets hold lower-case words and lookups must pass a lower-cased name.
QSet<QString> lowerSet(std::initializer_list<const char*> words)
{
    QSet<QString> set;
    for (const char* word : words)
        set.insert(QString::fromLatin1(word).toLower());
    return set;
}

// Built-in functions without side effects on the workbook.
const QSet<QString>& builtins()
{
    // Date and String need no entry: the tokenizer makes them keywords, which isHarmless passes in
    // another branch.
    static const QSet<QString> set = lowerSet(
        {"Abs",       "Array",    "Asc",          "AscW",           "Atn",        "CBool",      "CByte",
         "CCur",      "CDate",    "CDbl",         "CDec",           "Chr",        "ChrW",       "CInt",
         "CLng",      "Cos",      "CSng",         "CStr",           "CVar",       "CVErr",      "DateAdd",
         "DateDiff",  "DatePart", "DateSerial",   "DateValue",      "Day",        "Exp",        "Fix",
         "Format",    "FormatNumber", "FormatPercent", "FormatCurrency", "Hex",   "Hour",       "IIf",
         "InStr",     "InStrRev", "Int",          "IsArray",        "IsDate",     "IsEmpty",    "IsError",
         "IsMissing", "IsNull",   "IsNumeric",    "IsObject",       "Join",       "LBound",     "LCase",
         "Left",      "Len",      "Log",          "LTrim",          "Mid",        "Minute",     "Month",
         "MonthName", "Now",      "Oct",          "Replace",        "RGB",        "Right",      "Rnd",
         "Round",     "RTrim",    "Second",       "Sgn",            "Sin",        "Space",      "Split",
         "Sqr",       "Str",      "StrComp",      "StrConv",        "StrReverse", "Tan",        "Time",
         "Timer",     "TimeSerial", "TimeValue",  "Trim",           "TypeName",   "UBound",     "UCase",
         "Val",       "VarType",  "Weekday",      "WeekdayName",    "Year"});
    return set;
}

// The application's objects whose getters change nothing.
const QSet<QString>& globals()
{
    // The members of these objects are still checked, so Worksheets(1).Name passes and
    // Worksheets(1).Activate does not.
    static const QSet<QString> set =
        lowerSet({"ActiveSheet", "ActiveWorkbook", "ThisWorkbook", "Workbooks", "Worksheets", "Sheets", "Range", "Cells",
                  "Rows", "Columns", "WorksheetFunction", "Debug"});
    return set;
}

// Members that read or write values and formats, never activate or add.
const QSet<QString>& harmlessMembers()
{
    static const QSet<QString> set = lowerSet(
        {"Value",       "Value2",      "Formula",       "FormulaR1C1",   "Text",          "NumberFormat",
         "Font",        "Bold",        "Italic",        "Underline",     "Size",          "Color",
         "ColorIndex",  "Interior",    "Pattern",       "HorizontalAlignment", "VerticalAlignment",
         "WrapText",    "IndentLevel", "Cells",         "Range",         "Offset",        "Resize",
         "Row",         "Column",      "Rows",          "Columns",       "Count",         "End",
         "Address",     "EntireRow",   "EntireColumn",  "Hidden",        "ColumnWidth",   "RowHeight",
         "Borders",     "LineStyle",   "Weight",        "Name",          "Worksheets",    "Sheets",
         "Item",        "Print",       "UsedRange",     "CurrentRegion", "HasFormula"});
    return set;
}

// Adding to a sheet collection activates the new sheet, so these names count only when
// isDictionary confirms the object before the dot.
const QSet<QString>& dictionaryMembers()
{
    static const QSet<QString> set =
        lowerSet({"Exists", "Item", "Count", "Keys", "Items", "Add", "Remove", "RemoveAll", "CompareMode"});
    return set;
}

// Keywords that jump, call or end: a loop holding one is not stable.
const QSet<QString>& jumpKeywords()
{
    // Compared only with tokens of kind Keyword, so a word added here has an effect only if the
    // tokenizer lists it as a keyword too.
    static const QSet<QString> set =
        lowerSet({"Call", "GoTo", "GoSub", "Resume", "Return", "RaiseEvent", "Stop", "New", "Me", "On"});
    return set;
}

// Keeps references to the tokens, the module and the callback, so it must not outlive them.
class Analysis
{
  public:
    Analysis(const std::vector<Token>& tokens, const ModuleStructure& module,
             const std::function<bool(const Statement&, int)>& isDictionary)
        : tokens_(tokens), module_(module), isDictionary_(isDictionary)
    {
        // Must run before collectVariables, because addVariable refuses these names. Otherwise
        // Total = 5 inside a function Total would make Total a variable, and a call Total(x) in a
        // loop would pass as harmless.
        for (const auto& procedure : module.procedures)
            procedures_.insert(procedure.name.toLower());
        collectVariables();
    }

    // A bad statement in an inner loop also spoils the loops around it, since their ranges cover
    // it; a stable loop inside an unstable one is kept on its own.
    StableLoops run() const
    {
        StableLoops result;
        const int count = static_cast<int>(module_.statements.size());
        result.entryOf.assign(count, -1);
        std::vector<std::pair<int, int>> loops; // (header, end) of the stable loops
        std::vector<int> open;
        int procedure = -2;
        bool procedureOk = true;
        for (int i = 0; i < count; ++i) {
            const Statement& s = module_.statements[i];
            // Headers left open by an unfinished procedure are dropped, so they cannot pair with a
            // Next in the following one. The starting value -2 matches no statement, which makes
            // the first one set up this state.
            if (s.procedure != procedure) {
                procedure = s.procedure;
                open.clear();
                procedureOk = !hasResume(procedure);
            }
            if (s.tokens.empty() || procedure < 0)
                continue;
            const Token& first = tok(s, 0);
            if (first.is("For") || first.is("Do") || first.is("While")) {
                open.push_back(i);
            } else if (first.is("Next") || first.is("Loop") || first.is("Wend")) {
                if (open.empty())
                    continue;
                const int header = open.back();
                open.pop_back();
                // Next j, i closes two loops with one statement while one header is popped here,
                // so an end with a top-level comma is not accepted.
                bool stable = procedureOk && findTopLevel(tokens_, s, ",") < 0;
                // The header and the end are tested as well, since a For limit or an Until
                // condition can call a procedure.
                for (int j = header; stable && j <= i; ++j)
                    stable = isHarmless(module_.statements[j]);
                if (stable)
                    loops.emplace_back(header, i);
            }
        }
        // With stable loops (3, 4) and (2, 5), the first is skipped because the second encloses
        // it, and entries 2 to 5 all become 2.
        for (const auto& [header, end] : loops) {
            bool outermost = true;
            for (const auto& [h, e] : loops)
                outermost = outermost && !(h < header && e > end);
            if (!outermost)
                continue;
            for (int j = header; j <= end; ++j)
                result.entryOf[j] = header;
        }
        return result;
    }

  private:
    const Token& tok(const Statement& s, int k) const { return tokens_[s.tokens[k]]; }
    int size(const Statement& s) const { return static_cast<int>(s.tokens.size()); }
    // Accepts -1 and positions past the end, so callers can look at a neighbour without a bounds
    // check.
    bool isOp(const Statement& s, int k, const char* op) const
    {
        return k >= 0 && k < size(s) && tok(s, k).kind == TokenKind::Operator && tok(s, k).text == QLatin1String(op);
    }

    void addVariable(int procedure, const Token& t)
    {
        if (t.kind == TokenKind::Identifier && !procedures_.contains(t.text.toLower()))
            variables_[procedure].insert(t.text.toLower());
    }

    // Declared names (Dim, Static, ReDim, Const, Private, Public, Global, parameters)
    // and assigned ones (targets of "=", For variables), per procedure; -1 for the module.
    void collectVariables()
    {
        std::map<int, bool> headerSeen;
        for (const auto& s : module_.statements) {
            if (s.tokens.empty())
                continue;
            const int p = s.procedure;
            // splitStatements opens a procedure on its header, so the first statement seen is that
            // header. Sub Fill(ByVal n As Long, ws As Worksheet) adds n and ws: ByVal is a
            // keyword, and the word after As is a type.
            if (p >= 0 && !headerSeen[p]) {
                headerSeen[p] = true;
                for (int k = 1; k < size(s); ++k)
                    if (!tok(s, k - 1).is("As") &&
                        tok(s, k).text.compare(module_.procedures[p].name, Qt::CaseInsensitive) != 0)
                        addVariable(p, tok(s, k));
                continue;
            }
            const Token& first = tok(s, 0);
            if (first.is("Dim") || first.is("Static") || first.is("ReDim") || first.is("Const") ||
                first.is("Private") || first.is("Public") || first.is("Global")) {
                int k = 1;
                while (k < size(s) && tok(s, k).kind == TokenKind::Keyword &&
                       (tok(s, k).is("Preserve") || tok(s, k).is("Const") || tok(s, k).is("Dim") ||
                        tok(s, k).is("WithEvents")))
                    ++k;
                if (k < size(s) && (tok(s, k).is("Sub") || tok(s, k).is("Function") || tok(s, k).is("Property")))
                    continue;
                // For Dim a As Long, b(2, 3) the names are at positions 1 and 5, around the comma
                // at 4. The comma inside the parentheses is not top-level, so it starts no new
                // name.
                while (k < size(s)) {
                    addVariable(p, tok(s, k));
                    const int comma = findTopLevel(tokens_, s, ",", k);
                    if (comma < 0)
                        break;
                    k = comma + 1;
                }
                continue;
            }
            if (first.is("For")) {
                // A bare "For" has no variable.
                const int at = size(s) < 2 || isOp(s, 1, ".") ? -1 : (tok(s, 1).is("Each") ? 2 : 1);
                if (at > 0 && at < size(s))
                    addVariable(p, tok(s, at));
                continue;
            }
            // Without Option Explicit an assignment is enough to create a variable. In a(i) = 5
            // the top-level = is at position 4, so a is added; ws.Name = "x" has a dot after ws
            // and adds nothing.
            const int at = (first.is("Set") || first.is("Let")) ? 1 : 0;
            if (at < size(s) && tok(s, at).kind == TokenKind::Identifier && findTopLevel(tokens_, s, "=", at) > at &&
                (isOp(s, at + 1, "=") || isOp(s, at + 1, "(")))
                addVariable(p, tok(s, at));
        }
    }

    // Resume in an error handler can jump back into a loop after the handler has activated another
    // sheet, so it rules out every loop of the procedure. In On Error Resume Next the word follows
    // Error and is exempt.
    bool hasResume(int procedure) const
    {
        for (const auto& s : module_.statements)
            if (s.procedure == procedure)
                for (int k = 0; k < size(s); ++k)
                    if (tok(s, k).is("Resume") && !(k >= 2 && tok(s, k - 1).is("Error")))
                        return true;
        return false;
    }

    bool isVariable(int procedure, const QString& lower) const
    {
        for (int scope : {procedure, -1}) {
            const auto it = variables_.find(scope);
            if (it != variables_.end() && it->second.contains(lower))
                return true;
        }
        return false;
    }

    // Needs at least one token, which splitStatements ensures for the statements it stores.
    bool isHarmless(const Statement& s) const
    {
        if (tok(s, 0).kind == TokenKind::Number)
            return false; // a line number: a jump target
        // A label arrives as a lone identifier because splitStatements cuts at its colon.
        if (size(s) == 1 && tok(s, 0).kind == TokenKind::Identifier)
            return false; // a call without arguments, or a label
        if (tok(s, 0).is("End") && size(s) == 1)
            return false;
        for (int k = 0; k < size(s); ++k) {
            const Token& t = tok(s, k);
            const QString lower = t.text.toLower();
            // Must come before the keyword branch: Select is also a keyword, and ws.Select would
            // pass there like the start of Select Case.
            if (t.isWord() && isOp(s, k - 1, ".")) {
                // A member, keywords included (.Select, .End).
                if (harmlessMembers().contains(lower))
                    continue;
                // On its own this would let Application.Run through, but the Application token has
                // already met the narrower test further down.
                if (k >= 2 && (tok(s, k - 2).is("WorksheetFunction") || tok(s, k - 2).is("Application")))
                    continue;
                // The callback gets -1 when the statement opens with the dot, as .Exists can
                // inside a With block.
                if (dictionaryMembers().contains(lower) && isDictionary_(s, k - 2))
                    continue;
                return false;
            }
            if (t.kind == TokenKind::Keyword) {
                if (jumpKeywords().contains(lower))
                    return false;
                continue;
            }
            if (t.kind != TokenKind::Identifier)
                continue;
            if (isOp(s, k + 1, ":=") || isVariable(s.procedure, lower) || builtins().contains(lower) ||
                globals().contains(lower))
                continue;
            if (t.is("Application") && isOp(s, k + 1, ".") && k + 2 < size(s) &&
                (tok(s, k + 2).is("WorksheetFunction") || tok(s, k + 2).is("VLookup") ||
                 tok(s, k + 2).is("HLookup") || tok(s, k + 2).is("Match")))
                continue;
            // xlCenter passes by its prefix; with a parenthesis after it, or as the name of a
            // procedure, such a word may be a call and is refused.
            if ((lower.startsWith(QLatin1String("vb")) || lower.startsWith(QLatin1String("xl"))) &&
                !isOp(s, k + 1, "(") && !procedures_.contains(lower))
                continue; // a constant
            return false;
        }
        return true;
    }

    const std::vector<Token>& tokens_;
    const ModuleStructure& module_;
    const std::function<bool(const Statement&, int)>& isDictionary_;
    QSet<QString> procedures_;
    std::map<int, QSet<QString>> variables_;
};

} // namespace

// The result has one entry per statement even when no loop is stable, and its values are statement
// indices, not lines or token indices.
StableLoops findStableLoops(const std::vector<Token>& tokens, const ModuleStructure& module,
                            const std::function<bool(const Statement&, int)>& isDictionary)
{
    return Analysis(tokens, module, isDictionary).run();
}

} // namespace xl::vba
