// Charts: ChartObject places, series, trend lines, axis titles, legend,
// chart types and sources, and charts added in one statement.
#include "platform/excel/vba/rules/rules.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace xl::vba
{

namespace
{

// The compatibility classes stand for the series types.
bool matchesSeriesType(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.isWord(s, k, "As") && (c.isWord(s, k + 1, "Series") || c.isWord(s, k + 1, "SeriesCollection") ||
                                    c.isWord(s, k + 1, "Trendline") || c.isWord(s, k + 1, "Trendlines"));
}

int writeSeriesType(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, at.k + 1) = QStringLiteral("Object");
    c.note(QStringLiteral("Chart.SeriesCollection"));
    return at.k;
}

// Chart.ChartType (read): the type the macro set, which the engine reads back
// wrongly once the diagram's orientation is set (a column chart as a bar chart).
// (Series variables' reads go there too; XlC_ChartTypeOf gives them their own.)
// SeriesCollection, or FullSeriesCollection as the macro recorder writes it
// (the same series: the engine's charts filter none out).
bool isSeriesCollection(const RewriteContext& c, const Statement& s, int k)
{
    return c.isWord(s, k, "SeriesCollection") || c.isWord(s, k, "FullSeriesCollection");
}

// Whether the chain in [from, to) passes through SeriesCollection: a series'
// own type is the compatibility series' (kSeriesCollection).
bool ofASeries(const RewriteContext& c, const Statement& s, int from, int to)
{
    for (int k = from; k < to; ++k)
        if (isSeriesCollection(c, s, k))
            return true;
    return false;
}

bool matchesChartTypeRead(const RewriteContext& c, const TokenSite& at)
{
    return isMemberRead(c, at, "ChartType") && !ofASeries(c, at.s, c.ownerOf(at.s, at.k - 1)->start, at.k);
}

int writeChartTypeRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberRead(c, at, QStringLiteral("XlC_ChartTypeOf"), QStringLiteral("Chart.ChartType"));
}

// A ChartObject's place or name read, and set, through its chart's shape and
// the names the compatibility layer keeps.
QString readObjectMember(RewriteContext& c, const QString& chart, const Token& member)
{
    if (member.is("Index")) {
        c.note(QStringLiteral("ChartObject.Index"));
        return QStringLiteral("XlC_ChartObjectIndex(%1)").arg(chart);
    }
    if (member.is("Name")) {
        c.note(QStringLiteral("ChartObject.Name"));
        return QStringLiteral("XlC_ChartObjectName(%1)").arg(chart);
    }
    c.note(QStringLiteral("ChartObject position"));
    if (member.is("TopLeftCell") || member.is("BottomRightCell"))
        return QStringLiteral("XlC_ChartCorner(%1, %2)")
            .arg(chart, member.is("BottomRightCell") ? QStringLiteral("True") : QStringLiteral("False"));
    return QStringLiteral("XlC_ChartPlace(%1, \"%2\")").arg(chart, member.text);
}

QString setObjectMember(RewriteContext& c, const QString& chart, const Token& member, const QString& value)
{
    if (member.is("Name")) {
        c.note(QStringLiteral("ChartObject.Name"));
        return QStringLiteral("XlC_NameChart %1, %2").arg(chart, value);
    }
    c.note(QStringLiteral("ChartObject position"));
    return QStringLiteral("XlC_SetChartPlace %1, \"%2\", %3").arg(chart, member.text, value);
}

bool matchesPlaceRead(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && c.chartOfObjectMember(at.s, at.k);
}

int writePlaceRead(RewriteContext& c, const TokenSite& at)
{
    const auto chart = c.chartOfObjectMember(at.s, at.k);
    c.replace(at.s, chart->start, at.k + 1, readObjectMember(c, chart->object, c.tok(at.s, at.k)));
    return at.k;
}

// Whether the member at k is a Shape's: of a name declared As Shape or of
// ….Shapes(…).
bool ofAShape(const RewriteContext& c, const Statement& s, int k)
{
    if (c.isOp(s, k - 2, ")"))
        return c.isWord(s, c.openParen(s, k - 2) - 1, "Shapes");
    return c.ownerOf(s, k - 1)->start == k - 2 && c.isShapeName(s.procedure, c.tok(s, k - 2).text);
}

// Shape.HasChart, Shape.Chart, Shape.TopLeftCell and BottomRightCell: the
// engine's shapes have none of them (423); the chart is its ChartObject's,
// the cells those under the shape's corners. And Shape.Type read: a file's
// text box, which the engine loads as a shape of the same look, reads
// msoTextBox.
bool matchesShapeChart(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (!c.isOp(s, k - 1, ".") || c.isOp(s, k + 1, "(") || !c.ownerOf(s, k - 1))
        return false;
    if (c.tok(s, k).is("HasChart"))
        return true;
    return (c.tok(s, k).is("Chart") || c.tok(s, k).is("TopLeftCell") || c.tok(s, k).is("BottomRightCell") ||
            (c.tok(s, k).is("Type") && k > at.target && !c.isOp(s, k + 1, "."))) &&
           ofAShape(c, s, k);
}

int writeShapeChart(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    const Token& member = c.tok(at.s, at.k);
    const QString call =
        member.is("HasChart") ? QStringLiteral("XlC_HasChart(%1)").arg(owner->object)
        : member.is("Chart")  ? QStringLiteral("XlC_ShapeChart(%1)").arg(owner->object)
        : member.is("Type")   ? QStringLiteral("XlC_ShapeType(%1)").arg(owner->object)
                              : QStringLiteral("XlC_ShapeCorner(%1, %2)")
                                  .arg(owner->object, member.is("BottomRightCell") ? QStringLiteral("True")
                                                                                   : QStringLiteral("False"));
    c.replace(at.s, owner->start, at.k + 1, call);
    c.note(member.is("Type") ? QStringLiteral("Shape.Type")
                             : QStringLiteral("Shape.HasChart, Chart, TopLeftCell, BottomRightCell"));
    return at.k;
}

// Whether the module gives its charts data of its own (SetSourceData,
// NewSeries, SeriesCollection.Add, ChartWizard). A module that does not
// relies on Excel's new chart plotting the selected cells.
bool setsChartData(const RewriteContext& c)
{
    const auto& t = c.tokens;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].is("SetSourceData") || t[i].is("NewSeries") || t[i].is("ChartWizard"))
            return true;
        if ((t[i].is("SeriesCollection") || t[i].is("FullSeriesCollection")) && i + 2 < t.size() &&
            t[i + 1].text == QLatin1String(".") && (t[i + 2].is("Add") || t[i + 2].is("Extend")))
            return true;
    }
    return false;
}

// What goes around a call that adds a chart, so that it plots the selected
// cells when the module gives it no data: the cells are taken before the
// chart is added. Nothing when the module gives its charts data.
QString plottingOpening(const RewriteContext& c)
{
    return setsChartData(c) ? QString() : QStringLiteral("XlC_PlottingSelection(XlC_SelectedData(), ");
}

QString plottingSelection(const RewriteContext& c, const QString& added)
{
    const QString opening = plottingOpening(c);
    return opening.isEmpty() ? added : opening + added + u')';
}

bool matchesAddChart2(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("AddChart2") && c.isOp(s, k - 1, ".") && c.isWord(s, k - 2, "Shapes") &&
           c.isOp(s, k - 3, ".") && c.isOp(s, k + 1, "(");
}

int writeAddChart2(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 3);
    if (start >= 0 && start != k - 3) {
        const int close = c.closeParen(s, k + 1);
        const QString opening = plottingOpening(c);
        c.out(s, start).prepend(opening + QStringLiteral("XlC_AddChart2("));
        if (!opening.isEmpty())
            c.out(s, close - 1) += u')';
        for (int j = k - 3; j <= k + 1; ++j)
            c.out(s, j).clear();
        c.out(s, k + 1) = QStringLiteral(", ");
        // Excel's name for the type argument is no name the compatibility code can take.
        for (int j = k + 2; j < close; ++j)
            if (c.isWord(s, j, "XlChartType") && c.isOp(s, j + 1, ":="))
                c.out(s, j) = QStringLiteral("chartType");
        c.note(QStringLiteral("Shapes.AddChart2"));
    }
    return k;
}

// X.Shapes.AddChart(Type, Left, Top, Width, Height), also without arguments, as
// macros written for Excel 2007 add a chart: the engine's shapes have none (423).
bool matchesAddChart(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("AddChart") && c.isOp(s, k - 1, ".") && c.isWord(s, k - 2, "Shapes") &&
           c.isOp(s, k - 3, ".");
}

int writeAddChart(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int start = c.chainStart(s, k - 3);
    if (start < 0 || start == k - 3)
        return k;
    int end = k + 1;
    QString place;
    if (c.isOp(s, k + 1, "(")) {
        end = c.closeParen(s, k + 1);
        const QStringList given =
            c.arguments(s, k + 1, end)
                .inOrder({QStringLiteral("Type"), QStringLiteral("Left"), QStringLiteral("Top"),
                          QStringLiteral("Width"), QStringLiteral("Height")});
        if (!given.isEmpty())
            place = QStringLiteral(", ") + given.join(QStringLiteral(", "));
    }
    c.replace(s, start, end,
              plottingSelection(
                  c, QStringLiteral("XlC_AddChart(%1%2)").arg(c.text(s, start, k - 3).trimmed(), place)));
    c.note(QStringLiteral("Shapes.AddChart"));
    return end - 1;
}

// X.ChartObjects.Add(…), also on the With object or the active sheet: a new
// chart named as Excel names it (the engine's were "Chart ", "Chart 1", …).
void writeAddChartObjects(RewriteContext& c, const Statement& s)
{
    for (int k = 0; k + 3 < c.size(s); ++k) {
        if (!c.isWord(s, k, "ChartObjects") || !c.isOp(s, k + 1, ".") || !c.isWord(s, k + 2, "Add") ||
            !c.isOp(s, k + 3, "("))
            continue;
        std::optional<Owner> owner = Owner{k, QStringLiteral("ActiveSheet")};
        if (c.isOp(s, k - 1, "."))
            owner = c.ownerOf(s, k - 1);
        if (!owner)
            continue;
        const int end = c.closeParen(s, k + 3);
        const QStringList place = c.arguments(s, k + 3, end)
                                      .inOrder({QStringLiteral("Left"), QStringLiteral("Top"),
                                                QStringLiteral("Width"), QStringLiteral("Height")});
        const bool statementCall = owner->start == 0 && c.assignmentEnd(s) < 0 && end == c.size(s);
        c.replace(s, owner->start, end,
                  QStringLiteral("%1XlC_AddChartObject(%2, %3)")
                      .arg(statementCall ? QStringLiteral("Call ") : QString(), owner->object,
                           place.join(QStringLiteral(", "))));
        c.note(QStringLiteral("ChartObjects.Add"));
    }
}

// X.ChartObjects(key) but by a number: a chart by the name Excel shows (the
// file's or the macro's), which the engine does not know its charts by.
bool matchesChartObjectByName(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (!c.tok(s, k).is("ChartObjects") || !c.isOp(s, k + 1, "("))
        return false;
    const int end = c.closeParen(s, k + 1);
    return end > k + 4 || (end == k + 4 && c.tok(s, k + 2).kind != TokenKind::Number);
}

int writeChartObjectByName(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    int start = k;
    if (c.isOp(s, k - 1, "."))
        start = c.isLeadingDot(s, k - 1) ? k - 1 : c.chainStart(s, k - 1);
    if (start < 0)
        return k;
    c.out(s, start).prepend(start == k ? QStringLiteral("XlC_ChartObjectOf(ActiveSheet.")
                                       : QStringLiteral("XlC_ChartObjectOf("));
    c.out(s, k + 1) = QStringLiteral(", ");
    c.note(QStringLiteral("ChartObjects(name)"));
    return k;
}

// "X.ChartObjects.Add(…).Chart.…" (or "X.Shapes.AddChart2(…).Chart.…") in one
// statement: the engine evaluates the Add again for each member after it and
// makes a chart each time. Added once, into a temporary, before the statement.
bool matchesChartObjectsAddOutsideWith(const RewriteContext& c, const Statement& s)
{
    return !c.isWord(s, 0, "With");
}

void writeHoistedChartObjectAdd(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k + 3 < c.size(s); ++k) {
        const bool shapes =
            c.isWord(s, k, "Shapes") && (c.isWord(s, k + 2, "AddChart2") || c.isWord(s, k + 2, "AddChart"));
        if (!(shapes || (c.isWord(s, k, "ChartObjects") && c.isWord(s, k + 2, "Add"))) ||
            !c.isOp(s, k - 1, ".") || !c.isOp(s, k + 1, ".") || !c.isOp(s, k + 3, "("))
            continue;
        const int close = c.closeParen(s, k + 3);
        const int start = c.chainStart(s, k - 1);
        if (!c.isOp(s, close, ".") || start < 0 || c.isOp(s, start, "."))
            return;
        const QString temp = c.newTemporary();
        // An earlier rule wrote "X.Shapes.AddChart2(…)" as "XlC_AddChart2(X, …)".
        const QString added = c.text(s, start, close).trimmed();
        c.replace(s, start, close, temp);
        // On the trivia before the statement, out of reach of the statement's own rewrites.
        const int before = s.tokens[0] - 1;
        const QString hoisted = QStringLiteral("Set %1 = %2: ").arg(temp, added);
        if (before >= 0)
            c.output[before] += hoisted;
        else
            c.out(s, 0).prepend(hoisted);
        c.note(shapes ? QStringLiteral("Shapes.AddChart2") : QStringLiteral("ChartObjects.Add"));
        return;
    }
}

// X.SeriesCollection: the engine has no series objects (error 91), so the
// collection and its series are the compatibility classes over the chart's
// data series. X.SeriesCollection(i) takes its item, and For Each its items.
void writeSeriesCollections(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k < c.size(s); ++k) {
        if (!isSeriesCollection(c, s, k) || !c.isOp(s, k - 1, "."))
            continue;
        const auto chart = c.ownerOf(s, k - 1);
        if (!chart)
            continue;
        c.replaceCollection(s, chart->start, k,
                            QStringLiteral("XlC_SeriesCollection(%1)").arg(chart->object));
        c.note(QStringLiteral("Chart.SeriesCollection"));
    }
}

// Whether the member after the chart's text at `k` is its characters' font
// or paragraphs (or the Format they are reached through).
bool isTextFormatAfter(const RewriteContext& c, const Statement& s, int k)
{
    if (!c.isOp(s, k + 1, "."))
        return false;
    for (const char* member : {"Font", "Characters", "ParagraphFormat", "Format", "AutoScaleFont"})
        if (c.isWord(s, k + 2, member))
            return true;
    return false;
}

// X.ChartArea, X.PlotArea, X.Legend (but its Position, rewritten apart),
// X.Axes(i).MajorGridlines, .MinorGridlines, and X.Axes(i).Format and .Border,
// also after "With X.Axes(i)": the engine's charts have none of them
// ("Property or method not found"), so they are the compatibility class over
// the chart's elements. So are the fonts of a chart's title, an axis' title
// and an axis' labels, which the engine fails to set ("Can't extract
// palette, no doc shell") or lacks.
QString chartFrameName(const RewriteContext& c, const Statement& s, int k)
{
    for (const char* name : {"ChartArea", "PlotArea", "Legend", "MajorGridlines", "MinorGridlines"})
        if (c.isWord(s, k, name))
            return QString::fromLatin1(name);
    for (const char* name : {"ChartTitle", "AxisTitle", "TickLabels"})
        if (c.isWord(s, k, name) && isTextFormatAfter(c, s, k))
            return QString::fromLatin1(name);
    if (c.isWord(s, k, "Format") || c.isWord(s, k, "Border"))
        return QStringLiteral("Axis");
    return {};
}

// "With X.ChartTitle", "With X.Axes(i).AxisTitle", "With X.Axes(i).TickLabels"
// (and the last two inside "With X.Axes(i)"): the element whose font the
// block's ".Font", ".Characters", ".ParagraphFormat" and ".Format" are.
bool isChartTextWith(const RewriteContext& c, const Statement& s, int k)
{
    return c.tok(s, 0).is("With") && k == c.size(s) - 1 &&
           (c.isWord(s, k, "ChartTitle") || c.isWord(s, k, "AxisTitle") || c.isWord(s, k, "TickLabels"));
}

void writeChartFrames(RewriteContext& c, const Statement& s)
{
    const auto textWith = c.chartTextWiths.find(c.withStack.size() - 1);
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isOp(s, k - 1, "."))
            continue;
        if (textWith != c.chartTextWiths.end() && c.isLeadingDot(s, k - 1)) {
            if (isTextFormatAfter(c, s, k - 2)) {
                c.replace(s, k - 1, k, textWith->second + u'.');
                c.note(QStringLiteral("Chart elements' format"));
            } else if (c.isWord(s, k, "Caption")) {
                c.out(s, k) = QStringLiteral("Text"); // the engine's titles have no Caption
            }
            continue;
        }
        const bool textWithHeader = isChartTextWith(c, s, k);
        const QString name = textWithHeader ? c.tok(s, k).text : chartFrameName(c, s, k);
        if (name.isEmpty())
            continue;
        const bool ofAxis = name == QLatin1String("Axis") || name.endsWith(QLatin1String("Gridlines")) ||
                            name == QLatin1String("AxisTitle") || name == QLatin1String("TickLabels");
        // The replaced chain ends after the element, or for an axis' own
        // Format and Border at the axis.
        int from = k - 1;
        const int end = name == QLatin1String("Axis") ? k - 1 : k + 1;
        QString frame;
        if (!ofAxis) {
            if (name == QLatin1String("Legend") && c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Position"))
                continue;
            const auto chart = c.ownerOf(s, k - 1);
            if (!chart)
                continue;
            from = chart->start;
            frame = QStringLiteral("XlC_ChartFrame(%1, 0, \"%2\")").arg(chart->object, name);
        } else if (c.isOp(s, k - 2, ")")) {
            const int open = c.openParen(s, k - 2);
            if (open < 2 || !c.isWord(s, open - 1, "Axes") || !c.isOp(s, open - 2, "."))
                continue;
            const auto chart = c.ownerOf(s, open - 2);
            if (!chart)
                continue;
            from = chart->start;
            frame = QStringLiteral("XlC_ChartFrame(%1, %2, \"%3\")")
                        .arg(chart->object, axisArgument(c, s, open, k - 2), name);
        } else if (c.isLeadingDot(s, k - 1) && !c.axisWiths.empty() &&
                   c.axisWiths.back().first + 1 == c.withStack.size()) {
            frame = QStringLiteral("XlC_ChartFrame(%1, \"%2\")").arg(c.axisWiths.back().second, name);
        } else {
            continue;
        }
        if (textWithHeader) {
            // The With object stays the engine's own (its Text, Left, Top).
            c.chartTextWiths[c.withStack.size()] = frame;
            continue;
        }
        if (name == QLatin1String("Axis") && from == k - 1)
            c.replace(s, k - 1, k, frame + u'.'); // ".Format" inside "With X.Axes(i)"
        else
            c.replace(s, from, end, frame);
        c.note(QStringLiteral("Chart elements' format"));
    }
}

// X.Values = Range(…) and X.XValues = …: the engine hands a property the
// range's values, not the range, and the series would lose its cells; a
// method of the series takes the range itself.
void writeSeriesCells(RewriteContext& c, const Statement& s)
{
    const int eq = findTopLevel(c.tokens, s, "=", 0);
    const int k = eq - 1;
    if (eq < 2 || eq + 1 >= c.size(s) || !c.isOp(s, k - 1, ".") ||
        !(c.isWord(s, k, "Values") || c.isWord(s, k, "XValues")))
        return;
    c.out(s, k) = QStringLiteral("Set") + c.tok(s, k).text;
    c.out(s, eq) = QString();
    c.note(QStringLiteral("Chart.SeriesCollection"));
}

// Trendlines.Add with named arguments: positional ones for the compatibility
// class, whose first parameter cannot be called Type in Basic.
void writeTrendlinesAdd(RewriteContext& c, const Statement& s)
{
    for (int k = 1; k + 3 < c.size(s); ++k) {
        if (!c.isWord(s, k, "Trendlines") || !c.isOp(s, k - 1, ".") || !c.isOp(s, k + 1, ".") ||
            !c.isWord(s, k + 2, "Add"))
            continue;
        const bool call = c.isOp(s, k + 3, "(");
        const int end = call ? c.closeParen(s, k + 3) : c.size(s);
        const auto args = c.arguments(s, k + 3, end);
        if (args.named.empty())
            return;
        const QStringList values = args.inOrder(
            {QStringLiteral("Type"), QStringLiteral("Order"), QStringLiteral("Period"),
             QStringLiteral("Forward"), QStringLiteral("Backward"), QStringLiteral("Intercept"),
             QStringLiteral("DisplayEquation"), QStringLiteral("DisplayRSquared"), QStringLiteral("Name")});
        const QString list = values.join(QStringLiteral(", "));
        c.replace(s, k + 3, end, call ? QStringLiteral("(%1)").arg(list) : list);
        return;
    }
}

// ".Left" read in a With block over a ChartObject (its assignment is rewritten
// with the other assignments).
bool matchesPlaceReadsInWith(const RewriteContext& c, const Statement&)
{
    return !c.withStack.empty() && (c.chartObjectWiths.contains(c.withStack.size() - 1) ||
                                    c.chartWiths.contains(c.withStack.size() - 1));
}

void writePlaceReadsInWith(RewriteContext& c, const Statement& s)
{
    const int target = c.assignmentEnd(s);
    for (int k = std::max(target, 0) + 1; k < c.size(s); ++k)
        if (const auto chart = c.chartOfObjectMember(s, k);
            chart && (chart->start == k - 1 || (chart->start == k - 3 && c.isWord(s, k - 2, "Parent"))))
            c.replace(s, chart->start, k + 1, readObjectMember(c, chart->object, c.tok(s, k)));
}

// The chart's own type and options read inside a With block over it
// (".ChartType" in "With co.Chart"): the expression rules run before the With
// blocks are known, so they leave the With object's own members to this rule.
bool matchesChartReadsInWith(const RewriteContext& c, const Statement&)
{
    return !c.withStack.empty() && c.chartWiths.contains(c.withStack.size() - 1);
}

void writeChartReadsInWith(RewriteContext& c, const Statement& s)
{
    const int target = c.assignmentEnd(s);
    for (int k = 1; k < c.size(s); ++k) {
        if (!c.isOp(s, k - 1, ".") || !c.isLeadingDot(s, k - 1) || c.out(s, k - 1).isEmpty())
            continue;
        const TokenSite site{s, k, target};
        for (const TokenRule* rule : {&kChartTypeRead, &kChartOptionRead})
            if (rule->matches(c, site)) {
                rule->write(c, site);
                break;
            }
    }
}

// ---- assignments -----------------------------------------------------------

bool matchesPlaceWrite(const RewriteContext& c, const Assignment& a)
{
    if (!a.member || a.at != 0)
        return false;
    const auto chart = c.chartOfObjectMember(a.s, a.last);
    return chart && chart->start == 0;
}

void writePlaceWrite(RewriteContext& c, const Assignment& a)
{
    const auto chart = c.chartOfObjectMember(a.s, a.last);
    c.replace(a.s, 0, c.size(a.s), setObjectMember(c, chart->object, c.tok(a.s, a.last), a.rhs));
}

// HasTitle and AxisTitle.Text in a With block over Chart.Axes(…).
bool matchesAxisTitleInWith(const RewriteContext& c, const Assignment& a)
{
    const Statement& s = a.s;
    return c.isOp(s, a.at, ".") && !c.axisWiths.empty() &&
           c.axisWiths.back().first + 1 == c.withStack.size() &&
           ((c.isWord(s, a.last, "HasTitle") && a.last == a.at + 1) ||
            (c.isWord(s, a.last, "Text") && c.isWord(s, a.at + 1, "AxisTitle") && a.last == a.at + 3));
}

void writeAxisTitleInWith(RewriteContext& c, const Assignment& a)
{
    const QString& axis = c.axisWiths.back().second;
    c.replace(a.s, 0, c.size(a.s),
              c.isWord(a.s, a.last, "HasTitle") ? QStringLiteral("XlC_AxisHasTitle %1, %2").arg(axis, a.rhs)
                                                : QStringLiteral("XlC_AxisTitle %1, %2").arg(axis, a.rhs));
    c.note(QStringLiteral("Chart.Axes titles"));
}

bool matchesLegendPosition(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "Position") && c.isWord(a.s, a.last - 2, "Legend") &&
           c.isOp(a.s, a.last - 3, ".");
}

// The assignment as the call `procedure chart, value` of the chart whose chain
// ends before `end`, noting `construct`; nothing when the chart is unknown.
void writeChartCall(RewriteContext& c, const Assignment& a, const char* procedure, int end,
                    const char* construct)
{
    const QString chart = c.objectText(a.s, a.at, end);
    if (chart.isEmpty())
        return;
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("%1 %2, %3").arg(QLatin1String(procedure), chart, a.rhs));
    c.note(QLatin1String(construct));
}

void writeLegendPosition(RewriteContext& c, const Assignment& a)
{
    writeChartCall(c, a, "XlC_LegendPosition", a.last - 3, "Chart.Legend");
}

// X.Legend.Position read: the engine's charts have no Legend (423).
bool matchesLegendPositionRead(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && c.tok(at.s, at.k).is("Legend") && c.isOp(at.s, at.k - 1, ".") &&
           c.isOp(at.s, at.k + 1, ".") && c.isWord(at.s, at.k + 2, "Position") &&
           !c.isOp(at.s, at.k + 3, ".") && c.ownerOf(at.s, at.k - 1);
}

int writeLegendPositionRead(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    c.replace(at.s, owner->start, at.k + 3, QStringLiteral("XlC_LegendPositionOf(%1)").arg(owner->object));
    c.note(QStringLiteral("Chart.Legend"));
    return at.k + 2;
}

// Series.Values(i), Series.XValues(i) read: one value of the series' list,
// which the engine's Basic took for arguments of the member (91). The call
// opens on the token before the chain, which the statements' rules leave
// alone when they rewrite the chain (SeriesCollection(i)).
bool matchesSeriesValueItem(const RewriteContext& c, const TokenSite& at)
{
    if (!(at.k > at.target && (c.isWord(at.s, at.k, "Values") || c.isWord(at.s, at.k, "XValues")) &&
          c.isOp(at.s, at.k - 1, ".") && c.isOp(at.s, at.k + 1, "(")))
        return false;
    const auto owner = c.ownerOf(at.s, at.k - 1);
    return owner && owner->start > 0;
}

int writeSeriesValueItem(RewriteContext& c, const TokenSite& at)
{
    c.out(at.s, c.ownerOf(at.s, at.k - 1)->start - 1) += QStringLiteral(" XlC_ListItem(");
    c.out(at.s, at.k + 1) = QStringLiteral(", ");
    c.note(QStringLiteral("Series.Values (read)"));
    return at.k + 1;
}

// An axis reached as "X.Axes(Type[, AxisGroup])": its chart, the axis as the
// compatibility code takes it (its group included), and its type and group as
// written (the group empty when not given).
struct AxesCall {
    QString chart;
    QString axis;
    QString type;
    QString group;
};

// The chart, axis type and group of "X.Axes(Type[, AxisGroup])" whose ")" is
// at `close`, its chain read from `from`; nothing otherwise.
std::optional<AxesCall> axesCallAt(const RewriteContext& c, const Statement& s, int close, int from = 0)
{
    if (!c.isOp(s, close, ")"))
        return std::nullopt;
    const int open = c.openParen(s, close);
    if (open <= 0 || !c.isWord(s, open - 1, "Axes") || !c.isOp(s, open - 2, "."))
        return std::nullopt;
    const QString chart = c.objectText(s, from, open - 2);
    if (chart.isEmpty())
        return std::nullopt;
    const Arguments args = c.arguments(s, open + 1, close);
    return AxesCall{chart, axisArgument(c, s, open, close), args.get(QStringLiteral("Type"), 0),
                    args.get(QStringLiteral("AxisGroup"), 1)};
}

// The axis whose ")" stands before the "." at `dot` in the target of `a`.
std::optional<AxesCall> axesCallBefore(const RewriteContext& c, const Assignment& a, int dot)
{
    if (!c.isOp(a.s, dot, "."))
        return std::nullopt;
    return axesCallAt(c, a.s, dot - 1, a.at);
}

// "chart, axis" of the axis whose member is assigned: "X.Axes(i).<member> = v",
// or ".<member> = v" directly inside "With X.Axes(i)"; empty otherwise.
QString assignedAxis(const RewriteContext& c, const Assignment& a)
{
    if (const auto axes = axesCallBefore(c, a, a.last - 1))
        return axes->chart + QStringLiteral(", ") + axes->axis;
    if (a.last == a.at + 1 && c.isOp(a.s, a.at, ".") && !c.axisWiths.empty() &&
        c.axisWiths.back().first + 1 == c.withStack.size())
        return c.axisWiths.back().second;
    return {};
}

bool matchesAxisTitle(const RewriteContext& c, const Assignment& a)
{
    return a.member && (c.isWord(a.s, a.last, "HasTitle") ||
                        (c.isWord(a.s, a.last, "Text") && c.isWord(a.s, a.last - 2, "AxisTitle")));
}

void writeAxisTitle(RewriteContext& c, const Assignment& a)
{
    const bool hasTitle = c.isWord(a.s, a.last, "HasTitle");
    const auto axes = axesCallBefore(c, a, hasTitle ? a.last - 1 : a.last - 3);
    if (!axes)
        return;
    c.replace(a.s, 0, c.size(a.s),
              QString::fromLatin1(hasTitle ? "XlC_AxisHasTitle %1, %2, %3" : "XlC_AxisTitle %1, %2, %3")
                  .arg(axes->chart, axes->axis, a.rhs));
    c.note(QStringLiteral("Chart.Axes titles"));
}

// X.HasTitle = v of a chart (of no Axes(…)): Excel's new title (the engine's was black at 13
// points). Before the axes' titles' rule, which takes every HasTitle.
bool matchesChartHasTitle(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "HasTitle") && c.isOp(a.s, a.last - 1, ".") &&
           !axesCallBefore(c, a, a.last - 1);
}

void writeChartHasTitle(RewriteContext& c, const Assignment& a)
{
    writeChartCall(c, a, "XlC_HasTitle", a.last - 1, "Chart.HasTitle");
}

// X.ChartTitle.Text = v: the title shown first as Excel shows a new one (the
// engine's own made it black at 13 points).
bool matchesChartTitleText(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "Text") && c.isOp(a.s, a.last - 1, ".") &&
           c.isWord(a.s, a.last - 2, "ChartTitle") && c.isOp(a.s, a.last - 3, ".");
}

void writeChartTitleText(RewriteContext& c, const Assignment& a)
{
    writeChartCall(c, a, "XlC_ChartTitleText", a.last - 3, "ChartTitle.Text");
}

// The assignment as the call `procedure object, "member", value`, noting
// `construct`; nothing when the object is unknown.
void writeMemberCall(RewriteContext& c, const Assignment& a, const char* procedure, const QString& object,
                     const QString& member, const char* construct)
{
    if (object.isEmpty())
        return;
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("%1 %2, \"%3\", %4").arg(QLatin1String(procedure), object, member, a.rhs));
    c.note(QLatin1String(construct));
}

// Chart.Axes(Type[, AxisGroup]).HasMajorGridlines, HasMinorGridlines = v, also
// in a With block over the axis: the engine's axes have neither.
bool isGridlines(const RewriteContext& c, const Assignment& a)
{
    return c.isWord(a.s, a.last, "HasMajorGridlines") || c.isWord(a.s, a.last, "HasMinorGridlines");
}

bool matchesAxisGridlines(const RewriteContext& c, const Assignment& a)
{
    return a.member && isGridlines(c, a);
}

void writeAxisGridlines(RewriteContext& c, const Assignment& a)
{
    const QString major =
        c.isWord(a.s, a.last, "HasMajorGridlines") ? QStringLiteral("True") : QStringLiteral("False");
    const QString axis = assignedAxis(c, a);
    if (axis.isEmpty())
        return;
    c.replace(a.s, 0, c.size(a.s), QStringLiteral("XlC_AxisGridlines %1, %2, %3").arg(axis, major, a.rhs));
    c.note(QStringLiteral("Chart.Axes gridlines"));
}

// Chart.Axes(Type[, AxisGroup]).ReversePlotOrder, TickLabelPosition,
// DisplayUnit, HasDisplayUnitLabel, AxisBetweenCategories, CategoryType,
// BaseUnit, BaseUnitIsAuto, MajorUnitScale, MinorUnitScale, Crosses,
// CrossesAt, TickLabelSpacing, TickMarkSpacing = v, also in a With block over
// the axis, and their reads: the engine's axes fail on the first, the third
// and Crosses with a message naming nothing (BasicErrorException), took
// CrossesAt silently without a crossing, and lack the others.
bool isAxisLayoutMember(const Token& t)
{
    return t.is("ReversePlotOrder") || t.is("TickLabelPosition") || t.is("DisplayUnit") ||
           t.is("HasDisplayUnitLabel") || t.is("AxisBetweenCategories") || t.is("CategoryType") ||
           t.is("BaseUnit") || t.is("BaseUnitIsAuto") || t.is("MajorUnitScale") || t.is("MinorUnitScale") ||
           t.is("Crosses") || t.is("CrossesAt") || t.is("TickLabelSpacing") || t.is("TickMarkSpacing");
}

bool matchesAxisLayout(const RewriteContext& c, const Assignment& a)
{
    return a.member && isAxisLayoutMember(c.tok(a.s, a.last));
}

void writeAxisLayout(RewriteContext& c, const Assignment& a)
{
    writeMemberCall(c, a, "XlC_AxisLayout", assignedAxis(c, a), c.tok(a.s, a.last).text, "Chart.Axes layout");
}

// Chart.Axes(Type[, AxisGroup]).MinimumScale, MaximumScale, MajorUnit,
// MinorUnit, their …IsAuto and ScaleType = v, also in a With block over the axis: the
// engine's scatter charts failed on their category axis, the X values', with
// a message naming nothing (BasicErrorException); and the same members read
// from "X.Axes(Type[, AxisGroup])".
bool isAxisScaleMember(const Token& t)
{
    return t.is("MinimumScale") || t.is("MaximumScale") || t.is("MajorUnit") || t.is("MinorUnit") ||
           t.is("MinimumScaleIsAuto") || t.is("MaximumScaleIsAuto") || t.is("MajorUnitIsAuto") ||
           t.is("MinorUnitIsAuto") || t.is("ScaleType");
}

bool matchesAxisScale(const RewriteContext& c, const Assignment& a)
{
    return a.member && isAxisScaleMember(c.tok(a.s, a.last));
}

void writeAxisScale(RewriteContext& c, const Assignment& a)
{
    writeMemberCall(c, a, "XlC_AxisScale", assignedAxis(c, a), c.tok(a.s, a.last).text, "Chart.Axes scale");
}

// Whether k is "AxisTitle" of "….AxisTitle.Text" (read).
bool isAxisTitleTextRead(const RewriteContext& c, const Statement& s, int k)
{
    return c.tok(s, k).is("AxisTitle") && c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Text") &&
           !c.isOp(s, k + 3, ".");
}

// Whether k is "TickLabels" of "….TickLabels.NumberFormat" or ".Orientation" (read).
bool isTickLabelsRead(const RewriteContext& c, const Statement& s, int k)
{
    return c.tok(s, k).is("TickLabels") && c.isOp(s, k + 1, ".") &&
           (c.isWord(s, k + 2, "NumberFormat") || c.isWord(s, k + 2, "Orientation")) &&
           !c.isOp(s, k + 3, ".");
}

// X.Axes(…).MinimumScale …, the layout above, HasTitle, AxisTitle.Text,
// TickLabels.NumberFormat and Orientation, HasMajorGridlines and
// HasMinorGridlines (read): the engine's axis read False for a title shown,
// its secondary axis no title (91), it had no layout members in a With block
// over the axis, and no labels' nor gridlines' members.
bool isAxisMemberRead(const RewriteContext& c, const Statement& s, int k)
{
    const Token& member = c.tok(s, k);
    return (isAxisScaleMember(member) || isAxisLayoutMember(member) || member.is("HasTitle") ||
            member.is("HasMajorGridlines") || member.is("HasMinorGridlines") ||
            isAxisTitleTextRead(c, s, k) || isTickLabelsRead(c, s, k)) &&
           c.isOp(s, k - 1, ".");
}

bool matchesAxisRead(const RewriteContext& c, const TokenSite& at)
{
    if (at.k <= at.target || !isAxisMemberRead(c, at.s, at.k))
        return false;
    const auto owner = c.ownerOf(at.s, at.k - 1);
    return owner && axesCallAt(c, at.s, at.k - 2, owner->start);
}

// The read of the member at k, its chain from `from`, of `axis` ("chart, axis"); its last token.
int writeAxisReadOf(RewriteContext& c, const Statement& s, int from, int k, const QString& axis)
{
    const Token& member = c.tok(s, k);
    if (member.is("HasTitle")) {
        c.replace(s, from, k + 1, QStringLiteral("XlC_AxisHasTitleOf(%1)").arg(axis));
        c.note(QStringLiteral("Chart.Axes titles"));
    } else if (member.is("AxisTitle")) {
        c.replace(s, from, k + 3, QStringLiteral("XlC_AxisTitleOf(%1)").arg(axis));
        c.note(QStringLiteral("Chart.Axes titles"));
        return k + 2;
    } else if (member.is("TickLabels")) {
        c.replace(s, from, k + 3,
                  QStringLiteral("XlC_AxisTickLabelsOf(%1, \"%2\")").arg(axis, c.tok(s, k + 2).text));
        c.note(QStringLiteral("Axis.TickLabels"));
        return k + 2;
    } else if (member.is("HasMajorGridlines") || member.is("HasMinorGridlines")) {
        c.replace(s, from, k + 1,
                  QStringLiteral("XlC_AxisGridlinesOf(%1, %2)")
                      .arg(axis, member.is("HasMajorGridlines") ? QStringLiteral("True")
                                                                : QStringLiteral("False")));
        c.note(QStringLiteral("Chart.Axes gridlines"));
    } else if (isAxisLayoutMember(member)) {
        c.replace(s, from, k + 1, QStringLiteral("XlC_AxisLayoutOf(%1, \"%2\")").arg(axis, member.text));
        c.note(QStringLiteral("Chart.Axes layout"));
    } else {
        c.replace(s, from, k + 1, QStringLiteral("XlC_AxisScaleOf(%1, \"%2\")").arg(axis, member.text));
        c.note(QStringLiteral("Chart.Axes scale"));
    }
    return k;
}

int writeAxisRead(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    const auto axes = axesCallAt(c, at.s, at.k - 2, owner->start);
    return writeAxisReadOf(c, at.s, owner->start, at.k, axes->chart + QStringLiteral(", ") + axes->axis);
}

bool matchesAxisReadsInWith(const RewriteContext& c, const Statement&)
{
    return !c.axisWiths.empty() && c.axisWiths.back().first + 1 == c.withStack.size();
}

// ".ReversePlotOrder", ".MinimumScale", ".HasTitle", … alone: of the With block's axis.
void writeAxisReadsInWith(RewriteContext& c, const Statement& s)
{
    for (int k = std::max(c.assignmentEnd(s), 0) + 1; k < c.size(s); ++k)
        if (isAxisMemberRead(c, s, k) && c.isLeadingDot(s, k - 1))
            k = writeAxisReadOf(c, s, k - 1, k, c.axisWiths.back().second);
}

// Chart.DisplayBlanksAs, HasDataTable, ChartStyle, ChartColor, PlotVisibleOnly
// = v: the engine's charts have none of them ("Property or method not found");
// PlotBy = v, whose switch the engine makes with the labels in the wrong lines.
bool matchesChartOption(const RewriteContext& c, const Assignment& a)
{
    return a.member &&
           (c.isWord(a.s, a.last, "DisplayBlanksAs") || c.isWord(a.s, a.last, "HasDataTable") ||
            c.isWord(a.s, a.last, "ChartStyle") || c.isWord(a.s, a.last, "ChartColor") ||
            c.isWord(a.s, a.last, "PlotVisibleOnly") || c.isWord(a.s, a.last, "PlotBy")) &&
           !isSparklineGroupMember(c, a.s, a.last - 1);
}

void writeChartOption(RewriteContext& c, const Assignment& a)
{
    writeMemberCall(c, a, "XlC_ChartOption", c.objectText(a.s, a.at, a.last - 1), c.tok(a.s, a.last).text,
                    "Chart.DisplayBlanksAs, HasDataTable, ChartStyle, ChartColor, PlotVisibleOnly, PlotBy");
}

// Chart.ChartStyle and PlotVisibleOnly (read).
constexpr MemberRead kChartOptionReads[] = {
    {"ChartStyle", "XlC_ChartStyleOf", "Chart.ChartStyle"},
    {"PlotVisibleOnly", "XlC_PlotVisibleOnly", "Chart.PlotVisibleOnly"}};

bool matchesChartOptionRead(const RewriteContext& c, const TokenSite& at)
{
    return memberReadAt(c, at, kChartOptionReads) != nullptr;
}

int writeChartOptionRead(RewriteContext& c, const TokenSite& at)
{
    return writeMemberReadOf(c, at, kChartOptionReads);
}

// X.HasAxis(type[, group]) = v and its read: the engine's charts have no
// HasAxis (423); its diagram shows or hides each axis.
int hasAxisOpen(const RewriteContext& c, const Statement& s, int close)
{
    if (!c.isOp(s, close, ")"))
        return -1;
    const int open = c.openParen(s, close);
    return open > 1 && c.isWord(s, open - 1, "HasAxis") && c.isOp(s, open - 2, ".") ? open : -1;
}

bool matchesHasAxis(const RewriteContext& c, const Assignment& a)
{
    return hasAxisOpen(c, a.s, a.last) > a.at;
}

void writeHasAxis(RewriteContext& c, const Assignment& a)
{
    const int open = hasAxisOpen(c, a.s, a.last);
    const QString chart = open - 2 > a.at       ? c.objectText(a.s, a.at, open - 2)
                          : c.withStack.empty() ? QString()
                                                : c.withStack.back();
    if (chart.isEmpty())
        return;
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_SetHasAxis %1, %2, %3").arg(chart, a.rhs, c.text(a.s, open + 1, a.last)));
    c.note(QStringLiteral("Chart.HasAxis"));
}

bool matchesHasAxisRead(const RewriteContext& c, const TokenSite& at)
{
    return at.k > at.target && c.tok(at.s, at.k).is("HasAxis") && c.isOp(at.s, at.k - 1, ".") &&
           c.isOp(at.s, at.k + 1, "(") && c.ownerOf(at.s, at.k - 1);
}

int writeHasAxisRead(RewriteContext& c, const TokenSite& at)
{
    const auto owner = c.ownerOf(at.s, at.k - 1);
    const int close = c.closeParen(at.s, at.k + 1) - 1;
    c.replace(at.s, owner->start, close + 1,
              QStringLiteral("XlC_HasAxis(%1, %2)").arg(owner->object, c.text(at.s, at.k + 2, close)));
    c.note(QStringLiteral("Chart.HasAxis"));
    return close;
}

// The "Location" of "chart.Location …" or "Set x = chart.Location(…)", or -1.
int locationCall(const RewriteContext& c, const Statement& s)
{
    const int eq = c.assignmentEnd(s);
    if (eq < 0)
        return c.methodCall(s, "Location");
    for (int k = eq + 2; k < c.size(s); ++k)
        if (c.isWord(s, k, "Location") && c.isOp(s, k - 1, "."))
            return (k == eq + 2 || c.chainStart(s, k - 1) == eq + 1) && c.isOp(s, k + 1, "(") ? k : -1;
    return -1;
}

// Chart.Location Where, Name: the engine's charts cannot move (the call failed
// with 91, 446 or "chart not found", naming nothing); the module's refuses
// naming the member, and leaves a chart put where it already is. Its result,
// the chart, can be set to a name.
bool matchesChartLocation(const RewriteContext& c, const Statement& s)
{
    const int k = locationCall(c, s);
    if (k < 1 || (k == c.assignmentEnd(s) + 2 && c.withStack.empty()))
        return false;
    return c.isWord(s, k - 2, "Chart") || c.isWord(s, k - 2, "ActiveChart") ||
           c.arguments(s, k + 1)
               .get(QStringLiteral("Where"), 0)
               .startsWith(QLatin1String("xlLocation"), Qt::CaseInsensitive);
}

void writeChartLocation(RewriteContext& c, const Statement& s)
{
    const int k = locationCall(c, s);
    const int assigned = c.assignmentEnd(s);
    const int from = assigned + 1;
    const QString chart = k == from + 1 ? c.withStack.back() : c.objectText(s, from, k - 1);
    const QStringList args = c.arguments(s, k + 1).inOrder({QStringLiteral("Where"), QStringLiteral("Name")});
    const QString call = QStringLiteral("XlC_ChartLocation(%1, %2)").arg(chart, args.join(u", "));
    c.replace(s, 0, c.size(s),
              assigned < 0 ? QStringLiteral("Call ") + call
                           : c.text(s, 0, assigned + 1) + QLatin1Char(' ') + call);
    c.note(QStringLiteral("Chart.Location"));
}

// X.ChartTitle.Delete, X.Axes(…).Delete, X.Axes(…).AxisTitle.Delete: the
// element goes, as HasTitle = False and HasAxis(…) = False take it away (the
// engine's titles have no Delete, and its axes' left the axis shown).
bool matchesChartPartDelete(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Delete");
    if (k < 2)
        return false;
    if (c.isWord(s, k - 2, "ChartTitle"))
        return k >= 3;
    if (c.isWord(s, k - 2, "AxisTitle"))
        return axesCallAt(c, s, k - 4).has_value();
    return axesCallAt(c, s, k - 2).has_value();
}

void writeChartPartDelete(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Delete");
    if (c.isWord(s, k - 2, "ChartTitle")) {
        c.replace(s, 0, c.size(s), QStringLiteral("%1.HasTitle = False").arg(c.objectText(s, 0, k - 3)));
        c.note(QStringLiteral("ChartTitle.Delete"));
        return;
    }
    const bool title = c.isWord(s, k - 2, "AxisTitle");
    const auto axes = axesCallAt(c, s, title ? k - 4 : k - 2);
    QString call =
        QString::fromLatin1(title ? "XlC_AxisHasTitle %1, %2, False" : "XlC_SetHasAxis %1, False, %2")
            .arg(axes->chart, title ? axes->axis : axes->type);
    if (!title && !axes->group.isEmpty())
        call += QStringLiteral(", ") + axes->group;
    c.replace(s, 0, c.size(s), call);
    c.note(title ? QStringLiteral("AxisTitle.Delete") : QStringLiteral("Axis.Delete"));
}

// Chart.ChartGroups(i).GapWidth, Overlap, FirstSliceAngle, DoughnutHoleSize,
// VaryByCategories = v and their reads: the engine's charts have no chart
// groups; its bar diagram has the first two, its pie the third, none the
// fourth, its series the last.
bool isChartGroupMember(const Token& t)
{
    return t.is("GapWidth") || t.is("Overlap") || t.is("FirstSliceAngle") || t.is("DoughnutHoleSize") ||
           t.is("VaryByCategories");
}

// The "(" of "….ChartGroups(i)" whose ")" is at `close`, or -1.
int chartGroupsOpen(const RewriteContext& c, const Statement& s, int close)
{
    if (!c.isOp(s, close, ")"))
        return -1;
    const int open = c.openParen(s, close);
    return open > 1 && c.isWord(s, open - 1, "ChartGroups") && c.isOp(s, open - 2, ".") ? open : -1;
}

bool matchesChartGroupOption(const RewriteContext& c, const Assignment& a)
{
    return a.member && isChartGroupMember(c.tok(a.s, a.last)) && c.isOp(a.s, a.last - 1, ".") &&
           chartGroupsOpen(c, a.s, a.last - 2) > 0;
}

void writeChartGroupOption(RewriteContext& c, const Assignment& a)
{
    const int open = c.openParen(a.s, a.last - 2);
    const QString chart = c.objectText(a.s, a.at, open - 2);
    if (chart.isEmpty())
        return;
    c.replace(a.s, 0, c.size(a.s),
              QStringLiteral("XlC_SetChartGroup %1, %2, \"%3\", %4")
                  .arg(chart, c.text(a.s, open + 1, a.last - 2).trimmed(), c.tok(a.s, a.last).text, a.rhs));
    c.note(QStringLiteral("Chart.ChartGroups"));
}

bool matchesChartGroupRead(const RewriteContext& c, const TokenSite& at)
{
    if (at.k <= at.target || !isChartGroupMember(c.tok(at.s, at.k)) || !c.isOp(at.s, at.k - 1, "."))
        return false;
    const int open = chartGroupsOpen(c, at.s, at.k - 2);
    return open > 0 && c.ownerOf(at.s, open - 2);
}

int writeChartGroupRead(RewriteContext& c, const TokenSite& at)
{
    const int open = c.openParen(at.s, at.k - 2);
    const auto chart = c.ownerOf(at.s, open - 2);
    c.replace(at.s, chart->start, at.k + 1,
              QStringLiteral("XlC_ChartGroupOf(%1, %2, \"%3\")")
                  .arg(chart->object, c.text(at.s, open + 1, at.k - 2).trimmed(), c.tok(at.s, at.k).text));
    c.note(QStringLiteral("Chart.ChartGroups"));
    return at.k;
}

// Chart.Axes(Type[, AxisGroup]).TickLabels.NumberFormat and Orientation = v
// (also in a With block over the axis), which the engine's axes lack; their
// Font is the chart's parts' (writeChartFrames).
bool matchesAxisTickLabels(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last - 2, "TickLabels") &&
           (c.isWord(a.s, a.last, "NumberFormat") || c.isWord(a.s, a.last, "Orientation"));
}

void writeAxisTickLabels(RewriteContext& c, const Assignment& a)
{
    const QString member = c.tok(a.s, a.last).text;
    const int dot = a.last - 3;
    QString axis;
    if (const auto axes = axesCallBefore(c, a, dot))
        axis = axes->chart + QStringLiteral(", ") + axes->axis;
    else if (dot == a.at && c.isOp(a.s, a.at, ".") && !c.axisWiths.empty() &&
             c.axisWiths.back().first + 1 == c.withStack.size())
        axis = c.axisWiths.back().second; // ".TickLabels.… = v" inside "With X.Axes(i)"
    writeMemberCall(c, a, "XlC_AxisTickLabels", axis, member, "Axis.TickLabels");
}

bool matchesChartType(const RewriteContext& c, const Assignment& a)
{
    return a.member && c.isWord(a.s, a.last, "ChartType") && !ofASeries(c, a.s, a.at, a.last);
}

// The engine draws column charts as horizontal bars: set the orientation from
// the type. Excel 2016's types are refused first, naming them.
void writeChartType(RewriteContext& c, const Assignment& a)
{
    const QString chart = c.objectText(a.s, a.at, a.last - 1);
    if (!chart.isEmpty()) {
        c.out(a.s, a.at).prepend(QStringLiteral("XlC_CheckChartType %1: ").arg(a.rhs));
        c.out(a.s, c.size(a.s) - 1) += QStringLiteral(": XlC_FixChart %1, %2").arg(chart, a.rhs);
        c.note(QStringLiteral("Chart.ChartType"));
    }
}

// ---- calls -----------------------------------------------------------------

bool matchesSetSourceData(const RewriteContext& c, const TokenSite& at)
{
    return c.isWord(at.s, at.k, "SetSourceData") && c.isOp(at.s, at.k - 1, ".") &&
           !c.isOp(at.s, at.k + 1, ".");
}

// The engine copies the cells into the chart and fails on a multi-area source
// (a Union, a range of "A1:A11,D1:D11" or a name of one) with a message that
// names nothing: the chart is linked to the cells instead. After SetSourceData
// the engine resets the orientation too.
int writeSetSourceData(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const QString chart = c.objectText(s, 0, k - 1);
    const Arguments args = c.arguments(s, k + 1);
    const QString source = args.get(QStringLiteral("Source"), 0);
    if (chart.isEmpty() || source.isEmpty()) {
        if (!source.isEmpty()) {
            c.out(s, 0).prepend(QStringLiteral("XlC_NeedOneArea \"Chart.SetSourceData\", %1: ").arg(source));
            c.note(QStringLiteral("Union"));
        }
        return c.size(s);
    }
    const QString plotBy = args.get(QStringLiteral("PlotBy"), 1);
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_SetSourceData %1, %2%3: XlC_FixChart %1")
                  .arg(chart, source, plotBy.isEmpty() ? QString() : QStringLiteral(", ") + plotBy));
    c.note(QStringLiteral("Chart.ChartType"));
    return c.size(s);
}

bool matchesChartWizard(const RewriteContext& c, const TokenSite& at)
{
    return c.isWord(at.s, at.k, "ChartWizard") && c.isOp(at.s, at.k - 1, ".") && !c.isOp(at.s, at.k + 1, ".");
}

// Chart.ChartWizard, the older call that sets a chart's data, kind, legend and
// titles at once (the engine's charts lack it: 438), as the calls of today.
int writeChartWizard(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const QString chart = c.objectText(s, 0, at.k - 1);
    if (chart.isEmpty())
        return c.size(s);
    const Arguments args = c.arguments(s, at.k + 1);
    QStringList values{chart};
    const char* const names[] = {"Source",       "Gallery",   "Format", "PlotBy",        "CategoryLabels",
                                 "SeriesLabels", "HasLegend", "Title",  "CategoryTitle", "ValueTitle"};
    for (int i = 0; i < int(std::size(names)); ++i) {
        const QString value = args.get(QString::fromLatin1(names[i]), i);
        values << (value.isEmpty() ? QStringLiteral("Empty") : value);
    }
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_ChartWizard ") + values.join(QStringLiteral(", ")));
    c.note(QStringLiteral("Chart.ChartType"));
    return c.size(s);
}

// Whether "Sheets.Add" at k adds a chart sheet (Type:=xlChart).
bool addsChartSheet(const RewriteContext& c, const Statement& s, int k)
{
    const bool call = c.isOp(s, k + 3, "(");
    const QString type =
        c.arguments(s, k + 3, call ? c.closeParen(s, k + 3) : c.size(s)).get(QStringLiteral("Type"), 3);
    return type.compare(QLatin1String("xlChart"), Qt::CaseInsensitive) == 0 || type == QLatin1String("-4109");
}

// Whether the collection at k is the macro's workbook's: unqualified, or of
// ActiveWorkbook or ThisWorkbook.
bool isOfTheWorkbook(const RewriteContext& c, const Statement& s, int k)
{
    return !c.isOp(s, k - 1, ".") || c.isWord(s, k - 2, "ActiveWorkbook") ||
           c.isWord(s, k - 2, "ThisWorkbook");
}

// Where the chain of the workbook's collection at k starts: at its qualifier.
int workbookChainStart(const RewriteContext& c, const Statement& s, int k)
{
    return c.isOp(s, k - 1, ".") ? k - 2 : k;
}

// Charts.Add and Sheets.Add Type:=xlChart (also of ActiveWorkbook,
// ThisWorkbook): a chart sheet, which the engine has not; its own Charts.Add
// returned nothing, so the macro failed later on an unset object, and its
// Sheets.Add made a worksheet. A module that puts its charts on a sheet
// (Location xlLocationAsObject) gets them there at once; any other gets a
// worksheet standing for each chart sheet.
bool matchesChartSheetAdd(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (k <= at.target || !c.isOp(s, k + 1, ".") || !c.isWord(s, k + 2, "Add") ||
        !(c.tok(s, k).is("Charts") || (c.tok(s, k).is("Sheets") && addsChartSheet(c, s, k))))
        return false;
    return isOfTheWorkbook(c, s, k);
}

int writeChartSheetAdd(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int from = workbookChainStart(c, s, k);
    const int close = c.isOp(s, k + 3, "(") ? c.closeParen(s, k + 3) : k + 3;
    // "Charts.Add.Location …" goes on with its result.
    const bool statementCall = from == 0 && c.assignmentEnd(s) < 0 && !c.isOp(s, close, ".");
    const int end = close == k + 3 && statementCall ? c.size(s) : close;
    const bool placedOnSheets = std::any_of(c.tokens.begin(), c.tokens.end(),
                                            [](const Token& t) { return t.is("xlLocationAsObject"); });
    QStringList args{placedOnSheets ? QStringLiteral("True") : QStringLiteral("False")};
    args += c.arguments(s, k + 3, end).inOrder({QStringLiteral("Before"), QStringLiteral("After")});
    c.replace(s, from, end,
              (statementCall ? QStringLiteral("Call ") : QString()) +
                  plottingSelection(c, QStringLiteral("XlC_ChartsAdd(%1)").arg(args.join(u", "))));
    c.note(QStringLiteral("Charts.Add"));
    return end - 1;
}

// Workbook.Charts but its Add (above): the charts of the chart sheets, which
// the engine has not ("Property or method not found"): Charts.Count,
// Charts(i or name), For Each over them.
bool matchesChartSheets(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (!c.isWord(s, k, "Charts") || (c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "Add")))
        return false;
    return isOfTheWorkbook(c, s, k);
}

int writeChartSheets(RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    const int from = workbookChainStart(c, s, k);
    c.note(QStringLiteral("Workbook.Charts"));
    // Charts(i): the call takes the index, whose tokens stay for the rules after.
    if (c.isOp(s, k + 1, "(")) {
        c.replace(s, from, k + 2, QStringLiteral("XlC_ChartSheetCharts("));
        return k + 1;
    }
    c.replace(s, from, k + 1, QStringLiteral("XlC_ChartSheetCharts()"));
    return k;
}

// ActiveChart: the engine has none. The chart a macro selected or activated
// (below) is kept by the compatibility code; Nothing before, as in Excel,
// where ActiveChart.… then raises 91.
bool matchesActiveChart(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    return c.tok(s, k).is("ActiveChart") &&
           (!c.isOp(s, k - 1, ".") || (c.isWord(s, k - 2, "Application") && !c.isOp(s, k - 3, ".")));
}

int writeActiveChart(RewriteContext& c, const TokenSite& at)
{
    const int from = c.isOp(at.s, at.k - 1, ".") ? at.k - 2 : at.k;
    c.replace(at.s, from, at.k + 1, QStringLiteral("XlC_ActiveChart"));
    c.note(QStringLiteral("ActiveChart"));
    return at.k;
}

// ActiveChart.Name and ch.Name of a name holding a chart (read): the engine's
// chart read "".
// The start of Charts(i) ending at the ")" at `close` (with its workbook's
// qualifier), or -1 for any other call.
int chartSheetItemStart(const RewriteContext& c, const Statement& s, int close)
{
    if (!c.isOp(s, close, ")"))
        return -1;
    const int open = c.openParen(s, close);
    if (open < 1 || !c.isWord(s, open - 1, "Charts") || !isOfTheWorkbook(c, s, open - 1))
        return -1;
    return workbookChainStart(c, s, open - 1);
}

bool matchesChartNameRead(const RewriteContext& c, const TokenSite& at)
{
    const Statement& s = at.s;
    const int k = at.k;
    if (k <= at.target || k < 2 || !c.tok(s, k).is("Name") || !c.isOp(s, k - 1, ".") ||
        c.isOp(s, k + 1, "(") || c.isOp(s, k + 1, "."))
        return false;
    if (chartSheetItemStart(c, s, k - 2) >= 0)
        return true;
    if (c.isOp(s, k - 3, "."))
        return false;
    return c.isWord(s, k - 2, "ActiveChart") || (c.tok(s, k - 2).kind == TokenKind::Identifier &&
                                                 c.isChartName(s.procedure, c.tok(s, k - 2).text));
}

int writeChartNameRead(RewriteContext& c, const TokenSite& at)
{
    const int item = chartSheetItemStart(c, at.s, at.k - 2);
    const int from = item >= 0 ? item : at.k - 2;
    c.replace(at.s, from, at.k + 1, QStringLiteral("XlC_ChartNameOf(%1)").arg(c.text(at.s, from, at.k - 1)));
    c.note(QStringLiteral("Chart.Name"));
    return at.k;
}

// X.Select or X.Activate of a ChartObject, as the macro recorder writes
// "ActiveSheet.Shapes.AddChart2(…).Select" and "ChartObjects("Chart 1").Activate":
// the engine's chart objects have neither. The chart becomes ActiveChart.
int chartActivation(const RewriteContext& c, const Statement& s)
{
    int k = c.methodCall(s, "Select");
    if (k < 0)
        k = c.methodCall(s, "Activate");
    // co.Select, co.Activate of a variable holding a ChartObject.
    if (k == 2 && k + 1 == c.size(s) && c.tok(s, 0).kind == TokenKind::Identifier && c.isOp(s, 1, ".") &&
        c.isChartObjectName(s.procedure, c.tok(s, 0).text))
        return k;
    // "ActiveSheet.Shapes.AddChart.Select", without arguments.
    if (k >= 4 && k + 1 == c.size(s) && c.isWord(s, k - 2, "AddChart") && c.isWord(s, k - 4, "Shapes"))
        return k;
    if (k < 3 || !c.isOp(s, k - 2, ")") || k + 1 != c.size(s))
        return -1;
    int depth = 0;
    int open = k - 2;
    for (; open >= 0; --open) {
        if (c.isOp(s, open, ")"))
            ++depth;
        else if (c.isOp(s, open, "(") && --depth == 0)
            break;
    }
    const bool chartObject =
        open >= 1 && (c.isWord(s, open - 1, "ChartObjects") || c.isWord(s, open - 1, "AddChart2") ||
                      c.isWord(s, open - 1, "AddChart") ||
                      (c.isWord(s, open - 1, "Add") && c.isWord(s, open - 3, "ChartObjects")));
    return chartObject ? k : -1;
}

bool matchesChartActivation(const RewriteContext& c, const Statement& s)
{
    return chartActivation(c, s) >= 0;
}

void writeChartActivation(RewriteContext& c, const Statement& s)
{
    const int k = chartActivation(c, s);
    const QString chartObject = c.objectText(s, 0, k - 1);
    if (chartObject.isEmpty())
        return;
    c.replace(s, 0, c.size(s), QStringLiteral("Set XlC_ActiveChart = %1.Chart").arg(chartObject));
    c.note(QStringLiteral("ActiveChart"));
}

// X.Refresh of a chart (ActiveChart, a name declared As Chart, ….Chart, or in
// a With block over a chart): the engine's charts lack it (438). They draw
// their data's changes themselves; the refresh draws the chart again.
int chartRefresh(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "Refresh");
    if (k < 1 || k + 1 != c.size(s))
        return -1;
    if (k == 1)
        return c.isLeadingDot(s, 0) && !c.withStack.empty() && c.chartWiths.contains(c.withStack.size() - 1)
                   ? k
                   : -1;
    const Token& owner = c.tok(s, k - 2);
    if (owner.is("Chart") && c.isOp(s, k - 3, "."))
        return k;
    const bool named = owner.is("ActiveChart") ||
                       (owner.kind == TokenKind::Identifier && c.isChartName(s.procedure, owner.text));
    return k == 2 && named ? k : -1;
}

bool matchesChartRefresh(const RewriteContext& c, const Statement& s)
{
    return chartRefresh(c, s) >= 0;
}

void writeChartRefresh(RewriteContext& c, const Statement& s)
{
    const int k = chartRefresh(c, s);
    const QString chart = k == 1 ? c.withStack.back() : c.text(s, 0, k - 1);
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_RefreshChart %1").arg(chart));
    c.note(QStringLiteral("Chart.Refresh"));
}

// The chart elements XlC_SetElement sets, by their constants' names: the
// engine has none of the constants, and they are written as their numbers
// here rather than declared for every macro. Another element's name stays as
// it is, Empty to the engine, and is refused.
const QHash<QString, int>& chartElements()
{
    static const QHash<QString, int> elements{
        {QStringLiteral("msoelementcharttitlenone"), 0},
        {QStringLiteral("msoelementcharttitlecenteredoverlay"), 1},
        {QStringLiteral("msoelementcharttitleabovechart"), 2},
        {QStringLiteral("msoelementlegendnone"), 100},
        {QStringLiteral("msoelementlegendright"), 101},
        {QStringLiteral("msoelementlegendtop"), 102},
        {QStringLiteral("msoelementlegendleft"), 103},
        {QStringLiteral("msoelementlegendbottom"), 104},
        {QStringLiteral("msoelementdatalabelnone"), 200},
        {QStringLiteral("msoelementdatalabelshow"), 201},
        {QStringLiteral("msoelementdatalabelcenter"), 202},
        {QStringLiteral("msoelementdatalabelinsideend"), 203},
        {QStringLiteral("msoelementdatalabelinsidebase"), 204},
        {QStringLiteral("msoelementdatalabeloutsideend"), 205},
        {QStringLiteral("msoelementdatalabelleft"), 206},
        {QStringLiteral("msoelementdatalabelright"), 207},
        {QStringLiteral("msoelementdatalabeltop"), 208},
        {QStringLiteral("msoelementdatalabelbottom"), 209},
        {QStringLiteral("msoelementdatalabelbestfit"), 210},
        {QStringLiteral("msoelementprimarycategoryaxistitlenone"), 300},
        {QStringLiteral("msoelementprimarycategoryaxistitleadjacenttoaxis"), 301},
        {QStringLiteral("msoelementprimarycategoryaxistitlebelowaxis"), 302},
        {QStringLiteral("msoelementprimarycategoryaxistitlerotated"), 303},
        {QStringLiteral("msoelementprimarycategoryaxistitlevertical"), 304},
        {QStringLiteral("msoelementprimarycategoryaxistitlehorizontal"), 305},
        {QStringLiteral("msoelementprimaryvalueaxistitlenone"), 306},
        {QStringLiteral("msoelementprimaryvalueaxistitleadjacenttoaxis"), 307},
        {QStringLiteral("msoelementprimaryvalueaxistitlebelowaxis"), 308},
        {QStringLiteral("msoelementprimaryvalueaxistitlerotated"), 309},
        {QStringLiteral("msoelementprimaryvalueaxistitlevertical"), 310},
        {QStringLiteral("msoelementprimaryvalueaxistitlehorizontal"), 311},
        {QStringLiteral("msoelementprimaryvaluegridlinesnone"), 328},
        {QStringLiteral("msoelementprimaryvaluegridlinesminor"), 329},
        {QStringLiteral("msoelementprimaryvaluegridlinesmajor"), 330},
        {QStringLiteral("msoelementprimaryvaluegridlinesminormajor"), 331},
        {QStringLiteral("msoelementprimarycategorygridlinesnone"), 332},
        {QStringLiteral("msoelementprimarycategorygridlinesminor"), 333},
        {QStringLiteral("msoelementprimarycategorygridlinesmajor"), 334},
        {QStringLiteral("msoelementprimarycategorygridlinesminormajor"), 335},
    };
    return elements;
}

// X.SetElement msoElement…: the engine's charts have no such method.
bool matchesSetElement(const RewriteContext& c, const Statement& s)
{
    return c.methodCall(s, "SetElement") >= 1;
}

void writeSetElement(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "SetElement");
    const QString chart = c.objectText(s, 0, k - 1);
    QString element = c.arguments(s, k + 1).get(QStringLiteral("Element"), 0);
    if (chart.isEmpty() || element.isEmpty())
        return;
    QString name = element;
    name.remove(u'(').remove(u')');
    const auto known = chartElements().find(name.trimmed().toLower());
    if (known != chartElements().end())
        element = QString::number(*known);
    c.replace(s, 0, c.size(s), QStringLiteral("XlC_SetElement %1, %2").arg(chart, element));
    c.note(QStringLiteral("Chart.SetElement"));
}

// X.ApplyDataLabels(Type, …) of a chart, which the engine's charts lack (423), or of a series.
bool matchesApplyDataLabels(const RewriteContext& c, const Statement& s)
{
    return c.methodCall(s, "ApplyDataLabels") >= 1;
}

void writeApplyDataLabels(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "ApplyDataLabels");
    const QString target = c.objectText(s, 0, k - 1);
    if (target.isEmpty())
        return;
    const QString kind = c.arguments(s, k + 1).get(QStringLiteral("Type"), 0);
    c.replace(s, 0, c.size(s),
              QStringLiteral("XlC_ApplyDataLabels %1%2")
                  .arg(target, kind.isEmpty() ? QString() : QStringLiteral(", ") + kind));
    c.note(QStringLiteral("Chart.ApplyDataLabels"));
}

// X.ErrorBar Direction, Include, Type, Amount, MinusValues (also ".ErrorBar" in
// a With block over the series): the series class's, by position (the engine's
// Basic keeps "Type" for itself, so no argument can be named so).
bool matchesErrorBar(const RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "ErrorBar");
    return k >= 1 && c.isOp(s, k - 1, ".");
}

void writeErrorBar(RewriteContext& c, const Statement& s)
{
    const int k = c.methodCall(s, "ErrorBar");
    const QStringList values = c.arguments(s, k + 1).inOrder(
        {QStringLiteral("Direction"), QStringLiteral("Include"), QStringLiteral("Type"),
         QStringLiteral("Amount"), QStringLiteral("MinusValues")});
    c.replace(s, k, c.size(s), QStringLiteral("SetErrorBar ") + values.join(u", "));
    c.note(QStringLiteral("Series.ErrorBar"));
}

} // namespace

const TokenRule kActiveChart{"ActiveChart", matchesActiveChart, writeActiveChart};
const TokenRule kChartNameRead{"Chart.Name (read)", matchesChartNameRead, writeChartNameRead};
const StatementRule kChartActivation{"ChartObject.Select, Activate", matchesChartActivation,
                                     writeChartActivation, true};
const StatementRule kSetElement{"Chart.SetElement", matchesSetElement, writeSetElement, true};
const StatementRule kChartRefresh{"Chart.Refresh", matchesChartRefresh, writeChartRefresh, true};
const StatementRule kApplyDataLabels{"Chart.ApplyDataLabels, Series.ApplyDataLabels", matchesApplyDataLabels,
                                     writeApplyDataLabels, true};
const TokenRule kSeriesType{"SeriesCollection, Series, Trendlines: As", matchesSeriesType, writeSeriesType};
const TokenRule kChartPlaceRead{"ChartObject.Left, Top, Width, Height, Name (read)", matchesPlaceRead,
                                writePlaceRead};
const TokenRule kAddChart2{"Shapes.AddChart2", matchesAddChart2, writeAddChart2};
const TokenRule kAddChart{"Shapes.AddChart", matchesAddChart, writeAddChart};
const TokenRule kShapeChart{"Shape.HasChart, Shape.Chart", matchesShapeChart, writeShapeChart};
const TokenRule kChartSheetAdd{"Charts.Add", matchesChartSheetAdd, writeChartSheetAdd};
const TokenRule kChartSheets{"Workbook.Charts", matchesChartSheets, writeChartSheets};
const StatementRule kAddChartObjects{"ChartObjects.Add", anyStatement, writeAddChartObjects};
const TokenRule kChartObjectByName{"ChartObjects(name)", matchesChartObjectByName, writeChartObjectByName};
const StatementRule kChartObjectsAdd{"ChartObjects.Add(…).Chart, Shapes.AddChart2(…).Chart",
                                     matchesChartObjectsAddOutsideWith, writeHoistedChartObjectAdd};
const StatementRule kSeriesCollection{"SeriesCollection", anyStatement, writeSeriesCollections};
const StatementRule kChartFrames{"ChartArea, PlotArea, Legend, gridlines and axis lines", anyStatement,
                                 writeChartFrames};
const StatementRule kTrendlinesAdd{"Series.Trendlines.Add", anyStatement, writeTrendlinesAdd};
const StatementRule kSeriesCells{"Series.Values, Series.XValues (set)", anyStatement, writeSeriesCells};
const StatementRule kChartReadsInWith{"Chart.ChartType, ChartStyle, PlotVisibleOnly in With (read)",
                                      matchesChartReadsInWith, writeChartReadsInWith};
const StatementRule kChartPlaceReadInWith{"ChartObject.Left, Top, Width, Height, Name in With (read)",
                                          matchesPlaceReadsInWith, writePlaceReadsInWith};
const AssignmentRule kChartPlaceWrite{"ChartObject.Left, Top, Width, Height, Name (write)", matchesPlaceWrite,
                                      writePlaceWrite};
const AssignmentRule kAxisTitleInWith{"Axes(…).HasTitle, AxisTitle.Text in With", matchesAxisTitleInWith,
                                      writeAxisTitleInWith};
const AssignmentRule kLegendPosition{"Legend.Position", matchesLegendPosition, writeLegendPosition};
const AssignmentRule kAxisTitle{"Axes(…).HasTitle, AxisTitle.Text", matchesAxisTitle, writeAxisTitle};
const AssignmentRule kChartHasTitle{"Chart.HasTitle", matchesChartHasTitle, writeChartHasTitle};
const AssignmentRule kChartTitleText{"ChartTitle.Text", matchesChartTitleText, writeChartTitleText};
const AssignmentRule kAxisScale{"Axes(…).MinimumScale, MaximumScale, MajorUnit, MinorUnit", matchesAxisScale,
                                writeAxisScale};
const AssignmentRule kAxisGridlines{"Axes(…).HasMajorGridlines, HasMinorGridlines", matchesAxisGridlines,
                                    writeAxisGridlines};
const AssignmentRule kChartGroupOption{"ChartGroups(…).GapWidth, Overlap, FirstSliceAngle, DoughnutHoleSize, "
                                       "VaryByCategories",
                                       matchesChartGroupOption, writeChartGroupOption};
const TokenRule kChartGroupRead{"ChartGroups(…).GapWidth, Overlap, FirstSliceAngle, DoughnutHoleSize, "
                                "VaryByCategories (read)",
                                matchesChartGroupRead, writeChartGroupRead};
const AssignmentRule kAxisTickLabels{"Axis.TickLabels", matchesAxisTickLabels, writeAxisTickLabels};
const StatementRule kErrorBar{"Series.ErrorBar", matchesErrorBar, writeErrorBar, true};
const TokenRule kChartOptionRead{"Chart.ChartStyle, PlotVisibleOnly (read)", matchesChartOptionRead,
                                 writeChartOptionRead};
const AssignmentRule kChartOption{
    "Chart.DisplayBlanksAs, HasDataTable, ChartStyle, ChartColor, PlotVisibleOnly, PlotBy",
    matchesChartOption, writeChartOption};
const AssignmentRule kHasAxis{"Chart.HasAxis", matchesHasAxis, writeHasAxis};
const StatementRule kChartLocation{"Chart.Location", matchesChartLocation, writeChartLocation, true};
const StatementRule kChartPartDelete{"ChartTitle.Delete, Axis.Delete, AxisTitle.Delete",
                                     matchesChartPartDelete, writeChartPartDelete, true};
const StatementRule kAxisReadsInWith{"Chart.Axes scale, layout and titles in With (read)",
                                     matchesAxisReadsInWith, writeAxisReadsInWith};
const TokenRule kAxisRead{
    "Axes(…).MinimumScale, MaximumScale, MajorUnit, MinorUnit, layout, HasTitle, AxisTitle.Text (read)",
    matchesAxisRead, writeAxisRead};
const TokenRule kHasAxisRead{"Chart.HasAxis (read)", matchesHasAxisRead, writeHasAxisRead};
const TokenRule kSeriesValueItem{"Series.Values(i), XValues(i) (read)", matchesSeriesValueItem,
                                 writeSeriesValueItem};
const TokenRule kLegendPositionRead{"Legend.Position (read)", matchesLegendPositionRead,
                                    writeLegendPositionRead};
const AssignmentRule kAxisLayout{
    "Axis.ReversePlotOrder, TickLabelPosition, DisplayUnit, AxisBetweenCategories", matchesAxisLayout,
    writeAxisLayout};
const AssignmentRule kChartType{"Chart.ChartType", matchesChartType, writeChartType};
const TokenRule kChartTypeRead{"Chart.ChartType (read)", matchesChartTypeRead, writeChartTypeRead};
const TokenRule kSetSourceData{"Chart.SetSourceData", matchesSetSourceData, writeSetSourceData};
const TokenRule kChartWizard{"Chart.ChartWizard", matchesChartWizard, writeChartWizard};

QString axisArgument(const RewriteContext& c, const Statement& s, int open, int close)
{
    const Arguments args = c.arguments(s, open + 1, close);
    const QString type = args.get(QStringLiteral("Type"), 0);
    const QString group = args.get(QStringLiteral("AxisGroup"), 1);
    const bool primary = group.isEmpty() ||
                         group.compare(QLatin1String("xlPrimary"), Qt::CaseInsensitive) == 0 ||
                         group == QLatin1String("1");
    return primary ? type : QStringLiteral("XlC_AxisOfGroup(%1, %2)").arg(type, group);
}

QString withPlainChartTexts(const QString& source)
{
    if (!source.contains(QLatin1String("Characters"), Qt::CaseInsensitive) &&
        !source.contains(QLatin1String("Caption"), Qt::CaseInsensitive) &&
        !source.contains(QLatin1String("TextFrame2"), Qt::CaseInsensitive))
        return source;
    RewriteContext c(source);
    bool changed = false;
    const auto drop = [&](const Statement& s, int from, int to) {
        for (int i = from; i < to; ++i)
            c.out(s, i).clear();
        changed = true;
    };
    const auto isTextFrame = [&](const Statement& s, int k) {
        return c.isWord(s, k, "Format") && c.isOp(s, k + 1, ".") && c.isWord(s, k + 2, "TextFrame2") &&
               c.isOp(s, k + 3, ".") && c.isWord(s, k + 4, "TextRange");
    };
    for (const auto& s : c.module.statements)
        for (int k = 2; k < c.size(s); ++k) {
            if (!c.isOp(s, k - 1, "."))
                continue;
            // An axis' text frame is its labels'.
            if (c.isOp(s, k - 2, ")") && isTextFrame(s, k)) {
                const int open = c.openParen(s, k - 2);
                if (open > 0 && c.isWord(s, open - 1, "Axes")) {
                    c.out(s, k) = QStringLiteral("TickLabels");
                    drop(s, k + 1, k + 5);
                    continue;
                }
            }
            const bool title = c.isWord(s, k - 2, "ChartTitle") || c.isWord(s, k - 2, "AxisTitle");
            if (!title && !c.isWord(s, k - 2, "DataLabels") && !c.isWord(s, k - 2, "DataLabel") &&
                !c.isWord(s, k - 2, "TickLabels") && !c.isWord(s, k - 2, "Legend"))
                continue;
            int member = k;
            if (isTextFrame(s, k)) {
                // The text frame's whole text is the text itself.
                drop(s, k - 1, k + 5);
                member = k + 6;
                if (!c.isOp(s, k + 5, "."))
                    continue;
            }
            if (title && c.isWord(s, member, "Caption")) {
                c.out(s, member) = QStringLiteral("Text");
                changed = true;
            } else if (c.isWord(s, member, "Characters") && c.isOp(s, member + 1, ".")) {
                // All its characters: ".Characters.Text", ".Characters.Font".
                drop(s, member - 1, member + 1);
            }
        }
    if (!changed)
        return source;
    return c.outputText();
}

} // namespace xl::vba
