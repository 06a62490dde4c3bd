// Conditional formats, tables (ListObjects) and pivot tables: the
// compatibility classes stand for them.
#include "platform/excel/vba/rules/rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace xl::vba
{

namespace
{

// Declared types of the compatibility classes, and of the engine's objects
// that are no type of its Basic, become Object.
bool matchesClassType(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (!c.isWord(s, k, "As") || k + 1 >= c.size(s))
        return false;
    const Token& type = c.tok(s, k + 1);
    return type.is("FormatCondition") || type.is("ListObject") || type.is("ListColumn") ||
           type.is("ListRow") || type.is("PivotCache") || type.is("PivotTable") || type.is("PivotField") ||
           type.is("PivotItem") || type.is("Shape") || type.is("ColorScale") || type.is("Databar") ||
           type.is("Top10") || type.is("AboveAverage") || type.is("AutoFilter") || type.is("Filters") ||
           type.is("Filter") || type.is("Border") || type.is("Borders") || type.is("IconSetCondition") ||
           type.is("IconCriterion") || type.is("UniqueValues") || type.is("DataLabels") ||
           type.is("DataLabel") || type.is("Point") || type.is("Points") || type.is("Hyperlink") ||
           type.is("SortFields") || type.is("SortField") || type.is("Areas") || type.is("Sheets") ||
           type.is("ListObjects") || type.is("PivotTables") || type.is("SparklineGroup") ||
           type.is("SparklineGroups");
}

int writeClassType(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k + 1) = QStringLiteral("Object");
    return at.k;
}

} // namespace

// Whether the chain ending just before the "." at `dot` is a colour-scale or
// icon-set criterion, a data-bar end or border: X.ColorScaleCriteria(i),
// X.IconCriteria(i), X.MinPoint, X.MaxPoint, X.BarBorder.
bool isCriterion(const RewriteContext& c, const Statement& s, int dot)
{
    if (c.isWord(s, dot - 1, "MinPoint") || c.isWord(s, dot - 1, "MaxPoint") ||
        c.isWord(s, dot - 1, "BarBorder"))
        return true;
    if (!c.isOp(s, dot - 1, ")"))
        return false;
    const int name = c.openParen(s, dot - 1) - 1;
    return c.isWord(s, name, "ColorScaleCriteria") || c.isWord(s, name, "IconCriteria");
}

namespace
{

// Whether the chain ending just before the "." at `dot` is a chart's trend
// line: X.Trendlines(i), X.Trendlines.Add[(…)], or a variable holding one.
bool isTrendline(const RewriteContext& c, const Statement& s, int dot)
{
    if (c.isWord(s, dot - 1, "Add"))
        return c.isOp(s, dot - 2, ".") && c.isWord(s, dot - 3, "Trendlines");
    if (c.isOp(s, dot - 1, ")")) {
        const int name = c.openParen(s, dot - 1) - 1;
        if (c.isWord(s, name, "Trendlines"))
            return true;
        return c.isWord(s, name, "Add") && c.isOp(s, name - 1, ".") && c.isWord(s, name - 2, "Trendlines");
    }
    return dot >= 1 && c.tok(s, dot - 1).kind == TokenKind::Identifier && !c.isOp(s, dot - 2, ".") &&
           c.isTrendlineName(s.procedure, c.tok(s, dot - 1).text);
}

// The name a ".Type" after the chain ending before the "." at `dot` takes, or
// "": the compatibility classes cannot declare a member named Type (a word of
// the engine's Basic).
QString typeMemberOf(const RewriteContext& c, const Statement& s, int dot)
{
    if (isCriterion(c, s, dot))
        return QStringLiteral("CriterionType");
    if (isTrendline(c, s, dot))
        return QStringLiteral("TrendlineType");
    return {};
}

// ".Type" of a criterion becomes ".CriterionType", of a trend line
// ".TrendlineType", also inside "With <criterion>" or "With <trend line>".
void writeTypeMember(RewriteContext& c, const Statement& s)
{
    if (c.isWord(s, 0, "With")) {
        while (!c.typeWiths.empty() && c.typeWiths.back().first >= c.withStack.size())
            c.typeWiths.pop_back();
        if (const QString member = typeMemberOf(c, s, c.size(s)); !member.isEmpty())
            c.typeWiths.emplace_back(c.withStack.size(), member);
        return;
    }
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isWord(s, k, "Type") || !c.isOp(s, k - 1, "."))
            continue;
        QString member;
        if (c.isLeadingDot(s, k - 1)) {
            if (!c.withStack.empty() && !c.typeWiths.empty() &&
                c.typeWiths.back().first == c.withStack.size() - 1)
                member = c.typeWiths.back().second;
        } else {
            member = typeMemberOf(c, s, k - 1);
        }
        if (member.isEmpty())
            continue;
        c.out(s, k) = member;
        c.note(member == QLatin1String("CriterionType") ? QStringLiteral("FormatConditions")
                                                        : QStringLiteral("Trendline.Type"));
    }
}

// R.FormatConditions(i), R.FormatConditions.Count and For Each over
// R.FormatConditions, inner ones first (R.FormatConditions(R.FormatConditions.Count)
// is common).
void writeFormatConditionItems(RewriteContext& c, const Statement& s)
{
    for (int k = c.size(s) - 1; k > 0; --k) {
        if (!c.isWord(s, k, "FormatConditions") || !c.isOp(s, k - 1, "."))
            continue;
        // FormatConditions(i) and FormatConditions.Item(i)
        const bool named = c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Item") && c.isOp(s, k + 3, "(");
        const int open = named ? k + 3 : k + 1;
        const bool item = c.isOp(s, open, "(");
        const bool count = c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Count") && !c.isOp(s, k + 3, "(");
        const bool each = c.isWord(s, 0, "For") && c.isWord(s, 1, "Each") && k + 1 == c.size(s);
        if (!item && !count && !each)
            continue;
        const int end = item ? c.closeParen(s, open) : count ? k + 3 : k + 1;
        // A rule before wrote the chain over ("XlC_Borders(….FormatConditions(1).AppliesTo)"):
        // the collection is written in the call it wrote.
        if (c.isWrittenOver(s, k)) {
            if (c.rewriteInWrittenCall(s, k - 1, end, [&](const QString& owner) {
                    return item ? QStringLiteral("XlC_FCItem(%1, %2)")
                                      .arg(owner, c.sourceText(s, open + 1, end - 1).trimmed())
                           : count ? QStringLiteral("XlC_FCCount(%1)").arg(owner)
                                   : QStringLiteral("XlC_FCAll(%1)").arg(owner);
                }))
                c.note(QStringLiteral("FormatConditions"));
            continue;
        }
        const int start = c.isLeadingDot(s, k - 1) ? k - 1 : c.chainStart(s, k - 1);
        if (start < 0)
            continue;
        // A call a token rule opened before the chain ("XlC_Resize(ws.Range(…)…") stays around it.
        QString object = c.objectText(s, start, k - 1);
        const QString wrap = c.takeOpenedCall(s, start, object);
        if (object.isEmpty())
            continue;
        if (item) {
            const QString index = c.text(s, open + 1, end - 1).trimmed();
            c.replace(s, start, end, wrap + QStringLiteral("XlC_FCItem(%1, %2)").arg(object, index));
        } else if (count) {
            c.replace(s, start, end, wrap + QStringLiteral("XlC_FCCount(%1)").arg(object));
        } else {
            c.replace(s, start, end, wrap + QStringLiteral("XlC_FCAll(%1)").arg(object));
        }
        c.note(QStringLiteral("FormatConditions"));
    }
}

// R.FormatConditions.Add(...), .AddTop10, .AddAboveAverage, .AddUniqueValues,
// .AddColorScale, .AddIconSetCondition, .AddDatabar and .Delete.
void writeFormatConditionMethods(RewriteContext& c, const Statement& s)
{
    for (int k = 0; k + 2 < c.size(s); ++k) {
        if (!c.isWord(s, k, "FormatConditions") || !c.isOp(s, k - 1, ".") || !c.isOp(s, k + 1, "."))
            continue;
        const int m = k + 2;
        const QString method = c.tok(s, m).text.toLower();
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            return;
        const int start = owner->start;
        const QString& object = owner->object;
        // Arguments in parentheses, none when a member of the new rule follows
        // (`.AddTop10.Rank = 2`), else the rest of a statement call's line.
        int argsFrom = m + 1, end = c.size(s);
        if (c.isOp(s, m + 1, "("))
            end = c.closeParen(s, m + 1);
        else if (c.isOp(s, m + 1, "."))
            end = m + 1;
        const auto args = c.arguments(s, argsFrom, end);
        QString call;
        if (method == QLatin1String("add")) {
            const QStringList names = {QStringLiteral("Type"),        QStringLiteral("Operator"),
                                       QStringLiteral("Formula1"),    QStringLiteral("Formula2"),
                                       QStringLiteral("String"),      QStringLiteral("TextOperator"),
                                       QStringLiteral("DateOperator")};
            const QStringList values = args.inOrder(names);
            call = QStringLiteral("XlC_FCAdd(%1, %2)").arg(object, values.join(QStringLiteral(", ")));
        } else if (method == QLatin1String("addtop10")) {
            call = QStringLiteral("XlC_FCTop10(%1)").arg(object);
        } else if (method == QLatin1String("addaboveaverage")) {
            call = QStringLiteral("XlC_FCAboveAverage(%1)").arg(object);
        } else if (method == QLatin1String("adduniquevalues")) {
            call = QStringLiteral("XlC_FCUniqueValues(%1)").arg(object);
        } else if (method == QLatin1String("addcolorscale")) {
            const QString scaleType = args.get(QStringLiteral("ColorScaleType"), 0);
            call = scaleType.isEmpty() ? QStringLiteral("XlC_FCColorScale(%1)").arg(object)
                                       : QStringLiteral("XlC_FCColorScale(%1, %2)").arg(object, scaleType);
        } else if (method == QLatin1String("addiconsetcondition")) {
            call = QStringLiteral("XlC_FCIconSet(%1)").arg(object);
        } else if (method == QLatin1String("adddatabar")) {
            call = QStringLiteral("XlC_FCDatabar(%1)").arg(object);
        } else if (method == QLatin1String("delete")) {
            call = QStringLiteral("XlC_FCDelete(%1)").arg(object);
        } else {
            return;
        }
        const bool statementCall = start == 0 && c.assignmentEnd(s) < 0;
        c.replace(s, start, end, (statementCall ? QStringLiteral("Call ") : QString()) + call);
        c.note(QStringLiteral("FormatConditions"));
        return;
    }
}

// A rule's Type (read): xlCellValue, xlExpression, xlColorScale, … of the
// compatibility rule, a class, which can have no member named Type; of a
// FormatConditions(i) or a variable holding a rule.
bool matchesRuleTypeRead(const RewriteContext& c, const TokenSite& at)
{
    if (at.k <= at.target || !c.tok(at.s, at.k).is("Type") || !c.isOp(at.s, at.k - 1, ".") ||
        c.isOp(at.s, at.k + 1, "(") || c.isOp(at.s, at.k + 1, "."))
        return false;
    if (at.k >= 2 && c.tok(at.s, at.k - 2).kind == TokenKind::Identifier && !c.isOp(at.s, at.k - 3, ".") &&
        c.isConditionRuleName(at.s.procedure, c.tok(at.s, at.k - 2).text))
        return true;
    const int start = c.chainStart(at.s, at.k - 1);
    for (int k = std::max(start, 0); k < at.k; ++k)
        if (c.isWord(at.s, k, "FormatConditions"))
            return true;
    return false;
}

int writeRuleTypeRead(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("RuleType");
    c.note(QStringLiteral("FormatCondition.Type"));
    return at.k;
}

// IconSetCondition.IconSet.ID and .Count (read): Excel's number of the set
// and its number of icons, of the compatibility rule, whose IconSet is set
// only (the engine's rules have none: 438).
bool matchesIconSetRead(const RewriteContext& c, const TokenSite& at)
{
    if (at.k <= at.target || !c.tok(at.s, at.k).is("IconSet") || !c.isOp(at.s, at.k - 1, ".") ||
        !c.isOp(at.s, at.k + 1, ".") ||
        !(c.isWord(at.s, at.k + 2, "ID") || c.isWord(at.s, at.k + 2, "Count")) ||
        c.isOp(at.s, at.k + 3, ".") || c.isOp(at.s, at.k + 3, "("))
        return false;
    // A rule's: of a name declared as one, of FormatConditions(i), or where rules are made.
    const bool named = at.k >= 2 && c.tok(at.s, at.k - 2).kind == TokenKind::Identifier &&
                       !c.isOp(at.s, at.k - 3, ".") &&
                       c.isConditionRuleName(at.s.procedure, c.tok(at.s, at.k - 2).text);
    return named || c.noted(QStringLiteral("FormatConditions"));
}

int writeIconSetRead(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) =
        c.isWord(at.s, at.k + 2, "ID") ? QStringLiteral("IconSetID") : QStringLiteral("IconCount");
    c.out(at.s, at.k + 1).clear();
    c.out(at.s, at.k + 2).clear();
    c.note(QStringLiteral("FormatConditions"));
    return at.k + 2;
}

// Workbook.IconSets(i): the set's number, which the compatibility module's
// icon sets take.
bool matchesIconSets(const RewriteContext& c, const TokenSite& at)
{
    return c.tok(at.s, at.k).is("IconSets") && c.isOp(at.s, at.k - 1, ".") && c.isOp(at.s, at.k + 1, "(");
}

int writeIconSets(RewriteContext& c, const TokenSite& at)
{
    const int start = c.chainStart(at.s, at.k - 1);
    if (start < 0)
        return at.k;
    for (int i = start; i < at.k; ++i)
        c.out(at.s, i).clear();
    c.out(at.s, at.k) = QStringLiteral("XlC_IconSetOf");
    c.note(QStringLiteral("FormatConditions"));
    return at.k;
}

// IconSetCondition.IconSet = set: the format is made again with the set's icons.
bool matchesIconSetWrite(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "IconSet") && c.noted(QStringLiteral("FormatConditions"));
}

void writeIconSetWrite(RewriteContext& c, const Assignment& a)
{
    const QString condition = c.objectText(a.s, a.at, a.last - 1);
    if (!condition.isEmpty())
        c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_SetIconSet %1, %2").arg(condition, a.rhs));
}

// Sheet.<collection>(i) and .<collection>.Count as the compatibility module's
// <prefix>Item(sheet, i) and <prefix>Count(sheet); with `list`, a bare
// Sheet.<collection> (For Each … In) as <prefix>List(sheet). Whether any was.
bool writeSheetCollection(RewriteContext& c, const Statement& s, const char* collection,
                          const QString& prefix, bool list)
{
    bool written = false;
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isWord(s, k, collection) || !c.isOp(s, k - 1, "."))
            continue;
        const bool item = k + 1 < c.size(s) && c.isOp(s, k + 1, "(");
        const bool count = k + 2 < c.size(s) && c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Count");
        const bool whole = list && k + 1 == c.size(s);
        if (!item && !count && !whole)
            continue;
        if (c.isWrittenOver(s, k)) {
            const int end = item ? c.closeParen(s, k + 1) : count ? k + 3 : k + 1;
            written = c.rewriteInWrittenCall(s, k - 1, end, [&](const QString& owner) {
                return item ? QStringLiteral("%1Item(%2, %3)")
                                  .arg(prefix, owner, c.sourceText(s, k + 2, end - 1).trimmed())
                       : count ? QStringLiteral("%1Count(%2)").arg(prefix, owner)
                               : QStringLiteral("%1List(%2)").arg(prefix, owner);
            }) || written;
            k = end - 1;
            continue;
        }
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        // A read of the chain's value wraps it from its start.
        QString object = owner->object;
        const QString wrap = c.takeOpenedCall(s, owner->start, object);
        if (item) {
            const int end = c.closeParen(s, k + 1);
            c.replace(s, owner->start, end,
                      wrap + QStringLiteral("%1Item(%2, %3)")
                                 .arg(prefix, object, c.text(s, k + 2, end - 1).trimmed()));
            k = end - 1;
        } else if (count) {
            c.replace(s, owner->start, k + 3, wrap + QStringLiteral("%1Count(%2)").arg(prefix, object));
            k += 2;
        } else {
            c.replace(s, owner->start, k + 1, wrap + QStringLiteral("%1List(%2)").arg(prefix, object));
        }
        written = true;
    }
    return written;
}

// Sheet.ListObjects.Add(...): a table over one of the engine's database ranges;
// Sheet.ListObjects(i), .Count and the collection itself (For Each): the
// sheet's tables.
void writeListObjects(RewriteContext& c, const Statement& s)
{
    if (writeSheetCollection(c, s, "ListObjects", QStringLiteral("XlC_ListObject"), true))
        c.note(QStringLiteral("ListObjects"));
    for (int k = 1; k + 2 < c.size(s); ++k) {
        if (!c.isWord(s, k, "ListObjects") || !c.isOp(s, k - 1, ".") || !c.isOp(s, k + 1, ".") ||
            !c.isWord(s, k + 2, "Add"))
            continue;
        const auto owner = c.ownerOf(s, k - 1);
        if (!owner)
            return;
        const int start = owner->start;
        const QString& sheet = owner->object;
        const int end = c.isOp(s, k + 3, "(") ? c.closeParen(s, k + 3) : c.size(s);
        const auto args = c.arguments(s, k + 3, end);
        const QStringList names = {QStringLiteral("SourceType"), QStringLiteral("Source"),
                                   QStringLiteral("LinkSource"), QStringLiteral("XlListObjectHasHeaders")};
        const QStringList values = args.inOrder(names);
        const bool statementCall = start == 0 && c.assignmentEnd(s) < 0;
        c.replace(s, start, end,
                  QStringLiteral("%1XlC_ListObjectAdd(%2%3)")
                      .arg(statementCall ? QStringLiteral("Call ") : QString(), sheet,
                           values.isEmpty() ? QString()
                                            : QStringLiteral(", ") + values.join(QStringLiteral(", "))));
        c.note(QStringLiteral("ListObjects"));
        return;
    }
}

// R.Clear and R.ClearContents as statements: a pivot table all of whose cells
// the range holds goes with them, as Excel's does (the engine kept the table,
// which laid itself out again under the next one made there). R.Clear and
// R.ClearFormats leave the cells in the Normal style (the engine kept their
// cell style). Err.Clear and SortFields.Clear are their own.
void writeClearCells(RewriteContext& c, const Statement& s)
{
    const int last = c.size(s) - 1;
    if (last < 1 || !c.isOp(s, last - 1, ".") ||
        !(c.isWord(s, last, "Clear") || c.isWord(s, last, "ClearContents") ||
          c.isWord(s, last, "ClearFormats")) ||
        c.isWord(s, last - 2, "SortFields"))
        return;
    const auto owner = c.ownerOf(s, last - 1);
    if (!owner || owner->start != 0 || owner->object.compare(QLatin1String("Err"), Qt::CaseInsensitive) == 0)
        return;
    if (c.isWord(s, last, "ClearFormats"))
        c.replace(s, 0, last + 1, QStringLiteral("XlC_ClearFormats %1").arg(owner->object));
    else
        c.replace(s, 0, last + 1,
                  QStringLiteral("XlC_ClearCells %1, %2")
                      .arg(owner->object,
                           c.isWord(s, last, "Clear") ? QStringLiteral("False") : QStringLiteral("True")));
    c.note(QStringLiteral("Range.Clear"));
}

// Sheet.PivotTables(i), .PivotTables.Count and For Each over Sheet.PivotTables:
// the sheet's tables, as the compatibility class reads them from the engine's.
void writePivotTables(RewriteContext& c, const Statement& s)
{
    // The tables' fields are the compatibility class's, as for a table made here.
    if (writeSheetCollection(c, s, "PivotTables", QStringLiteral("XlC_PivotTable"), true))
        c.note(QStringLiteral("PivotCaches"));
    // Book.RefreshAll: the workbook's pivot tables (it has no outside data).
    const int last = c.size(s) - 1;
    if (last >= 2 && c.isWord(s, last, "RefreshAll") && c.isOp(s, last - 1, "."))
        if (const auto owner = c.ownerOf(s, last - 1); owner && owner->start == 0)
            c.replace(s, 0, c.size(s), QStringLiteral("Call XlC_RefreshAll(%1)").arg(owner->object));
}

// The arguments of the method at k, called with parentheses or as a statement.
struct MethodArguments {
    bool called;
    int end; // past them
    Arguments args;
};

MethodArguments methodArguments(const RewriteContext& c, const Statement& s, int k)
{
    const bool called = c.isOp(s, k + 1, "(");
    const int end = called ? c.closeParen(s, k + 1) : c.size(s);
    return {called, end, c.arguments(s, k + 1, end)};
}

// Puts `list` in place of the method's arguments; returns the last index they took.
int replaceArguments(RewriteContext& c, const Statement& s, int k, const MethodArguments& m,
                     const QString& list)
{
    c.replace(s, k + 1, m.end, m.called ? u'(' + list + u')' : u' ' + list);
    c.note(QStringLiteral("PivotCaches"));
    return m.end - 1;
}

// Book.PivotCaches.Create(SourceType, SourceData), .CreatePivotTable(TableDestination,
// TableName), .AddDataField(Field, Caption, Function) and .AddFields(RowFields,
// ColumnFields, PageFields, AddToTable) with their arguments made positional for
// the compatibility classes.
void writePivots(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k + 1 < c.size(s); ++k) {
        if (c.isWord(s, k, "PivotCaches") && c.isOp(s, k - 1, ".") && c.isOp(s, k + 1, ".") &&
            (c.isWord(s, k + 2, "Create") || c.isWord(s, k + 2, "Add")) && c.isOp(s, k + 3, "(")) {
            const int start = c.chainStart(s, k - 1);
            if (start < 0)
                return;
            const int end = c.closeParen(s, k + 3);
            const auto args = c.arguments(s, k + 3, end);
            c.replace(s, start, end,
                      QStringLiteral("XlC_PivotCacheCreate(%1, %2)")
                          .arg(args.get(QStringLiteral("SourceType"), 0),
                               args.get(QStringLiteral("SourceData"), 1)));
            c.note(QStringLiteral("PivotCaches"));
            k = end - 1;
        } else if (c.isWord(s, k, "CreatePivotTable") && c.isOp(s, k - 1, ".")) {
            // Called for its table ("Set pt = ….CreatePivotTable(…)") or as a
            // statement, as the recorder writes it ("….CreatePivotTable
            // TableDestination:=…, TableName:=…, DefaultVersion:=6").
            const MethodArguments m = methodArguments(c, s, k);
            const QString name = m.args.get(QStringLiteral("TableName"), 1);
            // A destination given as text ("Pivot!R3C1") is read as the cache's
            // source is (the engine's Range of it failed with 91).
            k = replaceArguments(c, s, k, m,
                                 QStringLiteral("XlC_RangeOfReference(%1)%2")
                                     .arg(m.args.get(QStringLiteral("TableDestination"), 0),
                                          name.isEmpty() ? QString() : QStringLiteral(", ") + name));
        } else if (c.isWord(s, k, "AddDataField") && c.isOp(s, k - 1, ".")) {
            // By Excel's names (Field:=, Caption:=, Function:=), which the class's
            // method cannot take: "Function" is a word of the engine's Basic.
            const MethodArguments m = methodArguments(c, s, k);
            if (!m.args.named.empty())
                k = replaceArguments(c, s, k, m,
                                     m.args
                                         .inOrder({QStringLiteral("Field"), QStringLiteral("Caption"),
                                                   QStringLiteral("Function")})
                                         .join(QStringLiteral(", ")));
        } else if (c.isWord(s, k, "AddFields") && c.isOp(s, k - 1, ".")) {
            // By name with one left out (RowFields:=…, PageFields:=…): the engine's
            // Basic passed the class's method an empty text for the gap.
            const MethodArguments m = methodArguments(c, s, k);
            if (!m.args.named.empty())
                k = replaceArguments(
                    c, s, k, m,
                    m.args
                        .inOrder({QStringLiteral("RowFields"), QStringLiteral("ColumnFields"),
                                  QStringLiteral("PageFields"), QStringLiteral("AddToTable")})
                        .join(QStringLiteral(", ")));
        }
    }
    // Sheet.PivotTables.Add(PivotCache, TableDestination, TableName) is the cache's
    // CreatePivotTable (the engine's collection has no Add: 423); after the loop
    // above, so that a cache created in its arguments is the layer's.
    for (int k = 2; k + 1 < c.size(s); ++k) {
        if (!c.isWord(s, k, "Add") || !c.isOp(s, k - 1, ".") || !c.isWord(s, k - 2, "PivotTables"))
            continue;
        const int start = k >= 4 && c.isOp(s, k - 3, ".") ? c.chainStart(s, k - 3) : k - 2;
        if (start < 0)
            return;
        const MethodArguments m = methodArguments(c, s, k);
        const QString name = m.args.get(QStringLiteral("TableName"), 2);
        const QString create = QStringLiteral("%1.CreatePivotTable%2XlC_RangeOfReference(%3)%4%5")
                                   .arg(m.args.get(QStringLiteral("PivotCache"), 0),
                                        m.called ? QStringLiteral("(") : QStringLiteral(" "),
                                        m.args.get(QStringLiteral("TableDestination"), 1),
                                        name.isEmpty() ? QString() : QStringLiteral(", ") + name,
                                        m.called ? QStringLiteral(")") : QString());
        c.replace(s, start, m.end, create);
        c.note(QStringLiteral("PivotCaches"));
        k = m.end - 1;
    }
}

// A table made by the macro or found on a sheet.
bool pivotsNoted(const RewriteContext& c)
{
    return c.noted(QStringLiteral("PivotCaches")) || c.noted(QStringLiteral("PivotTables"));
}

bool matchesPivotFunction(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "Function") && pivotsNoted(c);
}

void writePivotFunction(RewriteContext& c, const Assignment& a)
{
    const QString field = c.objectText(a.s, a.at, a.last - 1);
    if (!field.isEmpty())
        c.replace(a.s, 0, c.size(a.s), QStringLiteral("%1.AggregateWith %2").arg(field, a.rhs));
}

// PivotField.Function read: the engine's Basic reserves the word (423). No
// other object has the member, and the expressions are rewritten before the
// statements note the macro's tables.
bool matchesPivotFunctionRead(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && c.isWord(at.s, at.k, "Function") && c.isOp(at.s, at.k - 1, ".") &&
           !c.isOp(at.s, at.k + 1, "(");
}

int writePivotFunctionRead(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k) = QStringLiteral("AggregateFunction");
    return at.k;
}

// PivotField.Subtotals(i) = v and Subtotals = Array(…): the engine's tables
// show no subtotals (failed with 423, naming Subtotals).
int pivotSubtotals(const RewriteContext& c, const Assignment& a)
{
    if (!pivotsNoted(c))
        return -1;
    if (a.member && c.isWord(a.s, a.last, "Subtotals"))
        return a.last;
    if (!c.isOp(a.s, a.last, ")"))
        return -1;
    const int open = c.openParen(a.s, a.last);
    return open > a.at + 1 && c.isWord(a.s, open - 1, "Subtotals") && c.isOp(a.s, open - 2, ".") ? open - 1
                                                                                                 : -1;
}

bool matchesPivotSubtotals(const RewriteContext& c, const Assignment& a)
{
    return pivotSubtotals(c, a) > a.at;
}

void writePivotSubtotals(RewriteContext& c, const Assignment& a)
{
    const int k = pivotSubtotals(c, a);
    const QString field = c.objectText(a.s, a.at, k - 1);
    if (field.isEmpty())
        return;
    const QString index = k == a.last ? QStringLiteral("0") : c.text(a.s, k + 2, a.last).trimmed();
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("%1.SetSubtotals %2, %3").arg(field, index, a.rhs));
}

// Chart.HasPivotFields and Chart.PivotLayout, which the engine's charts lack:
// X.HasPivotFields becomes XlC_HasPivotFields(X), X.PivotLayout XlC_PivotLayout(X).
bool isPivotChartRead(const RewriteContext& c, const Statement& s, int k)
{
    return (c.isWord(s, k, "HasPivotFields") || c.isWord(s, k, "PivotLayout")) && c.isOp(s, k - 1, ".") &&
           !c.isOp(s, k + 1, "(");
}

QString pivotChartHelper(const RewriteContext& c, const Statement& s, int k)
{
    return c.isWord(s, k, "HasPivotFields") ? QStringLiteral("XlC_HasPivotFields")
                                            : QStringLiteral("XlC_PivotLayout");
}

// ".HasPivotFields" alone is a member of a With block's object (kPivotChartReadsInWith).
bool ofWithBlock(const RewriteContext& c, const Statement& s, int k)
{
    return k < 2 || !(c.tok(s, k - 2).isWord() || c.isOp(s, k - 2, ")"));
}

bool matchesPivotChartRead(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && isPivotChartRead(c, at.s, at.k) && !ofWithBlock(c, at.s, at.k);
}

int writePivotChartRead(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 1);
    if (start >= 0) {
        c.out(s, start).prepend(pivotChartHelper(c, s, k) + QLatin1Char('('));
        c.out(s, k - 1).clear();
        c.out(s, k) = QStringLiteral(")");
        c.note(QStringLiteral("Chart.HasPivotFields"));
    }
    return k;
}

bool matchesPivotChartReadInWith(const RewriteContext& c, const Statement&)
{
    return !c.withStack.empty();
}

void writePivotChartReadInWith(RewriteContext& c, const Statement& s)
{
    for (int k = std::max(c.assignmentEnd(s), 0) + 1; k < c.size(s); ++k)
        if (isPivotChartRead(c, s, k) && ofWithBlock(c, s, k)) {
            c.replace(s, k - 1, k + 1,
                      QStringLiteral("%1(%2)").arg(pivotChartHelper(c, s, k), c.withStack.back()));
            c.note(QStringLiteral("Chart.HasPivotFields"));
        }
}

// Range.PivotTable: the table whose cells hold the range (a chart's
// PivotLayout.PivotTable is the layout's member, as above).
bool matchesRangePivotTable(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return k > at.target && c.tok(s, k).is("PivotTable") && c.isOp(s, k - 1, ".") && !c.isOp(s, k + 1, "(") &&
           !c.isWord(s, k - 2, "PivotLayout") && !ofWithBlock(c, s, k);
}

int writeRangePivotTable(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 1);
    if (start >= 0) {
        c.out(s, start).prepend(QStringLiteral("XlC_PivotTableOf("));
        c.out(s, k - 1).clear();
        c.out(s, k) = QStringLiteral(")");
        c.note(QStringLiteral("PivotCaches"));
    }
    return k;
}

// Range("Sales[Amount]"), Range("Sales[#All]"), ws.Range("Sales[[#Totals],[Amount]]"):
// a table's structured reference, which the engine's Range does not read.
// Tables belong to the workbook, so the sheet before it does not matter.
bool isTableReference(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("^[A-Za-z_\\\\][\\w.]*\\[.*\\]$"));
    return reference.match(text).hasMatch();
}

bool matchesTableReference(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("Range") && c.isOp(s, k + 1, "(") && k + 3 < c.size(s) &&
           c.tok(s, k + 2).kind == TokenKind::String && c.isOp(s, k + 3, ")") &&
           isTableReference(c.tok(s, k + 2).stringValue());
}

int writeTableReference(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    int start = k;
    if (c.isOp(s, k - 1, ".")) {
        start = c.chainStart(s, k - 1);
        if (start < 0)
            start = k - 1; // ".Range(...)" of a With block
    }
    c.replace(s, start, k + 4, QStringLiteral("XlC_TableRange(%1)").arg(c.tok(s, k + 2).text));
    c.note(QStringLiteral("Range(\"Table[Column]\")"));
    return k + 3;
}

// For Each … In ….ListColumns / ListRows: the compatibility collections cannot
// be enumerated, so their items as an array.
bool matchesForEachListPart(const RewriteContext& c, const Statement& s)
{
    if (!c.isWord(s, 0, "For") || !c.isWord(s, 1, "Each"))
        return false;
    const int in = findTopLevel(c.tokens, s, "In");
    return in > 0 && in + 3 < c.size(s) && c.isOp(s, c.size(s) - 2, ".") &&
           (c.isWord(s, c.size(s) - 1, "ListColumns") || c.isWord(s, c.size(s) - 1, "ListRows"));
}

void writeForEachListPart(RewriteContext& c, const Statement& s)
{
    c.out(s, c.size(s) - 1) += QStringLiteral(".Items()");
    c.note(QStringLiteral("ListObjects"));
}

} // namespace

// "With X.FormatConditions": the collection's members are rewritten where
// they are written out ("X.FormatConditions.Add …"), and the engine's own
// collection would make conditions without the layer's repairs (or none: its
// Add there raised 91). Inside such a block the With object's members are
// written out and the block itself goes.
QString expandFormatConditionsWiths(const QString& source)
{
    if (!source.contains(QLatin1String("FormatConditions"), Qt::CaseInsensitive))
        return source;
    RewriteContext c(source);
    const auto blank = [&c](const Statement& s) {
        for (int k = 0; k < c.size(s); ++k)
            c.out(s, k).clear();
    };
    // The object of each open With block; empty for blocks over anything else.
    std::vector<QString> withs;
    bool expanded = false;
    for (const auto& s : c.module.statements) {
        if (s.tokens.empty())
            continue;
        if (c.tok(s, 0).is("End") && c.isWord(s, 1, "With")) {
            if (!withs.empty() && !withs.back().isEmpty())
                blank(s);
            if (!withs.empty())
                withs.pop_back();
            continue;
        }
        if (!withs.empty() && !withs.back().isEmpty())
            for (int k = 0; k < c.size(s); ++k)
                if (c.isOp(s, k, ".") && c.isLeadingDot(s, k))
                    c.out(s, k) = withs.back() + u'.';
        if (!c.tok(s, 0).is("With"))
            continue;
        const int n = c.size(s);
        if (n >= 3 && c.isWord(s, n - 1, "FormatConditions") && c.isOp(s, n - 2, ".")) {
            withs.push_back(c.text(s, 1, n).trimmed());
            blank(s);
            expanded = true;
        } else {
            withs.emplace_back();
        }
    }
    if (!expanded)
        return source;
    return c.outputText();
}

// X.Group Start, End, By, Periods (also ".Group …" in a With block): a pivot
// table's dates grouped (the engine's Group takes no arguments); Group
// without them outlines the cells, which the engine does itself.
bool matchesPivotGroup(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Group");
    return k + 1 < c.size(s) && (k >= 2 || (k == 1 && !c.withStack.empty()));
}

// The field whose DataRange or LabelRange (or a cell of them) `object` is
// ("pt.PivotFields("Date").DataRange.Cells(1)"); empty for other cells.
QString fieldOfItsCells(const QString& object)
{
    static const QRegularExpression cells(
        QStringLiteral(R"re(^(.+)\.(?:DataRange|LabelRange)(?:\.Cells\(\s*1\s*(?:,\s*1\s*)?\))?$)re"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = cells.match(object);
    return m.hasMatch() ? m.captured(1) : QString();
}

void writePivotGroup(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Group");
    QStringList values = c.arguments(s, k + 1).inOrder(
        {QStringLiteral("Start"), QStringLiteral("End"), QStringLiteral("By"), QStringLiteral("Periods")});
    while (values.size() < 4)
        values << QStringLiteral("Empty");
    const QString object = k == 1 ? c.withStack.back() : c.objectText(s, 0, k - 1);
    // A field's own cells group the field, also before the table has data
    // fields and so any cells.
    if (const QString field = fieldOfItsCells(object); !field.isEmpty())
        c.replace(s, 0, c.size(s), QStringLiteral("%1.GroupItems %2").arg(field, values.join(u", ")));
    else
        c.replace(s, 0, c.size(s), QStringLiteral("XlC_Group %1, %2").arg(object, values.join(u", ")));
    c.note(QStringLiteral("PivotCaches"));
}

// X.PivotFilters.Add2 Type, DataField, Value1 (and Add), also ".PivotFilters…"
// in a With block over the field: the field's top or bottom items (the
// engine's fields have no PivotFilters).
int pivotFiltersAdd(const RewriteContext& c, const Statement& s)
{
    for (const char* method : {"Add2", "Add"}) {
        const int k = c.methodCall(s, method);
        if (k >= 3 && c.isOp(s, k - 1, ".") && c.isWord(s, k - 2, "PivotFilters") && c.isOp(s, k - 3, "."))
            return k;
    }
    return -1;
}

bool matchesPivotFilters(const RewriteContext& c, const Statement& s)
{
    return pivotFiltersAdd(c, s) >= 0;
}

void writePivotFilters(RewriteContext& c, const Statement& s)
{
    const int k = pivotFiltersAdd(c, s);
    QStringList values = c.arguments(s, k + 1).inOrder(
        {QStringLiteral("Type"), QStringLiteral("DataField"), QStringLiteral("Value1")});
    while (values.size() < 3)
        values << QStringLiteral("Empty");
    c.replace(s, k - 2, c.size(s), QStringLiteral("AddTopFilter ") + values.join(u", "));
    c.note(QStringLiteral("PivotField.PivotFilters"));
}

const TokenRule kClassTypes{"FormatCondition, ListObject, PivotTable, Filter, …: As", matchesClassType,
                            writeClassType};
const StatementRule kTypeMember{
    "ColorScaleCriteria(i).Type, IconCriteria(i).Type, MinPoint.Type, MaxPoint.Type, "
    "BarBorder.Type, Trendline.Type",
    anyStatement, writeTypeMember};
const StatementRule kFormatConditionItems{"FormatConditions(i), .Item(i), FormatConditions.Count, For Each",
                                          anyStatement, writeFormatConditionItems};
const StatementRule kFormatConditionMethods{
    "FormatConditions.Add, AddTop10, AddAboveAverage, AddUniqueValues, AddColorScale, "
    "AddIconSetCondition, AddDatabar, Delete",
    anyStatement, writeFormatConditionMethods};
const StatementRule kListObjects{
    "ListObjects.Add, ListObjects(i), ListObjects.Count, For Each … In ListObjects", anyStatement,
    writeListObjects};
const StatementRule kPivotCaches{"PivotCaches.Create, CreatePivotTable", anyStatement, writePivots};
const StatementRule kPivotGroup{"Range.Group (a pivot table's dates)", matchesPivotGroup, writePivotGroup,
                                true};
const StatementRule kPivotFilters{"PivotField.PivotFilters.Add2, Add", matchesPivotFilters, writePivotFilters,
                                  true};
const StatementRule kClearCells{"Range.Clear, ClearContents, ClearFormats", anyStatement, writeClearCells};
const StatementRule kPivotTables{"PivotTables(i), PivotTables.Count, For Each … In PivotTables, RefreshAll",
                                 anyStatement, writePivotTables};
const AssignmentRule kPivotFieldFunction{"PivotField.Function", matchesPivotFunction, writePivotFunction};
const TokenRule kPivotFieldFunctionRead{"PivotField.Function (read)", matchesPivotFunctionRead,
                                        writePivotFunctionRead};
const AssignmentRule kPivotFieldSubtotals{"PivotField.Subtotals", matchesPivotSubtotals, writePivotSubtotals};
const TokenRule kIconSets{"Workbook.IconSets(i)", matchesIconSets, writeIconSets};
const TokenRule kIconSetRead{"IconSetCondition.IconSet.ID, .Count (read)", matchesIconSetRead,
                             writeIconSetRead};
const TokenRule kRuleTypeRead{"FormatCondition.Type (read)", matchesRuleTypeRead, writeRuleTypeRead};
const AssignmentRule kIconSetWrite{"IconSetCondition.IconSet", matchesIconSetWrite, writeIconSetWrite};
const TokenRule kRangePivotTable{"Range.PivotTable", matchesRangePivotTable, writeRangePivotTable};
const TokenRule kTableReference{"Range(\"Table[Column]\")", matchesTableReference, writeTableReference};
const TokenRule kPivotChartReads{"Chart.HasPivotFields, Chart.PivotLayout", matchesPivotChartRead,
                                 writePivotChartRead};
const StatementRule kPivotChartReadsInWith{"Chart.HasPivotFields, Chart.PivotLayout in With",
                                           matchesPivotChartReadInWith, writePivotChartReadInWith};
const StatementRule kForEachListPart{"For Each … In ListColumns, ListRows", matchesForEachListPart,
                                     writeForEachListPart, true};

} // namespace xl::vba
