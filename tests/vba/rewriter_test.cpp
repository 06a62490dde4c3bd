/*
 * Checks what the VBA rewriter makes of macro source by comparing text; no macro is run here.
 * Single tests pass a module to rewrite and look at the returned source, the changed flag and the
 * list of constructs. Two parameterized suites do the same from tables, one of constructs and one
 * of loops that may or may not look up the active sheet once. The recording tests send both tables
 * and the corpus macros through rewrite again, cut out the compatibility code and compare the rest
 * with files under golden/. A table row thus serves a suite and the recording, where its name is
 * the key.
 */
#include "platform/excel/vba/rewriter.h"

#include "platform/excel/vba/compat_module.h"
#include "platform/excel/vba/compat_procedures.h"
#include "platform/excel/vba/run_support.h"
#include "platform/excel/vba/rules/rules.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace
{

using xl::vba::rewrite;

// Guards against rules that fire too widely. The module is full of near misses, and one of them
// being rewritten would also pull compatibility declarations into a macro that needs none.
TEST(Rewriter, CodeThatNeedsNoRewritePassesThroughByteIdentical)
{
    // Near misses, each with a rewritten counterpart in the case table: ws.Name = "x" is a
    // comparison here but an assignment there, ChartObjects(1) is picked by a literal number and
    // not by a name, the Else of the one-line If follows an assignment and not a call, and
    // ws.Parent.Name has a sheet and not a chart before Parent. Comment spacing, a comment ending
    // in an underscore, a continued line, doubled quotes, \r\n line ends and a last line without a
    // break must all come back as they went in.
    const QString source =
        QStringLiteral("Option Explicit\r\n"
                       "' Adds a title.   Keeps   spacing _\r\n"
                       "Sub Title()\r\n"
                       "    Dim ws As Worksheet: Set ws = ActiveSheet  ' trailing comment\r\n"
                       "    Application.ScreenUpdating = False\r\n"
                       "    ws.Range(\"A2\").Select: ws.Shapes(1).TextFrame.AutoSize = True\r\n"
                       "    Set r = ws.Range(\"A1:D9\"): Set q = ws.Range(\"'[Book2.xlsx]Sheet1'!A1\")\r\n"
                       "    If ws.Name = \"x\" Then k = 1 Else Exit Sub\r\n"
                       "    If k Then\r\n        MsgBox \"Kept\", vbInformation\r\n    Else\r\n        Exit Sub\r\n    End If\r\n"
                       "    k = ws.Parent.Name & r.Parent.Name: Set c = ws.ChartObjects(1)\r\n"
                       "    MsgBox \"Done \"\"now\"\"\", _\r\n"
                       "        vbInformation\r\n"
                       "End Sub");
    const auto result = rewrite(source);
    // The flag and the text are checked apart: a result could claim to be unchanged and still have
    // altered white space, or return equal text and claim a change.
    EXPECT_FALSE(result.changed());
    EXPECT_EQ(result.source, source);
}

// Type is a member of many objects, so the rename to CriterionType depends on what the innermost
// With block stands for. This walks through a read outside the blocks, a criterion, an object
// nested in the criterion, and a shape.
TEST(Rewriter, TypeStaysTypeOutsideColourScaleCriteria)
{
    // The With blocks nest on purpose. Inside ColorScaleCriteria(1) the first .Type belongs to the
    // criterion; With .FormatColor then opens an inner object, so the second .Type belongs to the
    // colour although the criterion's block is still open. After both End With lines the shape's
    // block starts afresh, and nothing of the criterion may linger there.
    const QString source = QStringLiteral("Sub A()\n"
                                          "x = r.Validation.Type\n"
                                          "With c.ColorScaleCriteria(1)\n"
                                          ".Type = 1\n"
                                          "With .FormatColor\n"
                                          ".Type = 2\n"
                                          "End With\n"
                                          "End With\n"
                                          "With s.Shapes(1)\n"
                                          ".Type = 3\n"
                                          "End With\n"
                                          "End Sub");
    const auto result = rewrite(source);
    // The validation's Type is read through a full chain with no With block around it, so the
    // chain alone has to show that it is no criterion.
    EXPECT_TRUE(result.source.contains(QStringLiteral("x = r.Validation.Type\n")))
        << result.source.toStdString();
    // The one rename expected here; the numbers 1, 2 and 3 in the source tell the three
    // assignments apart in the output.
    EXPECT_TRUE(result.source.contains(QStringLiteral(".CriterionType = 1"))) << result.source.toStdString();
    // The leading dot makes this exact: the text .CriterionType = 2 does not contain .Type = 2, so
    // a wrong rename in the nested block fails here instead of slipping through as a partial
    // match.
    EXPECT_TRUE(result.source.contains(QStringLiteral(".Type = 2"))) << result.source.toStdString();
    EXPECT_TRUE(result.source.contains(QStringLiteral(".Type = 3"))) << result.source.toStdString();
}

// A workbook's names go through the layer's collection (which holds the
// sheets' too); a variable of the macro's own called so stays its own.
TEST(Rewriter, NamesOfTheWorkbookButNotAVariableCalledSo)
{
    // Holds the collection in its three uses: looped over with its workbook written out, counted
    // without one, and indexed. An unqualified Names belongs to the active workbook, so
    // ActiveWorkbook has to appear in the calls made from it, while ThisWorkbook is kept where the
    // macro wrote it.
    const auto book = rewrite(QStringLiteral("Sub A()\nFor Each n In ThisWorkbook.Names\nNext n\n"
                                             "k = Names.Count: Names(k).Delete\nEnd Sub"));
    // The whole collection goes to XlC_BookNames and a single item to XlC_BookName with the index
    // as its second argument: Names(k).Delete turns into XlC_BookName(ActiveWorkbook, k).Delete,
    // and the member after the item is carried over unchanged.
    for (const char* line : {"For Each n In XlC_BookNames(ThisWorkbook)", "k = XlC_BookNames(ActiveWorkbook).Count",
                             "XlC_BookName(ActiveWorkbook, k).Delete"})
        EXPECT_TRUE(book.source.contains(QString::fromUtf8(line))) << line << "\n" << book.source.toStdString();
    // Three ways in which a macro makes the name its own: a plain assignment without any Dim, a
    // Dim with bounds, and a ReDim Preserve inside a loop. VBA ignores case, so names and Names
    // are one word, and the spelling cannot be what tells the variable from the collection.
    for (const char* source :
         {"Sub A()\nnames = Split(\"a b\", \" \")\nFor Each n In names\nNext n\nk = names(1)\nEnd Sub",
          "Sub A()\nDim names(3) As String\nnames(0) = \"x\"\nEnd Sub",
          "Sub A()\nFor i = 1 To 3\nReDim Preserve names(1 To i)\nnames(i) = i\nNext i\nEnd Sub"}) {
        const auto own = rewrite(QString::fromUtf8(source));
        // XlC_BookName is also the beginning of XlC_BookNames, so this one search covers the
        // helper for an item and the helper for the collection.
        EXPECT_FALSE(own.source.contains(QStringLiteral("XlC_BookName"))) << own.source.toStdString();
    }
}

// A module that makes no regular expression keeps its own Match type, its
// objects' Global and Execute.
TEST(Rewriter, RegExpMembersOnlyWhereAModuleMakesOne)
{
    // The members look just like those of a regular expression, but nothing in the module creates
    // one. Here o might be any object, and Match a class of the macro's own, so each of these
    // statements has to keep its meaning.
    const auto own = rewrite(QStringLiteral("Sub A()\nDim m As Match\nx = o.Global\nSet r = o.Execute(1)\n"
                                            "v = r(0)\nEnd Sub"));
    EXPECT_FALSE(own.source.contains(QStringLiteral("As Object")));
    EXPECT_FALSE(own.source.contains(QStringLiteral("GlobalMatch")));
    // Writing r(0) out as r.Item(0) would break the macro if r were an array or an object whose
    // default member has another name, so the shorthand may be expanded only once r is known to
    // come from a regular expression.
    EXPECT_FALSE(own.source.contains(QStringLiteral(".Item"))) << own.source.toStdString();
    // The same statements with one line added, CreateObject("VBScript.RegExp"). That line marks o
    // as a regular expression, o.Execute(1) then marks r as its matches, and the declared type
    // Match gives way to Object. The knowledge thus travels from one variable to the next through
    // the assignments.
    const auto regexp = rewrite(QStringLiteral("Sub A()\nDim m As Match\nSet o = CreateObject(\"VBScript.RegExp\")\n"
                                               "x = o.Global\nSet r = o.Execute(1)\nv = r(0)\nEnd Sub"));
    // The last expectation shows both default members written out: v = r(0) first needs Item to
    // reach the match and then Value to get its text, which gives r.Item(0).Value.
    for (const char* line : {"Dim m As Object", "Set o = New XlCRegExp", "x = o.GlobalMatch", "v = r.Item(0).Value"})
        EXPECT_TRUE(regexp.source.contains(QString::fromUtf8(line))) << line << "\n" << regexp.source.toStdString();
}

// One row of the table of constructs: a macro, a piece of the text it must turn into, and the
// construct that has to be reported for it. The fields are plain pointers to string literals, so
// the table owns nothing and can be copied freely.
struct RewriteCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands. It is also the key of the row's
    // entry in the recording.
    const char* name;
    // A whole module with \n line ends. It need not be able to run, since the tests look at
    // nothing but its text; variables such as ws or r are often used undeclared.
    const char* source;
    // Searched for as plain text anywhere in the output, so it may be a piece of a line or run
    // over several. A \n at its start or end pins it to the line's edge, which matters where a
    // longer call could begin or continue the same way: "\n.CriterionType = 5" accepts nothing
    // before the dot.
    const char* expected; // a line the rewritten code must contain
    // Compared with whole entries of the result's list, so spelling, commas and the single
    // character … have to agree exactly. Rows for different statements may share a construct, as
    // the many for FormatConditions do.
    const char* construct;
};

// Hands one RewriteCase at a time to the TEST_P below. It needs no set-up of its own, because
// rewrite takes a string and returns its result without an engine or a workbook.
class Rewrites : public ::testing::TestWithParam<RewriteCase>
{
};

// A title's characters and its caption are its text, for the rules of the
// titles' text; a string that reads so, other characters and other captions
// stay. The recorder's text frame of a chart's text (the selected title's,
// after an End With too) is the text itself; a part of its characters stays.
TEST(Rewriter, TitleCharactersAndCaptionAreItsText)
{
    // Calls this one step directly, not through rewrite, so that no later rule blurs what it did,
    // and compares the whole text. The string "ChartTitle.Characters.Text" stays although it reads
    // like code; b.Caption and shp.TextFrame2 stay because b and shp are not known to be chart
    // texts. The recorder's ChartTitle.Select leaves an empty line, and each later Selection is
    // replaced by ActiveChart.ChartTitle, the second time past an End With. A value axis's text
    // frame becomes its TickLabels, a legend's the legend itself.
    EXPECT_EQ(xl::vba::withPlainChartTexts(
                  QStringLiteral("Sub A()\nch.ChartTitle.Characters.Text = \"ChartTitle.Characters.Text\"\n"
                                 ".Axes(1).AxisTitle.Characters.Text = t\nr.Characters(1, 2).Font.Bold = True\n"
                                 "ch.Axes(2).AxisTitle.Caption = ch.ChartTitle.Caption & b.Caption\n"
                                 "ch.Legend.Format.TextFrame2.TextRange.Font.Size = 9\n"
                                 "ActiveChart.ChartTitle.Select\nWith Selection.Format.TextFrame2.TextRange.Characters(1, 5).Font\n"
                                 ".Bold = msoTrue\nEnd With\nSelection.Format.TextFrame2.TextRange.Characters.Text = \"Sales\"\n"
                                 "shp.TextFrame2.TextRange.Characters.Text = \"x\"\n"
                                 "ch.Axes(xlValue).Format.TextFrame2.TextRange.Font.Bold = True\nEnd Sub"))
                  .toStdString(),
              "Sub A()\nch.ChartTitle.Text = \"ChartTitle.Characters.Text\"\n.Axes(1).AxisTitle.Text = t\n"
              "r.Characters(1, 2).Font.Bold = True\nch.Axes(2).AxisTitle.Text = ch.ChartTitle.Text & b.Caption\n"
              "ch.Legend.Font.Size = 9\n\nWith ActiveChart.ChartTitle.Characters(1, 5).Font\n.Bold = msoTrue\n"
              "End With\nActiveChart.ChartTitle.Text = \"Sales\"\nshp.TextFrame2.TextRange.Characters.Text = \"x\"\n"
              "ch.Axes(xlValue).TickLabels.Font.Bold = True\nEnd Sub");
}

// Formats set on cells pass the cells through the protection check, once:
// chains, With blocks over cells and over their font, borders, one-line Ifs;
// fonts and fills of charts, shapes, characters and rules stay as written;
// deleted and sorted cells pass through their checks, shapes do not.
TEST(Rewriter, FormatsOfCellsGoThroughTheProtectionCheck)
{
    // The module sets wrapped and unwrapped formats side by side. The With over Range("B2") gets
    // the temporary XlC_With1 and the one over [C3].Font gets XlC_With2, so the check can be given
    // the cells by name inside the block. The block over ch.Legend.Font is a font too, but of a
    // chart, and keeps its .Size = 9. Reading r.Font.Bold at the end changes nothing on the sheet
    // and needs no check.
    const QString source = rewrite(QStringLiteral(
                                       "Sub A()\nDim r As Range\nws.Range(\"A1\").Font.Bold = True\nr.NumberFormat = \"0.0\"\n"
                                       "With Range(\"B2\")\n.Interior.Color = 5\n.WrapText = True\nEnd With\n"
                                       "With [C3].Font\n.Size = 9\nEnd With\nIf x Then Cells(1, 2).ShrinkToFit = t\n"
                                       "Rows(1).Borders(xlEdgeTop).Weight = xlThin\n"
                                       "ch.ChartTitle.Font.Bold = True\nr.Characters(1, 2).Font.Bold = True\n"
                                       "shp.Fill.ForeColor.RGB = 5\nr.FormatConditions(1).Interior.Color = 5\n"
                                       "With ch.Legend.Font\n.Size = 9\nEnd With\nv = r.Font.Bold\n"
                                       "Rows(i).Delete\nr.EntireRow.Delete Shift:=xlUp\nws.Shapes(1).Delete\n"
                                       "Range(\"A1:C9\").Sort Key1:=Range(\"A1\"), Header:=xlYes\nEnd Sub"))
                               .source;
    // XlC_Formatted takes the cells, the object whose property is set, and the property's name; a
    // property of the cells themselves is given as "Range". A single edge is passed as "Border",
    // with the check inside and the edge picked outside it by Item(xlEdgeTop). The characters of a
    // cell go through XlC_CharactersRoom for their length but not through the protection check. A
    // \n before an expectation shows that nothing was wrapped around the statement.
    for (const char* line :
         {"XlC_Formatted(ws.Range(\"A1\"), \"Font\", \"Bold\").Font.Bold = True",
          "XlC_Formatted(r, \"Range\", \"NumberFormat\").NumberFormat = \"0.0\"",
          "XlC_Formatted(XlC_With1, \"Interior\", \"Color\").Interior.Color = 5",
          "XlC_Formatted(XlC_With1, \"Range\", \"WrapText\").WrapText = True",
          "XlC_Formatted(XlC_With2, \"Font\", \"Size\").Size = 9",
          "If x Then XlC_Formatted(Cells(1, 2), \"Range\", \"ShrinkToFit\").ShrinkToFit = t",
          "XlC_Borders(XlC_Formatted(Rows(1), \"Border\", \"Weight\")).Item(xlEdgeTop).Weight = xlThin",
          "\nr.Characters(1, XlC_CharactersRoom(r.Characters, 1, 2)).Font.Bold = True", "\nshp.Fill.ForeColor.RGB = 5", "\n.Size = 9\nEnd With\nv = ",
          "XlC_Deletable(Rows(i)).Delete\nXlC_Deletable(r.EntireRow).Delete Shift:=xlUp\nws.Shapes(1).Delete",
          "XlC_Sortable(Range(\"A1:C9\")).Sort Key1:=Range(\"A1\"), Header:=xlYes"})
        EXPECT_TRUE(source.contains(QString::fromUtf8(line))) << line << "\n" << source.toStdString();
    // The module also carries the helper's own definition, whose header contains the searched
    // text, so headers are taken off the total. Seven are left: A1's font, r's number format, the
    // interior and wrapping of B2, the font size of C3, the one-line If, and the border. An eighth
    // would mean that cells were wrapped twice or that a chart's, shape's or rule's format was
    // wrapped too.
    EXPECT_EQ(source.count(QStringLiteral("XlC_Formatted(")) - source.count(QStringLiteral("Function XlC_Formatted(")),
              7)
        << source.toStdString();
}

// Runs once for each row of the table and checks two things that can fail independently: the text
// produced and the construct reported.
TEST_P(Rewrites, IntoCompatibilityCalls)
{
    // Many rows depend on the With temporaries. With Worksheets.Add becomes Set XlC_With1 =
    // Worksheets.Add followed by With XlC_With1, so the sheet is added once even though helper
    // calls in the block name the object again. Where the object is a plain variable, as in With
    // ws, the rewritten calls repeat ws and no temporary is needed.
    const auto result = rewrite(QString::fromUtf8(GetParam().source));
    // Helpers take their arguments by position, so named arguments are put in order and gaps are
    // filled with Empty. ListObjects.Add(xlSrcRange, r, , xlYes) on ws is expected as
    // XlC_ListObjectAdd(ws, xlSrcRange, r, Empty, xlYes): the object comes first, then the
    // arguments in their places. On failure the whole rewritten module is printed.
    EXPECT_TRUE(result.source.contains(QString::fromUtf8(GetParam().expected)))
        << result.source.toStdString();
    // Catches a rewrite that yields the expected text but is reported under another name. The list
    // may hold further constructs, since one macro often meets several rules; the failure message
    // shows all of them.
    EXPECT_TRUE(result.constructs.contains(QString::fromUtf8(GetParam().construct)))
        << result.constructs.join(", ").toStdString();
}

// Rows that look alike often mark where a rule ends. d(k) = d(k) + 1 becomes d.AddTo k, 1, but
// d(k) = d(k) + "," & x becomes a SetItem, because + binds tighter than & and the statement is no
// plain addition. Range("B2") stays the engine's while Range("Rate") is looked up as a name.
// Renaming or removing a row makes the recording test fail until the outputs are recorded again; a
// new row is checked by this suite at once, but by the recording only after that.
const RewriteCase kRewriteCases[] = {
    RewriteCase{"FormatConditionsWithBlock",
                "Sub A()\nWith ws\nWith .Range(\"A1:A4\").FormatConditions\n.Delete\nWith .Add(xlExpression, , \"=$A1<10\")\n"
                ".Font.Bold = True\nEnd With\nEnd With\nEnd With\nEnd Sub",
                "Set XlC_With1 = XlC_FCAdd(ws.Range(\"A1:A4\"), xlExpression, Empty, \"=$A1<10\")",
                "FormatConditions"},
    // The series collection's NewSeries colours the series by the module's
    // accent colours, which a module using the collection carries.
    RewriteCase{"ClassesCarryTheProceduresTheyCall",
                "Sub A()\nActiveSheet.ChartObjects(1).Chart.SeriesCollection.NewSeries\nEnd Sub",
                "Public Function XlC_AccentColor(", "Chart.SeriesCollection"},
    RewriteCase{"SeriesChartTypeInAWithBlock",
                "Sub A()\nWith co.Chart\n.SeriesCollection(2).ChartType = xlLine\nEnd With\nEnd Sub",
                "XlC_SeriesCollection(XlC_With1).Item(2).ChartType = xlLine\n", "Chart.SeriesCollection"},
    RewriteCase{"ChartFramesInWithBlocks",
                "Sub A()\nWith co.Chart\n.PlotArea.Interior.Color = 1\nEnd With\nWith co.Chart.Axes(xlValue)\n"
                ".MajorGridlines.Format.Line.Visible = False\n.Format.Line.Visible = False\nEnd With\n"
                "ch.Legend.Position = xlBottom\nEnd Sub",
                "XlC_ChartFrame(co.Chart, xlValue, \"Axis\").Format.Line.Visible = False", "Chart elements' format"},
    // Before a one-line If's Else, a call with arguments takes its own
    // parentheses; what a rule made of the statement is called so too.
    RewriteCase{"CallBeforeOneLineElse",
                "Sub A()\nIf ok Then Range(\"A1\").Delete Shift:=xlUp Else k = 1 ' delete\nEnd Sub",
                "If ok Then Call XlC_Deletable(Range(\"A1\")).Delete(Shift:=xlUp) Else k = 1 ' delete\n",
                "one-line If … Else"},
    RewriteCase{"ParenthesizedFirstArgument",
                "Sub A()\nc.Add (v), CStr(v)\nc.Add (n - 1) * 2\nws.Cells(1, 2).Select\nc.Add (v)\n"
                "Worksheets (\"Data\").Activate\nEnd Sub",
                "Call c.Add((v), CStr(v))\nCall c.Add((n - 1) * 2)\nws.Cells(1, 2).Select\nc.Add (v)\n"
                "Worksheets (\"Data\").Activate\n",
                "a call's first argument in parentheses"},
    RewriteCase{"ForEachOverCellsTheLoopDeletes",
                "Sub A()\nFor Each c In Range(\"A1:A9\")\nFor Each v In list\nNext v\nIf c.Value = \"\" Then "
                "c.EntireRow.Delete\nNext c\nEnd Sub",
                "Dim XlC_Each1 As Object, XlC_At1 As Long, XlC_From1 As String: Set XlC_Each1 = Range(\"A1:A9\"): "
                "XlC_From1 = XlC_Each1.Address: For XlC_At1 = 1 To 2147483647: If Not XlC_EachGoesOn(XlC_Each1, "
                "XlC_At1, 0, XlC_From1) Then Exit For\nSet c = XlC_EachCell(XlC_Each1, XlC_At1)\nFor Each v In list\n",
                "For Each over cells deleted in the loop"},
    RewriteCase{"ForEachOverDeletedCellsEndsAtItsOwnNext",
                "Sub A()\nFor Each c In Range(\"A1:A9\")\nFor Each v In list\nNext v\nIf c.Value = \"\" Then "
                "c.EntireRow.Delete\nNext c\nEnd Sub",
                "If XlC_TickCount > 255 Then XlC_Tick\nNext XlC_At1\n", "For Each over cells deleted in the loop"},
    RewriteCase{"UnionMovedOrResizedThenSet",
                "Sub A()\nUnion(Range(\"A2\"), Range(\"C3\")).Offset(-1).Font.Bold = True\n"
                "Union(Range(\"A2\"), Range(\"C3\")).Resize(2).Value = 5\nEnd Sub",
                "For Each XlC_Area In XlC_AreasSet: XlC_Offset(XlC_Area, -1).Font.Bold = True: Next XlC_Area: "
                "XlC_AreasSet = Empty: Set XlC_Area = Nothing\n"
                "XlC_SetValue Union(Range(\"A2\"), Range(\"C3\")).Areas(1).Resize(2), 5",
                "Union"},
    RewriteCase{"UnionGatheredInALoop",
                "Sub A()\nDim u As Range, n As Long\nFor Each c In Range(\"A1:A9\")\n"
                "If u Is Nothing Then Set u = c Else Set u = Union(u, c)\nNext c\nn = u.Count\nu.EntireRow.Delete\nEnd Sub",
                "Dim u As Range, n As Long, XlC_Gathered1\nFor Each c In Range(\"A1:A9\")\n"
                "If u Is Nothing Then XlC_Gathered1 = Empty: Set u = c Else XlC_Gather XlC_Gathered1, u, c\n",
                "Union gathered in a loop"},
    RewriteCase{"UnionGatheredUsedThenItsRowsDeleted",
                "Sub A()\nDim u As Range, n As Long\nFor Each c In Range(\"A1:A9\")\n"
                "If u Is Nothing Then Set u = c Else Set u = Union(u, c)\nNext c\nn = u.Count\nu.EntireRow.Delete\nEnd Sub",
                "XlC_JoinGathered XlC_Gathered1, u: n = u.Count\nXlC_DeleteGathered XlC_Gathered1, u\n",
                "Union gathered in a loop"},
    // Read in a loop's condition, which runs again after each cell gathered:
    // the engine's Union, which the condition sees at once.
    RewriteCase{"UnionReadInALoopsConditionStaysTheEngines",
                "Sub A()\nDim u As Range\nSet u = Range(\"A1\")\nDo While u.Count < 5\n"
                "i = i + 1: Set u = Union(u, Cells(i, 1))\nLoop\nEnd Sub",
                "Do While u.Count < 5\ni = i + 1: Set u = Union(u, Cells(i, 1))\n", "loop time limit"},
    RewriteCase{"RewrittenStatementBeforeOneLineElse",
                "Sub A()\nIf ok Then ws.Name = \"Main\" Else ws.Name = \"Other\"\nEnd Sub",
                "If ok Then Call XlC_SetName(ws, \"Main\") Else XlC_SetName ws, \"Other\"\n", "one-line If … Else"},
    RewriteCase{"OptionBase1",
                "Option Base 1\nSub A()\nDim a(3), b(1 To 2) As Long, m(2, n)\nReDim c(k)\nx = Array(1, 2)\nEnd Sub",
                "Dim a(1 To 3), b(1 To 2) As Long, m(1 To 2, 1 To n)\nReDim c(1 To k)\nx = XlC_ArrayFrom1(1, 2)\n",
                "Option Base 1"},
    // Names the engine keeps as keywords get a "_" where they name a
    // variable, not where they are the keyword, a member or a named argument.
    RewriteCase{"EngineKeywordNames",
                "Sub A()\nDim base As Double, output\nFor i = 1 To 9 Step step\n"
                "output = x.Output & f(Compare:=base)\nOpen p For Output As #1\nNext\nEnd Sub",
                "Dim base_ As Double, output_\nFor i = 1 To 9 Step step_\n"
                "output_ = x.Output & f(Compare:=base_)\nOpen p For Output As #1\n",
                "names the engine keeps as keywords"},
    RewriteCase{"TimerCountsMilliseconds", "Sub A()\nt = Timer\nRandomize Timer\nx = obj.Timer\nEnd Sub",
                "t = XlC_Timer()\nRandomize XlC_Timer()\nx = obj.Timer\n", "Timer"},
    RewriteCase{"CodeNameStandingAlone",
                "Sub B()\nDim Sheet1 As Worksheet\nSet Sheet1 = Worksheets(2)\ny = Sheet1\nEnd Sub\nSub A()\n"
                "Set ws = Sheet1\nx = Sheet1.Name & Worksheets(\"Sheet1\").Name\nWorksheets.Add After:=Sheet2\nEnd Sub",
                "Set Sheet1 = Worksheets(2)\ny = Sheet1\nEnd Sub\nSub A()\nSet ws = XlC_CodeNamed(\"Sheet1\")\n"
                "x = Sheet1.Name & Worksheets(\"Sheet1\").Name\nXlC_HoldTextSeriesNames ThisComponent: "
                "Worksheets.Add After:=XlC_CodeNamed(\"Sheet2\")",
                "a code name standing alone"},
    RewriteCase{"CutBeforeInsert", "Sub A()\nColumns(\"C\").Cut\nColumns(\"F\").Insert Shift:=xlToRight\nEnd Sub",
                "XlC_CutForInsert Columns(\"C\")\nXlC_InsertCells Columns(\"F\"), xlToRight, Empty\n", "Range.Insert"},
    RewriteCase{"OptionCompareText",
                "Option Compare Text\nSub A()\nIf c.Value = \"yes\" And i > 1 Then n = InStr(s, \"a\")\nEnd Sub",
                "If XlC_TextCompare(XlC_Value(c), \"yes\") = 0 And i > 1 Then n = InStr(1, s, \"a\", 1)\n",
                "Option Compare Text"},
    RewriteCase{"ReDimDeclaringAnArray",
                "Option Explicit\nSub A(n)\nDim k() As Long\nReDim k(n)\nReDim Preserve items(1 To n) As String\nEnd Sub",
                "Sub A(n)\nDim items() As String\n", "ReDim declaring an array"},
    RewriteCase{"CreateDictionary", "Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nEnd Sub",
                "Set d = New XlCDictionary", "Scripting.Dictionary"},
    RewriteCase{"NewDictionary", "Sub A()\nDim d As New Scripting.Dictionary\nEnd Sub",
                "Dim d As New XlCDictionary", "Scripting.Dictionary"},
    RewriteCase{"DictionaryDefaultRead",
                "Sub A()\nSet d = CreateObject(\"scripting.dictionary\")\nx = d(\"k\") + 1\nEnd Sub",
                "x = d.Item(\"k\") + 1", "Scripting.Dictionary"},
    RewriteCase{"DictionaryDefaultWrite",
                "Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nd(k) = d(k) + 1\nEnd Sub",
                "d.AddTo k, 1", "Scripting.Dictionary"},
    RewriteCase{"DictionaryConcatenation",
                "Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nd(k) = d(k) + \",\" & x\nEnd Sub",
                "d.SetItem k, d.Item(k) + \",\" & x", "Scripting.Dictionary"},
    RewriteCase{"DictionaryItemWrite",
                "Sub A()\nDim d As Dictionary\nSet d = New Dictionary\nd.Item(k) = 5\nEnd Sub",
                "d.SetItem k, 5", "Scripting.Dictionary"},
    RewriteCase{"DictionaryForEach",
                "Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nFor Each k In d\nNext\nEnd Sub",
                "For Each k In d.Keys", "Scripting.Dictionary"},
    RewriteCase{"DictionaryItemIndexed",
                "Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nx = d(k)(1)\nEnd Sub",
                "x = d.ItemAt(k, 1)", "Scripting.Dictionary"},
    RewriteCase{
        "DictionaryItemIndexedTwice",
        "Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nx = d(k & \"a\")(i + 1, 2) + 1\nEnd Sub",
        "x = d.ItemAt(k & \"a\", i + 1, 2) + 1", "Scripting.Dictionary"},
    RewriteCase{"DebugPrint", "Sub A()\nDebug.Print \"a\"; x, y\nEnd Sub",
                "XlC_DebugPrint \"\" & (\"a\") & (x) & Chr(9) & (y)", "Debug.Print"},
    RewriteCase{"WithExpressionOnce", "Sub A()\nWith Worksheets.Add\n.Name = \"N\"\nEnd With\nEnd Sub",
                "Set XlC_With1 = Worksheets.Add: With XlC_With1: XlC_ExcelGeometry ActiveSheet", "With block"},
    RewriteCase{"WithTemporaryDeclared", "Option Explicit\nSub A()\nWith Worksheets.Add\nEnd With\nEnd Sub",
                "Private XlC_With1 As Object\n", "With block"},
    RewriteCase{"FormulaOnBlock", "Sub A()\nRange(\"D2:D13\").Formula = \"=B2*C2\"\nEnd Sub",
                "XlC_SetFormula Range(\"D2:D13\"), \"=B2*C2\"", "Range.Formula"},
    RewriteCase{"FormulaInWith", "Sub A()\nWith Range(\"D2:D13\")\n.Formula = \"=B2\"\nEnd With\nEnd Sub",
                "XlC_SetFormula XlC_With1, \"=B2\"", "Range.Formula"},
    RewriteCase{"ValueWrite", "Sub A()\nCells(1, 2).Value = CVErr(xlErrNA)\nEnd Sub",
                "XlC_SetValue Cells(1, 2), CVErr(xlErrNA)", "Range.Value"},
    RewriteCase{"ValueRead", "Sub A()\nIf ws.Cells(i, 2).Value > 0 Then x = 1\nEnd Sub",
                "If XlC_Value(ws.Cells(i, 2)) > 0 Then", "error cell reads"},
    RewriteCase{"Value2", "Sub A()\nx = Range(\"A1\").Value2\nEnd Sub", "x = XlC_Value2(Range(\"A1\"))",
                "Value2"},
    RewriteCase{"TextRead", "Sub A()\nIf ws.Cells(i, 2).Text = \"\" Then x = 1\nEnd Sub",
                "If XlC_Text(ws.Cells(i, 2)) = \"\" Then", "Range.Text"},
    RewriteCase{"TextReadInWith",
                "Sub A()\nWith ws.Cells(i, 2)\nIf .Text = \"\" Then x = .Text & .Value\nEnd With\nEnd Sub",
                "If XlC_Text(XlC_With1) = \"\" Then x = XlC_Text(XlC_With1) & XlC_Joined(XlC_Value(XlC_With1))",
                "Range.Text"},
    RewriteCase{"TextConstantKept",
                "Sub A()\nIf c.getType() = com.sun.star.table.CellContentType.TEXT Then x = c.Text\nEnd Sub",
                "If c.getType() = com.sun.star.table.CellContentType.TEXT Then x = XlC_Text(c)",
                "Range.Text"},
    RewriteCase{"WorksheetFunctionLookup",
                "Sub A()\nx = Application.WorksheetFunction.VLookup(k, r, 2, False)\nEnd Sub",
                "x = XlC_WsfVLookup(k, r, 2, False)", "WorksheetFunction.VLookup"},
    RewriteCase{"ApplicationMatch", "Sub A()\nx = Application.Match(k, r, 0)\nEnd Sub",
                "x = XlC_AppMatch(k, r, 0)", "Application.Match"},
    RewriteCase{"ListValidation",
                "Sub A()\nRange(\"H2\").Validation.Add Type:=xlValidateList, Formula1:=\"Yes,No\"\nEnd Sub",
                ": XlC_ListItems Range(\"H2\"), \"Yes,No\"", "Validation list"},
    RewriteCase{"ListValidationInWith",
                "Sub A()\nWith Range(\"H2\").Validation\n.Add xlValidateList, , , \"A,B\"\nEnd With\nEnd Sub",
                ": XlC_ListItems XlC_With1, \"A,B\"", "Validation list"},
    RewriteCase{
        "ValidationDecimal",
        "Sub A()\nWith Range(\"E2:E9\").Validation\n.Add Type:=xlValidateDecimal, Operator:=xlBetween, "
        "Formula1:=\"0\", Formula2:=\"500\"\nEnd With\nEnd Sub",
        "XlC_AddValidation XlC_With1, xlValidateDecimal, Empty, xlBetween, \"0\", \"500\"", "Validation.Add"},
    RewriteCase{"ValidationSettingsInWith",
                "Sub A()\nWith Range(\"B1\").Validation\n.InCellDropdown = False\nx = .AlertStyle & .Operator\nEnd With\nEnd Sub",
                "x = XlC_ValidationSetting(XlC_With1, \"AlertStyle\") & XlC_ValidationSetting(XlC_With1, \"Operator\")",
                "Validation.Operator, AlertStyle (read)"},
    RewriteCase{"WorkbooksCount", "Sub A()\nn = Application.Workbooks.Count + Workbooks.Count\nEnd Sub",
                "n = XlC_WorkbookCount() + XlC_WorkbookCount()", "Workbooks.Count"},
    RewriteCase{"WorkbookClose", "Sub A()\nWorkbooks(\"a.xlsx\").Close SaveChanges:=False\nEnd Sub",
                "XlC_Closing Workbooks(\"a.xlsx\"): Workbooks(\"a.xlsx\").Close SaveChanges:=False",
                "Workbook.Close"},
    RewriteCase{"ProtectChecksLaterWrites", "Sub A()\nWorksheets(1).Protect \"pw\"\nEnd Sub",
                "Worksheets(1).Protect Password:=\"pw\": XlC_ProtectAllows Worksheets(1), Array(): "
                "XlC_Protected = True",
                "Worksheet.Protect"},
    RewriteCase{
        "ProtectOfTheEngineItself", "Sub A()\nThisComponent.Sheets.getByIndex(0).protect(\"\")\nEnd Sub",
        "ThisComponent.Sheets.getByIndex(0).protect(\"\"): XlC_Protected = True", "Worksheet.Protect"},
    RewriteCase{
        "ProtectAllowances",
        "Sub A()\nws.Protect \"pw\", True, AllowFiltering:=True, UserInterfaceOnly:=True\nEnd Sub",
        "ws.Protect Password:=\"pw\", DrawingObjects:=True, UserInterfaceOnly:=True: XlC_ProtectAllows ws, "
        "Array(\"AllowFiltering\", True): XlC_ProtectedForUsersOnly ws",
        "Worksheet.Protect"},
    RewriteCase{"UnionDelete", "Sub A()\nSet u = Union(Rows(2), Rows(4))\nu.Delete\nEnd Sub",
                "XlC_DeleteAreas u", "Union"},
    RewriteCase{
        "UnionChartSource",
        "Sub A()\nc.Chart.SetSourceData Source:=Union(Range(\"A1:D1\"), Range(\"A5:D5\"))\nEnd Sub",
        "XlC_SetSourceData c.Chart, Union(Range(\"A1:D1\"), Range(\"A5:D5\")): XlC_FixChart c.Chart\n",
        "Chart.ChartType"},
    RewriteCase{"Borders", "Sub A()\nRange(\"A1:C3\").Borders.LineStyle = xlContinuous\nEnd Sub",
                "XlC_Borders(XlC_Formatted(Range(\"A1:C3\"), \"Borders\", \"LineStyle\")).LineStyle = xlContinuous",
                "Range.Borders"},
    RewriteCase{"BordersItemInWith",
                "Sub A()\nWith Selection.Borders(xlEdgeBottom)\n.Weight = xlMedium\nEnd With\nEnd Sub",
                "Set XlC_With1 = XlC_Borders(Selection).Item(xlEdgeBottom): With XlC_With1", "Range.Borders"},
    RewriteCase{"ThemeColorInWith",
                "Sub A()\nWith Selection.Interior\n.ThemeColor = xlThemeColorAccent1\n.TintAndShade = "
                "0.6\nEnd With\nEnd Sub",
                "XlC_SetTintAndShade XlC_With1, 0.6", "Interior.ThemeColor, Font.ThemeColor"},
    RewriteCase{"BorderAroundNamed",
                "Sub A()\nws.Range(\"A1:C3\").BorderAround Weight:=xlMedium, LineStyle:=xlDash\nEnd Sub",
                "Call XlC_Borders(XlC_Formatted(ws.Range(\"A1:C3\"), \"Range\", \"BorderAround\")).Around(xlDash, "
                "xlMedium, Empty, Empty, Empty)",
                "Range.BorderAround"},
    RewriteCase{"ChartType", "Sub A()\nco.Chart.ChartType = xlColumnClustered\nEnd Sub",
                ": XlC_FixChart co.Chart, xlColumnClustered", "Chart.ChartType"},
    RewriteCase{"TabColor", "Sub A()\nws.Tab.Color = RGB(1, 2, 3)\nEnd Sub",
                "XlC_SetTabColor ws, RGB(1, 2, 3)", "Tab.Color"},
    // Only what can hold text goes through the conversion helper: a number or
    // an arithmetic expression costs no call.
    RewriteCase{"ConversionsOfTextOnly",
                "Sub A()\nx = CLng(i / 2) + CDbl(c.Value) + CInt(\"$5\") + CDbl(3) + CLng(7)\nEnd Sub",
                "x = CLng(XlC_RoundEven(i / 2)) + CDbl(XlC_NumberText(XlC_Value(c))) + CInt(XlC_RoundEven(\"$5\")) + "
                "CDbl(3) + CLng(7)",
                "numbers and dates in text"},
    RewriteCase{"Evaluate", "Sub A()\nx = Application.Evaluate(\"SUM(A1:A3)\")\nEnd Sub",
                "x = XlC_Evaluate(ActiveSheet, \"SUM(A1:A3)\")", "Evaluate"},
    RewriteCase{"EvaluateOfASheet", "Sub A()\nx = Worksheets(\"Data\").Evaluate(\"SUM(A1:A3)\") + Evaluate(\"1\")\nEnd Sub",
                "x = XlC_Evaluate(Worksheets(\"Data\"), \"SUM(A1:A3)\") + XlC_Evaluate(ActiveSheet, \"1\")",
                "Evaluate"},
    RewriteCase{"BracketRange", "Sub A()\n[B2].Font.Bold = True\nEnd Sub",
                "XlC_Formatted(ActiveSheet.Range(\"B2\"), \"Font\", \"Bold\").Font.Bold = True", "[range] shortcut"},
    RewriteCase{"VisibleCopy",
                "Sub A()\nr.SpecialCells(xlCellTypeVisible).Copy Destination:=d.Range(\"A1\")\nEnd Sub",
                "XlC_CopyVisible r, d.Range(\"A1\")", "SpecialCells(xlCellTypeVisible).Copy"},
    RewriteCase{"FormatConditionsAdd",
                "Sub A()\nSet f = r.FormatConditions.Add(Type:=xlCellValue, Operator:=xlGreater, "
                "Formula1:=\"=5\")\nEnd Sub",
                "Set f = XlC_FCAdd(r, xlCellValue, xlGreater, \"=5\")", "FormatConditions"},
    RewriteCase{"ColorScale", "Sub A()\nSet c = r.FormatConditions.AddColorScale(ColorScaleType:=2)\nEnd Sub",
                "Set c = XlC_FCColorScale(r, 2)", "FormatConditions"},
    RewriteCase{"ColorScaleDefault", "Sub A()\nWith r.FormatConditions.AddColorScale\nEnd With\nEnd Sub",
                "XlC_FCColorScale(r)", "FormatConditions"},
    RewriteCase{"WorkbookSave", "Sub A()\nThisWorkbook.Save\nEnd Sub", "XlC_Save ThisWorkbook", "Workbook.Save"},
    RewriteCase{"WorkbookSaveInWith", "Sub A()\nWith ActiveWorkbook\n.Save\nEnd With\nEnd Sub", "XlC_Save ActiveWorkbook",
                "Workbook.Save"},
    RewriteCase{"WorksheetFunctionSumIfOfAVariable",
                "Sub A()\nDim wf As WorksheetFunction\nSet wf = Application.WorksheetFunction\nx = wf.SumIf(r, \"a\", q)\nEnd Sub",
                "x = XlC_WsfInSheet(\"SumIf\", r, \"a\", q)", "WorksheetFunction.SumIf"},
    // Whole rows or columns given another's values go through the call that keeps to the columns in use;
    // cells given a whole row's values do not.
    RewriteCase{"WholeRowsGivenWholeRowsValues",
                "Sub A()\nws2.Rows(n).Value = Rows(i).Value\nws2.Range(\"A1\").EntireColumn.Value = ws.Columns(2).Value\n"
                "Range(\"C:C\").Value = Range(\"$A:$A\").Value\nEnd Sub",
                "XlC_SetLinesValue ws2.Rows(n), Rows(i)\nXlC_SetLinesValue ws2.Range(\"A1\").EntireColumn, ws.Columns(2)\n"
                "XlC_SetLinesValue Range(\"C:C\"), Range(\"$A:$A\")",
                "Range.Value"},
    RewriteCase{"CellsGivenAWholeRowsValues",
                "Sub A()\nws2.Range(\"A1:C1\").Value = Rows(i).Value\nRange(\"A1:A9\").Value = Range(\"B:B\").Value\nEnd Sub",
                "XlC_SetValue ws2.Range(\"A1:C1\"), XlC_Value(Rows(i))\nXlC_SetValue Range(\"A1:A9\"), XlC_Value(Range(\"B:B\"))",
                "Range.Value"},
    // A sheet's Paste (of a With object too) and a cut are the layer's; a pasted link is the engine's.
    RewriteCase{"SheetPasteAndCut",
                "Sub A()\nRows(i).Cut\nws2.Paste Destination:=ws2.Rows(n)\nws.Paste ws.Range(\"A1\")\nWith ws\n.Paste Destination:=.Range(\"B2\")\nEnd With\n"
                "ActiveSheet.Paste\nActiveSheet.Paste Link:=True\nApplication.CutCopyMode = False\nEnd Sub",
                "XlC_CutRange Rows(i)\nXlC_SheetPaste ws2, ws2.Rows(n)\nXlC_SheetPaste ws, ws.Range(\"A1\")\nWith ws\nXlC_SheetPaste ws, .Range(\"B2\")\nEnd With\n"
                "XlC_SheetPaste ActiveSheet, Empty\nActiveSheet.Paste Link:=True\nXlC_EndCopyMode",
                "Worksheet.Paste"},
    RewriteCase{"ConvertFormulaArgumentsInTheirPlaces",
                "Sub A()\nf = Application.ConvertFormula(Formula:=g, FromReferenceStyle:=xlA1, ToAbsolute:=xlAbsolute) & \"!\"\nEnd Sub",
                "f = XlC_ConvertFormula(g, xlA1, Empty, xlAbsolute, Empty) & \"!\"", "Application.ConvertFormula"},
    RewriteCase{"ChartTypeRead", "Sub A()\nt = co.Chart.ChartType\nEnd Sub", "t = XlC_ChartTypeOf(co.Chart)",
                "Chart.ChartType"},
    // A whole sheet's rows are fitted within its used area (the engine's fit of its million rows
    // took minutes once the sheet's font had changed).
    RewriteCase{"RowsAutoFitOfTheWholeSheet", "Sub A()\nws.Cells.Font.Size = 10\nws.Rows.AutoFit\nEnd Sub",
                "XlC_AutoFitRows ws.Rows", "Rows.AutoFit"},
    RewriteCase{"EntireRowAutoFit", "Sub A()\nCells.EntireRow.AutoFit\nEnd Sub", "XlC_AutoFitRows Cells.EntireRow",
                "Rows.AutoFit"},
    RewriteCase{"NumberFormatRead", "Sub A()\nIf r.NumberFormat = \"m/d/yyyy\" Then x = 1\nEnd Sub",
                "If XlC_NumberFormatOf(r) = \"m/d/yyyy\" Then", "NumberFormat (read)"},
    RewriteCase{"UserNameRead", "Sub A()\nr.Value = \"By \" & Application.UserName\nEnd Sub",
                "\"By \" & XlC_UserName()", "Application.UserName"},
    RewriteCase{"IconSetAdded", "Sub A()\nr.FormatConditions.AddIconSetCondition\nEnd Sub",
                "Call XlC_FCIconSet(r)", "FormatConditions"},
    RewriteCase{"IconSetChosen",
                "Sub A()\nSet c = r.FormatConditions.AddIconSetCondition\nc.IconSet = ActiveWorkbook.IconSets(xl3Arrows)\nEnd Sub",
                "XlC_SetIconSet c, XlC_IconSetOf(xl3Arrows)", "FormatConditions"},
    RewriteCase{"IconCriterionTypeInWith",
                "Sub A()\nWith r.FormatConditions(1).IconCriteria(2)\n.Type = 3\nEnd With\nEnd Sub",
                ".CriterionType = 3", "FormatConditions"},
    // A criterion's Value is its threshold, no cell's.
    RewriteCase{"IconCriterionValueRead", "Sub A()\nv = r.FormatConditions(1).IconCriteria(3).Value\nEnd Sub",
                "v = XlC_FCItem(r, 1).IconCriteria(3).Value", "FormatConditions"},
    RewriteCase{"TopTenMemberOnTheSameLine", "Sub A()\nr.FormatConditions.AddTop10.Rank = 2\nEnd Sub",
                "XlC_FCTop10(r).Rank = 2", "FormatConditions"},
    RewriteCase{"ChartSheetAdd", "Sub A()\nActiveWorkbook.Charts.Add\nEnd Sub", "Call XlC_PlottingSelection(XlC_SelectedData(), XlC_ChartsAdd(False))",
                "Charts.Add"},
    RewriteCase{"ChartSheetAddAssigned", "Sub A()\nSet c = Charts.Add\nEnd Sub", "Set c = XlC_PlottingSelection(XlC_SelectedData(), XlC_ChartsAdd(False))",
                "Charts.Add"},
    RewriteCase{"ChartSheetAddPlaced", "Sub A()\nCharts.Add After:=Sheets(1)\nEnd Sub",
                "Call XlC_PlottingSelection(XlC_SelectedData(), XlC_ChartsAdd(False, Empty, Sheets(1)))", "Charts.Add"},
    RewriteCase{"ChartSheetAddOfAModuleWithChartsOnSheets",
                "Sub A()\nSet c = Charts.Add()\nc.Location Where:=xlLocationAsObject, Name:=\"Sheet1\"\nEnd Sub",
                "Set c = XlC_PlottingSelection(XlC_SelectedData(), XlC_ChartsAdd(True))", "Charts.Add"},
    RewriteCase{"ChartParentPlaceInWith",
                "Sub A()\nDim ch As Chart\nWith ch\n.Parent.Left = 5\nx = .Parent.Top\nEnd With\n"
                "With ActiveSheet.ChartObjects(1).Chart\n.Parent.Width = 300\nEnd With\nEnd Sub",
                "XlC_SetChartPlace ch, \"Left\", 5", "ChartObject position"},
    RewriteCase{"ChartSheetAddChainedToLocation",
                "Sub A()\nCharts.Add(After:=Sheets(1)).Location xlLocationAsObject, \"Sheet1\"\nEnd Sub",
                "Call XlC_ChartLocation(XlC_PlottingSelection(XlC_SelectedData(), XlC_ChartsAdd(True, Empty, Sheets(1))), "
                "xlLocationAsObject, \"Sheet1\")",
                "Charts.Add"},
    RewriteCase{"AxisHasTitleRead", "Sub A()\nDim ch As Chart\nch.Axes(xlValue).HasTitle = True\nProbe = ch.Axes(xlValue).HasTitle\nEnd Sub",
                "Probe = XlC_AxisHasTitleOf(ch, xlValue)", "Chart.Axes titles"},
    RewriteCase{"ChartSheetAddedAsASheetOfTypeChart", "Sub A()\nSet c = Sheets.Add(After:=Sheets(1), Type:=xlChart)\nEnd Sub",
                "Set c = XlC_PlottingSelection(XlC_SelectedData(), XlC_ChartsAdd(False, Empty, Sheets(1)))", "Charts.Add"},
    RewriteCase{"ChartLocationSet",
                "Sub A()\nSet c = c.Location(Where:=xlLocationAsObject, Name:=ws.Name)\nEnd Sub",
                "Set c = XlC_ChartLocation(c, xlLocationAsObject, ws.Name)", "Chart.Location"},
    RewriteCase{"AddTextboxStatement",
                "Sub A()\nws.Shapes.AddTextbox msoTextOrientationHorizontal, 1, 2, 3, 4\nEnd Sub",
                "Call XlC_AddTextbox(ws, msoTextOrientationHorizontal, 1, 2, 3, 4)", "Shapes.AddTextbox"},
    RewriteCase{"PageSetupOfItsOwn",
                "Sub A()\nSet a = Worksheets.Add\na.PageSetup.Orientation = xlLandscape\nEnd Sub",
                "XlC_OwnPageStyle a: a.PageSetup.Orientation = xlLandscape", "PageSetup"},
    RewriteCase{"PageSetupOfItsOwnInWith", "Sub A()\nWith ws.PageSetup\n.Zoom = False\nEnd With\nEnd Sub",
                "XlC_OwnPageStyle ws: Set XlC_With1 = ws.PageSetup: With XlC_With1", "PageSetup"},
    RewriteCase{"TableReferenceOfASheet",
                "Sub A()\nws.Range(\"Sales[[#Totals],[Amount]]\").Font.Bold = True\nEnd Sub",
                "XlC_Formatted(XlC_TableRange(\"Sales[[#Totals],[Amount]]\"), \"Font\", \"Bold\").Font.Bold = True",
                "Range(\"Table[Column]\")"},
    RewriteCase{"OnErrorGoToAfterResumeNext",
                "Sub A()\nOn Error Resume Next\nx = 1\nOn Error GoTo Failed\nExit Sub\nFailed:\nEnd Sub",
                "On Error GoTo 0: On Error GoTo Failed", "On Error Resume Next"},
    RewriteCase{"AddCommentStatement", "Sub A()\nws.Range(\"B2\").AddComment Text:=\"Check\"\nEnd Sub",
                "Call XlC_AddComment(ws.Range(\"B2\"), \"Check\")", "Range.AddComment"},
    RewriteCase{"AddCommentWithoutText", "Sub A()\nWith r\n.AddComment\nEnd With\nEnd Sub",
                "Call XlC_AddComment(r)", "Range.AddComment"},
    RewriteCase{"AddCommentInAnAssignment", "Sub A()\nSet n = Cells(2, 3).AddComment(\"x\")\nEnd Sub",
                "Set n = XlC_AddComment(Cells(2, 3), \"x\")", "Range.AddComment"},
    RewriteCase{"CommentTextCalled", "Sub A()\nRange(\"C3\").Comment.Text Text:=\"Later\"\nx = r.Comment.Text\nEnd Sub",
                "XlC_CommentText Range(\"C3\"), \"Later\"", "Comment.Text"},
    RewriteCase{"ChartObjectsAddNamedArguments",
                "Sub A()\nSet co = ws.ChartObjects.Add(Left:=500, Top:=20, Width:=400, Height:=250)\nEnd Sub",
                "Set co = XlC_AddChartObject(ws, 500, 20, 400, 250)", "ChartObjects.Add"},
    RewriteCase{"ChartObjectsAddStatement", "Sub A()\nActiveSheet.ChartObjects.Add(1, 2, 3, 4)\nEnd Sub",
                "Call XlC_AddChartObject(ActiveSheet, 1, 2, 3, 4)", "ChartObjects.Add"},
    RewriteCase{"ChartObjectsByName", "Sub A()\nws.ChartObjects(\"Sales\").Chart.HasTitle = True\nEnd Sub",
                "XlC_HasTitle XlC_ChartObjectOf(ws.ChartObjects, \"Sales\").Chart, True", "ChartObjects(name)"},
    RewriteCase{"ChartObjectsOfTheActiveSheetByName", "Sub A()\nChartObjects(\"Sales\").Delete\nEnd Sub",
                "XlC_ChartObjectOf(ActiveSheet.ChartObjects, \"Sales\").Delete", "ChartObjects(name)"},
    RewriteCase{"ChartObjectNameOfAnItemInWith", "Sub A()\nWith ws\nk = .ChartObjects(n).Name\nEnd With\nEnd Sub",
                "k = XlC_ChartObjectName(XlC_ChartObjectOf(.ChartObjects, n).Chart)", "ChartObject.Name"},
    RewriteCase{"ChartObjectNamedInWith", "Sub A()\nWith ws\n.ChartObjects(n).Name = \"Sales\"\nEnd With\nEnd Sub",
                "XlC_NameChart XlC_ChartObjectOf(ws.ChartObjects, n).Chart, \"Sales\"", "ChartObject.Name"},
    RewriteCase{"ChartObjectNameInALoop",
                "Sub A()\nFor Each co In ws.ChartObjects\nIf co.Name = \"Sales\" Then co.Delete\nNext\nEnd Sub",
                "If XlC_ChartObjectName(co.Chart) = \"Sales\" Then XlC_DeleteObject co", "ChartObject.Name"},
    RewriteCase{"ChartObjectNamedByTheRecorder", "Sub A()\nActiveChart.Parent.Name = \"Sales\"\nEnd Sub",
                "XlC_NameChart XlC_ActiveChart, \"Sales\"", "ChartObject.Name"},
    RewriteCase{"AddShapeInAnAssignment",
                "Sub A()\nSet s = ws.Shapes.AddShape(Type:=5, Left:=1, Top:=2, Width:=3, Height:=4)\nEnd Sub",
                "Set s = XlC_AddShape(ws, 5, 1, 2, 3, 4)", "Shapes.AddShape"},
    RewriteCase{"TextFrame2OfTheWithObject",
                "Sub A()\nWith shp\n.TextFrame2.TextRange.Font.Bold = msoTrue\nEnd With\nEnd Sub",
                "XlC_ShapeText(shp, \"frame\").TextRange.Font.Bold = msoTrue", "Shape.TextFrame2"},
    RewriteCase{
        "TextFrameAlignment", "Sub A()\nws.Shapes(1).TextFrame.VerticalAlignment = xlVAlignCenter\nEnd Sub",
        "XlC_ShapeText(ws.Shapes(1), \"frame\").VerticalAlignment = xlVAlignCenter", "Shape.TextFrame"},
    RewriteCase{"ShadowOfAShape", "Sub A()\nshp.Shadow.Visible = msoFalse\nEnd Sub",
                "XlC_ShapeText(shp, \"shadow\").Visible = msoFalse", "Shape.Shadow"},
    RewriteCase{"AddTextboxCalledWithParentheses", "Sub A()\nws.Shapes.AddTextbox(1, 1, 2, 3, 4)\nEnd Sub",
                "Call XlC_AddTextbox(ws, 1, 1, 2, 3, 4)", "Shapes.AddTextbox"},
    RewriteCase{"PivotTablesCount", "Sub A()\nn = ws.PivotTables.Count\nEnd Sub",
                "n = XlC_PivotTableCount(ws)", "PivotCaches"},
    RewriteCase{"PivotTablesForEach", "Sub A()\nFor Each p In ActiveSheet.PivotTables\nNext p\nEnd Sub",
                "For Each p In XlC_PivotTableList(ActiveSheet)", "PivotCaches"},
    // The field's function is the compatibility class's, as on a table made here.
    RewriteCase{"PivotTablesItemFieldFunction",
                "Sub A()\nActiveSheet.PivotTables(\"P\").PivotFields(\"R\").Function = xlCount\nEnd Sub",
                "XlC_PivotTableItem(ActiveSheet, \"P\").PivotFields(\"R\").AggregateWith xlCount",
                "PivotCaches"},
    // Cells cleared as statements, also of a With object; the error's Clear is its own.
    RewriteCase{"ClearedCells",
                "Sub A()\nErr.Clear\nws.Sort.SortFields.Clear\nRange(\"A1:B2\").ClearContents\nWith ws\n.Cells.Clear\nEnd With\nEnd Sub",
                "Err.Clear\nXlC_SortOf(ws).SortFields.Clear\nXlC_ClearCells Range(\"A1:B2\"), True\nWith ws\nXlC_ClearCells ws.Cells, False\n",
                "Range.Clear"},
    RewriteCase{"Databar", "Sub A()\nr.FormatConditions.AddDatabar\nEnd Sub", "Call XlC_FCDatabar(r)",
                "FormatConditions"},
    RewriteCase{"CriterionType",
                "Sub A()\nc.ColorScaleCriteria(i + 1).Type = xlConditionValueNumber\nEnd Sub",
                "c.ColorScaleCriteria(i + 1).CriterionType = xlConditionValueNumber", "FormatConditions"},
    RewriteCase{"CriterionTypeInWith", "Sub A()\nWith c.ColorScaleCriteria(2)\n.Type = 5\nEnd With\nEnd Sub",
                "\n.CriterionType = 5", "FormatConditions"},
    // A trend line's Type, in a With block over the one Add returns and through a variable; a
    // shape's Type elsewhere stays.
    RewriteCase{"TrendlineTypeInWith",
                "Sub A()\nWith s.Trendlines.Add\n.Type = xlPolynomial\nEnd With\nk = sh.Type\nEnd Sub",
                "\n.TrendlineType = xlPolynomial\nEnd With\nk = sh.Type", "Trendline.Type"},
    RewriteCase{"TrendlineTypeOfAVariable",
                "Sub A()\nDim t As Trendline\nSet t = s.Trendlines(1)\nt.Type = xlLinear\nk = t.Type\nEnd Sub",
                "t.TrendlineType = xlLinear\nk = t.TrendlineType", "Trendline.Type"},
    RewriteCase{"FormatConditionsItemOfCount",
                "Sub A()\nr.FormatConditions(r.FormatConditions.Count).SetFirstPriority\nEnd Sub",
                "XlC_FCItem(r, XlC_FCCount(r)).SetFirstPriority", "FormatConditions"},
    RewriteCase{
        "FormatConditionsItemInWith",
        "Sub A()\nWith Range(\"A1:A3\")\n.FormatConditions(1).Interior.Color = 255\nEnd With\nEnd Sub",
        "XlC_FCItem(XlC_With1, 1).Interior.Color = 255", "FormatConditions"},
    RewriteCase{"FormatConditionsItemAssignedInWith",
                "Sub A()\nWith Range(\"A1:A3\")\nSet f = .FormatConditions(1)\nEnd With\nEnd Sub",
                "Set f = XlC_FCItem(XlC_With1, 1)", "FormatConditions"},
    RewriteCase{"BarEndType", "Sub A()\nx = b.MinPoint.Type\nEnd Sub", "x = b.MinPoint.CriterionType",
                "FormatConditions"},
    RewriteCase{"RangeEnd", "Sub A()\nn = ws.Cells(1, ws.Columns.Count).End(xlToLeft).Column\nEnd Sub",
                "n = XlC_End(ws.Cells(1, ws.Columns.Count), xlToLeft).Column", "Range.End"},
    RewriteCase{"RangeEndInWithAndValue",
                "Sub A()\nWith ws\nx = .Range(\"A1\").End(xlDown).Value\nEnd With\nEnd Sub",
                "x = XlC_Value(XlC_End(.Range(\"A1\"), xlDown))", "Range.End"},
    RewriteCase{"UnionMemberOnEachArea", "Sub A()\nSet u = Union(r, q)\nu.Interior.Color = 255\nEnd Sub",
                "XlC_AreasSet = Array(): Set XlC_AreasSet = u.Areas: For Each XlC_Area In XlC_AreasSet: "
                "XlC_Area.Interior.Color = 255: Next XlC_Area",
                "Union"},
    RewriteCase{"UnionCountsFirstArea", "Sub A()\nSet u = Union(r, q)\nn = u.Rows.Count\nEnd Sub",
                "n = u.Areas(1).Rows.Count", "Union"},
    RewriteCase{"FreezePanes", "Sub A()\nActiveWindow.FreezePanes = True\nEnd Sub",
                "XlC_FreezePanes ActiveWindow, True", "Window.FreezePanes"},
    RewriteCase{"SplitRowInWith", "Sub A()\nWith ActiveWindow\n.SplitRow = 1\nEnd With\nEnd Sub",
                "XlC_SplitAt ActiveWindow, True, 1", "Window.FreezePanes"},
    RewriteCase{"SplitColumnRead", "Sub A()\nx = ActiveWindow.SplitColumn + 1\nEnd Sub",
                "x = XlC_SplitCount(ActiveWindow, False) + 1", "Window.FreezePanes"},
    RewriteCase{"SplitRowReadAfterKeywordInWith",
                "Sub A()\nWith ActiveWindow\nIf .SplitRow > 0 Then x = 1\nEnd With\nEnd Sub",
                "If XlC_SplitCount(ActiveWindow, True) > 0 Then", "Window.FreezePanes"},
    RewriteCase{"FilterOnOfAVariable",
                "Sub A()\nSet f = ws.AutoFilter.Filters(1)\nIf f.On Then x = f.Criteria1\nEnd Sub",
                "If f.IsOn Then x = f.Criteria1", "AutoFilter"},
    RewriteCase{"FilterOnInWith",
                "Sub A()\nWith af.Filters(2)\nIf .On And .Operator Then x = 1\nEnd With\nEnd Sub",
                "If .IsOn And .Operator Then x = 1", "AutoFilter"},
    RewriteCase{"FilterOnBesideOnError",
                "Sub A()\nOn Error Resume Next\nIf f.On Then On Error GoTo 0: x = f.On\nEnd Sub",
                "If f.IsOn Then On Error GoTo 0: x = f.IsOn", "AutoFilter"},
    RewriteCase{"AutoFilterRangeCellValue",
                "Sub A()\ns = ws.AutoFilter.Range.Cells(1, i).Value & \": \"\nEnd Sub",
                "s = XlC_Joined(XlC_Value(XlC_AutoFilterOf(ws).Range.Cells(1, i))) & \": \"", "AutoFilter"},
    RewriteCase{"FiltersForEach", "Sub A()\nFor Each f In ws.AutoFilter.Filters\nNext f\nEnd Sub",
                "For Each f In XlC_AutoFilterOf(ws).Filters.Items()", "AutoFilter"},
    RewriteCase{"AutoFilterModeOff", "Sub A()\nws.AutoFilterMode = False\nEnd Sub",
                "XlC_AutoFilterMode ws, False", "AutoFilterMode"},
    RewriteCase{"SaveAsWithItsFormat",
                "Sub A()\nwb.SaveAs Filename:=f, FileFormat:=xlCSV\nThisWorkbook.SaveCopyAs \"x.xlsx\"\n"
                "wb.SaveAs f, 51, \"pw\"\nEnd Sub",
                "XlC_SaveAs wb, f, xlCSV, False\nXlC_SaveAs ThisWorkbook, \"x.xlsx\", Empty, True\nwb.SaveAs f, 51, \"pw\"",
                "Workbook.SaveAs"},
    RewriteCase{"CollectionsInsideAWrittenCall",
                "Sub A()\nSet r = ws.ListObjects(1).Range.Resize(ws.ListObjects(1).Range.Rows.Count + n)\n"
                "ws.Hyperlinks(1).Range.End(xlDown).Select\nWith ws\n.AutoFilter.Range.CurrentRegion.Select\nEnd With\nEnd Sub",
                "Set r = XlC_Resize(XlC_ListObjectItem(ws, 1).Range, XlC_ListObjectItem(ws, 1).Range.Rows.Count + n)\n"
                "XlC_End(XlC_Hyperlinks(ws).Item(1).Range, xlDown).Select\nWith ws\nXlC_CurrentRegion(XlC_AutoFilterOf(ws).Range).Select",
                "ListObjects"},
    RewriteCase{"ArgumentsOfAResizeRewrittenInTheirPlaces",
                "Sub A()\nSet r = Range(\"A1\").Resize(n, Cells(1, Columns.Count).End(xlToLeft).Column)\nEnd Sub",
                "Set r = XlC_Resize(Range(\"A1\"), n, XlC_End(Cells(1, Columns.Count), xlToLeft).Column)",
                "Range.Resize"},
    RewriteCase{"ReadsOfAFoundCell",
                "Sub A()\nx = ws.Cells.Find(\"x\").Formula & ws.Columns(1).Find(\"T\").Offset(0, 1).NumberFormat\nEnd Sub",
                "x = XlC_FormulaOf(XlC_Find(ws.Cells, \"x\")) & XlC_Joined(XlC_NumberFormatOf(XlC_Find(ws.Columns(1), "
                "\"T\").Offset(0, 1)))",
                "Range.Find"},
    RewriteCase{"CornersGivenAsAddresses",
                "Sub A()\nDim a As String\nws.Range(\"A2\", \"D\" & n).Value = 1\nWith ws\n"
                ".Range(.Cells(1, 1), a).ClearContents\nEnd With\nSet r = ws.Range(ws.Cells(1, 1), ws.Cells(2, 2))\n"
                "ws.Range(\"A1\", ws.Range(\"B2\").Offset(n)).Select\nRange(\"A1\", Cells(n, 3)).Select\n"
                "Set r = Application.Range(\"A1\", \"B2\")\nFor i = 1 To 3\nRange(\"A\" & i, Cells(i, 3)).Value = i\nNext i\nEnd Sub",
                "XlC_SetValue ws.Range(XlC_CornerOf(ws.Cells, \"A2\"), XlC_CornerOf(ws.Cells, \"D\" & n)), 1\nWith ws\n"
                "XlC_ClearCells ws.Range(.Cells(1, 1), XlC_CornerOf(.Cells, a)), True\nEnd With\n"
                "Set r = ws.Range(ws.Cells(1, 1), ws.Cells(2, 2))\n"
                "ws.Range(XlC_CornerOf(ws.Cells, \"A1\"), ws.Range(\"B2\").Offset(n)).Select\n"
                "Range(XlC_CornerOf(ActiveSheet.Cells, \"A1\"), Cells(n, 3)).Select\n"
                "Set r = Application.Range(XlC_CornerOf(ActiveSheet.Cells, \"A1\"), XlC_CornerOf(ActiveSheet.Cells, \"B2\"))\n"
                "Set XlC_ActiveSheet = ActiveSheet: For i = 1 To 3\n"
                "XlC_SetValue XlC_ActiveSheet.Range(XlC_CornerOf(XlC_ActiveSheet.Cells, \"A\" & i), XlC_ActiveSheet.Cells(i, 3)), i",
                "Range(Cell1, Cell2)"},
    RewriteCase{"SearchesInsideAWrittenCall",
                "Sub A()\nws.Cells.Find(\"T\").Resize(1, 3).Borders.Weight = xlThin\n"
                "r.FormatConditions(1).AppliesTo.Offset(-1).Borders(xlEdgeTop).LineStyle = xlDouble\n"
                "Call ws.Columns(1).Find(What:=\"T\", LookAt:=xlWhole).Offset(1).AddComment(\"c\")\nEnd Sub",
                "XlC_Borders(XlC_Formatted(XlC_Find(ws.Cells, \"T\").Resize(1, 3), \"Borders\", \"Weight\")).Weight = xlThin\n"
                "XlC_Borders(XlC_Formatted(XlC_Offset(XlC_FCItem(r, 1).AppliesTo, -1), \"Border\", \"LineStyle\"))"
                ".Item(xlEdgeTop).LineStyle = xlDouble\n"
                "Call XlC_AddComment(XlC_Find(ws.Columns(1), \"T\", Empty, Empty, xlWhole).Offset(1), \"c\")",
                "Range.Find"},
    RewriteCase{"FilterRangeInsideAResize",
                "Sub A()\nWith ActiveSheet\n.AutoFilter.Range.Offset(1).Resize(.AutoFilter.Range.Rows.Count - 1).Select\n"
                "End With\nSet r = ws.AutoFilter.Range.Resize(ws.AutoFilter.Range.Rows.Count - 1)\nEnd Sub",
                "XlC_Resize(XlC_AutoFilterOf(ActiveSheet).Range.Offset(1), XlC_AutoFilterOf(ActiveSheet).Range.Rows.Count "
                "- 1).Select\nEnd With\nSet r = XlC_Resize(XlC_AutoFilterOf(ws).Range, XlC_AutoFilterOf(ws).Range.Rows.Count - 1)",
                "AutoFilter"},
    RewriteCase{"AutoFilterWithoutACriterion",
                "Sub A()\nws.Range(\"A1:F\" & last).AutoFilter\nWith Selection\n.AutoFilter\nEnd With\nEnd Sub",
                "XlC_AutoFilter ws.Range(\"A1:F\" & last)\nWith Selection\nXlC_AutoFilter Selection\nEnd With",
                "AutoFilter"},
    RewriteCase{"PlotByOfAChartNotOfASparklineGroup",
                "Sub A()\nWith co.Chart\n.PlotBy = xlRows\nEnd With\nch.PlotBy = xlColumns\n"
                "ws.Range(\"B1\").SparklineGroups(1).PlotBy = xlRows\nEnd Sub",
                "XlC_ChartOption XlC_With1, \"PlotBy\", xlRows\nEnd With\nXlC_ChartOption ch, \"PlotBy\", xlColumns\n"
                "XlC_SparklineGroups(ws.Range(\"B1\")).Item(1).PlotBy = xlRows",
                "Chart.DisplayBlanksAs, HasDataTable, ChartStyle, ChartColor, PlotVisibleOnly, PlotBy"},
    RewriteCase{"ChartParentPlace", "Sub A()\nch.Parent.Left = ch.Parent.Width + 5\nEnd Sub",
                "XlC_SetChartPlace ch, \"Left\", XlC_ChartPlace(ch, \"Width\") + 5", "ChartObject position"},
    RewriteCase{
        "DataLabelsOfSeries", "Sub A()\nch.SeriesCollection(1).DataLabels.ShowPercentage = True\nEnd Sub",
        "XlC_SeriesCollection(ch).Item(1).DataLabels.ShowPercentage = True", "Chart.SeriesCollection"},
    RewriteCase{"SeriesCollectionForEach",
                "Sub A()\nFor Each s In co.Chart.SeriesCollection\nNext s\nEnd Sub",
                "For Each s In XlC_SeriesCollection(co.Chart).Items()", "Chart.SeriesCollection"},
    RewriteCase{
        "SeriesCollectionInWithOfChartObject",
        "Sub A()\nWith co.Chart\n.SeriesCollection(1).DataLabels.ShowPercentage = True\nEnd With\nEnd Sub",
        "XlC_SeriesCollection(XlC_With1).Item(1).DataLabels.ShowPercentage = True", "Chart.SeriesCollection"},
    RewriteCase{"TrendlinesAddPositional",
                "Sub A()\nch.SeriesCollection(1).Trendlines.Add Type:=xlPolynomial, DisplayRSquared:=True, "
                "Order:=2\nEnd Sub",
                ".Trendlines.Add xlPolynomial, 2, Empty, Empty, Empty, Empty, Empty, True",
                "Chart.SeriesCollection"},
    RewriteCase{"AxisTitleInWithOfAxis",
                "Sub A()\nWith ch.Axes(xlValue, xlPrimary)\n.HasTitle = True\n.AxisTitle.Text = \"Y\"\nEnd "
                "With\nEnd Sub",
                "XlC_AxisTitle ch, xlValue, \"Y\"", "Chart.Axes titles"},
    RewriteCase{"SetSourceDataLinksTheChart",
                "Sub A()\nch.SetSourceData Source:=Range(\"A1:C6\"), PlotBy:=xlRows\nEnd Sub",
                "XlC_SetSourceData ch, Range(\"A1:C6\"), xlRows: XlC_FixChart ch", "Chart.ChartType"},
    RewriteCase{"ListObjectItem",
                "Sub A()\nn = ws.ListObjects(\"T\").ListRows.Count + ws.ListObjects.Count\nEnd Sub",
                "n = XlC_ListObjectItem(ws, \"T\").ListRows.Count + XlC_ListObjectCount(ws)", "ListObjects"},
    RewriteCase{"FindNextOfWithObject",
                "Sub A()\nWith ws.Range(\"C:C\")\nSet c = .FindNext(c)\nEnd With\nEnd Sub",
                "Set c = XlC_FindNext(XlC_With1, c)", "Range.FindNext"},
    RewriteCase{"FindNext", "Sub A()\nSet c = r.FindNext(c)\nEnd Sub", "Set c = XlC_FindNext(r, c)",
                "Range.FindNext"},
    RewriteCase{"TextToColumns",
                "Sub A()\nr.TextToColumns Destination:=r, DataType:=xlDelimited, Comma:=True\nEnd Sub",
                "Call XlC_TextToColumns(r, r, xlDelimited, Empty, Empty, Empty, Empty, True)",
                "TextToColumns"},
    RewriteCase{"WorksheetSort",
                "Sub A()\nws.Sort.SortFields.Add Key:=ws.Range(\"B2\"), Order:=xlDescending\nEnd Sub",
                "XlC_SortOf(ws).SortFields.Add ws.Range(\"B2\"), Empty, xlDescending", "Worksheet.Sort"},
    RewriteCase{"NamesAddConstant", "Sub A()\nNames.Add Name:=\"Rate\", RefersTo:=\"=0.08\"\nEnd Sub",
                "XlC_AddExcelName Nothing, \"Rate\", \"=0.08\", \"\"", "Names.Add"},
    RewriteCase{"NamesAddOfASheetInR1C1",
                "Sub A()\nws.Names.Add Name:=\"Fee\", RefersToR1C1:=\"=R1C1\"\nEnd Sub",
                "XlC_AddExcelName ws, \"Fee\", \"\", \"=R1C1\"", "Names.Add"},
    // A name, which may be a sheet's own; cells' references stay the engine's.
    RewriteCase{"RangeOfAName",
                "Sub A()\nx = ws.Range(\"'My Sheet'!Fee\").Value + Range(\"Rate\") + Range(\"B2\") + "
                "Range(\"Sheet1!XFD9\") + Range(\"R1C1\")\nEnd Sub",
                "x = XlC_Value(XlC_NamedRange(ws, \"'My Sheet'!Fee\")) + XlC_NamedRange(ActiveSheet, \"Rate\") + "
                "Range(\"B2\") + Range(\"Sheet1!XFD9\") + Range(\"R1C1\")",
                "Range(\"Name\")"},
    RewriteCase{"RemoveDuplicates",
                "Sub A()\nRange(\"A1:C9\").RemoveDuplicates Columns:=Array(1, 2), Header:=xlYes\nEnd Sub",
                "Call XlC_RemoveDuplicates(Range(\"A1:C9\"), Array(1, 2), xlYes)", "RemoveDuplicates"},
    RewriteCase{"HyperlinkInWorkbook",
                "Sub A()\nws.Hyperlinks.Add Anchor:=ws.Range(\"A1\"), Address:=\"\", "
                "SubAddress:=\"Data!A1\"\nEnd Sub",
                "Call XlC_HyperlinkAdd(ws, ws.Range(\"A1\"), \"\", \"Data!A1\")", "Hyperlinks.Add"},
    RewriteCase{"HyperlinksItemsAndDelete",
                "Sub A()\nRange(\"A1:A5\").Hyperlinks.Delete\nFor Each h In ws.Hyperlinks\n"
                "n = ws.Hyperlinks(1).Address\nNext h\nEnd Sub",
                "XlC_Hyperlinks(Range(\"A1:A5\")).Delete\nFor Each h In XlC_Hyperlinks(ws).Items()\n"
                "n = XlC_Hyperlinks(ws).Item(1).Address\n",
                "Hyperlinks"},
    RewriteCase{"PivotCache",
                "Sub A()\nSet pc = ThisWorkbook.PivotCaches.Create(SourceType:=xlDatabase, "
                "SourceData:=r)\nEnd Sub",
                "Set pc = XlC_PivotCacheCreate(xlDatabase, r)", "PivotCaches"},
    RewriteCase{"ListObjectsAdd", "Sub A()\nSet t = ws.ListObjects.Add(xlSrcRange, r, , xlYes)\nEnd Sub",
                "Set t = XlC_ListObjectAdd(ws, xlSrcRange, r, Empty, xlYes)", "ListObjects"},
    RewriteCase{"LoopTimeLimit", "Sub A()\nDo\nLoop\nEnd Sub", "If XlC_TickCount > 255 Then XlC_Tick\nLoop",
                "loop time limit"},
    RewriteCase{"GoToTargetTimeLimit", "Sub A()\nAgain: n = n + 1\nIf n > 0 Then GoTo Again\nEnd Sub",
                "Again:\nXlC_TickCount = XlC_TickCount + 1\nIf XlC_TickCount > 255 Then XlC_Tick\n n = n + 1",
                "loop time limit"},
    RewriteCase{"ResumeTargetTimeLimit",
                "Sub A()\n On Error GoTo Fix\nRetry:\n x = 1 / 0\n Exit Sub\nFix:\n Resume Retry\nEnd Sub",
                "Retry:\nXlC_TickCount = XlC_TickCount + 1", "loop time limit"},
    RewriteCase{"SumByGroupOnCells",
                "Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nFor i = 2 To 9\n"
                "d(Cells(i, 1).Value) = d(Cells(i, 1).Value) + Cells(i, 2).Value\nNext\nEnd Sub",
                "d.AddTo XlC_Value(XlC_ActiveSheet.Cells(i, 1)), XlC_Value(XlC_ActiveSheet.Cells(i, 2))",
                "Scripting.Dictionary"}};

// The function at the end names each test after its row, so a single one can be picked with a
// filter such as Constructs/Rewrites.IntoCompatibilityCalls/OptionBase1. Without it the tests
// would be numbered, and a row put in the middle would shift the names of those after it.
INSTANTIATE_TEST_SUITE_P(Constructs, Rewrites, ::testing::ValuesIn(kRewriteCases),
                         [](const ::testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// What a variable holds is known per procedure. The two procedures use the same name d and the
// same read d(1), but one d is a dictionary and the other an array, so what was learned in A must
// be forgotten in B.
TEST(Rewriter, DictionaryNamesAreScopedToTheirProcedure)
{
    const auto result =
        rewrite(QStringLiteral("Sub A()\nSet d = CreateObject(\"Scripting.Dictionary\")\nx = d(1)\nEnd Sub\n"
                               "Sub B()\nDim d(3)\nx = d(1)\nEnd Sub\n"));
    // The default read is written out with Item because d was made by CreateObject a line earlier.
    EXPECT_TRUE(result.source.contains(QStringLiteral("Sub A()\nSet d = New XlCDictionary\nx = d.Item(1)")));
    // An array has no Item member, so d.Item(1) here would fail when the macro runs; the index has
    // to stay as written.
    EXPECT_TRUE(result.source.contains(QStringLiteral("Sub B()\nDim d(3)\nx = d(1)")));
}

// The counterpart of the rows GoToTargetTimeLimit and ResumeTargetTimeLimit. There a GoTo or a
// Resume can bring control back to a label again and again, so the label gets a tick counter; here
// no statement jumps back, and a counter would change a macro that needs no rewrite.
TEST(Rewriter, OnlyJumpTargetsCountTowardTheTimeLimit)
{
    // An error handler reached by On Error GoTo alone is no loop; neither is a
    // call that shares a line with other statements.
    const QString source = QStringLiteral("Sub A()\n On Error GoTo Handler\n Tidy: x = 1\n Exit Sub\n"
                                          "Handler:\n MsgBox \"failed\"\nEnd Sub\n");
    const auto result = rewrite(source);
    // Follows from the equality below, but names the likely culprit: if a counter was put in, this
    // failure says so before the two long texts are printed.
    EXPECT_FALSE(result.source.contains(QStringLiteral("XlC_TickCount"))) << result.source.toStdString();
    EXPECT_EQ(result.source, source);
}

// A macro may show or describe code. Replacing words inside its text would change what the user
// sees, and inside a comment it would alter the author's notes.
TEST(Rewriter, StringsAndCommentsAreNeverRewritten)
{
    // The string holds two texts that are rewritten when they stand as code, Debug.Print and a
    // CreateObject call, and the comment a third, With Worksheets.Add. The doubled quotes are the
    // hard part: a scan that took the first of the two for the end of the string would go on to
    // read Scripting.Dictionary as code, and would then see the rest of the line with inside and
    // outside swapped.
    const QString source =
        QStringLiteral("Sub A()\n  MsgBox \"Debug.Print and CreateObject(\"\"Scripting.Dictionary\"\")\" ' "
                       "With Worksheets.Add\nEnd Sub");
    const auto result = rewrite(source);
    // With nothing recognised the result must also count as unchanged, so no compatibility
    // declarations are added for a construct that is merely mentioned.
    EXPECT_FALSE(result.changed());
    EXPECT_EQ(result.source, source);
}

// A rule has to find the start of a statement after Then and after Else as well as at the start of
// a line. Both branches here hold an assignment that is rewritten, each by a different helper.
TEST(Rewriter, OneLineIfBodiesAreStatements)
{
    const auto result = rewrite(QStringLiteral(
        "Sub A()\nIf x Then Cells(1, 1).Formula = \"=B1\" Else Cells(1, 1).Value = 0\nEnd Sub"));
    // The two branches come out in different forms. The call before Else is written with Call and
    // parentheses around its arguments, whereas the one after Else ends the line and keeps the
    // plain form without them: Call XlC_SetFormula(Cells(1, 1), "=B1") against XlC_SetValue
    // Cells(1, 1), 0.
    EXPECT_TRUE(result.source.contains(
        QStringLiteral("If x Then Call XlC_SetFormula(Cells(1, 1), \"=B1\") Else XlC_SetValue Cells(1, 1), 0")))
        << result.source.toStdString();
}

// Unqualified Cells and Range, and ActiveSheet, refer to the sheet active at
// the entry of a loop that cannot change it; any doubt leaves them to the engine.
struct LoopCase {
    // Part of the test's name, so unique among the loops and free of spaces; in the recording it
    // is used with the prefix "loop ".
    const char* name;
    const char* body; // the statements of "For i = 2 To n ... Next i"
    // True where the loop must get a Set XlC_ActiveSheet before its For and have its cells
    // qualified with that variable. False means that neither may appear, since the sheet could be
    // another one by the next round.
    bool hoisted;
};

// Hands one LoopCase at a time to the TEST_P below, in the same way as Rewrites does for the
// constructs.
class ActiveSheetInLoops : public ::testing::TestWithParam<LoopCase>
{
};

// Builds the module around a loop's body, the same way for the suite and for the recording, so
// both see identical input. Helper is there to be called: a row can then call a procedure of the
// module itself, while Compute, which no line defines, stands for an unknown one.
QString loopSource(const LoopCase& loop)
{
    // The declarations cover the variables that the bodies use, and d is made a dictionary so that
    // d.Exists and d.Add are recognised as harmless to the active sheet. The body replaces %1 and
    // may span several lines.
    return QStringLiteral("Sub Helper()\nEnd Sub\n"
                          "Sub A(p)\nDim i As Long, n As Long, total As Double, ws As Worksheet\n"
                          "Set d = CreateObject(\"Scripting.Dictionary\")\n"
                          "For i = 2 To n\n%1\nNext i\nEnd Sub\n")
        .arg(QString::fromUtf8(loop.body));
}

// The lookup before the loop is worth having only if it gives the same sheet as a lookup in each
// round would. The rewriter therefore has to be sure of every statement in the body, and one
// doubtful statement is enough to leave the whole loop alone.
TEST_P(ActiveSheetInLoops, LookedUpOncePerEntryOnlyWhenTheLoopCannotChangeIt)
{
    const auto result = rewrite(loopSource(GetParam()));
    // The Set has to share the line with the For and stand before it, so that it runs on each
    // entry into the loop but not in each round.
    const bool entry =
        result.source.contains(QStringLiteral("Set XlC_ActiveSheet = ActiveSheet: For i = 2 To n"));
    // Looks for one fixed cell, Cells(i, 1), so a row marked as hoisted has to use exactly that
    // expression somewhere in its body; all four of them do.
    const bool qualified = result.source.contains(QStringLiteral("XlC_ActiveSheet.Cells(i, 1)"));
    // Both signs must agree with the row. A Set without qualified cells would be wasted, and
    // qualified cells without the Set would use whatever the variable happened to hold from an
    // earlier loop.
    EXPECT_EQ(entry, GetParam().hoisted) << result.source.toStdString();
    EXPECT_EQ(qualified, GetParam().hoisted) << result.source.toStdString();
}

// The first four bodies do nothing that could change the active sheet: cell reads and writes,
// built-in functions, a dictionary, a worksheet function. The other ten each bring in one doubt.
// Activating, selecting or adding a sheet may change it directly; a called procedure may do so out
// of sight, and Helper counts although it is empty, because a call is not looked into. A label or
// a GoTo makes the flow harder to follow, and with On Error Resume Next a statement may fail and
// the loop carry on.
const LoopCase kLoopCases[] = {
    LoopCase{"ReadsAndWrites", "Cells(i, 3).Value = Cells(i, 1).Value * 2", true},
    LoopCase{"BuiltinsAndConstants",
             "If Len(Trim(Cells(i, 1).Value)) > 0 Then Cells(i, 1).Font.Color = vbRed", true},
    LoopCase{"Dictionary", "If Not d.Exists(Cells(i, 1).Value) Then d.Add Cells(i, 1).Value, i", true},
    LoopCase{"WorksheetFunction", "total = total + WorksheetFunction.Sum(Cells(i, 1).Resize(1, 3))", true},
    LoopCase{"ActivatesASheet", "Worksheets(\"B\").Activate\nCells(i, 1).Value = 1", false},
    LoopCase{"SelectsACell", "Cells(i, 1).Select", false},
    LoopCase{"AddsASheet", "Set ws = Worksheets.Add\nCells(i, 1).Value = 1", false},
    LoopCase{"CallsAProcedure", "Helper\nCells(i, 1).Value = 1", false},
    LoopCase{"CallsAProcedureWithArguments", "Call Helper\nCells(i, 1).Value = 1", false},
    LoopCase{"CallsAnUnknownFunction", "total = Compute(i) + Cells(i, 1).Value", false},
    LoopCase{"RunsAMacro", "Application.Run \"X\"\nCells(i, 1).Value = 1", false},
    LoopCase{"HasALabel", "Again:\nCells(i, 1).Value = 1", false},
    LoopCase{"JumpsWithGoTo", "If i > 3 Then GoTo Done\nCells(i, 1).Value = 1", false},
    LoopCase{"TurnsErrorsOff", "On Error Resume Next\nCells(i, 1).Value = 1", false}};

// Names the tests after their rows as well, for instance
// Loops/ActiveSheetInLoops.LookedUpOncePerEntryOnlyWhenTheLoopCannotChangeIt/Dictionary.
INSTANTIATE_TEST_SUITE_P(Loops, ActiveSheetInLoops, ::testing::ValuesIn(kLoopCases),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

// When an inner loop lies in an outer one that is stable too, the lookup moves out as far as it
// can. Here it then runs once for nine cells; placed before the inner For it would run three
// times, once for each r.
TEST(Rewriter, ActiveSheetIsLookedUpAtTheOutermostStableLoop)
{
    const auto result =
        rewrite(QStringLiteral("Sub A()\nFor r = 1 To 3\nFor c = 1 To 3\n"
                               "ActiveSheet.Cells(r, c).Value = r * c\nNext c\nNext r\nEnd Sub"));
    // The count shows that the inner loop did not get a lookup of its own in addition; the next
    // check shows that the one found belongs to the outer loop.
    EXPECT_EQ(result.source.count(QStringLiteral("Set XlC_ActiveSheet = ActiveSheet")), 1);
    EXPECT_TRUE(result.source.contains(QStringLiteral("Set XlC_ActiveSheet = ActiveSheet: For r = 1 To 3")));
    // An explicit ActiveSheet is replaced just like an unqualified Cells, and the write to the
    // cell still goes through XlC_SetValue: the two rewrites have to work together on one
    // statement.
    EXPECT_TRUE(result.source.contains(QStringLiteral("XlC_SetValue XlC_ActiveSheet.Cells(r, c), r * c")));
}

// The loop's own body is harmless, so looking at it alone would allow the lookup. If a write
// fails, however, the handler activates another sheet and Resume Next returns into the middle of
// the loop. From then on Cells means the other sheet, while a variable set before the For would
// still point to the first one.
TEST(Rewriter, ActiveSheetStaysWhereAnErrorHandlerMayResumeIntoTheLoop)
{
    const auto result = rewrite(QStringLiteral("Sub A()\nOn Error GoTo Failed\nFor i = 1 To 3\n"
                                               "Cells(i, 1).Value = i\nNext i\nExit Sub\nFailed:\n"
                                               "Worksheets(2).Activate\nResume Next\nEnd Sub"));
    // The dot after the name and the Set in the next check look for uses of the variable, so that
    // a mere declaration of it among the compatibility code would trip neither.
    EXPECT_FALSE(result.source.contains(QStringLiteral("XlC_ActiveSheet."))) << result.source.toStdString();
    EXPECT_FALSE(result.source.contains(QStringLiteral("Set XlC_ActiveSheet")))
        << result.source.toStdString();
}

// In Excel an unqualified Cells in a sheet's own module means that sheet, whichever one is active.
// Putting the active sheet in its place would send the writes elsewhere as soon as another sheet
// was in front, so even a loop as simple as this one gets no lookup.
TEST(Rewriter, DocumentModuleCellsAreItsOwnSheet)
{
    // The Rem line at the top is what marks the module as a document's. Without it this loop would
    // be like the row ReadsAndWrites, which is expected to be hoisted.
    const auto result = rewrite(QStringLiteral("Rem Attribute VBA_ModuleType=VBADocumentModule\nSub A()\n"
                                               "For i = 1 To 3\nCells(i, 1).Value = i\nNext i\nEnd Sub"));
    // Neither the use nor the Set may appear, as in the test above.
    EXPECT_FALSE(result.source.contains(QStringLiteral("XlC_ActiveSheet."))) << result.source.toStdString();
    EXPECT_FALSE(result.source.contains(QStringLiteral("Set XlC_ActiveSheet")))
        << result.source.toStdString();
}

// ---- recorded outputs ------------------------------------------------------

// Every corpus macro and every input above, rewritten, against the outputs
// recorded in golden/: a change of how the rewriter is built must not change a
// byte of what it writes. The compatibility code a module carries is left out
// (it follows compat_*.bas, not the rewriter). After a deliberate change of a
// rewrite, run with ORV_VBA_GOLDEN_UPDATE=1 to record the new outputs and read
// their diff before committing them.

// The rewritten module with its compatibility declarations and procedures
// replaced by markers, or nothing when they cannot be told apart.
std::optional<QString> withoutCompatibilityCode(const QString& rewritten)
{
    // The declarations are generated again here and searched for as one block, not recognised by a
    // pattern. Their text depends on the run's time limit and on a flag, so the same limit has to
    // be passed that applied when the module was rewritten.
    QString declarations = xl::vba::compatDeclarations(xl::vba::runTimeLimitMs(), false);
    // Which value of the flag the rewriter used cannot be read from the result, so the block made
    // with false is tried first and the one made with true if that is not found.
    if (!rewritten.contains(declarations))
        declarations = xl::vba::compatDeclarations(xl::vba::runTimeLimitMs(), true);
    // Gives -1 if neither variant occurs. Otherwise it is the place where the marker goes and the
    // lower limit for the search for the split further down.
    const int declared = rewritten.indexOf(declarations);
    if (declared < 0)
        return rewritten; // nothing was rewritten
    // The procedures follow the module after one line break: the first
    // candidate split whose rest is exactly what the module calls.
    static const QRegularExpression procedure(
        QStringLiteral("\n(?:Private |Public )?(?:Sub|Function|Property [GLS]et) XlC_"));
    // Starts behind the declarations, so nothing before or within them is taken for a procedure.
    // The pattern begins with the line break, which makes the position found the break itself and
    // thus a possible split between module and procedures.
    const int first = rewritten.indexOf(procedure, declared + declarations.size());
    // With no XlC_ procedure in sight the search begins at the last character instead. If that is
    // a line break, the text after it is empty, which is the right rest for a module that calls no
    // procedures.
    int split = first < 0 ? rewritten.size() - 1 : first;
    // Steps back one line break at a time, because the compatibility code may begin some lines
    // above its first matching header. Sixty steps bound the work, as each candidate may have its
    // procedures generated anew. The condition split > declared also ends the loop when
    // lastIndexOf finds nothing and gives -1, and it keeps split - 1 from becoming negative, which
    // Qt would take as counting from the end of the text.
    for (int tries = 0; tries < 60 && split > declared;
         ++tries, split = rewritten.lastIndexOf('\n', split - 1)) {
        // Can happen for the starting position alone, when the text does not end in a line break;
        // later positions come from a search for one.
        if (rewritten[split] != QLatin1Char('\n'))
            continue;
        const QString module = rewritten.left(split);
        // The proof that the split is right: the procedures generated for the text before it must
        // equal the text after it, character for character. A split that is too early or too late
        // leaves lines on the wrong side and fails the comparison. split + 1 skips the line break
        // between the two, and the markers go into a copy of the module, whose declarations still
        // start at the same position.
        if (xl::vba::compatProceduresFor(module) == rewritten.mid(split + 1))
            return QString(module).replace(declared, declarations.size(),
                                           QStringLiteral("<compatibility declarations>")) +
                   QStringLiteral("\n<compatibility procedures>");
    }
    // Declarations were found but no split fitted. The caller has to tell this from a module that
    // needed no rewrite, which is returned as it is above, so nothing is returned here.
    return std::nullopt;
}

// Turns a macro into the text that is kept in a recording: a first line with the constructs, then
// the module without its compatibility code. A change in what is reported is thus noticed even
// where the code comes out the same.
QString recordedOutput(const QString& source)
{
    const auto result = rewrite(source);
    const auto module = withoutCompatibilityCode(result.source);
    // Both values go in through one call of arg, which fills the places in a single pass; a %1 or
    // %2 inside a macro's own text therefore stays. If the compatibility code could not be
    // separated, a notice and the full output take the module's place, so that the comparison
    // fails with something to read instead of the test stopping.
    return QStringLiteral("constructs: %1\n%2")
        .arg(result.constructs.join(QStringLiteral(", ")),
             module ? *module : QStringLiteral("<compatibility code not found>\n") + result.source);
}

// A recording: entries "@@@@ name\n" + output, one after another, each but the last ending in "\n".
const QString kEntryMark = QStringLiteral("@@@@ ");

// The reverse of writeRecording: reads a file back into a map from name to output. Since entries
// are told apart by lines that begin with the mark, an output must not contain such a line itself.
std::map<QString, QString> readRecording(const QString& path)
{
    // Opened without QIODevice::Text here and when writing, so the \r\n line ends of a macro come
    // through unchanged and a difference in them counts as a difference.
    QFile file(path);
    std::map<QString, QString> entries;
    // A file that cannot be opened gives an empty map, which checkRecording reports together with
    // the path.
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // The line break put in front makes the first entry look like the others. A file "@@@@
    // a\nx\n@@@@ b\ny" then splits at each "\n@@@@ " into an empty piece, "a\nx" and "b\ny"; the
    // empty one is skipped.
    const QString text = QLatin1Char('\n') + QString::fromUtf8(file.readAll());
    for (const QString& entry : text.split(QLatin1Char('\n') + kEntryMark, Qt::SkipEmptyParts)) {
        // The name ends at the first line break and the rest is the output as written, with its
        // further line breaks. "a\nx" gives the name a and the output x.
        const int nameEnd = entry.indexOf(QLatin1Char('\n'));
        entries[entry.left(nameEnd)] = entry.mid(nameEnd + 1);
    }
    return entries;
}

// Writes the entries in the map's order, which is by name. Recording again thus changes the file
// where an output changed and not through a new order, so its diff can be read.
void writeRecording(const QString& path, const std::map<QString, QString>& entries)
{
    QStringList parts;
    for (const auto& [name, output] : entries)
        parts << kEntryMark + name + QLatin1Char('\n') + output;
    // Creates the folder if need be, so that a first recording works in a tree that has none yet.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT returns from the function it stands in, which is why GoogleTest allows it in
    // void functions only. It ends this function but not its caller, and the test is marked as
    // failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // The break goes between entries and not after the last one. readRecording takes it off again
    // with the mark that follows, so an output that ends in a line break keeps it, the last one
    // included.
    file.write(parts.join(QLatin1Char('\n')).toUtf8());
}

// The first line where two outputs differ, for the failure message.
QString firstDifference(const QString& expected, const QString& actual)
{
    // Splitting at \n alone leaves a \r at the end of its line, so two lines that differ in
    // nothing but that are still found, although they look the same when printed.
    const QStringList a = expected.split(QLatin1Char('\n')), b = actual.split(QLatin1Char('\n'));
    // Runs to the end of the longer text. If one output is the beginning of the other, the first
    // extra line is the difference, shown against <end>. Counting starts at one and includes the
    // line of constructs, so a module's first line is reported as the second.
    for (int i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            return QStringLiteral("line %1:\n  recorded  %2\n  rewritten %3")
                .arg(i + 1)
                .arg(i < a.size() ? a[i] : QStringLiteral("<end>"),
                     i < b.size() ? b[i] : QStringLiteral("<end>"));
    // Reached when both texts are equal, which the caller's check excludes before it asks for a
    // message.
    return {};
}

// Compares (or, with ORV_VBA_GOLDEN_UPDATE set, records) the outputs of
// `inputs` (name, source). Inputs added since the recording are not compared.
void checkRecording(const QString& file, const std::map<QString, QString>& inputs)
{
    // Every input is rewritten before the choice between recording and comparing, so both ways use
    // outputs made by the same code.
    std::map<QString, QString> outputs;
    for (const auto& [name, source] : inputs)
        outputs[name] = recordedOutput(source);
    // ORV_VBA_TEST_DIR has to be a string literal supplied by the build, since it is joined with
    // "/golden/" by placing the two side by side. The tests therefore do not depend on the folder
    // they are started from.
    const QString path = QStringLiteral(ORV_VBA_TEST_DIR "/golden/") + file;
    // It counts that the variable is set, not what it holds: with ORV_VBA_GOLDEN_UPDATE=0 the
    // outputs are recorded too. Such a run compares nothing and passes as long as the file can be
    // written, so a further run without the variable is needed to check anything.
    if (qEnvironmentVariableIsSet("ORV_VBA_GOLDEN_UPDATE")) {
        writeRecording(path, outputs);
        return;
    }
    const auto recorded = readRecording(path);
    // Without this a recording that is absent or empty would give the loop below nothing to do,
    // and the test would pass without a single comparison.
    ASSERT_FALSE(recorded.empty()) << "no recording in " << path.toStdString();
    // Goes through what was recorded and not through the inputs. An input that was renamed or
    // removed is thus reported, while one that was added has no entry to be held against and is
    // passed over until the next recording.
    for (const auto& [name, expected] : recorded) {
        const auto output = outputs.find(name);
        if (output == outputs.end()) {
            // A failure that does not end the test, so the remaining entries are still compared in
            // the same run.
            ADD_FAILURE() << name.toStdString() << " is recorded but no longer an input";
            continue;
        }
        // Comparing inside EXPECT_TRUE keeps the message short: EXPECT_EQ would print both modules
        // in full. What follows << is evaluated on failure only, so the search for the first
        // difference costs nothing while the outputs agree.
        EXPECT_TRUE(output->second == expected) << name.toStdString() << " differs at "
                                                << firstDifference(expected, output->second).toStdString();
    }
}

// Runs whole macros through the rewriter, where many rules meet in one module, and so finds side
// effects between rules that the short inputs of the tables may not show.
TEST(RewriterRecording, CorpusMacrosRewriteAsRecorded)
{
    std::map<QString, QString> inputs;
    QDir dir(QStringLiteral(ORV_VBA_TEST_DIR "/corpus"));
    // Takes the .bas files of the folder itself, not those of folders below it. The file name with
    // its ending is the key, so renaming a macro counts as removing one and adding another.
    for (const QString& name : dir.entryList({QStringLiteral("*.bas")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        inputs[name] = QString::fromUtf8(file.readAll());
    }
    // Guards the recording as well: with a wrong path and the update variable set, an empty map
    // would otherwise be written over the existing file.
    ASSERT_FALSE(inputs.empty());
    checkRecording(QStringLiteral("corpus.txt"), inputs);
}

// The suites above check a chosen piece of each output; this compares the rest of the module too,
// so an unintended change beside the expected text is found here.
TEST(RewriterRecording, CaseInputsRewriteAsRecorded)
{
    std::map<QString, QString> inputs;
    // Names are the keys, and a second row of the same name would silently replace the first; the
    // suite's demand for unique names rules that out.
    for (const auto& c : kRewriteCases)
        inputs[QString::fromUtf8(c.name)] = QString::fromUtf8(c.source);
    // The prefix keeps the loops apart from the constructs, as the two tables share one map and
    // may use the same name. The source comes from loopSource, since the row itself holds nothing
    // but the body.
    for (const auto& c : kLoopCases)
        inputs[QStringLiteral("loop ") + QString::fromUtf8(c.name)] = loopSource(c);
    checkRecording(QStringLiteral("cases.txt"), inputs);
}

} // namespace
