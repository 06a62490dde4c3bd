// What the rewrite rules work on: the module's tokens and statements, the
// output text of each token, what is known of the module's names (which hold
// a dictionary, a multi-area range, a ChartObject) and the With blocks open at
// the statement being rewritten, with the token helpers every rule uses.
#pragma once

#include "platform/excel/vba/statements.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace xl::vba
{

// Prefix of the module-level temporaries that hold an expression evaluated once.
inline const QString kWithPrefix = QStringLiteral("XlC_With");

// Arguments of a call from some token on: positional values and named ones
// ("Name:=value"), as text.
struct Arguments {
    QStringList positional;
    std::map<QString, QString> named; // lower-case name -> value
    QString get(const QString& name, int position) const;
    // The values of `names` in their order, for a call that takes them by
    // position: missing ones in between are Empty, missing ones at the end go.
    QStringList inOrder(const QStringList& names) const;
};

// A member chain's first token and object text.
struct Owner {
    int start;
    QString object;
};

// Whether a token compares its operands ("=", "<>", "<", ">", "<=", ">=", Like).
bool isComparison(const Token& t);

// Whether `name` is among the names noted for the procedure or the module.
bool namedInScope(const std::map<int, QSet<QString>>& names, int procedure, const QString& name);

class RewriteContext
{
  public:
    explicit RewriteContext(const QString& source);

    // ---- tokens of a statement (k indexes the statement's tokens) ----------
    const Token& tok(const Statement& s, int k) const { return tokens[s.tokens[k]]; }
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
    // Whether token k is called as a function of the language's own ("IsError(…)"),
    // not as a member of an object (".Replace(…)").
    bool isPlainCall(const Statement& s, int k) const { return isOp(s, k + 1, "(") && !isOp(s, k - 1, "."); }
    // A name that can start a member chain.
    bool isName(const Statement& s, int k) const;
    // Index just past the ")" matching the "(" at k.
    int closeParen(const Statement& s, int k) const;
    // Index of the "(" matching the ")" at k, or -1.
    int openParen(const Statement& s, int k) const;
    // First token of the member chain whose last "." is at `dot`
    // ("ws.Cells(i, 2)" in "ws.Cells(i, 2).Value"), or -1 when it is not a plain chain.
    int chainStart(const Statement& s, int dot) const;
    // Whether the "." at `dot` starts a member of the With object.
    bool isLeadingDot(const Statement& s, int dot) const;
    // End of the target of an assignment statement (its top-level "="), or -1.
    int assignmentEnd(const Statement& s) const;
    // Index of `method` when the statement is a call of it on a member chain
    // ("X.Y.method args" or ".method args" in a With block), or -1.
    int methodCall(const Statement& s, const char* method) const;
    Arguments arguments(const Statement& s, int from, int end = -1) const;
    // The arguments as the source has them, for a call a rule before wrote over.
    Arguments sourceArguments(const Statement& s, int from, int end) const;
    // End of the call argument that starts at `from`: its top-level "," or the
    // call's ")" at `close`.
    int argumentEnd(const Statement& s, int from, int close) const;
    // Whether tokens [from, end) are a value read as it is (a name, a call, a
    // member chain), the only kind that can hold text or nothing: an
    // arithmetic expression or a number cannot.
    bool isPlainRead(const Statement& s, int from, int end) const;

    // ---- output ------------------------------------------------------------
    // Output text of statement tokens [from, to), with the trivia between them;
    // continuations become a space so the text fits on one line.
    QString text(const Statement& s, int from, int to) const;
    // Replaces the output of statement tokens [from, to) by `replacement`.
    void replace(const Statement& s, int from, int to, const QString& replacement);
    // Writes `before` ahead of the chain that starts at token `start` and
    // `after` in place of its ".member" at k: a call around the chain whose
    // tokens stay in their places, for the rules after this one.
    void wrapChain(const Statement& s, int start, int k, const QString& before, const QString& after);
    // The statement's output as the rules left it, from its first token to
    // its last; and that output replaced by `text` (for rules on finished statements).
    QString statementOutput(const Statement& s) const;
    void setStatementOutput(const Statement& s, const QString& text);
    // Replaces the collection X.Name of tokens [from, k] by `collection`, a
    // compatibility collection: X.Name(i) takes its Item(i), and For Each its
    // Items().
    void replaceCollection(const Statement& s, int from, int k, const QString& collection);
    // The output text of statement token k.
    QString& out(const Statement& s, int k) { return output[s.tokens[k]]; }
    // Whether a rule before wrote statement token k over with a call of its
    // own, the call's text standing in an earlier token's output
    // ("XlC_Resize(ws.ListObjects(1).Range, n - 1)" for "….Resize(n - 1)").
    bool isWrittenOver(const Statement& s, int k) const { return output[s.tokens[k]].isEmpty(); }
    // Statement tokens [from, to) as the source has them, with the trivia between.
    QString sourceText(const Statement& s, int from, int to) const;
    // The owner of a chain a rule before wrote over: the chain's text as the
    // source has it (ownerOf reads the call written), or the With object of a
    // leading dot.
    std::optional<Owner> ownerAsWritten(const Statement& s, int dot) const;
    // Within the call written over tokens [from, to), the first of their
    // source texts still standing there replaced by `replacement`; whether
    // one was.
    bool replaceInWrittenCall(const Statement& s, int from, int to, const QString& replacement);
    // For a member a rule before wrote over (its chain's last "." at `dot`, the
    // member's tokens ending before `end`): the chain's source text in the call
    // written replaced by `rewrite(owner)`, the owner as the source has it;
    // whether it was.
    bool rewriteInWrittenCall(const Statement& s, int dot, int end,
                              const std::function<QString(const QString& owner)>& rewrite);
    // What a rule wrote before token k's own text when it wrapped the chain
    // that starts there ("XlC_Value(" of "XlC_Value(ws.…"), so that a rule
    // rewriting the chain's start keeps the call outside it.
    QString wrapBefore(const Statement& s, int k) const;
    // What a rule wrote before the chain starting at token `start` that is
    // still open at the end of `object`, the chain's output up to a member: a
    // call around the chain past that member ("XlC_Resize(" of
    // "XlC_Resize(ws.Range(…).Find(…), n)" at Find), which a rule rewriting the
    // chain up to the member keeps outside (of a leading dot's chain, whose
    // object is the With block's, whatever the rule wrote before); "" for
    // none. It is taken off the front of `object`.
    QString takeOpenedCall(const Statement& s, int start, QString& object) const;
    // Records that `construct` was rewritten.
    void note(const QString& construct) { constructs.insert(construct); }
    bool noted(const QString& construct) const { return constructs.contains(construct); }
    // A new module-level temporary (declared with the compatibility code).
    QString newTemporary() { return kWithPrefix + QString::number(++temporaries); }

    // ---- member chains and the With object ---------------------------------
    // The object part of a member chain: a leading "." refers to the With object,
    // and an empty chain (only the member's own dot) is the With object itself.
    QString objectText(const Statement& s, int from, int to) const;
    // The member chain that owns the member after the "." at `dot`: its first
    // token and object text (the With object for a leading "."); nothing when it
    // is no plain chain or has no object.
    std::optional<Owner> ownerOf(const Statement& s, int dot) const;

    // ---- what the module's names hold --------------------------------------
    bool isDictionaryType(const Statement& s, int k) const;
    // The name in CreateObject("<name>") at k, or nothing.
    QString createdObject(const Statement& s, int k) const;
    bool isCreateDictionary(const Statement& s, int k) const;
    bool isCreateArrayList(const Statement& s, int k) const;
    // Whether the name at k holds a dictionary or an array list: the layer's
    // collections, whose items are read and set alike (isArrayList: a list).
    bool isDictionary(const Statement& s, int k) const;
    bool isArrayList(const Statement& s, int k) const;
    // VBScript.RegExp (regexp.cpp): where "[VBScript_RegExp_55.]<type>" at k
    // ends, or -1; whether k starts CreateObject("VBScript.RegExp"); whether
    // the name at k holds a MatchCollection or a Match; whether the module
    // makes a RegExp.
    int regExpTypeEnd(const Statement& s, int k, const char* type) const;
    bool isCreateRegExp(const Statement& s, int k) const;
    bool isMatchCollection(const Statement& s, int k) const;
    bool isMatchObject(const Statement& s, int k) const;
    bool usesRegExp() const { return usesRegExp_; }
    // Index past the ")" of "Union(...)" or "Application.Union(...)" at k, past
    // a written-out address of several areas ("….Range(\"A2,A4\")"), or past
    // the last ".SpecialCells(...)" of the chain that starts at k; else -1.
    int unionCallEnd(const Statement& s, int k) const;
    int areasLiteralEnd(const Statement& s, int k) const;
    int specialCellsEnd(const Statement& s, int k) const;
    bool isUnionName(int procedure, const QString& name) const;
    // A name the rewrite made to hold a multi-area range (a With block's object).
    void addUnionName(int procedure, const QString& name);
    // Index past the multi-area range that starts a chain at k (a union name
    // or call, or special cells), or -1.
    int unionHeadEnd(const Statement& s, int k) const;
    // Whether the statement from `from` on is one ChartObject: "….ChartObjects(i)",
    // "….ChartObjects.Add(…)" or "….Shapes.AddChart2(…)".
    bool endsWithChartObject(const Statement& s, int from) const;
    bool isChartObjectName(int procedure, const QString& name) const;
    // Whether `name` holds a Chart: declared As Chart, or set from ActiveChart or ….Chart.
    bool isChartName(int procedure, const QString& name) const;
    // Whether `name` holds a conditional format's rule in the procedure (or the
    // module): declared As FormatCondition (ColorScale, Databar, …), set from
    // ….FormatConditions…, or the variable of a For Each over them.
    bool isConditionRuleName(int procedure, const QString& name) const;
    // Whether `name` holds a sparkline group: declared As SparklineGroup, set
    // from ….SparklineGroups…, or the variable of a For Each over them.
    bool isSparklineGroupName(int procedure, const QString& name) const;
    // Whether `name` holds a chart's trend line: declared As Trendline, set
    // from ….Trendlines…, or the variable of a For Each over them.
    bool isTrendlineName(int procedure, const QString& name) const;
    // Whether the name holds one of the workbook's or a sheet's names (a Name).
    bool isNameObjectName(int procedure, const QString& name) const;
    // Whether `name` holds the WorksheetFunction object in the procedure
    // (declared As WorksheetFunction, or set from [Application.]WorksheetFunction).
    bool isWorksheetFunctionName(int procedure, const QString& name) const;
    // Whether `name` is declared As Date in the procedure or the module.
    bool isDateName(int procedure, const QString& name) const;
    // Whether `name` is declared as a Variant (without a type or As Variant),
    // or As Range, in the procedure or the module.
    bool isVariantName(int procedure, const QString& name) const;
    bool isRangeName(int procedure, const QString& name) const;
    // Whether `name` is declared As Shape in the procedure or the module.
    bool isShapeName(int procedure, const QString& name) const;
    // Whether `name` is declared As Collection or As New Collection.
    bool isCollectionName(int procedure, const QString& name) const;
    // Whether a Dim, Static, Private, Public or Global statement, or the
    // procedure's parameters, declare the name (for the procedure or the module).
    bool isDeclaredName(int procedure, const QString& name) const;
    // Whether the name is declared As Long, Integer or Byte.
    bool isIntegerName(int procedure, const QString& name) const;
    // Whether the name is declared As Currency.
    bool isCurrencyName(int procedure, const QString& name) const;
    // Whether the name is declared As Double or Single.
    bool isDoubleName(int procedure, const QString& name) const;
    // Whether the name is declared As String (not of a fixed length).
    bool isStringName(int procedure, const QString& name) const;
    // Whether tokens [from, end) are a Currency value: a name declared As
    // Currency, or CCur(…).
    bool isCurrencyValue(const Statement& s, int from, int end) const;
    // Whether the expression of tokens [from, end) is joined to text by "&"
    // or is the whole argument of CStr.
    bool isJoinedToText(const Statement& s, int from, int end) const;
    // Whether the token at k is an arithmetic operator (+ - * / \\ ^ Mod).
    bool isArithmetic(const Statement& s, int k) const;
    bool isCStrArgument(const Statement& s, int from, int end) const;
    // The chart whose ChartObject's place or name the member at k is ("ch" in
    // "ch.Parent.Left", "co.Chart" in "co.Left" and "co.Name"), with the chain's
    // first token; or nothing.
    std::optional<Owner> chartOfObjectMember(const Statement& s, int k) const;

    // Set while the tokens are read, so declared before them: a chart
    // element's Select was taken out.
    bool chartElementsSelected = false;
    std::vector<Token> tokens;
    ModuleStructure module;
    std::vector<QString> output; // per token
    // The module as the rules wrote it.
    QString outputText() const;
    QSet<QString> constructs;
    int temporaries = 0;
    std::set<int> activeSheetLoops; // header statements of the loops that use XlC_ActiveSheet

    // The With blocks open at the statement being rewritten.
    std::vector<QString> withStack;
    std::set<size_t> chartObjectWiths; // depths of With blocks over a ChartObject
    std::set<size_t> chartWiths;       // depths of With blocks over a Chart
    std::vector<std::pair<size_t, QString>>
        axisWiths;                            // With blocks over a chart's axis: depth, "chart, axis"
    // With blocks over a chart's or an axis' title or an axis' labels: depth,
    // the compatibility object of their font.
    std::map<size_t, QString> chartTextWiths;
    std::set<size_t> chartFrameWiths; // depths of With blocks over a chart part's compatibility object
    std::map<size_t, QString> hyperlinkWiths; // With blocks over a sheet's Hyperlinks: depth, sheet
    std::set<size_t> colorWiths;              // depths of With blocks over an Interior or Font
    std::set<size_t> characterWiths;          // depths of With blocks over a range's Characters(…)
    // With blocks over cells or their font or fill: depth, "Range", "Font" or "Interior".
    std::map<size_t, QString> cellWiths;
    std::map<size_t, QString> pageSetupWiths; // With blocks over a sheet's PageSetup: depth, sheet
    // With blocks over a criterion or a trend line: depth, the name ".Type" takes there.
    std::vector<std::pair<size_t, QString>> typeWiths;
    std::vector<size_t> sparklineWiths;       // depths of With blocks over a sparkline group
    // Statements over each shape of a range of shapes: the loop's name, the range.
    std::map<const Statement*, std::pair<QString, QString>> shapeLoops;
    std::set<size_t> shapeRangeWiths; // depths of With blocks over each shape of a range

  private:
    void findDictionaries();
    void findRegExps();
    void findUnions();
    void findChartObjects();
    // Names that hold an object of `collection`: set from it, a For Each over
    // it, or declared As one of `types`.
    void findObjectsOf(const char* collection, std::initializer_list<const char*> types,
                       std::map<int, QSet<QString>>& found);
    void findWorksheetFunctions();
    void findDates();
    void findVariantsAndRanges();
    void noteDeclaredNames(const Statement& s, int from, int end);

    std::map<int, QSet<QString>> dictionaries_;
    std::map<int, QSet<QString>> arrayLists_;
    std::map<int, QSet<QString>> matchCollections_;
    std::map<int, QSet<QString>> matchObjects_;
    bool usesRegExp_ = false;
    std::map<int, QSet<QString>> unions_;
    std::map<int, QSet<QString>> chartObjects_;
    std::map<int, QSet<QString>> charts_; // declared As Chart, or set from ActiveChart or ….Chart
    std::map<int, QSet<QString>> conditionRules_;
    std::map<int, QSet<QString>> sparklineGroups_;
    std::map<int, QSet<QString>> trendlines_;
    std::map<int, QSet<QString>> nameObjects_;
    std::map<int, QSet<QString>> worksheetFunctions_;
    std::map<int, QSet<QString>> dates_;
    std::map<int, QSet<QString>> variants_;
    std::map<int, QSet<QString>> ranges_;
    std::map<int, QSet<QString>> shapes_;
    std::map<int, QSet<QString>> collections_;
    std::map<int, QSet<QString>> declared_; // every name declared, with its procedure's parameters
    std::map<int, QSet<QString>> integers_; // declared As Long, Integer or Byte
    std::map<int, QSet<QString>> currencies_;
    std::map<int, QSet<QString>> doubles_; // declared As Double or Single
    std::map<int, QSet<QString>> strings_; // declared As String
};

} // namespace xl::vba
