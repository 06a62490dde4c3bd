// The object-model members generated code uses, each run through
// Application.Run (so through the compatibility layer) on a small sheet and
// compared with Excel's documented result; MEMBERS.md lists the same members.
// A case is the body of a function Probe that builds its sheet and returns
// what it read, optionally with a check of the saved, reopened file.
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Blocks for Range.End: row 1 A:G, row 3 A:C and E, column B 5:9 and 12.
#define END_LAYOUT                                                                                           \
    "Range(\"A1:G1\").Value = 1: Range(\"A3:C3\").Value = 1: Range(\"E3\").Value = 1\n"                      \
    "Range(\"B5:B9\").Value = 1: Range(\"B12\").Value = 1: Range(\"H30\").Formula = \"=\"\"\"\"\"\n"

// Rows of 13.8 points, as in many saved workbooks, at a zoom.
#define ZOOM_LAYOUT(zoom) "Rows(\"1:60\").RowHeight = 13.8\nActiveWindow.Zoom = " #zoom "\n"

// A list with a filterable first column: a, b, a, c, a under the header.
#define FILTER_LAYOUT                                                                                        \
    "Range(\"A1:B1\").Value = Array(\"Name\", \"N\")\n"                                                      \
    "Range(\"A2:A6\").Value = Application.Transpose(Array(\"a\", \"b\", \"a\", \"c\", \"a\"))\n"             \
    "Range(\"B2:B6\").Value = 1\n"

// A table "Items" over A1:C4: Name, Qty, Price; rows a/1/10, b/2/20, c/3/30.
#define TABLE_LAYOUT                                                                                         \
    "Dim lo As ListObject\n"                                                                                 \
    "Range(\"A1:C1\").Value = Array(\"Name\", \"Qty\", \"Price\")\n"                                         \
    "Range(\"A2:C2\").Value = Array(\"a\", 1, 10): Range(\"A3:C3\").Value = Array(\"b\", 2, 20)\n"           \
    "Range(\"A4:C4\").Value = Array(\"c\", 3, 30)\n"                                                         \
    "Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:C4\"), , xlYes)\nlo.Name = \"Items\"\n"

// A chart object at (10, 20), 300 x 200 points, over three items.
#define CHART_LAYOUT                                                                                         \
    "Dim co As ChartObject, ch As Chart\n"                                                                   \
    "Range(\"A1:B1\").Value = Array(\"Item\", \"Qty\")\n"                                                    \
    "Range(\"A2:B2\").Value = Array(\"x\", 1): Range(\"A3:B3\").Value = Array(\"y\", 2)\n"                   \
    "Range(\"A4:B4\").Value = Array(\"z\", 3)\n"                                                             \
    "Set co = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\nco.Chart.SetSourceData Range(\"A1:B4\")\n"

// Column A: x at A3 and A7, "xy" at A5, "X" at A9, other text elsewhere.
#define FIND_DATA                                                                                            \
    "Dim c As Range, first As String, i As Long\n"                                                           \
    "For i = 1 To 10: Cells(i, 1).Value = \"row\" & i: Next i\n"                                             \
    "Range(\"A3\").Value = \"x\": Range(\"A7\").Value = \"x\": Range(\"A5\").Value = \"xy\": "               \
    "Range(\"A9\").Value = \"X\"\n"
#define FIND_LOOP(what, lookAt, matchCase)                                                                   \
    FIND_DATA "Set c = Columns(1).Find(What:=\"" what "\", LookAt:=" lookAt ", MatchCase:=" matchCase ")\n"  \
              "If Not c Is Nothing Then\n    first = c.Address\n    Do\n"                                    \
              "        Probe = Probe & c.Address & \" \"\n        Set c = Columns(1).FindNext(c)\n"          \
              "    Loop While c.Address <> first\nEnd If"

const MemberCase kCases[] = {
    // Range.End in every direction from every kind of start.
    {"End_ToLeftFromLastColumnOverBlock", END_LAYOUT "Probe = Cells(1, Columns.Count).End(xlToLeft).Column",
     "7", ""},
    {"End_ToLeftFromLastColumnToSingleCell",
     END_LAYOUT "Probe = Cells(3, Columns.Count).End(xlToLeft).Column", "5", ""},
    {"End_ToRightInsideBlock", END_LAYOUT "Probe = Range(\"A1\").End(xlToRight).Address", "$G$1", ""},
    {"End_ToRightFromBlockEdgeToNextBlock", END_LAYOUT "Probe = Range(\"C3\").End(xlToRight).Address", "$E$3",
     ""},
    {"End_ToRightFromLastFilledToSheetEdge", END_LAYOUT "Probe = Range(\"G1\").End(xlToRight).Column",
     "16384", ""},
    {"End_ToLeftFromEmptyCell", END_LAYOUT "Probe = Range(\"D3\").End(xlToLeft).Address", "$C$3", ""},
    {"End_ToLeftFromFirstColumn", END_LAYOUT "Probe = Range(\"A1\").End(xlToLeft).Address", "$A$1", ""},
    {"End_ToLeftInEmptyRow", END_LAYOUT "Probe = Range(\"H2\").End(xlToLeft).Address", "$A$2", ""},
    {"End_DownInsideBlock", END_LAYOUT "Probe = Range(\"B6\").End(xlDown).Address", "$B$9", ""},
    {"End_DownFromBlockEdge", END_LAYOUT "Probe = Range(\"B9\").End(xlDown).Address", "$B$12", ""},
    {"End_DownFromLastFilled", END_LAYOUT "Probe = Range(\"B12\").End(xlDown).Row", "1048576", ""},
    {"End_DownInEmptyColumn", END_LAYOUT "Probe = Range(\"Z1\").End(xlDown).Row", "1048576", ""},
    {"End_UpFromLastRow", END_LAYOUT "Probe = Cells(Rows.Count, 2).End(xlUp).Address", "$B$12", ""},
    {"End_UpFromLastRowFindsEmptyTextFormula",
     END_LAYOUT "Probe = Cells(Rows.Count, \"H\").End(xlUp).Address", "$H$30", ""},
    {"End_UpFromEmptyCellBelowBlock", END_LAYOUT "Probe = Range(\"B4\").End(xlUp).Address", "$B$3", ""},
    {"End_UpInEmptyColumn", END_LAYOUT "Probe = Range(\"Z40\").End(xlUp).Address", "$Z$1", ""},
    {"End_UpFromFirstRow", END_LAYOUT "Probe = Range(\"B1\").End(xlUp).Address", "$B$1", ""},
    {"End_OfBlockUsesFirstCell", END_LAYOUT "Probe = Range(\"B5:C6\").End(xlDown).Address", "$B$9", ""},
    {"End_InWithOnOtherSheet",
     "Worksheets.Add.Name = \"Other\"\nWorksheets(\"Other\").Range(\"A1:A4\").Value = 2\n"
     "With Worksheets(\"Other\")\n    Probe = .Cells(.Rows.Count, 1).End(xlUp).Row\nEnd With",
     "4", ""},
    {"End_ResizeAcrossHeaderRow",
     END_LAYOUT "Probe = Range(\"A1\", Cells(1, Columns.Count).End(xlToLeft)).Cells.Count", "7", ""},

    // Window panes, checked in the saved file.
    {"FreezePanes_AboveAndLeftOfActiveCell",
     "Range(\"C3\").Select\nActiveWindow.FreezePanes = True\n"
     "Probe = ActiveWindow.SplitRow & \"x\" & ActiveWindow.SplitColumn",
     "2x2", "Panes() = \"frozen 2x2\""},
    {"FreezePanes_HeaderRowOnly", "Range(\"A2\").Select\nActiveWindow.FreezePanes = True\nProbe = True",
     "True", "Panes() = \"frozen 1x0\""},
    // Values as Excel keeps them in the saved file.
    {"DateValue_YearFirstWithSlashes",
     "Range(\"A1\").Formula = \"=DATEVALUE(\"\"2011/01/15\"\")\"\nRange(\"A2\").Formula = "
     "\"=DATEVALUE(\"\"2011/1/15\"\")\"\nProbe = Range(\"A1\").Value & \" \" & Range(\"A2\").Value",
     "40558 40558", "V(\"Sheet1\", \"A1\") = 40558 And V(\"Sheet1\", \"A2\") = 40558"},
    // Functions of Excel 365 the engine lacks fail naming the function (the
    // cell would read #NAME?); those of Excel 2019 compute.
    {"Formula_FunctionTheEngineLacksFails",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(3, 1, 2))\n"
     "Range(\"B1\").Formula2 = \"=SORT(A1:A3)\"\nProbe = Range(\"B1\").Text",
     "fails: The worksheet function SORT (Excel 365) is not supported on this engine", ""},
    // Under On Error Resume Next the refused statement is skipped as a failing one is: the error
    // recorded, the formula not written (it was, and read #NAME? where the macro went on).
    {"Formula_FunctionTheEngineLacksSkippedUnderResumeNext",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(3, 1, 2))\nOn Error Resume Next\n"
     "Range(\"B1\").Formula = \"=XLOOKUP(2,A1:A3,A1:A3)\"\nProbe = Err.Number & \"|\" & Range(\"B1\").Formula & \"|\"\n"
     "Err.Clear: Range(\"B2\").Formula = \"=SUM(A1:A3)\"\nProbe = Probe & Err.Number & \"|\" & Range(\"B2\").Value",
     "1004||0|6", ""},
    // Formulas never read other files (the engine read any file a reference
    // named into the cell): a reference written out fails naming it, one put
    // together at run time reads #REF!, in a workbook the macro adds too.
    {"Formula_ReferenceToAnotherFileFails", "Range(\"A1\").Formula = \"='file:///etc/hostname'#$hostname.A1\"",
     "fails: A formula reaching outside the workbook ('file:///etc/hostname'#) is not supported", ""},
    {"Formula_ReferenceToAnotherFileReadsNothing",
     "Dim p, wb As Workbook\np = \"='file:///etc/\" & \"hostname'#$hostname.A1\"\nRange(\"A1\").Formula = p\n"
     "Set wb = Workbooks.Add\nOn Error Resume Next\nwb.Worksheets(1).Range(\"A1\").Formula = p\nOn Error GoTo 0\n"
     "Probe = Range(\"A1\").Text & \" \" & wb.Worksheets(1).Range(\"A1\").Text\nwb.Close False",
     "#REF! #REF!", ""},
    {"Formula_Excel2019FunctionsComputeBesideALackedOneNotReached",
     "If Range(\"A1\").Value = \"x\" Then Range(\"B1\").Formula = \"=XLOOKUP(1,A1:A3,A1:A3)\"\n"
     "Range(\"B1\").Formula = "
     "\"=TEXTJOIN(\"\"-\"\",TRUE,\"\"a\"\",\"\"b\"\")&IFS(1>0,\"\"!\"\")&CONCAT(\"\"c\"\",\"\"d\"\")\"\n"
     "Probe = Range(\"B1\").Value",
     "a-b!cd", "V(\"Sheet1\", \"B1\") = \"a-b!cd\""},
    {"Value_NumbersKeepEveryDigit",
     "Range(\"A1\").Value = 1 / 3 + 1: Range(\"A2\").Value = 0.1 + 0.2\nProbe = (Range(\"A2\").Value = 0.1 + "
     "0.2)",
     "True", "V(\"Sheet1\", \"A1\") = 1 / 3 + 1 And V(\"Sheet1\", \"A2\") = 0.1 + 0.2"},
    {"FreezePanes_FirstColumnOnly", "Cells(1, 2).Select\nActiveWindow.FreezePanes = True\nProbe = True",
     "True", "Panes() = \"frozen 0x1\""},
    {"FreezePanes_AtSplitRow",
     "With ActiveWindow\n    .SplitColumn = 0\n    .SplitRow = 1\nEnd With\nActiveWindow.FreezePanes = True\n"
     "Probe = ActiveWindow.SplitRow",
     "1", "Panes() = \"frozen 1x0\""},
    {"FreezePanes_SplitRowMovesFrozenSplit",
     "Range(\"B2\").Select\nActiveWindow.FreezePanes = True\nActiveWindow.SplitRow = 3\n"
     "Probe = ActiveWindow.FreezePanes",
     "True", "Panes() = \"frozen 3x1\""},
    {"FreezePanes_False",
     "Range(\"C3\").Select\nActiveWindow.FreezePanes = True\nActiveWindow.FreezePanes = False\n"
     "Probe = ActiveWindow.FreezePanes",
     "False", "Panes() = \"none\""},
    {"FreezePanes_AtTopLeftCellFails", "Range(\"A1\").Select\nActiveWindow.FreezePanes = True",
     "fails: Window.FreezePanes", ""},
    // Away from 100 % the engine's own freeze lands a row short on 13.8-point rows.
    {"FreezePanes_AtZoom75",
     ZOOM_LAYOUT(75) "Range(\"C4\").Select\nActiveWindow.FreezePanes = True\n"
                     "Probe = ActiveWindow.SplitRow & \"x\" & ActiveWindow.SplitColumn",
     "3x2", "Panes() = \"frozen 3x2\""},
    {"FreezePanes_AtSplitAtZoom75",
     ZOOM_LAYOUT(75) "With ActiveWindow\n    .SplitColumn = 2\n    .SplitRow = 3\n    .FreezePanes = True\n"
                     "    Probe = .SplitRow & \"x\" & .SplitColumn\nEnd With",
     "3x2", "Panes() = \"frozen 3x2\""},
    {"FreezePanes_SplitRowMovesFrozenSplitAtZoom50",
     ZOOM_LAYOUT(50) "Range(\"B2\").Select\nActiveWindow.FreezePanes = True\nActiveWindow.SplitRow = 5\n"
                     "Probe = ActiveWindow.SplitRow & \"x\" & ActiveWindow.SplitColumn",
     "5x1", "Panes() = \"frozen 5x1\""},
    {"FreezePanes_BelowScrolledRows",
     ZOOM_LAYOUT(90) "ActiveWindow.ScrollRow = 10\nRange(\"B12\").Select\nActiveWindow.FreezePanes = True\n"
                     "Probe = ActiveWindow.SplitRow & \"x\" & ActiveWindow.SplitColumn",
     "2x1", "Panes() = \"frozen 2x1\""},
    {"FreezePanes_KeepsSelectionAndActiveCell",
     "Range(\"B2:D5\").Select\nRange(\"D3\").Activate\nActiveWindow.FreezePanes = True\n"
     "Probe = Selection.Address & \" \" & ActiveCell.Address",
     "$B$2:$D$5 $D$3", "Panes() = \"frozen 2x3\""},

    // Worksheet.AutoFilterMode = False takes the filter away and shows its rows.
    {"AutoFilterMode_FalseShowsHiddenRows",
     FILTER_LAYOUT "Range(\"A1:B6\").AutoFilter Field:=1, Criteria1:=\"a\"\n"
                   "Probe = ActiveSheet.AutoFilterMode & \" \" & Rows(3).Hidden\n"
                   "ActiveSheet.AutoFilterMode = False\n"
                   "Probe = Probe & \" \" & ActiveSheet.AutoFilterMode & \" \" & Rows(3).Hidden",
     "True True False False", "Not SheetFiltered(\"Sheet1\") And Not RowHidden(\"Sheet1\", 3)"},
    {"AutoFilterMode_FalseWithoutFilter",
     FILTER_LAYOUT "ActiveSheet.AutoFilterMode = False\nProbe = Rows(3).Hidden", "False",
     "Not SheetFiltered(\"Sheet1\")"},
    {"AutoFilterMode_FalseOnNamedSheet",
     FILTER_LAYOUT "Range(\"A1:B6\").AutoFilter Field:=1, Criteria1:=\"b\"\n"
                   "Worksheets.Add\nWorksheets(\"Sheet1\").AutoFilterMode = False\nProbe = "
                   "Worksheets(\"Sheet1\").Rows(2).Hidden",
     "False", "Not SheetFiltered(\"Sheet1\") And Not RowHidden(\"Sheet1\", 2)"},

    // Union: multi-area ranges.
    // A union moved by Offset is set area by area, each area moved; resized, it is its first area resized, as in
    // Excel (the layer's loop over the areas and its rewrite of the Offset or Resize wrote over each other, and the macro
    // did not compile).
    {"Union_MovedAndResizedThenSet",
     "Union(Range(\"A2\"), Range(\"C3\")).Offset(-1).Font.Bold = True\n"
     "Dim n As Long: n = 2\nUnion(Range(\"A2\"), Range(\"C3\")).Resize(n).Value = 5\n"
     "Union(Range(\"A2\"), Range(\"C3\")).Offset(0, 1).Value = \"x\"\n"
     "Probe = Range(\"A1\").Font.Bold & \" \" & Range(\"C2\").Font.Bold & \" \" & Range(\"A2\").Font.Bold & \" \" & Range(\"A2\").Value & Range(\"A3\").Value & \"[\" & Range(\"C3\").Value & Range(\"C4\").Value & \"] \" & Range(\"B2\").Value & Range(\"D3\").Value & Range(\"B3\").Value",
     "True True False 55[] xx",
     ""},
    {"Union_Address", "Probe = Union(Range(\"A1:A3\"), Range(\"C2:D2\")).Address", "$A$1:$A$3,$C$2:$D$2", ""},
    {"Union_CountAndAreas",
     "Dim u As Range\nSet u = Union(Range(\"A1:A3\"), Range(\"C2:D2\"))\n"
     "Probe = u.Count & \" \" & u.Cells.Count & \" \" & u.Areas.Count & \" \" & u.Areas(2).Address",
     "5 5 2 $C$2:$D$2", ""},
    {"Union_DeleteOfWholeRows",
     "Dim u As Range, i As Long\nFor i = 1 To 6: Cells(i, 1).Value = i: Next i\n"
     "Set u = Union(Rows(2), Rows(4))\nSet u = Union(u, Rows(5))\nu.Delete\n"
     "Probe = Range(\"A1\").Value & Range(\"A2\").Value & Range(\"A3\").Value & \"|\" & Range(\"A4\").Value",
     "136|", ""},
    {"Union_DeleteOfCellsFails", "Dim u As Range\nSet u = Union(Range(\"A1\"), Range(\"C3\"))\nu.Delete",
     "fails: Range.Delete on a multi-area range (Union)", ""},
    // With a Shift, cells of several areas go as Excel deletes them at once: a column's lower
    // areas do not move its upper ones, areas of other columns shift only their own.
    {"Union_DeleteOfCellsWithAShift",
     "Dim i As Long\nFor i = 1 To 6: Cells(i, 1).Value = i: Cells(i, 2).Value = i * 10: Next i\n"
     "Union(Range(\"A2\"), Range(\"A4:A5\"), Range(\"B1\")).Delete Shift:=xlUp\n"
     "Range(\"D1:H1\").Value = Array(\"a\", \"b\", \"c\", \"d\", \"e\")\n"
     "Range(\"D1,F1:G1\").Delete xlToLeft\n"
     "Probe = Range(\"A1\").Value & Range(\"A2\").Value & Range(\"A3\").Value & \"|\" & Range(\"B1\").Value & "
     "\"|\" & Range(\"D1\").Value & Range(\"E1\").Value & Range(\"F1\").Value",
     "136|20|be",
     "V(\"Sheet1\", \"A3\") = 6 And IsEmpty(V(\"Sheet1\", \"A4\")) And V(\"Sheet1\", \"B5\") = 60 And "
     "V(\"Sheet1\", \"E1\") = \"e\" And IsEmpty(V(\"Sheet1\", \"F1\"))"},
    // A written-out address of several areas is a union too: its rows, cells and resizing as
    // Excel has them (the engine counted every area's rows and one cell, and failed on Resize,
    // on setting its fill, and on deleting its rows, with engine messages), also qualified, in a
    // With block, and as a union's Resize.
    {"Union_WrittenOutAddressOfSeveralAreas",
     "Dim r As Range, i As Long\nFor i = 1 To 6: Cells(i, 1).Value = i: Next i\n"
     "Set r = ActiveSheet.Range(\"A2,A4:A5\")\n"
     "Probe = r.Rows.Count & \" \" & r.Cells.Count & \" \" & Range(\"A2,A4\").Rows.Count & \" \" & "
     "r.Resize(2).Address & \" \" & Union(Range(\"C3:D4\"), Range(\"F1\")).Resize(1, 1).Address & \" \" & "
     "Range(\"C1:D2,F1\").Columns.Count\n"
     "With Range(\"C1,E1\")\n    .Interior.Color = RGB(0, 0, 255)\n    .Value = \"x\"\nEnd With\n"
     "Worksheets(\"Sheet1\").Range(\"C3,E3\").Font.Bold = True\n"
     "Range(\"A2,A4\").EntireRow.Delete",
     "1 3 1 $A$2:$A$3 $C$3 2",
     "V(\"Sheet1\", \"A2\") = 3 And V(\"Sheet1\", \"A3\") = 5 And Fill(\"Sheet1\", \"E1\") = 16711680 And "
     "Fill(\"Sheet1\", \"D1\") = -1 And V(\"Sheet1\", \"C1\") = \"x\" And Bold(\"Sheet1\", \"E2\") And "
     "Not Bold(\"Sheet1\", \"D2\")"},
    // Areas that make one table: members_charts_test.cpp; these make none.
    {"Union_AsChartSourceOutOfLineFails",
     CHART_LAYOUT "co.Chart.ChartType = xlPie\n"
                  "co.Chart.SetSourceData Source:=Union(Range(\"A1:A4\"), Range(\"C2:C5\"))",
     "fails: Chart.SetSourceData on a multi-area range", ""},
    {"Union_RowsAndColumnsAreTheFirstAreas",
     "Dim u As Range\nSet u = Application.Union(Range(\"A1:A3\"), Range(\"C2:D2\"))\n"
     "Probe = u.Rows.Count & \" \" & u.Columns.Count",
     "3 1", ""},
    {"Union_ValueReadIsTheFirstAreas",
     "Dim u As Range, v\nRange(\"A1:A3\").Value = 4\nSet u = Union(Range(\"A1:A3\"), Range(\"C2:D2\"))\n"
     "v = u.Value\nProbe = UBound(v, 1) & \"x\" & UBound(v, 2) & \" \" & v(3, 1)",
     "3x1 4", ""},
    {"Union_ForEachVisitsEveryCell",
     "Dim u As Range, c As Range\nSet u = Union(Range(\"A1:A3\"), Range(\"C2:D2\"))\n"
     "For Each c In u\n    Probe = Probe & c.Address(False, False) & \" \"\nNext c",
     "A1 A2 A3 C2 D2 ", ""},
    {"Union_InteriorColor",
     "Dim u As Range\nSet u = Union(Range(\"A1:A3\"), Range(\"C2:D2\"))\nu.Interior.Color = RGB(255, 0, 0)\n"
     "Probe = Range(\"D2\").Interior.Color",
     "255",
     "Fill(\"Sheet1\", \"A3\") = 255 And Fill(\"Sheet1\", \"D2\") = 255 And Fill(\"Sheet1\", \"B2\") = -1"},
    {"Union_FontOfUnionCall", "Union(Range(\"C2:C4\"), Range(\"G2:G4\")).Font.Bold = True\nProbe = True",
     "True", "Bold(\"Sheet1\", \"C2\") And Bold(\"Sheet1\", \"G4\") And Not Bold(\"Sheet1\", \"D2\")"},
    {"Union_ValueWrite",
     "Dim u As Range\nSet u = Union(Range(\"A1:A3\"), Range(\"C2:D2\"))\nu.Value = 5\nProbe = True", "True",
     "V(\"Sheet1\", \"A3\") = 5 And V(\"Sheet1\", \"D2\") = 5 And IsEmpty(V(\"Sheet1\", \"B2\"))"},
    {"Union_BordersInWith",
     "Dim u As Range\nSet u = Union(Range(\"A1:A3\"), Range(\"C2:D2\"))\n"
     "With u\n    .Borders.LineStyle = xlContinuous\n    .Interior.ColorIndex = 6\nEnd With\nProbe = True",
     "True",
     "HasBorder(\"Sheet1\", \"A3\") And HasBorder(\"Sheet1\", \"D2\") And Fill(\"Sheet1\", \"C2\") = 65535"},
    {"Union_BuiltInALoop",
     "Dim u As Range, i As Long\nFor i = 1 To 6\n    Cells(i, 1).Value = i\n    If i Mod 2 = 0 Then\n"
     "        If u Is Nothing Then Set u = Cells(i, 1) Else Set u = Union(u, Cells(i, 1))\n    End If\nNext "
     "i\n"
     "u.Interior.Color = vbYellow\nProbe = u.Address",
     "$A$2,$A$4,$A$6", "Fill(\"Sheet1\", \"A4\") = 65535 And Fill(\"Sheet1\", \"A3\") = -1"},
    {"Union_EntireRowDelete",
     "Dim u As Range, i As Long\nFor i = 1 To 10\n    Cells(i, 1).Value = i\nNext i\n"
     "Set u = Union(Rows(7), Range(\"B9:C9\"), Range(\"A7\"))\nu.EntireRow.Delete\n"
     "Probe = Range(\"A7\").Value & \" \" & Range(\"A8\").Value & \" \" & IsEmpty(Range(\"A9\").Value)",
     "8 10 True", ""},
    // A union gathered in a loop (Set u = Union(u, c)), as macros collect the
    // rows to delete or the cells to colour: 3,000 cells (the engine's Union
    // took 20 s for them, and the rows' deletion as long again), whole rows
    // and a block, and the union read inside the loop.
    {"Union_GatheredInALoop",
     "Dim u As Range, rowsToGo As Range, seen As Range, i As Long, found As String\n"
     "Range(\"A1:A9000\").Formula = \"=ROW()\"\nRange(\"A1:A9000\").Value = Range(\"A1:A9000\").Value\n"
     "For i = 1 To 3000\n    If u Is Nothing Then Set u = Cells(i * 3, 1) Else Set u = Union(u, Cells(i * 3, 1))\nNext i\n"
     "u.Interior.Color = vbYellow\nfound = u.Areas.Count & \" \" & u.Cells.Count & \" \" & Range(\"A6\").Interior.Color & \" \"\n"
     "u.EntireRow.Delete\n"
     "found = found & Cells(Rows.Count, 1).End(xlUp).Row & \" \" & Range(\"A3\").Value & \" \" & Range(\"A3\").Interior.ColorIndex & \"|\"\n"
     "For i = 1 To 6\n    If rowsToGo Is Nothing Then\n        Set rowsToGo = Rows(i * 2)\n    Else\n"
     "        Set rowsToGo = Union(rowsToGo, Rows(i * 2))\n    End If\nNext i\n"
     "Set rowsToGo = Union(rowsToGo, Range(\"C20:D21\"))\nrowsToGo.EntireRow.Delete\n"
     "found = found & Range(\"A1\").Value & Range(\"A2\").Value & Range(\"A6\").Value & \" \" & Range(\"A18\").Value & \"|\"\n"
     "For i = 1 To 4\n    If seen Is Nothing Then Set seen = Cells(i, 5) Else Set seen = Union(seen, Cells(i, 5))\n"
     "    found = found & seen.Cells.Count\nNext i\n"
     "Probe = found & \" \" & seen.Address(False, False)",
     "3000 3000 65535 6000 4 -4142|1416 38|1234 E1,E2,E3,E4",
     "V(\"Sheet1\", \"A2\") = 4 And V(\"Sheet1\", \"A18\") = 38 And RowCount(\"Sheet1\") = 5992"},
    // Special cells are as many areas as they make: the blanks of a block
    // filled, of a name set from them too, and the rows holding them deleted.
    {"SpecialCells_BlanksOfABlockAreEveryArea",
     "Dim blanks As Range\nRange(\"A1:C4\").Value = 1\nRange(\"B2\").ClearContents\n"
     "Range(\"A4:B4\").ClearContents\nRange(\"C3\").ClearContents\n"
     "Range(\"A1:C4\").SpecialCells(xlCellTypeBlanks).Interior.Color = vbYellow\n"
     "Set blanks = Range(\"A1:C4\").SpecialCells(xlCellTypeBlanks)\nblanks.Font.Bold = True\n"
     "Probe = blanks.Areas.Count & \" \" & blanks.Cells.Count & \" \" & blanks.Rows.Count",
     "3 4 1",
     "Fill(\"Sheet1\", \"B2\") = 65535 And Fill(\"Sheet1\", \"C3\") = 65535 And Fill(\"Sheet1\", \"A4\") = "
     "65535 And Fill(\"Sheet1\", \"A1\") = -1 And Bold(\"Sheet1\", \"B4\") And Not Bold(\"Sheet1\", \"C4\")"},
    {"SpecialCells_EntireRowDeleteOfTheBlanks",
     "Dim i As Long\nFor i = 1 To 8\n    Cells(i, 1).Value = i: Cells(i, 2).Value = i * 10\nNext i\n"
     "Range(\"B3\").ClearContents\nRange(\"B5:B6\").ClearContents\n"
     "Range(\"B1:B8\").SpecialCells(xlCellTypeBlanks).EntireRow.Delete\n"
     "Probe = Range(\"A3\").Value & \" \" & Range(\"A4\").Value & \" \" & Range(\"A5\").Value",
     "4 7 8", "V(\"Sheet1\", \"A4\") = 7 And IsEmpty(V(\"Sheet1\", \"A6\"))"},
    // "Delete the rows where …" by a filter: its visible rows deleted, the rows
    // left still filtered out; over 20,000 rows too (the engine's range of the
    // many visible areas followed each deletion, which ran past the time limit),
    // and the blanks of a whole column.
    {"SpecialCells_EntireRowDeleteOfAFiltersVisibleRows",
     "Range(\"A1:B1\").Value = Array(\"k\", \"n\")\n"
     "Range(\"A2:A9\").Value = Application.Transpose(Array(\"x\", \"y\", \"x\", \"x\", \"y\", \"z\", \"x\", \"y\"))\n"
     "Range(\"B2:B9\").Value = Application.Transpose(Array(1, 2, 3, 4, 5, 6, 7, 8))\n"
     "Range(\"A1:B9\").AutoFilter Field:=1, Criteria1:=\"x\"\n"
     "Range(\"A1:B9\").Offset(1, 0).Resize(8).SpecialCells(xlCellTypeVisible).EntireRow.Delete\n"
     "Probe = Cells(Rows.Count, 2).End(xlUp).Row & \" \" & Range(\"B2\").Value & Range(\"B3\").Value & Range(\"B4\").Value & "
     "Range(\"B5\").Value & \" \" & Rows(2).Hidden & ActiveSheet.FilterMode\n"
     "ActiveSheet.AutoFilterMode = False\n"
     "With Worksheets.Add\n    .Range(\"A1\").Value = \"h\"\n    .Range(\"A2:A20001\").Formula = \"=MOD(ROW(),3)\"\n"
     "    .Range(\"A2:A20001\").Value = .Range(\"A2:A20001\").Value\n"
     "    .Range(\"A1:A20001\").AutoFilter Field:=1, Criteria1:=\"0\"\n"
     "    .Range(\"A2:A20001\").SpecialCells(xlCellTypeVisible).EntireRow.Delete\n"
     "    .AutoFilterMode = False\n"
     "    Probe = Probe & \" \" & .Cells(.Rows.Count, 1).End(xlUp).Row & \" \" & Application.CountIf(.Range(\"A:A\"), 0)\n"
     "    .Range(\"B2:B13334\").Value = 1: .Range(\"A2:A13334\").Replace 1, \"\"\n"
     "    .Columns(\"A\").SpecialCells(xlCellTypeBlanks).EntireRow.Delete\n"
     "    Probe = Probe & \" \" & .Cells(.Rows.Count, 2).End(xlUp).Row & \" \" & .Range(\"A1\").Value & .Range(\"A2\").Value\n"
     "End With",
     "5 2568 TrueTrue 13334 0 6668 h2",
     "V(\"Sheet1\", \"B5\") = 8 And IsEmpty(V(\"Sheet1\", \"B6\"))"},
    // Constants and formulas of the kinds asked: the engine counted formulas
    // among the constants, took constants of every kind and left text
    // formulas out of the formulas.
    {"SpecialCells_ConstantsAndFormulasOfTheKindsAsked",
     "Range(\"B1\").Value = 3\nRange(\"A1\").Formula = \"=B1*2\"\nRange(\"A2\").Formula = \"=B1&\"\"t\"\"\"\n"
     "Range(\"A3\").Value = 4\nRange(\"A4\").Value = \"s\"\nRange(\"A5\").Value = True\n"
     "Range(\"A6\").Formula = \"=B1>0\"\nRange(\"A7\").Formula = \"=1/0\"\n"
     "Range(\"A1:A7\").SpecialCells(xlCellTypeConstants, xlNumbers).Interior.Color = vbYellow\n"
     "Probe = Range(\"A1:A7\").SpecialCells(xlCellTypeConstants).Address & \" \" & "
     "Range(\"A1:A7\").SpecialCells(xlCellTypeFormulas).Address & \" \" & "
     "Range(\"A1:A7\").SpecialCells(Type:=xlCellTypeFormulas, Value:=xlNumbers + xlTextValues).Address & \" \" & "
     "Range(\"A1:A7\").SpecialCells(xlCellTypeConstants, xlLogical).Address & \" \" & "
     "Range(\"A1:A7\").SpecialCells(xlCellTypeFormulas, xlLogical).Address & \" \" & "
     "Range(\"A1:A7\").SpecialCells(xlCellTypeFormulas, xlErrors).Address\n"
     "With Range(\"A1:A4\")\n    .SpecialCells(xlCellTypeFormulas).Font.Bold = True\nEnd With",
     "$A$3:$A$5 $A$1:$A$2,$A$6:$A$7 $A$1:$A$2 $A$5 $A$6 $A$7",
     "Fill(\"Sheet1\", \"A3\") = 65535 And Fill(\"Sheet1\", \"A1\") = -1 And Fill(\"Sheet1\", \"A5\") = -1 And "
     "Bold(\"Sheet1\", \"A2\") And Not Bold(\"Sheet1\", \"A3\")"},
    // A single cell stands for the used range; no cell found is Excel's error.
    {"SpecialCells_OfOneCellAndNoneFound",
     "Range(\"A1:B2\").Value = 1\nRange(\"C3\").Formula = \"=A1\"\nDim r As Range, n As Long, c\n"
     "For Each c In Range(\"A1\").SpecialCells(xlCellTypeConstants)\n    n = n + c.Value\nNext c\n"
     "On Error Resume Next\nSet r = Range(\"A1:B2\").SpecialCells(xlCellTypeFormulas)\n"
     "Probe = n & \" \" & Range(\"B2\").SpecialCells(xlCellTypeFormulas).Address & \" \" & Err.Number & \" \" & "
     "Err.Description & \" \" & (r Is Nothing)",
     "4 $C$3 1004 No cells were found. True", ""},
    // No blank cell is Excel's 1004 too: the engine gave Nothing, so a macro without an error handler went
    // on and failed at its next step with 91 (also in a With block).
    {"SpecialCells_NoBlanksFound",
     "Dim r As Range, found As String\nRange(\"A1:B3\").Value = 1\nOn Error Resume Next\n"
     "Set r = Range(\"A1:B3\").SpecialCells(xlCellTypeBlanks)\nfound = Err.Number & \" \" & Err.Description\nErr.Clear\n"
     "With Range(\"A1:B3\")\n    .SpecialCells(xlCellTypeBlanks).Value = 0\nEnd With\n"
     "Probe = found & \"|\" & Err.Number & \"|\" & (r Is Nothing) & \"|\" & Range(\"A1:B4\").SpecialCells(xlCellTypeBlanks).Address",
     "1004 No cells were found.|1004|True|$A$4:$B$4", ""},
    // The last cell, the usual way to find the data's last row, and the cells of validations and of
    // conditional formats (a colour scale too), of a block or of the sheet, then formatted as a union:
    // the engine failed on each with an engine message.
    {"SpecialCells_LastCellValidationsAndConditionalFormats",
     "Range(\"A1:C5\").Value = 1\nRange(\"E9\").Value = 2\n"
     "Range(\"B2:B3\").Validation.Add Type:=xlValidateWholeNumber, Operator:=xlBetween, Formula1:=\"1\", "
     "Formula2:=\"9\"\nRange(\"D7\").Validation.Add Type:=xlValidateList, Formula1:=\"a,b\"\n"
     "Range(\"A2:A3\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"0\"\n"
     "Range(\"C5\").FormatConditions.AddColorScale 3\n"
     "Dim v As Range\nSet v = Cells.SpecialCells(xlCellTypeAllValidation)\nv.Interior.Color = RGB(255, 255, 0)\n"
     "Probe = Cells.SpecialCells(xlCellTypeLastCell).Address & \" \" & ActiveSheet.Cells.SpecialCells(xlLastCell).Row & "
     "\" \" & v.Address & \" \" & Range(\"A1:B2\").SpecialCells(xlCellTypeAllValidation).Address & \" \" & "
     "Cells.SpecialCells(xlCellTypeAllFormatConditions).Address & \" \" & "
     "Range(\"A3:C3\").SpecialCells(xlCellTypeAllFormatConditions).Address",
     "$E$9 9 $B$2:$B$3,$D$7 $B$2 $A$2:$A$3,$C$5 $A$3",
     "Fill(\"Sheet1\", \"B3\") = 65535 And Fill(\"Sheet1\", \"D7\") = 65535 And Fill(\"Sheet1\", \"C7\") = -1"},
    // For Each over the rows, columns or cells of several areas goes through
    // every area: the engine ended on the rows of a filter's visible cells and
    // went through the first area's cells and columns only.
    {"ForEach_RowsColumnsAndCellsOfEveryArea",
     "Range(\"A1:B6\").Value = Application.Transpose(Application.Transpose(Array(Array(\"R\", \"N\"), "
     "Array(\"E\", 1), Array(\"W\", 2), Array(\"E\", 3), Array(\"N\", 4), Array(\"E\", 5))))\n"
     "Range(\"A1:B6\").AutoFilter Field:=1, Criteria1:=\"E\"\nDim r As Range, n As Long, cells As Long, columns As Long\n"
     "For Each r In Range(\"A2:A6\").SpecialCells(xlCellTypeVisible).Rows\n    n = n + r.Offset(0, 1).Value\nNext r\n"
     "For Each r In Union(Range(\"D2\"), Range(\"D4:D5\")).Cells\n    cells = cells + 1\nNext r\n"
     "With Range(\"A2:B2,A4:B5\")\n    For Each r In .Columns\n        columns = columns + 1\n    Next r\nEnd With\n"
     "For Each r In Union(Range(\"A2:B2\"), Range(\"A4:B5\")).EntireRow\n    cells = cells + 10\nNext r\n"
     "Probe = n & \" \" & cells & \" \" & columns",
     "9 33 4", ""},
    // A copy of several areas pastes them one under another (same columns) or
    // side by side (same rows) in the sheet's order; the engine refused any.
    {"Range_CopyOfSeveralAreas",
     "Range(\"A1:A6\").Value = Application.Transpose(Array(1, \"\", 3, \"\", 5, 6))\n"
     "Range(\"A1:A6\").SpecialCells(xlCellTypeConstants).Copy Range(\"C1\")\n"
     "Range(\"E1:E3\").Formula = \"=ROW()*10\"\nUnion(Range(\"E3\"), Range(\"E1\")).Copy Destination:=Range(\"F1\")\n"
     "Range(\"H1:M1\").Value = Array(1, 2, 3, 4, 5, 6)\nUnion(Range(\"H1:I1\"), Range(\"L1\")).Copy Range(\"H3\")\n"
     "Probe = Range(\"C1\").Value & Range(\"C2\").Value & Range(\"C3\").Value & Range(\"C4\").Value & "
     "IsEmpty(Range(\"C5\").Value) & \" \" & Range(\"F2\").Formula & \" \" & Range(\"H3\").Value & "
     "Range(\"I3\").Value & Range(\"J3\").Value",
     "1356True =ROW()*10 125", "V(\"Sheet1\", \"C4\") = 6 And FX(\"Sheet1\", \"F2\") = \"=ROW()*10\""},
    // Statistics of several areas: the engine's WorksheetFunction refused the
    // range and Application's failed as if the macro did not compile.
    {"WorksheetFunction_StatisticsOfSeveralAreas",
     "Range(\"A1:A7\").Value = Application.Transpose(Array(\"H\", 1, 2, 3, 4, 5, 6))\nDim u As Range\n"
     "Set u = Union(Range(\"A2\"), Range(\"A4:A5\"), Range(\"C1\"))\n"
     "Probe = WorksheetFunction.Sum(u) & \" \" & Application.Sum(u) & \" \" & WorksheetFunction.Count(u) & \" \" & "
     "WorksheetFunction.Large(u, 2) & \" \" & Application.Max(Range(\"A2,A4:A5\")) & \" \" & "
     "WorksheetFunction.Sum(Union(Range(\"C1\"), Range(\"D4\")))\n"
     "Range(\"A1:A7\").AutoFilter Field:=1, Criteria1:=\"<>4\"\n"
     "Probe = Probe & \" \" & WorksheetFunction.Sum(Range(\"A2:A7\").SpecialCells(xlCellTypeVisible)) & \" \" & "
     "WorksheetFunction.CountA(Range(\"A1:A7\").SpecialCells(xlCellTypeVisible))",
     "8 8 3 3 4 0 17 6", ""},
    // Application's statistics give an error value for an error result, as
    // macros test it with IsError; the engine's failed the macro.
    {"Application_StatisticsGiveErrorValues",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 3))\nDim v, w\n"
     "v = Application.Average(Range(\"C1:C3\"))\nw = Application.Large(Range(\"A1:A3\"), 5)\n"
     "Probe = IsError(v) & \" \" & CStr(v) & \" \" & IsError(w) & \" \" & Application.Sum(Range(\"A1:A3\"), 10) & \" \" & "
     "Application.Large(Range(\"A1:A3\"), 2) & \" \" & Application.Average(Range(\"A1:A3\")) & \" \" & "
     "IsError(Application.StDev(Range(\"A1\")))",
     "True Error 2007 True 16 2 2 True", ""},

    // Tables: ListObject, ListColumns, ListRows.
    {"ListColumns_AddAppendsAColumn",
     TABLE_LAYOUT "lo.ListColumns.Add\nProbe = lo.ListColumns.Count & \" \" & lo.ListColumns(4).Name & \" \" "
                  "& lo.Range.Address",
     "4 Column1 $A$1:$D$4",
     "ThisComponent.DatabaseRanges.getByName(\"Items\").getDataArea().EndColumn = 3 And V(\"Sheet1\", "
     "\"D1\") = \"Column1\""},
    {"ListColumns_AddAtPositionShiftsTheTable",
     TABLE_LAYOUT "Range(\"E2\").Value = \"beside\"\nlo.ListColumns.Add(2).Name = \"Region\"\n"
                  "Probe = Join(Application.Transpose(Application.Transpose(lo.HeaderRowRange.Value)), "
                  "\",\") & \" \" & Range(\"F2\").Value",
     "Name,Region,Qty,Price beside",
     "V(\"Sheet1\", \"D3\") = 20 And V(\"Sheet1\", \"C3\") = 2 And IsEmpty(V(\"Sheet1\", \"B3\"))"},
    {"ListColumns_ItemByNameAndDataBodyRange",
     TABLE_LAYOUT "Probe = lo.ListColumns(\"qty\").DataBodyRange.Address & \" \" & "
                  "lo.ListColumns(\"Qty\").Index & \" \" & "
                  "lo.ListColumns.Item(3).Range.Address & \" \" & lo.DataBodyRange.Address",
     "$B$2:$B$4 2 $C$1:$C$4 $A$2:$C$4", ""},
    // A whole column in an accounting format, its header too, as macros format a table's columns: the
    // header's text is shown padded by the format's text section, and the column is still found by its
    // name, reads it and totals by it (9 "no such column" before).
    {"ListColumns_ByNameUnderAnAccountingFormat",
     TABLE_LAYOUT "lo.ListColumns(\"Price\").Range.NumberFormat = \"_($* #,##0.00_);_($* (#,##0.00);_($* \"\"-\"\"??_);_(@_)\"\n"
                  "lo.ShowTotals = True\nlo.ListColumns(\"Price\").TotalsCalculation = xlTotalsCalculationSum\n"
                  "Probe = lo.ListColumns(\"Price\").Index & \" [\" & lo.ListColumns(3).Name & \"] \" & Range(\"C5\").Value & "
                  "\" [\" & Range(\"C1\").Text & \"]\"",
     "3 [Price] 60 [ Price ]", "PartHas(\"xl/tables/table1.xml\", \"name=\"\"Price\"\" totalsRowFunction=\"\"sum\"\"\")"},
    {"ListColumns_MissingNameFails", TABLE_LAYOUT "Probe = lo.ListColumns(\"Cost\").Index",
     "fails: ListColumns(\"Cost\")", ""},
    {"ListColumn_NameRenamesTheHeader",
     TABLE_LAYOUT "lo.ListColumns(3).Name = \"Unit price\"\nProbe = lo.ListColumns(3).Name", "Unit price",
     "V(\"Sheet1\", \"C1\") = \"Unit price\""},
    {"ListColumn_TotalsCalculation",
     TABLE_LAYOUT
     "lo.ShowTotals = True\nlo.ListColumns(\"Price\").TotalsCalculation = xlTotalsCalculationAverage\n"
     "lo.ListColumns(\"Qty\").TotalsCalculation = xlTotalsCalculationMax\n"
     "Probe = lo.ListColumns(\"Price\").TotalsCalculation & \" \" & Range(\"C5\").Value & \" \" & "
     "Range(\"B5\").Value",
     "2 20 3",
     "HasFormula(\"Sheet1\", \"C5\") And V(\"Sheet1\", \"C5\") = 20 And "
     "PartHas(\"xl/tables/table1.xml\", \"name=\"\"Price\"\" totalsRowFunction=\"\"average\"\"\") And "
     "PartHas(\"xl/tables/table1.xml\", \"totalsRowFunction=\"\"max\"\"\") And "
     "PartHas(\"xl/tables/table1.xml\", \"totalsRowLabel=\"\"Total\"\"\") And "
     "PartHas(\"xl/tables/table1.xml\", \"<autoFilter ref=\"\"A1:C4\"\"\")"},
    {"ListColumn_TotalsCalculationWithoutTotalsRowFails",
     TABLE_LAYOUT "lo.ListColumns(2).TotalsCalculation = xlTotalsCalculationSum", "fails: TotalsCalculation",
     ""},
    // A column given one formula is a calculated column, which Excel fills into the rows the table
    // gains; a column of constants is none (the engine saved no column calculated).
    {"ListColumn_OneFormulaMakesACalculatedColumn",
     "Dim lo As ListObject\nRange(\"A1:C1\").Value = Array(\"Qty\", \"Price\", \"Amount\")\n"
     "Range(\"A2:B2\").Value = Array(2, 3): Range(\"A3:B3\").Value = Array(4, 5)\n"
     "Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:C3\"), , xlYes)\n"
     "lo.ListColumns(\"Amount\").DataBodyRange.Formula = \"=[@Qty]*[@Price]\"\nProbe = Range(\"C3\").Value",
     "20",
     "PartHas(\"xl/tables/table1.xml\", \"name=\"\"Amount\"\"><calculatedColumnFormula>Table1[[#This Row],[Qty]]*"
     "Table1[[#This Row],[Price]]</calculatedColumnFormula>\") And "
     "Not PartHas(\"xl/tables/table1.xml\", \"name=\"\"Qty\"\"><calc\")"},
    {"ListRows_AddAppendsARow",
     TABLE_LAYOUT "Range(\"A6\").Value = \"below\"\nlo.ListRows.Add.Range.Value = Array(\"d\", 4, 40)\n"
                  "Probe = lo.ListRows.Count & \" \" & lo.Range.Address & \" \" & Range(\"A7\").Value",
     "4 $A$1:$C$5 below",
     "V(\"Sheet1\", \"C5\") = 40 And ThisComponent.DatabaseRanges.getByName(\"Items\").getDataArea().EndRow "
     "= 4"},
    // Excel's argument names (448 before: the layer's Add took no AlwaysInsert).
    {"ListRows_AddByArgumentNames",
     TABLE_LAYOUT "lo.ListRows.Add Position:=2, AlwaysInsert:=True\nlo.ListColumns.Add Position:=2\n"
                  "Probe = lo.ListRows.Count & \" \" & lo.ListColumns.Count & \" \" & lo.Range.Address & \" \" & "
                  "IsEmpty(Range(\"A3\").Value)",
     "4 4 $A$1:$D$5 True", ""},
    {"ListRows_AddThenCellsOfItsRange",
     TABLE_LAYOUT
     "Dim r As ListRow\nSet r = lo.ListRows.Add\nr.Range(1, 1).Value = \"d\"\nr.Range(1, 3).Value = 40\n"
     "Probe = Range(\"A5\").Value & Range(\"C5\").Value & \" \" & lo.ListRows.Count",
     "d40 4", ""},
    {"ListRows_AddKeepsTheTotalsUnderTheBody",
     TABLE_LAYOUT "lo.ShowTotals = True\nlo.ListRows.Add\nRange(\"C5\").Value = 40\n"
                  "Probe = lo.ListRows.Count & \" \" & Range(\"C6\").Value & \" \" & Range(\"A6\").Value",
     "4 100 Total", ""},
    // A calculated column's formula fills the new row, at the end and inside
    // (the engine left its cells empty, so totals over it fell short); a
    // column of values or of differing formulas stays empty.
    {"ListRows_AddFillsTheCalculatedColumns",
     TABLE_LAYOUT
     "lo.ListColumns.Add.Name = \"Total\"\n"
     "lo.ListColumns(\"Total\").DataBodyRange.Formula = \"=[@Qty]*[@Price]\"\n"
     "Range(\"E2\").Formula = \"=B2\": Range(\"E4\").Formula = \"=C4\"\n"
     "With lo.ListRows.Add\n    .Range(1, 2).Value = 5: .Range(1, 3).Value = 2\nEnd With\n"
     "lo.ListRows.Add(1).Range.Cells(1, 2).Value = 4\n"
     "Probe = Range(\"D6\").Value & \" \" & Range(\"D2\").Value & \" \" & Range(\"D2\").HasFormula & \" \" & "
     "Range(\"C6\").HasFormula & \" \" & IsEmpty(Range(\"E6\").Value)",
     "10 0 True False True", "V(\"Sheet1\", \"D6\") = 10 And HasFormula(\"Sheet1\", \"D2\")"},
    {"ListRows_AddAtPosition",
     TABLE_LAYOUT "lo.ListRows.Add(1).Range.Cells(1, 1).Value = \"first\"\nProbe = Range(\"A2\").Value & \" "
                  "\" & Range(\"A3\").Value",
     "first a", ""},
    {"ShowTotals_TrueThenFalse",
     TABLE_LAYOUT
     "lo.ShowTotals = True\nProbe = Range(\"A5\").Value & \" \" & IsEmpty(Range(\"B5\").Value) & \" \" & "
     "Range(\"C5\").Value & \" \" & lo.ShowTotals\n"
     "lo.ShowTotals = False\nProbe = Probe & \" \" & IsEmpty(Range(\"A5\").Value) & \" \" & lo.Range.Address",
     "Total True 60 True True $A$1:$C$4", "IsEmpty(V(\"Sheet1\", \"B5\"))"},
    // A total by the column's name, as Excel writes and reads it in the table, so that it takes in
    // the rows the table gains (the engine's was over the cells, "=SUBTOTAL(109,C2:C4)", which a row
    // added below the table in Excel left out).
    {"ShowTotals_ByTheColumnsName",
     TABLE_LAYOUT "lo.ShowTotals = True\nlo.ListColumns(\"Qty\").TotalsCalculation = xlTotalsCalculationCount\n"
     "lo.ListRows.Add\nRange(\"C5\").Value = 40\nRange(\"F1\").Formula = \"=SUM(Items[Price])\"\n"
     "Probe = Range(\"C6\").Formula & \" \" & Range(\"C6\").Value & \" \" & Range(\"F1\").Formula & \" \" & "
     "lo.ListColumns(\"Price\").TotalsCalculation & \" \" & Range(\"B6\").Formula",
     "=SUBTOTAL(109,[Price]) 100 =SUM(Items[Price]) 1 =SUBTOTAL(103,[Qty])",
     "PartHas(\"xl/worksheets/sheet1.xml\", \">SUBTOTAL(109,Items[Price])</f>\") And "
     "PartHas(\"xl/tables/table1.xml\", \"name=\"\"Price\"\" totalsRowFunction=\"\"sum\"\"\")"},
    {"TableStyle_NewTableHasExcelsDefault", TABLE_LAYOUT "Probe = lo.TableStyle", "TableStyleMedium2",
     "ActiveSheet.ListObjects(1).TableStyle = \"TableStyleMedium2\""},
    {"TableStyle_KeptInSavedFile", TABLE_LAYOUT "lo.TableStyle = \"TableStyleLight9\"\nProbe = lo.TableStyle",
     "TableStyleLight9", "ActiveSheet.ListObjects(\"Items\").TableStyle = \"TableStyleLight9\""},
    {"TableStyle_FollowsARenamedTable",
     TABLE_LAYOUT "lo.TableStyle = \"TableStyleDark2\"\nlo.Name = \"Renamed\"\nProbe = lo.TableStyle",
     "TableStyleDark2", "ActiveSheet.ListObjects(\"Renamed\").TableStyle = \"TableStyleDark2\""},
    {"ListObject_RenamedFormulasFollow",
     "Range(\"A1:C1\").Value = Array(\"Qty\", \"Price\", \"Amount\")\n"
     "Range(\"A2:B2\").Value = Array(2, 3): Range(\"A3:B3\").Value = Array(4, 5)\n"
     "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:C3\"), , xlYes).Name = \"Table1\"\n"
     "Range(\"C2:C3\").Formula = \"=[@Qty]*[@Price]\"\n"
     "ActiveWorkbook.Names.Add \"Amounts\", \"=Table1[Amount]\"\n"
     "Worksheets.Add After:=ActiveSheet\n"
     "Range(\"A1\").Formula = \"=ROWS(Table1)&\"\"Table1\"\"\": Range(\"A2\").Formula = \"=SUM(Amounts)\"\n"
     "Worksheets(1).ListObjects(1).Name = \"Sales\"\n"
     "Probe = Range(\"A1\").Formula & \" \" & Range(\"A1\").Text & \" \" & Range(\"A2\").Text & \" \" & "
     "Worksheets(1).Range(\"C3\").Text",
     "=ROWS(Sales)&\"Table1\" 2Table1 26 20",
     "V(\"Sheet2\", \"A2\") = 26 And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\">Sales[[#This Row],[Qty]]*Sales[[#This Row],[Price]]</f>\")"},
    {"ListObjects_InTheOrderTheyWereMade",
     "Range(\"A1:B1\").Value = Array(\"a\", \"b\"): Range(\"A2:B2\").Value = 1\n"
     "Range(\"D1:E1\").Value = Array(\"c\", \"d\"): Range(\"D2:E2\").Value = 2\n"
     "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B2\"), , xlYes).Name = \"Zeta\"\n"
     "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"D1:E2\"), , xlYes).Name = \"Alpha\"\n"
     "Probe = ActiveSheet.ListObjects(1).Name & \" \" & ActiveSheet.ListObjects(2).Name\n"
     "ActiveSheet.ListObjects(1).Name = \"Beta\"\n"
     "Dim lo As ListObject\n"
     "For Each lo In ActiveSheet.ListObjects\n"
     "    Probe = Probe & \" \" & lo.Name\n"
     "Next lo",
     "Zeta Alpha Beta Alpha", "ActiveSheet.ListObjects.Count = 2"},
    {"TableStyle_NoneIsKept", TABLE_LAYOUT "lo.TableStyle = \"\"\nProbe = lo.TableStyle = \"\"", "True",
     "ActiveSheet.ListObjects(1).TableStyle = \"\""},
    {"TableStyle_RefusesMarkup", TABLE_LAYOUT "lo.TableStyle = \"<x>\"", "fails: ListObject.TableStyle", ""},
    {"ListColumns_ForEach",
     TABLE_LAYOUT "Dim c As ListColumn\nFor Each c In lo.ListColumns\n    Probe = Probe & c.Name & \":\" & "
                  "c.Index & \" \"\nNext c",
     "Name:1 Qty:2 Price:3 ", ""},
    {"ListRows_ForEach",
     TABLE_LAYOUT "Dim r As ListRow\nFor Each r In lo.ListRows\n    r.Range.Cells(1, 2).Value = "
                  "r.Range.Cells(1, 2).Value * 10\n"
                  "Next r\nProbe = Range(\"B4\").Value",
     "30", "V(\"Sheet1\", \"B2\") = 10 And V(\"Sheet1\", \"B3\") = 20"},
    {"ShowAutoFilter_OffAndOn", TABLE_LAYOUT "lo.ShowAutoFilter = False\nProbe = lo.ShowAutoFilter\n",
     "False", "Not ThisComponent.DatabaseRanges.getByName(\"Items\").AutoFilter"},
    {"ShowAutoFilter_On", TABLE_LAYOUT "lo.ShowAutoFilter = True\nProbe = lo.ShowAutoFilter", "True",
     "ThisComponent.DatabaseRanges.getByName(\"Items\").AutoFilter"},
    // A new table's blank headers are named "Column1", "Column2", a repeated one "Qty2", without regard
    // to case, in the cells too (the engine saved columns without a name or two of one name, which
    // Excel repairs on opening).
    {"ListObjects_AddNamesBlankAndRepeatedHeaders",
     "Range(\"A1:F1\").Value = Array(\"Name\", \"\", \"Score\", \"\", \"Score\", \"score\")\nRange(\"A2:F3\").Value = 5\n"
     "Dim lo As ListObject\nSet lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:F3\"), , xlYes)\n"
     "Probe = lo.ListColumns(2).Name & \"|\" & Range(\"B1\").Value & \"|\" & Range(\"D1\").Value & \"|\" & "
     "Range(\"E1\").Value & \"|\" & Range(\"F1\").Value & \"|\" & lo.ListColumns.Count",
     "Column1|Column1|Column2|Score2|score3|6",
     "PartHas(\"xl/tables/table1.xml\", \"<tableColumn id=\"\"2\"\" name=\"\"Column1\"\"/>\") And "
     "PartHas(\"xl/tables/table1.xml\", \"<tableColumn id=\"\"5\"\" name=\"\"Score2\"\"/>\")"},
    {"ListObjects_ItemAndCount",
     TABLE_LAYOUT "Probe = ActiveSheet.ListObjects.Count & \" \" & ActiveSheet.ListObjects(1).Name & \" \" & "
                  "ActiveSheet.ListObjects(\"items\").ListRows.Count",
     "1 Items 3", ""},
    // A table filtered through its range, and all its rows shown again.
    {"ListObject_AutoFilterShowAllData",
     TABLE_LAYOUT "lo.Range.AutoFilter Field:=2, Criteria1:=\">1\"\nProbe = Rows(2).Hidden & \" \"\n"
                  "Probe = Probe & lo.AutoFilter.FilterMode & \" \"\nlo.AutoFilter.ShowAllData\n"
                  "Probe = Probe & Rows(2).Hidden",
     "True True False", "Not RowHidden(\"Sheet1\", 2)"},
    {"ListObjects_ForEachAndTheCollectionSet",
     TABLE_LAYOUT "Dim t As ListObject, all As ListObjects\n"
                  "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"F1:G3\"), , xlYes).Name = \"Other\"\n"
                  "For Each t In ActiveSheet.ListObjects\n    t.TableStyle = \"TableStyleMedium9\"\n"
                  "    Probe = Probe & t.Name & \" \"\nNext t\nSet all = ActiveSheet.ListObjects\n"
                  "Probe = Probe & all.Count",
     "Items Other 2",
     "PartHas(\"xl/tables/table1.xml\", \"TableStyleMedium9\") And PartHas(\"xl/tables/table2.xml\", "
     "\"TableStyleMedium9\")"},
    // Structured references to a table's parts (the engine's Range raised a
    // RuntimeException on each).
    {"Range_OfATablesStructuredReferences",
     TABLE_LAYOUT "lo.ShowTotals = True\n"
                  "Probe = Range(\"Items[#All]\").Address & \" \" & Range(\"Items[Qty]\").Address & \" \" & "
                  "Range(\"Items[[#Headers],[Price]]\").Address & \" \" & "
                  "ActiveSheet.Range(\"items[[#Totals],[Qty]:[Price]]\").Address & \" \" & "
                  "Range(\"Items[#Data]\").Rows.Count\n"
                  "With ActiveSheet\n    .Range(\"Items[Price]\").Font.Bold = True\nEnd With",
     "$A$1:$C$5 $B$2:$B$4 $C$1 $B$5:$C$5 3", "Bold(\"Sheet1\", \"C3\") And Not Bold(\"Sheet1\", \"C1\")"},
    {"Range_OfATablesUnknownColumnFails", TABLE_LAYOUT "Range(\"Items[Cost]\").Select\nProbe = 1",
     "fails: Range(\"Items[Cost]\"): the table has no column Cost", ""},
    // The recorder names a new table by the name it has already; another
    // table's name stays refused.
    // The style's options (the engine's tables have none): saved in the table's tableStyleInfo.
    {"ListObject_StyleOptions",
     "Range(\"A1:B1\").Value = Array(\"Key\", \"Amount\"): Range(\"A2:B3\").Value = 1\n"
     "Set t = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B3\"), , xlYes)\n"
     "t.TableStyle = \"TableStyleLight9\"\nt.ShowTableStyleRowStripes = False\n"
     "t.ShowTableStyleColumnStripes = True\nt.ShowTableStyleFirstColumn = True\n"
     "Probe = t.ShowTableStyleRowStripes & \" \" & t.ShowTableStyleColumnStripes & \" \" & "
     "t.ShowTableStyleLastColumn",
     "False True False",
     "PartHas(\"xl/tables/table1.xml\", \"<tableStyleInfo name=\"\"TableStyleLight9\"\" "
     "showFirstColumn=\"\"1\"\" "
     "showLastColumn=\"\"0\"\" showRowStripes=\"\"0\"\" showColumnStripes=\"\"1\"\"/>\")"},
    // A table's header row shown, as assistants set it with the style's options (438 before);
    // hidden, it fails naming the member.
    {"ListObject_HeadersShown",
     "Range(\"A1:B1\").Value = Array(\"Key\", \"Amount\"): Range(\"A2:B3\").Value = 1\n"
     "Set t = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B3\"), , xlYes)\n"
     "With t\n    .ShowHeaders = True\n    .ShowTableStyleRowStripes = False\nEnd With\nProbe = t.ShowHeaders",
     "True", ""},
    {"ListObject_HeadersHiddenFail",
     "Range(\"A1:B1\").Value = Array(\"Key\", \"Amount\"): Range(\"A2:B3\").Value = 1\n"
     "Set t = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B3\"), , xlYes)\nt.ShowHeaders = False",
     "fails: ListObject.ShowHeaders = False", ""},
    {"ListObject_NamedAsItIsAlready",
     "Range(\"A1:B1\").Value = Array(\"k\", \"v\"): Range(\"A2:B2\").Value = Array(\"x\", 1)\n"
     "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"$A$1:$B$2\"), , xlYes).Name = \"Table1\"\n"
     "Range(\"D1:E1\").Value = Array(\"k\", \"v\"): Range(\"D2:E2\").Value = Array(\"y\", 2)\n"
     "On Error Resume Next\nActiveSheet.ListObjects.Add(xlSrcRange, Range(\"$D$1:$E$2\"), , xlYes).Name = "
     "\"Table1\"\n"
     "Probe = ActiveSheet.ListObjects(1).Name & \" \" & ActiveSheet.ListObjects(2).Name & \" \" & "
     "(Err.Number <> 0)",
     "Table1 Table2 True", ""},

    // ChartObject position and size, also reached from the chart as Chart.Parent.
    {"ChartObject_PlaceAsAdded",
     CHART_LAYOUT
     "Probe = Round(co.Left) & \",\" & Round(co.Top) & \",\" & Round(co.Width) & \",\" & Round(co.Height)",
     "10,20,300,200", ""},
    {"ChartParent_PlaceWritten",
     CHART_LAYOUT "Set ch = co.Chart\nch.Parent.Left = 50\nch.Parent.Top = 40\nch.Parent.Width = 400\n"
                  "ch.Parent.Height = 250\nProbe = Round(ch.Parent.Left) & \",\" & Round(ch.Parent.Height)",
     "50,250", "ChartPlace(\"Sheet1\") = \"50,40,400,250\""},
    {"ChartObject_PlaceOfVariableWritten",
     CHART_LAYOUT "co.Left = Range(\"D2\").Left\nco.Width = co.Width / 2\nProbe = Round(co.Width)", "150",
     "ChartPlace(\"Sheet1\") Like \"*,20,150,200\""},

    // The cells under a chart's corners (the engine's ChartObject had neither: 423), also of
    // ChartObjects(i), Chart.Parent and in With blocks.
    {"ChartObject_TopLeftAndBottomRightCells",
     "Dim co As ChartObject\n"
     "Set co = ActiveSheet.ChartObjects.Add(Range(\"C3\").Left, Range(\"C3\").Top, Range(\"C3:F12\").Width, "
     "Range(\"C3:F12\").Height)\n"
     "Probe = co.TopLeftCell.Address & \" \" & co.BottomRightCell.Address & \" \" & "
     "ActiveSheet.ChartObjects(1).TopLeftCell.Row & \" \" & co.Chart.Parent.BottomRightCell.Column\n"
     "Set co = ActiveSheet.ChartObjects.Add(Range(\"D5\").Left + 5, Range(\"D5\").Top + 3, 20, 6)\n"
     "With co\n    Probe = Probe & \" \" & .TopLeftCell.Address & \" \" & .BottomRightCell.Address\nEnd With",
     "$C$3 $G$13 3 7 $D$5 $D$5", ""},
    // A block whose cells differ reads Null, so that "= True" takes the Else (the engine read a
    // null object there, and the comparison failed with 91); a uniform block reads its value,
    // whatever the case the macro writes the member in.
    {"Font_MixedBlockReadsNull",
     "Range(\"A1\").Font.Bold = True: Range(\"B1\").Font.Size = 14: Range(\"B1\").Font.Underline = xlUnderlineStyleSingle\n"
     "If Range(\"A1:B1\").Font.Bold = True Then Probe = \"bold\" Else Probe = \"not all bold\"\n"
     "Probe = Probe & \"|\" & TypeName(Range(\"A1:B1\").Font.Size) & \"|\" & IsNull(Range(\"A1:B1\").Font.Underline) & "
     "\"|\" & Range(\"A1:B1\").Font.Italic & \"|\" & Range(\"A1\").Font.Bold & \"|\" & Range(\"C1:D2\").font.size",
     "not all bold|Null|True|False|True|11", ""},
    // A cell whose characters differ reads Null for what differs (the engine read the cell's own font);
    // the characters themselves, a text wholly italic and another cell's font read their value.
    {"Font_PartOfACellsTextReadsNull",
     "Range(\"A1\").Value = \"Hello World\": Range(\"A2\").Value = \"plain\": Range(\"A3\").Value = \"all\"\n"
     "Range(\"A1\").Characters(1, 5).Font.Bold = True\n"
     "Range(\"A1\").Characters(7, 5).Font.Color = RGB(255, 0, 0)\n"
     "Range(\"A3\").Characters(1, 3).Font.Italic = True\n"
     "If Range(\"A1\").Font.Bold = True Then Probe = \"bold\" Else Probe = \"not all bold\"\n"
     "Probe = Probe & \"|\" & IsNull(Range(\"A1\").Font.Bold) & IsNull(Range(\"A1:A2\").Font.Color) & "
     "IsNull(Range(\"A1\").Font.Size) & \"|\" & Range(\"A1\").Characters(1, 5).Font.Bold & "
     "Range(\"A1\").Characters(7, 5).Font.Color & \"|\" & Range(\"A3\").Font.Italic & IsNull(Range(\"A2:A3\").Font.Italic) & "
     "Range(\"A2\").Font.Bold & Range(\"A2\").Font.Color",
     "not all bold|TrueTrueFalse|True255|TrueTrueFalse0", ""},
    // Font.FontStyle reads Excel's names, "Regular" too (the engine read ""), and Null over cells of
    // several styles; set as the macro recorder writes it.
    {"Font_FontStyleReadsExcelsNames",
     "Range(\"A1:A4\").Value = \"x\"\n"
     "With Range(\"A2\").Font\n    .Name = \"Arial\"\n    .FontStyle = \"Bold Italic\"\n    .Size = 12\nEnd With\n"
     "Range(\"A3\").Font.Bold = True\nRange(\"A4\").Characters(1, 1).Font.Italic = True\n"
     "Probe = Range(\"A1\").Font.FontStyle & \"|\" & Range(\"A2\").Font.FontStyle & \"|\" & Range(\"A3\").Font.FontStyle & "
     "\"|\" & Range(\"A4\").Font.FontStyle & \"|\" & IsNull(Range(\"A1:A3\").Font.FontStyle)\n"
     "If Range(\"A1\").Font.FontStyle = \"Regular\" Then Probe = Probe & \"|plain\"",
     "Regular|Bold Italic|Bold|Italic|True|plain", "Bold(\"Sheet1\", \"A2\") And Italic(\"Sheet1\", \"A2\")"},
    // A block's formats read Null where its cells differ, as Excel reads them: the engine read a null
    // object for NumberFormat, WrapText, Locked, HasFormula, VerticalAlignment and IndentLevel, so
    // "If … = …" failed with 91, and the first cell's HorizontalAlignment. Joined to text, Null joins as
    // nothing (the engine's "&" failed with 13); uniform blocks read their value.
    {"Range_MixedFormatsReadNull",
     "Range(\"A1\").NumberFormat = \"0.00\": Range(\"A2\").NumberFormat = \"0%\": Range(\"B1\").WrapText = True\n"
     "Range(\"B1\").Font.Bold = True\n"
     "Range(\"C1\").Locked = False: Range(\"D1\").Formula = \"=1\": Range(\"D2\").Value = 2\n"
     "Range(\"E1\").HorizontalAlignment = xlCenter: Range(\"F1\").VerticalAlignment = xlTop: Range(\"G1\").IndentLevel = 1\n"
     "If Range(\"A1:A2\").NumberFormat = \"General\" Then Probe = \"general\" Else Probe = \"not general\"\n"
     "If Range(\"B1:B2\").WrapText Then Probe = Probe & \"|wrap\" Else Probe = Probe & \"|nowrap\"\n"
     "If Range(\"D1:D2\").HasFormula = True Then Probe = Probe & \"|formulas\" Else Probe = Probe & \"|mixed\"\n"
     "Probe = Probe & \"|\" & IsNull(Range(\"C1:C2\").Locked) & IsNull(Range(\"E1:E2\").HorizontalAlignment) & "
     "IsNull(Range(\"E1,E3\").HorizontalAlignment) & IsNull(Range(\"F1:F2\").VerticalAlignment) & "
     "IsNull(Range(\"G1:G2\").IndentLevel) & \"|[\" & Range(\"A1:A2\").NumberFormat & \"][\" & Range(\"B1:B2\").Font.Bold & "
     "\"][\" & Range(\"B1:B2\").WrapText & \"]|\" & Range(\"E2:E3\").HorizontalAlignment & \"|\" & Range(\"A1\").NumberFormat & "
     "\"|\" & Range(\"D1\").HasFormula & \"|\" & Range(\"F1\").VerticalAlignment & \"|\" & Range(\"E1,E1\").HorizontalAlignment",
     "not general|nowrap|mixed|TrueTrueTrueTrueTrue|[][][]|1|0.00|True|-4160|-4108", ""},
    // On rows of 13.8 points (a Chinese workbook's), whose heights in 1/100 mm are each rounded
    // up: a chart set at a row's top read the row above as its top-left cell from row 5 on.
    {"ChartObject_CornersOnRowsOfAChineseWorkbook",
     "Rows(\"1:30\").RowHeight = 13.8\nDim co As ChartObject, r As Variant\n"
     "For Each r In Array(2, 5, 14, 26)\n"
     "    Set co = ActiveSheet.ChartObjects.Add(Range(\"C\" & r).Left, Range(\"C\" & r).Top, 100, Rows(r).Height * 4)\n"
     "    Probe = Probe & co.TopLeftCell.Address(False, False) & \":\" & co.BottomRightCell.Address(False, False) & \" \"\n"
     "Next r",
     "C2:E6 C5:E9 C14:E18 C26:E30 ", ""},
    // A chart's Index, its place among the sheet's charts (423 on the engine); a sheet's stays its own.
    {"ChartObject_Index",
     "Range(\"A1:B4\").Value = 1\n"
     "ActiveSheet.ChartObjects.Add(10, 10, 300, 200).Chart.SetSourceData Range(\"A1:B4\")\n"
     "ActiveSheet.ChartObjects.Add(10, 220, 300, 200).Chart.SetSourceData Range(\"A1:B4\")\n"
     "ActiveSheet.ChartObjects.Add(10, 420, 300, 200).Chart.SetSourceData Range(\"A1:B4\")\n"
     "Dim co As ChartObject, s\nFor Each co In ActiveSheet.ChartObjects\n    s = s & co.Index\nNext co\n"
     "ActiveSheet.ChartObjects(1).Delete\n"
     "Probe = s & \" \" & ActiveSheet.ChartObjects(2).Index & \" \" & ActiveSheet.ChartObjects(1).Chart.Parent.Index & "
     "\" \" & Range(\"A1\").Parent.Index",
     "123 2 1 1", ""},

    // Unlist keeps the cells as a plain range, Delete clears them; the name is
    // free again for a new table (the engine's tables had neither member).
    {"ListObject_UnlistThenTheSameNameAgain",
     TABLE_LAYOUT
     "lo.Unlist\nProbe = ActiveSheet.ListObjects.Count & \" \" & Range(\"A2\").Value & \" \"\n"
     "Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:C4\"), , xlYes)\nlo.Name = \"Items\"\n"
     "Probe = Probe & ActiveSheet.ListObjects.Count & \" \" & ActiveSheet.ListObjects(1).Name",
     "0 a 1 Items", "PartHas(\"xl/tables/table1.xml\", \"name=\"\"Items\"\"\")"},
    {"ListObject_DeleteClearsTheTable",
     TABLE_LAYOUT "ActiveSheet.ListObjects(\"Items\").Delete\n"
                  "Probe = ActiveSheet.ListObjects.Count & \" [\" & Range(\"A2\").Value & \"]\"",
     "0 []", "PartText(\"xl/tables/table1.xml\") = \"\" And V(\"Sheet1\", \"B3\") = \"\""},

    // A name Excel refuses for a table fails (1004): one that is a cell's reference ("T1") was taken,
    // and the formulas naming it ("=SUM(T1[Qty])") read #VALUE!.
    {"ListObject_NamesExcelRefuses",
     TABLE_LAYOUT "Dim n, s\nOn Error Resume Next\n"
                  "For Each n In Array(\"T1\", \"R2C3\", \"R\", \"XFD9\", \"My Table\", \"1st\", \"Q1Sales\", \"XFE1\", \"tbl_2024.v\")\n"
                  "    Err.Clear: lo.Name = n: s = s & IIf(Err.Number = 0, \"ok\", Err.Number) & \" \"\nNext n\n"
                  "On Error GoTo 0\nRange(\"F1\").Formula = \"=SUM(\" & lo.Name & \"[Qty])\"\n"
                  "Probe = s & lo.Name & \" \" & Range(\"F1\").Value",
     "1004 1004 1004 1004 1004 1004 ok ok ok tbl_2024.v 6", ""},
    // A table's data row or column deleted (the engine's had no Delete: 423): the table's cells
    // below or right of it move up or left, the totals follow; Resize takes more rows or columns.
    {"ListRow_DeleteAndResize",
     TABLE_LAYOUT "Range(\"A7\").Value = \"below\"\nlo.ShowTotals = True\n"
                  "lo.ListColumns(\"Qty\").TotalsCalculation = xlTotalsCalculationSum\n"
                  "lo.ListRows(1).Delete\nlo.ListColumns(\"Price\").Delete\n"
                  "Probe = lo.Range.Address & \" \" & Range(\"A2\").Value & \" \" & lo.TotalsRowRange.Cells(1, 2).Value & "
                  "\" \" & Range(\"A6\").Value & \" \" & IsEmpty(Range(\"C2\").Value)\n"
                  "lo.ShowTotals = False\nRange(\"A4:B4\").Value = Array(\"d\", 4)\nlo.Resize Range(\"A1:B4\")\n"
                  "Probe = Probe & \" \" & lo.Range.Address & \" \" & lo.ListRows.Count",
     "$A$1:$B$4 b 5 below True $A$1:$B$4 3",
     "PartHas(\"xl/tables/table1.xml\", \"ref=\"\"A1:B4\"\"\") And V(\"Sheet1\", \"A6\") = \"below\""},

    // A table's name alone is its data, as in Excel (the engine took the header in: ROWS read 3 for
    // two rows, INDEX(Items, 1, 1) the header, an INDEX/MATCH lookup the row above); Items[#Data]
    // and the other items in one bracket (the engine read #NAME?). The formula reads as written.
    {"ListObject_ItsNameInFormulasIsItsData",
     TABLE_LAYOUT "Range(\"F1\").Formula = \"=ROWS(Items)\"\nRange(\"F2\").Formula = \"=INDEX(Items,1,1)\"\n"
                  "Range(\"F3\").Value = \"=INDEX(Items,MATCH(\"\"b\"\",Items[Name],0),2)\"\n"
                  "Range(\"F4\").Formula = \"=ROWS(Items[#Data])+ROWS(Items[#All])*10+ROWS(items[#Headers])*100\"\n"
                  "Range(\"F5:F6\").FormulaR1C1 = \"=COUNTA(Items)\"\n"
                  "Range(\"F7\").Formula = \"=\"\"Items\"\"&COUNT(Items[[#Headers],[Qty]])\"\n"
                  "Probe = Range(\"F1\").Value & \" \" & Range(\"F2\").Value & \" \" & Range(\"F3\").Value & \" \" & "
                  "Range(\"F4\").Value & \" \" & Range(\"F6\").Value & \" \" & Range(\"F7\").Value & \" \" & Range(\"F1\").Formula",
     "3 a 2 143 9 Items0 =ROWS(Items)",
     "V(\"Sheet1\", \"F1\") = 3 And V(\"Sheet1\", \"F3\") = 2 And V(\"Sheet1\", \"F4\") = 143"},

    // A table's own row in formulas ("[@Qty]"): the engine reads only the long
    // form, which Excel's files hold too.
    {"ListColumn_ThisRowFormulaOfANewColumn",
     TABLE_LAYOUT
     "Dim lc As ListColumn\nSet lc = lo.ListColumns.Add\nlc.Name = \"Total\"\n"
     "lc.DataBodyRange.Formula = \"=[@Qty]*[@[Price]]\"\nRange(\"F3\").Formula = \"=Items[@Qty]+1\"\n"
     "Probe = Range(\"D2\").Value & \" \" & Range(\"D4\").Value & \" \" & Range(\"F3\").Value",
     "10 90 3",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<f>Items[[#This Row],[Qty]]*Items[[#This Row],[Price]]</f>\") "
     "Or "
     "PartHas(\"xl/worksheets/sheet1.xml\", \">Items[[#This Row],[Qty]]*Items[[#This Row],[Price]]</f>\")"},
    // The macro recorder types a header right of the table and one formula under it:
    // the table takes the column in and the formula fills it.
    {"Range_ThisRowFormulaRightOfATableByTheRecorder",
     TABLE_LAYOUT "Range(\"D1\").Select\nActiveCell.FormulaR1C1 = \"Total\"\nRange(\"D2\").Select\n"
                  "ActiveCell.FormulaR1C1 = \"=[@Qty]*[@Price]\"\n"
                  "Probe = Range(\"D4\").Value & \" \" & lo.Range.Address & \" \" & lo.ListColumns(4).Name",
     "90 $A$1:$D$4 Total", "V(\"Sheet1\", \"D3\") = 40"},
    {"Range_ThisRowFormulaOutsideATableFails", TABLE_LAYOUT "Range(\"F2\").Formula = \"=[@Qty]\"",
     "fails: F2 is in no table's row", ""},

    // ChartObject names: Excel's for new charts, given by the macro, found by them.
    {"ChartObject_NamedAsExcelNamesThem",
     "Range(\"A1:B3\").Value = 1\nSet a = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart.SetSourceData Range(\"A1:B3\")\n"
     "Probe = a.Name & \"|\" & ActiveSheet.ChartObjects(2).Name",
     "Chart 1|Chart 2",
     "PartHas(\"xl/drawings/drawing1.xml\", \"name=\"\"Chart 1\"\"\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"name=\"\"Chart 2\"\"\")"},
    // Each sheet's first chart is its "Chart 1" (the engine's names are the workbook's: the second
    // sheet's failed to be made).
    {"ChartObject_NamedAsExcelNamesThemOnEachSheet",
     "Range(\"A1:B3\").Value = 1\nActiveSheet.ChartObjects.Add(10, 20, 300, 200).Chart.SetSourceData Range(\"A1:B3\")\n"
     "Dim ws As Worksheet\nSet ws = Worksheets.Add\nws.Range(\"A1:B3\").Value = 2\n"
     "ws.ChartObjects.Add(10, 20, 300, 200).Chart.SetSourceData ws.Range(\"A1:B3\")\n"
     "ws.ChartObjects(\"Chart 1\").Chart.HasTitle = True\nws.ChartObjects(\"Chart 1\").Chart.ChartTitle.Text = \"Second\"\n"
     "Probe = ws.ChartObjects(1).Name & \"|\" & Worksheets(\"Sheet1\").ChartObjects(1).Name",
     "Chart 1|Chart 1",
     "ChartTitle(ActiveSheet.Name) = \"Second\" And ChartCount(\"Sheet1\") = 1 And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"name=\"\"Chart 1\"\"\") And "
     "PartHas(\"xl/drawings/drawing2.xml\", \"name=\"\"Chart 1\"\"\")"},
    // A new chart is a column chart, also after SetSourceData (the engine's lay
    // as bars), and one made by Shapes.AddChart2 of the type it was given.
    {"ChartObject_NewChartsStand",
     "Range(\"A1:B3\").Value = 1\nSet a = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "a.Chart.SetSourceData Range(\"A1:B3\")\n"
     "ActiveSheet.Shapes.AddChart2(216, xlBarClustered).Chart.SetSourceData Range(\"A1:B3\")\n"
     "Probe = a.Chart.ChartType",
     "51",
     "InStr(ChartXmlAt(1), \"<c:barDir val=\"\"col\"\"/>\") > 0 And InStr(ChartXmlAt(2), \"<c:barDir "
     "val=\"\"bar\"\"/>\") > 0"},
    // New charts move and size with their cells, as Excel's; Placement anchors them otherwise.
    {"ChartObject_PlacementAsExcel",
     "Range(\"A1:B3\").Value = 1\nSet a = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "Set b = ActiveSheet.ChartObjects.Add(10, 240, 300, 200)\nb.Placement = xlMove\n"
     "Set c = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart\n"
     "c.Parent.Placement = xlFreeFloating\na.Placement = xlFreeFloating\na.Placement = xlMoveAndSize\n"
     "Probe = a.Placement & b.Placement & ActiveSheet.ChartObjects(3).Placement & \" \" & Round(a.Left) & \" "
     "\" & Round(a.Top)",
     "123 10 20",
     "PartHas(\"xl/drawings/drawing1.xml\", \"<xdr:twoCellAnchor>\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<xdr:twoCellAnchor editAs=\"\"oneCell\"\">\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<xdr:twoCellAnchor editAs=\"\"absolute\"\">\")"},
    // A chart of ChartObjects.Add has Excel's legend on the right, which a macro can take away.
    {"ChartObject_AddedWithALegend",
     CHART_LAYOUT
     "Set a = ActiveSheet.ChartObjects.Add(10, 300, 300, 200)\na.Chart.SetSourceData Range(\"A1:B4\")\n"
     "a.Chart.HasLegend = False\nProbe = co.Chart.HasLegend & \" \" & a.Chart.HasLegend",
     "True False",
     "InStr(ChartXmlAt(1), \"<c:legendPos val=\"\"r\"\"/>\") > 0 And InStr(ChartXmlAt(2), \"<c:legend>\") = "
     "0"},
    {"ChartObject_RenamedAndFoundByItsName",
     CHART_LAYOUT
     "co.Name = \"Sales & Costs\"\nActiveSheet.ChartObjects(\"sales & costs\").Chart.HasTitle = True\n"
     "ActiveSheet.ChartObjects(\"Sales & Costs\").Chart.ChartTitle.Text = \"Qty\"\n"
     "Dim o As ChartObject\nFor Each o In ActiveSheet.ChartObjects\n    Probe = Probe & o.Name & \";\"\n"
     "Next\nProbe = Probe & ActiveSheet.ChartObjects.Count",
     "Sales & Costs;1",
     "PartHas(\"xl/drawings/drawing1.xml\", \"name=\"\"Sales &amp; Costs\"\"\") And InStr(ChartXml(), "
     "\"Qty\") > 0"},
    {"ChartObject_RenamedByTheRecorder",
     CHART_LAYOUT
     "ActiveSheet.ChartObjects(\"Chart 1\").Activate\nActiveChart.Parent.Name = \"Qty by item\"\n"
     "Probe = ActiveSheet.ChartObjects(1).Name",
     "Qty by item", "PartHas(\"xl/drawings/drawing1.xml\", \"name=\"\"Qty by item\"\"\")"},
    {"ChartObjects_OfAnUnknownNameFails", CHART_LAYOUT "ActiveSheet.ChartObjects(\"Sales\").Delete",
     "fails: the sheet has no chart named 'Sales'", ""},

    {"ChartObjects_AddChainedMakesOneChart",
     "Range(\"A1:B3\").Value = 1\nActiveSheet.ChartObjects.Add(250, 10, 400, 250).Chart.SetSourceData "
     "Range(\"A1:B3\")\n"
     "Probe = ActiveSheet.ChartObjects.Count",
     "1", "ChartCount(\"Sheet1\") = 1"},
    {"ChartObject_PlaceInWithBlock",
     CHART_LAYOUT "With co\n    .Left = 60\n    .Top = .Top + 10\n    .Width = 320\nEnd With\n"
                  "Probe = Round(co.Left) & \",\" & Round(co.Top)",
     "60,30", "ChartPlace(\"Sheet1\") = \"60,30,320,200\""},
    {"ChartObject_PlaceInWithOfAdd",
     "Range(\"A1:B3\").Value = 1\nWith ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"
     "    .Chart.SetSourceData Range(\"A1:B3\")\n    .Top = Range(\"A6\").Top\n    .Height = 150\nEnd With\n"
     "Probe = ActiveSheet.ChartObjects.Count",
     "1",
     "ChartPlace(\"Sheet1\") = \"10,\" & Round(Cell(\"Sheet1\", \"A6\").Position.Y * 72 / 2540) & "
     "\",300,150\""},

    // Series.DataLabels; their parts parted by Excel's ", " (the engine's by a space), and by the
    // Separator set.
    {"DataLabels_PercentageAndCategory",
     CHART_LAYOUT
     "co.Chart.ChartType = xlPie\nWith co.Chart.SeriesCollection(1).DataLabels\n    .ShowPercentage = True\n"
     "    .ShowValue = False\n    .ShowCategoryName = True\nEnd With\n"
     "Probe = co.Chart.SeriesCollection(1).DataLabels.ShowPercentage & \" \" & "
     "co.Chart.SeriesCollection(1).DataLabels.ShowValue & \" [\" & co.Chart.SeriesCollection(1).DataLabels.Separator & \"]\"\n"
     "co.Chart.SeriesCollection(1).DataLabels.Separator = \" / \"\nco.Chart.SeriesCollection(1).HasDataLabels = True",
     "True False [, ]", "Labels(\"Sheet1\") Like \"6;*\" And InStr(ChartXml(), \"<c:separator> / </c:separator>\") > 0"},
    {"DataLabels_ValuePositionAndFormat",
     CHART_LAYOUT "Set ch = co.Chart\nch.SeriesCollection(1).ApplyDataLabels\n"
                  "ch.SeriesCollection(1).DataLabels.Position = xlLabelPositionOutsideEnd\n"
                  "ch.SeriesCollection(1).DataLabels.NumberFormat = \"0.0\"\n"
                  "Probe = ch.SeriesCollection(1).DataLabels.Position & \" \" & "
                  "ch.SeriesCollection(1).DataLabels.ShowValue",
     "2 True", "Labels(\"Sheet1\") = \"1;11;0.0\""},
    // Labels turned on at a line's or a scatter's points stand at their right,
    // as Excel's do (the engine's stood above); a position chosen is kept.
    {"DataLabels_OfLinesStandAtTheRight",
     CHART_LAYOUT "co.Chart.ChartType = xlLineMarkers\nSet s = co.Chart.SeriesCollection(1)\n"
                  "s.HasDataLabels = True\nProbe = s.DataLabels.Position & \" \"\n"
                  "s.DataLabels.Position = xlLabelPositionAbove\ns.DataLabels.ShowValue = True\n"
                  "Probe = Probe & s.DataLabels.Position & \" \"\n"
                  "Set xy = ActiveSheet.ChartObjects.Add(10, 250, 300, 200).Chart\n"
                  "xy.ChartType = xlXYScatter\nxy.SetSourceData Range(\"A1:B4\")\n"
                  "xy.SeriesCollection(1).Points(2).HasDataLabel = True\n"
                  "Probe = Probe & xy.SeriesCollection(1).Points(2).DataLabel.Position",
     "-4152 0 -4152",
     "InStr(ChartXml(), \"<c:dLblPos val=\"\"t\"\"/>\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:dLblPos val=\"\"r\"\"/>\") > 0"},
    {"DataLabels_Font",
     CHART_LAYOUT "Set ch = co.Chart\nch.SeriesCollection(1).ApplyDataLabels\n"
                  "With ch.SeriesCollection(1).DataLabels.Font\n    .Size = 8\n    .Bold = True\n"
                  "    .Color = RGB(192, 0, 0)\nEnd With\n"
                  "Probe = ch.SeriesCollection(1).DataLabels.Font.Size & \" \" & "
                  "ch.SeriesCollection(1).DataLabels.Font.Bold",
     "8 True",
     "InStr(ChartXml(), \"b=\"\"1\"\" sz=\"\"800\"\"\") > 0 And InStr(LCase(ChartXml()), \"c00000\") > 0"},
    {"DataLabels_OfSeriesVariable",
     CHART_LAYOUT "Dim s As Series\nSet s = co.Chart.SeriesCollection(1)\ns.HasDataLabels = True\n"
                  "s.DataLabels.Position = xlLabelPositionOutsideEnd\ns.DataLabels.NumberFormat = \"0.0\"\n"
                  "Probe = s.DataLabels.ShowValue",
     "True", "Labels(\"Sheet1\") = \"1;11;0.0\""},
    {"DataLabels_ApplyOnSeriesVariableInWith",
     CHART_LAYOUT
     "Dim s As Series\nWith co.Chart\n    Set s = .SeriesCollection(1)\nEnd With\ns.ApplyDataLabels\n"
     "With s.DataLabels\n    .ShowCategoryName = True\n    .ShowValue = False\nEnd With\nProbe = True",
     "True", "Labels(\"Sheet1\") Like \"4;*\""},
    {"DataLabels_UnknownPositionFails", CHART_LAYOUT "co.Chart.SeriesCollection(1).DataLabels.Position = 99",
     "fails: DataLabels.Position", ""},

    // Application switches generated code turns off and on again.
    {"Application_SwitchesReadBack",
     "Application.ScreenUpdating = False\nApplication.EnableEvents = False\n"
     "Application.Calculation = xlCalculationManual\nApplication.StatusBar = \"Working...\"\n"
     "Range(\"A1\").Value = 2\nRange(\"A2\").Formula = \"=A1*3\"\nRange(\"A1\").Copy Range(\"B1\")\n"
     "Application.CutCopyMode = False\nApplication.StatusBar = False\n"
     "Application.Calculation = xlCalculationAutomatic\nApplication.EnableEvents = True\n"
     "Application.ScreenUpdating = True\n"
     "Probe = Range(\"A2\").Value & \" \" & Application.Calculation & \" \" & Application.ScreenUpdating & "
     "\" \" & "
     "Application.EnableEvents",
     "6 -4105 True True", ""},
    {"Application_ManualCalculationRecalculatesWhenAutomatic",
     "Application.Calculation = xlCalculationManual\nRange(\"A1\").Value = 2\nRange(\"A2\").Formula = "
     "\"=A1*3\"\n"
     "Range(\"A1\").Value = 5\nApplication.Calculation = xlCalculationAutomatic\nProbe = Range(\"A2\").Value",
     "15", "V(\"Sheet1\", \"A2\") = 15"},
    // Under manual calculation a formula is computed as it is entered, by Formula, FormulaR1C1 or
    // Value, and stays so until the next recalculation (the engine read 0 until then);
    // CalculateFull and CalculateFullRebuild, which the engine lacks, recalculate.
    {"Application_ManualCalculationComputesFormulasAsEntered",
     "Application.Calculation = xlCalculationManual\nRange(\"A1\").Value = 1\nRange(\"B1\").Formula = \"=A1*2\"\n"
     "Range(\"B2\").Value = \"=A1*3\"\nRange(\"B3\").FormulaR1C1 = \"=R1C1*4\"\nRange(\"A1\").Value = 5\n"
     "Probe = Range(\"B1\").Value & \" \" & Range(\"B2\").Value & \" \" & Range(\"B3\").Value\n"
     "Application.CalculateFull\nProbe = Probe & \" \" & Range(\"B1\").Value\nRange(\"A1\").Value = 6\n"
     "Application.CalculateFullRebuild\nProbe = Probe & \" \" & Range(\"B1\").Value\n"
     "Application.Calculation = xlCalculationAutomatic\nProbe = Probe & \" \" & Range(\"B1\").Value",
     "2 3 4 10 12 12", ""},
    // A macro that leaves the calculation manual leaves it so in the saved file, as Excel saves
    // its application's mode, computed before the save (the engine's save dropped the mode and
    // kept the formula's stale value).
    {"Application_ManualCalculationLeftSoIsSaved",
     "Application.Calculation = xlCalculationManual\nRange(\"A1\").Value = 2\nRange(\"B1\").Formula = \"=A1*3\"\n"
     "Range(\"A1\").Value = 4\nProbe = Range(\"B1\").Value & \"|\" & Application.Calculation",
     "6|-4135", "PartHas(\"xl/workbook.xml\", \"calcMode=\"\"manual\"\"\") And V(\"Sheet1\", \"B1\") = 12"},

    // Workbooks: a new workbook next to the macro's own, closed again.
    {"Workbooks_AddIsANewWorkbook",
     "Dim wb As Workbook, n As Long\nn = Workbooks.Count\nSet wb = Workbooks.Add\n"
     "wb.Worksheets(1).Range(\"A1\").Value = 7\n"
     "Probe = (Workbooks.Count - n) & \" \" & wb.Worksheets(1).Range(\"A1\").Value & \" \" & "
     "IsEmpty(ThisWorkbook.Worksheets(1).Range(\"A1\").Value) & \" \" & (wb.Name <> ThisWorkbook.Name)\n"
     "wb.Close SaveChanges:=False",
     "1 7 True True", ""},
    {"Workbooks_CountAfterClose",
     "Dim wb As Workbook, n As Long\nn = Workbooks.Count\nSet wb = Workbooks.Add\n"
     "Probe = Application.Workbooks.Count - n\nwb.Close SaveChanges:=False\nProbe = Probe & \" \" & "
     "(Workbooks.Count - n)",
     "1 0", ""},
    {"Workbooks_CountAfterCloseByName",
     "Dim n As Long, name As String\nn = Workbooks.Count\nname = Workbooks.Add.Name\n"
     "Workbooks(name).Close False\nProbe = Workbooks.Count - n",
     "0", ""},
    // Workbooks(i) and For Each count from the first opened, and closing the active workbook
    // makes the one before it active: the engine went from the newest, and its closed workbook
    // stayed active, so the cells written after the close went nowhere.
    {"Workbooks_InTheOrderOpenedAndTheActiveOneAfterAClose",
     "Dim a As Workbook, b As Workbook, w, s As String\nSet a = Workbooks.Add\nSet b = Workbooks.Add\n"
     "For Each w In Application.Workbooks\n    s = s & (w.Name = ThisWorkbook.Name) & (w.Name = b.Name) & \" \"\nNext w\n"
     "s = s & (Workbooks(1).Name = ThisWorkbook.Name) & (Workbooks(Workbooks.Count).Name = b.Name)\n"
     "b.Close False\nRange(\"A1\").Value = \"into a\"\n"
     "s = s & \" \" & (ActiveWorkbook.Name = a.Name) & a.Worksheets(1).Range(\"A1\").Value\n"
     "a.Close False\nRange(\"A1\").Value = \"into this\"\n"
     "Probe = s & \" \" & (ActiveWorkbook.Name = ThisWorkbook.Name) & \" \" & (Workbooks(1).Name = ThisWorkbook.Name)",
     "TrueFalse FalseFalse FalseTrue TrueTrue Trueinto a True True",
     "V(\"Sheet1\", \"A1\") = \"into this\""},

    // Worksheet protection.
    {"Protect_ThenUnprotect",
     "ActiveSheet.Protect Password:=\"pw\"\nProbe = ActiveSheet.ProtectContents\nActiveSheet.Unprotect "
     "\"pw\"\n"
     "Range(\"A1\").Value = 2\nProbe = Probe & \" \" & ActiveSheet.ProtectContents & \" \" & "
     "Range(\"A1\").Value",
     "True False 2", "V(\"Sheet1\", \"A1\") = 2 And Not Sh(\"Sheet1\").isProtected()"},
    // A sheet the workbook came with protected (protected here behind the layer's back, as a file's
    // is): writes into it fail as after the macro's own Protect (the engine's wrote through it), a
    // wrong password or none is refused with Excel's error (the engine's was an internal message).
    {"Protect_OfTheFileRefusesWritesAndAWrongPassword",
     "Dim ignored: ignored = ThisComponent.Sheets.getByIndex(0).protect(\"secret\")\nOn Error Resume Next\n"
     "Range(\"A2\").Value = 42\nProbe = Err.Number & \"|\" & IsEmpty(Range(\"A2\").Value) & \"|\"\nErr.Clear\n"
     "ActiveSheet.Unprotect \"wrong\"\nProbe = Probe & Err.Number & \"|\" & Err.Description & \"|\"\nErr.Clear\n"
     "ActiveSheet.Unprotect\nProbe = Probe & Err.Number & ActiveSheet.ProtectContents & \"|\"\nErr.Clear\n"
     "ActiveSheet.Unprotect Password:=\"secret\"\nRange(\"A2\").Value = 42\nWorksheets.Add.Unprotect \"any\"\n"
     "Probe = Probe & Err.Number & \"|\" & ActiveSheet.ProtectContents",
     "1004|True|1004|The password you supplied is not correct. Verify that the CAPS LOCK key is off and be "
     "sure to use the correct capitalization.|1004True|0|False",
     "V(\"Sheet1\", \"A2\") = 42 And Not Sh(\"Sheet1\").isProtected()"},
    {"Protect_IsSaved", "Range(\"A1\").Value = 1\nActiveSheet.Protect\nProbe = ActiveSheet.ProtectContents",
     "True", "Sh(\"Sheet1\").isProtected()"},
    // What the protected sheet still allows (the engine's Protect took none of it).
    {"Protect_AllowsFilteringAndSorting",
     "With ActiveSheet\n    .Protect Password:=\"pw\", Contents:=True, AllowSorting:=True, "
     "AllowFiltering:=True\n"
     "End With\nProbe = ActiveSheet.ProtectContents",
     "True",
     "Sh(\"Sheet1\").isProtected() And PartHas(\"xl/worksheets/sheet1.xml\", \"sort=\"\"0\"\" "
     "autoFilter=\"\"0\"\"\") And Not PartHas(\"xl/worksheets/sheet1.xml\", \"formatCells=\"\"0\"\"\")"},
    {"Protect_AllowancesReadBack",
     "Set ws = ActiveSheet\nProbe = ws.Protection.AllowSorting & \"|\"\n"
     "ws.Protect Password:=\"\", AllowSorting:=True, AllowFiltering:=True\n"
     "Probe = Probe & ws.Protection.AllowSorting & \"|\" & ActiveSheet.Protection.AllowFiltering & \"|\" & "
     "Worksheets(1).Protection.AllowFormattingCells\nws.Unprotect\nProbe = Probe & \"|\" & "
     "ws.Protection.AllowSorting",
     "False|True|True|False|False", ""},
    {"Protect_WriteIntoLockedCellFails", "ActiveSheet.Protect Password:=\"pw\"\nRange(\"A1\").Value = 1",
     "fails: Range.Value: A1 is on a protected sheet", ""},
    {"Protect_FormulaInWithFails",
     "With Worksheets(1)\n    .Protect\n    .Range(\"B1:B2\").Formula = \"=1+1\"\nEnd With",
     "fails: Range.Formula: B1:B2 is on a protected sheet", ""},
    {"Protect_WriteIntoUnlockedCell",
     "Range(\"B2\").Locked = False\nActiveSheet.Protect\nRange(\"B2\").Value = 5\nProbe = "
     "Range(\"B2\").Value",
     "5", "V(\"Sheet1\", \"B2\") = 5 And Sh(\"Sheet1\").isProtected()"},
    {"Protect_UserInterfaceOnlyLetsTheMacroWrite",
     "ActiveSheet.Protect Password:=\"pw\", UserInterfaceOnly:=True\nRange(\"A1\").Value = 3\n"
     "Probe = Range(\"A1\").Value",
     "3", "V(\"Sheet1\", \"A1\") = 3"},
    {"Protect_WriteAfterUnprotectOfOneSheet",
     "Worksheets.Add.Name = "
     "\"Other\"\nWorksheets(\"Other\").Protect\nWorksheets(\"Sheet1\").Range(\"A1\").Value "
     "= 4\nProbe = Worksheets(\"Sheet1\").Range(\"A1\").Value",
     "4", ""},
    // Formats on a protected sheet: refused in Excel's words, unlocked cells too, through each way a
    // macro sets them (the engine left them unchanged and the macro succeeded); the saved cells are
    // as they were.
    {"Protect_FormatsRefusedAsInExcel",
     "Range(\"B3\").Locked = False\nActiveSheet.Protect Password:=\"pw\"\nOn Error Resume Next\n"
     "Range(\"B2\").Interior.Color = RGB(255, 0, 0)\nProbe = Err.Description & \"|\"\nErr.Clear\n"
     "With Range(\"B3\")\n    .Font.Bold = True\n    Probe = Probe & Err.Description & \"|\"\n    Err.Clear\n"
     "    .NumberFormat = \"0.00\"\n    Probe = Probe & Err.Description & \"|\"\n    Err.Clear\nEnd With\n"
     "With Range(\"B2\").Font\n    .Italic = True\nEnd With\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "For i = 1 To 2\n    Cells(i, 4).Borders(xlEdgeTop).LineStyle = xlContinuous\nNext i\n"
     "Probe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"B2\").HorizontalAlignment = xlCenter\nProbe = Probe & Err.Number & \"|\"\nErr.Clear\n"
     "Range(\"B2\").Interior.Color = xlNone\nProbe = Probe & Err.Number & \"|\"\nErr.Clear\n"
     "Range(\"B2\").Locked = False\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"B3\").Value = 7\nProbe = Probe & Err.Number & Range(\"B3\").Font.Bold & Range(\"B3\").Value",
     "Unable to set the Color property of the Interior class|Unable to set the Bold property of the Font "
     "class|Unable to set the NumberFormat property of the Range class|Unable to set the Italic property of "
     "the Font class|Unable to set the LineStyle property of the Border class|1004|1004|Unable to set the Locked "
     "property of the Range class|0False7",
     "Not Bold(\"Sheet1\", \"B3\") And NumFmt(\"Sheet1\", \"B3\") = \"general\" And Fill(\"Sheet1\", \"B2\") = -1 "
     "And InStr(SavedBorder(\"Sheet1\", \"D1\"), \"top=;\") > 0"},
    // A protection that allows formatting, or lets the macro write, formats the cells it can; the
    // engine formats no locked cells of a protected sheet, which fail naming the member.
    {"Protect_AllowingFormatsFormatsUnlockedCells",
     "Range(\"B3\").Locked = False\nActiveSheet.Protect Password:=\"pw\", AllowFormattingCells:=True\n"
     "Range(\"B3\").Font.Bold = True\nRange(\"B3\").Interior.Color = RGB(0, 0, 255)\n"
     "Worksheets.Add.Name = \"Ui\"\nRange(\"A1\").Locked = False\n"
     "ActiveSheet.Protect UserInterfaceOnly:=True\nRange(\"A1\").NumberFormat = \"0.0\"\n"
     "Range(\"A2\").Value = 4\nOn Error Resume Next\nRange(\"A2\").Font.Bold = True\n"
     "Probe = Err.Number & \"|\" & Err.Description",
     "1004|Font.Bold: A2 is locked on a protected sheet, whose locked cells this engine cannot format; "
     "unprotect the sheet, format the cells and protect it again",
     "Bold(\"Sheet1\", \"B3\") And Fill(\"Sheet1\", \"B3\") = RGB(0, 0, 255) And NumFmt(\"Ui\", \"A1\") = \"0.0\" "
     "And V(\"Ui\", \"A2\") = 4 And Sh(\"Ui\").isProtected()"},
    // Widths, heights, hidden rows and columns, fitting, merging and clearing formats: refused in
    // Excel's words (the engine set widths, heights and hidden rows on a protected sheet), unless the
    // protection allows formatting the rows or the columns.
    {"Protect_RowsAndColumnsAsTheProtectionAllows",
     "Range(\"A1\").Value = \"a long text here\"\nActiveSheet.Protect\nOn Error Resume Next\n"
     "Columns(\"A\").ColumnWidth = 30\nProbe = Err.Description & \"|\"\nErr.Clear\n"
     "Rows(2).RowHeight = 40\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Rows(3).Hidden = True\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Columns(\"A\").AutoFit\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"B2:C2\").Merge\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"B2:C3\").BorderAround xlContinuous, xlThick\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "On Error GoTo 0\nActiveSheet.Unprotect\n"
     "ActiveSheet.Protect AllowFormattingColumns:=True, AllowFormattingRows:=True\n"
     "Columns(\"B\").ColumnWidth = 20\nRows(4).RowHeight = 30\nColumns(\"C\").Hidden = True\nRows(5).Hidden = True\n"
     "Probe = Probe & Columns(\"B\").ColumnWidth & \" \" & Rows(4).RowHeight & \" \" & Columns(\"C\").Hidden & "
     "Rows(5).Hidden & \" \" & Rows(3).Hidden",
     "Unable to set the ColumnWidth property of the Range class|Unable to set the RowHeight property of the "
     "Range class|Unable to set the Hidden property of the Range class|AutoFit method of Range class "
     "failed|Merge method of Range class failed|BorderAround method of Range class failed|20 30 TrueTrue False",
     "ColHidden(\"Sheet1\", 3) And RowHidden(\"Sheet1\", 5) And Not RowHidden(\"Sheet1\", 3) And "
     "Not Merged(\"Sheet1\", \"B2\")"},
    // Clearing locked cells and inserting rows or cells: refused as Excel refuses them (the engine did
    // nothing, without a word); unlocked cells clear, and where the protection lets the macro (or
    // users) insert, the engine's limit is named.
    {"Protect_ClearAndInsertAsInExcel",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(3, 1, 2))\nRange(\"A3\").Locked = False\n"
     "ActiveSheet.Protect\nOn Error Resume Next\nRows(2).Insert\nProbe = Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"B1\").Insert Shift:=xlDown\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"A1:A2\").ClearContents\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"A3\").ClearContents\nProbe = Probe & Err.Number & \"|\"\n"
     "Rows(1).Delete\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "With Range(\"A1:A2\")\n    .EntireRow.Delete\n    Probe = Probe & Err.Description & \"|\"\n    Err.Clear\n"
     "    .Delete Shift:=xlUp\nEnd With\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Worksheets.Add\nActiveSheet.Protect UserInterfaceOnly:=True, AllowInsertingRows:=True\nRows(1).Insert\n"
     "Probe = Probe & Err.Description",
     "Insert method of Range class failed|Insert method of Range class failed|Range.ClearContents: A1:A2 is on "
     "a protected sheet; unprotect the sheet first|0|Delete method of Range class failed|Delete method of Range "
     "class failed|Delete method of Range class failed|Range.Insert: this engine cannot change the rows and "
     "columns of a protected sheet (Sheet2); unprotect the sheet, insert and protect it again",
     "V(\"Sheet1\", \"A1\") = 3 And V(\"Sheet1\", \"A2\") = 1 And IsEmpty(V(\"Sheet1\", \"A3\"))"},
    // Sorting a protected sheet's cells: refused in Excel's words by Range.Sort and the sort object
    // (the engine sorted nothing, without a word); unlocked cells sort where the protection allows it.
    {"Protect_SortAsTheProtectionAllows",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(3, 1, 2))\nRange(\"C1:C3\").Value = "
     "Application.Transpose(Array(3, 1, 2))\nRange(\"C1:C3\").Locked = False\nActiveSheet.Protect\n"
     "On Error Resume Next\nRange(\"A1:A3\").Sort Key1:=Range(\"A1\"), Order1:=xlAscending, Header:=xlNo\n"
     "Probe = Err.Description & \"|\"\nErr.Clear\nWith ActiveSheet.Sort\n    .SortFields.Clear\n"
     "    .SortFields.Add Key:=Range(\"A1:A3\")\n    .SetRange Range(\"A1:A3\")\n    .Apply\nEnd With\n"
     "Probe = Probe & Err.Description & \"|\"\nErr.Clear\nOn Error GoTo 0\nActiveSheet.Unprotect\n"
     "ActiveSheet.Protect AllowSorting:=True\n"
     "Range(\"C1:C3\").Sort Key1:=Range(\"C1\"), Order1:=xlAscending, Header:=xlNo\n"
     "Probe = Probe & Range(\"A1\").Value & Range(\"C1\").Value & Range(\"C3\").Value",
     "Sort method of Range class failed|Apply method of Sort class failed|313",
     "V(\"Sheet1\", \"A1\") = 3 And V(\"Sheet1\", \"C1\") = 1 And Sh(\"Sheet1\").isProtected()"},
    // Filtering a protected sheet's list: refused in Excel's words unless the protection allows
    // filtering or the macro protected it for users only (the engine filtered without a word).
    {"Protect_FilterAsTheProtectionAllows",
     "Range(\"A1:B1\").Value = Array(\"k\", \"v\")\nRange(\"A2:A4\").Value = Application.Transpose(Array(\"x\", \"y\", \"x\"))\n"
     "ActiveSheet.Protect\nOn Error Resume Next\nRange(\"A1:B4\").AutoFilter Field:=1, Criteria1:=\"x\"\n"
     "Probe = Err.Description & \"|\" & ActiveSheet.AutoFilterMode & Rows(3).Hidden & \"|\"\nErr.Clear\nOn Error GoTo 0\n"
     "ActiveSheet.Unprotect\nActiveSheet.Protect AllowFiltering:=True\n"
     "Range(\"A1:B4\").AutoFilter Field:=1, Criteria1:=\"y\"\nProbe = Probe & Rows(2).Hidden & \"|\"\n"
     "ActiveSheet.Unprotect\nActiveSheet.Protect UserInterfaceOnly:=True\n"
     "Range(\"A1:B4\").AutoFilter Field:=1, Criteria1:=\"x\"\nProbe = Probe & Rows(3).Hidden & Rows(2).Hidden",
     "AutoFilter method of Range class failed|FalseFalse|True|TrueFalse",
     "RowHidden(\"Sheet1\", 3) And Not RowHidden(\"Sheet1\", 2) And Sh(\"Sheet1\").isProtected()"},
    // Conditional formats on a protected sheet: refused as Excel refuses them (the engine added
    // them), allowed with formatting.
    {"Protect_ConditionalFormatsAsTheProtectionAllows",
     "Range(\"A1:A3\").Value = 5\nRange(\"A1:A3\").Locked = False\nActiveSheet.Protect\nOn Error Resume Next\n"
     "Range(\"A1:A3\").FormatConditions.Add xlCellValue, xlGreater, \"3\"\nProbe = Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"A1:A3\").FormatConditions.AddDatabar\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "On Error GoTo 0\nActiveSheet.Unprotect\nActiveSheet.Protect AllowFormattingCells:=True\n"
     "Range(\"A1:A3\").FormatConditions.AddColorScale 3\nProbe = Probe & Range(\"A1:A3\").FormatConditions.Count",
     "Add method of FormatConditions class failed|AddDatabar method of FormatConditions class failed|1",
     "CondCount(\"Sheet1\", \"A1:A3\") = 1"},
    // Deleting conditional formats: refused as adding them (the engine deleted them without a word),
    // by the collection and by a rule of each kind; where formatting is allowed, on locked cells too.
    {"Protect_ConditionalFormatsDeletedAsTheProtectionAllows",
     "Range(\"A1:A3\").Value = 5\nRange(\"A1:A3\").FormatConditions.Add xlCellValue, xlGreater, \"3\"\n"
     "Range(\"A1:A3\").FormatConditions.AddDatabar\nActiveSheet.Protect\nOn Error Resume Next\n"
     "Range(\"A1:A3\").FormatConditions.Delete\nProbe = Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"A1:A3\").FormatConditions(1).Delete\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"A1:A3\").FormatConditions(2).Delete\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Cells.FormatConditions.Delete\nProbe = Probe & Err.Description & \"|\" & Range(\"A1:A3\").FormatConditions.Count\n"
     "On Error GoTo 0\nActiveSheet.Unprotect\nActiveSheet.Protect AllowFormattingCells:=True\n"
     "Range(\"A1:A3\").FormatConditions(1).Delete\nRange(\"B1:B3\").FormatConditions.Add xlCellValue, xlLess, \"3\"\n"
     "Probe = Probe & Range(\"A1:A3\").FormatConditions.Count & Range(\"B1:B3\").FormatConditions.Count",
     "Delete method of FormatConditions class failed|Delete method of FormatCondition class failed|Delete method "
     "of Databar class failed|Delete method of FormatConditions class failed|211",
     "CondCount(\"Sheet1\", \"A1:A3\") = 1 And CondCount(\"Sheet1\", \"B1:B3\") = 1"},
    // A sheet the workbook came with protected refuses formats as one the macro protected.
    {"Protect_OfTheFileRefusesFormats",
     "Dim ignored: ignored = ThisComponent.Sheets.getByIndex(0).protect(\"secret\")\n"
     "Range(\"A1\").Font.Bold = True",
     "fails: Unable to set the Bold property of the Font class", ""},
    // Protecting a sheet as it is added, in one statement (it did not compile: the allowances named
    // the call again, which would have added a second sheet).
    {"Protect_OfASheetJustAdded",
     "Worksheets.Add.Protect Password:=\"pw\", AllowInsertingRows:=True\n"
     "Worksheets.Add(After:=Worksheets(Worksheets.Count)).Protect UserInterfaceOnly:=True, "
     "AllowFormattingColumns:=True\nRange(\"A1\").Value = 5\n"
     "Probe = Worksheets.Count & \" \" & ActiveSheet.Name & \" \" & Worksheets(1).Protection.AllowInsertingRows & "
     "Worksheets(1).ProtectContents & \" \" & ActiveSheet.Protection.AllowFormattingColumns & \" \" & "
     "Worksheets(1).Columns(1).ColumnWidth",
     "3 Sheet3 TrueTrue True 8.43",
     "Sh(\"Sheet2\").isProtected() And Sh(\"Sheet3\").isProtected() And V(\"Sheet3\", \"A1\") = 5 And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"insertRows=\"\"0\"\"\") And "
     "PartHas(\"xl/worksheets/sheet3.xml\", \"formatColumns=\"\"0\"\"\")"},
    // Unmerging and notes on a protected sheet: UnMerge refused in Excel's words unless formatting
    // is allowed (the engine unmerged without a word); a note fails naming the member (the engine
    // adds none there, and the macro stopped on an unset object).
    {"Protect_UnMergeAndNotesAsTheProtectionAllows",
     "Range(\"A1:B1\").Merge\nActiveSheet.Protect\nOn Error Resume Next\nRange(\"A1:B1\").UnMerge\n"
     "Probe = Err.Description & \"|\" & Range(\"A1\").MergeCells & \"|\"\nErr.Clear\n"
     "With Range(\"A1:B1\")\n    .UnMerge\nEnd With\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Range(\"C1\").AddComment \"note\"\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "On Error GoTo 0\nActiveSheet.Unprotect\nActiveSheet.Protect AllowFormattingCells:=True\n"
     "Range(\"A1:B1\").UnMerge\nProbe = Probe & Range(\"A1\").MergeCells",
     "UnMerge method of Range class failed|True|UnMerge method of Range class failed|Range.AddComment: Sheet1 "
     "is protected, and this engine adds no note to a protected sheet; unprotect the sheet, add the note and "
     "protect it again|False",
     "Not Merged(\"Sheet1\", \"A1\")"},

    // Dates written into General cells show as dates, times as times.
    {"Value_OfADateShowsAsADate",
     "Range(\"A1\").Value = DateSerial(2011, 5, 25)\nRange(\"A2\").Value = DateSerial(2011, 5, 25) + "
     "TimeSerial(14, 30, 0)\nRange(\"A3\").Value = TimeSerial(9, 5, 0)\nRange(\"A4\").NumberFormat = "
     "\"0.00\"\n"
     "Range(\"A4\").Value = DateSerial(2011, 5, 25)\nRange(\"B1\").NumberFormat = \"0.00\"\n"
     "Range(\"B1:B2\").Value = DateSerial(2011, 5, 25)\nRange(\"C1\").NumberFormat = \"0.0\"\n"
     "Range(\"C1:C2\").Value = \"5/25/2011\"\n"
     "Probe = Range(\"A1\").Text & \"|\" & Range(\"A2\").Text & \"|\" & Range(\"A3\").Text & \"|\" & "
     "Range(\"A4\").Text & \"|\" & Range(\"B1\").Text & \" \" & Range(\"C1\").Text",
     "5/25/2011|5/25/2011 14:30|9:05:00 AM|40688.00|40688.00 40688.0",
     "NumFmt(\"Sheet1\", \"A1\") = \"m/d/yyyy\" And NumFmt(\"Sheet1\", \"A3\") = \"h:mm:ss am/pm\""},
    // Text Excel reads as typed input takes Excel's format for it; other text stays text. The engine
    // kept a date with the year first ("2011/5/25") as text.
    {"Value_OfTextReadAsTypedInput",
     "Dim inputs, i As Long, out As String\n"
     "inputs = Array(\"5/25/2011\", \"2011-05-25\", \"May 2011\", \"25-May-2011\", \"May 25, 2011\", "
     "\"25-May\", "
     "\"14:30\", \"2:30 PM\", \"5/25/2011 14:30\", \"$1,234\", \"$1,234.50\", \"12%\", \"12.5%\", \"1,234\", "
     "\"10500\", \"Joe\", \"May\", \"12-34-56-78\", \"2011/5/25\", \"2011/02/30\", \"25:00\")\n"
     "For i = 0 To UBound(inputs)\n    Cells(i + 1, 1).Value = inputs(i)\n"
     "    out = out & Cells(i + 1, 1).Text & \"|\"\nNext i\nProbe = out & TypeName(Range(\"A6\").Value)",
     "5/25/2011|5/25/2011|May-11|25-May-11|25-May-11|25-May|14:30|2:30 PM|5/25/2011 "
     "14:30|$1,234|$1,234.50|12%|"
     "12.50%|1,234|10500|Joe|May|12-34-56-78|5/25/2011|2011/02/30|25:00:00|Date",
     "NumFmt(\"Sheet1\", \"A1\") = \"m/d/yyyy\" And NumFmt(\"Sheet1\", \"A3\") = \"mmm-yy\" And "
     "NumFmt(\"Sheet1\", \"A19\") = \"m/d/yyyy\" And "
     "NumFmt(\"Sheet1\", \"A10\") = \"$#,##0\" And NumFmt(\"Sheet1\", \"A12\") = \"0%\" And "
     "NumFmt(\"Sheet1\", \"A14\") = \"#,##0\" And NumFmt(\"Sheet1\", \"A15\") = \"general\""},
    // A negative typed in parentheses shows so, grouped or in dollars, also from an array (the engine
    // showed "-1234" in General and gave dollars its own red format); "(5)" is General, a telephone
    // number text.
    {"Value_NegativesTypedInParentheses",
     "Dim inputs, i As Long, out As String\n"
     "inputs = Array(\"(1,234)\", \"($5.00)\", \"$(5.00)\", \"(1,234.50)\", \"($1,000)\", \"(5)\", \"(555) 123-4567\")\n"
     "For i = 0 To UBound(inputs)\n    Cells(i + 1, 1).Value = inputs(i)\n"
     "    out = out & Cells(i + 1, 1).Value & \" \" & Cells(i + 1, 1).Text & \"|\"\nNext i\n"
     "Range(\"B1:B2\").Value = Application.Transpose(Array(\"(2,500)\", \"($3.50)\"))\n"
     "Probe = out & Range(\"B1\").Text & Range(\"B2\").Text",
     "-1234 (1,234)|-5 ($5.00)|-5 ($5.00)|-1234.5 (1,234.50)|-1000 ($1,000)|-5 -5|(555) 123-4567 (555) 123-4567|"
     "(2,500)($3.50)",
     "NumFmt(\"Sheet1\", \"A1\") = \"#,##0_);(#,##0)\" And Replace(NumFmt(\"Sheet1\", \"A2\"), \"\"\"\", \"\") = \"$#,##0.00_);($#,##0.00)\" And "
     "NumFmt(\"Sheet1\", \"A6\") = \"general\" And V(\"Sheet1\", \"B1\") = -2500"},
    // Excel keeps text begun by a weekday as text, reads "5 PM" and "5 March 2024", and reads an array's
    // typed text as each written alone (the engine made dates of weekdays, kept "5 March 2024" as text and
    // gave an array's cells its own formats: "05/25/11").
    {"Value_TypedInputOfWeekdaysHoursAndArrays",
     "Dim inputs, i As Long, out As String, c\n"
     "inputs = Array(\"Tuesday, March 5, 2024\", \"Tue 3/5/2024\", \"5 PM\", \"5 March 2024\", \"31 Feb 2024\")\n"
     "For i = 0 To UBound(inputs)\n    Cells(i + 1, 1).Value = inputs(i)\nNext i\n"
     "Range(\"A7:G7\").Value = Array(\"$5.50\", \"5/25/2011\", \"25-May\", \"Wed, 3/6/2024\", \"2024/01/05\", "
     "\"Smith\", \"007\")\n"
     "Range(\"A9:B9\").NumberFormat = \"0.0\"\nRange(\"A9:B9\").Value = Array(\"Thu 3/7/2024\", \"7\")\n"
     "For Each c In Union(Range(\"A1:A5\"), Range(\"A7:G7\"), Range(\"A9:B9\"))\n    out = out & c.Text & \"|\"\n"
     "Next c\nProbe = out & TypeName(Range(\"A1\").Value) & TypeName(Range(\"D7\").Value) & "
     "TypeName(Range(\"A9\").Value)",
     "Tuesday, March 5, 2024|Tue 3/5/2024|5 PM|5-Mar-24|31 Feb 2024|$5.50|5/25/2011|25-May|Wed, 3/6/2024|"
     "1/5/2024|Smith|7|Thu 3/7/2024|7.0|StringStringString",
     "TypeName(V(\"Sheet1\", \"A1\")) = \"String\" And NumFmt(\"Sheet1\", \"A3\") = \"h am/pm\" And "
     "NumFmt(\"Sheet1\", \"A4\") = \"d-mmm-yy\" And NumFmt(\"Sheet1\", \"B7\") = \"m/d/yyyy\" And "
     "NumFmt(\"Sheet1\", \"A7\") = \"$#,##0.00\" And NumFmt(\"Sheet1\", \"D7\") = \"general\" And "
     "TypeName(V(\"Sheet1\", \"A9\")) = \"String\" And NumFmt(\"Sheet1\", \"A9\") = \"0.0\""},
    // Numbers alone with "-" or "/" between them as Excel reads them typed, month first (the engine kept
    // "1-2", "3-4-5", "12-34" and "10/2024" as text, and made "13/1" the first of January of next year).
    {"Value_TypedDatesOfNumbersAlone",
     "Dim inputs, i As Long, out As String\n"
     "inputs = Array(\"1-2\", \"3-4-5\", \"12-34\", \"10/2024\", \"13/1\", \"2/30/2024\", \"99-1-1\", \"555-1234\")\n"
     "For i = 0 To UBound(inputs)\n    Cells(i + 1, 1).Value = inputs(i)\n"
     "    out = out & Cells(i + 1, 1).Text & \"|\"\nNext i\nProbe = out & Year(Range(\"A3\").Value)",
     "2-Jan|3/4/2005|Dec-34|Oct-24|13/1|2/30/2024|1/1/1999|555-1234|1934",
     "NumFmt(\"Sheet1\", \"A1\") = \"d-mmm\" And NumFmt(\"Sheet1\", \"A2\") = \"m/d/yyyy\" And "
     "NumFmt(\"Sheet1\", \"A4\") = \"mmm-yy\" And TypeName(V(\"Sheet1\", \"A5\")) = \"String\""},
    // A constant written by Formula or FormulaR1C1 is typed input, as Value's; Formula reads a date as
    // Excel's formula bar shows it, so a copy by formulas keeps the date (the engine wrote "1/15/2024" as
    // its serial number in General and read a date as its number).
    {"Formula_ConstantsAreTypedInput",
     "Range(\"A1\").Formula = \"1/15/2024\"\nRange(\"A2\").FormulaR1C1 = \"12%\"\n"
     "Range(\"A3\").Formula = \"Tue 3/5/2024\"\n"
     "Range(\"A4\").Value = DateSerial(2024, 1, 15) + TimeSerial(14, 30, 0)\n"
     "Range(\"A5\").Formula = Range(\"A4\").Formula\n"
     "Range(\"D1\").Value = DateSerial(2024, 3, 1): Range(\"D2\").Value = \"x\": Range(\"D3\").Formula = \"=D1+1\"\n"
     "Range(\"E1:E3\").Formula = Range(\"D1:D3\").Formula\n"
     "Range(\"A6\").Value = 5: Range(\"A6\").Formula = \"\"\n"
     "Probe = Range(\"A1\").Text & \"|\" & Range(\"A2\").Text & \"|\" & TypeName(Range(\"A3\").Value) & \"|\" & "
     "Range(\"A4\").Formula & \"|\" & Range(\"A5\").Text & \"|\" & Range(\"E1\").Text & \"|\" & "
     "Range(\"E2\").Text & \"|\" & Range(\"E3\").Formula & \"|\" & IsEmpty(Range(\"A6\").Value)",
     "1/15/2024|12%|String|1/15/2024 2:30:00 PM|1/15/2024 14:30|3/1/2024|x|=D1+1|True",
     "NumFmt(\"Sheet1\", \"A1\") = \"m/d/yyyy\" And NumFmt(\"Sheet1\", \"E1\") = \"m/d/yyyy\" And "
     "TypeName(V(\"Sheet1\", \"A3\")) = \"String\""},
    // An error's text written into cells is the error, as Excel makes it (the engine kept the text).
    {"Value_OfAnErrorsText",
     "Range(\"A1\").Value = \"#N/A\"\nRange(\"A2:A3\").Value = \"#div/0!\"\nRange(\"A4\").Value = "
     "\"#hashtag\"\n"
     "Probe = TypeName(Range(\"A1\").Value) & \"|\" & Range(\"A1\").Text & \"|\" & "
     "IsError(Range(\"A3\").Value) & "
     "\"|\" & Range(\"A3\").Text & \"|\" & Range(\"A4\").Value",
     "Error|#N/A|True|#DIV/0!|#hashtag", "IsError(Worksheets(1).Range(\"A1\").Value)"},
    // NumberFormat reads back as Excel spells it (the engine capitalised date codes and colours).
    {"NumberFormat_ReadAsSet",
     "Dim fs, i As Long, out As String\n"
     "fs = Array(\"mmmm d, yyyy\", \"h:mm AM/PM\", \"[Red]0.00\", \"$#,##0.00\", \"0.0%\", \"dd-mmm-yy\", "
     "\"\"\"Day \"\"d\", \"General\", \"[h]:mm:ss\", \"[mm]:ss\")\n"
     "For i = 0 To UBound(fs)\n    Cells(i + 1, 1).NumberFormat = fs(i)\n"
     "    out = out & (Cells(i + 1, 1).NumberFormat = fs(i))\nNext i\n"
     "Probe = out & \" \" & IsNull(Range(\"A1:A2\").NumberFormat)",
     "TrueTrueTrueTrueTrueTrueTrueTrueTrueTrue True", ""},
    // Also read in a With block over the cell, and of a logical cell, which
    // Excel shows in General (the engine read "BOOLEAN" and capitals there).
    {"NumberFormat_ReadInAWithBlockAndOfLogicalCells",
     "Range(\"A1\").Value = True: Range(\"A2\").Value = DateSerial(2024, 3, 15) + TimeSerial(9, 30, 0)\n"
     "Range(\"A3\").Value = \"1/2\"\nDim i As Long\nFor i = 1 To 3\n    With Range(\"A\" & i)\n"
     "        Probe = Probe & .NumberFormat & \"|\"\n    End With\nNext i\nProbe = Probe & "
     "Range(\"A1\").NumberFormat",
     "General|m/d/yyyy h:mm|d-mmm|General", ""},
    // A number format set on a new formula stays (the engine gave the formula
    // its own format when it first computed it, over the one set).
    {"NumberFormat_OfANewFormulaStays",
     "Range(\"A1\").Value = DateSerial(2011, 5, 25)\nRange(\"B1\").Formula = \"=A1\"\n"
     "Range(\"B1\").NumberFormat = \"mmmm d, yyyy\"\nRange(\"B2\").Value = \"=A1+1\"\n"
     "Range(\"B2\").NumberFormat = \"0.00\"\nRange(\"C1:C2\").Formula = \"=$A$1\"\n"
     "Range(\"C1:C2\").NumberFormat = \"0\"\nRange(\"D1\").Formula = \"=A1\"\n"
     "Probe = Range(\"B1\").Text & \"|\" & Range(\"B2\").Text & \"|\" & Range(\"C2\").Text & \"|\" & "
     "Range(\"D1\").Text",
     "May 25, 2011|40689.00|40688|5/25/2011",
     "NumFmt(\"Sheet1\", \"B1\") = \"mmmm d, yyyy\" And NumFmt(\"Sheet1\", \"B2\") = \"0.00\" And "
     "NumFmt(\"Sheet1\", \"C2\") = \"0\" And NumFmt(\"Sheet1\", \"D1\") = \"m/d/yyyy\""},
    // Comments (notes).
    {"AddComment_TextAndCount",
     "Range(\"B2\").AddComment \"Check this\"\nRange(\"C3\").AddComment Text:=\"Second\"\n"
     "Probe = Range(\"B2\").Comment.Text & \" \" & ActiveSheet.Comments.Count",
     "Check this 2",
     "NoteText(\"Sheet1\", \"B2\") = \"Check this\" And NoteText(\"Sheet1\", \"C3\") = \"Second\""},
    // The sheet's notes listed with their cells, as a macro copies them into a table (the engine's
    // collection gave notes without a Parent: 91), by For Each, also into a typed variable, and by
    // number.
    {"Comments_ListedWithTheirCells",
     "Range(\"A1\").AddComment \"First\"\nRange(\"C3\").AddComment \"Third\"\n"
     "Dim cm As Comment, s As String, i As Long\nFor Each cm In ActiveSheet.Comments\n"
     "    s = s & cm.Parent.Address(False, False) & \"=\" & cm.Text & \" \"\nNext cm\n"
     "For i = 1 To Worksheets(\"Sheet1\").Comments.Count\n"
     "    s = s & Worksheets(\"Sheet1\").Comments(i).Parent.Row\nNext i\nProbe = s",
     "A1=First C3=Third 13", ""},
    // Excel's notes are in Tahoma 9, also for text written into them later
    // (the engine's took the workbook's font at 11 pt).
    {"AddComment_InExcelsFontForNotes",
     "Range(\"B2\").AddComment \"Check this\"\nRange(\"C3\").AddComment\nRange(\"C3\").Comment.Text "
     "Text:=\"Later\"\n"
     "Dim n As Comment\nSet n = Range(\"D4\").AddComment(\"Third\")\nProbe = n.Text & \" \" & "
     "ActiveSheet.Comments.Count",
     "Third 3",
     "UBound(Split(PartText(\"xl/comments1.xml\"), \"<rFont val=\"\"Tahoma\"\"/>\")) = 3 And "
     "UBound(Split(PartText(\"xl/comments1.xml\"), \"<sz val=\"\"9\"\"/>\")) = 3 And "
     "UBound(Split(PartText(\"xl/drawings/vmlDrawing1.vml\"), \"fillcolor=\"\"#ffffe1\"\"\")) = 3 And "
     "UBound(Split(PartText(\"xl/drawings/vmlDrawing1.vml\"), \"width:107.95pt;height:59.2pt\")) = 3 And "
     "UBound(Split(PartText(\"xl/drawings/vmlDrawing1.vml\"), \"<v:stroke color=\"\"black\"\"\")) = 3 And "
     "NoteText(\"Sheet1\", \"C3\") = \"Later\""},
    // A note's author is the user's name, as Application.UserName reads it
    // (the engine's notes had none, and UserName failed).
    {"AddComment_ByTheUser",
     "Range(\"B2\").AddComment \"Checked by \" & Application.UserName\n"
     "Probe = (Application.UserName <> \"\") & \" \" & (Range(\"B2\").Comment.Author = Application.UserName) "
     "& "
     "\" \" & (Range(\"B2\").Comment.Text = \"Checked by \" & Application.UserName)",
     "True True True",
     "InStr(PartText(\"xl/comments1.xml\"), \"<author>\" & Sh(\"Sheet1\").getCellRangeByName(\"B2\")"
     ".getAnnotation().getAuthor() & \"</author>\") > 0 And "
     "Trim(Sh(\"Sheet1\").getCellRangeByName(\"B2\").getAnnotation().getAuthor()) <> \"\""},
    {"AddComment_ClearCommentsFirst",
     "Range(\"B2\").AddComment \"old\"\nRange(\"B2\").ClearComments\nRange(\"B2\").AddComment \"new\"\n"
     "Probe = Range(\"B2\").Comment.Text",
     "new", "NoteText(\"Sheet1\", \"B2\") = \"new\""},
    {"AddComment_OnACellWithOneFails",
     "Range(\"B2\").AddComment \"old\"\nOn Error Resume Next\nRange(\"B2\").AddComment \"new\"\n"
     "Probe = (Err.Number <> 0) & \" \" & Range(\"B2\").Comment.Text",
     "True old", ""},

    // Window view settings.
    {"Window_ZoomAndGridlines",
     "ActiveWindow.Zoom = 85\nActiveWindow.DisplayGridlines = False\n"
     "Probe = ActiveWindow.Zoom & \" \" & ActiveWindow.DisplayGridlines",
     "85 False", "PartHas(\"xl/worksheets/sheet1.xml\", \"showGridLines=\"\"false\"\"\")"},
    {"Window_GridlinesShownAgain",
     "ActiveWindow.DisplayGridlines = False\nActiveWindow.DisplayGridlines = True\n"
     "Probe = ActiveWindow.DisplayGridlines",
     "True", "PartHas(\"xl/worksheets/sheet1.xml\", \"showGridLines=\"\"true\"\"\")"},
    // The active sheet's own: another sheet keeps its grid.
    {"Window_GridlinesOfTheActiveSheetOnly",
     "Worksheets.Add After:=Worksheets(1)\nWith ActiveWindow\n    .DisplayGridlines = False\nEnd With\n"
     "Worksheets(1).Activate\nProbe = ActiveSheet.Name & \" \" & Worksheets.Count",
     "Sheet1 2",
     "PartHas(\"xl/worksheets/sheet2.xml\", \"showGridLines=\"\"false\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"showGridLines=\"\"true\"\"\")"},
    // Headings and zeros are the active sheet's own too: the engine's are one
    // setting each, which hid every sheet's.
    {"Window_HeadingsAndZerosOfTheActiveSheetOnly",
     "Worksheets.Add After:=Worksheets(1)\nActiveWindow.DisplayHeadings = False\n"
     "With ActiveWindow\n    .DisplayZeros = False\nEnd With\n"
     "Worksheets(1).Activate\nProbe = ActiveSheet.Name & \" \" & Worksheets.Count",
     "Sheet1 2",
     "PartHas(\"xl/worksheets/sheet2.xml\", \"showRowColHeaders=\"\"false\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"showRowColHeaders=\"\"true\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"showZeros=\"\"false\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"showZeros=\"\"true\"\"\")"},
    // Formulas shown on the active sheet alone (the engine lost them, or showed every sheet's).
    {"Window_FormulasShownOnTheActiveSheetOnly",
     "Worksheets.Add After:=Worksheets(1)\nRange(\"A1\").Formula = \"=1+2\"\nActiveWindow.DisplayFormulas = True\n"
     "Worksheets(1).Activate\nProbe = ActiveSheet.Name",
     "Sheet1",
     "PartHas(\"xl/worksheets/sheet2.xml\", \"showFormulas=\"\"true\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"showFormulas=\"\"false\"\"\")"},
    {"Window_ZoomOfFrozenPanesKeepsTheFreeze",
     ZOOM_LAYOUT(100) "Range(\"B2\").Select\nWith ActiveWindow\n    .FreezePanes = True\n    .Zoom = 90\n"
                      "    Probe = .Zoom & \" \" & .SplitRow & \"x\" & .SplitColumn\nEnd With",
     "90 1x1", "Panes() = \"frozen 1x1\""},
    {"Window_ScrollRow",
     "ActiveWindow.ScrollRow = 10\nActiveWindow.ScrollColumn = 3\n"
     "Probe = ActiveWindow.ScrollRow & \" \" & ActiveWindow.ScrollColumn",
     "10 3", ""},

    // WorksheetFunction over a column with a text cell.
    {"WorksheetFunction_Aggregates",
     "Dim f As WorksheetFunction, r As Range\nSet f = Application.WorksheetFunction\n"
     "Range(\"A1:A5\").Value = Application.Transpose(Array(1, 2, \"x\", 4, 6))\n"
     "Range(\"B1:B5\").Value = Application.Transpose(Array(\"a\", \"b\", \"a\", \"a\", \"b\"))\n"
     "Set r = Range(\"A1:A5\")\n"
     "Probe = f.Sum(r) & \" \" & f.Average(r) & \" \" & f.Max(r) & \" \" & f.Min(r) & \" \" & f.CountA(r) & "
     "\" \" & f.Count(r) & \" \" & f.CountIf(r, \">1\") & \" \" & f.SumIf(Range(\"B1:B5\"), \"a\", r) & \" "
     "\" & "
     "f.CountIf(Range(\"B1:B5\"), \"b\") & \" \" & f.Round(f.Average(Range(\"A1:A2\")), 0)",
     "13 3.25 6 1 5 4 3 5 2 2", ""},
    // Excel 2010's names of the statistics, as assistants write them.
    {"WorksheetFunction_StatisticsByExcel2010sNames",
     "Range(\"A1:A6\").Value = Application.Transpose(Array(1, 2, 2, 3, 4, 6))\n"
     "With Application.WorksheetFunction\n"
     "    Probe = Round(.StDev_S(Range(\"A1:A6\")), 4) & \" \" & Round(.Var_P(Range(\"A1:A6\")), 4)\n"
     "End With\n"
     "Probe = Probe & \" \" & WorksheetFunction.Rank_Eq(4, Range(\"A1:A6\"), 0) & \" \" & "
     "Application.WorksheetFunction.Percentile_Inc(Range(\"A1:A6\"), 0.5) & \" \" & "
     "WorksheetFunction.Mode_Sngl(Range(\"A1:A6\"))",
     "1.7889 2.6667 2 2.5 2", ""},
    // The statistics computed as the sheet's formulas: an error result raises Excel's 1004 (the rank of
    // an empty cell's value, as a loop over a column with gaps meets it; Large past the end; the
    // deviation of one value), where the engine's raised error 1 with its IllegalArgumentException.
    {"WorksheetFunction_StatisticsErrorsRaise1004",
     "Range(\"A1:A5\").Value = Application.Transpose(Array(5, 2, 9, 2, 7))\n"
     "Dim wf As WorksheetFunction, v, t As String: Set wf = Application.WorksheetFunction\n"
     "t = wf.Rank(7, Range(\"A1:A5\")) & \" \" & wf.Rank(7, Range(\"A1:A5\"), 1) & \" \" & wf.Large(Range(\"A1:A5\"), 2) & \" \" & "
     "WorksheetFunction.Quartile(Range(\"A1:A5\"), 1) & \" \" & WorksheetFunction.PercentRank(Range(\"A1:A5\"), 5)\n"
     "On Error Resume Next\n"
     "v = WorksheetFunction.Rank(Range(\"B1\").Value, Range(\"A1:A5\"))\nt = t & \" \" & Err.Number & \" \" & Err.Description\nErr.Clear\n"
     "With Application.WorksheetFunction\n    v = .Large(Range(\"A1:A5\"), 9)\nEnd With\nt = t & \" \" & Err.Number\nErr.Clear\n"
     "v = wf.StDev_S(Range(\"A1\"))\nProbe = t & \" \" & Err.Number & \" \" & Err.Description",
     "2 4 7 2 0.5 1004 Unable to get the Rank property of the WorksheetFunction class 1004 1004 Unable to get "
     "the StDev_S property of the WorksheetFunction class",
     ""},
    // Excel 2010's other dotted names, which the engine's WorksheetFunction lacks ("Property or method
    // not found"), computed as the sheet's formulas; the older names through a variable too.
    {"WorksheetFunction_OtherFunctionsOfExcel2010sNames",
     "Dim wf As WorksheetFunction: Set wf = Application.WorksheetFunction\n"
     "Probe = WorksheetFunction.Ceiling_Math(7.1) & \" \" & WorksheetFunction.Floor_Math(7.9) & \" \" & "
     "WorksheetFunction.NetworkDays_Intl(DateSerial(2024, 1, 1), DateSerial(2024, 1, 31), 1) & \" \" & "
     "CDate(wf.WorkDay_Intl(DateSerial(2024, 1, 5), 1, 11)) & \" \" & wf.Rank_Avg(3, Array(5, 3, 3, 1)) & \" \" & "
     "Round(wf.Norm_S_Dist(1, True), 4) & \" \" & wf.Rank_Eq(3, Array(5, 3, 1))\nOn Error Resume Next\n"
     "Probe = Probe & \" \" & WorksheetFunction.Ceiling_Math(\"x\")\nProbe = Probe & \" \" & Err.Number",
     "8 7 23 1/6/2024 2.5 0.8413 2 1004", ""},
    // The same calls as members of a With block over WorksheetFunction (or a variable holding it):
    // the engine's raised on whole columns, found nothing without an error and lacked the dotted names.
    {"WorksheetFunction_CallsInsideAWithBlock",
     "Range(\"B2:C2\").Value = Array(\"North\", 10): Range(\"B3:C3\").Value = Array(\"South\", 20)\n"
     "Range(\"B4:C4\").Value = Array(\"North\", 5)\n"
     "Dim wf As Object: Set wf = Application.WorksheetFunction\n"
     "With Application.WorksheetFunction\n"
     "    Probe = .SumIf(Range(\"B:B\"), \"North\", Range(\"C:C\")) & \" \" & .CountIfs(Range(\"B:B\"), \"North\") & \" \" & "
     ".Ceiling_Math(17, 5) & \" \" & .Match(\"South\", Range(\"B2:B4\"), 0) & \" \" & .Max(Range(\"C:C\"))\n"
     "End With\n"
     "With wf\n    Probe = Probe & \" \" & .Floor_Math(17, 5) & \" \" & Round(.Effect(0.05, 12), 6)\nEnd With\n"
     "On Error Resume Next\n"
     "With WorksheetFunction\n    Probe = Probe & \" \" & .VLookup(\"West\", Range(\"B2:C4\"), 2, False)\nEnd With\n"
     "Probe = Probe & \" \" & Err.Number",
     "15 2 20 2 20 15 0.051162 1004", ""},
    {"WorksheetFunction_OverEmptyRange",
     "Probe = WorksheetFunction.Sum(Range(\"D1:D9\")) & \" \" & WorksheetFunction.Max(Range(\"D1:D9\")) & "
     "\" \" & WorksheetFunction.CountA(Range(\"D1:D9\"))",
     "0 0 0", ""},
    {"WorksheetFunction_AverageOfNothingFails", "Probe = WorksheetFunction.Average(Range(\"D1:D9\"))",
     "fails: ", ""},

    // A list from another sheet and a custom rule reading it, written as Excel's formulas: the
    // engine's API took "'Price List'!$A$1:$A$3" for an intersection with a name "price list",
    // which Excel cannot read.
    {"Validation_FormulasReachingAnotherSheet",
     "Dim ws As Worksheet: Set ws = Worksheets.Add(After:=Sheets(1))\nws.Name = \"Price List\"\n"
     "ws.Range(\"A1:A3\").Value = Application.Transpose(Array(\"Pen\", \"Ink\", \"Pad\"))\n"
     "With Sheets(1).Range(\"B2:B5\").Validation\n    .Delete\n"
     "    .Add Type:=xlValidateList, Formula1:=\"='Price List'!$A$1:$A$3\"\nEnd With\n"
     "Sheets(1).Range(\"C2:C5\").Validation.Add Type:=xlValidateCustom, "
     "Formula1:=\"=COUNTIF('Price List'!$A$1:$A$3,C2)>0\"\n"
     "Probe = Sheets(1).Range(\"B3\").Validation.Formula1 & \"|\" & Sheets(1).Range(\"C2\").Validation.Formula1",
     "='Price List'!$A$1:$A$3|=COUNTIF('Price List'!$A$1:$A$3,C2)>0",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<formula1>&apos;Price List&apos;!$A$1:$A$3</formula1>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<formula1>COUNTIF(&apos;Price List&apos;!$A$1:$A$3,C2)&gt;0</formula1>\")"},
    // A whole number's bounds reaching another sheet (the engine's own Add took them in its form:
    // saved "MAX('pricing table' $B$2:$B$5)", which Excel cannot read).
    {"Validation_WholeNumberBoundReachingAnotherSheet",
     "Dim p As Worksheet\n"
     "Set p = Worksheets.Add(After:=Worksheets(1))\n"
     "p.Name = \"Pricing Table\"\n"
     "p.Range(\"B2:B5\").Value = 9\n"
     "With Worksheets(1).Range(\"B2:B6\").Validation\n"
     "    .Delete\n"
     "    .Add Type:=xlValidateWholeNumber, AlertStyle:=xlValidAlertStop, Operator:=xlBetween, Formula1:=\"0\", Formula2:=\"=MAX('Pricing Table'!$B$2:$B$5)\"\n"
     "    .ErrorMessage = \"Rolls must be within the pricing table\"\n"
     "End With\n"
     "Worksheets(1).Range(\"C2\").Validation.Add xlValidateWholeNumber, xlValidAlertWarning, xlLessEqual, \"='Pricing Table'!$B$2\"\n"
     "Probe = Worksheets(1).Range(\"B2\").Validation.Formula2 & \" \" & Worksheets(1).Range(\"B6\").Validation.Type & \" \" & Worksheets(1).Range(\"B6\").Validation.Operator & \" \" & Worksheets(1).Range(\"B6\").Validation.ShowError & \" \" & Worksheets(1).Range(\"C2\").Validation.Formula1 & \" \" & Worksheets(1).Range(\"C2\").Validation.AlertStyle",
     "=MAX('Pricing Table'!$B$2:$B$5) 1 1 True ='Pricing Table'!$B$2 2",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<formula2>MAX(&apos;Pricing Table&apos;!$B$2:$B$5)</formula2>\")"},
    // Validation.Add of the kinds beside lists.
    {"Validation_DecimalBetween",
     "With Range(\"A1:A3\").Validation\n    .Delete\n    .Add Type:=xlValidateDecimal, "
     "AlertStyle:=xlValidAlertStop, Operator:=xlBetween, Formula1:=\"0\", Formula2:=\"500\"\n"
     "    .ErrorMessage = \"0 to 500\"\nEnd With\nProbe = Range(\"A2\").Validation.Formula2",
     "500",
     "ValidationType(\"Sheet1\", \"A3\") = 2 And Cell(\"Sheet1\", \"A1\").Validation.getOperator() = 7"},
    {"Validation_TextLengthPositional",
     "Range(\"B1\").Validation.Add xlValidateTextLength, xlValidAlertStop, xlLessEqual, \"5\"\nProbe = True",
     "True",
     "ValidationType(\"Sheet1\", \"B1\") = 5 And Cell(\"Sheet1\", \"B1\").Validation.getOperator() = 6 And "
     "Cell(\"Sheet1\", \"B1\").Validation.getFormula1() = \"5\""},
    {"Validation_WholeNumberGreater",
     "Range(\"C1\").Validation.Add Type:=xlValidateWholeNumber, Operator:=xlGreater, Formula1:=\"10\"\n"
     "Probe = True",
     "True",
     "ValidationType(\"Sheet1\", \"C1\") = 1 And Cell(\"Sheet1\", \"C1\").Validation.getOperator() = 3"},
    // Each kind of rule added shows its error alert and input message, as Excel's Add makes it (the
    // engine's left both off for whole numbers and lists, so Excel took any entry into the cells);
    // ShowInput set is the input message's (the engine's set whether blanks are ignored), and
    // InCellDropdown set hides the list's arrow (the engine's set nothing); AlertStyle read in a
    // With block over the validation (438).
    {"Validation_AddedWithItsAlertAndMessageOn",
     "Range(\"C1:C5\").Validation.Add Type:=xlValidateWholeNumber, AlertStyle:=xlValidAlertStop, "
     "Operator:=xlBetween, Formula1:=\"1\", Formula2:=\"100\"\n"
     "Range(\"D1:D5\").Validation.Add Type:=xlValidateList, Formula1:=\"=$A$1:$A$5\"\n"
     "With Range(\"E1:E5\").Validation\n    .Add Type:=xlValidateDecimal, Operator:=xlGreater, Formula1:=\"0\"\n"
     "    .ErrorTitle = \"Bad\"\nEnd With\n"
     "With Range(\"F1\").Validation\n    .Add xlValidateList, , , \"Yes,No\"\n    .ShowInput = False\n"
     "    .InCellDropdown = False\n    x = .AlertStyle\nEnd With\n"
     "Probe = Range(\"C1\").Validation.ShowError & Range(\"C1\").Validation.ShowInput & "
     "Range(\"C1\").Validation.IgnoreBlank & Range(\"D1\").Validation.ShowError & Range(\"D1\").Validation.ShowInput & "
     "Range(\"E1\").Validation.ShowInput & Range(\"F1\").Validation.ShowError & Range(\"F1\").Validation.ShowInput & Range(\"F1\").Validation.IgnoreBlank & Range(\"F1\").Validation.InCellDropdown & x",
     "TrueTrueTrueTrueTrueTrueTrueFalseTrueFalse1",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"showErrorMessage=\"\"true\"\" showInputMessage=\"\"true\"\" "
     "sqref=\"\"C1:C5\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", \"showErrorMessage=\"\"true\"\" "
     "showInputMessage=\"\"true\"\" sqref=\"\"D1:D5\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"showDropDown=\"\"true\"\" showErrorMessage=\"\"true\"\" showInputMessage=\"\"false\"\" sqref=\"\"F1\"\"\") And "
     "Range(\"C2\").Validation.ShowError"},
    // Validation.Modify changes what it is given and keeps the rest (the messages, titles and
    // switches; the type and bounds left out), also in a With block and by position (438 before).
    {"Validation_ModifyKeepsWhatItIsNotGiven",
     "With Range(\"B1:B5\").Validation\n    .Add Type:=xlValidateList, Formula1:=\"Yes,No\"\n"
     "    .InputTitle = \"Pick\"\n    .ErrorMessage = \"Only these\"\nEnd With\n"
     "Range(\"B1:B5\").Validation.Modify Type:=xlValidateList, AlertStyle:=xlValidAlertWarning, "
     "Formula1:=\"Yes,No,Maybe\"\n"
     "Range(\"C1:C5\").Validation.Add Type:=xlValidateWholeNumber, Operator:=xlBetween, Formula1:=\"1\", "
     "Formula2:=\"10\"\nWith Range(\"C1:C5\").Validation\n"
     "    .Modify Type:=xlValidateWholeNumber, Operator:=xlGreater, Formula1:=\"100\"\nEnd With\n"
     "Range(\"D1\").Validation.Add Type:=xlValidateWholeNumber, Operator:=xlBetween, Formula1:=\"1\", "
     "Formula2:=\"10\"\nRange(\"D1\").Validation.Modify xlValidateDecimal, xlValidAlertStop, xlLess, \"2.5\"\n"
     "Probe = Range(\"B2\").Validation.Formula1 & \"|\" & Range(\"B2\").Validation.InputTitle & \"|\" & "
     "Range(\"B2\").Validation.ErrorMessage & \"|\" & Range(\"B2\").Validation.AlertStyle & \"|\" & "
     "Range(\"C3\").Validation.Operator & \"|\" & Range(\"C3\").Validation.Formula1 & \"|\" & "
     "Range(\"D1\").Validation.Type & \"|\" & Range(\"D1\").Validation.Operator & \"|\" & "
     "Range(\"D1\").Validation.Formula1 & \"|\" & Range(\"C3\").Validation.ShowError",
     "Yes,No,Maybe|Pick|Only these|2|5|100|2|6|2.5|True",
     "Range(\"B2\").Validation.Formula1 & \"|\" & Range(\"C1\").Validation.Formula1 & \"|\" & "
     "Range(\"D1\").Validation.Type = \"Yes,No,Maybe|100|2\""},

    // Application.Transpose: a list becomes a column, a column a list, a block turns over.
    {"Transpose_MixedListIntoAColumn",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(\"Name\", 2, \"x\", 4.5))\n"
     "Probe = Range(\"A1\").Value & \" \" & Range(\"A2\").Value & \" \" & Range(\"A3\").Value & \" \" & "
     "Range(\"A4\").Value",
     "Name 2 x 4.5", "V(\"Sheet1\", \"A3\") = \"x\" And V(\"Sheet1\", \"A4\") = 4.5"},
    {"Transpose_ShapesOfTheResult",
     "Dim v, w, b\nRange(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 3))\n"
     "v = Application.Transpose(Array(1, 2, 3))\nw = WorksheetFunction.Transpose(Range(\"A1:A3\"))\n"
     "Range(\"C1:D2\").Value = 7: Range(\"D1\").Value = \"t\"\nb = "
     "Application.WorksheetFunction.Transpose(Range(\"C1:D2\").Value)\n"
     "Probe = UBound(v, 1) & \"x\" & UBound(v, 2) & \" \" & LBound(w) & \"-\" & UBound(w) & \" \" & w(3) & "
     "\" \" & b(2, 1)",
     "3x1 1-3 3 t", ""},
    {"Transpose_RowIntoAColumn",
     "Range(\"A1:C1\").Value = Array(\"a\", 1, \"b\")\nRange(\"E1:E3\").Value = "
     "Application.Transpose(Range(\"A1:C1\").Value)\n"
     "Probe = Range(\"E1\").Value & Range(\"E2\").Value & Range(\"E3\").Value",
     "a1b", ""},
    // A list of lists: each list a column, and transposed twice a row (the
    // idiom that writes a table from Array(Array(…), …); the engine wrote nothing).
    {"Transpose_ListOfLists",
     "Dim data\ndata = Array(Array(\"m\", \"v\"), Array(\"a\", 1), Array(\"b\", 2), Array(\"c\", 3))\n"
     "Range(\"A1:B4\").Value = Application.Transpose(Application.Transpose(data))\n"
     "Range(\"D1:G2\").Value = Application.Transpose(data)\n"
     "Probe = Range(\"A1\").Value & Range(\"B1\").Value & Range(\"A4\").Value & Range(\"B4\").Value & \" \" "
     "& "
     "Range(\"E1\").Value & Range(\"G2\").Value",
     "mvc3 a3", "V(\"Sheet1\", \"B4\") = 3 And V(\"Sheet1\", \"A4\") = \"c\""},

    // Range.Find and FindNext, looping round the matches as generated code does.
    // Find without After begins after the range's first cell, as Excel's
    // does (the engine's found the first cell first).
    {"Find_BeginsAfterTheFirstCell",
     "Range(\"A1:A6\").Value = Application.Transpose(Array(\"b\", \"a\", \"b\", \"c\", \"a\", \"b\"))\n"
     "Probe = Range(\"A1:A6\").Find(\"b\").Address & \" \" & Columns(1).Find(What:=\"b\", "
     "LookAt:=xlWhole).Row & "
     "\" \" & Range(\"A1:A6\").Find(\"b\", After:=Range(\"A6\")).Address & \" \" & "
     "Range(\"A1:A2\").Find(\"b\").Address & \" \" & Range(\"A1:A6\").Find(\"c\").Address & \" \" & "
     "(Range(\"A1:A6\").Find(\"z\") Is Nothing)",
     "$A$3 3 $A$1 $A$1 $A$4 True", ""},
    {"FindNext_WholeCellsInAColumn", FIND_LOOP("x", "xlWhole", "False"), "$A$3 $A$7 $A$9 ", ""},
    {"FindNext_PartOfCells", FIND_LOOP("x", "xlPart", "False"), "$A$3 $A$5 $A$7 $A$9 ", ""},
    {"FindNext_MatchCase", FIND_LOOP("X", "xlWhole", "True"), "$A$9 ", ""},
    {"FindNext_NothingFound", FIND_LOOP("none", "xlPart", "False"), "", ""},
    {"FindNext_AfterACellWrapsRound",
     FIND_DATA "Set c = Columns(1).Find(What:=\"x\", LookAt:=xlWhole)\n"
               "Probe = Columns(1).FindNext(Range(\"A9\")).Address & \" \" & "
               "Columns(1).FindNext(Range(\"A3\")).Address",
     "$A$3 $A$7", ""},
    // A date is found as Excel finds it, a Date or its text "m/d/yyyy", by
    // values or by formulas (the engine's search found no Date and no text
    // without the leading zeros of its "01/15/2024"); wildcards with "~"
    // before a character meant as itself; columns first and backwards; LookAt
    // and SearchOrder left out are the last Find's, as in Excel (the backward
    // search goes by columns too). The text function of the same name stays
    // itself.
    {"Find_DatesWildcardsAndOrders",
     "Range(\"A1:A6\").Value = Application.Transpose(Array(\"Day\", DateSerial(2024, 1, 15), "
     "DateSerial(2024, 2, 1), \"ab\", \"a*b\", \"axxb\"))\n"
     "Range(\"C2,C5,E3\").Value = \"x\"\n"
     "Dim f As Range\n"
     "Probe = Columns(1).Find(What:=DateSerial(2024, 2, 1), LookIn:=xlValues, LookAt:=xlWhole).Address(0, 0)\n"
     "Probe = Probe & \" \" & Columns(1).Find(\"1/15/2024\", LookIn:=xlFormulas, LookAt:=xlWhole).Address(0, 0)\n"
     "Probe = Probe & \" \" & Columns(1).Find(\"a~*b\", LookAt:=xlWhole).Address(0, 0)\n"
     "Probe = Probe & \" \" & Columns(1).Find(\"a?b\", LookAt:=xlWhole).Address(0, 0)\n"
     "Probe = Probe & \" \" & Columns(1).Find(\"x*b\", LookAt:=xlPart).Address(0, 0)\n"
     "Set f = Range(\"C1:E6\").Find(\"x\", SearchOrder:=xlByColumns)\n"
     "Probe = Probe & \" \" & f.Address(0, 0) & \" \" & Range(\"C1:E6\").FindNext(f).Address(0, 0)\n"
     "Set f = Range(\"C1:E6\").Find(\"x\", SearchDirection:=xlPrevious)\n"
     "Probe = Probe & \" \" & f.Address(0, 0) & \" \" & "
     "Range(\"C1:E6\").Find(\"x\", After:=f, SearchDirection:=xlPrevious).Address(0, 0)\n"
     "Probe = Probe & \" \" & (Columns(1).Find(DateSerial(2024, 3, 1)) Is Nothing)\n"
     "Probe = Probe & \" \" & WorksheetFunction.Find(\"x\", \"axb\") & Application.Find(\"b\", \"ab\")\n"
     "Probe = Probe & \" \" & Columns(1).Find(\"ab\", LookAt:=xlWhole).Address(0, 0) & \" \" & "
     "Columns(1).Find(\"a*b\").Address(0, 0) & \" \" & (Columns(1).Find(\"b\") Is Nothing)",
     "A3 A2 A5 A5 A6 C2 C5 E3 C5 True 22 A4 A4 True", ""},
};

ORV_MEMBER_SUITE(Members, kCases);

} // namespace
