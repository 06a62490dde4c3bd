#include "platform/excel/vba/rewriter.h"

#include "platform/excel/vba/compat_module.h"
#include "platform/excel/vba/compat_procedures.h"
#include "platform/excel/vba/run_support.h"
#include "platform/excel/vba/stable_loops.h"
#include "platform/excel/vba/statements.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace xl::vba
{

namespace
{

const QString kWithPrefix = QStringLiteral("XlC_With");

class Rewriter
{
  public:
    explicit Rewriter(const QString& source) : tokens_(tokenize(source)), module_(splitStatements(tokens_))
    {
        out_.reserve(tokens_.size());
        for (const auto& token : tokens_)
            out_.push_back(token.text);
    }

    RewriteResult run()
    {
        findDictionaries();
        findUnions();
        findChartObjects();
        qualifyActiveSheet();
        for (auto& statement : module_.statements)
            rewriteExpressions(statement);
        for (const auto& statement : module_.statements)
            rewriteStatement(statement);
        countJumpTargets();
        for (int header : activeSheetLoops_)
            out_[module_.statements[header].tokens.front()].prepend(
                QStringLiteral("Set XlC_ActiveSheet = ActiveSheet: "));
        RewriteResult result;
        result.constructs = QStringList(constructs_.begin(), constructs_.end());
        result.constructs.sort();
        if (result.constructs.isEmpty()) {
            for (const auto& token : tokens_)
                result.source += token.text;
            return result;
        }
        addCompatibilityCode();
        for (const auto& text : out_)
            result.source += text;
        return result;
    }

  private:
    // A member chain's first token and object text.
    struct Owner {
        int start;
        QString object;
    };

    const Token& tok(const Statement& s, int k) const { return tokens_[s.tokens[k]]; }
    int size(const Statement& s) const { return static_cast<int>(s.tokens.size()); }
    bool isOp(const Statement& s, int k, const char* op) const
    {
        return k >= 0 && k < size(s) && tok(s, k).kind == TokenKind::Operator &&
               tok(s, k).text == QLatin1String(op);
    }
    bool isWord(const Statement& s, int k, const char* word) const
    {
        return k >= 0 && k < size(s) && tok(s, k).isWord() && tok(s, k).is(word);
    }

    // Output text of statement tokens [from, to), with the trivia between them;
    // continuations become a space so the text fits on one line.
    QString text(const Statement& s, int from, int to) const
    {
        if (from >= to)
            return {};
        QString result;
        for (int i = s.tokens[from]; i <= s.tokens[to - 1]; ++i) {
            if (tokens_[i].kind == TokenKind::LineContinuation)
                result += QLatin1Char(' ');
            else if (tokens_[i].kind != TokenKind::Comment)
                result += out_[i];
        }
        return result;
    }

    // Replaces the output of statement tokens [from, to) by `replacement`.
    void replace(const Statement& s, int from, int to, const QString& replacement)
    {
        for (int i = s.tokens[from]; i <= s.tokens[to - 1]; ++i)
            out_[i].clear();
        out_[s.tokens[from]] = replacement;
    }

    // Index just past the ")" matching the "(" at k.
    int closeParen(const Statement& s, int k) const
    {
        int depth = 0;
        for (int j = k; j < size(s); ++j) {
            if (isOp(s, j, "("))
                ++depth;
            else if (isOp(s, j, ")") && --depth == 0)
                return j + 1;
        }
        return size(s);
    }

    // Index of the "(" matching the ")" at k, or -1.
    int openParen(const Statement& s, int k) const
    {
        int depth = 0;
        for (int j = k; j >= 0; --j) {
            if (isOp(s, j, ")"))
                ++depth;
            else if (isOp(s, j, "(") && --depth == 0)
                return j;
        }
        return -1;
    }

    // First token of the member chain whose last "." is at `dot`
    // ("ws.Cells(i, 2)" in "ws.Cells(i, 2).Value"), or -1 when it is not a plain chain.
    int chainStart(const Statement& s, int dot) const
    {
        int j = dot - 1;
        for (;;) {
            if (j < 0)
                return -1;
            if (isOp(s, j, ")")) {
                j = openParen(s, j) - 1;
                if (j < 0)
                    return -1;
            }
            const bool member = isOp(s, j - 1, ".");
            if (!(isName(s, j) || (member && tok(s, j).isWord())))
                return -1;
            if (!member)
                return j;
            if (isOp(s, j - 2, ")") || isName(s, j - 2) ||
                (j - 2 >= 0 && tok(s, j - 2).isWord() && isOp(s, j - 3, "."))) {
                j -= 2;
                continue;
            }
            return j - 1; // a leading "." refers to the With object
        }
    }

    // A name that can start a member chain.
    bool isName(const Statement& s, int k) const
    {
        return k >= 0 && k < size(s) &&
               (tok(s, k).kind == TokenKind::Identifier || tok(s, k).kind == TokenKind::BracketName ||
                tok(s, k).is("Me"));
    }

    // End of the target of an assignment statement (its top-level "="), or -1.
    int assignmentEnd(const Statement& s) const
    {
        if (s.tokens.empty())
            return -1;
        const Token& first = tok(s, 0);
        const int at = (first.is("Set") || first.is("Let")) ? 1 : 0;
        if (first.kind == TokenKind::Keyword && at == 0 && !first.is("Me"))
            return -1;
        return findTopLevel(tokens_, s, "=", at);
    }

    // ---- the active sheet in loops -------------------------------------------

    // Unqualified Cells and Range, and ActiveSheet, in a loop that cannot change
    // the active sheet refer to the sheet that was active at the loop's entry:
    // looked up once there instead of at every access (an engine lookup costs
    // more than the cell access itself). A document module's unqualified Cells
    // is its own sheet: left alone.
    void qualifyActiveSheet()
    {
        for (const auto& token : tokens_)
            if (token.kind == TokenKind::Comment && token.text.contains(QLatin1String("VBADocumentModule")))
                return;
        const StableLoops stable = findStableLoops(
            tokens_, module_, [this](const Statement& s, int k) { return isDictionary(s, k); });
        for (int i = 0; i < static_cast<int>(module_.statements.size()); ++i) {
            const int header = stable.entryOf[i];
            if (header < 0)
                continue;
            const Statement& s = module_.statements[i];
            for (int k = 0; k + 1 < size(s); ++k) {
                if (tok(s, k).kind != TokenKind::Identifier || isOp(s, k - 1, ".") || isOp(s, k + 1, ":="))
                    continue;
                if ((tok(s, k).is("Cells") || tok(s, k).is("Range")) && isOp(s, k + 1, "(")) {
                    out_[s.tokens[k]].prepend(QStringLiteral("XlC_ActiveSheet."));
                } else if (tok(s, k).is("ActiveSheet") && isOp(s, k + 1, ".")) {
                    out_[s.tokens[k]] = QStringLiteral("XlC_ActiveSheet");
                } else {
                    continue;
                }
                activeSheetLoops_.insert(header);
                constructs_.insert(QStringLiteral("active sheet in loops"));
            }
        }
    }

    // ---- dictionaries ------------------------------------------------------

    bool isDictionaryType(const Statement& s, int k) const
    {
        if (isWord(s, k, "Scripting") && isOp(s, k + 1, ".") && isWord(s, k + 2, "Dictionary"))
            return true;
        return isWord(s, k, "Dictionary");
    }
    bool isCreateDictionary(const Statement& s, int k) const
    {
        return isWord(s, k, "CreateObject") && isOp(s, k + 1, "(") && k + 2 < size(s) &&
               tok(s, k + 2).kind == TokenKind::String &&
               tok(s, k + 2).stringValue().compare(QLatin1String("Scripting.Dictionary"),
                                                   Qt::CaseInsensitive) == 0 &&
               isOp(s, k + 3, ")");
    }

    // Names that hold a dictionary: "Set d = CreateObject(...)", "Set d = New Dictionary",
    // "Dim d As [New] [Scripting.]Dictionary". Scoped to their procedure, or the module.
    void findDictionaries()
    {
        for (const auto& s : module_.statements) {
            if (isWord(s, 0, "Set") && size(s) >= 4 && tok(s, 1).kind == TokenKind::Identifier &&
                isOp(s, 2, "=") &&
                (isCreateDictionary(s, 3) || (isWord(s, 3, "New") && isDictionaryType(s, 4))))
                dictionaries_[s.procedure].insert(tok(s, 1).text.toLower());
            for (int k = 1; k + 1 < size(s); ++k) {
                if (!isWord(s, k, "As"))
                    continue;
                const int type = isWord(s, k + 1, "New") ? k + 2 : k + 1;
                if (isDictionaryType(s, type) && tok(s, k - 1).kind == TokenKind::Identifier)
                    dictionaries_[s.procedure].insert(tok(s, k - 1).text.toLower());
            }
        }
    }

    bool isDictionary(const Statement& s, int k) const
    {
        if (k >= size(s) || tok(s, k).kind != TokenKind::Identifier || isOp(s, k - 1, "."))
            return false;
        const QString name = tok(s, k).text.toLower();
        for (int scope : {s.procedure, -1}) {
            const auto it = dictionaries_.find(scope);
            if (it != dictionaries_.end() && it->second.contains(name))
                return true;
        }
        return false;
    }

    // ---- multi-area ranges --------------------------------------------------

    // Names set from Union(...): the engine fails on some members of a
    // multi-area range and answers others for the whole block instead of the
    // first area. Scoped to their procedure.
    void findUnions()
    {
        for (const auto& s : module_.statements)
            if (isWord(s, 0, "Set") && size(s) >= 4 && tok(s, 1).kind == TokenKind::Identifier &&
                isOp(s, 2, "=") && unionCallEnd(s, 3) > 0)
                unions_[s.procedure].insert(tok(s, 1).text.toLower());
    }

    // ---- chart objects --------------------------------------------------------

    // Names set from ChartObjects.Add(...) or ChartObjects(...): the engine's
    // ChartObject has no position or size, so those go through the chart's shape.
    void findChartObjects()
    {
        for (const auto& s : module_.statements)
            if (isWord(s, 0, "Set") && size(s) >= 5 && tok(s, 1).kind == TokenKind::Identifier &&
                isOp(s, 2, "=") && endsWithChartObject(s, 3))
                chartObjects_[s.procedure].insert(tok(s, 1).text.toLower());
    }

    // Whether the statement from `from` on is one ChartObject: "….ChartObjects(i)"
    // or "….ChartObjects.Add(…)".
    bool endsWithChartObject(const Statement& s, int from) const
    {
        for (int k = from; k < size(s); ++k)
            if (isWord(s, k, "ChartObjects") && isOp(s, k - 1, ".") &&
                (isOp(s, k + 1, "(") || (isOp(s, k + 1, ".") && isWord(s, k + 2, "Add"))) &&
                (isOp(s, k + 1, "(") ? closeParen(s, k + 1) : closeParen(s, k + 3)) == size(s))
                return true;
        return false;
    }

    bool isChartObjectName(int procedure, const QString& name) const
    {
        const auto it = chartObjects_.find(procedure);
        return it != chartObjects_.end() && it->second.contains(name.toLower());
    }

    static bool isPlace(const Token& t)
    {
        return t.is("Left") || t.is("Top") || t.is("Width") || t.is("Height");
    }

    // The chart whose ChartObject's place the member at k is ("ch" in
    // "ch.Parent.Left", "co.Chart" in "co.Left"), with the chain's first token; or nothing.
    std::optional<Owner> chartOfPlace(const Statement& s, int k) const
    {
        if (!isPlace(tok(s, k)) || !isOp(s, k - 1, ".") || isOp(s, k + 1, "(") || isOp(s, k + 1, "."))
            return std::nullopt;
        if (isWord(s, k - 2, "Parent") && isOp(s, k - 3, ".")) {
            const auto owner = ownerOf(s, k - 3);
            if (owner && !isOp(s, owner->start, "."))
                return owner;
            return std::nullopt;
        }
        const int j = k - 2;
        if (j >= 0 && tok(s, j).kind == TokenKind::Identifier && !isOp(s, j - 1, ".") &&
            isChartObjectName(s.procedure, tok(s, j).text))
            return Owner{j, tok(s, j).text + QStringLiteral(".Chart")};
        // ".Left" in a With block over a ChartObject.
        if (isLeadingDot(s, k - 1) && !withStack_.empty() &&
            chartObjectWiths_.contains(withStack_.size() - 1))
            return Owner{k - 1, withStack_.back() + QStringLiteral(".Chart")};
        return std::nullopt;
    }

    // Index past the ")" of "Union(...)" or "Application.Union(...)" at k, or -1.
    int unionCallEnd(const Statement& s, int k) const
    {
        if (isOp(s, k - 1, "."))
            return -1;
        if (isWord(s, k, "Application") && isOp(s, k + 1, "."))
            k += 2;
        if (isWord(s, k, "Union") && isOp(s, k + 1, "("))
            return closeParen(s, k + 1);
        return -1;
    }

    bool isUnionName(int procedure, const QString& name) const
    {
        for (int scope : {procedure, -1}) {
            const auto it = unions_.find(scope);
            if (it != unions_.end() && it->second.contains(name.toLower()))
                return true;
        }
        return false;
    }

    // Index past the multi-area range that starts a chain at k (a union name
    // or call), or -1.
    int unionHeadEnd(const Statement& s, int k) const
    {
        const int call = unionCallEnd(s, k);
        if (call > 0)
            return call;
        if (k < size(s) && tok(s, k).kind == TokenKind::Identifier && !isOp(s, k - 1, ".") &&
            !isOp(s, k + 1, "(") && isUnionName(s.procedure, tok(s, k).text))
            return k + 1;
        return -1;
    }

    // Reads of a multi-area range: Rows/Columns.Count and Value are the first
    // area's, Cells.Count counts every cell, as in Excel.
    void rewriteUnionReads(const Statement& s, int k, int target)
    {
        const int head = unionHeadEnd(s, k);
        if (head < 0 || !isOp(s, head, ".") || head + 1 >= size(s))
            return;
        const int member = head + 1;
        const bool count =
            isOp(s, member + 1, ".") && isWord(s, member + 2, "Count") && !isOp(s, member + 3, "(");
        if (count && (isWord(s, member, "Rows") || isWord(s, member, "Columns"))) {
            out_[s.tokens[head - 1]] += QStringLiteral(".Areas(1)");
        } else if (count && isWord(s, member, "Cells")) {
            out_[s.tokens[member]].clear();
            out_[s.tokens[member + 1]].clear();
        } else if (k > target && (isWord(s, member, "Value") || isWord(s, member, "Value2")) &&
                   !isOp(s, member + 1, "(") && !isOp(s, member + 1, ".")) {
            out_[s.tokens[head - 1]] += QStringLiteral(".Areas(1)");
        } else {
            return;
        }
        constructs_.insert(QStringLiteral("Union"));
    }

    // U.<members> = v on a multi-area range: set on each area.
    bool rewriteUnionAssignment(const Statement& s, int at, int eq, const QString& rhs)
    {
        const bool inWith =
            isOp(s, at, ".") && !withStack_.empty() && isUnionName(s.procedure, withStack_.back());
        const int head = inWith ? at : unionHeadEnd(s, at);
        if (head < 0 || head >= eq - 1 || !isOp(s, head, "."))
            return false;
        const QString object = inWith ? withStack_.back() : text(s, at, head).trimmed();
        const int last = eq - 1;
        QString body;
        if (head + 1 == last && (isWord(s, last, "Value") || isWord(s, last, "Formula")))
            body = QStringLiteral("%1 XlC_Area, %2")
                       .arg(isWord(s, last, "Value") ? QStringLiteral("XlC_SetValue")
                                                     : QStringLiteral("XlC_SetFormula"),
                            rhs);
        else
            body = QStringLiteral("XlC_Area%1 = %2").arg(text(s, head, eq).trimmed(), rhs);
        if (lineStyleNeedsWeight(s, head, last, rhs))
            body += QStringLiteral(": XlC_Area%1.Weight = xlThin").arg(text(s, head, last - 1).trimmed());
        replace(s, 0, size(s),
                QStringLiteral("For Each XlC_Area In %1.Areas: %2: Next XlC_Area").arg(object, body));
        constructs_.insert(QStringLiteral("Union"));
        return true;
    }

    // U.EntireRow.Delete: each row once, from the bottom up; U.Delete likewise
    // when every area is whole rows.
    bool rewriteUnionCall(const Statement& s)
    {
        const int head = unionHeadEnd(s, 0);
        if (head < 0 || !isOp(s, head, "."))
            return false;
        const bool entireRows = head + 4 == size(s) && isWord(s, head + 1, "EntireRow") &&
                                isOp(s, head + 2, ".") && isWord(s, head + 3, "Delete");
        const bool areas = head + 2 == size(s) && isWord(s, head + 1, "Delete");
        if (!entireRows && !areas)
            return false;
        replace(s, 0, size(s),
                QStringLiteral("%1 %2").arg(entireRows ? QStringLiteral("XlC_DeleteRows")
                                                       : QStringLiteral("XlC_DeleteAreas"),
                                            text(s, 0, head).trimmed()));
        constructs_.insert(QStringLiteral("Union"));
        return true;
    }

    // ---- expressions -------------------------------------------------------

    void rewriteExpressions(const Statement& s)
    {
        const int target = assignmentEnd(s);
        for (int k = 0; k < size(s); ++k) {
            const Token& t = tok(s, k);
            rewriteUnionReads(s, k, target);
            if (isWord(s, k, "As") && (isWord(s, k + 1, "Series") || isWord(s, k + 1, "SeriesCollection") ||
                                       isWord(s, k + 1, "Trendline") || isWord(s, k + 1, "Trendlines"))) {
                out_[s.tokens[k + 1]] = QStringLiteral("Object"); // the compatibility classes stand for them
                constructs_.insert(QStringLiteral("Chart.SeriesCollection"));
                continue;
            }
            if (k > target && t.is("Workbooks") && isOp(s, k + 1, ".") && isWord(s, k + 2, "Count") &&
                !isOp(s, k + 3, "(")) {
                // The engine still counts a workbook the macro closed.
                const bool application = isWord(s, k - 2, "Application") && isOp(s, k - 1, ".");
                if (application ? !isOp(s, k - 3, ".") : !isOp(s, k - 1, ".")) {
                    replace(s, application ? k - 2 : k, k + 3, QStringLiteral("XlC_WorkbookCount()"));
                    constructs_.insert(QStringLiteral("Workbooks.Count"));
                    continue;
                }
            }
            if (k > target) {
                if (const auto chart = chartOfPlace(s, k)) {
                    replace(s, chart->start, k + 1,
                            QStringLiteral("XlC_ChartPlace(%1, \"%2\")").arg(chart->object, tok(s, k).text));
                    constructs_.insert(QStringLiteral("ChartObject position"));
                    continue;
                }
            }
            if (k > target && (t.is("Value") || t.is("Value2")) && isOp(s, k - 1, ".") &&
                !isOp(s, k + 1, "(") && !isOp(s, k + 1, ".")) {
                // Error cells read as 0 on the engine: reads go through a check.
                const int start = chainStart(s, k - 1);
                if (start >= 0) {
                    out_[s.tokens[start]].prepend(QStringLiteral("XlC_Value("));
                    out_[s.tokens[k - 1]].clear();
                    out_[s.tokens[k]] = QStringLiteral(")");
                    constructs_.insert(t.is("Value2") ? QStringLiteral("Value2")
                                                      : QStringLiteral("error cell reads"));
                }
            } else if (k > target && t.is("Text") && isOp(s, k - 1, ".") && !isOp(s, k + 1, "(") &&
                       !isOp(s, k + 1, ".") && !isTextOfNonRange(s, k - 2)) {
                // Error cells show the engine's code ("Err:502"): reads go through Excel's texts.
                const int start = chainStart(s, k - 1);
                if (start >= 0 && !tok(s, start).is("com")) { // com.sun.star…TEXT is a constant
                    out_[s.tokens[start]].prepend(QStringLiteral("XlC_Text("));
                    out_[s.tokens[k - 1]].clear();
                    out_[s.tokens[k]] = QStringLiteral(")");
                    constructs_.insert(QStringLiteral("Range.Text"));
                }
            } else if (t.is("Sort") && isOp(s, k - 1, ".") &&
                       (isOp(s, k + 1, ".") || (k + 1 == size(s) && isWord(s, 0, "With")))) {
                // Worksheet.Sort, the object (Range.Sort, the method, takes arguments instead).
                const int start = chainStart(s, k - 1);
                if (start >= 0 && start != k - 1) {
                    out_[s.tokens[start]].prepend(QStringLiteral("XlC_SortOf("));
                    out_[s.tokens[k - 1]].clear();
                    out_[s.tokens[k]] = QStringLiteral(")");
                    constructs_.insert(QStringLiteral("Worksheet.Sort"));
                }
            } else if (t.is("SortFields") && isOp(s, k - 1, ".") && isOp(s, k + 1, ".") &&
                       (isWord(s, k + 2, "Add") || isWord(s, k + 2, "Add2")) && k + 3 < size(s) &&
                       !isOp(s, k + 3, "(") && assignmentEnd(s) < 0) {
                // Named arguments become positional: Key, SortOn, Order, CustomOrder, DataOption.
                const auto args = arguments(s, k + 3);
                const QStringList names = {QStringLiteral("Key"), QStringLiteral("SortOn"),
                                           QStringLiteral("Order"), QStringLiteral("CustomOrder"),
                                           QStringLiteral("DataOption")};
                const QStringList values = args.inOrder(names);
                out_[s.tokens[k + 2]] = QStringLiteral("Add");
                replace(s, k + 3, size(s), values.join(QStringLiteral(", ")));
                constructs_.insert(QStringLiteral("Worksheet.Sort"));
                break;
            } else if (t.is("AddChart2") && isOp(s, k - 1, ".") && isWord(s, k - 2, "Shapes") &&
                       isOp(s, k - 3, ".") && isOp(s, k + 1, "(")) {
                const int start = chainStart(s, k - 3);
                if (start >= 0 && start != k - 3) {
                    out_[s.tokens[start]].prepend(QStringLiteral("XlC_AddChart2("));
                    for (int j = k - 3; j <= k + 1; ++j)
                        out_[s.tokens[j]].clear();
                    out_[s.tokens[k + 1]] = QStringLiteral(", ");
                    constructs_.insert(QStringLiteral("Shapes.AddChart2"));
                }
            } else if (t.is("End") && isOp(s, k - 1, ".") && isOp(s, k + 1, "(")) {
                // The engine's Range.End stops short in some directions: R.End(d) becomes XlC_End(R, d).
                const int start = chainStart(s, k - 1);
                if (start >= 0 && start != k - 1) {
                    out_[s.tokens[start]].prepend(QStringLiteral("XlC_End("));
                    out_[s.tokens[k - 1]] = QStringLiteral(", ");
                    out_[s.tokens[k]].clear();
                    out_[s.tokens[k + 1]].clear();
                    constructs_.insert(QStringLiteral("Range.End"));
                }
            } else if (t.is("IsError") && isOp(s, k + 1, "(") && !isOp(s, k - 1, ".")) {
                out_[s.tokens[k]] = QStringLiteral("XlC_IsError");
                constructs_.insert(QStringLiteral("error cell reads"));
            } else if ((t.is("Evaluate") && isOp(s, k + 1, "(")) &&
                       (!isOp(s, k - 1, ".") || isWord(s, k - 2, "Application") ||
                        isWord(s, k - 2, "ActiveSheet"))) {
                const int from = isOp(s, k - 1, ".") ? k - 2 : k;
                replace(s, from, k + 1, QStringLiteral("XlC_Evaluate"));
                constructs_.insert(QStringLiteral("Evaluate"));
            } else if (isCreateDictionary(s, k)) {
                replace(s, k, k + 4, QStringLiteral("New ") + kDictionaryClass);
                constructs_.insert(QStringLiteral("Scripting.Dictionary"));
                k += 3;
            } else if (isWord(s, k, "New") && isDictionaryType(s, k + 1)) {
                const int end = isWord(s, k + 1, "Scripting") ? k + 4 : k + 2;
                replace(s, k, end, QStringLiteral("New ") + kDictionaryClass);
                constructs_.insert(QStringLiteral("Scripting.Dictionary"));
                k = end - 1;
            } else if (isWord(s, k, "As") && k + 1 < size(s) &&
                       (tok(s, k + 1).is("FormatCondition") || tok(s, k + 1).is("ListObject") ||
                        tok(s, k + 1).is("ListColumn") || tok(s, k + 1).is("ListRow") ||
                        tok(s, k + 1).is("PivotCache") || tok(s, k + 1).is("PivotTable") ||
                        tok(s, k + 1).is("PivotField") || tok(s, k + 1).is("Shape") ||
                        tok(s, k + 1).is("ColorScale") || tok(s, k + 1).is("Databar") ||
                        tok(s, k + 1).is("Top10") || tok(s, k + 1).is("AboveAverage"))) {
                out_[s.tokens[k + 1]] = QStringLiteral("Object");
            } else if (isWord(s, k, "As") && isDictionaryType(s, k + 1)) {
                const int end = isWord(s, k + 1, "Scripting") ? k + 4 : k + 2;
                replace(s, k, end, QStringLiteral("As Object"));
                k = end - 1;
            } else if (isDictionary(s, k) && isOp(s, k + 1, "(")) {
                out_[s.tokens[k]] += QStringLiteral(".Item");
                // d(key)(i): index the item through a call, which the engine parses.
                const int close = closeParen(s, k + 1);
                if (isOp(s, close, "(")) {
                    out_[s.tokens[k]].prepend(QStringLiteral("XlC_At("));
                    out_[s.tokens[close]] = QStringLiteral(", ");
                }
                constructs_.insert(QStringLiteral("Scripting.Dictionary"));
            } else if (t.is("WorksheetFunction") && isOp(s, k + 1, ".") && k + 3 < size(s) &&
                       isOp(s, k + 3, "(") && isLookup(tok(s, k + 2))) {
                const int from = isOp(s, k - 1, ".") && isWord(s, k - 2, "Application") ? k - 2 : k;
                replace(s, from, k + 3, QStringLiteral("XlC_Wsf") + lookupName(tok(s, k + 2)));
                constructs_.insert(QStringLiteral("WorksheetFunction.") + lookupName(tok(s, k + 2)));
                k += 2;
            } else if (t.is("Application") && !isOp(s, k - 1, ".") && isOp(s, k + 1, ".") &&
                       k + 3 < size(s) && isOp(s, k + 3, "(") && isLookup(tok(s, k + 2))) {
                replace(s, k, k + 3, QStringLiteral("XlC_App") + lookupName(tok(s, k + 2)));
                constructs_.insert(QStringLiteral("Application.") + lookupName(tok(s, k + 2)));
                k += 2;
            } else if (t.is("Transpose") && isOp(s, k - 1, ".") && isOp(s, k + 1, "(") &&
                       (isWord(s, k - 2, "Application") || isWord(s, k - 2, "WorksheetFunction"))) {
                // The engine's Transpose drops a list that mixes text and numbers.
                int from = k - 2;
                if (isWord(s, from, "WorksheetFunction") && isOp(s, from - 1, ".") &&
                    isWord(s, from - 2, "Application"))
                    from -= 2;
                if (isOp(s, from - 1, "."))
                    continue;
                replace(s, from, k + 1, QStringLiteral("XlC_Transpose"));
                constructs_.insert(QStringLiteral("Transpose"));
            } else if (t.is("Value2") && isOp(s, k - 1, ".")) {
                out_[s.tokens[k]] = QStringLiteral("Value");
                constructs_.insert(QStringLiteral("Value2"));
            } else if (t.kind == TokenKind::BracketName && !isOp(s, k - 1, ".")) {
                // [A1] is a range of the active sheet.
                const QString inner = t.text.mid(1, t.text.size() - 2).trimmed();
                out_[s.tokens[k]] = QStringLiteral("ActiveSheet.Range(\"%1\")").arg(inner);
                constructs_.insert(QStringLiteral("[range] shortcut"));
            }
        }
    }

    // Titles, comments and text frames have a Text of their own, never an error cell's.
    bool isTextOfNonRange(const Statement& s, int owner) const
    {
        if (owner < 0 || owner >= size(s))
            return false;
        const Token& t = tok(s, owner);
        return t.is("ChartTitle") || t.is("AxisTitle") || t.is("Comment") || t.is("Characters") ||
               t.is("TextFrame") || t.is("TextFrame2") || t.is("TextRange") || t.is("DataLabel");
    }

    static bool isLookup(const Token& t) { return t.is("VLookup") || t.is("HLookup") || t.is("Match"); }
    static QString lookupName(const Token& t)
    {
        return t.is("VLookup")   ? QStringLiteral("VLookup")
               : t.is("HLookup") ? QStringLiteral("HLookup")
                                 : QStringLiteral("Match");
    }

    // ---- statements --------------------------------------------------------

    // R.FormatConditions.Add(...), .AddTop10, .AddAboveAverage, .AddColorScale,
    // .AddDatabar, .Delete and the kinds the engine cannot draw (icon sets).
    void rewriteFormatConditions(const Statement& s)
    {
        rewriteCriterionType(s);
        rewriteFormatConditionItems(s);
        for (int k = 0; k + 2 < size(s); ++k) {
            if (!isWord(s, k, "FormatConditions") || !isOp(s, k - 1, ".") || !isOp(s, k + 1, "."))
                continue;
            const int m = k + 2;
            const QString method = tok(s, m).text.toLower();
            const auto owner = ownerOf(s, k - 1);
            if (!owner)
                return;
            const int start = owner->start;
            const QString& object = owner->object;
            int argsFrom = m + 1, end = size(s);
            if (isOp(s, m + 1, "(")) {
                end = closeParen(s, m + 1);
            }
            const auto args = arguments(s, argsFrom, end);
            QString call;
            if (method == QLatin1String("add")) {
                const QStringList names = {QStringLiteral("Type"),     QStringLiteral("Operator"),
                                           QStringLiteral("Formula1"), QStringLiteral("Formula2"),
                                           QStringLiteral("String"),   QStringLiteral("TextOperator")};
                const QStringList values = args.inOrder(names);
                call = QStringLiteral("XlC_FCAdd(%1, %2)").arg(object, values.join(QStringLiteral(", ")));
            } else if (method == QLatin1String("addtop10")) {
                call = QStringLiteral("XlC_FCTop10(%1)").arg(object);
            } else if (method == QLatin1String("addaboveaverage")) {
                call = QStringLiteral("XlC_FCAboveAverage(%1)").arg(object);
            } else if (method == QLatin1String("addcolorscale")) {
                const QString scaleType = args.get(QStringLiteral("ColorScaleType"), 0);
                call = scaleType.isEmpty()
                           ? QStringLiteral("XlC_FCColorScale(%1)").arg(object)
                           : QStringLiteral("XlC_FCColorScale(%1, %2)").arg(object, scaleType);
            } else if (method == QLatin1String("adddatabar")) {
                call = QStringLiteral("XlC_FCDatabar(%1)").arg(object);
            } else if (method == QLatin1String("delete")) {
                call = QStringLiteral("XlC_FCDelete(%1)").arg(object);
            } else if (method.startsWith(QLatin1String("add"))) {
                call = QStringLiteral("XlC_FCUnsupported(\"%1\")").arg(tok(s, m).text);
            } else {
                return;
            }
            const bool statementCall = start == 0 && assignmentEnd(s) < 0;
            replace(s, start, end, (statementCall ? QStringLiteral("Call ") : QString()) + call);
            constructs_.insert(QStringLiteral("FormatConditions"));
            return;
        }
    }

    // R.FormatConditions(i) and R.FormatConditions.Count, inner ones first
    // (R.FormatConditions(R.FormatConditions.Count) is common).
    void rewriteFormatConditionItems(const Statement& s)
    {
        for (int k = size(s) - 2; k > 0; --k) {
            if (!isWord(s, k, "FormatConditions") || !isOp(s, k - 1, "."))
                continue;
            const bool item = isOp(s, k + 1, "(");
            const bool count = isOp(s, k + 1, ".") && isWord(s, k + 2, "Count") && !isOp(s, k + 3, "(");
            if (!item && !count)
                continue;
            const int start = isLeadingDot(s, k - 1) ? k - 1 : chainStart(s, k - 1);
            if (start < 0)
                continue;
            const QString object = objectText(s, start, k - 1);
            if (object.isEmpty())
                continue;
            if (item) {
                const int end = closeParen(s, k + 1);
                const QString index = text(s, k + 2, end - 1).trimmed();
                replace(s, start, end, QStringLiteral("XlC_FCItem(%1, %2)").arg(object, index));
            } else {
                replace(s, start, k + 3, QStringLiteral("XlC_FCCount(%1)").arg(object));
            }
            constructs_.insert(QStringLiteral("FormatConditions"));
        }
    }

    // Whether the "." at `dot` starts a member of the With object.
    bool isLeadingDot(const Statement& s, int dot) const
    {
        if (dot < 1)
            return true;
        const Token& before = tok(s, dot - 1);
        if (isOp(s, dot - 1, ")") || before.kind == TokenKind::BracketName || before.kind == TokenKind::Identifier)
            return false;
        // A keyword starts the expression ("If .SplitRow", "And .Count") unless it
        // is itself a member ("Sheets(1).Next.Name") or Me.
        return before.kind != TokenKind::Keyword || (!before.is("Me") && !isOp(s, dot - 2, "."));
    }

    // Whether the chain ending just before the "." at `dot` is a colour-scale
    // criterion or a data-bar end: X.ColorScaleCriteria(i), X.MinPoint, X.MaxPoint.
    bool isCriterion(const Statement& s, int dot) const
    {
        if (isWord(s, dot - 1, "MinPoint") || isWord(s, dot - 1, "MaxPoint"))
            return true;
        return isOp(s, dot - 1, ")") && isWord(s, openParen(s, dot - 1) - 1, "ColorScaleCriteria");
    }

    // The compatibility criterion cannot declare a member named Type (a word of
    // the engine's Basic): ".Type" of a criterion becomes ".CriterionType",
    // also inside "With <criterion>".
    void rewriteCriterionType(const Statement& s)
    {
        if (isWord(s, 0, "With")) {
            while (!criterionWiths_.empty() && criterionWiths_.back() >= withStack_.size())
                criterionWiths_.pop_back();
            if (isCriterion(s, size(s)))
                criterionWiths_.push_back(withStack_.size());
            return;
        }
        for (int k = 1; k < size(s); ++k) {
            if (!isWord(s, k, "Type") || !isOp(s, k - 1, "."))
                continue;
            const bool withMember = isLeadingDot(s, k - 1) && !withStack_.empty() &&
                                    !criterionWiths_.empty() &&
                                    criterionWiths_.back() == withStack_.size() - 1;
            if (withMember || isCriterion(s, k - 1)) {
                out_[s.tokens[k]] = QStringLiteral("CriterionType");
                constructs_.insert(QStringLiteral("FormatConditions"));
            }
        }
    }

    // R.Find(...) remembers its criteria for R.FindNext(after), which the engine lacks;
    // R.TextToColumns ... runs in the compatibility module.
    void rewriteFindAndTextToColumns(const Statement& s)
    {
        for (int k = 1; k < size(s); ++k) {
            if (!isOp(s, k - 1, "."))
                continue;
            const bool find = isWord(s, k, "Find") && isOp(s, k + 1, "(");
            const bool findNext = isWord(s, k, "FindNext");
            const bool textToColumns = isWord(s, k, "TextToColumns");
            if (!find && !findNext && !textToColumns)
                continue;
            const auto owner = ownerOf(s, k - 1);
            if (!owner)
                continue;
            const int start = owner->start;
            const QString& object = owner->object;
            const int end = isOp(s, k + 1, "(") ? closeParen(s, k + 1) : size(s);
            const auto args = arguments(s, k + 1, end);
            if (find) {
                const QString lookAt = args.get(QStringLiteral("LookAt"), 3);
                const QString matchCase = args.get(QStringLiteral("MatchCase"), 6);
                out_[s.tokens[start]].prepend(
                    QStringLiteral("XlC_Found(%1, %2, %3, ")
                        .arg(args.get(QStringLiteral("What"), 0),
                             lookAt.isEmpty() ? QStringLiteral("2") : lookAt,
                             matchCase.isEmpty() ? QStringLiteral("False") : matchCase));
                out_[s.tokens[end - 1]] += QStringLiteral(")");
                constructs_.insert(QStringLiteral("Range.Find"));
                k = end - 1;
                continue;
            }
            if (findNext) {
                const QString after = args.get(QStringLiteral("After"), 0);
                replace(s, start, end,
                        QStringLiteral("XlC_FindNext(%1%2)")
                            .arg(object, after.isEmpty() ? QString() : QStringLiteral(", ") + after));
                constructs_.insert(QStringLiteral("Range.FindNext"));
                k = end - 1;
                continue;
            }
            const QStringList names = {
                QStringLiteral("Destination"),   QStringLiteral("DataType"),
                QStringLiteral("TextQualifier"), QStringLiteral("ConsecutiveDelimiter"),
                QStringLiteral("Tab"),           QStringLiteral("Semicolon"),
                QStringLiteral("Comma"),         QStringLiteral("Space"),
                QStringLiteral("Other"),         QStringLiteral("OtherChar")};
            const QStringList values = args.inOrder(names);
            replace(s, start, end,
                    QStringLiteral("Call XlC_TextToColumns(%1%2)")
                        .arg(object, values.isEmpty()
                                         ? QString()
                                         : QStringLiteral(", ") + values.join(QStringLiteral(", "))));
            constructs_.insert(QStringLiteral("TextToColumns"));
            return;
        }
    }

    // Sheet.ListObjects.Add(...): a table over one of the engine's database ranges;
    // Sheet.ListObjects(i) and .Count: the sheet's tables.
    void rewriteListObjects(const Statement& s)
    {
        for (int k = 1; k + 1 < size(s); ++k) {
            if (!isWord(s, k, "ListObjects") || !isOp(s, k - 1, "."))
                continue;
            const bool item = isOp(s, k + 1, "(");
            const bool count = isOp(s, k + 1, ".") && isWord(s, k + 2, "Count");
            if (!item && !count)
                continue;
            const auto owner = ownerOf(s, k - 1);
            if (!owner)
                continue;
            if (item) {
                const int end = closeParen(s, k + 1);
                replace(s, owner->start, end,
                        QStringLiteral("XlC_ListObjectItem(%1, %2)")
                            .arg(owner->object, text(s, k + 2, end - 1).trimmed()));
                k = end - 1;
            } else {
                replace(s, owner->start, k + 3, QStringLiteral("XlC_ListObjectCount(%1)").arg(owner->object));
                k += 2;
            }
            constructs_.insert(QStringLiteral("ListObjects"));
        }
        for (int k = 1; k + 2 < size(s); ++k) {
            if (!isWord(s, k, "ListObjects") || !isOp(s, k - 1, ".") || !isOp(s, k + 1, ".") ||
                !isWord(s, k + 2, "Add"))
                continue;
            const auto owner = ownerOf(s, k - 1);
            if (!owner)
                return;
            const int start = owner->start;
            const QString& sheet = owner->object;
            const int end = isOp(s, k + 3, "(") ? closeParen(s, k + 3) : size(s);
            const auto args = arguments(s, k + 3, end);
            const QStringList names = {QStringLiteral("SourceType"), QStringLiteral("Source"),
                                       QStringLiteral("LinkSource"),
                                       QStringLiteral("XlListObjectHasHeaders")};
            const QStringList values = args.inOrder(names);
            const bool statementCall = start == 0 && assignmentEnd(s) < 0;
            replace(s, start, end,
                    QStringLiteral("%1XlC_ListObjectAdd(%2%3)")
                        .arg(statementCall ? QStringLiteral("Call ") : QString(), sheet,
                             values.isEmpty() ? QString()
                                              : QStringLiteral(", ") + values.join(QStringLiteral(", "))));
            constructs_.insert(QStringLiteral("ListObjects"));
            return;
        }
    }

    // Book.PivotCaches.Create(SourceType, SourceData) and .CreatePivotTable(TableDestination,
    // TableName) with their arguments made positional for the compatibility classes.
    void rewritePivots(const Statement& s)
    {
        for (int k = 1; k + 1 < size(s); ++k) {
            if (isWord(s, k, "PivotCaches") && isOp(s, k - 1, ".") && isOp(s, k + 1, ".") &&
                (isWord(s, k + 2, "Create") || isWord(s, k + 2, "Add")) && isOp(s, k + 3, "(")) {
                const int start = chainStart(s, k - 1);
                if (start < 0)
                    return;
                const int end = closeParen(s, k + 3);
                const auto args = arguments(s, k + 3, end);
                replace(s, start, end,
                        QStringLiteral("XlC_PivotCacheCreate(%1, %2)")
                            .arg(args.get(QStringLiteral("SourceType"), 0),
                                 args.get(QStringLiteral("SourceData"), 1)));
                constructs_.insert(QStringLiteral("PivotCaches"));
                k = end - 1;
            } else if (isWord(s, k, "CreatePivotTable") && isOp(s, k - 1, ".") && isOp(s, k + 1, "(")) {
                const int end = closeParen(s, k + 1);
                const auto args = arguments(s, k + 1, end);
                const QString name = args.get(QStringLiteral("TableName"), 1);
                replace(
                    s, k + 1, end,
                    QStringLiteral("(%1%2)").arg(args.get(QStringLiteral("TableDestination"), 0),
                                                 name.isEmpty() ? QString() : QStringLiteral(", ") + name));
                constructs_.insert(QStringLiteral("PivotCaches"));
                k = end - 1;
            }
        }
    }

    // Sheet.Hyperlinks.Count: the engine's collection fails on some links a
    // macro added (a file's address) and counted none of them before.
    void rewriteHyperlinkCount(const Statement& s)
    {
        for (int k = size(s) - 3; k > 0; --k) {
            if (!isWord(s, k, "Hyperlinks") || !isOp(s, k - 1, ".") || !isOp(s, k + 1, ".") ||
                !isWord(s, k + 2, "Count") || isOp(s, k + 3, "("))
                continue;
            const int start = isLeadingDot(s, k - 1) ? k - 1 : chainStart(s, k - 1);
            if (start < 0)
                continue;
            const QString sheet = objectText(s, start, k - 1);
            if (sheet.isEmpty())
                continue;
            replace(s, start, k + 3, QStringLiteral("XlC_HyperlinkCount(%1)").arg(sheet));
            constructs_.insert(QStringLiteral("Hyperlinks.Count"));
        }
    }

    // ".Add Anchor, Address, ..." and ".Count" inside "With Sheet.Hyperlinks", as
    // Sheet.Hyperlinks.Add and Sheet.Hyperlinks.Count.
    void rewriteHyperlinksInWith(const Statement& s)
    {
        const auto with = withStack_.empty() ? hyperlinkWiths_.end() : hyperlinkWiths_.find(withStack_.size() - 1);
        if (with == hyperlinkWiths_.end())
            return;
        const QString& sheet = with->second;
        if (isOp(s, 0, ".") && isWord(s, 1, "Add") && assignmentEnd(s) < 0) {
            const int end = isOp(s, 2, "(") ? closeParen(s, 2) : size(s);
            const QStringList values =
                arguments(s, 2, end).inOrder({QStringLiteral("Anchor"), QStringLiteral("Address"),
                                              QStringLiteral("SubAddress"), QStringLiteral("ScreenTip"),
                                              QStringLiteral("TextToDisplay")});
            replace(s, 0, end,
                    QStringLiteral("Call XlC_HyperlinkAdd(%1, %2)").arg(sheet, values.join(QStringLiteral(", "))));
            constructs_.insert(QStringLiteral("Hyperlinks.Add"));
            return;
        }
        for (int k = 1; k < size(s); ++k)
            if (isWord(s, k, "Count") && isOp(s, k - 1, ".") && isLeadingDot(s, k - 1) && !isOp(s, k + 1, "(")) {
                replace(s, k - 1, k + 1, QStringLiteral("XlC_HyperlinkCount(%1)").arg(sheet));
                constructs_.insert(QStringLiteral("Hyperlinks.Count"));
            }
    }

    // R.RemoveDuplicates Columns, Header and Sheet.Hyperlinks.Add Anchor, Address, ...
    // with their arguments made positional.
    void rewriteRangeCalls(const Statement& s)
    {
        for (int k = 1; k < size(s); ++k) {
            const bool duplicates = isWord(s, k, "RemoveDuplicates") && isOp(s, k - 1, ".");
            const bool hyperlink = isWord(s, k, "Hyperlinks") && isOp(s, k - 1, ".") && isOp(s, k + 1, ".") &&
                                   isWord(s, k + 2, "Add");
            if (!duplicates && !hyperlink)
                continue;
            const auto owner = ownerOf(s, k - 1);
            if (!owner)
                return;
            const int start = owner->start;
            const QString& object = owner->object;
            const int argsAt = duplicates ? k + 1 : k + 3;
            const int end = isOp(s, argsAt, "(") ? closeParen(s, argsAt) : size(s);
            const auto args = arguments(s, argsAt, end);
            const QStringList names =
                duplicates ? QStringList{QStringLiteral("Columns"), QStringLiteral("Header")}
                           : QStringList{QStringLiteral("Anchor"), QStringLiteral("Address"),
                                         QStringLiteral("SubAddress"), QStringLiteral("ScreenTip"),
                                         QStringLiteral("TextToDisplay")};
            const QStringList values = args.inOrder(names);
            const QString call =
                QStringLiteral("%1(%2%3)")
                    .arg(duplicates ? QStringLiteral("XlC_RemoveDuplicates")
                                    : QStringLiteral("XlC_HyperlinkAdd"),
                         object,
                         values.isEmpty() ? QString()
                                          : QStringLiteral(", ") + values.join(QStringLiteral(", ")));
            const bool statementCall = start == 0 && assignmentEnd(s) < 0;
            replace(s, start, end, statementCall ? QStringLiteral("Call ") + call : call);
            constructs_.insert(duplicates ? QStringLiteral("RemoveDuplicates")
                                          : QStringLiteral("Hyperlinks.Add"));
            return;
        }
    }

    // Filters the engine gets wrong, done by the compatibility AutoFilter:
    // R.AutoFilter Field, ... (the engine drops the other columns' criteria and
    // cannot apply Operator:=xlFilterDynamic or xlFilterValues); Sheet.AutoFilter
    // (missing: error 423) with its Filters, Range and ShowAllData;
    // Sheet.ShowAllData and Sheet.FilterMode (missing as well).
    bool rewriteFilters(const Statement& s)
    {
        const int assigned = assignmentEnd(s);
        for (int k = 1; k < size(s); ++k) {
            // Filter.On: a keyword to the engine's Basic.
            if (isWord(s, k, "On") && isOp(s, k - 1, ".") && isOp(s, k - 2, ")") &&
                isWord(s, openParen(s, k - 2) - 1, "Filters"))
                out_[s.tokens[k]] = QStringLiteral("IsOn");
            if (!isOp(s, k - 1, "."))
                continue;
            const bool object =
                isWord(s, k, "AutoFilter") &&
                (isOp(s, k + 1, ".") || isWord(s, k + 1, "Is") ||
                 (k + 1 == size(s) && (isWord(s, 0, "With") || (isWord(s, 0, "Set") && assigned < k))));
            const bool mode = isWord(s, k, "FilterMode") && !isOp(s, k + 1, "=") && !isOp(s, k + 1, ".");
            if (!object && !mode)
                continue;
            const auto owner = ownerOf(s, k - 1);
            if (!owner)
                continue;
            replace(s, owner->start, k + 1,
                    (object ? QStringLiteral("XlC_AutoFilterOf(%1)") : QStringLiteral("XlC_FilterMode(%1)"))
                        .arg(owner->object));
            constructs_.insert(QStringLiteral("AutoFilter"));
        }
        if (const int k = methodCall(s, "ShowAllData");
            k >= 0 && k + 1 == size(s) && !isWord(s, k - 2, "AutoFilter")) {
            if (const auto owner = ownerOf(s, k - 1); owner && owner->start == 0) {
                replace(s, 0, size(s), QStringLiteral("XlC_ShowAllData %1").arg(owner->object));
                constructs_.insert(QStringLiteral("AutoFilter"));
                return true;
            }
        }
        const int k = methodCall(s, "AutoFilter");
        if (k < 0 || k + 1 == size(s))
            return false;
        const auto args = arguments(s, k + 1);
        const QString op = args.get(QStringLiteral("Operator"), 2);
        const bool dynamic = op.compare(QLatin1String("xlFilterDynamic"), Qt::CaseInsensitive) == 0 ||
                             op == QLatin1String("11");
        const bool values =
            op.compare(QLatin1String("xlFilterValues"), Qt::CaseInsensitive) == 0 || op == QLatin1String("7");
        const auto owner = ownerOf(s, k - 1);
        if (!owner || owner->start != 0 ||
            (!dynamic && !values && !args.get(QStringLiteral("VisibleDropDown"), 4).isEmpty()))
            return false;
        if ((dynamic || values) && !args.get(QStringLiteral("Criteria2"), 3).isEmpty())
            replace(s, 0, size(s),
                    QStringLiteral("XlC_Unsupported \"Range.AutoFilter with Criteria2 and Operator:=%1\"")
                        .arg(dynamic ? QStringLiteral("xlFilterDynamic") : QStringLiteral("xlFilterValues")));
        else
            replace(s, 0, size(s),
                    QStringLiteral("XlC_AutoFilter ") +
                        (QStringList{owner->object} +
                         args.inOrder({QStringLiteral("Field"), QStringLiteral("Criteria1"),
                                       QStringLiteral("Operator"), QStringLiteral("Criteria2")}))
                            .join(QStringLiteral(", ")));
        constructs_.insert(QStringLiteral("AutoFilter"));
        return true;
    }

    // X.SeriesCollection: the engine has no series objects (error 91), so the
    // collection and its series are the compatibility classes over the chart's
    // data series. X.SeriesCollection(i) takes its item, and For Each its items.
    void rewriteSeriesCollections(const Statement& s)
    {
        const bool forEach = isWord(s, 0, "For") && isWord(s, 1, "Each");
        for (int k = 1; k < size(s); ++k) {
            if (!isWord(s, k, "SeriesCollection") || !isOp(s, k - 1, "."))
                continue;
            const auto chart = ownerOf(s, k - 1);
            if (!chart)
                continue;
            replace(s, chart->start, k + 1, QStringLiteral("XlC_SeriesCollection(%1)").arg(chart->object));
            if (isOp(s, k + 1, "("))
                out_[s.tokens[k + 1]] = QStringLiteral(".Item(");
            else if (forEach && k + 1 == size(s))
                out_[s.tokens[k]] = QStringLiteral(".Items()");
            constructs_.insert(QStringLiteral("Chart.SeriesCollection"));
        }
        rewriteTrendlinesAdd(s);
    }

    // Trendlines.Add with named arguments: positional ones for the compatibility
    // class, whose first parameter cannot be called Type in Basic.
    void rewriteTrendlinesAdd(const Statement& s)
    {
        for (int k = 1; k + 3 < size(s); ++k) {
            if (!isWord(s, k, "Trendlines") || !isOp(s, k - 1, ".") || !isOp(s, k + 1, ".") ||
                !isWord(s, k + 2, "Add"))
                continue;
            const bool call = isOp(s, k + 3, "(");
            const int end = call ? closeParen(s, k + 3) : size(s);
            const auto args = arguments(s, k + 3, end);
            if (args.named.empty())
                return;
            const QStringList values = args.inOrder(
                {QStringLiteral("Type"), QStringLiteral("Order"), QStringLiteral("Period"), QStringLiteral("Forward"),
                 QStringLiteral("Backward"), QStringLiteral("Intercept"), QStringLiteral("DisplayEquation"),
                 QStringLiteral("DisplayRSquared"), QStringLiteral("Name")});
            const QString list = values.join(QStringLiteral(", "));
            replace(s, k + 3, end, call ? QStringLiteral("(%1)").arg(list) : list);
            return;
        }
    }

    // A label that GoTo or Resume jumps to can close a loop of its own: passing
    // it counts toward the run's time limit like a loop's end.
    void countJumpTargets()
    {
        std::set<QString> targets;
        for (const auto& s : module_.statements)
            if ((isWord(s, 0, "GoTo") || isWord(s, 0, "Resume")) && size(s) == 2 &&
                tok(s, 1).kind == TokenKind::Identifier)
                targets.insert(tok(s, 1).text.toLower());
        for (const auto& s : module_.statements) {
            if (size(s) != 1 || tok(s, 0).kind != TokenKind::Identifier ||
                !targets.count(tok(s, 0).text.toLower()))
                continue;
            int before = s.tokens[0] - 1, after = s.tokens[0] + 1;
            while (before >= 0 && tokens_[before].kind == TokenKind::Whitespace)
                --before;
            while (after < static_cast<int>(tokens_.size()) && tokens_[after].kind == TokenKind::Whitespace)
                ++after;
            const bool lineStart = before < 0 || tokens_[before].kind == TokenKind::Newline;
            if (!lineStart || after >= static_cast<int>(tokens_.size()) ||
                tokens_[after].text != QLatin1String(":"))
                continue;
            out_[after] +=
                QStringLiteral("\nXlC_TickCount = XlC_TickCount + 1\nIf XlC_TickCount > 255 Then XlC_Tick\n");
            constructs_.insert(QStringLiteral("loop time limit"));
        }
    }

    void rewriteStatement(const Statement& s)
    {
        if (s.tokens.empty())
            return;
        if (rewriteFilters(s))
            return;
        hoistChartObjectAdd(s);
        rewriteSeriesCollections(s);
        rewriteHyperlinkCount(s);
        rewriteRangeCalls(s);
        rewritePivots(s);
        rewriteFormatConditions(s);
        rewriteListObjects(s);
        rewriteFindAndTextToColumns(s);
        const Token& first = tok(s, 0);
        if (first.is("With")) {
            rewriteWith(s);
            return;
        }
        if (first.is("End") && isWord(s, 1, "With")) {
            if (!withStack_.empty())
                withStack_.pop_back();
            while (!axisWiths_.empty() && axisWiths_.back().first >= withStack_.size())
                axisWiths_.pop_back();
            chartObjectWiths_.erase(withStack_.size());
            hyperlinkWiths_.erase(withStack_.size());
            return;
        }
        rewriteHyperlinksInWith(s);
        rewriteChartPlaceReadsInWith(s);
        rewriteSplitCountReads(s);
        if (first.is("Next") || first.is("Loop") || first.is("Wend")) {
            // Loops check the run's time limit, so a loop that never ends is stopped.
            // Counted inline (a call costs much on the engine); own lines, so that
            // the one-line If cannot take the loop's end with it.
            out_[s.tokens[0]] =
                QStringLiteral("XlC_TickCount = XlC_TickCount + 1\nIf XlC_TickCount > 255 Then XlC_Tick\n") +
                out_[s.tokens[0]];
            constructs_.insert(QStringLiteral("loop time limit"));
            return;
        }
        if (first.is("Debug") && isOp(s, 1, ".") && isWord(s, 2, "Print")) {
            rewriteDebugPrint(s);
            return;
        }
        if (first.is("For") && isWord(s, 1, "Each")) {
            const int in = findTopLevel(tokens_, s, "In");
            if (in > 0 && in + 2 == size(s) && isDictionary(s, in + 1)) {
                out_[s.tokens[in + 1]] += QStringLiteral(".Keys");
                constructs_.insert(QStringLiteral("Scripting.Dictionary"));
            } else if (in > 0 && in + 3 < size(s) && isOp(s, size(s) - 2, ".") &&
                       (isWord(s, size(s) - 1, "ListColumns") || isWord(s, size(s) - 1, "ListRows"))) {
                // The compatibility collections cannot be enumerated: their items as an array.
                out_[s.tokens[size(s) - 1]] += QStringLiteral(".Items()");
                constructs_.insert(QStringLiteral("ListObjects"));
            }
            return;
        }
        const int at = (first.is("Set") || first.is("Let")) ? 1 : 0;
        if (first.kind == TokenKind::Keyword && at == 0 && !first.is("Me"))
            return;
        const int eq = findTopLevel(tokens_, s, "=", at);
        if (eq > at && eq + 1 < size(s))
            rewriteAssignment(s, at, eq);
        else
            rewriteCall(s);
    }

    void rewriteWith(const Statement& s)
    {
        const QString expression = text(s, 1, size(s));
        chartObjectWiths_.erase(withStack_.size());
        hyperlinkWiths_.erase(withStack_.size());
        if (size(s) > 3 && isWord(s, size(s) - 1, "Hyperlinks") && isOp(s, size(s) - 2, "."))
            hyperlinkWiths_[withStack_.size()] = text(s, 1, size(s) - 2).trimmed();
        if (size(s) == 2 && tok(s, 1).kind == TokenKind::Identifier) {
            if (isChartObjectName(s.procedure, tok(s, 1).text))
                chartObjectWiths_.insert(withStack_.size());
            withStack_.push_back(expression);
            return;
        }
        if (endsWithChartObject(s, 1))
            chartObjectWiths_.insert(withStack_.size());
        rememberAxisWith(s);
        // The engine evaluates a With expression again at every member access
        // ("With Worksheets.Add" would add a sheet each time): evaluate it once.
        const QString temp = kWithPrefix + QString::number(++withCount_);
        const bool validation =
            size(s) > 3 && isWord(s, size(s) - 1, "Validation") && isOp(s, size(s) - 2, ".");
        const QString target = validation ? text(s, 1, size(s) - 2) : expression;
        replace(s, 0, size(s),
                QStringLiteral("Set %1 = %2: With %1%3")
                    .arg(temp, target, validation ? QStringLiteral(".Validation") : QString()));
        withStack_.push_back(validation ? temp + QStringLiteral(".Validation") : temp);
        constructs_.insert(QStringLiteral("With block"));
    }

    // "With X.Axes(Type[, AxisGroup])": its HasTitle and AxisTitle.Text are the chart's axis titles.
    void rememberAxisWith(const Statement& s)
    {
        while (!axisWiths_.empty() && axisWiths_.back().first >= withStack_.size())
            axisWiths_.pop_back();
        const int close = size(s) - 1;
        if (close < 4 || !isOp(s, close, ")"))
            return;
        const int open = openParen(s, close);
        if (open < 3 || !isWord(s, open - 1, "Axes") || !isOp(s, open - 2, "."))
            return;
        int comma = open + 1;
        while (comma < close && !isOp(s, comma, ","))
            comma = isOp(s, comma, "(") ? closeParen(s, comma) : comma + 1;
        const QString chart = objectText(s, 1, open - 2);
        if (!chart.isEmpty())
            axisWiths_.emplace_back(withStack_.size(), chart + QStringLiteral(", ") + text(s, open + 1, comma).trimmed());
    }

    // "X.ChartObjects.Add(…).Chart.…" in one statement: the engine evaluates the
    // Add again for the member after it and makes two charts. Added once, into a
    // temporary, before the statement.
    void hoistChartObjectAdd(const Statement& s)
    {
        if (isWord(s, 0, "With"))
            return;
        for (int k = 1; k + 3 < size(s); ++k) {
            if (!isWord(s, k, "ChartObjects") || !isOp(s, k - 1, ".") || !isOp(s, k + 1, ".") ||
                !isWord(s, k + 2, "Add") || !isOp(s, k + 3, "("))
                continue;
            const int close = closeParen(s, k + 3);
            const int start = chainStart(s, k - 1);
            if (!isOp(s, close, ".") || start < 0 || isOp(s, start, "."))
                return;
            const QString temp = kWithPrefix + QString::number(++withCount_);
            const QString added = text(s, start, close).trimmed();
            replace(s, start, close, temp);
            // On the trivia before the statement, out of reach of the statement's own rewrites.
            const int before = s.tokens[0] - 1;
            const QString hoisted = QStringLiteral("Set %1 = %2: ").arg(temp, added);
            if (before >= 0)
                out_[before] += hoisted;
            else
                out_[s.tokens[0]].prepend(hoisted);
            constructs_.insert(QStringLiteral("ChartObjects.Add"));
            return;
        }
    }

    // ".Left" read in a With block over a ChartObject (its assignment is rewritten
    // with the other assignments).
    void rewriteChartPlaceReadsInWith(const Statement& s)
    {
        if (withStack_.empty() || !chartObjectWiths_.contains(withStack_.size() - 1))
            return;
        const int target = assignmentEnd(s);
        for (int k = std::max(target, 0) + 1; k < size(s); ++k)
            if (const auto chart = chartOfPlace(s, k); chart && chart->start == k - 1) {
                replace(s, k - 1, k + 1,
                        QStringLiteral("XlC_ChartPlace(%1, \"%2\")").arg(chart->object, tok(s, k).text));
                constructs_.insert(QStringLiteral("ChartObject position"));
            }
    }

    // Window.SplitRow/SplitColumn reads: the engine reads a frozen split through
    // pixels, a row off at some zooms.
    void rewriteSplitCountReads(const Statement& s)
    {
        for (int k = std::max(assignmentEnd(s), 0) + 1; k < size(s); ++k) {
            if (!(isWord(s, k, "SplitRow") || isWord(s, k, "SplitColumn")) || !isOp(s, k - 1, ".") ||
                isOp(s, k + 1, "("))
                continue;
            const auto window = ownerOf(s, k - 1);
            if (!window || !window->object.endsWith(QLatin1String("Window"), Qt::CaseInsensitive))
                continue;
            replace(s, window->start, k + 1,
                    QStringLiteral("XlC_SplitCount(%1, %2)")
                        .arg(window->object,
                             isWord(s, k, "SplitRow") ? QStringLiteral("True") : QStringLiteral("False")));
            constructs_.insert(QStringLiteral("Window.FreezePanes"));
        }
    }

    // The object part of a member chain: a leading "." refers to the With object,
    // and an empty chain (only the member's own dot) is the With object itself.
    QString objectText(const Statement& s, int from, int to) const
    {
        QString object = text(s, from, to).trimmed();
        if (isOp(s, from, ".") && !withStack_.empty())
            object = withStack_.back() + object;
        return object;
    }

    // The member chain that owns the member after the "." at `dot`: its first
    // token and object text (the With object for a leading "."); nothing when it
    // is no plain chain or has no object.
    std::optional<Owner> ownerOf(const Statement& s, int dot) const
    {
        const int start = chainStart(s, dot);
        if (start < 0 && isLeadingDot(s, dot) && (dot == 0 || !isOp(s, dot - 1, ".")) && !withStack_.empty())
            return Owner{dot, withStack_.back()}; // ".FindNext(c)": the With object's own member
        if (start < 0)
            return std::nullopt;
        QString object = objectText(s, start, dot);
        if (object.isEmpty())
            return std::nullopt;
        return Owner{start, std::move(object)};
    }

    void rewriteAssignment(const Statement& s, int at, int eq)
    {
        const int last = eq - 1; // the member being assigned
        const QString rhs = text(s, eq + 1, size(s)).trimmed();
        const bool member = isOp(s, last - 1, ".");
        if (member && rewriteUnionAssignment(s, at, eq, rhs))
            return;
        if (member && at == 0) {
            if (const auto chart = chartOfPlace(s, last); chart && chart->start == 0) {
                replace(s, 0, size(s),
                        QStringLiteral("XlC_SetChartPlace %1, \"%2\", %3")
                            .arg(chart->object, tok(s, last).text, rhs));
                constructs_.insert(QStringLiteral("ChartObject position"));
                return;
            }
        }
        if (member &&
            (isWord(s, last, "Formula") || isWord(s, last, "Formula2") || isWord(s, last, "Value"))) {
            if (last - 1 == at && withStack_.empty())
                return;
            const QString object = last - 1 == at ? withStack_.back() : objectText(s, at, last - 1);
            const bool formula = !isWord(s, last, "Value");
            replace(s, 0, size(s),
                    QStringLiteral("%1 %2, %3")
                        .arg(formula ? QStringLiteral("XlC_SetFormula") : QStringLiteral("XlC_SetValue"),
                             object, rhs));
            constructs_.insert(formula ? QStringLiteral("Range.Formula") : QStringLiteral("Range.Value"));
            return;
        }
        if (member && (isWord(s, last, "FreezePanes") || isWord(s, last, "SplitRow") ||
                       isWord(s, last, "SplitColumn"))) {
            // The engine freezes at the middle of the window instead of at the active
            // cell, and a split moved while frozen stops being frozen.
            const QString window = objectText(s, at, last - 1);
            if (!window.isEmpty()) {
                if (isWord(s, last, "FreezePanes"))
                    replace(s, 0, size(s), QStringLiteral("XlC_FreezePanes %1, %2").arg(window, rhs));
                else
                    replace(s, 0, size(s),
                            QStringLiteral("XlC_SplitAt %1, %2, %3")
                                .arg(window,
                                     isWord(s, last, "SplitRow") ? QStringLiteral("True")
                                                                 : QStringLiteral("False"),
                                     rhs));
                constructs_.insert(QStringLiteral("Window.FreezePanes"));
            }
            return;
        }
        if (member && isWord(s, last, "AutoFilterMode")) {
            // The engine reads back False but keeps the filter and its hidden rows.
            const QString sheet = objectText(s, at, last - 1);
            if (!sheet.isEmpty()) {
                replace(s, 0, size(s), QStringLiteral("XlC_AutoFilterMode %1, %2").arg(sheet, rhs));
                constructs_.insert(QStringLiteral("AutoFilterMode"));
            }
            return;
        }
        if (member && isWord(s, last, "Color") && isWord(s, last - 2, "Tab") && isOp(s, last - 3, ".")) {
            const QString sheet = objectText(s, at, last - 3);
            if (!sheet.isEmpty()) {
                replace(s, 0, size(s), QStringLiteral("XlC_SetTabColor %1, %2").arg(sheet, rhs));
                constructs_.insert(QStringLiteral("Tab.Color"));
            }
            return;
        }
        if (member && isWord(s, last, "Function") && constructs_.contains(QStringLiteral("PivotCaches"))) {
            const QString field = objectText(s, at, last - 1);
            if (!field.isEmpty())
                replace(s, 0, size(s), QStringLiteral("%1.AggregateWith %2").arg(field, rhs));
            return;
        }
        // HasTitle and AxisTitle.Text in a With block over Chart.Axes(…).
        if (isOp(s, at, ".") && !axisWiths_.empty() && axisWiths_.back().first + 1 == withStack_.size() &&
            ((isWord(s, last, "HasTitle") && last == at + 1) ||
             (isWord(s, last, "Text") && isWord(s, at + 1, "AxisTitle") && last == at + 3))) {
            const auto& [depth, axis] = axisWiths_.back();
            replace(s, 0, size(s),
                    isWord(s, last, "HasTitle") ? QStringLiteral("If %1 Then XlC_AxisTitle %2").arg(rhs, axis)
                                                : QStringLiteral("XlC_AxisTitle %1, %2").arg(axis, rhs));
            constructs_.insert(QStringLiteral("Chart.Axes titles"));
            return;
        }
        // Chart members the engine lacks: legend position, axis titles, data labels.
        if (member && isWord(s, last, "Position") && isWord(s, last - 2, "Legend") &&
            isOp(s, last - 3, ".")) {
            const QString chart = objectText(s, at, last - 3);
            if (!chart.isEmpty()) {
                replace(s, 0, size(s), QStringLiteral("XlC_LegendPosition %1, %2").arg(chart, rhs));
                constructs_.insert(QStringLiteral("Chart.Legend"));
            }
            return;
        }
        if (member &&
            (isWord(s, last, "HasTitle") || (isWord(s, last, "Text") && isWord(s, last - 2, "AxisTitle")))) {
            const int title = isWord(s, last, "HasTitle") ? last - 1 : last - 3; // the "." after Axes(...)
            if (isOp(s, title, ".") && isOp(s, title - 1, ")")) {
                const int open = openParen(s, title - 1);
                if (open > 0 && isWord(s, open - 1, "Axes") && isOp(s, open - 2, ".")) {
                    const QString chart = objectText(s, at, open - 2);
                    // Axes(Type, AxisGroup): the primary axes are the only ones.
                    int comma = open + 1;
                    while (comma < title - 1 && !isOp(s, comma, ","))
                        comma = isOp(s, comma, "(") ? closeParen(s, comma) : comma + 1;
                    const QString axis = text(s, open + 1, comma).trimmed();
                    if (!chart.isEmpty()) {
                        if (isWord(s, last, "HasTitle"))
                            replace(s, 0, size(s),
                                    QStringLiteral("If %1 Then XlC_AxisTitle %2, %3").arg(rhs, chart, axis));
                        else
                            replace(s, 0, size(s),
                                    QStringLiteral("XlC_AxisTitle %1, %2, %3").arg(chart, axis, rhs));
                        constructs_.insert(QStringLiteral("Chart.Axes titles"));
                    }
                }
            }
            return;
        }
        if (member && isWord(s, last, "ChartType")) {
            // The engine draws column charts as horizontal bars: set the orientation from the type.
            const QString chart = objectText(s, at, last - 1);
            if (!chart.isEmpty()) {
                out_[s.tokens[size(s) - 1]] += QStringLiteral(": XlC_FixChart %1, %2").arg(chart, rhs);
                constructs_.insert(QStringLiteral("Chart.ChartType"));
            }
            return;
        }
        if (member && isWord(s, last, "Name") && isOp(s, last - 2, ")")) {
            const int open = openParen(s, last - 2);
            if (open > at && (isWord(s, open - 1, "Range") || isWord(s, open - 1, "Cells"))) {
                replace(s, 0, size(s),
                        QStringLiteral("XlC_NameRange %1, %2").arg(objectText(s, at, last - 1), rhs));
                constructs_.insert(QStringLiteral("Range.Name"));
            }
            return;
        }
        if (member && lineStyleNeedsWeight(s, at, last, rhs)) {
            out_[s.tokens[size(s) - 1]] +=
                QStringLiteral(": %1.Weight = xlThin").arg(text(s, at, last - 1).trimmed());
            return;
        }
        // d(key) = value and d.Item(key) = value on a dictionary.
        if (isDictionary(s, at) && isOp(s, at + 1, "(")) {
            const int close = closeParen(s, at + 1);
            if (close == eq) {
                const QString key = text(s, at + 2, close - 1);
                // d(k) = d(k) + x, the sum by group: one call instead of two.
                if (isDictionary(s, eq + 1) &&
                    tok(s, eq + 1).text.compare(tok(s, at).text, Qt::CaseInsensitive) == 0 &&
                    isOp(s, eq + 2, "(")) {
                    const int readClose = closeParen(s, eq + 2);
                    // The same key as written (its reads are rewritten on the right only):
                    // evaluated once, with the right side's rewriting.
                    if (sameTokens(s, at + 2, close - 1, eq + 3, readClose - 1) && isOp(s, readClose, "+") &&
                        readClose + 1 < size(s) && onlyArithmetic(s, readClose + 1)) {
                        replace(s, 0, size(s),
                                QStringLiteral("%1.AddTo %2, %3")
                                    .arg(tok(s, at).text, text(s, eq + 3, readClose - 1),
                                         text(s, readClose + 1, size(s)).trimmed()));
                        return;
                    }
                }
                replace(s, 0, size(s), QStringLiteral("%1.SetItem %2, %3").arg(tok(s, at).text, key, rhs));
                return;
            }
        }
        if (isDictionary(s, at) && isOp(s, at + 1, ".") && isWord(s, at + 2, "Item") &&
            isOp(s, at + 3, "(") && closeParen(s, at + 3) == eq) {
            replace(s, 0, size(s),
                    QStringLiteral("%1.SetItem %2, %3").arg(tok(s, at).text, text(s, at + 4, eq - 1), rhs));
            constructs_.insert(QStringLiteral("Scripting.Dictionary"));
        }
    }

    // Whether statement tokens [a, aEnd) and [b, bEnd) are the same words and symbols.
    bool sameTokens(const Statement& s, int a, int aEnd, int b, int bEnd) const
    {
        if (aEnd - a != bEnd - b || a >= aEnd)
            return false;
        for (int k = 0; k < aEnd - a; ++k)
            if (tok(s, a + k).kind != tok(s, b + k).kind ||
                tok(s, a + k).text.compare(tok(s, b + k).text, Qt::CaseInsensitive) != 0)
                return false;
        return true;
    }

    // Whether the tokens from `from` bind tighter than "+" (no "&", comparison or logic at top level).
    bool onlyArithmetic(const Statement& s, int from) const
    {
        int depth = 0;
        for (int k = from; k < size(s); ++k) {
            depth += isOp(s, k, "(") ? 1 : isOp(s, k, ")") ? -1 : 0;
            if (depth > 0)
                continue;
            const Token& t = tok(s, k);
            if (t.kind == TokenKind::Operator &&
                (t.text == QLatin1String("&") || t.text.contains(QLatin1Char('=')) ||
                 t.text.contains(QLatin1Char('<')) || t.text.contains(QLatin1Char('>'))))
                return false;
            if (t.kind == TokenKind::Keyword && (t.is("And") || t.is("Or") || t.is("Xor") || t.is("Like") ||
                                                 t.is("Is") || t.is("Imp") || t.is("Eqv") || t.is("Not")))
                return false;
        }
        return true;
    }

    // A line style alone saves no border on the engine: such an assignment to
    // Borders (tokens [from, last]) gets Excel's default weight too.
    bool lineStyleNeedsWeight(const Statement& s, int from, int last, const QString& rhs)
    {
        if (!isWord(s, last, "LineStyle") || procedureSetsWeight(s.procedure))
            return false;
        bool borders = false;
        for (int k = from; k < last; ++k)
            borders = borders || isWord(s, k, "Borders");
        if (!borders || (rhs.compare(QLatin1String("xlContinuous"), Qt::CaseInsensitive) != 0 &&
                         rhs != QLatin1String("1")))
            return false;
        constructs_.insert(QStringLiteral("Borders.LineStyle"));
        return true;
    }

    bool procedureSetsWeight(int procedure) const
    {
        for (const auto& s : module_.statements)
            if (s.procedure == procedure)
                for (int k = 1; k < size(s); ++k)
                    if (isWord(s, k, "Weight") && isOp(s, k - 1, "."))
                        return true;
        return false;
    }

    // Arguments of a call statement from `from`: positional values and named ones
    // ("Name:=value"), as text.
    struct Arguments {
        QStringList positional;
        std::map<QString, QString> named; // lower-case name -> value
        QString get(const QString& name, int position) const
        {
            const auto it = named.find(name.toLower());
            if (it != named.end())
                return it->second;
            return position < positional.size() ? positional[position] : QString();
        }
        // The values of `names` in their order, for a call that takes them by
        // position: missing ones in between are Empty, missing ones at the end go.
        QStringList inOrder(const QStringList& names) const
        {
            QStringList values;
            for (int i = 0; i < names.size(); ++i)
                values << get(names[i], i);
            while (!values.isEmpty() && values.back().isEmpty())
                values.removeLast();
            for (auto& value : values)
                if (value.isEmpty())
                    value = QStringLiteral("Empty");
            return values;
        }
    };
    Arguments arguments(const Statement& s, int from, int end = -1) const
    {
        Arguments args;
        int k = from;
        if (end < 0)
            end = size(s);
        if (isOp(s, k, "(") && closeParen(s, k) == end) {
            ++k; // Call-style parentheses
            --end;
        }
        while (k < end) {
            int comma = findTopLevel(tokens_, s, ",", k);
            if (comma < 0 || comma > end)
                comma = end;
            if (isOp(s, k + 1, ":="))
                args.named[tok(s, k).text.toLower()] = text(s, k + 2, comma).trimmed();
            else
                args.positional << text(s, k, comma).trimmed();
            k = comma + 1;
        }
        return args;
    }

    // Index of `method` when the statement is a call of it on a member chain
    // ("X.Y.method args" or ".method args" in a With block), or -1.
    int methodCall(const Statement& s, const char* method) const
    {
        int k = 1;
        while (k < size(s) && !(isWord(s, k, method) && isOp(s, k - 1, ".")))
            ++k;
        if (k >= size(s) || (k > 1 && chainStart(s, k - 1) != 0) || isOp(s, k + 1, ".") ||
            isOp(s, k + 1, "="))
            return -1;
        return k;
    }

    // X.Protect: the engine's own writes ignore protection, so from here on the
    // compatibility writes check it (Excel lets a macro write only with
    // UserInterfaceOnly:=True).
    bool rewriteProtect(const Statement& s)
    {
        const int k = methodCall(s, "Protect");
        if (k < 0)
            return false;
        const QString macroMayWrite = arguments(s, k + 1).get(QStringLiteral("UserInterfaceOnly"), 4);
        if (macroMayWrite.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0) {
            out_[s.tokens[size(s) - 1]] += QStringLiteral(": XlC_Protected = True");
            constructs_.insert(QStringLiteral("Worksheet.Protect"));
        }
        return true;
    }

    // X.Close of a workbook: the engine closes it only when the macro ends, so
    // the compatibility code remembers it for Workbooks.Count. A window's Close
    // is left alone.
    bool rewriteWorkbookClose(const Statement& s)
    {
        const int k = methodCall(s, "Close");
        if (k < 0)
            return false;
        const QString book = objectText(s, 0, k - 1);
        if (book.isEmpty() || book.contains(QLatin1String("Window"), Qt::CaseInsensitive))
            return false;
        out_[s.tokens[0]].prepend(QStringLiteral("XlC_Closing %1: ").arg(book));
        constructs_.insert(QStringLiteral("Workbook.Close"));
        return true;
    }

    void rewriteCall(const Statement& s)
    {
        if (rewriteUnionCall(s) || rewriteProtect(s) || rewriteWorkbookClose(s))
            return;
        // After SetSourceData the engine resets the orientation too.
        for (int k = 0; k < size(s); ++k) {
            if (isWord(s, k, "SetSourceData") && isOp(s, k - 1, ".") && !isOp(s, k + 1, ".")) {
                const QString chart = objectText(s, 0, k - 1);
                const QString source = arguments(s, k + 1).get(QStringLiteral("Source"), 0);
                // The engine fails on a multi-area source (a Union, a range of
                // "A1:A11,D1:D11" or a name of one) with a message that names nothing.
                if (!source.isEmpty()) {
                    out_[s.tokens[0]].prepend(
                        QStringLiteral("XlC_NeedOneArea \"Chart.SetSourceData\", %1: ").arg(source));
                    constructs_.insert(QStringLiteral("Union"));
                }
                if (!chart.isEmpty()) {
                    // The engine copies the cells into the chart: link the chart to them instead.
                    const QString plotBy = arguments(s, k + 1).get(QStringLiteral("PlotBy"), 1);
                    if (!source.isEmpty())
                        out_[s.tokens[size(s) - 1]] += QStringLiteral(": XlC_LinkChart %1, %2%3")
                                                           .arg(chart, source,
                                                                plotBy.isEmpty() ? QString()
                                                                                 : QStringLiteral(", ") + plotBy);
                    out_[s.tokens[size(s) - 1]] += QStringLiteral(": XlC_FixChart %1").arg(chart);
                    constructs_.insert(QStringLiteral("Chart.ChartType"));
                }
                return;
            }
            // Names.Add with a constant: the engine adds only references.
            if (isWord(s, k, "Names") && isOp(s, k + 1, ".") && isWord(s, k + 2, "Add")) {
                const auto args = arguments(s, k + 3);
                const QString name = args.get(QStringLiteral("Name"), 0);
                const QString refersTo = args.get(QStringLiteral("RefersTo"), 1);
                if (!name.isEmpty() && !refersTo.isEmpty()) {
                    out_[s.tokens[size(s) - 1]] +=
                        QStringLiteral(": XlC_EnsureName %1, %2").arg(name, refersTo);
                    constructs_.insert(QStringLiteral("Names.Add"));
                }
                return;
            }
            // Copying the visible cells of a filtered range.
            if (isWord(s, k, "SpecialCells") && isOp(s, k + 1, "(") && isOp(s, k - 1, ".")) {
                const int close = closeParen(s, k + 1);
                const QString kind = text(s, k + 2, close - 1).trimmed();
                if ((kind.compare(QLatin1String("xlCellTypeVisible"), Qt::CaseInsensitive) == 0 ||
                     kind == QLatin1String("12")) &&
                    isOp(s, close, ".") && isWord(s, close + 1, "Copy") && close + 2 < size(s)) {
                    const auto args = arguments(s, close + 2);
                    const QString destination = args.get(QStringLiteral("Destination"), 0);
                    replace(
                        s, 0, size(s),
                        QStringLiteral("XlC_CopyVisible %1, %2").arg(objectText(s, 0, k - 1), destination));
                    constructs_.insert(QStringLiteral("SpecialCells(xlCellTypeVisible).Copy"));
                }
                return;
            }
        }

        int add = -1;
        for (int k = 0; k + 2 < size(s); ++k)
            if (isWord(s, k, "Validation") && isOp(s, k + 1, ".") && isWord(s, k + 2, "Add"))
                add = k;
        const bool inValidationWith = isOp(s, 0, ".") && isWord(s, 1, "Add") && !withStack_.empty() &&
                                      withStack_.back().endsWith(QLatin1String(".Validation"));
        if (add < 0 && !inValidationWith)
            return;
        const int argsFrom = inValidationWith ? 2 : add + 3;
        QString kind, formula1;
        int position = 0;
        for (int k = argsFrom; k < size(s); ++k) {
            const int comma = [&] {
                const int c = findTopLevel(tokens_, s, ",", k);
                return c < 0 ? size(s) : c;
            }();
            const bool named = isOp(s, k + 1, ":=");
            const QString name = named ? tok(s, k).text : QString();
            const QString value = text(s, named ? k + 2 : k, comma).trimmed();
            if ((named && name.compare(QLatin1String("Type"), Qt::CaseInsensitive) == 0) ||
                (!named && position == 0))
                kind = value.toLower();
            if ((named && name.compare(QLatin1String("Formula1"), Qt::CaseInsensitive) == 0) ||
                (!named && position == 3))
                formula1 = value;
            ++position;
            k = comma;
        }
        const QString range = inValidationWith
                                  ? withStack_.back().chopped(QStringLiteral(".Validation").size())
                                  : objectText(s, 0, add - 1);
        // Kinds the engine's own Add throws on, naming nothing: decimal, date,
        // time, text length, custom, input only.
        static const QStringList otherKinds = {QStringLiteral("xlvalidatedecimal"),
                                               QStringLiteral("xlvalidatedate"),
                                               QStringLiteral("xlvalidatetime"),
                                               QStringLiteral("xlvalidatetextlength"),
                                               QStringLiteral("xlvalidatecustom"),
                                               QStringLiteral("xlvalidateinputonly"),
                                               QStringLiteral("0"),
                                               QStringLiteral("2"),
                                               QStringLiteral("4"),
                                               QStringLiteral("5"),
                                               QStringLiteral("6"),
                                               QStringLiteral("7")};
        if (otherKinds.contains(kind)) {
            const QStringList values = arguments(s, argsFrom)
                                           .inOrder({QStringLiteral("Type"), QStringLiteral("AlertStyle"),
                                                     QStringLiteral("Operator"), QStringLiteral("Formula1"),
                                                     QStringLiteral("Formula2")});
            replace(s, 0, size(s),
                    QStringLiteral("XlC_AddValidation %1, %2").arg(range, values.join(QStringLiteral(", "))));
            constructs_.insert(QStringLiteral("Validation.Add"));
            return;
        }
        const bool list = kind == QLatin1String("xlvalidatelist") || kind == QLatin1String("3");
        if (!list || formula1.isEmpty())
            return;
        out_[s.tokens[size(s) - 1]] += QStringLiteral(": XlC_ListItems %1, %2").arg(range, formula1);
        constructs_.insert(QStringLiteral("Validation list"));
    }

    void rewriteDebugPrint(const Statement& s)
    {
        // ";" joins, "," moves to the next print zone (a tab).
        QString joined;
        auto add = [&](const QString& part) {
            if (!part.isEmpty())
                joined += (joined.isEmpty() ? QString() : QStringLiteral(" & ")) + part;
        };
        int from = 3, depth = 0;
        for (int k = 3; k <= size(s); ++k) {
            if (k < size(s)) {
                depth += isOp(s, k, "(") ? 1 : isOp(s, k, ")") ? -1 : 0;
                if (depth > 0 || !(isOp(s, k, ";") || isOp(s, k, ",")))
                    continue;
            }
            const QString part = text(s, from, k).trimmed();
            add(part.isEmpty() ? QString() : QStringLiteral("(%1)").arg(part));
            if (k < size(s) && isOp(s, k, ","))
                add(QStringLiteral("Chr(9)"));
            from = k + 1;
        }
        replace(s, 0, size(s),
                QStringLiteral("XlC_DebugPrint \"\"") +
                    (joined.isEmpty() ? QString() : QStringLiteral(" & ") + joined));
        constructs_.insert(QStringLiteral("Debug.Print"));
    }

    // The compatibility declarations and the With temporaries after the Option
    // lines, the compatibility procedures at the end.
    void addCompatibilityCode()
    {
        int after = -1;
        for (const auto& s : module_.statements) {
            if (s.procedure >= 0 || !isWord(s, 0, "Option"))
                break;
            after = s.tokens.back();
        }
        QString declarations = QLatin1Char('\n') + compatDeclarations(runTimeLimitMs());
        for (int n = 1; n <= withCount_; ++n)
            declarations += QStringLiteral("Private %1%2 As Object\n").arg(kWithPrefix).arg(n);
        if (after < 0) {
            out_.front().prepend(declarations);
        } else {
            // Past the end of the last Option line.
            int i = after + 1;
            while (i < static_cast<int>(tokens_.size()) && tokens_[i].kind != TokenKind::Newline)
                ++i;
            if (i < static_cast<int>(tokens_.size()))
                out_[i] += declarations;
            else
                out_.back() += QLatin1Char('\n') + declarations;
        }
        QString code;
        for (const auto& text : out_)
            code += text;
        out_.back() += QLatin1Char('\n') + compatProceduresFor(code);
    }

    std::vector<Token> tokens_;
    ModuleStructure module_;
    std::vector<QString> out_;
    std::map<int, QSet<QString>> dictionaries_;
    std::map<int, QSet<QString>> unions_;
    std::map<int, QSet<QString>> chartObjects_;
    std::vector<QString> withStack_;
    std::set<size_t> chartObjectWiths_;  // depths of With blocks over a ChartObject
    std::vector<std::pair<size_t, QString>> axisWiths_; // With blocks over a chart's axis: depth, "chart, axis"
    std::map<size_t, QString> hyperlinkWiths_; // With blocks over a sheet's Hyperlinks: depth, sheet
    std::vector<size_t> criterionWiths_; // depths of With blocks over a criterion
    int withCount_ = 0;
    std::set<int> activeSheetLoops_; // header statements of the loops that use XlC_ActiveSheet
    QSet<QString> constructs_;
};

} // namespace

RewriteResult rewrite(const QString& source)
{
    return Rewriter(source).run();
}

} // namespace xl::vba
