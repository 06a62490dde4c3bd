// Application.Run with the compatibility layer: what reaches the engine is
// rewritten, what the user's project holds is not; bad code fails clearly.
#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/vba/run_support.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

using orv::test::engine;

class Run : public orv::test::EngineTest
{
  protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        book = app.workbooks().add();
    }
    void TearDown() override
    {
        xl::vba::setRunTimeLimitMs(limit);
        EngineTest::TearDown();
    }

    xl::CodeModule addModule(const QString& code)
    {
        auto module = book->vbProject().vbComponents().add();
        module.codeModule().addFromString(code);
        return module.codeModule();
    }

    QString failureOf(const QString& macro)
    {
        try {
            app.run(macro);
        } catch (const xl::VbaError& e) {
            return e.message();
        }
        return {};
    }

    // The engine the test started on; started again when a test brought it down.
    xl::Application app = engine();
    std::optional<xl::Workbook> book;
    const int limit = xl::vba::runTimeLimitMs();
};

TEST_F(Run, RewrittenCodeRunsAndTheProjectKeepsTheOriginal)
{
    // Option Explicit: the compatibility code in the module declares all it uses.
    const QString code = QStringLiteral(
        "Option Explicit\n"
        "Sub Fill()\n"
        "    Dim d As Object, i As Long, found As Range\n"
        "    Set d = CreateObject(\"Scripting.Dictionary\")\n"
        "    d(\"a\") = 2\n"
        "    d(\"a\") = d(\"a\") + 3\n"
        "    With Worksheets.Add\n"
        "        .Name = \"Added\"\n"
        "    End With\n"
        "    Worksheets(\"Added\").Range(\"A1:A3\").Value = 1\n"
        "    Worksheets(\"Added\").Range(\"B1:B3\").Formula = \"=A1*\" & d(\"a\")\n"
        "    For i = 1 To 3\n"
        "        If IsError(Worksheets(\"Added\").Cells(i, 1).Value) Then d(\"a\") = 0\n"
        "    Next i\n"
        "    Set found = Worksheets(\"Added\").Range(\"A1:A3\").Find(What:=1, LookAt:=xlWhole)\n"
        "    Set found = Worksheets(\"Added\").Range(\"A1:A3\").FindNext(found)\n"
        "    Worksheets(\"Added\").Range(\"C1\").Value = found.Row\n"
        "    Debug.Print \"done\"; d.Count\n"
        "End Sub");
    auto module = addModule(code);
    app.run(QStringLiteral("Fill"));
    EXPECT_EQ(book->worksheets().count(), 2) << "With Worksheets.Add adds one sheet";
    auto added = book->worksheets().item(QStringLiteral("Added"));
    EXPECT_EQ(added.range(QStringLiteral("B3")).value().toDouble(), 5.0)
        << "the block formula shifts per row";
    EXPECT_EQ(added.range(QStringLiteral("C1")).value().toDouble(), 3.0)
        << "Find begins after the first cell (A2), FindNext moves on from it";
    EXPECT_EQ(module.lines(1, module.countOfLines()),
              QString(code).replace(QLatin1String("\n"), QLatin1String("\r\n")));
    // Nothing of the layer stays in the user's project.
    for (const auto& component : book->vbProject().vbComponents().all())
        EXPECT_FALSE(component.name().startsWith(QLatin1String("Xl")))
            << component.name().toStdString() << " stays behind";
}

// Cell-by-cell loops: a loop that cannot change the active sheet looks it up
// once at entry; values keep Excel's types and a read sees the write before it.
TEST_F(Run, CellLoopsKeepValuesAndFollowTheActiveSheet)
{
    auto other = app.workbooks().add();
    other.worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("elsewhere"));
    book->activate();
    addModule(QStringLiteral("Sub Cells1()\n"
                             "    Dim i As Long, ws As Worksheet, wb As Workbook, other As Workbook\n"
                             "    For Each wb In Workbooks\n"
                             "        If wb.Name <> ThisWorkbook.Name Then Set other = wb\n"
                             "    Next wb\n"
                             "    ActiveSheet.Name = \"Main\"\n"
                             "    Set ws = Worksheets.Add(After:=ActiveSheet)\n"
                             "    ws.Name = \"Other\"\n"
                             "    Worksheets(\"Main\").Activate\n"
                             "    Range(\"A1\").Value = 2.5\n"
                             "    Range(\"A2\").NumberFormat = \"yyyy-mm-dd\"\n"
                             "    Range(\"A2\").Value = DateSerial(2024, 1, 31)\n"
                             "    Range(\"A4\").Value = \"abc\"\n"
                             "    Range(\"A5\").Formula = \"=1/0\"\n"
                             "    Range(\"A6\").Value = True\n"
                             "    For i = 1 To 6\n"
                             "        Cells(i, 2).Value = TypeName(Cells(i, 1).Value)\n"
                             "    Next i\n"
                             "    For i = 1 To 3\n"
                             "        Cells(i, 3).Value = i * 10\n"
                             "        Range(\"D\" & i).Value = Cells(i, 3).Value + 1\n"
                             "        ws.Cells(i, 1).Value = ActiveSheet.Cells(i, 4).Value * 2\n"
                             "        Cells(i, 5).Value = other.Worksheets(1).Cells(1, 1).Value\n"
                             "    Next i\n"
                             "    With ws\n"
                             "        For i = 1 To 2\n"
                             "            .Cells(i, 2).Value = Cells(i, 1).Value\n"
                             "        Next i\n"
                             "    End With\n"
                             "    ws.Activate\n"
                             "    For i = 1 To 2\n"
                             "        Cells(i, 3).Value = \"on other\"\n"
                             "    Next i\n"
                             "    For i = 1 To 2\n"
                             "        Worksheets(i).Activate\n"
                             "        Cells(9, 1).Value = i\n"
                             "    Next i\n"
                             "End Sub\n"));
    app.run(QStringLiteral("'%1'!Cells1").arg(book->name()));
    auto main = book->worksheets().item(QStringLiteral("Main"));
    auto added = book->worksheets().item(QStringLiteral("Other"));
    const QStringList types = {QStringLiteral("Double"), QStringLiteral("Date"),  QStringLiteral("Empty"),
                               QStringLiteral("String"), QStringLiteral("Error"), QStringLiteral("Boolean")};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(main.range(QStringLiteral("B%1").arg(row)).value().toString(), types[row - 1])
            << "row " << row;
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(main.range(QStringLiteral("D%1").arg(row)).value().toDouble(), row * 10 + 1.0)
            << "a read sees the write before it";
        EXPECT_EQ(added.range(QStringLiteral("A%1").arg(row)).value().toDouble(), (row * 10 + 1.0) * 2);
        EXPECT_EQ(main.range(QStringLiteral("E%1").arg(row)).value().toString(), QStringLiteral("elsewhere"));
    }
    EXPECT_EQ(added.range(QStringLiteral("B1")).value().toDouble(), 2.5)
        << "unqualified Cells in a With block is the active sheet";
    EXPECT_EQ(added.range(QStringLiteral("C1")).value().toString(), QStringLiteral("on other"))
        << "a loop entered after Activate writes the new active sheet";
    EXPECT_TRUE(main.range(QStringLiteral("C1")).value().toDouble() == 10.0);
    EXPECT_EQ(main.range(QStringLiteral("A9")).value().toDouble(), 1.0)
        << "a loop that activates follows each sheet";
    EXPECT_EQ(added.range(QStringLiteral("A9")).value().toDouble(), 2.0);
}

TEST_F(Run, CompileErrorNamesProcedureAndLine)
{
    addModule(QStringLiteral("Sub Report()\n"
                             "    Dim i As Long\n"
                             "    For i = 1 To 3\n"
                             "        Cells(i, 1).Value = i\n"
                             "End Sub\n"));
    const QString message = failureOf(QStringLiteral("Report"));
    EXPECT_EQ(
        message,
        QStringLiteral("Compile error in procedure 'Report' of module 'Module1', line 3: For without Next"));
    EXPECT_TRUE(app.isAlive());
}

// A macro stopped by End leaves nothing of the run behind that would call
// into its code later: a workbook opened and closed after it, and another
// macro, run on the same engine.
TEST_F(Run, AMacroStoppedByEndLeavesTheEngineRunning)
{
    addModule(QStringLiteral("Sub Halt()\n"
                             "    Range(\"A1\").Value = 1\n"
                             "    End\n"
                             "End Sub\n"
                             "Sub Go()\n"
                             "    Range(\"B1\").Value = 2\n"
                             "End Sub\n"));
    failureOf(QStringLiteral("Halt"));
    auto other = app.workbooks().add();
    other.close();
    EXPECT_TRUE(app.isAlive());
    EXPECT_EQ(failureOf(QStringLiteral("Go")), QString());
    EXPECT_TRUE(app.isAlive());
}

TEST_F(Run, EndlessLoopStopsAtTheTimeLimit)
{
    xl::vba::setRunTimeLimitMs(1500);
    addModule(QStringLiteral("Sub Spin()\n"
                             "    Dim n As Long\n"
                             "    Do While True\n"
                             "        n = n + 1\n"
                             "        If n > 1000000000 Then n = 0\n"
                             "    Loop\n"
                             "End Sub\n"));
    QElapsedTimer timer;
    timer.start();
    const QString message = failureOf(QStringLiteral("Spin"));
    EXPECT_TRUE(message.contains(QStringLiteral("Time limit exceeded"))) << message.toStdString();
    EXPECT_LT(timer.elapsed(), 60000);
    EXPECT_TRUE(app.isAlive());
    // The engine is usable afterwards.
    addModule(QStringLiteral("Function Ping()\n    Ping = 42\nEnd Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("Ping")).toInt(), 42);
}

// A colour scale reaches the cells through a scratch sheet; the cells come back as
// they were, shapes anchored in them stay single and the scratch sheet goes away.
TEST_F(Run, ColourScaleLeavesTheCellsAsTheyWere)
{
    addModule(
        QStringLiteral("Function ScaleCells()\n"
                       "    Dim sh, shp, sheetsBefore As Long, size As New com.sun.star.awt.Size, at As New "
                       "com.sun.star.awt.Point\n"
                       "    Range(\"B1:B3\").Value = 5\n"
                       "    Range(\"A1\").Formula = \"=B1*2\"\n"
                       "    Range(\"A2\").Font.Bold = True\n"
                       "    Range(\"A3\").Value = 1.5\n"
                       "    Range(\"A3\").NumberFormat = \"0.00\"\n"
                       "    sh = ThisComponent.Sheets.getByName(ActiveSheet.Name)\n"
                       "    shp = ThisComponent.createInstance(\"com.sun.star.drawing.RectangleShape\")\n"
                       "    sh.DrawPage.add(shp)\n"
                       "    size.Width = 1000: size.Height = 500\n"
                       "    shp.setSize(size)\n"
                       "    at.X = 500: at.Y = 600\n"
                       "    shp.setPosition(at)\n"
                       "    shp.Anchor = sh.getCellRangeByName(\"A2\")\n"
                       "    sheetsBefore = ThisComponent.Sheets.Count\n"
                       "    Range(\"A1:B3\").FormatConditions.AddColorScale 3\n"
                       "    ScaleCells = sh.DrawPage.Count & \"|\" & Range(\"A1\").Formula & \"|\" & "
                       "Range(\"A1\").Value & \"|\" & _\n"
                       "        Range(\"A2\").Font.Bold & \"|\" & Range(\"A3\").Text & \"|\" & "
                       "(ThisComponent.Sheets.Count - sheetsBefore) & \"|\" & _\n"
                       "        sh.ConditionalFormats.getLength()\n"
                       "End Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("ScaleCells")).toString().toStdString(), "1|=B1*2|10|True|1.50|0|1");
}

TEST_F(Run, ConditionalFormatFailuresNameTheirCauseAndLeaveNoScratchSheet)
{
    addModule(QStringLiteral(
        "Sub OnProtected()\n"
        "    Range(\"A1:A3\").Value = 1\n"
        "    ActiveSheet.Protect\n"
        "    Range(\"A1:A3\").FormatConditions.AddColorScale ColorScaleType:=2\n"
        "End Sub\n"
        "Sub FormulaCriterion()\n"
        "    ActiveSheet.Unprotect\n"
        "    With Range(\"B1:B3\").FormatConditions.AddColorScale(3)\n"
        "        .ColorScaleCriteria(2).Type = xlConditionValueFormula\n"
        "    End With\n"
        "End Sub\n"
        "Sub TwoRules()\n"
        "    Range(\"C1:C3\").FormatConditions.AddDatabar\n"
        "    Range(\"C1:C3\").FormatConditions.Add Type:=xlCellValue, Operator:=xlLess, Formula1:=\"2\"\n"
        "    Range(\"C1:C3\").FormatConditions(2).SetFirstPriority\n"
        "End Sub\n"
        "Function SheetCount()\n"
        "    SheetCount = ThisComponent.Sheets.Count\n"
        "End Function\n"));
    const int sheets = app.run(QStringLiteral("SheetCount")).toInt();
    const QString protectedFailure = failureOf(QStringLiteral("OnProtected"));
    EXPECT_TRUE(protectedFailure.contains(QStringLiteral("AddColorScale"))) << protectedFailure.toStdString();
    EXPECT_EQ(app.run(QStringLiteral("SheetCount")).toInt(), sheets);
    EXPECT_TRUE(
        failureOf(QStringLiteral("FormulaCriterion")).contains(QStringLiteral("xlConditionValueFormula")));
    // The engine cannot put a rule before a data bar on its cells.
    EXPECT_TRUE(failureOf(QStringLiteral("TwoRules"))
                    .contains(QStringLiteral("SetFirstPriority over a colour scale, data bar or icon set")));
}

// Evaluate computes in the sheet's last cell: it leaves no trace there and
// refuses rather than overwrite what the cell holds.
TEST_F(Run, EvaluateLeavesTheSheetAsItWas)
{
    xl::Worksheet sheet = *book->activeSheet();
    sheet.range(QStringLiteral("A1:A3")).setValues({{2.0}, {3.0}, {4.0}});
    addModule(QStringLiteral("Function Total()\n    Total = Evaluate(\"SUM(A1:A3)*2\")\nEnd Function\n"));
    EXPECT_DOUBLE_EQ(app.run(QStringLiteral("Total")).toDouble(), 18.0);
    EXPECT_EQ(sheet.usedRange().address(), QStringLiteral("$A$1:$A$3"));

    sheet.range(QStringLiteral("XFD1048576")).setValue(QStringLiteral("keep me"));
    EXPECT_TRUE(failureOf(QStringLiteral("Total")).contains(QStringLiteral("Evaluate")));
    EXPECT_EQ(sheet.range(QStringLiteral("XFD1048576")).value().toString(), QStringLiteral("keep me"));
}

// Option Base 1 holds for the module's own arrays and Array calls, while the
// compatibility procedures it carries (here the value write's) count from 0.
TEST_F(Run, OptionBase1HoldsForTheModulesOwnArrays)
{
    addModule(QStringLiteral(
        "Option Explicit\nOption Base 1\n"
        "Function Bounds()\n"
        "    Dim a, b(3) As Long, m(2, 0 To 3), c() As String, ws\n"
        "    a = Array(10, 20)\n    ReDim c(2)\n    ws = Array(ActiveSheet)\n"
        "    ActiveSheet.Range(\"A1:B1\").Value = Array(\"x\", \"y\")\n"
        "    Bounds = LBound(a) & \" \" & a(1) & \" \" & UBound(a) & \" \" & LBound(b) & \" \" & "
        "LBound(m, 1) & \" \" & LBound(m, 2) & \" \" & LBound(c) & \" \" & ws(1).Name & \" \" & "
        "UBound(Split(\"a,b\", \",\")) & \" \" & LBound(VBA.Array(1))\n"
        "End Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("Bounds")).toString(), QStringLiteral("1 10 2 1 1 0 1 Sheet1 1 0"));
    EXPECT_EQ(book->activeSheet()->range(QStringLiteral("B1")).value().toString(), QStringLiteral("y"));
}

// A Function of no type (or As Variant) that assigns itself no result gives
// Empty, as in VBA: a lookup that finds nothing after one that found a row
// answered with that row, and a check gave the last call's answer.
TEST_F(Run, AFunctionOfNoTypeGivesEmptyWhereItSetsNoResult)
{
    addModule(QStringLiteral(
        "Function RowOf(name)\n"
        "    Dim r As Long\n"
        "    For r = 1 To 3\n"
        "        If ActiveSheet.Cells(r, 1).Value = name Then RowOf = r: Exit Function\n"
        "    Next r\n"
        "End Function\n"
        "Private Function LabelOf(x) As Variant\n"
        "    If x > 0 Then LabelOf = \"positive\"\n"
        "End Function\n"
        "Function Searches()\n"
        "    ActiveSheet.Range(\"A1:A3\").Value = Application.Transpose(Array(\"North\", \"South\", \"East\"))\n"
        "    Searches = RowOf(\"South\") & \"|\" & IsEmpty(RowOf(\"West\")) & \"|\" & LabelOf(1) & \"|\" & "
        "IsEmpty(LabelOf(-1))\n"
        "End Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("Searches")).toString().toStdString(), "2|True|positive|True");
}

// Date constants of the module and of a procedure are dates: written into a
// cell, made text and computed with as Excel does (the engine's were numbers);
// a constant of another kind is as it was, and the module's declarations
// after them stand.
TEST_F(Run, DateConstantsAreDates)
{
    addModule(QStringLiteral(
        "Option Explicit\nPrivate Const START_DATE = #1/1/2024#\nConst LATER As Date = #2/29/2024 10:30:00 AM#\n"
        "Public Const COUNT_OF = 5\nPrivate counter As Long\nDim total\n"
        "Function Dated()\n"
        "    Const LOCAL_DATE = #3/5/2024#\n"
        "    ActiveSheet.Range(\"A1\").Value = START_DATE\n    ActiveSheet.Range(\"A2\").Value = LOCAL_DATE\n"
        "    Dated = ActiveSheet.Range(\"A1\").Text & \"|\" & ActiveSheet.Range(\"A2\").Text & \"|\" & CStr(LATER) & "
        "\"|\" & (LOCAL_DATE > START_DATE) & \"|\" & DateAdd(\"d\", 1, START_DATE) & \"|\" & COUNT_OF\n"
        "End Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("Dated")).toString().toStdString(),
              "1/1/2024|3/5/2024|2/29/2024 10:30:00 AM|True|1/2/2024|5");
}

// Option Compare Text (which the engine ignores) compares texts without regard
// to case: in conditions, values, Select Case over texts, the string functions
// and Like; numbers as before.
TEST_F(Run, OptionCompareTextComparesTextsWithoutCase)
{
    addModule(QStringLiteral(
        "Option Explicit\nOption Compare Text\n"
        "Function Compared()\n"
        "    Dim c As Range, n As Long, i As Long\n"
        "    Range(\"A1:A3\").Value = Application.Transpose(Array(\"Yes\", \"no\", \"YES\"))\n"
        "    For Each c In Range(\"A1:A3\")\n        If c.Value = \"yes\" Then n = n + 1\n    Next c\n"
        "    For i = 1 To 3\n        If i > 1 And Cells(i, 1) <> \"NO\" Then n = n + 10\n    Next i\n"
        "    If ActiveSheet.Name = \"sheet1\" Then Range(\"B1\").Value = \"same\" Else Range(\"B1\").Value = "
        "\"other\"\n"
        "    For Each c In Range(\"A1:A3\")\n        Select Case c.Value\n            Case \"YES\", \"y\": n "
        "= n + 100\n"
        "            Case \"No\": n = n + 1000\n        End Select\n    Next c\n"
        "    Compared = n & \" \" & (\"ABC\" = \"abc\") & \" \" & (\"a\" < \"B\") & \" \" & InStr(\"HELLO\", "
        "\"l\") & \" \" & "
        "StrComp(\"x\", \"X\") & \" \" & (\"Apple\" Like \"a*\") & \" \" & Replace(\"aXbx\", \"x\", \"-\") & "
        "\" \" & "
        "UBound(Split(\"aXb\", \"x\")) & \" \" & (10 > 9) & \" \" & (\"10\" > \"9\")\n"
        "End Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("Compared")).toString(),
              QStringLiteral("1212 True True 3 0 True a-b- 1 True False"));
    EXPECT_EQ(book->activeSheet()->range(QStringLiteral("B1")).value().toString(), QStringLiteral("same"));
}

// Under Option Explicit a ReDim declares the array it sizes, as in Excel (the
// engine stopped with "Variable not defined"); a declared one is only sized.
TEST_F(Run, ReDimDeclaresItsArrayUnderOptionExplicit)
{
    addModule(QStringLiteral(
        "Option Explicit\n"
        "Function Sized(n As Long) ' the sizes\n"
        "    Dim kept() As Long, i As Long\n"
        "    ReDim kept(1 To n)\n"
        "    For i = 1 To n\n        ReDim Preserve names(1 To i) As String\n"
        "        names(i) = \"n\" & i\n        kept(i) = i\n    Next i\n"
        "    ReDim grid(2, 3)\n"
        "    Sized = Join(names, \",\") & \" \" & UBound(kept) & \" \" & UBound(grid, 2) & \" \" & "
        "TypeName(names)\n"
        "End Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("Sized"), {3}).toString(), QStringLiteral("n1,n2,n3 3 3 String()"));
}

// A macro's ThisWorkbook.Save saves through the program's save, which keeps
// what the engine's own would lose (here the table's style); the note asking
// for it stays out of the file, and a macro that fails after it saves nothing.
TEST_F(Run, WorkbookSaveKeepsWhatTheEngineAloneWouldLose)
{
    const QString file = path(QStringLiteral("saved.xlsx"));
    book->saveAs(file);
    addModule(
        QStringLiteral("Sub Styled()\n"
                       "    Range(\"A1:B1\").Value = Array(\"Key\", \"Amount\")\n"
                       "    Range(\"A2:B3\").Value = 1\n"
                       "    ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B3\"), , xlYes).TableStyle = "
                       "\"TableStyleLight9\"\n"
                       "    ThisWorkbook.Save\n"
                       "End Sub\n"
                       "Sub SavedThenFailed()\n"
                       "    Range(\"D1\").Value = \"half\"\n"
                       "    ActiveWorkbook.Save\n"
                       "    Err.Raise 1004, , \"stopped\"\n"
                       "End Sub\n"));
    app.run(QStringLiteral("Styled"));
    {
        const auto saved = xl::ooxml::Package::open(file);
        ASSERT_TRUE(saved);
        EXPECT_TRUE(saved->part(QStringLiteral("xl/tables/table1.xml"))
                        .value_or(QByteArray())
                        .contains("<tableStyleInfo name=\"TableStyleLight9\""));
        EXPECT_FALSE(
            saved->part(QStringLiteral("docProps/custom.xml")).value_or(QByteArray()).contains("Orv"));
    }
    EXPECT_FALSE(failureOf(QStringLiteral("SavedThenFailed")).isEmpty());
    const auto saved = xl::ooxml::Package::open(file);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->part(QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()).contains("half"));
}

// SaveAs and SaveCopyAs write the format the FileFormat or the name's extension
// gives (the engine wrote every workbook as an Excel 97 file, whatever its
// name); the macro's own workbook goes through the program's save after the run.
TEST_F(Run, SaveAsWritesTheFormatItsNameOrFileFormatGives)
{
    const QString folder = dir.path() + QLatin1Char('/');
    addModule(QStringLiteral("Sub Others(folder)\n"
                             "    Dim wb As Workbook\n"
                             "    Set wb = Workbooks.Add\n"
                             "    wb.Sheets(1).Range(\"A1:B1\").Value = Array(\"a,b\", 2.5)\n"
                             "    wb.SaveAs folder & \"plain\"\n"
                             "    wb.SaveAs Filename:=folder & \"list.csv\", FileFormat:=xlCSV\n"
                             "    wb.SaveCopyAs folder & \"old.xls\"\n"
                             "    wb.Sheets(1).Range(\"A1\").Value = \"caf\" & ChrW(233)\n"
                             "    wb.SaveAs Filename:=folder & \"accents\", FileFormat:=xlCSVUTF8\n"
                             "    wb.Close False\n"
                             "End Sub\n"
                             "Function Mismatched(folder)\n"
                             "    Dim wb As Workbook\n"
                             "    Set wb = Workbooks.Add\n"
                             "    On Error Resume Next\n"
                             "    wb.SaveAs folder & \"wrong.xls\", xlOpenXMLWorkbook\n"
                             "    Mismatched = Err.Number & \": \" & Err.Description\n"
                             "    wb.Close False\n"
                             "End Function\n"
                             "Sub Own(folder)\n"
                             "    Range(\"A1:B1\").Value = Array(\"Key\", \"Amount\")\n"
                             "    Range(\"A2:B3\").Value = 1\n"
                             "    ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B3\"), , xlYes).TableStyle = "
                             "\"TableStyleLight9\"\n"
                             "    ThisWorkbook.SaveCopyAs folder & \"copy.xlsx\"\n"
                             "    ThisWorkbook.SaveAs folder & \"own.xlsx\"\n"
                             "End Sub\n"
                             "Sub OwnWithMacros(folder)\n"
                             "    ThisWorkbook.SaveAs folder & \"own.xlsm\", 52\n"
                             "End Sub\n"));
    const QString bookName = book->name();
    app.run(QStringLiteral("Others"), {folder});
    EXPECT_TRUE(xl::ooxml::Package::open(path(QStringLiteral("plain.xlsx"))));
    QFile csv(path(QStringLiteral("list.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().trimmed().toStdString(), "\"a,b\",2.5");
    QFile xls(path(QStringLiteral("old.xls")));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xls.read(4) == QByteArray::fromHex("d0cf11e0")) << "an Excel 97 file";
    // xlCSVUTF8, which the engine's constants lack (it read Empty, and the name had no extension).
    QFile utf8(path(QStringLiteral("accents.csv")));
    ASSERT_TRUE(utf8.open(QIODevice::ReadOnly));
    EXPECT_TRUE(utf8.readAll().contains("caf\xc3\xa9,2.5"));

    EXPECT_TRUE(app.run(QStringLiteral("Mismatched"), {folder})
                    .toString()
                    .startsWith(QLatin1String("1004: This extension can not be used")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("wrong.xls"))));

    app.run(QStringLiteral("Own"), {folder});
    for (const QString name : {QStringLiteral("copy.xlsx"), QStringLiteral("own.xlsx")}) {
        const auto saved = xl::ooxml::Package::open(path(name));
        ASSERT_TRUE(saved) << name.toStdString();
        EXPECT_TRUE(saved->part(QStringLiteral("xl/tables/table1.xml"))
                        .value_or(QByteArray())
                        .contains("<tableStyleInfo name=\"TableStyleLight9\""))
            << name.toStdString();
        EXPECT_FALSE(saved->part(QStringLiteral("docProps/custom.xml")).value_or(QByteArray()).contains("Orv"));
    }
    EXPECT_EQ(book->name().toStdString(), "own.xlsx");
    EXPECT_NE(bookName, book->name());

    try {
        app.run(QStringLiteral("OwnWithMacros"), {folder});
        ADD_FAILURE() << "the macro's workbook saved with the run's modules";
    } catch (const xl::VbaError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("macro-enabled"))) << e.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("own.xlsm"))));
}

// An error the macro does not handle fails the run with Excel's number and
// words, as the macro would read them from Err; the service's repair and the
// user see those, not the engine's exception headings and source places.
TEST_F(Run, UnhandledErrorsFailInVbasWords)
{
    addModule(QStringLiteral("Sub MissingSheet()\n    Worksheets(\"No such sheet\").Range(\"A1\").Value = 1\nEnd Sub\n"
                             "Sub MissingIndex()\n    Dim v(1 To 3) As Long\n    v(5) = 1\nEnd Sub\n"
                             "Sub NoObject()\n    Dim r As Range\n    r.Value = 1\nEnd Sub\n"
                             "Sub NoMember()\n    Range(\"A1\").Value = Range(\"B1\").NoSuchMember\nEnd Sub\n"
                             "Sub ByZero()\n    Dim a As Long, b As Long\n    a = 5 / b\nEnd Sub\n"
                             "Sub Raised()\n    Err.Raise 1004, , \"No rows to report\"\nEnd Sub\n"));
    const struct {
        const char* macro;
        const char* failure;
    } cases[] = {
        {"MissingSheet", "9: Subscript out of range"},
        {"MissingIndex", "9: Subscript out of range"},
        {"NoObject", "91: Object variable or With block variable not set"},
        {"NoMember", "438: Property or method not found: NoSuchMember."},
        {"ByZero", "11: Division by zero"},
        {"Raised", "1004: No rows to report"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(QString::fromUtf8(c.macro)).toStdString(), c.failure) << c.macro;
}

TEST_F(Run, EngineGapsFailWithTheConstructNamed)
{
    addModule(QStringLiteral("Sub Bars()\n"
                             "    Range(\"A1:A3\").Value = 1\n"
                             "    Range(\"A1:A3\").FormatConditions.AddDatabar\n"
                             "    Range(\"A1:A3\").FormatConditions(1).Direction = xlRTL\n"
                             "End Sub\n"
                             "Sub Lookup()\n"
                             "    Dim x\n"
                             "    x = WorksheetFunction.VLookup(\"none\", Range(\"A1:B3\"), 2, False)\n"
                             "End Sub\n"));
    EXPECT_TRUE(failureOf(QStringLiteral("Bars")).contains(QStringLiteral("Databar.Direction")));
    EXPECT_EQ(failureOf(QStringLiteral("Lookup")),
              QStringLiteral("1004: Unable to get the VLookup property of the WorksheetFunction class"));
}

} // namespace
