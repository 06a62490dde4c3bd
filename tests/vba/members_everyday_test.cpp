// Members assistants use every day for conditional formats, links, pivots,
// frozen panes and charts, each held to Excel's result in the saved,
// reopened file (see member_probe.h); MEMBERS.md lists the same members.
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Numbers 1..6 in A1:A6 under no header.
#define NUMBERS "Range(\"A1:A6\").Value = Application.Transpose(Array(1, 2, 3, 4, 5, 6))\n"

// Sales in A1:C7: Region, Product, Revenue; regions East (3 rows), West (2), North (1).
#define SALES                                                                                                \
    "Dim pc As PivotCache, pt As PivotTable\n"                                                               \
    "Range(\"A1:C1\").Value = Array(\"Region\", \"Product\", \"Revenue\")\n"                                 \
    "Range(\"A2:C2\").Value = Array(\"East\", \"Pen\", 10): Range(\"A3:C3\").Value = Array(\"West\", "       \
    "\"Pen\", 20)\n"                                                                                         \
    "Range(\"A4:C4\").Value = Array(\"East\", \"Ink\", 30): Range(\"A5:C5\").Value = Array(\"North\", "      \
    "\"Ink\", 40)\n"                                                                                         \
    "Range(\"A6:C6\").Value = Array(\"East\", \"Pen\", 50): Range(\"A7:C7\").Value = Array(\"West\", "       \
    "\"Ink\", 60)\n"                                                                                         \
    "Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range(\"A1:C7\"))\n"

// A pie chart object over three items, Item/Qty in A1:B4 and Price in D1:D4.
#define PIE                                                                                                  \
    "Dim co As ChartObject\n"                                                                                \
    "Range(\"A1:B1\").Value = Array(\"Item\", \"Qty\"): Range(\"D1\").Value = \"Price\"\n"                   \
    "Range(\"A2:B2\").Value = Array(\"x\", 1): Range(\"A3:B3\").Value = Array(\"y\", 2)\n"                   \
    "Range(\"A4:B4\").Value = Array(\"z\", 3): Range(\"D2:D4\").Value = 5\n"                                 \
    "Set co = ActiveSheet.ChartObjects.Add(10, 20, 300, 200)\n"

const MemberCase kCases[] = {
    // The accounting format the macros of reports write, saved as Excel spells it ("$" and "-" quoted,
    // the bracket escaped: the engine wrote `_(\\$* \\-??_)`), and a date's cells by Excel's built-in id.
    {"NumberFormat_AccountingSavedAsExcelSpellsIt",
     "Range(\"A1\").Value = 1234.5\nRange(\"A1:A2\").NumberFormat = \"_($* #,##0.00_);_($* (#,##0.00);_($* \"\"-\"\"??_);_(@_)\"\nRange(\"B1\").Value = DateSerial(2024, 1, 15)\nProbe = Range(\"A1\").Text & \"|\" & Range(\"B1\").Text",
     " $1,234.50 |1/15/2024",
     "PartHas(\"xl/styles.xml\", \"formatCode=\"\"_(&quot;$&quot;* #,##0.00_);_(&quot;$&quot;* \\(#,##0.00\\);_(&quot;$&quot;* &quot;-&quot;??_);_(@_)\"\"\") And PartHas(\"xl/styles.xml\", \"<xf numFmtId=\"\"14\"\"\") And Not PartHas(\"xl/styles.xml\", \"\\$*\")"},
    // Locale tags as Excel 365 and its recorder write them ("Long Date" is [$-x-sysdate]): the engine
    // refused them with an internal exception; they are the locales' numbers Excel's files hold.
    {"NumberFormat_LocaleTagsAsExcel365WritesThem",
     "Range(\"A1:A3\").Value = DateSerial(2024, 3, 5)\nRange(\"A1\").NumberFormat = \"[$-en-US]mmmm d\"\n"
     "Range(\"A2\").NumberFormat = \"[$-x-sysdate]dddd, mmmm dd, yyyy\"\n"
     "Range(\"A3\").NumberFormat = \"[$-de-DE]d. mmmm yyyy\"\n"
     "Probe = Range(\"A1\").Text & \"|\" & Range(\"A2\").Text & \"|\" & Range(\"A3\").Text & \"|\" & \"[$-en-US]\"",
     "March 5|Tuesday, March 5, 2024|5. M\xC3\xA4rz 2024|[$-en-US]",
     "PartHas(\"xl/styles.xml\", \"formatCode=\"\"[$-F800]dddd, mmmm dd, yyyy\"\"\") And "
     "PartHas(\"xl/styles.xml\", \"[$-409]mmmm d\")"},
    // Formats of the macro's own are saved as it wrote them, as Excel keeps them (the engine respelled
    // them: `\\$#,##0.00`, `yyyy\\-mm\\-dd`, `#,##0.00" USD"`).
    {"NumberFormat_OwnFormatsSavedAsWritten",
     "Range(\"A1:A3\").Value = 1234.5\nRange(\"A1\").NumberFormat = \"$#,##0.00\"\n"
     "Range(\"A2\").NumberFormat = \"yyyy-mm-dd\"\nRange(\"A3\").NumberFormat = \"#,##0.00 \"\"USD\"\"\"\n"
     "Probe = Range(\"A1\").Text & \"|\" & Range(\"A3\").Text",
     "$1,234.50|1,234.50 USD",
     "PartHas(\"xl/styles.xml\", \"formatCode=\"\"$#,##0.00\"\"\") And PartHas(\"xl/styles.xml\", "
     "\"formatCode=\"\"yyyy-mm-dd\"\"\") And PartHas(\"xl/styles.xml\", \"formatCode=\"\"#,##0.00 "
     "&quot;USD&quot;\"\"\")"},
    // Dates in an array written into General cells show as dates, as one date alone does (the engine
    // wrote serial numbers in General): a row of values, a two-dimensional array, cells copied by
    // value; a cell of a format of its own keeps it.
    {"Value_ArraysOfDatesShowAsDates",
     "Dim a(1 To 2, 1 To 2)\n"
     "Range(\"A1:C1\").Value = Array(DateSerial(2024, 1, 15), \"North\", 1200)\n"
     "a(1, 1) = DateSerial(2024, 3, 1) + TimeSerial(9, 30, 0): a(1, 2) = 5: a(2, 1) = \"x\": a(2, 2) = "
     "TimeSerial(8, 0, 0)\n"
     "Range(\"A3:B4\").Value = a\nRange(\"D1\").NumberFormat = \"yyyy-mm-dd\"\n"
     "Range(\"D1:E1\").Value = Range(\"A1:B1\").Value\n"
     "Dim col(1 To 5, 1 To 1)\ncol(1, 1) = DateSerial(2024, 5, 1): col(2, 1) = DateSerial(2024, 5, 2)\n"
     "col(3, 1) = \"none\": col(4, 1) = DateSerial(2024, 5, 4) + TimeSerial(12, 0, 0)\n"
     "col(5, 1) = DateSerial(2024, 5, 5)\nRange(\"G1:G5\").Value = col\n"
     "Probe = Range(\"A1\").Text & \"|\" & Range(\"C1\").Text & \"|\" & Range(\"A3\").Text & \"|\" & "
     "Range(\"B4\").Text & \"|\" & Range(\"D1\").Text & \"|\" & IsDate(Range(\"A1\").Value) & \"|\" & "
     "Range(\"G2\").Text & \"|\" & Range(\"G4\").Text & \"|\" & Range(\"G5\").Text",
     "1/15/2024|1200|3/1/2024 9:30|8:00:00 AM|2024-01-15|True|5/2/2024|5/4/2024 12:00|5/5/2024",
     "NumFmt(\"Sheet1\", \"A1\") = \"m/d/yyyy\" And NumFmt(\"Sheet1\", \"B1\") = \"general\" And "
     "NumFmt(\"Sheet1\", \"A3\") = \"m/d/yyyy h:mm\" And NumFmt(\"Sheet1\", \"A4\") = \"general\" And "
     "NumFmt(\"Sheet1\", \"G3\") = \"general\""},
    // The cells' default member written as .Value writes it: dates show as dates, a row of values and
    // an error's text as with .Value (the engine wrote the bare serial number in General).
    {"Value_WrittenAsTheDefaultMember",
     "Dim d As Date\nd = DateSerial(2024, 2, 2)\nCells(1, 1) = DateSerial(2024, 1, 15)\nRange(\"B1\") = d\n"
     "Range(\"C1:D1\") = Array(d, 3)\nRange(\"A2\").Offset(0, 1) = \"#N/A\"\n"
     "With ActiveSheet\n    .Cells(3, 1) = d\n    .Range(\"B3\").Resize(1, 2) = 7\nEnd With\n"
     "Probe = Range(\"A1\").Text & \"|\" & Range(\"B1\").Text & \"|\" & Range(\"C1\").Text & \"|\" & "
     "Range(\"D1\").Text & \"|\" & IsError(Range(\"B2\").Value) & \"|\" & Range(\"A3\").Text & \"|\" & "
     "Range(\"C3\").Value",
     "1/15/2024|2/2/2024|2/2/2024|3|True|2/2/2024|7",
     "NumFmt(\"Sheet1\", \"A1\") = \"m/d/yyyy\" And NumFmt(\"Sheet1\", \"D1\") = \"general\""},
    // Conditional compilation takes Excel's branches on 64-bit Windows (the engine ran every branch:
    // "vba7 old win64 mac").
    {"Language_ConditionalCompilationTakesExcelsBranches",
     "Dim s As String\n#If VBA7 Then\ns = \"vba7\"\n#Else\ns = \"old\"\n#End If\n"
     "#If Win64 Then\ns = s & \" win64\"\n#End If\n#If Mac Then\ns = s & \" mac\"\n#End If\nProbe = s",
     "vba7 win64", ""},
    // Today's date written as a call's argument in a procedure that declares and sets a sheet
    // variable: the engine's Basic failed to compile the macro.
    {"Language_TodaysDateBesideASheetVariable",
     "Dim ws As Worksheet\nRange(\"A2\").Value = Date\nSet ws = ActiveSheet\nws.Range(\"A3\").Value = Date + 1\n"
     "Probe = (Range(\"A2\").Value = Date) & \" \" & (ws.Range(\"A3\").Value - Range(\"A2\").Value) & \" \" & "
     "(Date() = Date) & \" \" & Range(\"A2\").NumberFormat",
     "True 1 True m/d/yyyy", ""},
    // The cells' default member compared, as macros find a column by its header or test a flag: a
    // header under an accounting format, whose text section pads it on screen, compares as its text and
    // a TRUE as True (the engine compared " Sales " and 1), in If, Do While, Select Case and of a Range
    // variable.
    {"Value_ComparedAsTheDefaultMember",
     "Dim c As Range, n As Long, r As Long, s As String\n"
     "Range(\"A1:C1\").Value = Array(\"Week\", \"Sales\", True)\nRange(\"A2\").Value = \"x\"\n"
     "Range(\"A1:B1\").NumberFormat = \"_($* #,##0.00_);_($* (#,##0.00);_($* \"\"-\"\"??_);_(@_)\"\n"
     "For Each c In Range(\"A1:C1\")\n    If c = \"Sales\" Then n = c.Column\nNext c\n"
     "If Cells(1, 3) = True Then s = \"flag \"\n"
     "r = 1\nDo While ActiveSheet.Cells(r, 1) <> \"\"\n    r = r + 1\nLoop\n"
     "Select Case Range(\"A1\")\n    Case \"Week\": s = s & \"week \"\nEnd Select\n"
     "Dim d As Object, h, hs(1)\nSet d = CreateObject(\"Scripting.Dictionary\")\nd(Range(\"B1\").Value) = 2\n"
     "h = Range(\"B1\")\nhs(1) = Cells(1, 2)\n"
     "Probe = n & \" \" & s & r & \" \" & (Range(\"B1\") = \"Sales\") & \" [\" & Range(\"B1\").Text & \"] \" & d.Exists(\"Sales\") & "
     "\" [\" & h & \"|\" & hs(1) & \"] \" & Len(Range(\"B1\")) & UCase(Cells(1, 2))",
     "2 flag week 3 True [ Sales ] True [Sales|Sales] 5SALES", ""},
    // The workbook's Normal style is the engine's default style: its font is every plain cell's, and
    // the saved file's first font (there was no "Normal": "Subscript out of range").
    {"Workbook_NormalStyleFont",
     "With ActiveWorkbook.Styles(\"Normal\").Font\n    .Name = \"Arial\"\n    .Size = 10\nEnd With\n"
     "Range(\"A1\").Value = \"x\"\nProbe = Range(\"A1\").Font.Name & \" \" & Range(\"B2\").Font.Size & \" \" "
     "& "
     "ActiveWorkbook.Styles(\"normal\").Font.Name",
     "Arial 10 Arial",
     "Mid(PartText(\"xl/styles.xml\"), InStr(PartText(\"xl/styles.xml\"), \"<font>\"), 90) Like "
     "\"<font><sz val=\"\"10\"\"/>*<name val=\"\"Arial\"\"/>*\""},
    // Formulas entered in General cells show a date, a date and time or a time result as Excel
    // formats them (the engine's own defaults read "02/14/24", "02:05:00 PM"), and a percentage in
    // the format of the first cell they read (the engine's 0.00%), by every way of writing a
    // formula; a cell of a format of its own keeps it, other results stay General.
    {"Formula_ResultsFormattedAsExcelFormatsThem",
     "Range(\"A1\").Value = DateSerial(2024, 1, 15)\nRange(\"A2\").Formula = \"=A1+30\"\n"
     "Range(\"A3\").Formula = \"=NOW()\"\nRange(\"A4\").Formula = \"=TIME(14,5,0)\"\n"
     "Range(\"A5\").NumberFormat = \"mm/dd/yy\": Range(\"A5\").Formula = \"=A1\"\n"
     "Range(\"B1:B3\").Formula = \"=DATE(2024,ROW(),1)\"\nCells(4, 2).Value = \"=B1+1\"\n"
     "Range(\"C1\").FormulaR1C1 = \"=RC[-2]+1\"\nRange(\"C2\").Formula = \"=YEAR(A1)\"\n"
     "Range(\"D1:D2\").Value = 0.25: Range(\"D1:D2\").NumberFormat = \"0.0%\"\n"
     "Range(\"D3\").Formula = \"=AVERAGE(D1:D2)\": Range(\"D4\").Formula = \"=D1+Sheet1!$D$2\"\n"
     "Probe = Range(\"A2\").Text & \"|\" & Range(\"A4\").Text & \"|\" & Range(\"A5\").Text & \"|\" & "
     "Range(\"B3\").Text & \"|\" & Range(\"B4\").Text & \"|\" & Range(\"C1\").Text & \"|\" & "
     "Range(\"C2\").Text & \"|\" & Range(\"D3\").Text & \"|\" & Range(\"D4\").Text",
     "2/14/2024|2:05 PM|01/15/24|3/1/2024|1/2/2024|1/16/2024|2024|25.0%|50.0%",
     "NumFmt(\"Sheet1\", \"A2\") = \"m/d/yyyy\" And NumFmt(\"Sheet1\", \"A3\") = \"m/d/yyyy h:mm\" And "
     "NumFmt(\"Sheet1\", \"A4\") = \"h:mm am/pm\" And NumFmt(\"Sheet1\", \"B2\") = \"m/d/yyyy\" And "
     "NumFmt(\"Sheet1\", \"C2\") = \"general\""},
    // Columns fitted to their contents, the empty ones left at the standard width (the engine gave them
    // its own, 10.43, across the sheet), also within a range's rows.
    {"Columns_AutoFitLeavesEmptyColumns",
     "Range(\"A1:B2\").Value = \"hello there\": Range(\"D1\").Value = 1\nColumns.AutoFit\n"
     "Worksheets.Add\nRange(\"A1\").Value = \"hello there\"\nRange(\"A1:C1\").Columns.AutoFit\n"
     "Cells.EntireColumn.AutoFit\n"
     "Probe = Columns(2).ColumnWidth & \"|\" & (Columns(1).ColumnWidth > 8.43) & \"|\" & "
     "Worksheets(2).Columns(3).ColumnWidth & \"|\" & Worksheets(2).Columns(10).ColumnWidth & \"|\" & "
     "Worksheets(2).StandardWidth & \"|\" & (Worksheets(2).Columns(2).ColumnWidth > 8.43)",
     "8.43|True|8.43|8.43|8.43|True",
     "ColWidthOf(\"Sheet1\", 3) = ColWidthOf(\"Sheet1\", 300) And ColWidthOf(\"Sheet2\", 2) = "
     "ColWidthOf(\"Sheet2\", 300)"},
    // Wrapped cells fitted as Excel fits them, to their text unwrapped: the engine fitted them to their
    // narrowest wrap (a column of dates four characters wide, showing ###, and a note one word wide).
    // Numbers never wrap in Excel; their column is left room enough that the engine shows them on one
    // line too (its rows of dates had grown to two lines). The cells stay wrapped.
    {"Columns_AutoFitOfWrappedCellsAsExcelFitsThem",
     "Dim r As Long\nRange(\"A1:B1\").Value = Array(\"Date\", \"Note\")\n"
     "For r = 2 To 6\n    Cells(r, 1).Value = DateSerial(2019, 12, 20 + r)\nNext r\n"
     "Range(\"B2\").Value = \"Quarterly summary of the expenses\"\n"
     "With Range(\"A2:B6\")\n    .NumberFormat = \"d-mmm-yy\"\n    .Font.Name = \"Arial\"\n    .Font.Size = 10\n"
     "    .WrapText = True\nEnd With\nRange(\"A1:B6\").Columns.AutoFit\n"
     "Probe = Range(\"A2\").Text & \"|\" & (Columns(1).ColumnWidth > 8) & \"|\" & (Columns(2).ColumnWidth > 20) & "
     "\"|\" & Range(\"A2\").WrapText & \"|\" & Range(\"B2\").WrapText",
     "22-Dec-19|True|True|True|True",
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"2\"\" customFormat=\"\"false\"\" ht=\"\"2\")"},
    // A wrapped header row fitted: each header on one line, as Excel fits it, so the row stays one
    // line high (the engine draws text wider than Excel measures it, and broke every header the fit
    // left no room to spare: the row stood two lines high in the saved file).
    {"Columns_AutoFitOfWrappedHeadersKeepsThemOnOneLine",
     "Range(\"A1:E1\").Value = Array(\"Year\", \"Net Sales\", \"COGS\", \"Operating Expenses\", \"Tax Expense\")\n"
     "Range(\"A2:E2\").Value = Array(2015, 74000, 29855, 37322, 1364.6)\n"
     "With Range(\"A1:E1\")\n    .Font.Bold = True\n    .WrapText = True\nEnd With\nDim h\nh = Rows(1).RowHeight\n"
     "Columns(\"A:E\").AutoFit\n"
     "Probe = (h > 20) & \"|\" & (Rows(1).RowHeight < 16) & \"|\" & "
     "(Columns(4).ColumnWidth > 16) & \"|\" & (Columns(4).ColumnWidth < 21) & \"|\" & Range(\"D1\").WrapText",
     "True|True|True|True|True",
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"1\"\" customFormat=\"\"false\"\" ht=\"\"2\")"},
    // A column is fitted to at most Excel's widest, 255 characters, also over a wrapped cell (the
    // engine's fit of 600 letters was 311 characters wide, which a macro cannot set).
    {"Columns_AutoFitAtMostExcelsWidest",
     "Range(\"A1\").Value = String(600, \"w\")\n"
     "Range(\"B1\").Value = String(600, \"w\"): Range(\"B1\").WrapText = True\nRange(\"C1\").Value = \"short\"\n"
     "Columns(\"A:C\").AutoFit\n"
     "Probe = Columns(1).ColumnWidth & \"|\" & Columns(2).ColumnWidth & \"|\" & (Columns(3).ColumnWidth < 8)",
     "255|255|True", ""},
    // Rows fitted to their contents, through the whole sheet after its font changed, within a range's
    // rows and in each form the macros write.
    {"Rows_AutoFitOfTheWholeSheet",
     "Range(\"A1:A3\").Value = \"x\": Rows(2).RowHeight = 9: Rows(3).RowHeight = 40\nCells.Font.Size = 10\n"
     "Range(\"A2\").Font.Size = 20\nRows.AutoFit\nProbe = (Rows(2).RowHeight > 20) & \" \" & (Rows(3).RowHeight < 16)\n"
     "Range(\"A2\").Font.Size = 10\nActiveSheet.Cells.EntireRow.AutoFit\nRows(3).RowHeight = 40\n"
     "Range(\"A1:A2\").Rows.AutoFit\nProbe = Probe & \" \" & (Rows(2).RowHeight < 16) & \" \" & Rows(3).RowHeight",
     "True True True 40", ""},
    // Excel's fit leaves no room for a filter's or a table's buttons: a column under a button is as
    // wide as one without (the engine's were some three characters wider), and the filter keeps its
    // buttons, its criteria and the rows it hides.
    {"Columns_AutoFitLeavesNoRoomForFilterButtons",
     "Range(\"A1:C1\").Value = Array(\"Quantity\", \"Name\", \"Quantity\")\n"
     "Range(\"A2:C2\").Value = Array(5, \"x\", 5): Range(\"A3:C3\").Value = Array(7, \"y\", 7)\n"
     "Range(\"E1:E3\").Value = Application.Transpose(Array(\"Quantity\", 5, 7))\n"
     "Range(\"A1:B3\").AutoFilter Field:=1, Criteria1:=\">6\"\n"
     "ActiveSheet.ListObjects.Add xlSrcRange, Range(\"E1:E3\"), , xlYes\n"
     "Columns(\"A:E\").AutoFit\n"
     "Probe = (Columns(1).ColumnWidth = Columns(3).ColumnWidth) & \" \" & (Columns(5).ColumnWidth = "
     "Columns(3).ColumnWidth) & \" \" & Rows(2).Hidden & \" \" & ActiveSheet.AutoFilter.Filters(1).Criteria1 & "
     "\" \" & ActiveSheet.ListObjects(1).ShowAutoFilter",
     "True True True >6 True",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<autoFilter ref=\"\"A1:B3\"\"\") And "
     "PartHas(\"xl/tables/table1.xml\", \"<autoFilter ref=\"\"E1:E3\"\"\")"},
    // Numbers in the General format fitted as Excel shows them, in at most 11 characters besides the
    // sign: each column as wide as its neighbour holding Excel's text (the engine fitted every digit it
    // holds: 201962716310.553, its column twice as wide); a formula's result too, and the cells keep
    // their formats.
    {"Columns_AutoFitOfGeneralNumbersAsExcelShowsThem",
     "Dim cases, i As Long, out As String\n"
     "cases = Array(201962716310.55344, \"2.01963E+11\", 1 / 3, \"0.333333333\", 1234.56789012345, "
     "\"1234.56789\", 36839969124.828522, \"36839969125\", -2 / 3, \"-0.666666667\", 1 / 30000, \"3.33333E-05\", "
     "0.00005, \"0.00005\", 1E+20, \"1E+20\", 12345, \"12345\", 99999999999.6, \"1E+11\", -201962716310.55344, "
     "\"-2.01963E+11\", 0.0001234567891, \"0.000123457\", 4067512130.348588, \"4067512130\")\n"
     "For i = 0 To UBound(cases) Step 2\n"
     "    Cells(1, i + 1).Value = cases(i)\n    Cells(1, i + 2).NumberFormat = \"@\"\n"
     "    Cells(1, i + 2).Value = cases(i + 1)\nNext i\n"
     "Range(\"A2\").Formula = \"=A1*3\": Range(\"B2\").Value = \"6.05888E+11\"\n"
     "Range(\"C2\").Value = \"a longer text\": Range(\"D2\").Value = \"a longer text\"\n"
     "Columns.AutoFit\n"
     "For i = 1 To UBound(cases) + 1 Step 2\n"
     "    If Columns(i).ColumnWidth <> Columns(i + 1).ColumnWidth Then out = out & \" \" & cases(i)\n"
     "Next i\n"
     "Probe = \"[\" & Trim(out) & \"] \" & Range(\"A1\").NumberFormat & \" \" & Range(\"A2\").NumberFormat & \" \" & "
     "Range(\"C2\").NumberFormat & \" \" & Range(\"C1\").Value",
     "[] General General General 0.333333333333333",
     "NumFmt(\"Sheet1\", \"A1\") = \"general\" And ColWidthOf(\"Sheet1\", 1) = ColWidthOf(\"Sheet1\", 2)"},
    // Rows the engine sized to their text (a bold header, a number format, a
    // title font, wrapped lines) are saved at Excel's heights for Calibri text.
    {"Rows_SizedToTheirTextAtExcelsHeights",
     "Range(\"A1:B1\").Value = Array(\"Name\", \"Total\"): Range(\"A1:B1\").Font.Bold = True\n"
     "Range(\"B2\").Value = 1200: Range(\"B2\").NumberFormat = \"#,##0\"\n"
     "Range(\"A3\").Value = \"Report\": Range(\"A3\").Font.Size = 16\n"
     "Range(\"A4\").Value = \"one\" & vbLf & \"two\": Range(\"A4\").WrapText = True\n"
     "Range(\"A5\").Value = \"kept\": Rows(5).RowHeight = 13.8\nProbe = Rows(5).RowHeight",
     "13.8",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"1\"\" customFormat=\"\"false\"\" ht=\"\"15\"\"\") "
     "And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"2\"\" customFormat=\"\"false\"\" ht=\"\"15\"\"\") "
     "And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"3\"\" customFormat=\"\"false\"\" ht=\"\"21\"\"\") "
     "And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"4\"\" customFormat=\"\"false\"\" ht=\"\"30\"\"\") "
     "And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"5\"\" customFormat=\"\"false\"\" "
     "ht=\"\"13.8\"\"\")"},
    // Arrays given to worksheet functions computed in the sheet (an Evaluate's result, a list): as
    // array constants (the engine's call raised 91).
    {"WorksheetFunction_OverArrays",
     "Range(\"A1:A5\").Value = Application.Transpose(Array(1, 2, 3, 4, 5))\n"
     "Probe = WorksheetFunction.SumProduct(Evaluate(\"(A1:A5>2)*A1:A5\")) & \" \" & "
     "Application.WorksheetFunction.Sum(Array(1, 2, 3)) & \" \" & WorksheetFunction.Large(Array(5, 9, 1), 2) "
     "& "
     "\" \" & WorksheetFunction.Match(\"b\", Array(\"a\", \"b\"), 0)",
     "12 6 5 2", ""},
    // Conditional sums, counts and averages over whole columns, also through a
    // variable holding WorksheetFunction (the engine's raised an exception).
    {"WorksheetFunction_ConditionalOverWholeColumns",
     "Range(\"A1:C1\").Value = Array(\"Region\", \"Product\", \"Revenue\")\n"
     "Range(\"A2:C2\").Value = Array(\"East\", \"Pen\", 10): Range(\"A3:C3\").Value = Array(\"West\", "
     "\"Pen\", 20)\n"
     "Range(\"A4:C4\").Value = Array(\"East\", \"Ink \"\"B\"\"\", 30)\n"
     "Dim wf As WorksheetFunction\nSet wf = Application.WorksheetFunction\n"
     "Probe = wf.SumIfs(Range(\"C:C\"), Range(\"A:A\"), \"East\", Range(\"C:C\"), \">15\") & \" \" & "
     "WorksheetFunction.SumIf(Range(\"A:A\"), \"East\", Range(\"C:C\")) & \" \" & "
     "Application.WorksheetFunction.CountIfs(Range(\"B:B\"), \"Ink \"\"B\"\"\") & \" \" & "
     "wf.AverageIf(Range(\"B:B\"), \"Pen\", Range(\"C:C\")) & \" \" & wf.Sum(Range(\"C:C\")) & \" \" & "
     "WorksheetFunction.SumProduct(Range(\"C2:C4\"), Range(\"C2:C4\"))",
     "30 40 1 15 60 1400", ""},
    // Worksheet.Evaluate over that sheet's cells, not the active one's.
    {"Worksheet_EvaluateOverItsOwnCells",
     "Range(\"A1:A2\").Value = 1\nWorksheets.Add(After:=ActiveSheet).Name = \"Data\"\n"
     "Worksheets(\"Data\").Range(\"A1:A2\").Value = Array(5, 7)\nWorksheets(\"Sheet1\").Activate\n"
     "Probe = Worksheets(\"Data\").Evaluate(\"SUMPRODUCT(A1:A2,A1:A2)\") & \" \" & Evaluate(\"SUM(A1:A2)\") "
     "& \" \" & "
     "Worksheets(\"Data\").Evaluate(\"A2\").Address(External:=False)",
     "50 2 $A$2", "IsEmpty(V(\"Data\", \"XFD1048576\"))"},
    // Dictionaries of arrays: an item read is a copy until it is assigned back.
    {"Dictionary_ArrayItemChangedAndAssignedBack",
     "Dim d, a, v, s\nSet d = CreateObject(\"Scripting.Dictionary\")\n"
     "d(\"x\") = Array(1, 10)\nd.Add \"y\", Array(2, 20)\n"
     "a = d(\"x\"): a(1) = a(1) + 5\ns = d(\"x\")(1)\nd(\"x\") = a\na(1) = 99\n"
     "s = s & \" \" & d(\"x\")(1) & \" \" & d.Item(\"y\")(0) & \" \"\n"
     "For Each v In d.Items\n    s = s & v(0) & \":\" & v(1) & \",\"\nNext v\n"
     "Range(\"A1\").Value = d(\"x\")(1): Range(\"B1\").Value = d(\"y\")(1)\nProbe = s",
     "10 15 2 1:15,2:20,", "V(\"Sheet1\", \"A1\") = 15 And V(\"Sheet1\", \"B1\") = 20"},
    {"Dictionary_ArrayAddedIsACopy",
     "Dim d, a, items\nSet d = CreateObject(\"Scripting.Dictionary\")\na = Array(\"p\", 3)\n"
     "d.Add \"k\", a\na(1) = 7\nd.Add \"n\", Array()\nitems = d.Items\nitems(0)(1) = 8\n"
     "Probe = d(\"k\")(1) & \" \" & a(1) & \" \" & UBound(items) & \" \" & items(0)(0) & \" \" & "
     "UBound(d(\"n\")) & \" \" & IsArray(d(\"k\"))",
     "3 7 1 p -1 True", ""},
    {"Dictionary_BlockOfValuesAsAnItem",
     "Dim d, b\nSet d = CreateObject(\"Scripting.Dictionary\")\n"
     "Range(\"A1:B2\").Value = Array(\"q\", 4)\nd(\"r\") = Range(\"A1:B2\").Value\n"
     "b = d(\"r\"): b(1, 1) = \"z\"\nRange(\"C1\").Value = d(\"r\")(1, 1) & d(\"r\")(2, 2)\n"
     "Probe = d(\"r\")(1, 1) & \" \" & b(1, 1) & \" \" & UBound(d(\"r\"), 2)",
     "q z 2", "V(\"Sheet1\", \"C1\") = \"q4\""},
    // A key renamed keeps its item and place; a missing key and a key already there fail as in Excel.
    {"Dictionary_KeyRenamedInItsPlace",
     "Dim d, s\n"
     "Set d = CreateObject(\"Scripting.Dictionary\")\n"
     "d(\"a\") = 1: d(\"b\") = 2: d(\"c\") = 3\n"
     "d.Key(\"b\") = \"B2\"\n"
     "s = Join(d.Keys, \",\") & \" \" & d(\"B2\") & \" \" & d.Exists(\"b\")\n"
     "On Error Resume Next\n"
     "d.Key(\"zz\") = \"y\"\n"
     "s = s & \" \" & Err.Number\n"
     "Err.Clear\n"
     "d.Key(\"a\") = \"c\"\n"
     "Probe = s & \" \" & Err.Number & \" \" & Join(d.Items, \",\")",
     "a,B2,c 2 False 32811 457 1,2,3",
     ""},
    // A conditional format's font and fill as the macro set them; the style the program gave it is
    // no cell style of the workbook's (Excel's gallery showed "XlC_Condition1").
    {"FormatCondition_BoldWithoutColour",
     NUMBERS "With Range(\"A1:A6\").FormatConditions.Add(Type:=xlCellValue, Operator:=xlGreater, "
             "Formula1:=\"=3\")\n    .Font.Bold = True\n    .Interior.Color = RGB(255, 199, 206)\nEnd With\n"
             "Probe = True",
     "True",
     "InStr(DxfText(), \"<b\") > 0 And InStr(DxfText(), \"<color \") = 0 And InStr(DxfText(), \"FFFFC7CE\") "
     "> 0 And Not PartHas(\"xl/styles.xml\", \"XlC_\")"},
    // The lines a rule draws, by edge (xlBottom, xlTop, …) or all four, also in With blocks, saved
    // with their colours (the rewritten code did not compile; the engine saves the lines without
    // colours, which Excel draws black). The cells' own lines stay.
    {"FormatCondition_Borders",
     NUMBERS "Range(\"A1:A6\").FormatConditions.Add Type:=xlExpression, Formula1:=\"=MOD(ROW(),2)=0\"\n"
             "Range(\"A1:A6\").FormatConditions(1).Borders(xlBottom).LineStyle = xlContinuous\n"
             "Range(\"A1:A6\").FormatConditions(1).Borders(xlBottom).Color = RGB(255, 0, 0)\n"
             "With Range(\"A1:A6\").FormatConditions(1).Borders(xlTop)\n    .LineStyle = xlDash\nEnd With\n"
             "With Range(\"B1:B6\").FormatConditions.Add(Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=3\")\n"
             "    .Borders.LineStyle = xlContinuous\n    .Interior.Color = vbYellow\nEnd With\n"
             "Probe = Range(\"A1:A6\").FormatConditions(1).Borders(xlBottom).Color & \" \" & "
             "Range(\"A1:A6\").FormatConditions(1).Borders(xlTop).LineStyle & \" \" & "
             "Range(\"B1:B6\").FormatConditions(1).Borders(xlLeft).LineStyle & \" \" & "
             "Range(\"A2\").Borders(xlEdgeBottom).LineStyle\n"
             "On Error Resume Next\nRange(\"A1:A6\").FormatConditions(1).Borders(xlInsideHorizontal).LineStyle = 1\n"
             "Probe = Probe & \" \" & Err.Number",
     "255 -4115 1 -4142 9",
     "InStr(DxfText(), \"<bottom style=\"\"thin\"\"><color rgb=\"\"FFFF0000\"\"/></bottom>\") > 0 And "
     "InStr(DxfText(), \"<top style=\"\"dashed\"\"/>\") > 0 And "
     "InStr(DxfText(), \"<left style=\"\"thin\"\"/><right style=\"\"thin\"\"/><top style=\"\"thin\"\"/>\") > 0 And "
     "InStr(SavedBorder(\"Sheet1\", \"A2\"), \"thin\") = 0"},
    // "Highlight the duplicates", as the macro recorder writes it.
    {"FormatCondition_AddUniqueValuesOfDuplicates",
     "Range(\"A1:A5\").Value = Application.Transpose(Array(\"x\", \"y\", \"x\", \"z\", \"y\"))\n"
     "Range(\"A1:A5\").FormatConditions.AddUniqueValues\n"
     "Range(\"A1:A5\").FormatConditions(1).DupeUnique = xlDuplicate\n"
     "With Range(\"A1:A5\").FormatConditions(1)\n    .Interior.Color = RGB(255, 199, 206)\n"
     "    .Font.Color = RGB(156, 0, 6)\nEnd With\nProbe = Range(\"A1:A5\").FormatConditions.Count",
     "1",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"duplicateValues\"\"\") And InStr(DxfText(), "
     "\"FFFFC7CE\") > 0"},
    // Variables declared with the types of Excel's objects, as assistants declare them.
    {"Declarations_OfExcelsObjectTypes",
     "Dim uv As UniqueValues, co As ChartObject, dl As DataLabels, pt As Point, hl As Hyperlink\n"
     "Dim ar As Areas, shs As Sheets, sf As SortFields\n"
     "Range(\"A1:B4\").Value = Application.Transpose(Application.Transpose(Array(Array(\"x\", 1), "
     "Array(\"y\", 2), Array(\"x\", 3), Array(\"z\", 4))))\n"
     "Set uv = Range(\"A1:A4\").FormatConditions.AddUniqueValues\nuv.DupeUnique = xlDuplicate\n"
     "uv.Interior.Color = RGB(255, 199, 206)\n"
     "Set co = ActiveSheet.ChartObjects.Add(200, 20, 300, 200)\nco.Chart.SetSourceData Range(\"B1:B4\")\n"
     "co.Chart.SeriesCollection(1).HasDataLabels = True\nSet dl = co.Chart.SeriesCollection(1).DataLabels\n"
     "dl.ShowValue = True\nSet pt = co.Chart.SeriesCollection(1).Points(2)\n"
     "Set hl = ActiveSheet.Hyperlinks.Add(Range(\"D1\"), \"https://example.com/\")\n"
     "Set ar = Range(\"A1,B2:B3\").Areas\nSet shs = ThisWorkbook.Sheets\nSet sf = "
     "ActiveSheet.Sort.SortFields\n"
     "Probe = ar.Count & \" \" & shs.Count & \" \" & dl.ShowValue",
     "2 1 True", "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"duplicateValues\"\"\")"},
    // Dates of a period, formatted as Excel's are and read back as such (the engine's API takes no
    // period); the period named by Excel's constants, which the engine lacks.
    {"FormatConditions_DatesInATimePeriod",
     "Range(\"A1:A3\").Value = Date: Range(\"A4\").Value = Date - 40\n"
     "With Range(\"A1:A4\").FormatConditions.Add(Type:=xlTimePeriod, DateOperator:=xlLast7Days)\n"
     "    .Interior.Color = RGB(198, 239, 206)\n    .Font.Color = RGB(0, 97, 0)\nEnd With\n"
     "Range(\"A1:A4\").FormatConditions.Add xlTimePeriod, DateOperator:=xlLastMonth\n"
     "Range(\"A1:A4\").FormatConditions(2).Font.Bold = True\n"
     "Probe = Range(\"A1:A4\").FormatConditions.Count & \" \" & Range(\"A1:A4\").FormatConditions(1).Type & \" \" & "
     "Range(\"A1:A4\").FormatConditions(2).Type & \" \" & Range(\"A1:A4\").FormatConditions(1).Interior.Color",
     "2 11 11 13561798",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"timePeriod\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"timePeriod=\"\"last7Days\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"timePeriod=\"\"lastMonth\"\"\") And "
     "InStr(DxfText(), \"FFC6EFCE\") > 0 And InStr(DxfText(), \"FF006100\") > 0 And "
     "Not PartHas(\"xl/styles.xml\", \"XlC_\")"},
    // A rule moved onto more cells, and the cells it covers read back (the engine's rules had
    // neither: 423); a colour scale over two columns, and a rule added to two columns at once (the
    // engine failed with a RuntimeException), each saved as one rule over both.
    {"FormatCondition_AppliesToAndModifyAppliesToRange",
     "Dim fc\nRange(\"A1:C5\").Value = 3\n"
     "Set fc = Range(\"A1:A2\").FormatConditions.Add(xlCellValue, xlGreater, \"2\")\n"
     "fc.Interior.Color = vbRed\nfc.ModifyAppliesToRange Range(\"A1:A5\")\n"
     "Probe = fc.AppliesTo.Address & \" \" & Range(\"A4\").FormatConditions.Count & \" \" & "
     "Range(\"A4\").FormatConditions(1).AppliesTo.Address\n"
     "Range(\"B1:B5\").FormatConditions.AddColorScale 3\n"
     "With Range(\"B1:B5\").FormatConditions(1)\n    .ModifyAppliesToRange Range(\"B1:B5,D1:D5\")\n"
     "    Probe = Probe & \" \" & .AppliesTo.Address\nEnd With\n"
     "Range(\"E1:E5,G1:G5\").FormatConditions.Add(xlCellValue, xlLess, \"5\").Font.Bold = True\n"
     "Probe = Probe & \" \" & Range(\"G2\").FormatConditions(1).AppliesTo.Address",
     "$A$1:$A$5 1 $A$1:$A$5 $B$1:$B$5,$D$1:$D$5 $E$1:$E$5,$G$1:$G$5",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"sqref=\"\"A1:A5\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"sqref=\"\"B1:B5 D1:D5\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"sqref=\"\"E1:E5 G1:G5\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"sqref=\"\"A1:A2\"\"\")"},
    // The cells a condition applies to, moved and resized, take borders as a range does (they were taken for the
    // condition's own borders and drawn by the engine, without the double line).
    {"FormatCondition_BordersOfTheCellsItAppliesTo",
     "Range(\"A1:B1\").Value = Array(\"k\", \"v\")\n"
     "Range(\"A2:B4\").Value = 2\n"
     "Range(\"A2:B4\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=1\"\n"
     "Dim ws As Worksheet: Set ws = ActiveSheet\n"
     "ws.Range(\"A2\").FormatConditions(1).AppliesTo.Offset(-1).Resize(1).Borders(xlEdgeBottom).LineStyle = xlDouble\n"
     "Probe = ws.Range(\"A2\").FormatConditions(1).AppliesTo.Resize(1).Address & \"|\" & ws.Range(\"B1\").Borders(xlEdgeBottom).LineStyle & \"|\" & ws.Range(\"B4\").Borders(xlEdgeBottom).LineStyle",
     "$A$2:$B$2|-4119|-4142",
     ""},
    {"FormatConditions_OfSeveralAreasAreOneRule",
     "Range(\"A1:H5\").Value = 3\n"
     "Range(\"A1:A5,C1:C5\").FormatConditions.AddColorScale 2\n"
     "Range(\"E1:E5,G1:G5\").FormatConditions.AddDatabar\n"
     "Range(\"B1:B5,D1:D5\").FormatConditions.AddIconSetCondition\n"
     "Range(\"F1:F2,H1:H2\").FormatConditions.AddTop10\n"
     "Probe = Range(\"C1\").FormatConditions.Count & Range(\"G1\").FormatConditions.Count & "
     "Range(\"D1\").FormatConditions.Count & Range(\"H1\").FormatConditions.Count\n"
     "Range(\"F1:F5,H1:H5\").FormatConditions.Delete\n"
     "Probe = Probe & \" \" & Range(\"H1\").FormatConditions.Count & Range(\"A1\").FormatConditions.Count",
     "1111 01",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"A1:A5 C1:C5\"\"><cfRule type=\"\"colorScale\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"E1:E5 G1:G5\"\"><cfRule type=\"\"dataBar\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<xm:sqref>E1:E5 G1:G5</xm:sqref>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"B1:B5 D1:D5\"\"><cfRule type=\"\"iconSet\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"F1:F2\")"},
    // A rule added over part of a colour scale's or a data bar's cells leaves them whole (the
    // engine's copy of those cells made a second scale of the part, and moved the first off a row).
    {"FormatConditions_ARuleOverPartOfAScaleLeavesItWhole",
     "Range(\"A1:B10\").Value = 3\nRange(\"A1:A10\").FormatConditions.AddColorScale 2\n"
     "Range(\"B1:B10\").FormatConditions.AddDatabar\nRange(\"A1:B5\").FormatConditions.AddTop10\n"
     "Range(\"A3:A4\").FormatConditions.AddColorScale 3\n"
     "Probe = Range(\"A8\").FormatConditions.Count & Range(\"A4\").FormatConditions.Count & Range(\"B9\").FormatConditions.Count",
     "131",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"A1:A10\"\"><cfRule type=\"\"colorScale\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"B1:B10\"\"><cfRule type=\"\"dataBar\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"A3:A4\"\"><cfRule type=\"\"colorScale\"\"\") And "
     "UBound(Split(PartText(\"xl/worksheets/sheet1.xml\"), \"type=\"\"colorScale\"\"\")) = 2 And "
     "UBound(Split(PartText(\"xl/worksheets/sheet1.xml\"), \"<cfRule type=\"\"dataBar\"\"\")) = 1"},
    {"FormatCondition_ModifyAppliesToRangeOnAnotherSheetFails",
     "Worksheets.Add(After:=Worksheets(1)).Name = \"Other\"\n"
     "Worksheets(1).Range(\"A1:A2\").FormatConditions.Add(xlCellValue, xlGreater, \"2\").ModifyAppliesToRange "
     "Worksheets(\"Other\").Range(\"A1:A5\")",
     "fails: FormatCondition.ModifyAppliesToRange: the cells must be on the rule's sheet", ""},
    {"FormatConditions_DatesWithoutAPeriodFail",
     "Range(\"A1:A2\").FormatConditions.Add Type:=xlTimePeriod",
     "fails: FormatConditions.Add(Type:=xlTimePeriod) needs its DateOperator", ""},
    // A rule's comparison and alert read back (the engine's validation had neither: 423).
    {"Validation_OperatorAndAlertStyleRead",
     "Range(\"B2\").Validation.Add Type:=xlValidateWholeNumber, AlertStyle:=xlValidAlertWarning, "
     "Operator:=xlBetween, Formula1:=\"1\", Formula2:=\"100\"\n"
     "Range(\"C2\").Validation.Add Type:=xlValidateDecimal, Operator:=xlGreaterEqual, Formula1:=\"0\"\n"
     "Probe = Range(\"B2\").Validation.Operator & Range(\"B2\").Validation.AlertStyle & \" \" & "
     "Range(\"C2\").Validation.Operator & Range(\"C2\").Validation.AlertStyle",
     "12 71", ""},
    // The macro recorder's validation block, its input method at Excel's default (438 before, so
    // every recorded validation failed); another input method fails naming the member.
    {"Validation_TheRecordersBlock",
     "Range(\"A1:A5\").Select\nWith Selection.Validation\n    .Delete\n"
     "    .Add Type:=xlValidateList, AlertStyle:=xlValidAlertStop, Operator:=xlBetween, "
     "Formula1:=\"Yes,No,Maybe\"\n    .IgnoreBlank = True\n    .InCellDropdown = True\n"
     "    .InputTitle = \"\"\n    .ErrorTitle = \"\"\n    .InputMessage = \"\"\n    .ErrorMessage = \"\"\n"
     "    .IMEMode = xlIMEModeNoControl\n    .ShowInput = True\n    .ShowError = True\nEnd With\n"
     "Probe = Range(\"A3\").Validation.Type & \" \" & Range(\"A3\").Validation.Formula1",
     "3 Yes,No,Maybe", "PartHas(\"xl/worksheets/sheet1.xml\", \"Yes,No,Maybe\")"},
    {"Validation_InputMethodOfItsOwnFails",
     "Range(\"A1\").Validation.Add Type:=xlValidateTextLength, Operator:=xlLessEqual, Formula1:=\"10\"\n"
     "Range(\"A1\").Validation.IMEMode = xlIMEModeHiragana\nProbe = 1",
     "fails: Validation.IMEMode", ""},
    // Bounds of dates and times given as text are kept as their serial numbers, as Excel keeps them,
    // and read back as dates and times: the engine kept "1/1/2024" as a formula, 1 divided by 1
    // and by 2024, so every date passed (in Excel reading the file too).
    {"Validation_DatesAndTimesKeptAsNumbers",
     "Range(\"A1:A5\").Validation.Add Type:=xlValidateDate, AlertStyle:=xlValidAlertWarning, "
     "Operator:=xlGreater, Formula1:=\"1/1/2024\"\n"
     "Range(\"B1:B5\").Validation.Add Type:=xlValidateTime, Operator:=xlBetween, Formula1:=\"9:00\", "
     "Formula2:=\"5:00 PM\"\n"
     "Range(\"C1\").Validation.Add Type:=xlValidateDate, Operator:=xlBetween, Formula1:=\"=DATE(2024,1,1)\", "
     "Formula2:=\"12/31/2024\"\n"
     "Probe = Range(\"A2\").Validation.Formula1 & \"|\" & Range(\"B1\").Validation.Formula1 & \"|\" & "
     "Range(\"B1\").Validation.Formula2 & \"|\" & Range(\"C1\").Validation.Formula1 & \"|\" & "
     "Range(\"C1\").Validation.Formula2",
     "1/1/2024|9:00:00 AM|5:00:00 PM|=DATE(2024,1,1)|12/31/2024",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<formula1>45292</formula1>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<formula1>0.375</formula1>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<formula2>45657</formula2>\")"},
    // A validation's bounds and list read back as Excel reads them.
    {"Validation_FormulasReadAsExcelWritesThem",
     "Range(\"D1:D3\").Value = 1\nRange(\"A1\").Validation.Add Type:=xlValidateWholeNumber, "
     "Operator:=xlBetween, Formula1:=\"1\", Formula2:=\"100\"\n"
     "Range(\"A2\").Validation.Add Type:=xlValidateList, Formula1:=\"Red,Green,Blue\"\n"
     "Range(\"A3\").Validation.Add Type:=xlValidateList, Formula1:=\"=$D$1:$D$3\"\n"
     "Range(\"A4\").Validation.Add Type:=xlValidateDecimal, Operator:=xlGreater, Formula1:=\"=D1*2\"\n"
     "Range(\"A5\").Validation.Add Type:=xlValidateDate, Operator:=xlGreater, Formula1:=\"1/1/2011\"\n"
     "Probe = Range(\"A1\").Validation.Formula1 & \"|\" & Range(\"A1\").Validation.Formula2 & \"|\" & "
     "Range(\"A2\").Validation.Formula1 & \"|\" & Range(\"A3\").Validation.Formula1 & \"|\" & "
     "Range(\"A4\").Validation.Formula1 & \"|\" & Range(\"A5\").Validation.Formula1",
     "1|100|Red,Green,Blue|=$D$1:$D$3|=D1*2|1/1/2011", ""},
    // A formula's relative references read from the cell read at, as Excel reads them: the engine read
    // each of a validation's cells as its first one ("=INDIRECT($H2)" at I5, a dependent list's
    // formula); a list of items, a bound and an absolute reference read the same everywhere.
    {"Validation_FormulaReadAtEachOfItsCells",
     "Range(\"I2:J36\").Validation.Add Type:=xlValidateList, Formula1:=\"=INDIRECT($H2)\"\n"
     "Range(\"K2:K36\").Validation.Add Type:=xlValidateCustom, Formula1:=\"=AND(K2>0,K2<SUM($H$2:H2))\"\n"
     "Range(\"L3:L9\").Validation.Add Type:=xlValidateList, Formula1:=\"a,b\"\n"
     "Probe = Range(\"I5\").Validation.Formula1 & \"|\" & Range(\"J7\").Validation.Formula1 & \"|\" & "
     "Range(\"K2\").Validation.Formula1 & \"|\" & Range(\"K9:K10\").Validation.Formula1 & \"|\" & "
     "Range(\"L5\").Validation.Formula1",
     "=INDIRECT($H5)|=INDIRECT($H7)|=AND(K2>0,K2<SUM($H$2:H2))|=AND(K9>0,K9<SUM($H$2:H9))|a,b",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"sqref=\"\"I2:J36\"\" type=\"\"list\"\"><formula1>INDIRECT($H2)</formula1>\")"},
    // The rule just added, as FormatConditions(FormatConditions.Count), among others.
    {"FormatConditions_TheLastAddedAmongSeveral",
     "Range(\"A1:B4\").Value = 7\nRange(\"B1:B4\").FormatConditions.AddDatabar\n"
     "Range(\"A1:B4\").FormatConditions.Add Type:=xlExpression, Formula1:=\"=MOD(ROW(),2)=0\"\n"
     "Range(\"A1:B4\").FormatConditions(Range(\"A1:B4\").FormatConditions.Count).Interior.Color = RGB(242, "
     "242, 242)\n"
     "Probe = Range(\"A1:B4\").FormatConditions.Count",
     "2", "InStr(DxfText(), \"FFF2F2F2\") > 0 And PartHas(\"xl/worksheets/sheet1.xml\", \"dataBar\")"},
    // Several rules on one range by index, in the order they were added; their settings and formats
    // read back (the index was refused among several).
    {"FormatConditions_EachOfSeveralByIndex",
     NUMBERS "Range(\"A1:A6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"4\"\n"
             "Range(\"A1:A6\").FormatConditions.Add Type:=xlExpression, Formula1:=\"=$A1<2\"\n"
             "Range(\"A1:A6\").FormatConditions.AddDatabar\n"
             "Range(\"A1:A6\").FormatConditions(1).Interior.Color = vbRed\n"
             "Range(\"A1:A6\").FormatConditions(2).Font.Bold = True\n"
             "With Range(\"A1:A6\").FormatConditions(2).Font\n    .Color = vbBlue\nEnd With\n"
             "Probe = Range(\"A1:A6\").FormatConditions.Count & \" \" & "
             "Range(\"A1:A6\").FormatConditions(1).Formula1 & "
             "\" \" & Range(\"A1:A6\").FormatConditions(2).Formula1 & \" \" & "
             "Range(\"A1:A6\").FormatConditions(1).Interior.Color & \" \" & "
             "Range(\"A1:A6\").FormatConditions(2).Font.Bold "
             "& \" \" & Range(\"A1:A6\").FormatConditions(3).Priority & \" \" & "
             "IsNull(Range(\"A1:A6\").FormatConditions(2).Interior.Color)",
     "3 =4 =$A1<2 255 True 3 True",
     "InStr(DxfText(), \"<fill><patternFill><bgColor rgb=\"\"FFFF0000\"\"/></patternFill></fill>\") > 0 And "
     "InStr(DxfText(), \"<b val=\"\"1\"\"/><color rgb=\"\"FF0000FF\"\"/>\") > 0"},
    // The macro recorder's blocks put each new rule first and format it as FormatConditions(1): the
    // rules are saved in that order (each new one was silently left last, and the index refused).
    {"FormatConditions_RecordedRulesEachPutFirst",
     NUMBERS "Range(\"A1:A6\").Select\n"
             "Selection.FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=4\"\n"
             "Selection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\n"
             "With Selection.FormatConditions(1).Interior\n    .Color = 255\nEnd With\n"
             "Selection.FormatConditions(1).StopIfTrue = False\n"
             "Selection.FormatConditions.Add Type:=xlExpression, Formula1:=\"=$A1<3\"\n"
             "Selection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\n"
             "With Selection.FormatConditions(1).Interior\n    .Color = 65280\nEnd With\n"
             "Probe = Selection.FormatConditions(1).Formula1 & \" \" & "
             "Selection.FormatConditions(2).Formula1 & \" \" & "
             "Selection.FormatConditions(2).Interior.Color & \" \" & Selection.FormatConditions(1).Priority",
     "=$A1<3 =4 255 1",
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"type=\"\"expression\"\"\") < "
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"operator=\"\"greaterThan\"\"\") And "
     "InStr(DxfText(), \"FF00FF00\") < InStr(DxfText(), \"FFFF0000\")"},
    // One rule of several deleted, by index from the last, or through a variable; the others stay.
    {"FormatCondition_DeletedAlone",
     NUMBERS
     "Dim fc As FormatCondition, i As Long\n"
     "Range(\"A1:A6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"4\"\n"
     "Set fc = Range(\"A1:A6\").FormatConditions.Add(Type:=xlCellValue, Operator:=xlLess, Formula1:=\"2\")\n"
     "Range(\"A1:A6\").FormatConditions.AddColorScale 2\n"
     "Range(\"B1:B6\").FormatConditions.AddTop10\nRange(\"B1:B6\").FormatConditions.AddDatabar\n"
     "fc.Delete\n"
     "For i = Range(\"B1:B6\").FormatConditions.Count To 1 Step -1\n"
     "    Range(\"B1:B6\").FormatConditions(i).Delete\nNext i\n"
     "Probe = Range(\"A1:A6\").FormatConditions.Count & \" \" & "
     "Range(\"A1:A6\").FormatConditions(1).Formula1 & "
     "\" \" & Range(\"B1:B6\").FormatConditions.Count",
     "2 =4 0",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"greaterThan\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"lessThan\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"colorScale\") And Not PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"dataBar\") And Not PartHas(\"xl/worksheets/sheet1.xml\", \"top10\")"},
    // For Each over a range's rules (423 before), each deleted in the loop.
    {"FormatConditions_ForEachRule",
     NUMBERS "Dim fc, s\n"
             "Range(\"A1:A6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"4\"\n"
             "Range(\"A1:A6\").FormatConditions.AddDatabar\n"
             "Range(\"A1:A6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlLess, Formula1:=\"2\"\n"
             "For Each fc In Range(\"A1:A6\").FormatConditions\n    s = s & fc.Priority & \" \"\nNext fc\n"
             "For Each fc In Range(\"A1:A6\").FormatConditions\n    fc.Delete\nNext fc\n"
             "Probe = s & Range(\"A1:A6\").FormatConditions.Count",
     "1 2 3 0", "Not PartHas(\"xl/worksheets/sheet1.xml\", \"cfRule\")"},
    // A rule's Type, of FormatConditions(i), of a For Each variable and of one declared As
    // FormatCondition (423 before; a named argument Type:= is left alone).
    {"FormatCondition_TypeRead",
     NUMBERS
     "Dim fc, s, r As FormatCondition\n"
     "Range(\"A1:A6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"3\"\n"
     "Range(\"A1:A6\").FormatConditions.Add Type:=xlExpression, Formula1:=\"=$A1>3\"\n"
     "Range(\"A1:A6\").FormatConditions.AddDatabar\nRange(\"A1:A6\").FormatConditions.AddColorScale 3\n"
     "Range(\"A1:A6\").FormatConditions.AddIconSetCondition\nRange(\"A1:A6\").FormatConditions.AddTop10\n"
     "For Each fc In Range(\"A1:A6\").FormatConditions\n    s = s & fc.Type & \" \"\nNext fc\n"
     "Set r = Range(\"A1:A6\").FormatConditions(2)\n"
     "Probe = s & (Range(\"A1:A6\").FormatConditions(1).Type = xlCellValue) & \" \" & (r.Type = "
     "xlExpression)",
     "1 2 4 3 6 5 True True", ""},
    {"FormatCondition_FirstOverADataBarFails",
     NUMBERS "Range(\"A1:A6\").FormatConditions.AddDatabar\n"
             "Range(\"A1:A6\").FormatConditions.Add(Type:=xlCellValue, Operator:=xlLess, "
             "Formula1:=\"2\").SetFirstPriority\n"
             "Probe = 1",
     "fails: SetFirstPriority over a colour scale, data bar or icon set", ""},
    // A With block over the collection, as assistants write it.
    {"FormatConditions_InAWithBlockOverTheCollection",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(5, 50, 500, 5000))\n"
     "Range(\"A1:A4\").FormatConditions.AddDatabar\n"
     "With Range(\"A1:A4\").FormatConditions\n    .Delete\n"
     "    .Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=100\"\n"
     "    .Item(1).Interior.Color = RGB(255, 0, 0)\n"
     "    With .Add(Type:=xlExpression, Formula1:=\"=$A1<10\")\n        .Font.Bold = True\n    End With\n"
     "    Probe = .Count\nEnd With",
     "2",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"greaterThan\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"expression\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"dataBar\") And InStr(DxfText(), \"FFFF0000\") > 0"},
    {"FormatCondition_AddUniqueValuesOfUniqueOnes",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 1))\n"
     "Range(\"A1:A3\").FormatConditions.AddUniqueValues.Font.Bold = True\nProbe = True",
     "True", "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"uniqueValues\"\"\")"},
    {"FormatCondition_FontUnderlineStrikeAndColorIndex",
     NUMBERS "Dim fc As FormatCondition\n"
             "Set fc = Range(\"A1:A6\").FormatConditions.Add(xlExpression, , \"=$A1>4\")\n"
             "fc.Font.Underline = xlUnderlineStyleSingle\nfc.Font.Strikethrough = True\n"
             "fc.Font.ColorIndex = 3\nfc.Interior.ColorIndex = 6\n"
             "Probe = fc.Font.Underline & \" \" & fc.Font.Strikethrough & \" \" & fc.Font.Italic & \" \" & "
             "Range(\"A1:A6\").FormatConditions.Add(xlExpression, , \"=$A1<0\").Font.Underline",
     "2 True False -4142",
     "InStr(DxfText(), \"<u\") > 0 And InStr(DxfText(), \"<strike\") > 0 And "
     "InStr(DxfText(), \"FFFF0000\") > 0 And InStr(DxfText(), \"FFFFFF00\") > 0"},
    // A text rule reads its text and comparison back, by the range's rules
    // and by a variable; each read went through a cell's Text before (a
    // compile error, and "Property or method not found: Text").
    {"FormatCondition_TextRuleReadsItsText",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(\"apple\", \"pear\", \"pineapple\"))\n"
     "Range(\"A1:A3\").FormatConditions.Add Type:=xlTextString, String:=\"app\", TextOperator:=xlContains\n"
     "Dim fc As Object\n"
     "Set fc = Range(\"A1:A3\").FormatConditions.Add(Type:=xlTextString, String:=\"say \"\"hi\"\"\", "
     "TextOperator:=xlEndsWith)\n"
     "Probe = Range(\"A1:A3\").FormatConditions(1).Text & \" \" & Range(\"A1:A3\").FormatConditions(1).TextOperator & "
     "\" \" & fc.Text & \" \" & fc.TextOperator & \" \" & Range(\"A1\").Characters(2, 3).Text",
     "app 0 say \"hi\" 3 ppl", ""},
    // The shape Shapes.AddChart2 gives has its chart (the layer's is the
    // chart's ChartObject, which has no Type: "Property or method not found").
    {"Shape_OfAddChart2HasItsChart",
     "Dim shp As Shape\n"
     "Set shp = ActiveSheet.Shapes.AddChart2(201, xlLine, 200, 10, 300, 200)\n"
     "Probe = shp.HasChart & \" \" & shp.Chart.ChartType & \" \" & ActiveSheet.Shapes(1).HasChart",
     "True 4 True", ""},
    // A colour outside the palette reads the palette's nearest ColorIndex, as
    // in Excel (the engine's -1, set on other cells, failed with an exception
    // of its own); an automatic font reads xlColorIndexAutomatic.
    {"ColorIndex_OfColoursOutsideThePalette",
     "Range(\"A1\").Interior.Color = RGB(255, 200, 100): Range(\"A2\").Font.Color = RGB(200, 0, 0)\n"
     "Range(\"A3\").Interior.Color = RGB(255, 255, 0): Range(\"A4\").Interior.ColorIndex = 3\n"
     "Range(\"B1\").Interior.ColorIndex = Range(\"A1\").Interior.ColorIndex\n"
     "Probe = Range(\"A1\").Interior.ColorIndex & \" \" & Range(\"B1\").Interior.Color & \" \" & "
     "Range(\"A2\").Font.ColorIndex & \" \" & Range(\"A5\").Font.ColorIndex & \" \" & "
     "Range(\"A3\").Interior.ColorIndex & \" \" & Range(\"A4\").Interior.ColorIndex & \" \" & "
     "Range(\"A5\").Interior.ColorIndex",
     "40 10079487 3 -4105 6 3 -4142", ""},
    {"FormatCondition_FontDoubleUnderline",
     NUMBERS "With Range(\"A1:A6\").FormatConditions.Add(xlCellValue, xlLess, \"2\")\n"
             "    .Font.Underline = xlUnderlineStyleDouble\n    .Font.Italic = True\n"
             "    Probe = .Font.Underline & \" \" & .Font.Italic\nEnd With",
     "-4119 True", "InStr(DxfText(), \"double\") > 0 And InStr(DxfText(), \"<i\") > 0"},
    // "Highlight cells greater than", as the macro recorder writes it.
    // The macro recorder's data bar block: direction, negative bars, borders
    // and axis (the engine's bars have no direction, no negative format and
    // no borders; the borders are written into the saved file).
    // A new data bar draws negative values in red, as Excel's (the engine's drew them in the
    // bar's colour, saved as their fill).
    {"Databar_NegativeBarsRedByDefault",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(5, -3, 8, -1))\n"
     "Range(\"A1:A4\").FormatConditions.AddDatabar\n"
     "Range(\"A1:A4\").FormatConditions(1).BarColor.Color = RGB(99, 190, 123)\n"
     "Probe = Range(\"A1:A4\").FormatConditions(1).NegativeBarFormat.Color.Color",
     "255",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<x14:negativeFillColor rgb=\"\"FFFF0000\"\"/>\")"},
    // A bar from the range's lowest value is saved as such (the engine saved
    // its automatic end, so the bars drew from zero); a new bar keeps Excel's
    // automatic ends, and one set back to them too.
    {"Databar_FromTheLowestValue",
     "Range(\"A1:B4\").Value = Application.Transpose(Array(95, 98, 103, 110))\n"
     "Range(\"A1:A4\").FormatConditions.AddDatabar\n"
     "Set db = Range(\"B1:B4\").FormatConditions.AddDatabar\n"
     "db.MinPoint.Modify newtype:=xlConditionValueLowestValue\n"
     "db.MaxPoint.Modify newtype:=xlConditionValueHighestValue\n"
     "Set back = Range(\"C1:C4\").FormatConditions.AddDatabar\n"
     "back.MinPoint.Modify newtype:=xlConditionValueLowestValue\n"
     "back.MinPoint.Modify newtype:=xlConditionValueAutomaticMin\nProbe = ActiveSheet.Cells.FormatConditions.Count",
     "3",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<x14:cfvo type=\"\"min\"\"></x14:cfvo><x14:cfvo "
     "type=\"\"max\"\">\") And UBound(Split(PartText(\"xl/worksheets/sheet1.xml\"), "
     "\"<x14:cfvo type=\"\"autoMin\"\">\")) = 2"},
    {"Databar_RecordedBlock",
     NUMBERS "Range(\"A1:A6\").Select\nSelection.FormatConditions.AddDatabar\n"
             "With Selection.FormatConditions(1)\n    .BarColor.Color = 13012579\n"
             "    .BarFillType = xlDataBarFillGradient\n    .Direction = xlContext\n"
             "    .NegativeBarFormat.ColorType = xlDataBarColor\n    .BarBorder.Type = xlDataBarBorderSolid\n"
             "    .NegativeBarFormat.BorderColorType = xlDataBarColor\n"
             "    .BarBorder.Color.Color = 13012579\n    .BarBorder.Color.TintAndShade = 0\n"
             "    .AxisPosition = xlDataBarAxisAutomatic\n    .AxisColor.Color = 0\n"
             "    .NegativeBarFormat.Color.Color = 255\n    .NegativeBarFormat.BorderColor.Color = 255\n"
             "End With\nProbe = Selection.FormatConditions(1).BarBorder.Color.Color & \" \" & "
             "Selection.FormatConditions(1).NegativeBarFormat.Color.Color",
     "13012579 255",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"border=\"\"1\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<x14:borderColor rgb=\"\"FF638EC6\"\"/>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<x14:negativeFillColor rgb=\"\"FFFF0000\"\"/>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<x14:negativeBorderColor rgb=\"\"FFFF0000\"\"/>\")"},
    {"Databar_RightToLeftFails",
     NUMBERS
     "Range(\"A1:A6\").FormatConditions.AddDatabar\nRange(\"A1:A6\").FormatConditions(1).Direction = xlRTL\n"
     "Probe = 1",
     "fails: Databar.Direction -5004 (right to left) is not supported", ""},
    // Icon sets come with Excel's thresholds for their number of icons.
    {"IconSet_ArrowsWithThresholdsSet",
     NUMBERS "Dim ics As IconSetCondition\n"
             "Set ics = Range(\"A1:A6\").FormatConditions.AddIconSetCondition\n"
             "ics.IconSet = ActiveWorkbook.IconSets(xl3Arrows)\n"
             "With ics.IconCriteria(2)\n    .Type = xlConditionValuePercent\n    .Value = 40\n"
             "    .Operator = xlGreaterEqual\nEnd With\n"
             "ics.IconCriteria(3).Type = xlConditionValueNumber\nics.IconCriteria(3).Value = \"5\"\n"
             "Probe = Range(\"A1:A6\").FormatConditions.Count & \" \" & ics.IconCriteria(3).Value",
     "1 5",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"iconSet=\"\"3Arrows\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfvo type=\"\"percent\"\" val=\"\"40\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfvo type=\"\"num\"\" val=\"\"5\"\"\")"},
    {"IconSet_RecordedBlockOfFiveArrows",
     NUMBERS "Range(\"A1:A6\").Select\nSelection.FormatConditions.AddIconSetCondition\n"
             "Selection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\n"
             "With Selection.FormatConditions(1)\n    .ReverseOrder = True\n    .ShowIconOnly = True\n"
             "    .IconSet = ActiveWorkbook.IconSets(xl5Arrows)\nEnd With\n"
             "With Selection.FormatConditions(1).IconCriteria(2)\n    .Type = xlConditionValuePercent\n"
             "    .Value = 20\n    .Operator = 7\nEnd With\n"
             "With Selection.FormatConditions(1).IconCriteria(5)\n    .Type = xlConditionValuePercent\n"
             "    .Value = 90\n    .Operator = 7\nEnd With\n"
             "Probe = Selection.FormatConditions.Count & \" \" & Selection.FormatConditions(1).ReverseOrder",
     "1 True",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"iconSet=\"\"5Arrows\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"reverse=\"\"1\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"showValue=\"\"0\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfvo type=\"\"percent\"\" val=\"\"60\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfvo type=\"\"percent\"\" val=\"\"90\"\"\")"},
    {"IconSet_TrafficLightsAsExcelAddsThem",
     NUMBERS "Range(\"A1:A6\").FormatConditions.AddIconSetCondition\n"
             "Probe = Range(\"A1:A6\").FormatConditions(1).IconCriteria(3).Value & \" \" & "
             "Worksheets(1).Range(\"A3\").Value",
     "67 3",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"type=\"\"iconSet\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfvo type=\"\"percent\"\" val=\"\"0\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfvo type=\"\"percent\"\" val=\"\"33\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"-7777\")"},
    // The set read back (438 before): the macro's choice, the new set's traffic lights, in a With block.
    {"IconSet_ReadByItsIDAndCount",
     NUMBERS "Dim ics As IconSetCondition, fc\n"
             "Set ics = Range(\"A1:A6\").FormatConditions.AddIconSetCondition\n"
             "Probe = ics.IconSet.ID & \" \" & ics.IconSet.Count\n"
             "ics.IconSet = ActiveWorkbook.IconSets(xl5Quarters)\n"
             "For Each fc In Range(\"A1:A6\").FormatConditions\n    Probe = Probe & \" \" & fc.IconSet.ID\nNext fc\n"
             "With Range(\"A1:A6\").FormatConditions(1)\n    Probe = Probe & \" \" & .IconSet.Count\nEnd With",
     "4 3 17 5", ""},
    // A threshold passed rather than reached (xlGreater), which the engine's icon sets have not (it
    // failed naming the member), saved as Excel's gte="0"; set back to xlGreaterEqual it is not.
    {"IconSet_GreaterThanThresholdSaved",
     NUMBERS "Dim ic As IconSetCondition\nSet ic = Range(\"A1:A6\").FormatConditions.AddIconSetCondition\n"
             "ic.IconSet = ActiveWorkbook.IconSets(xl3Arrows)\n"
             "With ic.IconCriteria(2)\n    .Type = xlConditionValueNumber\n    .Value = 2\n    .Operator = xlGreater\nEnd With\n"
             "With ic.IconCriteria(3)\n    .Type = xlConditionValueNumber\n    .Value = 4\n    .Operator = xlGreater\n"
             "    .Operator = xlGreaterEqual\nEnd With\n"
             "Probe = ic.IconCriteria(2).Operator & \" \" & ic.IconCriteria(3).Operator & \" \" & "
             "Range(\"A1\").FormatConditions(1).IconCriteria(2).Operator",
     "5 7 5",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<cfvo type=\"\"num\"\" val=\"\"2\"\" gte=\"\"0\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"val=\"\"4\"\" gte\")"},
    {"FormatCondition_RecordedGreaterThanBlock",
     NUMBERS
     "Range(\"A1:A6\").Select\n"
     "Selection.FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=4\"\n"
     "Selection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\n"
     "With Selection.FormatConditions(1).Font\n    .Color = -16383844\n    .TintAndShade = 0\nEnd With\n"
     "With Selection.FormatConditions(1).Interior\n    .PatternColorIndex = xlAutomatic\n"
     "    .Color = 13551615\n    .TintAndShade = 0\nEnd With\n"
     "Selection.FormatConditions(1).StopIfTrue = False\nProbe = Selection.FormatConditions.Count",
     "1",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"greaterThan\"\"\") And InStr(DxfText(), "
     "\"FF9C0006\") > 0 "
     "And InStr(DxfText(), \"FFFFC7CE\") > 0"},
    // Rules that stop the rules under them, saved as Excel's "Stop If True" (the engine's rules never
    // stop; StopIfTrue was taken and lost): two rules on the same cells, the first stopping, and a rule
    // over two areas.
    {"FormatCondition_StopIfTrueSaved",
     NUMBERS
     "Range(\"A1:A6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=4\"\n"
     "Range(\"A1:A6\").FormatConditions(1).Interior.Color = vbYellow\n"
     "Range(\"A1:A6\").FormatConditions(1).StopIfTrue = True\n"
     "With Range(\"A1:A6\").FormatConditions.Add(Type:=xlCellValue, Operator:=xlLess, Formula1:=\"=2\")\n"
     "    .Font.Color = vbRed\n    .StopIfTrue = False\nEnd With\n"
     "With Range(\"C1:C6,E1:E6\").FormatConditions.Add(Type:=xlExpression, Formula1:=\"=C1>1\")\n"
     "    .StopIfTrue = True\nEnd With\n"
     "Probe = Range(\"A1\").FormatConditions(1).StopIfTrue & \" \" & Range(\"A1\").FormatConditions(2).StopIfTrue & \" \" & "
     "Range(\"E1\").FormatConditions(1).StopIfTrue",
     "True False True",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"greaterThan\"\" dxfId=\"\"0\"\" stopIfTrue=\"\"1\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"lessThan\"\" dxfId=\"\"1\"\" stopIfTrue\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"sqref=\"\"C1:C6 E1:E6\"\"><cfRule type=\"\"expression\"\" priority=\"\"3\"\" dxfId=\"\"2\"\" stopIfTrue=\"\"1\"\"\")"},
    // The stop goes with its rule: put first by the recorder's SetFirstPriority over a newer rule,
    // moved by ModifyAppliesToRange, its place taken by a rule after a deletion; a deleted data bar's
    // stop does not pass to the rule added in its place.
    {"FormatCondition_StopIfTrueFollowsItsRule",
     NUMBERS
     "Range(\"A1:A6\").Select\n"
     "Selection.FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=5\"\n"
     "Selection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\n"
     "Selection.FormatConditions(1).StopIfTrue = True\n"
     "Selection.FormatConditions.Add Type:=xlCellValue, Operator:=xlLess, Formula1:=\"=2\"\n"
     "Selection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\n"
     "Selection.FormatConditions(1).StopIfTrue = False\n"
     "Probe = Selection.FormatConditions(1).StopIfTrue & \" \" & Selection.FormatConditions(2).StopIfTrue\n"
     "Range(\"C1:C6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=1\"\n"
     "Range(\"C1:C6\").FormatConditions(1).StopIfTrue = True\n"
     "Range(\"C1:C6\").FormatConditions(1).ModifyAppliesToRange Range(\"C1:C3\")\n"
     "Range(\"E1:E6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlEqual, Formula1:=\"=1\"\n"
     "Range(\"E1:E6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlEqual, Formula1:=\"=2\"\n"
     "Range(\"E1:E6\").FormatConditions(2).StopIfTrue = True\n"
     "Range(\"E1:E6\").FormatConditions(1).Delete\n"
     "Range(\"G1:G6\").FormatConditions.AddDatabar\nRange(\"G1:G6\").FormatConditions(1).StopIfTrue = True\n"
     "Range(\"G1:G6\").FormatConditions.Delete\n"
     "Range(\"G1:G6\").FormatConditions.Add Type:=xlCellValue, Operator:=xlEqual, Formula1:=\"=3\"\n"
     "Probe = Probe & \" \" & Range(\"C1\").FormatConditions(1).StopIfTrue & \" \" & Range(\"E1\").FormatConditions(1).StopIfTrue & "
     "\" \" & Range(\"G1\").FormatConditions(1).StopIfTrue",
     "False True True True False",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"operator=\"\"lessThan\"\" dxfId=\"\"0\"\"><formula>2</formula>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"stopIfTrue=\"\"1\"\"><formula>5</formula>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"C1:C3\"\"><cfRule type=\"\"cellIs\"\" priority=\"\"3\"\" operator=\"\"greaterThan\"\" dxfId=\"\"2\"\" stopIfTrue=\"\"1\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<conditionalFormatting sqref=\"\"E1:E6\"\"><cfRule type=\"\"cellIs\"\" priority=\"\"4\"\" operator=\"\"equal\"\" dxfId=\"\"3\"\" stopIfTrue=\"\"1\"\"><formula>2</formula>\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"stopIfTrue=\"\"1\"\"><formula>3</formula>\")"},
    // The recorder's block when the rule's colours are picked from the theme's menu: darker and
    // lighter as a cell shows them (Accent 2 darker 25% C65911, Accent 6 lighter 60% C6E0B4).
    {"FormatCondition_RecordedThemeColorsBlock",
     NUMBERS
     "Range(\"A1:A6\").Select\n"
     "Selection.FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=4\"\n"
     "Selection.FormatConditions(Selection.FormatConditions.Count).SetFirstPriority\n"
     "With Selection.FormatConditions(1).Font\n    .ThemeColor = xlThemeColorAccent2\n"
     "    .TintAndShade = -0.249946592608417\nEnd With\n"
     "With Selection.FormatConditions(1).Interior\n    .PatternColorIndex = xlAutomatic\n"
     "    .ThemeColor = xlThemeColorAccent6\n    .TintAndShade = 0.599963377788629\nEnd With\n"
     "Selection.FormatConditions(1).StopIfTrue = False\n"
     "Probe = Hex(Range(\"A1\").FormatConditions(1).Font.Color) & \" \" & Hex(Range(\"A1\").FormatConditions(1).Interior.Color)",
     "1159C6 B4E0C6",
     "InStr(DxfText(), \"FFC65911\") > 0 And InStr(DxfText(), \"FFC6E0B4\") > 0"},
    // Copies are named as Excel names them, the group's too; the copy is the active sheet.
    {"Worksheet_CopiesNamedAsExcelNamesThem",
     "Range(\"A1\").Value = 7\nSheets(\"Sheet1\").Copy After:=Sheets(Sheets.Count)\n"
     "Probe = ActiveSheet.Name & \"|\" & ActiveSheet.Range(\"A1\").Value\n"
     "Worksheets(\"Sheet1\").Copy After:=Worksheets(Worksheets.Count)\n"
     "Sheets(\"Sheet1 (2)\").Copy Before:=Sheets(1)\n"
     "Sheets(Array(\"Sheet1\", \"Sheet1 (3)\")).Copy Before:=Sheets(1)\n"
     "Sheets(\"Sheet1 (3)\").Name = \"Backup\"\nDim i As Long\n"
     "For i = 1 To Sheets.Count\n    Probe = Probe & \"|\" & Sheets(i).Name\nNext i",
     "Sheet1 (2)|7|Sheet1 (5)|Sheet1 (6)|Sheet1 (4)|Sheet1|Sheet1 (2)|Backup",
     "SheetList() = \"Sheet1 (5),Sheet1 (6),Sheet1 (4),Sheet1,Sheet1 (2),Backup\" And V(\"Backup\", \"A1\") "
     "= 7"},
    // PasteSpecial of the kinds the engine pasted otherwise: formulas with the constants, values with
    // their number formats (text and dates too); the others as they were.
    // A destination that is a multiple of the copy takes it as often as it fits
    // (the engine filled only its first cells); another takes it once.
    {"Range_CopiedOntoAMultipleOfItself",
     "Range(\"A1:A6\").Value = Application.Transpose(Array(1, 2, 3, 4, 5, 6))\nRange(\"B1\").Formula = \"=A1*10\"\n"
     "Range(\"B1\").Copy Range(\"B2:B6\")\nRange(\"C1:D1\").Value = Array(\"x\", \"y\")\n"
     "With Range(\"C1:D1\")\n    .Copy Destination:=Range(\"C2:F3\")\nEnd With\n"
     "Range(\"A1:A2\").Copy Range(\"H1:H5\")\n"
     "Probe = Range(\"B6\").Formula & \" \" & Range(\"B6\").Value & \" \" & Range(\"F3\").Value & Range(\"E2\").Value & "
     "\" \" & Range(\"H2\").Value & IsEmpty(Range(\"H3\").Value)",
     "=A6*10 60 yx 2True", "FX(\"Sheet1\", \"B6\") = \"=A6*10\" And V(\"Sheet1\", \"F3\") = \"y\""},
    {"PasteSpecial_OntoAMultipleOfTheCopy",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(1, 2, 3, 4))\nRange(\"B1:B2\").Formula = \"=A1+1\"\n"
     "Range(\"B1:B2\").Copy\nRange(\"C1:C4\").PasteSpecial xlPasteFormulas\n"
     "Range(\"A1\").NumberFormat = \"0.00\"\nRange(\"A2\").NumberFormat = \"0.0\"\nRange(\"A1:A2\").Copy\n"
     "Range(\"D1:D4\").PasteSpecial Paste:=xlPasteValuesAndNumberFormats\n"
     "Probe = Range(\"C4\").Formula & \" \" & Range(\"D3\").Text & \" \" & Range(\"D4\").Text",
     "=B4+1 1.00 2.0", "FX(\"Sheet1\", \"C4\") = \"=B4+1\" And NumFmt(\"Sheet1\", \"D4\") = \"0.0\""},
    {"PasteSpecial_FormulasAndValuesWithNumberFormats",
     "Range(\"A1:C1\").Value = Array(\"Rep\", 40688, 5)\nRange(\"B1\").NumberFormat = \"m/d/yyyy\"\n"
     "Range(\"D1\").Formula = \"=C1*2\"\nRange(\"D1\").Font.Bold = True\nRange(\"A1:D1\").Copy\n"
     "Range(\"A3\").PasteSpecial Paste:=xlPasteFormulas\n"
     "Range(\"A5\").PasteSpecial Paste:=xlPasteValuesAndNumberFormats\n"
     "Range(\"A7\").PasteSpecial xlPasteValues\nApplication.CutCopyMode = False\n"
     "Probe = Range(\"A3\").Value & \" \" & Range(\"D3\").Formula & \" \" & Range(\"D3\").Font.Bold & \" | "
     "\" & "
     "Range(\"A5\").Value & \" \" & Range(\"B5\").Text & \" \" & Range(\"D5\").HasFormula & \" \" & "
     "Range(\"D5\").Value & \" | \" & Range(\"B7\").Text & \" \" & Range(\"D7\").Value",
     "Rep =C3*2 False | Rep 5/25/2011 False 10 | 40688 10",
     "V(\"Sheet1\", \"A5\") = \"Rep\" And V(\"Sheet1\", \"B5\") = 40688 And NumFmt(\"Sheet1\", \"B5\") = "
     "\"m/d/yyyy\" And HasFormula(\"Sheet1\", \"D3\")"},
    // An operation pasted onto empty cells (the engine crashed): empty cells count as 0; a copied
    // blank leaves its cell empty, and text alone is pasted as it is. A number copied from one cell
    // onto one empty cell crashed it too.
    {"PasteSpecial_OperationOntoEmptyCells",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(\"\", 2, 3))\nRange(\"A1:A3\").Copy\n"
     "Range(\"C1\").PasteSpecial Paste:=xlPasteValues, Operation:=xlMultiply\n"
     "Range(\"E1\").PasteSpecial Paste:=xlPasteValues, Operation:=xlSubtract, Transpose:=True\n"
     "Range(\"A5\").Value = \"t\"\nRange(\"A5\").Copy\nRange(\"C5\").PasteSpecial Operation:=xlAdd\n"
     "Range(\"A7\").Value = 10\nRange(\"A7\").Copy\nRange(\"C7\").PasteSpecial xlPasteValues, xlAdd\n"
     "Application.CutCopyMode = False\n"
     "Probe = IsEmpty(Range(\"C1\").Value) & \" \" & Range(\"C2\").Value & Range(\"C3\").Value & \" \" & "
     "IsEmpty(Range(\"E1\").Value) & \" \" & Range(\"F1\").Value & Range(\"G1\").Value & \" \" & "
     "Range(\"C5\").Value & \" \" & Range(\"C7\").Value",
     "True 00 True -2-3 t 10", "V(\"Sheet1\", \"C3\") = 0 And V(\"Sheet1\", \"G1\") = -3"},
    // ColumnWidth in Excel's characters: 20 is 145 pixels, saved as Excel writes it (the engine counted
    // its own font's digits: 20 went into the file as 20.84, which Excel shows at 20.14), widths snap to
    // pixels (10.5 reads 10.43), below one character 12 pixels a character, and the sheet's standard
    // is Excel's 8.43 (the engine's saved standard showed at 7.86).
    {"ColumnWidth_InExcelsCharacters",
     "Columns(\"A\").ColumnWidth = 20\nColumns(\"C:D\").ColumnWidth = 10.5\nColumns(\"E\").ColumnWidth = 0.5\n"
     "Probe = Columns(\"A\").ColumnWidth & \"|\" & Columns(\"B\").ColumnWidth & \"|\" & Columns(\"D\").ColumnWidth & "
     "\"|\" & Columns(\"E\").ColumnWidth & \"|\" & Range(\"A1\").Width & \"|\" & Columns(\"B\").Width",
     "20|8.43|10.43|0.5|108.75|48",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"width=\"\"20.7109375\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"defaultColWidth=\"\"9.140625\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"width=\"\"11.140625\"\"\")"},
    // A width of 0 hides the columns and any other shows them; hidden columns read 0, columns of
    // different widths Null; past 255 is refused as in Excel.
    {"ColumnWidth_HiddenColumnsAndMixedWidths",
     "Dim refused As Long\nColumns(\"B\").ColumnWidth = 0\nColumns(\"C\").Hidden = True\n"
     "Probe = Columns(\"B\").Hidden & \"|\" & Columns(\"C\").ColumnWidth & \"|\" & IsNull(Range(\"A1:B1\").ColumnWidth)\n"
     "Columns(\"C\").ColumnWidth = 12\nOn Error Resume Next\nColumns(\"D\").ColumnWidth = 300\nrefused = Err.Number\n"
     "On Error GoTo 0\nProbe = Probe & \"|\" & Columns(\"C\").Hidden & \"|\" & Columns(\"C\").ColumnWidth & \"|\" & "
     "refused & \"|\" & Range(\"E1:F1\").ColumnWidth",
     "True|0|True|False|12|1004|8.43", ""},
    // The fitting macros write: AutoFit, then a cap read and set in a With block, and a union's columns.
    {"ColumnWidth_InWithBlocksAndUnions",
     "Dim i As Long\nRange(\"A1\").Value = String(80, \"x\")\nRange(\"B1\").Value = \"ab\"\n"
     "For i = 1 To 2\n    With Columns(i)\n        .AutoFit\n        If .ColumnWidth > 50 Then .ColumnWidth = 50\n"
     "        If .ColumnWidth < 8 Then .ColumnWidth = 8\n    End With\nNext i\n"
     "Union(Range(\"D1\"), Range(\"F1\")).ColumnWidth = 5\n"
     "Probe = Columns(1).ColumnWidth & \"|\" & Columns(2).ColumnWidth & \"|\" & Columns(\"D\").ColumnWidth & \"|\" & "
     "Columns(\"E\").ColumnWidth & \"|\" & Columns(\"F\").ColumnWidth",
     "50|8|5|8.43|5", "PartHas(\"xl/worksheets/sheet1.xml\", \"width=\"\"50.7109375\"\"\")"},
    // Indent levels saved as the levels set, and read so in the reopened file (the engine's levels were
    // nearly twice the file's in Calibri: a level 1 was saved as 2), in a With block, on a union and on
    // right-aligned cells; general cells become left-aligned as in Excel, cells of two levels read Null.
    {"IndentLevel_SavedAsTheLevelsSet",
     "Range(\"A1:A5\").Value = \"Item\"\nRange(\"A1\").IndentLevel = 1: Range(\"A2\").IndentLevel = 2\n"
     "Range(\"A3\").IndentLevel = 3: Range(\"A4\").IndentLevel = 5\nWith Range(\"A5\")\n    .IndentLevel = 2\nEnd With\n"
     "Range(\"B1:B2\").Value = 1: Range(\"B1\").HorizontalAlignment = xlRight: Range(\"B1,B2\").IndentLevel = 1\n"
     "Probe = Range(\"A1\").IndentLevel & Range(\"A2\").IndentLevel & Range(\"A3\").IndentLevel & "
     "Range(\"A4\").IndentLevel & Range(\"A5\").IndentLevel & Range(\"B2\").IndentLevel & \"|\" & "
     "Range(\"A2\").HorizontalAlignment & \"|\" & Range(\"B1\").HorizontalAlignment & \"|\" & "
     "IsNull(Range(\"A1:A2\").IndentLevel)",
     "123521|-4131|-4152|True",
     "PartHas(\"xl/styles.xml\", \"indent=\"\"2\"\"\") And PartHas(\"xl/styles.xml\", \"indent=\"\"5\"\"\") And "
     "Not PartHas(\"xl/styles.xml\", \"indent=\"\"4\"\"\") And Worksheets(1).Range(\"A4\").IndentLevel = 5 And "
     "Worksheets(1).Range(\"A2\").IndentLevel = 2"},
    // The reading order read back (91 before): right to left, left to right, by the text (Excel's
    // default), Null over cells that differ, in areas too; saved as Excel's alignment.
    {"Range_ReadingOrderReadBack",
     "Range(\"A1\").ReadingOrder = xlRTL\nRange(\"B1\").ReadingOrder = xlLTR\n"
     "Probe = Range(\"A1\").ReadingOrder & \" \" & Range(\"B1\").ReadingOrder & \" \" & Range(\"D4\").ReadingOrder & "
     "\" \" & IsNull(Range(\"A1:B1\").ReadingOrder) & \" \" & IsNull(Range(\"A1,B1\").ReadingOrder)",
     "-5004 -5003 -5002 True True", "PartHas(\"xl/styles.xml\", \"readingOrder=\"\"2\"\"\")"},
    // A sheet a macro adds has Excel's standard columns (the engine's own standard showed at 10.86).
    {"ColumnWidth_OfANewSheet",
     "Dim ws As Worksheet\nSet ws = Worksheets.Add(After:=Worksheets(1))\nws.Columns(\"B\").ColumnWidth = 15\n"
     "Probe = ws.Columns(\"A\").ColumnWidth & \"|\" & ws.Columns(\"B\").ColumnWidth",
     "8.43|15",
     "PartHas(\"xl/worksheets/sheet2.xml\", \"defaultColWidth=\"\"9.140625\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"width=\"\"15.7109375\"\"\")"},
    // The sheet's standard width in characters (the engine read 1/100 mm: 2267), and a new one for the
    // columns of no width of their own (the engine refused it as read-only), saved as the standard.
    {"Worksheet_StandardWidth",
     "Dim before As Double\nbefore = ActiveSheet.StandardWidth\nColumns(\"B\").ColumnWidth = 20\n"
     "ActiveSheet.StandardWidth = 12\n"
     "Probe = before & \"|\" & ActiveSheet.StandardWidth & \"|\" & Columns(\"A\").ColumnWidth & \"|\" & "
     "Columns(\"B\").ColumnWidth & \"|\" & Columns(\"XFD\").ColumnWidth",
     "8.43|12|12|20|12", "PartHas(\"xl/worksheets/sheet1.xml\", \"defaultColWidth=\"\"12.7109375\"\"\")"},
    // The standard row height in points, also with a row of its own height and of a sheet the macro
    // added (the engine read 1/100 mm: 427).
    {"Worksheet_StandardHeight",
     "Rows(1).RowHeight = 30\nWorksheets.Add\n"
     "Probe = Worksheets(2).StandardHeight & \"|\" & ActiveSheet.StandardHeight & \"|\" & Worksheets(2).Rows(1).RowHeight",
     "15|15|30", ""},
    // Column widths pasted onto another sheet's columns, and nothing else.
    // Range.Copy leaves the selection and the active sheet, also copying from another sheet (the
    // engine's selected the copied cells, on their sheet); PasteSpecial then selects what it pasted.
    {"Range_CopyLeavesTheSelection",
     "Range(\"A3\").Value = \"Bob\": Range(\"A4\").Value = 4\n"
     "Worksheets.Add(After:=Worksheets(1)).Name = \"Data\"\nWorksheets(\"Data\").Range(\"B2\").Value = 9\n"
     "Worksheets(\"Sheet1\").Activate\nRange(\"C3\").Select\nRange(\"A3:A4\").Copy\n"
     "Probe = ActiveCell.Address & ActiveSheet.Name\nWorksheets(\"Data\").Range(\"B2\").Copy\n"
     "Probe = Probe & \"|\" & ActiveCell.Address & ActiveSheet.Name\nRange(\"K1\").PasteSpecial xlPasteValues\n"
     "Probe = Probe & \"|\" & Range(\"K1\").Value & \"|\" & Selection.Address",
     "$C$3Sheet1|$C$3Sheet1|9|$K$1", ""},
    {"PasteSpecial_ColumnWidths",
     "Range(\"A1:B1\").Value = Array(\"Rep\", \"Amount\")\nColumns(\"A\").ColumnWidth = 20\n"
     "Columns(\"B\").ColumnWidth = 5\nSet ns = Worksheets.Add(After:=Worksheets(1))\nns.Name = \"Copy\"\n"
     "Worksheets(1).Range(\"A1:B1\").Copy\nns.Range(\"C1\").PasteSpecial Paste:=xlPasteColumnWidths\n"
     "Application.CutCopyMode = False\n"
     "Probe = ns.Columns(\"C\").ColumnWidth & \" \" & (ns.Columns(\"D\").ColumnWidth = "
     "Worksheets(1).Columns(\"B\").ColumnWidth) & "
     "\" \" & IsEmpty(ns.Range(\"C1\").Value)",
     "20 True True",
     "ColWidthOf(\"Copy\", 3) = ColWidthOf(\"Sheet1\", 1) And ColWidthOf(\"Copy\", 4) = "
     "ColWidthOf(\"Sheet1\", 2)"},
    // Find and replace, as Excel 365's macro recorder writes it.
    {"Range_ReplaceAsTheMacroRecorderWritesIt",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(\"Joe\", \"Joey\", \"Moe\"))\n"
     "Cells.Replace What:=\"Joe\", Replacement:=\"Joseph\", LookAt:=xlPart, SearchOrder:=xlByRows, "
     "MatchCase:=False, SearchFormat:=False, ReplaceFormat:=False, FormulaVersion:=xlReplaceFormula2\n"
     "Probe = Range(\"A1\").Value & \" \" & Range(\"A2\").Value & \" \" & Range(\"A3\").Value",
     "Joseph Josephy Moe", "V(\"Sheet1\", \"A2\") = \"Josephy\""},
    // Replacing nothing fills the empty cells of the block within the used range, the usual way to
    // put 0 in a table's gaps (the engine refused an empty What: "missing params").
    {"Range_ReplaceOfNothingFillsTheEmptyCells",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(1, \"\", 3, \"\"))\nRange(\"B1\").Value = \"x\"\n"
     "Range(\"A1:B4\").Replace What:=\"\", Replacement:=\"0\", LookAt:=xlWhole, SearchOrder:=xlByRows, "
     "MatchCase:=False, FormulaVersion:=xlReplaceFormula2\nColumns(\"D\").Replace \"\", \"n/a\"\n"
     "Probe = Range(\"A2\").Value & \" \" & TypeName(Range(\"B3\").Value) & \" \" & Range(\"B1\").Value & \" \" & "
     "IsEmpty(Range(\"A4\").Value) & \" \" & IsEmpty(Range(\"D1\").Value)",
     "0 Double x True True", "V(\"Sheet1\", \"B2\") = 0 And V(\"Sheet1\", \"A3\") = 3"},
    // The recorder's negative colours are Excel's low 24 bits (9C0006, FF0000), saved opaque.
    // The tab in the theme's orange, and a sheet's tab from Excel's palette.
    {"Tab_ThemeColorAndColorIndex",
     "ActiveSheet.Tab.ThemeColor = xlThemeColorAccent2\nWorksheets.Add.Tab.ColorIndex = 3\n"
     "Probe = ThisComponent.Sheets.getByName(\"Sheet1\").TabColor & \" \" & "
     "ThisComponent.Sheets.getByName(ActiveSheet.Name).TabColor & \" \" & ActiveSheet.Tab.ColorIndex\n"
     "Worksheets.Add\nProbe = Probe & \" \" & ActiveSheet.Tab.ColorIndex\n"
     "With Worksheets(\"Sheet2\")\n    Probe = Probe & \" \" & .Tab.ColorIndex & \" \" & .Tab.Color\nEnd With",
     "15564081 16711680 3 -4142 3 255", "TabColor(\"Sheet1\") = 3243501"},
    {"Color_NegativeAsTheMacroRecorderWritesIt",
     "Range(\"A1\").Interior.Color = -16383844\nWith Range(\"A2\").Font\n    .Color = -16776961\nEnd With\n"
     "Worksheets.Add\nProbe = ActiveSheet.Tab.Color & \" \"\nWorksheets(\"Sheet1\").Activate\n"
     "ActiveSheet.Tab.Color = -16383844\nProbe = Probe & Range(\"A1\").Interior.Color & \" \" & "
     "Range(\"A2\").Font.Color & \" \" & ActiveSheet.Tab.Color",
     "False 393372 255 393372",
     "Fill(\"Sheet1\", \"A1\") = 393372 And FontColor(\"Sheet1\", \"A2\") = 255 And "
     "PartHas(\"xl/styles.xml\", \"FF9C0006\") And Not PartHas(\"xl/styles.xml\", \"009C0006\")"},
    {"FormatCondition_FontSizeFails",
     NUMBERS "Range(\"A1:A6\").FormatConditions.Add(xlCellValue, xlLess, \"2\").Font.Size = 14",
     "fails: FormatCondition.Font.Size", ""},

    // Hyperlinks.Add to files (relative and absolute), the web and a place in the workbook.
    {"Hyperlinks_WebAndPlaceCounted",
     "Dim ws As Worksheet\nSet ws = ActiveSheet\n"
     "ws.Hyperlinks.Add Anchor:=Range(\"A3\"), Address:=\"https://example.com/x\", TextToDisplay:=\"Web\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A4\"), \"\", \"Sheet1!C5\"\n"
     "Probe = ActiveSheet.Hyperlinks.Count & \" \" & Range(\"A4\").Value",
     "2 Sheet1!C5",
     "PartHas(\"xl/worksheets/_rels/sheet1.xml.rels\", \"https://example.com/x\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"location=\"\"Sheet1!C5\"\"\")"},
    // A shape as the anchor, as "a button back to the data" answers write it: the shape's own link
    // (failed with 423 naming Cells).
    {"Hyperlinks_OfAShape",
     "Range(\"A1\").Value = 1\nDim btn As Shape\n"
     "Set btn = ActiveSheet.Shapes.AddShape(msoShapeRoundedRectangle, 100, 100, 120, 30)\n"
     "ActiveSheet.Hyperlinks.Add Anchor:=btn, Address:=\"\", SubAddress:=\"Sheet1!A1\", ScreenTip:=\"Top\"\n"
     "ActiveSheet.Hyperlinks.Add ActiveSheet.Shapes(1), \"https://example.com/report\"\n"
     "Probe = Range(\"A1\").Value",
     "1",
     "PartHas(\"xl/drawings/drawing1.xml\", \"<a:hlinkClick \") And "
     "PartHas(\"xl/drawings/_rels/drawing1.xml.rels\", \"Target=\"\"https://example.com/report\"\"\")"},
    {"Hyperlinks_AddInWithCounted",
     "With ActiveSheet.Hyperlinks\n    .Add Anchor:=Range(\"B1\"), Address:=\"https://example.com/y\"\n"
     "    .Add Range(\"B2\"), \"\", \"Sheet1!A1\", , \"Top\"\n    Probe = .Count\nEnd With\n"
     "Probe = Probe & \" \" & Range(\"B1\").Value & \" \" & Range(\"B2\").Value",
     "2 https://example.com/y Top",
     "PartHas(\"xl/worksheets/_rels/sheet1.xml.rels\", \"https://example.com/y\")"},
    // The links read back by item and by For Each, in the sheet's row order,
    // as Excel gives their addresses (the engine's collection read none).
    {"Hyperlinks_ReadByItemAndForEach",
     "Dim h\nActiveSheet.Hyperlinks.Add Range(\"A3\"), \"https://example.com/x\", , , \"Web\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A1\"), \"C:\\Data\\Seattle.dat\", , , \"File\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"B2\"), \"\", \"Sheet1!C5\"\n"
     "For Each h In ActiveSheet.Hyperlinks\n"
     "    Probe = Probe & h.Range.Address(0, 0) & \"=\" & h.Address & \"#\" & h.SubAddress & \"[\" & "
     "h.TextToDisplay & \"] \"\nNext h\n"
     "Probe = Probe & ActiveSheet.Hyperlinks.Count & \" \" & ActiveSheet.Hyperlinks(2).TextToDisplay & \" \" "
     "& "
     "Range(\"A1:A3\").Hyperlinks.Count",
     "A1=C:\\Data\\Seattle.dat#[File] B2=#Sheet1!C5[Sheet1!C5] A3=https://example.com/x#[Web] 3 Sheet1!C5 2",
     "PartHas(\"xl/worksheets/_rels/sheet1.xml.rels\", \"https://example.com/x\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"location=\"\"Sheet1!C5\"\"\")"},
    // Removing the links of a range, of one link and of the sheet: the cells
    // keep their text (the engine's Delete failed).
    {"Hyperlinks_DeletedTheCellsKeepTheirText",
     "ActiveSheet.Hyperlinks.Add Range(\"A1\"), \"https://example.com/a\", , , \"Site\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A2\"), \"\", \"Sheet1!C5\", , \"Place\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"C1\"), \"https://example.com/c\", , , \"Kept\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"C2\"), \"https://example.com/d\", , , \"Gone\"\n"
     "Range(\"A1:A5\").Hyperlinks.Delete\nActiveSheet.Hyperlinks(2).Delete\n"
     "Probe = ActiveSheet.Hyperlinks.Count & \" \" & Range(\"A1\").Value & \" \" & Range(\"A2\").Value & \" "
     "\" & "
     "Range(\"C2\").Value & \" \" & ActiveSheet.Hyperlinks(1).Address",
     "1 Site Place Gone https://example.com/c",
     "PartHas(\"xl/worksheets/_rels/sheet1.xml.rels\", \"https://example.com/c\") And "
     "Not PartHas(\"xl/worksheets/_rels/sheet1.xml.rels\", \"https://example.com/a\") And "
     "Not PartHas(\"xl/worksheets/_rels/sheet1.xml.rels\", \"https://example.com/d\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"location=\") And Cell(\"Sheet1\", \"A2\").getString() = "
     "\"Place\""},
    {"Hyperlinks_DeletedInWith",
     "ActiveSheet.Hyperlinks.Add Range(\"A1\"), \"https://example.com/a\", , , \"Site\"\n"
     "With ActiveSheet.Hyperlinks\n    Probe = .Count & \" \" & .Item(1).TextToDisplay\n    .Delete\n"
     "    Probe = Probe & \" \" & .Count\nEnd With\nProbe = Probe & \" \" & Range(\"A1\").Value",
     "1 Site 0 Site", "Not PartHas(\"xl/worksheets/sheet1.xml\", \"<hyperlink\")"},
    // Screen tips given to Add or set later are saved as Excel's tooltips (the
    // engine's links have none); Add hands back the new link; a deleted link's
    // tip does not come back with a new link in its cell.
    {"Hyperlinks_ScreenTipsSaved",
     "Dim h\nSet h = ActiveSheet.Hyperlinks.Add(Range(\"A1\"), \"https://example.com/a\", , \"Tip & one\", "
     "\"Site\")\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A2\"), \"https://example.com/b\", , , \"Other\"\n"
     "ActiveSheet.Hyperlinks(2).ScreenTip = \"Tip two\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A3\"), \"https://example.com/c\", , \"Gone\", \"Third\"\n"
     "Range(\"A3\").Hyperlinks.Delete\nActiveSheet.Hyperlinks.Add Range(\"A3\"), \"https://example.com/d\"\n"
     "Probe = h.ScreenTip & \"|\" & ActiveSheet.Hyperlinks(2).ScreenTip & \"|\" & "
     "ActiveSheet.Hyperlinks(3).ScreenTip & \"|\" & h.TextToDisplay",
     "Tip & one|Tip two||Site",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"tooltip=\"\"Tip &amp; one\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"tooltip=\"\"Tip two\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"Gone\") And Not PartHas(\"docProps/custom.xml\", "
     "\"OrvLinkTip\")"},
    // Links moved by a row inserted above them are saved with their own tips
    // (read back in the run only at their first cells).
    {"Hyperlinks_MovedLinksSavedWithTheirTips",
     "ActiveSheet.Hyperlinks.Add Range(\"A1\"), \"https://example.com/a\", , \"Tip one\", \"Site\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A2\"), \"https://example.com/b\", , \"Tip two\", \"Other\"\n"
     "Rows(1).Insert\n"
     "Probe = ActiveSheet.Hyperlinks(1).Range.Address(0, 0) & \" [\" & ActiveSheet.Hyperlinks(1).ScreenTip & "
     "\"]\"",
     "A2 []",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"tooltip=\"\"Tip one\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"tooltip=\"\"Tip two\"\"\")"},
    // A link's cell shows as Excel's links do, in its Hyperlink style, blue and
    // underlined (the engine left the cell plain); the style is made once and
    // saved by Excel's name and number (the engine named it "*unknown*").
    {"Hyperlinks_CellsTakeExcelsHyperlinkStyle",
     "Range(\"A1\").Font.Bold = True\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A1\"), \"https://example.com/a\", , , \"Site\"\n"
     "ActiveSheet.Hyperlinks.Add Range(\"A2\"), \"\", \"Sheet1!C5\", , \"Place\"\n"
     "Probe = Range(\"A2\").Style.Name & \" \" & Range(\"A2\").Font.Color & \" \" & Range(\"A2\").Font.Underline & \" \" & "
     "Range(\"A1\").Font.Bold & \" \" & Range(\"A1\").Font.Color & \" \" & Range(\"B1\").Font.Underline",
     "Hyperlink 12673797 2 True 12673797 -4142",
     "PartHas(\"xl/styles.xml\", \"<cellStyle name=\"\"Hyperlink\"\" xfId=\") And "
     "PartHas(\"xl/styles.xml\", \"builtinId=\"\"8\"\"\") And PartHas(\"xl/styles.xml\", \"FF0563C1\") And "
     "Not PartHas(\"xl/styles.xml\", \"unknown\")"},
    {"Hyperlinks_RelativeFileInUnsavedWorkbookFails",
     "ActiveSheet.Hyperlinks.Add Anchor:=Range(\"A1\"), Address:=\"Seattle.dat\", TextToDisplay:=\"Seattle\"",
     "fails: Hyperlinks.Add: the file address Seattle.dat is relative", ""},

    // Pivot tables: roles, captions, placement and ranges.
    {"PivotTable_RowFieldCountedAsData",
     SALES "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E1\"), TableName:=\"ByRegion\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Region\"), \"Count of Region\", xlCount\n"
           "Probe = pt.TableRange1.Address",
     "$E$1:$F$5",
     "PartHas(\"xl/pivotTables/pivotTable1.xml\", \"<location ref=\"\"E1:F5\"\"\") And "
     "PartHas(\"xl/pivotTables/pivotTable1.xml\", \"axis=\"\"axisRow\"\" dataField=\"\"1\"\"\") And "
     "PartHas(\"xl/pivotTables/pivotTable1.xml\", \"<dataField name=\"\"Count of Region\"\" fld=\"\"0\"\" "
     "subtotal=\"\"count\"\"\") And PartHas(\"xl/sharedStrings.xml\", \">Row Labels<\") And "
     "PartHas(\"xl/sharedStrings.xml\", \">Grand Total<\")"},
    {"PivotTable_DefaultCaptionFollowsFunction",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E1\"))\n"
     "pt.PivotFields(\"Product\").Orientation = xlRowField\n"
     "With pt.PivotFields(\"Revenue\")\n    .Orientation = xlDataField\n    .Function = xlAverage\nEnd With\n"
     "Probe = pt.PivotFields(\"Average of Revenue\").Name",
     "Average of Revenue",
     "PartHas(\"xl/pivotTables/pivotTable1.xml\", \"<dataField name=\"\"Average of Revenue\"\" fld=\"\"2\"\" "
     "subtotal=\"\"average\"\"\") And PartHas(\"xl/sharedStrings.xml\", \">Average of Revenue<\")"},
    {"PivotTable_CaptionAndColumns",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"Grid\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
           "Probe = pt.TableRange1.Address & \" \" & pt.TableRange2.Address",
     "$E$3:$H$8 $E$3:$H$8",
     "PartHas(\"xl/pivotTables/pivotTable1.xml\", \"<location ref=\"\"E3:H8\"\"\") And "
     "PartHas(\"xl/sharedStrings.xml\", \">Column Labels<\") And PartHas(\"xl/sharedStrings.xml\", \">Row "
     "Labels<\")"},
    {"PivotTable_PageFieldAboveTheTable",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E4\"))\n"
           "pt.PivotFields(\"Product\").Orientation = xlPageField\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total\", xlSum\n"
           "Probe = pt.TableRange1.Address & \" \" & pt.TableRange2.Address",
     "$E$4:$F$8 $E$2:$F$8", "PartHas(\"xl/pivotTables/pivotTable1.xml\", \"<location ref=\"\"E4:F8\"\"\")"},
    {"PivotTable_CaptionOfAFieldNameFails",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E1\"))\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Revenue\", xlSum",
     "fails: PivotTable.AddDataField", ""},

    // Frozen panes through a split set just before.
    {"FreezePanes_AtSplitOfRowAndColumns",
     "With ActiveWindow\n    .SplitRow = 1: .SplitColumn = 5: .FreezePanes = True\n"
     "    Probe = .SplitRow & \"x\" & .SplitColumn\nEnd With",
     "1x5", "Panes() = \"frozen 1x5\" And PartHas(\"xl/worksheets/sheet1.xml\", \"topLeftCell=\"\"F2\"\"\")"},
    {"FreezePanes_AtSplitOfColumnsThenRow",
     "ActiveWindow.SplitColumn = 5\nActiveWindow.SplitRow = 1\nActiveWindow.FreezePanes = True\nProbe = True",
     "True", "Panes() = \"frozen 1x5\""},

    {"FreezePanes_KeptThroughAColourScale",
     "Range(\"A1:C5\").Value = 3\nWith ActiveWindow\n    .SplitRow = 1: .SplitColumn = 1: .FreezePanes = "
     "True\nEnd With\nRange(\"A1\").Select\n"
     "Range(\"C2:C5\").FormatConditions.AddColorScale ColorScaleType:=3\n"
     "Probe = ActiveWindow.FreezePanes & \" \" & ActiveCell.Address",
     "True $A$1",
     "Panes() = \"frozen 1x1\" And PartHas(\"xl/worksheets/sheet1.xml\", \"topLeftCell=\"\"B2\"\"\")"},
    {"FreezePanes_KeptThroughATextCondition",
     "Range(\"A1:C5\").Value = \"x\"\nWith ActiveWindow\n    .SplitRow = 1: .SplitColumn = 1: .FreezePanes = "
     "True\nEnd With\n"
     "Range(\"C2:C5\").FormatConditions.Add(Type:=xlTextString, String:=\"x\", "
     "TextOperator:=xlContains).Font.Bold = True\n"
     "Probe = ActiveWindow.FreezePanes",
     "True", "Panes() = \"frozen 1x1\""},
    {"FreezePanes_KeptThroughATopTen",
     "Range(\"A1:C5\").Value = 3\nWith ActiveWindow\n    .SplitRow = 1: .SplitColumn = 1: .FreezePanes = "
     "True\nEnd With\n"
     "Range(\"C2:C5\").FormatConditions.AddTop10.Rank = 2\nProbe = ActiveWindow.FreezePanes",
     "True", "Panes() = \"frozen 1x1\""},

    // Charts: a series takes its own cells inside With (see members_series_test.cpp).
    {"Series_ValuesInWith",
     PIE "With co.Chart\n    .SetSourceData Range(\"A1:B4\")\n    .SeriesCollection(1).Values = "
         "Range(\"D2:D4\")\n"
         "End With\nProbe = co.Chart.SeriesCollection.Count",
     "1", "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$D$2:$D$4</c:f>\") > 0"},
    {"Chart_SourceOfSeveralAreas",
     PIE "co.Chart.SetSourceData Source:=Range(\"A1:A4,D1:D4\")\n"
         "Probe = co.Chart.SeriesCollection.Count & \" \" & co.Chart.SeriesCollection(1).Name",
     "1 Price",
     "InStr(ChartXml(), \"<c:cat><c:strRef><c:f>Sheet1!$A$2:$A$4</c:f>\") > 0 And "
     "InStr(ChartXml(), \"<c:val><c:numRef><c:f>Sheet1!$D$2:$D$4</c:f>\") > 0"},
    // A pie's slice pulled out of it (the engine's points had no Explosion).
    {"Point_Explosion",
     PIE "co.Chart.SetSourceData Range(\"A1:B4\")\nco.Chart.ChartType = xlPie\n"
         "co.Chart.SeriesCollection(1).Points(2).Explosion = 15\n"
         "Probe = co.Chart.SeriesCollection(1).Points(2).Explosion & \" \" & "
         "co.Chart.SeriesCollection(1).Points(1).Explosion",
     "15 0", "InStr(ChartXml(), \"<c:explosion val=\"\"15\"\"/>\") > 0"},
    // Every slice pulled out by the series' Explosion, a slice's own after it (the engine's
    // series had no Explosion: 423).
    {"Series_Explosion",
     PIE "co.Chart.SetSourceData Range(\"A1:B4\")\nco.Chart.ChartType = xlPie\n"
         "co.Chart.SeriesCollection(1).Points(2).Explosion = 25\nco.Chart.SeriesCollection(1).Explosion = 10\n"
         "co.Chart.SeriesCollection(1).Points(3).Explosion = 30\n"
         "Probe = co.Chart.SeriesCollection(1).Explosion & \" \" & co.Chart.SeriesCollection(1).Points(2).Explosion & "
         "\" \" & co.Chart.SeriesCollection(1).Points(3).Explosion",
     "10 10 30",
     "InStr(ChartXml(), \"<c:explosion val=\"\"10\"\"/>\") > 0 And InStr(ChartXml(), \"<c:explosion val=\"\"30\"\"/>\") > 0 "
     "And InStr(ChartXml(), \"<c:explosion val=\"\"25\"\"/>\") = 0"},
    // One point's value shown at it (the engine's points had no labels of
    // their own: 423); a pie made by setting its type reads back as a pie (the
    // engine read it as a column chart).
    {"Point_HasDataLabel",
     PIE "co.Chart.ChartType = xlPie\nco.Chart.SetSourceData Range(\"A1:B4\")\n"
         "co.Chart.SeriesCollection(1).Points(2).HasDataLabel = True\n"
         "Probe = co.Chart.SeriesCollection(1).Points(2).HasDataLabel & \" \" & "
         "co.Chart.SeriesCollection(1).Points(1).HasDataLabel & \" \" & co.Chart.ChartType",
     "True False 5",
     "InStr(ChartXml(), \"<c:dLbl><c:idx val=\"\"1\"\"/>\") > 0 And ChartKind(\"Sheet1\") = "
     "\"com.sun.star.chart.PieDiagram\""},
    // New charts' plot area and legend have neither fill nor border, as
    // Excel's (the engine's were grey, the legend framed), also a legend shown later.
    {"Chart_PlotAreaAndLegendUnfilled",
     PIE
     "co.Chart.SetSourceData Range(\"A1:B4\")\n"
     "With ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart\n    .SetSourceData Range(\"A1:B4\")\n"
     "    .HasLegend = True\nEnd With\nProbe = ActiveSheet.ChartObjects.Count",
     "2",
     "InStr(ChartXmlAt(1), \"<c:spPr><a:solidFill><a:srgbClr val=\"\"d9d9d9\"\"/>\") = 0 And "
     "InStr(ChartXmlAt(2), \"<c:spPr><a:solidFill><a:srgbClr val=\"\"d9d9d9\"\"/>\") = 0 And "
     "InStr(ChartXmlAt(2), \"<c:legend>\") > 0 And "
     "InStr(ChartXmlAt(1), \"<c:spPr><a:noFill/><a:ln "
     "w=\"\"0\"\"><a:noFill/></a:ln></c:spPr></c:plotArea>\") > 0"},
    // Text at an angle in degrees (the engine took only the constants), set
    // and read back, beside a pivot-like Orientation of another object, which
    // stays that object's.
    {"Range_OrientationInDegrees",
     "Range(\"A1\").Orientation = 45: Range(\"A2\").Orientation = -30\n"
     "With Range(\"A3\")\n    .Orientation = xlUpward\nEnd With\nRange(\"A4\").Orientation = xlVertical\n"
     "ActiveSheet.PageSetup.Orientation = xlLandscape\nProbe = ActiveSheet.PageSetup.Orientation & \"|\" & "
     "Range(\"A1\").Orientation & \"|\" & Range(\"A2\").Orientation & \"|\" & Range(\"A3\").Orientation & "
     "\"|\" & "
     "Range(\"A4\").Orientation & \"|\" & Range(\"A5\").Orientation",
     "2|45|-30|-4171|-4166|-4128",
     "PartHas(\"xl/styles.xml\", \"textRotation=\"\"45\"\"\") And PartHas(\"xl/styles.xml\", "
     "\"textRotation=\"\"120\"\"\") "
     "And PartHas(\"xl/styles.xml\", \"textRotation=\"\"90\"\"\") And PartHas(\"xl/styles.xml\", "
     "\"textRotation=\"\"255\"\"\")"},
    {"Range_OrientationOutsideDegreesFails", "Range(\"A1\").Orientation = 120\nProbe = True",
     "fails: Range.Orientation 120 is not between -90 and 90 degrees", ""},
    // Grouped rows collapsed to the outline's first level, saved with the
    // summary row marked collapsed (the engine marked none); a group shown
    // again in part is not.
    {"Outline_ShowLevelsHidesTheGroupedRows",
     "Range(\"A1:A14\").Value = 1\nRows(\"3:6\").Group\nRows(\"9:12\").Group\n"
     "ActiveSheet.Outline.ShowLevels RowLevels:=1\nRows(10).Hidden = False\n"
     "Probe = Rows(4).Hidden & \" \" & Rows(2).Hidden & \" \" & Rows(7).Hidden",
     "True False False",
     "RowHidden(\"Sheet1\", 3) And RowHidden(\"Sheet1\", 6) And Not RowHidden(\"Sheet1\", 7) And "
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"<row r=\"\"7\"\"\") < "
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), "
     "\"collapsed=\"\"true\"\"\") And InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"<row r=\"\"8\"\"\") > "
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"collapsed=\"\"true\"\"\") And "
     "InStr(Mid(PartText(\"xl/worksheets/sheet1.xml\"), InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"<row "
     "r=\"\"8\"\"\")), "
     "\"collapsed=\"\"true\"\"\") = 0"},
    // Grouped columns collapsed: the summary column right of each group is marked collapsed, given a
    // run of its own inside a run of wider columns, or written where the sheet had none.
    {"Outline_CollapsedColumnGroups",
     "Range(\"A1:J1\").Value = 1\nColumns(\"B:D\").Group\nColumns(\"G:J\").ColumnWidth = 15\n"
     "Columns(\"G:H\").Group\nActiveSheet.Outline.ShowLevels ColumnLevels:=1\n"
     "Probe = Columns(\"C\").Hidden & \" \" & Columns(\"E\").Hidden & \" \" & Columns(\"H\").Hidden & \" \" "
     "& "
     "Columns(\"I\").Hidden",
     "True False True False",
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"<col min=\"\"5\"\" max=\"\"5\"\"\") > 0 And "
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"max=\"\"9\"\" min=\"\"9\"\"\") > 0 And "
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"max=\"\"10\"\" min=\"\"10\"\"\") > 0 And "
     "Worksheets(1).Columns(\"J\").ColumnWidth > 14"},
    // Subtotals under each run of a rep in the sheet's order, labelled and
    // outlined as Excel does it (the engine sorted the rows and labelled
    // "Joe Result", "Grand Sum").
    {"Range_SubtotalByRunsInTheSheetsOrder",
     "Range(\"A1:B1\").Value = Array(\"Rep\", \"Sales\")\nRange(\"A2:B2\").Value = Array(\"Joe\", 1)\n"
     "Range(\"A3:B3\").Value = Array(\"Ann\", 2)\nRange(\"A4:B4\").Value = Array(\"Ann\", 5)\n"
     "Range(\"A1:B4\").Subtotal GroupBy:=1, Function:=xlSum, TotalList:=Array(2), Replace:=True\n"
     "Probe = Range(\"A3\").Value & \"|\" & Range(\"B3\").Value & \"|\" & Range(\"A6\").Value & \"|\" & "
     "Range(\"B6\").Value & \"|\" & Range(\"A7\").Value & \"|\" & Range(\"B7\").Value",
     "Joe Total|1|Ann Total|7|Grand Total|8",
     "V(\"Sheet1\", \"A4\") = \"Ann\" And PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"6\"\"\") And "
     "InStr(PartText(\"xl/worksheets/sheet1.xml\"), \"outlineLevelRow=\"\"2\"\"\") > 0"},
    // The total rows look like the data above them, their labels in bold, as in Excel.
    {"Range_SubtotalRowsLookLikeTheirData",
     "Range(\"A1:B1\").Value = Array(\"Rep\", \"Sales\")\nRange(\"A2:B2\").Value = Array(\"Joe\", 1.5)\n"
     "Range(\"A3:B3\").Value = Array(\"Joe\", 2)\nRange(\"A4:B4\").Value = Array(\"Ann\", 3)\n"
     "Range(\"A5:B5\").Value = Array(\"Ann\", 1)\nRange(\"B2:B5\").NumberFormat = \"$#,##0.00\"\n"
     "Range(\"B5\").AddComment \"checked\"\n"
     "Range(\"A1:B5\").Subtotal GroupBy:=1, Function:=xlSum, TotalList:=Array(2)\n"
     "Probe = Range(\"B4\").Formula & \" \" & Range(\"B8\").Text & \" \" & Range(\"A7\").Font.Bold & \" \" & "
     "Range(\"B7\").Font.Bold & \" \" & Range(\"A8\").Font.Italic & \" \" & ActiveSheet.Comments.Count",
     "=SUBTOTAL(9,B2:B3) $7.50 True False False 1",
     "FX(\"Sheet1\", \"B8\") = \"=SUBTOTAL(9,B2:B7)\" And NumFmt(\"Sheet1\", \"B7\") = \"$#,##0.00\" And "
     "Bold(\"Sheet1\", \"A8\") And Not Bold(\"Sheet1\", \"B8\") And Not Italic(\"Sheet1\", \"A7\") And "
     "NoteText(\"Sheet1\", \"B6\") = \"checked\" And NoteText(\"Sheet1\", \"B7\") = \"\""},
    {"Range_SubtotalReplacingTheTotals",
     "Range(\"A1:B1\").Value = Array(\"Rep\", \"Sales\")\nRange(\"A2:B2\").Value = Array(\"Joe\", 1.5)\n"
     "Range(\"A3:B3\").Value = Array(\"Joe\", 2)\nRange(\"A4:B4\").Value = Array(\"Ann\", 3)\n"
     "Range(\"B2:B4\").NumberFormat = \"$#,##0.00\"\n"
     "Range(\"A1:B4\").Subtotal GroupBy:=1, Function:=xlSum, TotalList:=Array(2)\n"
     "Range(\"A1\").CurrentRegion.Subtotal GroupBy:=1, Function:=xlSum, TotalList:=Array(2), Replace:=True\n"
     "Probe = Range(\"A1\").CurrentRegion.Rows.Count & \" \" & Range(\"B7\").Formula & \" \" & "
     "Range(\"B7\").Text",
     "7 =SUBTOTAL(9,B2:B6) $6.50", ""},
    // Only the rows are outlined, as in Excel: the engine also grouped the
    // columns each formula of the table reads along its row, over the
    // sheet's own groups.
    {"Range_SubtotalOutlinesRowsOnly",
     "Range(\"A1:E1\").Value = Array(\"Rep\", \"Jan\", \"Feb\", \"Tax\", \"Total\")\n"
     "Range(\"A2:C2\").Value = Array(\"Joe\", 1, 2)\nRange(\"A3:C3\").Value = Array(\"Joe\", 3, 4)\n"
     "Range(\"A4:C4\").Value = Array(\"Ann\", 5, 6)\nRange(\"D2:D4\").Formula = \"=C2*0.1\"\n"
     "Range(\"E2:E4\").Formula = \"=SUM(B2:C2)\"\nColumns(\"G:H\").Group\n"
     "Range(\"A1:E4\").Subtotal GroupBy:=1, Function:=xlSum, TotalList:=Array(5)\n"
     "Probe = Range(\"E7\").Formula",
     "=SUBTOTAL(9,E2:E6)",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"outlineLevelCol=\"\"1\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"outlineLevel=\"\"1\"\" max=\"\"8\"\" min=\"\"7\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"outlineLevel=\"\"1\"\" max=\"\"3\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"outlineLevelRow=\"\"2\"\"\")"},
    {"Range_SubtotalCountsWithATotalOfOneColumn",
     "Range(\"A1:B1\").Value = Array(\"Rep\", \"Sales\")\nRange(\"A2:B2\").Value = Array(\"Joe\", 1)\n"
     "Range(\"A3:B3\").Value = Array(\"Joe\", 2)\nRange(\"A1:B3\").Subtotal 1, xlCount, 2\n"
     "Probe = Range(\"A4\").Value & \"|\" & Range(\"B4\").Value & \"|\" & Range(\"A5\").Value",
     "Joe Count|2|Grand Count", ""},
    // Cut cells inserted before others move there, as in Excel, their old
    // place closing up (the engine pasted them and left it empty): whole
    // columns with their widths and the formulas that read them, whole rows,
    // and cells shifted down or right.
    {"Range_CutAndInsertMovesTheCells",
     "Range(\"A1:E1\").Value = Array(\"a\", \"b\", \"c\", \"d\", \"e\")\n"
     "Range(\"G1\").Formula = \"=C1&E1\"\nColumns(\"C\").ColumnWidth = 20\n"
     "Columns(\"C\").Cut\nColumns(\"F\").Insert Shift:=xlToRight\n"
     "Range(\"A3:A7\").Value = Application.Transpose(Array(\"a\", \"b\", \"c\", \"d\", \"e\"))\n"
     "Rows(7).Cut: Rows(4).Insert\nRange(\"B3:B6\").Value = Application.Transpose(Array(1, 2, 3, 4))\n"
     "Range(\"B3\").Cut\nRange(\"B6\").Insert Shift:=xlDown\n"
     "Probe = Range(\"A1\").Value & Range(\"B1\").Value & Range(\"C1\").Value & Range(\"D1\").Value & "
     "Range(\"E1\").Value & \"|\" & Range(\"G1\").Formula & \"|\" & Columns(\"E\").ColumnWidth & \"|\" & "
     "Range(\"A3\").Value & Range(\"A4\").Value & Range(\"A5\").Value & Range(\"A6\").Value & "
     "Range(\"A7\").Value & \"|\" & Range(\"B3\").Value & Range(\"B4\").Value & Range(\"B5\").Value & "
     "Range(\"B6\").Value",
     "abdec|=E1&D1|20|aebcd|2314",
     "V(\"Sheet1\", \"E1\") = \"c\" And V(\"Sheet1\", \"A4\") = \"e\" And V(\"Sheet1\", \"B5\") = 1"},
    // Without Shift whole columns move right, from column A on too (the engine
    // inserted nothing there, and the macro then wrote over its data); other
    // ranges move down.
    {"Range_InsertOfWholeColumnsMovesThemRight",
     "Range(\"A1:C3\").Value = 5\nRange(\"A1\").Value = \"Name\"\nColumns(\"A\").Insert\n"
     "With Range(\"B1\")\n    .EntireColumn.Insert CopyOrigin:=xlFormatFromRightOrBelow\nEnd With\n"
     "Rows(1).Insert\nRange(\"D3\").Insert\n"
     "Probe = Range(\"C2\").Value & \" \" & Range(\"E2\").Value & \" \" & Range(\"D5\").Value & \" \" & "
     "IsEmpty(Range(\"A2\").Value) & \" \" & IsEmpty(Range(\"D3\").Value)",
     "Name 5 5 True True", "V(\"Sheet1\", \"C2\") = \"Name\" And V(\"Sheet1\", \"E4\") = 5"},
    // An array formula reading another sheet computes (the engine's own FormulaArray read
    // "Sheet1!A1:A3" as none: #NAME?, and the macro went on).
    {"Range_FormulaArrayReadingAnotherSheet",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(5, 150, 300))\n"
     "Worksheets.Add(After:=Worksheets(1)).Name = \"Sum\"\n"
     "Worksheets(\"Sum\").Range(\"B1\").FormulaArray = \"=SUM(IF(Sheet1!A1:A3>100,1,0))\"\n"
     "Worksheets(\"Sum\").Range(\"B2:B4\").FormulaArray = \"=Sheet1!A1:A3*2\"\n"
     "With Worksheets(\"Sum\")\n"
     "    Probe = .Range(\"B1\").Value & \" \" & .Range(\"B4\").Value & \" \" & .Range(\"B3\").HasArray & \" \" & "
     ".Range(\"B1\").FormulaArray\nEnd With",
     "2 600 True =SUM(IF(Sheet1!A1:A3>100,1,0))", "V(\"Sum\", \"B1\") = 2 And V(\"Sum\", \"B4\") = 600"},
    // An array formula's cells read without the engine's braces; a text that
    // reads so keeps them.
    {"Range_FormulasOfAnArrayFormulaReadAsExcelReadsThem",
     "Range(\"A1:B2\").FormulaArray = \"=ROW(A1:B2)\"\nRange(\"C1\").Formula = \"=SUM(A1:A2)\"\n"
     "Range(\"C2\").Value = \"{=text}\"\nDim f\nf = Range(\"A1:C1\").Formula\n"
     "Probe = Range(\"B2\").FormulaArray & \"|\" & Range(\"A1\").Formula & \"|\" & Range(\"C1\").FormulaArray & "
     "\"|\" & Range(\"C2\").Formula & \"|\" & f(1, 2)\n"
     "With Range(\"A1\")\n    Probe = Probe & \"|\" & .FormulaR1C1\nEnd With",
     "=ROW(A1:B2)|=ROW(A1:B2)|=SUM(A1:A2)|{=text}|=ROW(A1:B2)|=ROW(RC:R[1]C[1])", ""},
    // Formula2 and the 365 recorder's Formula2R1C1 compute without implicit intersection: a range
    // standing for values (next to an operator, or the argument of LEN) makes each cell's formula
    // an array formula, saved as one (the engine intersected it with the cell's row, 2 and 1;
    // Formula2R1C1 was not found); SUMPRODUCT and formulas without such ranges stay plain.
    {"Formula2_ComputesRangesAsArrays",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 3))\n"
     "Range(\"B1\").Formula2R1C1 = \"=SUM(R1C1:R3C1*2)\"\nRange(\"B2\").Formula2 = \"=MAX(IF(A1:A3 < 3,A1:A3))\"\n"
     "Range(\"B3\").Formula2 = \"=SUM(LEN(A1:A3))\"\nRange(\"B4\").Formula2 = \"=SUMPRODUCT((A1:A3>1)*A1:A3)\"\n"
     "Range(\"C1:C2\").Formula2 = \"=SUM($A$1:$A$3*A1)\"\nRange(\"C3\").Formula2R1C1 = \"=SUM(R1C1:R3C1)-RC[-2]\"\n"
     "Probe = Range(\"B1\").Value & \" \" & Range(\"B2\").Value & \" \" & Range(\"B3\").Value & \" \" & "
     "Range(\"B4\").Value & \" \" & Range(\"C2\").Value & \" \" & Range(\"C3\").Value & \" \" & Range(\"B1\").Formula & "
     "\" \" & Range(\"C2\").Formula",
     "12 2 3 5 12 3 =SUM($A$1:$A$3*2) =SUM($A$1:$A$3*A2)",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"t=\"\"array\"\" ref=\"\"B1:B1\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"ref=\"\"C2:C2\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"ref=\"\"B4:B4\"\"\") And V(\"Sheet1\", \"B3\") = 3"},
    // A result of several values, which Excel spills over the cells below, is refused before
    // anything is written.
    {"Formula2_SpillingResultFails",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 3))\nRange(\"B1\").Formula2 = \"=A1:A3*2\"",
     "fails: a result of several values, which Excel spills over the cells below", ""},
    {"Range_MergedAcrossRowByRow",
     "Range(\"A1:C1\").Value = Array(\"a\", \"b\", \"c\")\nRange(\"A1:C2\").Merge Across:=True\n"
     "With Range(\"E1:F2\")\n    .Merge True\nEnd With\nRange(\"H1:I2\").Merge False\n"
     "Probe = Range(\"A1\").MergeArea.Address & \" \" & Range(\"A2\").MergeArea.Address & \" \" & "
     "Range(\"F2\").MergeArea.Address & \" \" & Range(\"H1\").MergeArea.Address",
     "$A$1:$C$1 $A$2:$C$2 $E$2:$F$2 $H$1:$I$2", "PartHas(\"xl/worksheets/sheet1.xml\", \"<mergeCell ref=\"\"A2:C2\"\"/>\") And Merged(\"Sheet1\", \"H1:I2\")"},
    // Merging keeps only the upper-left value, as Excel does (the engine kept the others in the merged
    // cell, where a formula over them still counted them), also row by row and in a With block.
    {"Range_MergeKeepsTheUpperLeftValue",
     "Range(\"A1:C1\").Value = Array(\"a\", \"b\", \"c\")\nRange(\"D1\").Formula = \"=COUNTA(A1:C1)\"\n"
     "Application.DisplayAlerts = False\nRange(\"A1:C1\").Merge\nApplication.DisplayAlerts = True\n"
     "Range(\"A3:B4\").Value = 7\nRange(\"A3:B4\").Merge True\n"
     "With Range(\"G1:H2\")\n    .Value = 1\n    .Merge\nEnd With\n"
     "Probe = Range(\"A1\").Value & \" \" & Range(\"D1\").Value & \" \" & Range(\"A4\").Value & \" \" & "
     "WorksheetFunction.Sum(Range(\"A3:B4\")) & \" \" & WorksheetFunction.Sum(Range(\"G1:H2\"))",
     "a 1 7 14 1",
     "IsEmpty(V(\"Sheet1\", \"B1\")) And IsEmpty(V(\"Sheet1\", \"C1\")) And IsEmpty(V(\"Sheet1\", \"B4\")) And "
     "IsEmpty(V(\"Sheet1\", \"H2\")) And Merged(\"Sheet1\", \"A1:C1\")"},
    // MergeCells over several merges, or cutting through one: the engine read
    // Null for the first and failed the statement reading the second.
    {"Range_MergeCellsOfRangesOverSeveralMerges",
     "Range(\"A1:B1\").Merge\nRange(\"A2:B2\").Merge\nRange(\"D1:E2\").Merge\n"
     "Probe = Range(\"A1:B2\").MergeCells & \" \" & Range(\"A1:A2\").MergeCells & \" \" & "
     "IsNull(Range(\"A1:C2\").MergeCells) & \" \" & Range(\"C1:C2\").MergeCells & \" \" & "
     "Union(Range(\"A1:B2\"), Range(\"E1\")).MergeCells\n"
     "With Range(\"D1:F1\")\n    If IsNull(.MergeCells) Then Probe = Probe & \" partly\"\nEnd With\n"
     "If Range(\"D2:E2\").MergeCells Then Probe = Probe & \" merged\"",
     "True True True False True partly merged", ""},
    // A custom order ("High,Medium,Low"), which the engine refused: the texts
    // of the list in its order, any case, the others after them; the rows'
    // formats go with them, another key orders the ties, and the sort lists
    // the engine keeps are as they were.
    {"Sort_ByACustomOrder",
     "Range(\"A1:B7\").Value = Application.Transpose(Application.Transpose(Array(Array(\"P\", \"N\"), "
     "Array(\"Low\", 1), Array(\"High\", 2), Array(\"Medium\", 3), Array(\"zeta\", 5), Array(\"high\", 4), "
     "Array(\"alpha\", 6))))\nRange(\"B2\").Interior.Color = vbRed\nWith ActiveSheet.Sort\n    .SortFields.Clear\n"
     "    .SortFields.Add Key:=Range(\"A2:A7\"), SortOn:=xlSortOnValues, Order:=xlAscending, "
     "CustomOrder:=\"High,Medium,Low\", DataOption:=xlSortNormal\n"
     "    .SortFields.Add Key:=Range(\"B2:B7\"), Order:=xlDescending\n    .SetRange Range(\"A1:B7\")\n"
     "    .Header = xlYes\n    .Apply\nEnd With\nRange(\"D1:D3\").Value = Application.Transpose(Array(\"Low\", \"High\", \"Medium\"))\n"
     "ActiveSheet.Sort.SortFields.Clear\n"
     "ActiveSheet.Sort.SortFields.Add Key:=Range(\"D1\"), Order:=xlDescending, CustomOrder:=\"High,Medium,Low\"\n"
     "ActiveSheet.Sort.SetRange Range(\"D1:D3\")\nActiveSheet.Sort.Header = xlNo\nActiveSheet.Sort.Apply\n"
     "Dim i As Long\nFor i = 2 To 7\n    Probe = Probe & Range(\"A\" & i).Value & Range(\"B\" & i).Value & \" \"\nNext i\n"
     "Probe = Probe & Range(\"D1\").Value & Range(\"D3\").Value & \" \" & "
     "UBound(CreateUnoService(\"com.sun.star.sheet.GlobalSheetSettings\").UserLists)",
     "high4 High2 Medium3 Low1 alpha6 zeta5 LowHigh 5", "Fill(\"Sheet1\", \"B5\") = 255 And Fill(\"Sheet1\", \"B2\") = -1 And V(\"Sheet1\", \"A3\") = \"High\""},
    // By cell colour as the recorder writes it (the engine's sort has no colours: it was refused):
    // the yellow rows on top in their order, the others after in theirs, the fills with their rows
    // and nothing left beside the list; by font colour at the bottom, then by a value.
    {"Sort_ByCellColourOnTopAndFontColourAtTheBottom",
     "Range(\"A1:B6\").Value = Application.Transpose(Application.Transpose(Array(Array(\"Name\", \"Score\"), "
     "Array(\"a\", 3), Array(\"b\", 1), Array(\"c\", 2), Array(\"d\", 5), Array(\"e\", 4))))\n"
     "Range(\"A3,A5\").Interior.Color = RGB(255, 255, 0)\n"
     "ActiveWorkbook.Worksheets(\"Sheet1\").Sort.SortFields.Clear\n"
     "ActiveWorkbook.Worksheets(\"Sheet1\").Sort.SortFields.Add(Range(\"A2:A6\"), xlSortOnCellColor, xlAscending, , "
     "xlSortNormal).SortOnValue.Color = RGB(255, 255, 0)\n"
     "With ActiveWorkbook.Worksheets(\"Sheet1\").Sort\n    .SetRange Range(\"A1:B6\")\n    .Header = xlYes\n"
     "    .MatchCase = False\n    .Orientation = xlTopToBottom\n    .SortMethod = xlPinYin\n    .Apply\nEnd With\n"
     "Dim i As Long\nFor i = 2 To 6\n    Probe = Probe & Range(\"A\" & i).Value\nNext i\n"
     "Range(\"D1:E5\").Value = Range(\"A2:B6\").Value\nRange(\"D1,D4\").Font.Color = vbRed\nDim f\n"
     "With ActiveSheet.Sort\n    .SortFields.Clear\n"
     "    Set f = .SortFields.Add(Key:=Range(\"D1:D5\"), SortOn:=xlSortOnFontColor, Order:=xlDescending)\n"
     "    f.SortOnValue.Color = vbRed\n    .SortFields.Add2 Key:=Range(\"E1:E5\"), Order:=xlDescending\n"
     "    .SetRange Range(\"D1:E5\")\n    .Header = xlNo\n    .Apply\nEnd With\n"
     "Probe = Probe & \" \"\nFor i = 1 To 5\n    Probe = Probe & Range(\"D\" & i).Value\nNext i\n"
     "Probe = Probe & \" \" & ActiveSheet.UsedRange.Address(False, False)",
     "bdace deacb A1:E6",
     "Fill(\"Sheet1\", \"A2\") = RGB(255, 255, 0) And Fill(\"Sheet1\", \"A4\") = -1 And IsEmpty(V(\"Sheet1\", \"C2\")) "
     "And IsEmpty(V(\"Sheet1\", \"F1\")) And FontColor(\"Sheet1\", \"D5\") = vbRed"},
    // Where the sort needs the cells beside the list, or sorts by icon, it fails naming the member.
    {"Sort_ByColourBesideFilledCellsFails",
     "Range(\"A1:B2\").Value = 1\nRange(\"C1\").Value = \"x\"\n"
     "ActiveSheet.Sort.SortFields.Add(Range(\"A1:A2\"), xlSortOnCellColor, xlAscending).SortOnValue.Color = vbRed\n"
     "ActiveSheet.Sort.SetRange Range(\"A1:B2\")\nActiveSheet.Sort.Apply",
     "fails: Sort: sorting by colour needs empty cells right of the range on this engine (C1:C2)", ""},
    {"Sort_ByIconFails", "ActiveSheet.Sort.SortFields.Add Range(\"A1:A2\"), xlSortOnIcon",
     "fails: Sort: sorting by icon is not supported on this engine", ""},
    // Sorting numbers stored as text as numbers, which the engine's sort cannot do (it sorted
    // "10", "100", "9"), is refused naming the option, by the sort object and by Range.Sort (the
    // header row not looked at); a key column without such numbers sorts, and the option of a key
    // not given is no key's.
    {"Sort_TextAsNumbersOfNumbersStoredAsText",
     "Range(\"A1:A4\").NumberFormat = \"@\"\nRange(\"A1:A4\").Value = Application.Transpose(Array(\"10\", \"10\", \"9\", "
     "\"100\"))\nWith ActiveSheet.Sort\n    .SortFields.Clear\n"
     "    .SortFields.Add Key:=Range(\"A2:A4\"), Order:=xlAscending, DataOption:=xlSortTextAsNumbers\n"
     "    .SetRange Range(\"A1:A4\")\n    .Header = xlYes\n    .Apply\nEnd With",
     "fails: Sort: DataOption:=xlSortTextAsNumbers over numbers stored as text (\"10\")", ""},
    {"Sort_TextAsNumbersByRangeSort",
     "Range(\"B1:B4\").NumberFormat = \"@\"\n"
     "Range(\"A1:B4\").Value = Application.Transpose(Application.Transpose(Array(Array(\"n\", \"k\"), "
     "Array(10, \"b\"), Array(9, \"a\"), Array(100, \"9\"))))\n"
     "Range(\"A1:B4\").Sort Key1:=Range(\"A2\"), Order1:=xlAscending, Header:=xlYes, DataOption1:=xlSortTextAsNumbers\n"
     "Probe = Range(\"A2\").Value & \" \" & Range(\"A4\").Value\n"
     "Range(\"A1:B4\").Sort Range(\"B2\"), xlAscending, , , , , , xlYes, , , , , xlSortNormal, xlSortTextAsNumbers\n"
     "Range(\"A1:B4\").Sort Key1:=Range(\"A2\"), Key2:=Range(\"B2\"), Header:=xlYes, DataOption2:=xlSortTextAsNumbers",
     "fails: Sort: DataOption:=xlSortTextAsNumbers over numbers stored as text (\"9\")", ""},
    // Value2 reads dates as their serial numbers (the engine read dates: joined
    // to text "x03/05/2024", and a copy wrote dates where Excel writes numbers).
    {"Value2_ReadsDatesAsNumbers",
     "Range(\"A1\").Value = DateSerial(2024, 3, 5)\nRange(\"A2\").Value = 5\nDim a\na = Range(\"A1:A2\").Value2\n"
     "Range(\"B1\").Value = Range(\"A1\").Value2\n"
     "With Range(\"A1\")\n    Probe = TypeName(.Value2) & \" x\" & .Value2\nEnd With\n"
     "Probe = Probe & \" \" & TypeName(a(1, 1)) & \" \" & a(2, 1) & \" \" & TypeName(Range(\"A1\").Value) & \" \" & "
     "TypeName(Range(\"B1\").Value)",
     "Double x45356 Double 5 Date Double", "V(\"Sheet1\", \"B1\") = 45356 And NumFmt(\"Sheet1\", \"B1\") = \"general\""},
    // "No fill" as macros write it: the engine kept the fill for the pattern
    // and painted the cells light blue for the colour.
    {"Interior_NoFillByColorAndPattern",
     "Range(\"A1:A4\").Value = 1\nRange(\"A1:A4\").Interior.Color = RGB(255, 0, 0)\n"
     "Range(\"A2\").Interior.Color = xlNone\nRange(\"A5\").Interior.Color = -4142\nWith Range(\"A3\").Interior\n    .Pattern = xlNone\n"
     "    .TintAndShade = 0\n    .PatternTintAndShade = 0\nEnd With\nRange(\"A4\").Interior.ColorIndex = xlNone\n"
     "Probe = Range(\"A1\").Interior.Color & \" \" & Range(\"A2\").Interior.Color & \" \" & "
     "Range(\"A3\").Interior.Color & \" \" & Range(\"A4\").Interior.Color & \" \" & Range(\"A2\").Interior.ColorIndex",
     "255 16777215 16777215 16777215 -4142",
     "Fill(\"Sheet1\", \"A1\") = 255 And Fill(\"Sheet1\", \"A2\") = -1 And Fill(\"Sheet1\", \"A3\") = -1 And "
     "Fill(\"Sheet1\", \"A5\") = -1"},
    {"Range_StyleOfExcelsBuiltInStyles",
     "Range(\"A1:A2\").Value = 1234.5\nRange(\"A1\").Style = \"Currency\"\nRange(\"A2\").Style = "
     "\"Percent\"\n"
     "With Range(\"B1\")\n    .Style = \"Good\"\nEnd With\nRange(\"B2\").Style = \"Bad\"\n"
     "Probe = Range(\"A2\").Text & \" \" & Range(\"B1\").Interior.Color & \" \" & Range(\"B2\").Font.Color",
     "123450% 13561798 393372",
     "InStr(NumFmt(\"Sheet1\", \"A1\"), \"$\") > 0 And InStr(NumFmt(\"Sheet1\", \"A1\"), \"* #,##0.00_)\") > "
     "0 And "
     "Fill(\"Sheet1\", \"B1\") = RGB(198, 239, 206)"},
    // Excel's number styles are the cells' style, read and saved by Excel's names and
    // numbers (the format was set alone, in the Normal style), their other formats kept.
    {"Range_NumberStylesAreTheCellsStyle",
     "Range(\"A1:A3\").Value = 1234.5\nRange(\"A1\").Font.Bold = True\nRange(\"A1\").NumberFormat = \"0.0\"\n"
     "Range(\"A1:A2\").Style = \"Currency\"\nRange(\"A3\").Style = \"Percent\"\n"
     "Range(\"B1\").Value = 0.25\nRange(\"B1\").Style = \"Comma\"\n"
     "Probe = Range(\"A1\").Style & \"|\" & Range(\"A1\").Text & \"|\" & Range(\"A1\").Font.Bold & \"|\" & "
     "Range(\"A3\").Style.Name & \"|\" & Range(\"A3\").Text & \"|\" & Range(\"B1\").Text",
     "Currency| $1,234.50 |True|Percent|123450%| 0.25 ",
     "PartHas(\"xl/styles.xml\", \"<cellStyle name=\"\"Currency\"\"\") And PartHas(\"xl/styles.xml\", "
     "\"builtinId=\"\"4\"\"\") And Cell(\"Sheet1\", \"A2\").CellStyle <> \"Default\""},
    // ClearFormats, Clear and the Normal style leave the cells in the Normal style (the
    // engine kept their cell style, and with it its format).
    {"Range_ClearFormatsLeavesTheNormalStyle",
     "Range(\"A1:B2\").Value = 5\nRange(\"A1\").Style = \"Percent\"\nRange(\"A2\").Style = \"Currency\"\n"
     "With Range(\"A1:B1\")\n    .Font.Bold = True\n    .ClearFormats\nEnd With\n"
     "Range(\"A2\").Style = \"Normal\"\nRange(\"B2\").Style = \"Comma\"\nRange(\"B2\").Clear\n"
     "Probe = Range(\"A1\").Style & \"|\" & Range(\"A1\").Text & \"|\" & Range(\"B1\").Font.Bold & \"|\" & "
     "Range(\"A2\").Style & \"|\" & Range(\"A2\").NumberFormat & \"|\" & Range(\"B2\").Style",
     "Normal|5|False|Normal|General|Normal", "Cell(\"Sheet1\", \"A1\").CellStyle = \"Default\""},
    // The style read as its name, Excel's default member (the engine failed to
    // compile the read), and by its Name, "Normal" for the engine's "Default".
    {"Range_StyleReadByItsName",
     "Range(\"A1\").Value = 1\nIf Range(\"A1\").Style = \"Normal\" Then Probe = \"plain\"\n"
     "Probe = Probe & \" \" & Range(\"A1\").Style.Name & \" \" & ActiveSheet.Cells(2, 2).Style",
     "plain Normal Normal", ""},
    // Excel's other built-in styles in their looks (each failed with 1004: "Total" under a list of
    // totals, "Heading 1" over a report): a total's lines above and below, a heading's size, colour and
    // line, a title's headings font, the input's box, an accent's fill, a tint of it; a style of
    // another name fails.
    {"Range_StyleOfExcelsOtherBuiltInStyles",
     "Range(\"A1:A6\").Value = 5\nRange(\"A1\").Style = \"Total\"\nRange(\"A2\").Style = \"Heading 1\"\n"
     "Range(\"A3\").Style = \"Title\"\nRange(\"A4\").Style = \"Input\"\nRange(\"A5\").Style = \"Accent1\"\n"
     "Range(\"A6\").Style = \"40% - Accent2\"\n"
     "Probe = Range(\"A1\").Font.Bold & \" \" & Range(\"A1\").Borders(xlEdgeTop).LineStyle & \" \" & "
     "Range(\"A1\").Borders(xlEdgeBottom).LineStyle & \" \" & Range(\"A2\").Font.Size & \" \" & "
     "Hex(Range(\"A2\").Font.Color) & \" \" & Range(\"A2\").Borders(xlEdgeBottom).Weight & \" \" & "
     "Range(\"A3\").Font.Size & Range(\"A3\").Font.Name & \" \" & Range(\"A4\").Borders(xlEdgeLeft).LineStyle & \" \" & "
     "Hex(Range(\"A5\").Interior.Color) & \" \" & Hex(Range(\"A6\").Interior.Color)\n"
     "On Error Resume Next\nRange(\"A7\").Style = \"My Style\"\nProbe = Probe & \" \" & Err.Number",
     "True 1 -4119 15 6A5444 4 18Calibri Light 1 C47244 ADCBF8 1004",
     "PartHas(\"xl/styles.xml\", \"<bottom style=\"\"double\"\"><color rgb=\"\"FF4472C4\"\"/>\") And "
     "PartHas(\"xl/styles.xml\", \"<bottom style=\"\"thick\"\"><color rgb=\"\"FF4472C4\"\"/>\")"},
    // The look styles are the cells' style, read back and saved by Excel's name and number: the
    // cells' own formats of what the style sets (Good: font and fill) give way, the others (a
    // number format, a border) stay; a heading's line under each cell of a column; any case.
    {"Range_LookStylesAreTheCellsStyle",
     "Range(\"A1:A3\").Value = 5\nRange(\"A1\").Font.Name = \"Arial\"\nRange(\"A1\").NumberFormat = \"0.00\"\n"
     "Range(\"A1\").Borders(xlEdgeLeft).LineStyle = xlContinuous\nRange(\"A1:A3\").Style = \"Good\"\n"
     "Range(\"B1:B3\").Style = \"Heading 1\"\nRange(\"C1\").Style = \"note\"\nRange(\"D1\").Style = \"20% - Accent1\"\n"
     "Range(\"E1\").Style = \"Heading 2\"\nRange(\"E2\").Style = \"60% - Accent6\"\n"
     "Probe = Range(\"A1\").Style & \"|\" & Range(\"A2\").Style.Name & \"|\" & Range(\"A1\").Font.Name & \"|\" & "
     "Range(\"A1\").NumberFormat & \"|\" & Range(\"A1\").Borders(xlEdgeLeft).LineStyle & \"|\" & "
     "Hex(Range(\"A3\").Interior.Color) & \"|\" & Hex(Range(\"A3\").Font.Color) & \"|\" & "
     "Range(\"B2\").Borders(xlEdgeBottom).LineStyle & \"|\" & Range(\"B1\").Font.Size & \"|\" & Range(\"C1\").Style & "
     "\"|\" & Range(\"D1\").Style & \"|\" & Hex(Range(\"D1\").Interior.Color) & \"|\" & "
     "Hex(Range(\"E1\").Borders(xlEdgeBottom).Color) & \"|\" & Hex(Range(\"E2\").Interior.Color)",
     "Good|Good|Calibri|0.00|1|CEEFC6|6100|1|15|Note|20% - Accent1|F2E1D9|E1B8A2|8ED0A9",
     "Range(\"A1\").Style & Range(\"B3\").Style & Range(\"D1\").Style & Range(\"A1\").NumberFormat & "
     "Range(\"B2\").Borders(xlEdgeBottom).Weight = \"GoodHeading 120% - Accent10.004\" And "
     "PartHas(\"xl/styles.xml\", \"<cellStyle name=\"\"Good\"\"\") And PartHas(\"xl/styles.xml\", \"builtinId=\"\"26\"\"\") And "
     "PartHas(\"xl/styles.xml\", \"builtinId=\"\"16\"\"\")"},
    // A style of the workbook's own (Styles.Add) is the cells' style, in place of their own formats
    // (it failed with 1004); the engine's styles of its own are none of the workbook's.
    {"Range_StyleOfTheWorkbooksOwn",
     "Dim st As Style\nSet st = ActiveWorkbook.Styles.Add(\"Header Style\")\nst.Font.Bold = True\n"
     "st.Font.Size = 14\nst.Interior.Color = RGB(200, 220, 255)\nRange(\"A1:C1\").Value = 5\n"
     "Range(\"C1\").NumberFormat = \"0.00\"\nRange(\"C1\").Font.Italic = True\nRange(\"A1:C1\").Style = \"Header Style\"\n"
     "Probe = Range(\"A1\").Style & \"|\" & Range(\"B1\").Font.Bold & \"|\" & Range(\"C1\").Font.Size & \"|\" & "
     "Hex(Range(\"C1\").Interior.Color) & \"|\" & Range(\"C1\").NumberFormat & \"|\" & Range(\"C1\").Font.Italic\n"
     "On Error Resume Next\nRange(\"A2\").Style = \"Result\"\nProbe = Probe & \"|\" & Err.Number & \"|\" & Range(\"A2\").Style",
     "Header Style|True|14|FFDCC8|General|False|1004|Normal",
     "Range(\"C1\").Style = \"Header Style\" And PartHas(\"xl/styles.xml\", \"<cellStyle name=\"\"Header Style\"\"\")"},
    // Patterned fills (the engine has none: it filled the cells with a colour blended from the two
    // and read the pattern as xlNone): the pattern in its colour over the cells' colour, white where
    // they had none, also the recorder's block with the colour set after the pattern; a solid
    // pattern set later takes the pattern away.
    {"Interior_PatternsSavedAsExcels",
     "Range(\"B2\").Interior.Pattern = xlGray50\nRange(\"B2\").Interior.PatternColor = RGB(255, 0, 0)\n"
     "With Range(\"C2:D3\").Interior\n    .Pattern = xlPatternLightUp\n    .PatternColorIndex = xlAutomatic\n"
     "    .Color = 65535\n    .TintAndShade = 0\n    .PatternTintAndShade = 0\nEnd With\n"
     "Range(\"F2\").Interior.Pattern = xlChecker\nRange(\"F2\").Interior.Pattern = xlSolid\n"
     "Range(\"F2\").Interior.Color = RGB(0, 0, 255)\n"
     "Probe = Range(\"B2\").Interior.Pattern & \"|\" & Hex(Range(\"B2\").Interior.Color) & \"|\" & "
     "Range(\"C3\").Interior.Pattern & \"|\" & Hex(Range(\"D2\").Interior.Color) & \"|\" & Range(\"F2\").Interior.Pattern",
     "-4125|FFFFFF|14|FFFF|1",
     "PartHas(\"xl/styles.xml\", \"<patternFill patternType=\"\"mediumGray\"\"><fgColor rgb=\"\"FFFF0000\"\"/>"
     "<bgColor rgb=\"\"FFFFFFFF\"\"/></patternFill>\") And PartHas(\"xl/styles.xml\", \"<patternFill "
     "patternType=\"\"lightUp\"\"><fgColor indexed=\"\"64\"\"/><bgColor rgb=\"\"FFFFFF00\"\"/>\") And "
     "Not PartHas(\"xl/styles.xml\", \"darkGrid\") And Range(\"D3\").Interior.Pattern = xlPatternLightUp And "
     "Range(\"B2\").Interior.Pattern = xlGray50"},
    // Setting up a sheet for printing: titles repeated on each page, gridlines,
    // page numbers in the footer (the engine's own PageSetup saved none of
    // these), read back with Excel's codes (the engine read "Page 1 of 99").
    // The macro recorder's whole page setup: its printer's settings at Excel's defaults are taken (the
    // engine lacked PrintComments, PrintQuality, Draft, BlackAndWhite, PrintErrors, the header and footer
    // options and EvenPage/FirstPage: 438), another setting fails naming it.
    {"PageSetup_TheRecordersWholeBlock",
     "Application.PrintCommunication = False\nWith ActiveSheet.PageSetup\n    .PrintTitleRows = \"\"\n"
     "    .PrintTitleColumns = \"\"\nEnd With\nApplication.PrintCommunication = True\n"
     "ActiveSheet.PageSetup.PrintArea = \"\"\nApplication.PrintCommunication = False\n"
     "With ActiveSheet.PageSetup\n    .LeftHeader = \"\"\n    .CenterHeader = \"\"\n"
     "    .RightHeader = \"\"\n    .LeftFooter = \"\"\n    .CenterFooter = \"\"\n    .RightFooter = \"\"\n"
     "    .LeftMargin = Application.InchesToPoints(0.7)\n"
     "    .RightMargin = Application.InchesToPoints(0.7)\n"
     "    .TopMargin = Application.InchesToPoints(0.75)\n"
     "    .BottomMargin = Application.InchesToPoints(0.75)\n"
     "    .HeaderMargin = Application.InchesToPoints(0.3)\n"
     "    .FooterMargin = Application.InchesToPoints(0.3)\n    .PrintHeadings = False\n"
     "    .PrintGridlines = False\n    .PrintComments = xlPrintNoComments\n    .PrintQuality = 600\n"
     "    .CenterHorizontally = False\n    .CenterVertically = False\n    .Orientation = xlLandscape\n"
     "    .Draft = False\n    .PaperSize = xlPaperLetter\n    .FirstPageNumber = xlAutomatic\n"
     "    .Order = xlDownThenOver\n    .BlackAndWhite = False\n    .Zoom = False\n"
     "    .FitToPagesWide = 1\n    .FitToPagesTall = 0\n    .PrintErrors = xlPrintErrorsDisplayed\n"
     "    .OddAndEvenPagesHeaderFooter = False\n    .DifferentFirstPageHeaderFooter = False\n"
     "    .ScaleWithDocHeaderFooter = True\n    .AlignMarginsHeaderFooter = True\n"
     "    .EvenPage.LeftHeader.Text = \"\"\n    .EvenPage.CenterHeader.Text = \"\"\n"
     "    .EvenPage.RightHeader.Text = \"\"\n    .EvenPage.LeftFooter.Text = \"\"\n"
     "    .EvenPage.CenterFooter.Text = \"\"\n    .EvenPage.RightFooter.Text = \"\"\n"
     "    .FirstPage.LeftHeader.Text = \"\"\n    .FirstPage.CenterHeader.Text = \"\"\n"
     "    .FirstPage.RightHeader.Text = \"\"\n    .FirstPage.LeftFooter.Text = \"\"\n"
     "    .FirstPage.CenterFooter.Text = \"\"\n    .FirstPage.RightFooter.Text = \"\"\nEnd With\n"
     "Application.PrintCommunication = True\n"
     "Probe = ActiveSheet.PageSetup.Orientation & \" \" & ActiveSheet.PageSetup.FitToPagesWide",
     "2 1",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"orientation=\"\"landscape\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", \"fitToWidth=\"\"1\"\"\")"},
    {"PageSetup_PrinterSettingOtherThanExcelsDefaultFails",
     "ActiveSheet.PageSetup.BlackAndWhite = True\nProbe = 1",
     "fails: PageSetup.BlackAndWhite = True is not supported on this engine", ""},
    {"PageSetup_PrintTitlesGridlinesHeadersAndFooters",
     "With ActiveSheet.PageSetup\n    .PrintTitleRows = \"$1:$1\"\n    .PrintTitleColumns = \"$A:$A\"\n"
     "    .CenterFooter = \"Page &P of &N\"\n    .LeftHeader = \"Sales && costs\"\n    .PrintGridlines = "
     "True\n"
     "End With\nActiveSheet.PageSetup.RightHeader = \"&D\"\n"
     "With ActiveSheet.PageSetup\n    Probe = .CenterFooter & \"|\" & .LeftHeader & \"|\" & .PrintTitleColumns\nEnd With\n"
     "Probe = Probe & \"|\" & ActiveSheet.PageSetup.RightHeader & \"|\" & ActiveSheet.PageSetup.LeftFooter & \"|\" & "
     "ActiveSheet.PageSetup.PrintTitleRows & \"|\" & ActiveSheet.PageSetup.PrintGridlines & \"|\" & "
     "Worksheets.Add(After:=Worksheets(1)).PageSetup.PrintTitleRows",
     "Page &P of &N|Sales && costs|$A:$A|&D||$1:$1|True|",
     "PartHas(\"xl/workbook.xml\", \">Sheet1!$A:$A,Sheet1!$1:$1</definedName>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"gridLines=\"\"true\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"Sales &amp;&amp; costs&amp;R\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"&amp;D</oddHeader>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"Page &amp;P of &amp;N</oddFooter>\") And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"&amp;Kffffff\")"},
    // A header and footer sit in the margins, 0.3" from the edge, and the
    // body where it was (the engine's took room below the margins: a body
    // 1" from the top, the header 0.75").
    {"PageSetup_HeaderAndFooterInTheMargins",
     "With ActiveSheet.PageSetup\n    .CenterHeader = \"Report\"\n    .LeftFooter = \"Page &P\"\nEnd With\n"
     "Probe = Round(ActiveSheet.PageSetup.TopMargin) & \" \" & Round(ActiveSheet.PageSetup.BottomMargin)",
     "54 54",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"top=\"\"0.75\"\" bottom=\"\"0.75\"\" header=\"\"0.3\"\" "
     "footer=\"\"0.3\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", \"paperSize=\"\"1\"\"\")"},
    // A sheet added prints as Excel's new sheets: Letter, Excel's margins,
    // no header or footer (the engine's named the sheet and numbered pages).
    {"PageSetup_OfAnAddedSheetAsExcels",
     "Worksheets.Add(After:=Worksheets(1)).Name = \"Summary\"\n"
     "With Worksheets(\"Summary\").PageSetup\n"
     "    Probe = Round(.LeftMargin, 1) & \" \" & Round(.TopMargin) & \" [\" & .CenterHeader & \"]\"\n"
     "End With",
     "50.4 54 []",
     "PartHas(\"xl/worksheets/sheet2.xml\", \"<pageMargins left=\"\"0.7\"\" right=\"\"0.7\"\" "
     "top=\"\"0.75\"\" "
     "bottom=\"\"0.75\"\" header=\"\"0.3\"\" footer=\"\"0.3\"\"\") And PartHas(\"xl/worksheets/sheet2.xml\", "
     "\"paperSize=\"\"1\"\"\") And "
     "Not PartHas(\"xl/worksheets/sheet2.xml\", \"&amp;A\") And Not PartHas(\"xl/worksheets/sheet2.xml\", "
     "\"Page &amp;P\")"},
    // Added sheets print each with settings of their own (they shared the
    // engine's default page style: one sheet's setting showed on the others).
    {"PageSetup_OfEachAddedSheetItsOwn",
     "Dim a As Worksheet, b As Worksheet\nSet a = Worksheets.Add(After:=Worksheets(1))\n"
     "Set b = Worksheets.Add(After:=a)\na.PageSetup.Orientation = xlLandscape\n"
     "a.PageSetup.CenterFooter = \"Page &P\"\nWith b.PageSetup\n    .LeftMargin = 20\nEnd With\n"
     "Probe = a.PageSetup.Orientation & \" \" & b.PageSetup.Orientation & \" \" & "
     "Round(a.PageSetup.LeftMargin) & "
     "\" \" & Round(b.PageSetup.LeftMargin) & \" [\" & b.PageSetup.CenterFooter & \"]\"",
     "2 1 50 20 []",
     "PartHas(\"xl/worksheets/sheet2.xml\", \"orientation=\"\"landscape\"\"\") And "
     "PartHas(\"xl/worksheets/sheet3.xml\", \"orientation=\"\"portrait\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"Page &amp;P</oddFooter>\") And "
     "Not PartHas(\"xl/worksheets/sheet3.xml\", \"Page &amp;P\")"},
    // The region of an empty cell away from the data is the cell (the engine's
    // was the nearest data, which ClearContents then wiped).
    {"CurrentRegion_OfCellsInAndBesideTheData",
     "Range(\"A1:C3\").Value = 1\nRange(\"E5\").Value = 2\n"
     "Probe = Range(\"H1\").CurrentRegion.Address & \" \" & Range(\"D4\").CurrentRegion.Address & \" \" & "
     "Range(\"B2\").CurrentRegion.Address & \" \" & Range(\"E5\").CurrentRegion.Address & \" \" & "
     "Range(\"C4\").CurrentRegion.Rows.Count\n"
     "Range(\"J1\").CurrentRegion.ClearContents\nProbe = Probe & \" \" & Range(\"A1\").Value",
     "$H$1 $A$1:$E$5 $A$1:$C$3 $E$5 4 1", "V(\"Sheet1\", \"C3\") = 1"},
    // Constants the engine lacks (they read as Empty, so a macro's own error numbers were small and
    // a dynamic filter's period 0), in a macro otherwise not rewritten too.
    {"Constants_TheEngineLacks",
     "Const notFound = vbObjectError + 1000\nOn Error Resume Next\nErr.Raise vbObjectError + 513, \"Report\", \"No data\"\n"
     "Probe = Err.Number & \"|\" & (Err.Number - vbObjectError) & \"|\" & Err.Description & \"|\"\nErr.Clear\n"
     "Err.Raise notFound\nProbe = Probe & (Err.Number = notFound) & \"|\" & xlThisMonth",
     "-2147220991|513|No data|True|9", ""},
    // File formats, pivot versions, LookIn and chart types of newer Excels the engine's constants lack.
    {"Constants_TheEngineLacksOfNewerExcels",
     "Range(\"A1:A2\").Value = Application.Transpose(Array(\"a\", \"b\"))\n"
     "Probe = xlWorkbookDefault & \" \" & xlOpenXMLWorkbookMacroEnabled & \" \" & xlExcel8 & \" \" & xlCSVUTF8 & \" \" & "
     "xlIconSets & \" \" & xlPivotTableVersion15 & \" \" & xlBillions & \" \" & xlWaterfall & \" \" & "
     "Cells.Find(What:=\"b\", LookIn:=xlFormulas2, LookAt:=xlWhole).Address",
     "51 52 56 62 6 5 -1000000000 119 $A$2", ""},
    {"Constants_TheEngineLacksInAPlainMacro",
     "Range(\"A1\").Value = xlThisMonth\nRange(\"A2\").Value = vbObjectError + 1", "",
     "V(\"Sheet1\", \"A1\") = 9 And V(\"Sheet1\", \"A2\") = -2147221503"},
    // VBA's formatting functions as Excel's VBA gives them in the United
    // States (the engine lacked FormatCurrency, grouped no digits, wrote
    // currency as "1,234.50 $" and dates as "03/15/2024").
    {"FormatFunctions_AsExcelsVba",
     "Dim d As Date: d = DateSerial(2024, 3, 15)\n"
     "Probe = FormatCurrency(1234.5) & \"|\" & FormatCurrency(-1234.5, 0) & \"|\" & FormatNumber(1234.567, "
     "2) & "
     "\"|\" & FormatNumber(-0.5, 1, , vbTrue) & \"|\" & FormatPercent(12.5) & \"|\" & "
     "FormatDateTime(d, vbShortDate) & \"|\" & FormatDateTime(d + TimeSerial(13, 5, 0)) & \"|\" & "
     "Format(1234.5, \"Currency\") & \"|\" & Format(d, \"Short Date\") & \"|\" & Format(d) & \"|\" & "
     "Format(1234.5) & \"|\" & Format(d, \"General Date\") & \"|\" & Format(45000.5, \"General Date\") & \"|\" & "
     "Format(\"2024-03-15\", \"General Date\") & \"|\" & Format(\"n/a\", \"General Date\") & \"|\" & Format(True, \"Yes/No\") & "
     "Format(0, \"On/Off\") & Format(False, \"True/False\") & \"|Q\" & Format(d, \"q\") & \"|\" & "
     "Format(42, \"General Number\") & \" \" & Format(-1234.25, \"general number\") & \" \" & "
     "Format(d, \"General Number\")\nRange(\"A1\").Value = FormatCurrency(1234.5)",
     "$1,234.50|($1,235)|1,234.57|(0.5)|1,250.00%|3/15/2024|3/15/2024 1:05:00 "
     "PM|$1,234.50|3/15/2024|3/15/2024|"
     "1234.5|3/15/2024|3/15/2023 12:00:00 PM|3/15/2024|n/a|YesOffFalse|Q1|42 -1234.25 45366",
     "V(\"Sheet1\", \"A1\") = 1234.5"},
    // Format's minutes as VBA writes them, "n" and "nn" (the engine read them
    // as a day name: "10:Sun"); quoted text keeps its letters.
    {"Format_MinutesAsVbaWritesThem",
     "Dim d As Date: d = DateSerial(2024, 3, 15) + TimeSerial(13, 5, 9)\n"
     "Probe = Format(d, \"hh:nn\") & \"|\" & Format(d, \"yyyy-mm-dd hh:nn:ss\") & \"|\" & "
     "Format(TimeSerial(0, 7, 3), \"nn:ss\") & \"|\" & Format(d, \"h:n\") & \"|\" & "
     "Format(d, \"\"\"on\"\" mm/dd hh:nn\") & \"|\" & Format(d, \"mmm d\")",
     "13:05|2024-03-15 13:05:09|07:03|13:5|on 03/15 13:05|Mar 15", ""},
    // A clock in small letters or single ones is shown as written (the engine's was "PM" or "a").
    {"Format_ClockAsWritten",
     "Dim d As Date: d = DateSerial(2024, 3, 15) + TimeSerial(14, 5, 0)\n"
     "Probe = Format(d, \"h:mm am/pm\") & \"|\" & Format(d, \"h:mm AM/PM\") & \"|\" & "
     "Format(TimeSerial(9, 5, 0), \"h:mm A/P\") & \"|\" & Format(d, \"hh:nn a/p\") & \"|\" & Format(d, \"mmm "
     "d, h am/pm\")",
     "2:05 pm|2:05 PM|9:05 A|02:05 p|Mar 15, 2 pm", ""},
    // An underscore stands as written, as in the file names macros build (the engine read it as a space the
    // width of the next character: "2024   3  5").
    {"Format_UnderscoresStandAsWritten",
     "Dim d As Date: d = DateSerial(2024, 3, 5) + TimeSerial(14, 5, 9)\n"
     "Probe = Format(d, \"yyyy_mm_dd\") & \"|\" & Format(d, \"yyyymmdd_hhnnss\") & \"|\" & Format(5, \"0_)\") & "
     "\"|\" & Format(d, \"yyyy\\_mm\"\"_\"\"dd\") & \"|\" & Format(d, \"hh_nn am/pm\")",
     "2024_03_05|20240305_140509|5_)|2024_03_05|02_05 pm", ""},
    // Text placeholders as VBA fills them, from the right unless "!" says from the left, as macros format
    // codes and phone numbers (the engine showed the value as it stands: "123456789"); a pattern of digits
    // is the engine's as before.
    {"Format_TextPlaceholdersFilled",
     "Range(\"A1\").Value = \"5551234567\"\nRange(\"A2\").Value = 123456789\n"
     "Range(\"B1\").Value = Format(Range(\"A1\").Value, \"(@@@) @@@-@@@@\")\n"
     "Range(\"B2\").Value = Format(Range(\"A2\").Value, \"@@@-@@-@@@@\")\n"
     "Probe = \"[\" & Format(\"ab\", \"@@@@\") & \"|\" & Format(\"ab\", \"!@@@@\") & \"|\" & "
     "Format(\"ab\", \"&&&&\") & \"|\" & Format(\"abcdef\", \"@@-@@\") & \"|\" & Format(\"abcdef\", \"!@@-@@\") & "
     "\"|\" & Format(\"ab12\", \">@@ @@\") & \"|\" & Format(\"AB\", \"<&&\"\"-x\"\"\\@\") & \"|\" & "
     "Format(DateSerial(2024, 3, 5), \"@\") & \"|\" & IsNull(Format(Null, \"@@\")) & \"|\" & Format(42, \"000\") & \"]\"",
     "[  ab|ab  |ab|abcd-ef|ab-cdef|AB 12|ab-x@|3/5/2024|True|042]",
     "V(\"Sheet1\", \"B1\") = \"(555) 123-4567\" And V(\"Sheet1\", \"B2\") = \"123-45-6789\""},
    // Numbers in text as Excel's VBA reads them in the United States (the
    // engine refused "$5" and "(5)", made CInt("$5") 0, IsNumeric("1,000")
    // False, and IsNumeric of a cell False whatever it held).
    {"Conversions_NumbersInTextAsExcelsVba",
     "Range(\"A1\").Value = \"$1,200\": Range(\"A2\").Value = 5: Range(\"A3\").Value = \"n/a\"\n"
     "Dim c As Range\nFor Each c In Range(\"A1:A4\")\n    If IsNumeric(c) Then c.Value = CDbl(c.Value) * "
     "2\nNext c\n"
     "Probe = CDbl(\"$5\") & \"|\" & CInt(\"$5\") & \"|\" & CDbl(CCur(\"$1,234.50\")) & \"|\" & "
     "CDbl(\"(5)\") & \"|\" & "
     "CLng(\"12-\") & \"|\" & IsNumeric(\"1,000\") & \"|\" & IsNumeric(\"abc\") & \"|\" & IsNumeric(\"\") & "
     "\"|\" & "
     "Range(\"A1\").Value & \"|\" & Range(\"A2\").Value & \"|\" & Range(\"A3\").Value & \"|\" & "
     "IsEmpty(Range(\"A4\"))",
     "5|5|1234.5|-5|-12|True|False|False|2400|10|n/a|False",
     "V(\"Sheet1\", \"A1\") = 2400 And V(\"Sheet1\", \"A2\") = 10"},
    // Year-first dates with slashes as Excel's VBA reads them (the engine's
    // CDate, DateValue and IsDate refused them); a date cell is a date.
    {"Conversions_DatesInTextAsExcelsVba",
     "Range(\"A1\").Value = DateSerial(2024, 1, 2)\nRange(\"B1\").Value = CDate(\"2024/02/03\")\n"
     "Probe = Format(DateValue(\"2024/2/3\"), \"yyyy-mm-dd\") & \"|\" & IsDate(\"2024/02/03\") & \"|\" & "
     "Hour(CDate(\"2024/02/03 10:30\")) & \"|\" & IsDate(\"2024/13/45\") & \"|\" & IsDate(\"hello\") & \"|\" "
     "& "
     "IsDate(Range(\"A1\")) & \"|\" & Month(CDate(\"2024-03-15\"))",
     "2024-02-03|True|10|False|False|True|3", "V(\"Sheet1\", \"B1\") = 45325"},
    // Day-first dates where the month cannot be first, as VBA reads them in the United States (the
    // engine refused them), and no date in an empty text (the engine's IsDate said True, its CDate day 0).
    {"Conversions_DayFirstAndEmptyDateTexts",
     "Range(\"A1\").Value = CDate(\"15/01/2024\")\n"
     "Probe = IsDate(\"15-01-2024\") & \"|\" & Format(CDate(\"15-01-2024 13:45\"), \"yyyy-mm-dd hh:nn\") & \"|\" & "
     "Format(DateValue(\"31/12/23\"), \"yyyy-mm-dd\") & \"|\" & Format(CDate(\"01/02/2024\"), \"yyyy-mm-dd\") & \"|\" & "
     "IsDate(\"13/13/2024\") & \"|\" & IsDate(\"\") & \"|\" & IsDate(Range(\"B1\").Value)\n"
     "On Error Resume Next\nRange(\"C1\").Value = CDate(\"\")\nProbe = Probe & \"|\" & Err.Number & IsEmpty(Range(\"C1\").Value)",
     "True|2024-01-15 13:45|2023-12-31|2024-01-02|False|False|False|13True", "V(\"Sheet1\", \"A1\") = 45306"},
    // CDec: the engine has no Decimal numbers (its CDec raised "Not implemented", naming nothing), and a
    // Double would round otherwise (CDec(2.345) * 100 is 234.5 exactly): the macro fails naming it.
    {"Conversions_CDecFailsNamingWhatToUse", "Range(\"A1\").Value = Round(CDec(2.345) * 100)\nProbe = 1",
     "fails: CDec (VBA's Decimal numbers of 28 digits) is not supported on this engine: convert with CDbl", ""},
    // One formula given to a large block, its references moving with each cell, as Excel's Formula does
    // (the engine's took a time growing with the square of the cells: 100,000 rows ran past the time
    // limit); each cell keeps its own formats, the scratch sheet of the fill is gone, the active sheet
    // stays; a block of several columns and a whole column too.
    {"Formula_OnALargeBlockKeepsEachCellsFormats",
     "Range(\"A1:B3\").Value = 2\nRange(\"E3\").Font.Bold = True: Range(\"E4\").NumberFormat = \"0.00\"\n"
     "Range(\"E6:E8\").Interior.Color = vbYellow\n"
     "Range(\"E1:E30000\").Formula = \"=IF(A1>0,A1*2,0)\"\n"
     "Range(\"G1:I3\").Formula = \"=$A$1+A1+Sheet1!B1\"\n"
     "Probe = Range(\"E30000\").Formula & \"|\" & Range(\"E2\").Value & \"|\" & Range(\"E3\").Font.Bold & Range(\"E5\").Font.Bold & "
     "\"|\" & Range(\"E4\").NumberFormat & \" \" & Range(\"E5\").NumberFormat & \"|\" & Range(\"E7\").Formula & \" \" & "
     "Range(\"E7\").Interior.Color & \" \" & Range(\"E9\").Interior.ColorIndex & \"|\" & Range(\"I3\").Formula & \"|\" & "
     "Range(\"H2\").Value & \"|\" & Worksheets.Count & ActiveSheet.Name",
     "=IF(A30000>0,A30000*2,0)|4|TrueFalse|0.00 General|=IF(A7>0,A7*2,0) 65535 -4142|=$A$1+C3+Sheet1!D3|4|1Sheet1",
     "FX(\"Sheet1\", \"E30000\") = \"=IF(A30000>0,A30000*2,0)\" And Bold(\"Sheet1\", \"E3\") And Not Bold(\"Sheet1\", \"E5\") And "
     "SheetList() = \"Sheet1\""},
    {"Formula_OnAWholeColumn", "Range(\"K:K\").Formula = \"=ROW()\"\nProbe = Range(\"K1048576\").Value & \" \" & Worksheets.Count",
     "1048576 1", ""},
    // The same in R1C1 references, as the macro recorder writes them (the engine's took 6.7 s for 20,000
    // rows): each cell keeps its formats, absolute references stay.
    {"FormulaR1C1_OnALargeBlockKeepsEachCellsFormats",
     "Range(\"A1:A3\").Value = 3\nRange(\"C3\").Font.Bold = True: Range(\"C4\").NumberFormat = \"0.00\"\n"
     "Range(\"C1:C30000\").FormulaR1C1 = \"=RC[-2]*2+R1C1\"\nRange(\"D1:E2\").FormulaR1C1 = \"=R[1]C[-3]+1\"\n"
     "Probe = Range(\"C30000\").Formula & \"|\" & Range(\"C2\").Value & \"|\" & Range(\"C3\").Font.Bold & Range(\"C5\").Font.Bold & "
     "\"|\" & Range(\"C4\").Text & \"|\" & Range(\"E2\").Formula & \"|\" & Range(\"D1\").Value & \"|\" & Worksheets.Count",
     "=A30000*2+$A$1|9|TrueFalse|3.00|=B3+1|4|1",
     "FX(\"Sheet1\", \"C30000\") = \"=A30000*2+$A$1\" And Bold(\"Sheet1\", \"C3\") And Not Bold(\"Sheet1\", \"C5\") And "
     "NumFmt(\"Sheet1\", \"C4\") = \"0.00\" And SheetList() = \"Sheet1\""},
    // A truth value filled down a block (=A1>0) is saved as one, in General, as Excel has it; the fill
    // gave the cell it filled from the engine's "TRUE";"TRUE";"FALSE", which was saved as the number 1.
    {"Formula_OfATruthValueOnABlockSavedAsOne",
     "Range(\"A1:A3\").Value = 1\nRange(\"C1:C3\").Formula = \"=A1>0\"\nRange(\"D1:D3\").FormulaR1C1 = \"=RC[-3]<0\"\n"
     "Probe = Range(\"C1\").Value & Range(\"C3\").Value & Range(\"D1\").Value & \"|\" & Range(\"C1\").NumberFormat",
     "TrueTrueFalse|General",
     "Not PartHas(\"xl/styles.xml\", \"&quot;TRUE&quot;\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"t=\"\"b\"\"><f aca=\"\"false\"\">A1&gt;0</f>\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"t=\"\"b\"\"><f aca=\"\"false\"\">A1&lt;0</f>\")"},
    // A day before the month's name, as data and reports write dates (the engine's CDate raised 13 and its
    // IsDate said False); the other texts as before.
    {"Conversions_DayBeforeTheMonthsName",
     "Range(\"A1\").Value = CDate(\"15 Jan 2024\")\n"
     "Probe = Format(CDate(\"5 March, 2024\"), \"yyyy-mm-dd\") & \"|\" & Format(DateValue(\"15 January 2024\"), \"yyyy-mm-dd\") & "
     "\"|\" & IsDate(\"15 Jan. 2024\") & \"|\" & Format(CDate(\"15 Jan 2024 10:30\"), \"yyyy-mm-dd hh:nn\") & \"|\" & "
     "IsDate(\"15 Foo 2024\") & \"|\" & IsDate(\"31 Feb 2024\") & \"|\" & Format(CDate(\"Jan 15, 2024\"), \"yyyy-mm-dd\")",
     "2024-03-05|2024-01-15|True|2024-01-15 10:30|False|False|2024-01-15", "V(\"Sheet1\", \"A1\") = 45306"},
    // TimeSerial carries minutes and seconds past 59 and hours past 23 into the next unit, as macros turn a
    // count of minutes into a time (the engine's raised error 5).
    {"TimeSerial_CarriesPastTheUnitsRanges",
     "Dim m As Long: m = 135\nRange(\"A1\").Value = TimeSerial(0, m, 0)\n"
     "Probe = Format(TimeSerial(0, 90, 0), \"h:mm\") & \"|\" & TimeSerial(0, 0, 3600) & \"|\" & TimeSerial(12, -30, 0) & \"|\" & "
     "CDbl(TimeSerial(25, 0, 0)) & \"|\" & CDbl(TimeSerial(23, 59, 60)) & \"|\" & TimeSerial(13, 5, 0) & \"|\" & "
     "TypeName(TimeSerial(1, 2, 3)) & \"|\" & Range(\"A1\").Text",
     "1:30|1:00:00 AM|11:30:00 AM|1.04166666666667|1|1:05:00 PM|Date|2:15:00 AM", "V(\"Sheet1\", \"A1\") = 0.09375"},
    // The same day of a later month (DateSerial(y, m + 1, d)): the months
    // carry into the year before the days are counted, by the later year's
    // February; a two-digit year is taken as a year before its months carry.
    {"DateSerial_CarriesTheMonthsBeforeTheDays",
     "Dim d As Date: d = #1/31/2024#\nRange(\"A1\").Value = DateSerial(Year(d), Month(d) + 13, Day(d))\n"
     "Probe = DateSerial(2023, 14, 29) & \"|\" & DateSerial(2024, 14, 30) & \"|\" & DateSerial(Year(d), Month(d) + 1, Day(d)) & "
     "\"|\" & DateSerial(2024, 0, 31) & \"|\" & DateSerial(2023, -1, 31) & \"|\" & DateSerial(2024, 1, 400) & \"|\" & "
     "DateSerial(29, 13, 1) & \"|\" & DateSerial(99, 1, 1) & \"|\" & TypeName(DateSerial(2024, 1, 1)) & \"|\" & Range(\"A1\").Text",
     "2/29/2024|3/2/2025|3/2/2024|12/31/2023|12/1/2022|2/3/2025|1/1/2030|1/1/1999|Date|3/3/2025",
     "V(\"Sheet1\", \"A1\") = 45719"},
    // Join of dates, as a column of them is listed in one cell: each as VBA
    // writes a date, "1/2/2024" (the engine's "01/02/2024").
    {"Join_WritesDatesAsVba",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(DateSerial(2024, 1, 2), DateSerial(2024, 3, 15), #12/31/2024 1:30:00 PM#))\n"
     "Dim d As Date: d = #3/5/2024#\nDim s(1) As String: s(0) = \"a\": s(1) = \"b\"\n"
     "Range(\"B1\").Value = Join(Application.Transpose(Range(\"A1:A3\").Value), \", \")\n"
     "Probe = Range(\"B1\").Value & \"|\" & Join(Array(d, \"y\", 1.5, True)) & \"|\" & Join(s, \"\") & \"|\" & "
     "Join(Split(\"\"), \",\") & \"|\" & Join(Split(\"x y  z\"), \"_\")",
     "1/2/2024, 3/15/2024, 12/31/2024 1:30:00 PM|3/5/2024 y 1.5 True|ab||x_y__z",
     "V(\"Sheet1\", \"B1\") = \"1/2/2024, 3/15/2024, 12/31/2024 1:30:00 PM\""},
    // Address's absolute flags as 0 and 1, as VBA passes False and True (the
    // engine took a literal 0 for True: "$A$1"), also by name; the address
    // then written into a formula.
    {"Address_WithZerosForFalse",
     "Range(\"A1:A3\").Value = 2\nRange(\"B1\").Formula = \"=SUM(\" & Range(\"A1:A3\").Address(0, 0) & "
     "\")\"\n"
     "Probe = Cells(1, 1).Address(0, 0) & \" \" & Cells(1, 1).Address(1, 0) & \" \" & Cells(1, 1).Address(0) "
     "& "
     "\" \" & Cells(1, 1).Address(, 0) & \" \" & Cells(1, 1).Address(RowAbsolute:=0) & \" \" & "
     "Range(\"B1\").Formula",
     "A1 A$1 $A1 A$1 $A1 =SUM(A1:A3)", "Cell(\"Sheet1\", \"B1\").getFormula() = \"=SUM(A1:A3)\""},
    // Evaluate computes as an array formula, as Excel's does: a column of
    // products in one call, a sum of products (the engine's plain formula
    // read both as #VALUE!); the sheet keeps no trace of the computing.
    {"Evaluate_ExpressionsOverRangesAsArrays",
     "Range(\"A2:A4\").Value = Application.Transpose(Array(7, 8, 9))\nRange(\"B2:B4\").Value = 2\n"
     "Range(\"C2:C4\").Value = Evaluate(\"A2:A4*B2:B4\")\n"
     "Probe = Evaluate(\"SUM(A2:A4*B2:B4)\") & \" \" & Range(\"C4\").Value & \" \" & "
     "CStr(Evaluate(\"=1/0\")) & "
     "\" \" & Evaluate(\"=IF(A2:A4>7,\"\"big\"\",\"\"small\"\")\")(2, 1) & \" \" & "
     "ActiveSheet.UsedRange.Address",
     "48 18 Error 2007 big $A$2:$C$4", "V(\"Sheet1\", \"C4\") = 18"},
    // Arrays computed without an error: constants, ROW and COLUMN of several (the engine's Range of
    // such text was Nothing: 91); one row comes as a list from 1, as VBA hands it over.
    {"Evaluate_ArrayConstantsAndRowsAsArrays",
     "Dim v, w\nRange(\"A1:C1\").Value = Array(1, 2, 3)\nv = Evaluate(\"ROW(1:3)\")\nw = "
     "Evaluate(\"A1:C1*2\")\n"
     "Probe = UBound(v, 1) & v(2, 1) & \" \" & LBound(w) & UBound(w) & w(3) & \" \" & "
     "Join(Evaluate(\"{\"\"a\"\",\"\"b\"\"}\"), \",\") & \" \" & UBound(Evaluate(\"TRANSPOSE(ROW(1:4))\")) & "
     "\" \" & "
     "ActiveSheet.UsedRange.Address",
     "32 136 a,b 4 $A$1:$C$1", ""},
    // A formula between brackets is evaluated over the active sheet, as
    // Evaluate (the engine took it for a range's address and failed); a
    // reference between brackets stays a range.
    {"Evaluate_FormulasBetweenBrackets",
     "Range(\"A1\").Value = 4: Range(\"A2\").Value = 6\n"
     "Range(\"B1\").Value = [SUM(A1:A2)]\n"
     "Probe = [B1] & \"|\" & [A1*2] & \"|\" & [A1:A2].Count & \"|\" & [COUNTIF(A1:A2,\">5\")] & \"|\" & "
     "[2.5]",
     "10|8|2|1|2.5", "V(\"Sheet1\", \"B1\") = 10"},
    // XLookup and XMatch (Excel 365), which the engine lacks (the macro was refused naming them): a
    // match by case-insensitive text, the next smaller or larger number, wildcards searched from the
    // end, a block's row, a row of headers, a date, a cell sought; nothing found gives IfNotFound, the
    // #N/A error value of Application's, error 1004 of WorksheetFunction's.
    {"WorksheetFunction_XLookupAndXMatch",
     "Range(\"A1:C1\").Value = Array(\"Item\", \"Price\", \"Qty\"): Range(\"A2:C2\").Value = Array(\"Pen\", 1.5, 10)\n"
     "Range(\"A3:C3\").Value = Array(\"ink\", 7, 3): Range(\"A4:C4\").Value = Array(\"Pad\", 4.25, 8)\n"
     "Range(\"E1:E2\").Value = Application.Transpose(Array(DateSerial(2024, 1, 1), DateSerial(2024, 2, 1)))\n"
     "Dim wf As WorksheetFunction, row, failed As Long\nSet wf = Application.WorksheetFunction\n"
     "row = WorksheetFunction.XLookup(\"ink\", Range(\"A2:A4\"), Range(\"B2:C4\"))\n"
     "On Error Resume Next\nProbe = WorksheetFunction.XLookup(\"Cap\", Range(\"A2:A4\"), Range(\"B2:B4\"))\n"
     "failed = Err.Number\nOn Error GoTo 0\n"
     "Probe = WorksheetFunction.XLookup(\"INK\", Range(\"A2:A4\"), Range(\"B2:B4\")) & \"|\" & "
     "wf.XLookup(\"Pad\", Range(\"A2:A4\"), Range(\"C2:C4\")) & \"|\" & "
     "Application.WorksheetFunction.XLookup(\"Cap\", Range(\"A2:A4\"), Range(\"B2:B4\"), \"none\") & \"|\" & "
     "IsError(Application.XLookup(\"Cap\", Range(\"A2:A4\"), Range(\"B2:B4\"))) & \"|\" & failed & \"|\" & "
     "WorksheetFunction.XLookup(5, Range(\"B2:B4\"), Range(\"A2:A4\"), , -1) & \"|\" & "
     "WorksheetFunction.XLookup(5, Range(\"B2:B4\"), Range(\"A2:A4\"), , 1) & \"|\" & "
     "WorksheetFunction.XLookup(\"P*\", Range(\"A2:A4\"), Range(\"B2:B4\"), , 2, -1) & \"|\" & row(1, 1) & row(1, 2) & "
     "\"|\" & WorksheetFunction.XLookup(\"Qty\", Range(\"A1:C1\"), Range(\"A3:C3\")) & \"|\" & "
     "WorksheetFunction.XLookup(DateSerial(2024, 1, 20), Range(\"E1:E2\"), Range(\"A2:A3\"), , -1) & \"|\" & "
     "WorksheetFunction.XLookup(Range(\"A4\"), Range(\"A2:A4\"), Range(\"C2:C4\")) & \"|\" & "
     "WorksheetFunction.XMatch(\"pad\", Range(\"A2:A4\")) & \"|\" & IsError(Application.XMatch(\"zz\", Range(\"A2:A4\")))",
     "7|8|none|True|1004|Pad|ink|4.25|73|3|Pen|8|3|True", ""},
    // Worksheet functions over blank cells take "" or 0, as in Excel (the
    // engine's refused an empty value: an IllegalArgumentException ended the
    // macro), in a loop over cells, through a With block and Application;
    // a lookup of a blank cell's value finds nothing.
    {"WorksheetFunction_OverBlankCells",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(\"  ann  lee \", Empty, \"BOB\", 2.345))\n"
     "Dim c As Range\nFor Each c In Range(\"A1:A3\")\n"
     "    c.Value = WorksheetFunction.Proper(WorksheetFunction.Trim(c.Value))\nNext c\n"
     "With Range(\"A2\")\n    Probe = \"[\" & Application.WorksheetFunction.Trim(.Value) & \"] \"\nEnd With\n"
     "Probe = Probe & WorksheetFunction.Round(Range(\"A2\").Value, 1) & \" \" & "
     "Application.Max(Range(\"B9\").Value, 1) & \" \" & WorksheetFunction.Round(Range(\"A4\").Value, 2) & \" "
     "\" & "
     "Range(\"A1\").Value & \" \" & Range(\"A3\").Value & \" \" & IsEmpty(Range(\"A2\").Value) & \" \" & "
     "IsError(Application.VLookup(Range(\"B9\").Value, Range(\"A1:A4\"), 1, False)) & \" \" & "
     "IsError(Application.Match(Range(\"A2\").Value, Range(\"A1:A4\"), 0))",
     "[] 0 1 2.35 Ann Lee Bob True True True", "Cell(\"Sheet1\", \"A1\").getString() = \"Ann Lee\""},
    // Replace with Start or Count left out before the comparison (the engine
    // gave "" or the text unchanged), and Filter, which the engine lacked.
    {"Replace_AndFilterAsVbaHasThem",
     "Range(\"A1\").Value = \"Acme inc. and ACME Inc.\"\n"
     "Range(\"A1\").Value = Replace(Range(\"A1\").Value, \"acme\", \"Apex\", , , vbTextCompare)\n"
     "Dim names: names = Array(\"Ann\", \"bob\", \"Anna\", \"Cid\")\n"
     "Probe = Range(\"A1\").Value & \"|\" & Replace(\"aAa\", \"a\", \"x\", , 1) & \"|\" & "
     "Replace(\"aAa\", \"a\", \"x\", 1, , vbTextCompare) & \"|\" & Replace(\"aAa\", \"a\", \"x\", , , "
     "vbBinaryCompare) & "
     "\"|\" & Join(Filter(names, \"an\", True, vbTextCompare), \",\") & \"|\" & Join(Filter(names, \"Ann\", "
     "False), \",\") & "
     "\"|\" & UBound(Filter(names, \"zz\"))",
     "Apex inc. and Apex Inc.|xAa|xxx|xAx|Ann,Anna|bob,Cid|-1",
     "Cell(\"Sheet1\", \"A1\").getString() = \"Apex inc. and Apex Inc.\""},
    // A date joined to text or made text by CStr reads as Excel's VBA writes it
    // in the United States (the engine's Basic wrote "03/05/2024 13:05:09"),
    // also into a cell.
    {"Date_JoinedToTextAsExcelsVba",
     "Dim d As Date: d = DateSerial(2024, 3, 5) + TimeSerial(13, 5, 9)\nDim e As Date: e = DateSerial(2024, "
     "3, 5)\n"
     "Range(\"A1\").Value = \"On \" & e\n"
     "Probe = \"[\" & d & \"][\" & TimeSerial(9, 5, 0) & \"][\" & DateSerial(2024, 1, 2) & \"][\" & "
     "CDate(\"2024/02/03\") & \"][\" & DateAdd(\"d\", 1, e) & \"][\" & (Len(\"x\" & Date) <= 11) & \"]\" & "
     "Range(\"A1\").Value & \"[\" & CStr(d) & \"][\" & CStr(DateSerial(2024, 1, 2)) & \"]\"",
     "[3/5/2024 1:05:09 PM][9:05:00 AM][1/2/2024][2/3/2024][3/6/2024][True]On 3/5/2024[3/5/2024 1:05:09 "
     "PM][1/2/2024]",
     "Cell(\"Sheet1\", \"A1\").getString() = \"On 3/5/2024\""},
    // A date read from a cell or held by a Variant, joined to text, reads the
    // same (the engine's Basic wrote "03/05/2024"); other values join as before.
    {"Date_CellsAndVariantsJoinedToText",
     "Range(\"A1\").Value = DateSerial(2024, 3, 5): Range(\"A2\").Value = \"open\"\n"
     "Dim c As Range: Set c = Range(\"A1\")\nDim v, data, w, s As String\n"
     "v = Range(\"A1\").Value: data = Range(\"A1:B2\").Value: w = 1.5\n"
     "Range(\"B1\").Value = \"As of \" & Range(\"A1\").Value\n"
     "With Range(\"A1\")\n    Range(\"B2\").Value = \"On \" & .Value & \".\"\nEnd With\n"
     "For Each c In Range(\"A1:A2\")\n    s = s & c & \";\" & c.Value & \";\"\nNext c\n"
     "Probe = (\"x\" & Range(\"A1\")) & \"|\" & (\"x\" & Cells(1, 1)) & \"|\" & v & \"|\" & CStr(v) & \"|\" "
     "& "
     "data(1, 1) & \"|\" & CStr(Range(\"A1\").Value) & \"|\" & (\"x\" & Range(\"A1\").Offset(0, 0)) & \"|\" "
     "& "
     "TypeName(v) & \"|\" & s & \"|\" & w & \"|\" & data(2, 2) & \"|\" & (\"n\" & w * 2)",
     "x3/5/2024|x3/5/2024|3/5/2024|3/5/2024|3/5/2024|3/5/2024|x3/5/2024|Date|3/5/2024;3/5/"
     "2024;open;open;|1.5||n3",
     "Cell(\"Sheet1\", \"B1\").getString() = \"As of 3/5/2024\" And Cell(\"Sheet1\", \"B2\").getString() = "
     "\"On 3/5/2024.\" And V(\"Sheet1\", \"A1\") = DateSerial(2024, 3, 5)"},
    // A date plus or minus days is a date again, joined to text as the dates
    // above; the days between two dates are a number.
    {"Date_SumsJoinedToText",
     "Dim d As Date, e As Date, v, n\nd = DateSerial(2024, 3, 5): e = DateSerial(2024, 3, 1)\n"
     "Range(\"A1\").Value = \"Due \" & d + 30 & \".\"\nRange(\"B1\").Value = d: v = Range(\"B1\").Value: n = "
     "4\n"
     "Probe = \"C \" & (d + 3) & \"|\" & (d - 1) & \" G|\" & d - e & \"|\" & (d - e) * 2 & \"|\" & "
     "CStr(d + 1) & \"|\" & Range(\"A1\").Value & \"|\" & v + 1 & \"|\" & Cells(1, 2) + 2 & \"|\" & n + 1 & "
     "\"|\" & (Range(\"B1\").Value + 30) & \"|\" & ActiveSheet.Cells(1, 2).Value - 4 & \" |\" & "
     "Range(\"C1\").Value + 1",
     "C 3/8/2024|3/4/2024 G|4|8|3/6/2024|Due 4/4/2024.|3/6/2024|3/7/2024|5|4/4/2024|3/1/2024 |1",
     "Cell(\"Sheet1\", \"A1\").getString() = \"Due 4/4/2024.\""},
    // The same of the date functions' results ("03/06/2024" before): a month's last day, a due date.
    {"Date_SumsOfDateFunctionsJoinedToText",
     "Range(\"A1\").Value = \"Last day \" & (DateSerial(2024, 3, 1) - 1)\n"
     "Probe = (DateValue(\"3/5/2024\") + 1) & \"|\" & CDate(\"3/5/2024\") + 2 & \"|\" & (CDate(45356) - 1) & "
     "\"|\" & DateAdd(\"m\", 1, DateSerial(2024, 1, 1)) - 1 & \"|\" & (DateSerial(2024, 14, 1) + 1) & \"|\" & "
     "CStr(CDate(\"3/5/2024\") + 1) & \"|\" & Range(\"A1\").Value",
     "3/6/2024|3/7/2024|3/4/2024|1/31/2024|2/2/2025|3/6/2024|Last day 2/29/2024",
     "Cell(\"Sheet1\", \"A1\").getString() = \"Last day 2/29/2024\""},
    // Null joined to text joins as nothing, as in VBA (the engine failed with 13): a variable holding it,
    // on either side, and a mixed block's read kept in a variable; Null & Null stays Null.
    {"Language_NullJoinedToText",
     "Dim v, bold\nv = Null\nRange(\"A1\").Font.Bold = True\nbold = Range(\"A1:A2\").Font.Bold\n"
     "Probe = \"x\" & v & \"|\" & (v & \"y\") & \"|Bold: \" & bold & \"|\" & IsNull(v & Null)",
     "x|y|Bold: |True", ""},
    // Variables named by words the engine keeps as keywords (the module did
    // not compile), beside a loop's own Step, and by its own functions.
    {"Language_VariablesNamedAsEngineKeywords",
     "Dim base As Double, output As String, i As Long, total As Long, step As Long\n"
     "base = 1.5: step = 2\nFor i = 1 To 6 Step step\n    total = total + i\nNext i\n"
     "For i = 1 To 3 Step 1: total = total + 1: Next i\noutput = \"Total \" & total * base\n"
     "Range(\"A1\").Value = output\nred = RGB(255, 0, 0)\nRange(\"A1\").Font.Color = red\n"
     "Probe = Range(\"A1\").Value & \"|\" & Range(\"A1\").Font.Color",
     "Total 18|255", ""},
    // Timer counts to the millisecond, as a Single (the engine's counted whole
    // seconds, typed as a date, so a short wait read 0 or 1 second).
    {"Language_TimerCountsMilliseconds",
     "Dim t As Single\nt = Timer\nDo While Timer - t < 0.2\nLoop\n"
     "Probe = TypeName(Timer) & \"|\" & ((Timer - t) < 0.9)",
     "Single|True", ""},
    // 64-bit integers and Debug.Assert, which the engine lacked (91 at the
    // variable's first use, and at the assertion).
    {"Language_LongLongAndDebugAssert",
     "Dim big As LongLong, p As LongPtr, i As Long\nbig = 2 ^ 40: p = 7\n"
     "For i = 1 To 3\n    big = big + i\nNext i\nDebug.Assert big > 0\n"
     "If big > 0 Then Debug.Assert p = 7 Else p = 0\nProbe = big & \"|\" & p",
     "1099511627782|7", ""},
    // Currency: written into cells (the engine wrote nothing there) with Excel's currency format
    // where the cell had none, shown without the engine's four decimals, kept to four decimals.
    {"Language_CurrencyValues",
     "Dim t As Currency, i As Integer, third As Currency\nFor i = 1 To 3\n    t = t + 0.1\nNext i\n"
     "third = 1 / 3\nRange(\"A1\").Value = t\nRange(\"A2\") = CCur(3.5)\nCells(3, 1) = third\n"
     "Range(\"B1\").NumberFormat = \"0.0\"\nRange(\"B1\").Value = CCur(10.25)\n"
     "Probe = \"Total: \" & t & \"|\" & (t = 0.3) & \"|\" & third & \"|\" & CStr(CCur(\"$1,234.5\")) & \"|\" "
     "& "
     "Range(\"A1\").Text & \" \" & Range(\"A2\").Text & \" \" & Range(\"A3\").Value & \" \" & "
     "Range(\"B1\").Text",
     "Total: 0.3|True|0.3333|1234.5|$0.30 $3.50 0.3333 10.3",
     "V(\"Sheet1\", \"A2\") = 3.5 And NumFmt(\"Sheet1\", \"A1\") = \"$#,##0.00\" And NumFmt(\"Sheet1\", "
     "\"B1\") = \"0.0\""},
    // A negation before a power negates the power (the engine negated first: -2 ^ 2 gave 4),
    // over names, calls, cells and chains of powers; a subtraction is no negation.
    {"Language_NegationAfterThePower",
     "Dim x As Double, a(2) As Double\nx = 3: a(1) = 2: Range(\"A1\").Value = 2\n"
     "If -2 ^ 2 < 0 Then Range(\"B1\").Value = Exp(-x ^ 2 / 2) Else Range(\"B1\").Value = 0\n"
     "Probe = (-3 ^ 2) & \"|\" & (-(2) ^ 2) & \"|\" & (1 - 2 ^ 2) & \"|\" & (-a(1) ^ 2) & \"|\" & "
     "(-Range(\"A1\").Value ^ 2) & \"|\" & (5 * -x ^ 2) & \"|\" & (-2 ^ 2 ^ 3) & \"|\" & (x - -x ^ 2) & "
     "\"|\" & (2 ^ -1)",
     "-9|-4|-3|-4|-4|-45|-64|12|0.5", "Abs(V(\"Sheet1\", \"B1\") - Exp(-4.5)) < 1E-12"},
    // Date literals with a time, of either form (the engine compiled only
    // dates alone, so the whole macro failed).
    {"Language_DateLiteralsWithATime",
     "Dim d As Date, t As Date, e As Date\nd = #3/5/2024 2:30:00 PM#: t = #2:30 PM#: e = #2024-03-05 "
     "08:05:09#\n"
     "Range(\"A1\").Value = d\n"
     "Probe = Format(d, \"yyyy-mm-dd hh:nn:ss\") & \"|\" & Format(t, \"hh:nn:ss\") & \"|\" & "
     "Format(e, \"yyyy-mm-dd hh:nn:ss\") & \"|\" & Format(#12:00:00 AM#, \"hh:nn\") & \"|\" & (t < #11:59 "
     "PM#)",
     "2024-03-05 14:30:00|14:30:00|2024-03-05 08:05:09|00:00|True",
     "Abs(V(\"Sheet1\", \"A1\") - (DateSerial(2024, 3, 5) + TimeSerial(14, 30, 0))) < 0.00001"},
    // A date alone is a Date, written into a cell as a date and joined to text
    // as Excel writes it, also a constant's.
    {"Language_DateLiteralsAreDates",
     "Const START_DATE = #1/1/2024#\nDim d\nd = #12/31/2023#\n"
     "Range(\"A2\").Value = d: Range(\"A3\").Value = #2024-02-29#\n"
     "Probe = Range(\"A2\").Text & \" \" & Range(\"A3\").Text & \" \" & CStr(d) & \" \" & (d < START_DATE) & "
     "\" \" & Year(d) & \" \" & TypeName(d) & \" \" & TypeName(#1/15/2024#) & \" \" & (\"x\" & #3/5/2024#) & \" \" & "
     "CStr(#1/5/2024#)",
     "12/31/2023 2/29/2024 12/31/2023 True 2023 Date Date x3/5/2024 1/5/2024", "NumFmt(\"Sheet1\", \"A3\") = \"m/d/yyyy\""},
    // Functions qualified by VBA's library (the engine has no VBA object: 91)
    // are its own, rewritten as they would be unqualified (the date joined).
    {"Vba_QualifiedFunctions",
     "Probe = VBA.Left(\"abc\", 2) & VBA.Trim(\" a \") & VBA.Format(1.5, \"0.00\") & "
     "VBA.Strings.UCase(\"q\") & \"|\" & "
     "VBA.Split(\"a,b\", \",\")(1) & VBA.Interaction.IIf(True, \"y\", \"n\") & \"|\" & VBA.DateSerial(2024, "
     "1, 2) & "
     "\"|\" & (VBA.Date > 0) & \"|\" & (VBA.vbCrLf = vbCrLf)",
     "aba1.50Q|by|1/2/2024|True|True", ""},
    // A cell's value written from a range as it is made (`= Range("E2")`, `Cells(r, 8) = Cells(r, 5)`,
    // not from a variable): the engine wrote nothing. Its error values and dates are written as well.
    {"Value_WrittenFromARangeAsItIsMade",
     "Range(\"E2\").Value = 20: Range(\"E3\").Formula = \"=NA()\": Range(\"E4\").Value = DateSerial(2024, 3, 5)\n"
     "Dim t As Range: Set t = Range(\"E2\")\n"
     "Range(\"H1\").Value = t\n"
     "Range(\"H2\").Value = Range(\"E2\")\n"
     "Range(\"H3\") = Range(\"E3\")\n"
     "Cells(4, 8) = Cells(4, 5)\n"
     "Range(\"I1:I3\").Value = Range(\"E2:E4\")\n"
     "Probe = Range(\"H1\").Value & \"|\" & Range(\"H2\").Value & \"|\" & Range(\"H3\").Text & \"|\" & "
     "Range(\"H4\").Text & \"|\" & Range(\"I1\").Value & Range(\"I2\").Text & Range(\"I3\").Text",
     "20|20|#N/A|3/5/2024|20#N/A3/5/2024",
     "V(\"Sheet1\", \"H2\") = 20 And V(\"Sheet1\", \"H3\") = \"#ERR\" And Cell(\"Sheet1\", \"I3\").Value = 45356"},
    // A collection's key added twice (keys compare without case) fails with 457, as in VBA, which
    // macros keeping one of each value look for (the engine raised 5); Before and After place items.
    {"Collection_AKeyAddedTwiceFailsWith457",
     "Dim c As New Collection\nc.Add 10, \"x\"\nOn Error Resume Next\nc.Add 5, \"X\"\n"
     "Probe = Err.Number & \"|\" & c.Count & \"|\": Err.Clear\n"
     "c.Add 7\nc.Add 8, \"y\", 1\nc.Add Item:=9, Key:=\"z\", After:=1\n"
     "Probe = Probe & Err.Number & \"|\" & c.Count & \"|\" & c(1) & c(2) & c(\"x\") & c(c.Count)\n"
     "Dim seen As Collection: Set seen = New Collection\n"
     "Range(\"A1:A5\").Value = Application.Transpose(Array(\"a\", \"b\", \"a\", \"c\", \"b\"))\n"
     "Dim cell As Range\nFor Each cell In Range(\"A1:A5\")\n"
     "    seen.Add cell.Value, CStr(cell.Value)\n    If Err.Number = 457 Then Err.Clear\nNext cell\n"
     "Probe = Probe & \"|\" & seen.Count & seen(3) & Err.Number",
     "457|1|0|4|89107|3c0", ""},
    // The last shown sheet cannot be hidden, as in Excel (1004); the engine left it shown with no error,
    // and the macro went on as if it were hidden.
    {"Worksheet_TheLastShownSheetStaysShown",
     "On Error Resume Next\n"
     "Worksheets(\"Sheet1\").Visible = xlSheetHidden\n"
     "Probe = Err.Number & \"|\" & Worksheets(\"Sheet1\").Visible: Err.Clear\n"
     "Worksheets(\"Sheet1\").Visible = xlSheetVeryHidden\n"
     "Probe = Probe & \"|\" & Err.Number: Err.Clear\n"
     "Worksheets.Add After:=Worksheets(1)\n"
     "Worksheets(\"Sheet1\").Visible = False\n"
     "Probe = Probe & \"|\" & Err.Number & Worksheets(\"Sheet1\").Visible: Err.Clear\n"
     "Dim ws As Worksheet: Set ws = Worksheets(2)\n"
     "ws.Visible = xlSheetVeryHidden\n"
     "Probe = Probe & \"|\" & Err.Number & \"|\" & ws.Visible",
     "1004|-1|1004|00|1004|-1", "Not InStr(PartText(\"xl/workbook.xml\"), \"veryHidden\") > 0"},
    // A cell picked from cells by their default member, Item: Range("A1:C3")(2, 3) read as the whole
    // range and Range(…)(2) failed with 91; r(3) = v of a name declared As Range failed with 91.
    {"Range_ItsCellsByTheDefaultMember",
     "Dim r As Range: Set r = Range(\"A1:C3\")\n"
     "r(2, 1).Value = 5\nr(3) = 7\nr(2, 2) = DateSerial(2024, 1, 2)\n"
     "Range(\"A1:C3\")(3, 3) = 9\nRange(\"A1:C3\")(8).Value = 8\nCells(1, 1)(2, 3) = 4\n"
     "Probe = Range(\"A2\").Value & Range(\"C1\").Value & \"|\" & Range(\"B2\").Text & \"|\" & Range(\"C3\").Value & "
     "Range(\"B3\").Value & Range(\"C2\").Value & \"|\" & Range(\"A1:C3\")(2, 3).Address & Range(\"A1:C3\")(2).Address & "
     "Cells(2, 2)(2, 1).Address & \"|\" & Range(\"A1\").Offset(1, 1)(2).Address & Range(\"A1\").Resize(2, 2)(4).Address & "
     "\"|\" & \"on \" & Cells(2, 1)(1, 2) & \"|\" & Split(\"x,y\", \",\")(1)",
     "57|1/2/2024|984|$C$2$B$1$B$3|$B$3$B$2|on 1/2/2024|y",
     "V(\"Sheet1\", \"C1\") = 7 And V(\"Sheet1\", \"B3\") = 8 And V(\"Sheet1\", \"C2\") = 4"},
    // CountLarge, which the engine lacked, counts as Count does (a column's range counts its column),
    // and all of a sheet's cells, which the engine's Count wrapped to 0.
    {"Range_CountLarge",
     "Probe = Range(\"A1:B2\").CountLarge & \"|\" & Range(\"A1:A2,C1:C3\").CountLarge & \"|\" & Cells.CountLarge & \"|\" & "
     "Columns(1).CountLarge & \"|\" & ActiveSheet.Range(\"A:A\").Cells.CountLarge",
     "4|5|17179869184|1|1048576", ""},
    // Index of a row or column 0 gives the whole column or row (of an array, as Excel shapes them);
    // of a range, a range; past the end #REF! (1004 for WorksheetFunction's); an error given as the
    // position (a Match that found nothing) is the result. The engine's failed on 0 and gave no range.
    {"Index_RowsColumnsAndRangesAsExcelGivesThem",
     "Range(\"A1:B3\").Value = 1: Range(\"B2\").Value = 4: Range(\"A3\").Value = 7\n"
     "Dim v: v = Range(\"A1:B3\").Value\n"
     "Dim col: col = Application.Index(v, 0, 2)\n"
     "Dim row3: row3 = Application.Index(v, 3, 0)\n"
     "Probe = UBound(col, 1) & UBound(col, 2) & col(2, 1) & \"|\" & LBound(row3) & UBound(row3) & row3(1) & \"|\" & "
     "Application.Index(Range(\"A1:B3\"), 2, 2).Address & \"|\" & Application.Index(Range(\"A1:B3\"), 0, 2).Address & "
     "\"|\" & Application.Index(Range(\"A1:B3\"), , 1).Address & \"|\" & Application.Index(Range(\"A1:B3\"), 3, 1) & \"|\" & "
     "Application.Index(Array(5, 6, 7), 2) & Application.Index(Array(5, 6, 7), 1, 3) & \"|\" & "
     "WorksheetFunction.Sum(Application.Index(v, 0, 1))\n"
     "Range(\"D1:D3\").Value = Application.Transpose(Array(\"x\", \"y\", \"z\"))\n"
     "Dim m: m = Application.Match(\"q\", Range(\"D1:D3\"), 0)\n"
     "Probe = Probe & \"|\" & Application.Index(Range(\"B1:B3\"), Application.Match(\"y\", Range(\"D1:D3\"), 0)) & "
     "IsError(Application.Index(Range(\"B1:B3\"), m)) & IsError(Application.Index(Range(\"B1:B3\"), 5))\n"
     "Dim wf: Set wf = Application.WorksheetFunction\n"
     "On Error Resume Next\n"
     "Dim x: x = WorksheetFunction.Index(Range(\"A1:C1\"), 5)\n"
     "Probe = Probe & \"|\" & Err.Number: Err.Clear\n"
     "x = wf.Index(Range(\"B1:B3\"), m)\n"
     "Probe = Probe & Err.Number & \"|\" & wf.Index(Range(\"A1:B3\"), 2, 2)",
     "314|127|$B$2|$B$1:$B$3|$A$1:$A$3|7|67|9|4TrueTrue|10041004|4", ""},
    // IfError of Application or WorksheetFunction gives the fallback for an
    // error value (the engine's refused one) and the value otherwise.
    {"IfError_GivesTheFallbackForAnError",
     "Range(\"A1\").Value = \"k\": Range(\"B1\").Value = 5: Range(\"C1\").Formula = \"=1/0\"\n"
     "Dim wf As WorksheetFunction: Set wf = Application.WorksheetFunction\n"
     "Range(\"D1\").Value = Application.IfError(Application.VLookup(\"zz\", Range(\"A1:B1\"), 2, False), "
     "\"none\")\n"
     "Probe = Range(\"D1\").Value & \"|\" & Application.IfError(Application.VLookup(\"k\", Range(\"A1:B1\"), "
     "2, False), 0) & "
     "\"|\" & WorksheetFunction.IfError(Range(\"C1\"), \"div\") & \"|\" & wf.IfError(CVErr(xlErrNA), \"na\")",
     "none|5|div|na", "V(\"Sheet1\", \"D1\") = \"none\""},
    // Split comparing texts finds its delimiter in any case (the engine's
    // ignored the comparison); its limit holds.
    {"Split_ComparingTexts",
     "Probe = Join(Split(\"aXbxc\", \"x\", -1, vbTextCompare), \"|\") & \"#\" & "
     "Join(Split(\"aXbxc\", \"X\", 2, vbTextCompare), \"|\") & \"#\" & Join(Split(\"aXbxc\", \"x\"), \"|\")",
     "a|b|c#a|bxc#aXb|c", ""},
    // CLng, CInt, CByte of text that is no number nor date raise 13, as in VBA (the text was handed on,
    // so a check with On Error Resume Next found every cell a number); dates and amounts convert.
    {"Conversions_TextThatIsNoNumberIsATypeMismatch",
     "Dim x, c As Range, bad As Long\nRange(\"A1:A3\").Value = Application.Transpose(Array(\"5\", \"x\", "
     "\"7.5\"))\n"
     "On Error Resume Next\nFor Each c In Range(\"A1:A3\")\n    Err.Clear\n    x = CLng(c.Value)\n"
     "    If Err.Number <> 0 Then bad = bad + 1\nNext c\nErr.Clear\nx = CInt(\"abc\")\n"
     "Probe = bad & \" \" & Err.Number & \" \" & Err.Description\nOn Error GoTo 0\n"
     "Probe = Probe & \" \" & CLng(\"$1,234\") & \" \" & CLng(\"1/5/2024\")",
     "1 13 Type mismatch 1234 45296", ""},
    // A cell's value kept in a Long, Integer, Double or Single: a text that is no number is a type
    // mismatch, as in VBA (the engine gave 0, or the number a text began with, and the macro went on);
    // numbers and amounts in text convert, a half rounds to the even integer, an empty cell is 0.
    {"Assignment_OfATextCellToANumberIsATypeMismatch",
     "Dim n As Long, d As Double, s As Single, v, ws As Worksheet\n"
     "Set ws = ActiveSheet\n"
     "Range(\"A1\").Value = \"abc\": Range(\"A2\").Value = 2.5: Range(\"A3\").Value = \"7\": Range(\"A4\").Value = \"1,234.5\"\n"
     "On Error Resume Next\n"
     "n = Range(\"A1\").Value\n"
     "Probe = Err.Number & \" \" & n\n"
     "Err.Clear\n"
     "n = ws.Cells(2, 1)\n"
     "Probe = Probe & \"|\" & Err.Number & \" \" & n\n"
     "Err.Clear\n"
     "d = Cells(1, 1).Value\n"
     "Probe = Probe & \"|\" & Err.Number & \" \" & d\n"
     "Err.Clear\n"
     "d = ws.Range(\"A4\")\n"
     "Probe = Probe & \"|\" & Err.Number & \" \" & d\n"
     "Err.Clear\n"
     "s = Range(\"A3\").Value2\n"
     "Probe = Probe & \"|\" & Err.Number & \" \" & s\n"
     "Err.Clear\n"
     "d = Range(\"Z9\").Value\n"
     "Probe = Probe & \"|\" & Err.Number & \" \" & d\n"
     "With ws\n"
     "    Err.Clear\n"
     "    n = .Cells(3, 1).Value\n"
     "    Probe = Probe & \"|\" & Err.Number & \" \" & n\n"
     "End With\n"
     "n = Range(\"A1\").Row\n"
     "Probe = Probe & \"|\" & n",
     "13 0|0 2|13 0|0 1234.5|0 7|0 0|0 7|1", ""},
    // A For loop's end and step are taken once, as the loop begins, whatever the loop does to
    // them (the engine took them again at every turn: "For n = 1 To n" never ended, a loop
    // shortening its end stopped early), also when they are read off the sheet.
    {"For_BoundsTakenOnceAsTheLoopBegins",
     "Dim n As Long, k As Long, i As Long, s As Long, lastRow As Long, a()\n"
     "n = 5\nFor i = 1 To n\n    n = n - 1\n    k = k + 1\nNext i\nProbe = k & \"|\"\n"
     "n = 5: k = 0\nFor n = 1 To n\n    k = k + 1\n    If k > 20 Then Exit For\nNext n\nProbe = Probe & k & \"|\"\n"
     "n = 5: k = 0: s = 1\nFor n = n To 10 Step s\n    k = k + 1\n    s = 3\n    If k > 20 Then Exit For\nNext n\n"
     "Probe = Probe & k & \"|\"\n"
     "lastRow = 7: k = 0\nFor lastRow = lastRow To lastRow\n    k = k + 1\n    If k > 20 Then Exit For\nNext lastRow\n"
     "Probe = Probe & k & \" \" & lastRow & \"|\"\n"
     "ReDim a(0 To 2): k = 0\nFor i = 0 To UBound(a)\n    ReDim Preserve a(0 To UBound(a) + 1)\n    k = k + 1\n"
     "    If k > 20 Then Exit For\nNext i\nProbe = Probe & k & \"|\"\n"
     "Range(\"A1:A4\").Value = 1: k = 0\n"
     "For i = 1 To Cells(Rows.Count, 1).End(xlUp).Row\n    Cells(i + 4, 1).Value = 2\n    k = k + 1\n"
     "    If k > 20 Then Exit For\nNext i\nProbe = Probe & k",
     "5|5|6|1 8|3|4", "V(\"Sheet1\", \"A8\") = 2 And V(\"Sheet1\", \"A9\") = \"\""},
    // For Each over cells that the loop deletes, as assistants write "delete the rows where …": the
    // engine stopped answering at the next cell and was ended. The range shrinks as Excel's does, so
    // the cell after a deleted one is passed over (the second of two 2s stays), also over the areas of a
    // union and with a nested loop; cells shifted left out of a row go as well.
    {"ForEach_OverCellsTheLoopDeletes",
     "Range(\"A1:A6\").Value = Application.Transpose(Array(1, 2, 2, 3, \"\", 4))\n"
     "Dim c As Range, d, i As Long, k As Long\n"
     "For Each c In Range(\"A1:A6\")\n    If c.Value = 2 Or c.Value = \"\" Then c.EntireRow.Delete\nNext c\n"
     "Range(\"C1:C4\").Value = 5: Range(\"E1:E4\").Value = 6: Range(\"C2\").Value = \"x\": Range(\"E3\").Value = \"x\"\n"
     "For Each c In Union(Range(\"C1:C4\"), Range(\"E1:E4\"))\n"
     "    For i = 1 To 2\n        If c.Value = \"x\" Then c.Delete Shift:=xlUp: Exit For\n    Next i\n"
     "    k = k + 1\nNext\n"
     "Range(\"G10:J10\").Value = Array(1, 0, 2, 0)\n"
     "For Each d In ActiveSheet.Range(\"G10:J10\").Cells\n    If d.Value = 0 Then Rows(20).Delete: d.Delete Shift:=xlToLeft\nNext\n"
     "Probe = Range(\"A1\").Value & Range(\"A2\").Value & Range(\"A3\").Value & Range(\"A4\").Value & \"|\" & "
     "IsEmpty(Range(\"A5\").Value) & \"|\" & Range(\"C2\").Value & Range(\"E3\").Value & IsEmpty(Range(\"E4\").Value) & \"|\" & "
     "Range(\"G10\").Value & Range(\"H10\").Value & IsEmpty(Range(\"I10\").Value)",
     "1234|True|56True|12True", "V(\"Sheet1\", \"A2\") = 2 And V(\"Sheet1\", \"A4\") = 4"},
    // For Each over the sheets or the charts that the loop deletes, as macros clear a workbook but its
    // summary or a sheet of its charts: every one goes (the engine's loop passed over the item after
    // each one deleted, so one of them stayed).
    {"ForEach_OverSheetsAndChartsTheLoopDeletes",
     "Worksheets.Add: Worksheets.Add: Worksheets.Add\nWorksheets(1).Name = \"Summary\"\n"
     "Dim ws As Worksheet, co As ChartObject, n As Long\nApplication.DisplayAlerts = False\n"
     "For Each ws In ThisWorkbook.Worksheets\n    n = n + 1\n    If ws.Name <> \"Summary\" Then ws.Delete\nNext ws\n"
     "Range(\"A1:B3\").Value = 1\n"
     "ActiveSheet.ChartObjects.Add 10, 10, 100, 100: ActiveSheet.ChartObjects.Add 200, 10, 100, 100\n"
     "For Each co In Worksheets(\"Summary\").ChartObjects\n    n = n + 1\n    co.Delete\nNext\n"
     "Probe = n & \" \" & Worksheets.Count & \" \" & Worksheets(1).Name & \" \" & ActiveSheet.ChartObjects.Count",
     "6 1 Summary 0", "SheetList() = \"Summary\" And ChartCount(\"Summary\") = 0"},
    // Where the loop shifts part of a wider range, the engine would read the range wrong afterwards
    // and go through other cells than Excel: the macro fails naming the loop once a cell went; a
    // loop that deletes nothing runs.
    {"ForEach_ShiftingPartOfAWideRangeFails",
     "Range(\"A1:C3\").Value = 1\nDim c As Range, n As Long\n"
     "For Each c In Range(\"A1:C3\")\n    If c.Value = 0 Then c.Delete Shift:=xlUp\n    n = n + 1\nNext\n"
     "Range(\"B2\").Value = 0\n"
     "For Each c In Range(\"A1:C3\")\n    If c.Value = 0 Then c.Delete Shift:=xlUp\nNext\nProbe = n",
     "fails: For Each over cells of A1:C3 that the loop deletes", ""},
    // A text assigned to a number: a literal, a String, a text function's
    // result or texts joined; numbers in text convert, the empty text does not.
    {"Assignment_OfATextToANumberIsATypeMismatch",
     "Dim n As Long, d As Double, s As String, i As Integer\n"
     "On Error Resume Next\n"
     "n = \"abc\"\nProbe = Err.Number & \" \" & n\nErr.Clear\n"
     "s = \"x12\"\nn = s\nProbe = Probe & \"|\" & Err.Number & \" \" & n\nErr.Clear\n"
     "n = \"12\"\nProbe = Probe & \"|\" & Err.Number & \" \" & n\nErr.Clear\n"
     "s = \"A-0042\"\nn = Mid(s, 3)\nProbe = Probe & \"|\" & Err.Number & \" \" & n\nErr.Clear\n"
     "d = \"\"\nProbe = Probe & \"|\" & Err.Number & \" \" & d\nErr.Clear\n"
     "d = \"2.5\"\nProbe = Probe & \"|\" & Err.Number & \" \" & d\nErr.Clear\n"
     "i = Left$(\"7 days\", 1)\nProbe = Probe & \"|\" & Err.Number & \" \" & i\nErr.Clear\n"
     "i = Right(s, 4) & \"x\"\nProbe = Probe & \"|\" & Err.Number & \" \" & i",
     "13 0|13 0|0 12|0 42|13 0|0 2.5|0 7|13 7", ""},
    // CLng, CInt and CByte, and a quotient kept in a Long or Integer, round a
    // half to the even integer as VBA does (the engine rounded it away from zero).
    {"Conversions_HalvesRoundToEven",
     "Dim x As Double, n As Long, i As Integer, d As Double\nx = 2.5: d = 5\n"
     "n = d / 2: i = 3.5\nRange(\"A1\").Value = CLng(Range(\"B1\").Value + 0.5)\n"
     "Probe = CLng(2.5) & \"|\" & CInt(3.5) & \"|\" & CLng(-2.5) & \"|\" & CInt(x) & \"|\" & CByte(x) & "
     "\"|\" & "
     "CInt(0.5) & \"|\" & CLng(\"2.5\") & \"|\" & CLng(-3.5) & \"|\" & CInt(2.6) & \"|\" & n & \"|\" & i & "
     "\"|\" & "
     "Range(\"A1\").Value",
     "2|4|-2|2|2|0|2|-4|3|2|4|0", "V(\"Sheet1\", \"A1\") = 0"},
    // Val reads up to a comma, as up to any character not of a number (the
    // engine skipped grouping commas: Val("1,234") gave 1234), and a D as an
    // exponent (the engine stopped at it: Val("1d2") gave 1).
    {"Conversions_ValReadsUpToAComma",
     "Range(\"A1\").Value = \"2,5 kg\"\nDim t As String: t = \"1,234\"\n"
     "Range(\"B1\").Value = Val(Range(\"A1\").Value) + Val(Range(\"A1\"))\n"
     "Probe = Val(\"1,234\") & \"|\" & Val(t) & \"|\" & Val(\" 1 2 3\") & \"|\" & Val(\"12abc\") & \"|\" & "
     "Val(\"-3.5x\") & \"|\" & Val(\"\") & \"|\" & Val(\"&HFF\") & \"|\" & Val(Mid(\"a9,5\", 2)) & \"|\" & "
     "Val(\"1d2\") & \"|\" & Val(\"12dab\") & \"|\" & Val(t & \"D-2\")",
     "1|1|123|12|-3.5|0|255|9|100|12|1", "V(\"Sheet1\", \"B1\") = 4"},
    // Centred across the selection, as titles over a table are without merging
    // (the engine dropped xlCenterAcrossSelection and saved the cells as they
    // were); another alignment ends it, a copy of the cells keeps it, and
    // HorizontalAlignment reads as Excel's (the engine's read failed with 91
    // for such cells and for cells of the general alignment).
    {"Alignment_CenterAcrossSelection",
     "Range(\"A1\").Value = \"Quarterly report\"\nRange(\"A1:D1\").HorizontalAlignment = "
     "xlCenterAcrossSelection\n"
     "With Range(\"A2:D2\")\n    .HorizontalAlignment = xlCenterAcrossSelection\n    .Font.Bold = True\nEnd "
     "With\n"
     "Range(\"A3:C3\").HorizontalAlignment = xlCenterAcrossSelection\nRange(\"A3:C3\").HorizontalAlignment = "
     "xlCenter\n"
     "Range(\"A1:D1\").Copy Range(\"A8\")\nRange(\"E1\").HorizontalAlignment = xlLeft\n"
     "Probe = Range(\"A1\").HorizontalAlignment & \"|\" & Range(\"D2\").HorizontalAlignment & \"|\" & "
     "Range(\"A3\").HorizontalAlignment & \"|\" & Range(\"C8\").HorizontalAlignment & \"|\" & "
     "Range(\"E1\").HorizontalAlignment & \"|\" & Range(\"F1\").HorizontalAlignment & \"|\" & "
     "Range(\"A2\").Font.Bold\n"
     "With Range(\"A2\")\n    Probe = Probe & \"|\" & .HorizontalAlignment\nEnd With\n"
     "With Range(\"F1\")\n    If .HorizontalAlignment = xlGeneral Then Probe = Probe & \"|general\"\nEnd With",
     "7|7|-4108|7|-4131|1|True|7|general",
     "PartHas(\"xl/styles.xml\", \"centerContinuous\") And Cell(\"Sheet1\", \"D1\").HoriJustifyMethod = 1 "
     "And "
     "Cell(\"Sheet1\", \"A2\").HoriJustifyMethod = 1 And Cell(\"Sheet1\", \"D8\").HoriJustifyMethod = 1 And "
     "Cell(\"Sheet1\", \"A3\").HoriJustifyMethod = 0 And Cell(\"Sheet1\", \"E1\").HoriJustifyMethod = 0 And "
     "Cell(\"Sheet1\", \"A3\").HoriJustify = com.sun.star.table.CellHoriJustify.CENTER And "
     "Cell(\"Sheet1\", \"A1\").getString() = \"Quarterly report\""},
    // A very hidden sheet is saved so (the engine saved it hidden, which a user
    // can unhide); a hidden one stays hidden.
    {"Worksheet_VeryHiddenSaved",
     "Worksheets.Add After:=Worksheets(1)\nActiveSheet.Name = \"Helper\"\n"
     "Worksheets(\"Helper\").Visible = xlSheetVeryHidden\nWorksheets.Add After:=Worksheets(2)\n"
     "ActiveSheet.Name = \"Other\"\nWith Worksheets(\"Other\")\n    .Visible = xlSheetHidden\nEnd With\n"
     "Probe = Worksheets(\"Helper\").Visible & \"|\" & Worksheets(\"Other\").Visible & \"|\" & "
     "Worksheets(1).Visible",
     "2|0|-1",
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Helper\"\" sheetId=\"\"2\"\" state=\"\"veryHidden\"\"\") And "
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Other\"\" sheetId=\"\"3\"\" state=\"\"hidden\"\"\") And "
     "Not Sh(\"Helper\").IsVisible"},
    // One-line Ifs with an Else around calls and around what the layer
    // rewrites into calls (the engine failed to compile them all).
    {"If_OneLineElseAroundCalls",
     "Dim s As String, ws As Worksheet\nSet ws = ActiveSheet\nRange(\"A1\").Value = 5\n"
     "If Range(\"A1\").Value > 3 Then Range(\"A1\").Copy Range(\"B1\") Else s = \"low\"\n"
     "If ws.Name = \"Sheet1\" Then ws.Name = \"Main\" Else ws.Name = \"Other\"\n"
     "If Range(\"A1\").Value > 9 Then Range(\"C1\").Value = \"big\" Else Range(\"C1\").Value = \"small\"\n"
     "If Len(s) = 0 Then Range(\"D1\").Interior.Color = vbYellow Else Range(\"D1\").Interior.Color = vbRed\n"
     "If s = \"\" Then s = \"none\" Else Range(\"A1\").Copy Destination:=Range(\"E1\")\n"
     "Probe = Range(\"B1\").Value & \"|\" & ws.Name & \"|\" & Range(\"C1\").Value & \"|\" & "
     "Range(\"D1\").Interior.Color & \"|\" & s & \"|\" & IsEmpty(Range(\"E1\").Value)",
     "5|Main|small|65535|none|True",
     "V(\"Main\", \"B1\") = 5 And V(\"Main\", \"C1\") = \"small\" And Fill(\"Main\", \"D1\") = 65535"},
    // A renamed sheet keeps what the program notes under its name (here its
    // headings and its being very hidden), and a new sheet given its old name
    // starts without them; a very hidden sheet hidden later is only hidden.
    {"Worksheet_RenamedKeepsItsViewAndVisibility",
     "Worksheets.Add After:=Worksheets(1)\nActiveSheet.Name = \"Draft\"\nActiveWindow.DisplayHeadings = "
     "False\n"
     "Worksheets.Add After:=Worksheets(2)\nActiveSheet.Name = \"Helper\"\n"
     "Worksheets(\"Helper\").Visible = xlSheetVeryHidden\n"
     "Worksheets(\"Draft\").Name = \"Report\"\nWorksheets(\"Helper\").Name = \"Lists\"\n"
     "Worksheets.Add After:=Worksheets(3)\nActiveSheet.Name = \"Draft\"\n"
     "Worksheets.Add After:=Worksheets(4)\nActiveSheet.Name = \"Spare\"\n"
     "Worksheets(\"Spare\").Visible = xlSheetVeryHidden\nWorksheets(\"Spare\").Visible = xlSheetHidden\n"
     "Probe = Worksheets(\"Lists\").Visible & \"|\" & Worksheets(\"Spare\").Visible",
     "2|0",
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Lists\"\" sheetId=\"\"3\"\" state=\"\"veryHidden\"\"\") And "
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Spare\"\" sheetId=\"\"5\"\" state=\"\"hidden\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"showRowColHeaders=\"\"false\"\"\") And "
     "PartHas(\"xl/worksheets/sheet4.xml\", \"showRowColHeaders=\"\"true\"\"\")"},
    // The workbook's protection of its structure (the engine's Protect failed,
    // 448): read back, Unprotect checks the password, saved with its hash.
    {"Workbook_ProtectStructure",
     "Dim s As String\nThisWorkbook.Protect Password:=\"pw\", Structure:=True\ns = "
     "ThisWorkbook.ProtectStructure\n"
     "On Error Resume Next\nThisWorkbook.Unprotect \"wrong\"\ns = s & \"|\" & Err.Number & \"|\" & "
     "ThisWorkbook.ProtectStructure\n"
     "Err.Clear\nOn Error GoTo 0\nThisWorkbook.Unprotect Password:=\"pw\"\ns = s & \"|\" & "
     "ThisWorkbook.ProtectStructure\n"
     "ActiveWorkbook.Protect \"secret\"\nProbe = s & \"|\" & ActiveWorkbook.ProtectStructure",
     "True|1004|True|False|True",
     "PartHas(\"xl/workbook.xml\", \"<workbookProtection workbookPassword=\"\"DAA7\"\" "
     "lockStructure=\"\"1\"\"/>\") And "
     "ThisWorkbook.ProtectStructure"},
    // Summary rows above their group and columns left of it (the engine's
    // outline has neither placement: 438), saved in the sheet's properties.
    {"Outline_SummaryAboveAndLeft",
     "Range(\"A1:A6\").Value = 1\nRows(\"2:4\").Group\nActiveSheet.Outline.SummaryRow = xlSummaryAbove\n"
     "With Worksheets(1).Outline\n    .SummaryColumn = xlSummaryOnLeft\nEnd With\n"
     "Worksheets.Add After:=Worksheets(1)\nActiveSheet.Outline.SummaryColumn = xlSummaryOnLeft\n"
     "ActiveSheet.Outline.SummaryColumn = xlSummaryOnRight\nProbe = Worksheets.Count",
     "2",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<outlinePr summaryBelow=\"\"0\"\" summaryRight=\"\"0\"\"/>\") "
     "And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"<outlinePr summaryBelow=\"\"1\"\" summaryRight=\"\"1\"\"/>\")"},
    // A sheet's new name is checked as Excel checks it (the engine kept the
    // old name without a word, and took names Excel cannot open).
    {"Worksheet_NamesExcelRefuses",
     "Dim n As Worksheet: Set n = Worksheets.Add(After:=Worksheets(1))\nOn Error Resume Next\n"
     "n.Name = \"sheet1\": Probe = Err.Number & \" \": Err.Clear\n"
     "Worksheets(2).Name = \"Bad/Name\": Probe = Probe & Err.Number & \" \": Err.Clear\n"
     "With n\n    .Name = String(32, \"x\"): Probe = Probe & Err.Number & \" \": Err.Clear\nEnd With\n"
     "On Error GoTo 0\nn.Name = \"Summary\": ActiveSheet.Name = \"SUMMARY\"\nWorksheets.Add.Name = \"Totals\"\n"
     "On Error Resume Next\nSheets.Add.Name = \"totals\": Probe = Probe & Err.Number & \" \"\n"
     "Probe = Probe & n.Name & \" \" & Worksheets(1).Name & \" \" & Worksheets(3).Name & \" \" & Worksheets.Count",
     "1004 1004 1004 1004 SUMMARY Sheet1 Totals 4", ""},
    // Counting the filled cells: one without a fill reads white (the
    // engine's -1 counted every cell).
    {"Interior_ColorOfCellsWithoutAFill",
     "Dim c As Range, n As Long\nRange(\"A3\").Interior.Color = vbYellow\n"
     "For Each c In Range(\"A2:A5\")\n    If c.Interior.Color <> RGB(255, 255, 255) Then n = n + 1\nNext c\n"
     "Probe = n & \" \" & Range(\"A2\").Interior.Color & \" \" & Range(\"A3\").Interior.Color",
     "1 16777215 65535", ""},
    // Finding the cells in a colour: the automatic font colour reads black (the engine's -1 matched
    // neither vbBlack nor 0).
    {"Font_AutomaticColorReadsBlack",
     "Dim c As Range, n As Long\nRange(\"A1:A4\").Value = 1\nRange(\"A2\").Font.Color = vbRed\n"
     "For Each c In Range(\"A1:A4\")\n    If c.Font.Color = vbBlack Then n = n + 1\nNext c\n"
     "Range(\"B1\").Font.Color = Range(\"A1\").Font.Color\n"
     "Probe = n & \" \" & Range(\"A2\").Font.Color & \" \" & Range(\"B1\").Font.Color",
     "3 255 0", ""},
    // A box's answer is the one Enter gives (the engine's MsgBox answered 0, no button, so "If MsgBox(…)
    // = vbYes" skipped the work it asked about; its InputBox gave "").
    {"Dialogs_AnsweredAsEnterAnswersThem",
     "Dim s\nRange(\"A1\").Value = 1\nIf MsgBox(\"Clear the data?\", vbYesNo + vbQuestion, \"Confirm\") = "
     "vbYes "
     "Then Range(\"A1\").ClearContents\n"
     "If MsgBox(\"Really?\", vbYesNo + vbDefaultButton2) = vbNo Then Range(\"B1\").Value = \"kept\"\n"
     "s = InputBox(\"How many?\", \"Rows\", \"3\")\nMsgBox \"Done \" & s\n"
     "Probe = IsEmpty(Range(\"A1\").Value) & \" \" & s & \" \" & InputBox(\"Name?\") & \"|\" & "
     "MsgBox(\"Go on?\", vbOKCancel) & MsgBox(\"Saved.\")",
     "True 3 |11", "V(\"Sheet1\", \"B1\") = \"kept\""},
    // Application.InputBox as Enter answers it: the default of the type asked for, a range of
    // Type:=8 (also on another sheet); without a default nothing can be accepted: Cancel's False.
    {"Dialogs_ApplicationInputBoxAnsweredAsEnterAnswersIt",
     "Dim r As Range, n, w As Worksheet\nSet w = Worksheets.Add(After:=Worksheets(1)): w.Name = \"Data 2\"\n"
     "n = Application.InputBox(\"Rows?\", \"Rows\", 5, Type:=1)\n"
     "Set r = Application.InputBox(Prompt:=\"Pick\", Default:=\"='Data 2'!$A$1:$B$3\", Type:=8)\n"
     "Probe = TypeName(n) & n & \"|\" & r.Parent.Name & \"!\" & r.Address & \"|\" & "
     "Application.InputBox(\"Name?\", Default:=\"Ann\") & \"|\" & Application.InputBox(\"Name?\") & \"|\" & "
     "Application.InputBox(\"n\", Type:=1)",
     "Double5|Data 2!$A$1:$B$3|Ann|False|False", ""},
    // A range's Parent is its sheet, and a sheet's code name stands for it, in a workbook without a
    // VBA project too (the engine's read Nothing: 91); the code names are not saved.
    {"Range_ParentAndTheSheetsCodeName",
     "Dim r As Range, c As Range, ws As Worksheet\nSet r = Range(\"A1:B2\"): Set ws = r.Parent\n"
     "Sheet1.Range(\"C3\").Value = 7\nFor Each c In Worksheets(1).Range(\"A1:A2\")\n"
     "    Probe = Probe & c.Parent.Name & \"|\"\nNext c\n"
     "Probe = Probe & ws.Name & \"|\" & ActiveCell.Parent.Name & \"|\" & (r.Worksheet.Parent.Name = "
     "ThisWorkbook.Name) & \"|\" & Sheet1.CodeName & \"|\" & Sheet1.Range(\"C3\").Value",
     "Sheet1|Sheet1|Sheet1|Sheet1|True|Sheet1|7",
     "V(\"Sheet1\", \"C3\") = 7 And Not PartHas(\"xl/worksheets/sheet1.xml\", \"codeName\")"},
    // A code name stands for its sheet also where no member follows it: a variable set to it, an
    // argument, a With object (the engine's read Nothing: 91; then, as the sheet's document module,
    // a sheet added after it went first); a sheet's name in quotes or a reference is no code name.
    {"Range_CodeNameAsAnObject",
     "Dim w As Worksheet, n As Worksheet\nSet w = Sheet1\nw.Range(\"C3\").Value = 5\n"
     "Range(\"C4\").Formula = \"=Sheet1!C3*2\"\nSet n = Worksheets.Add(After:=w): n.Name = \"Second\"\n"
     "Worksheets.Add(After:=Sheet1).Name = \"Between\"\nWith Sheet1\n    .Range(\"C5\").Value = 1\nEnd With\n"
     "Probe = w.Name & \"|\" & Worksheets(\"Sheet1\").Range(\"C4\").Value & \"|\" & Sheets(1).Name & \",\" & "
     "Sheets(2).Name & \",\" & Sheets(3).Name & \"|\" & TypeName(Sheet1)",
     "Sheet1|10|Sheet1,Between,Second|Worksheet", "V(\"Sheet1\", \"C3\") = 5 And V(\"Sheet1\", \"C5\") = 1"},
    // A step back off the sheet fails with 1004 as in Excel: the engine's Offset gave a range at row
    // or column 0, read as empty, and a write into column 0 ended the engine. Steps that stay on the
    // sheet write where Excel writes, also by name and in a With block.
    {"Range_OffsetOffTheSheetFails",
     "Dim i As Long, n As Long: i = 1\nOn Error Resume Next\nRange(\"A1\").Offset(0, -1).Value = 4\n"
     "n = n + Err.Number: Err.Clear\nWith Range(\"A1\")\n    .Offset(-1, 0).Value = 4\nEnd With\n"
     "n = n + Err.Number: Err.Clear\nProbe = Range(\"A2\").Offset(-2, 0).Value\nn = n + Err.Number: Err.Clear\n"
     "Range(\"B5\").Offset(-i, 16383).Value = 1\nn = n + Err.Number: Err.Clear\n"
     "Range(\"B2\").Offset(-1, -1) = 3\nRange(\"C3\").Offset(RowOffset:=-1).Value = 7\n"
     "With Range(\"C3\")\n    .Offset(ColumnOffset:=-2).Value = 8\nEnd With\n"
     "Probe = n & \"|\" & Err.Number & \"|\" & Range(\"B5\").Offset(-i, 0).Address",
     "4016|0|$B$4", "V(\"Sheet1\", \"A1\") = 3 And V(\"Sheet1\", \"C2\") = 7 And V(\"Sheet1\", \"A3\") = 8"},
    // Emptying a sheet by deleting all its cells, rows or columns (also of a variable, in a With block;
    // the engine refused it with an exception no handler caught, ending the macro): its used rows and
    // columns go, their widths and fills too. A range's rows and cells are deleted as before.
    {"Worksheet_CellsDeleteEmptiesTheSheet",
     "Dim ws As Worksheet: Set ws = Worksheets.Add(After:=Worksheets(1))\nws.Range(\"A1:C5\").Value = 1\n"
     "ws.Columns(\"B\").ColumnWidth = 30: ws.Range(\"A1\").Interior.Color = vbRed\nws.Cells.Delete\n"
     "Probe = ws.UsedRange.Address & \"|\" & (ws.Columns(\"B\").ColumnWidth < 30) & \"|\" & "
     "ws.Range(\"A1\").Interior.ColorIndex & \"|\"\n"
     "With Worksheets(1)\n    .Range(\"A1:B2\").Value = 1\n    .Columns.Delete\nEnd With\n"
     "Range(\"A1:A5\").Value = Application.Transpose(Array(1, 2, 3, 4, 5))\nRange(\"A2:A3\").Rows.Delete\n"
     "Range(\"B1:B5\").Value = 9\nRange(\"B1:B2\").Cells.Delete Shift:=xlUp\n"
     "Probe = Probe & Worksheets(1).UsedRange.Address & \"|\" & Range(\"A2\").Value & IsEmpty(Range(\"B4\").Value)",
     "$A$1|True|-4142|$A$1|4True", "IsEmpty(V(\"Sheet1\", \"A1\")) And V(\"Sheet2\", \"A3\") = 5"},
    // AutoFill as Excel fills by default: a number alone in the fill's direction is copied (the engine
    // counted on from it), two numbers make a series, text with a number, dates and formulas go on;
    // a series asked for counts on.
    {"Range_AutoFillCopiesANumberAlone",
     "Range(\"A1\").Value = 1: Range(\"A2\").Value = 2\nRange(\"A1:A2\").AutoFill Destination:=Range(\"A1:A6\")\n"
     "Range(\"B1\").Value = \"Item 1\": Range(\"B1\").AutoFill Destination:=Range(\"B1:B4\")\n"
     "Range(\"E1\").Value = 5: Range(\"E1\").AutoFill Destination:=Range(\"E1:E3\")\n"
     "Range(\"F1\").Value = 5: Range(\"F1\").AutoFill Range(\"F1:F3\"), xlFillSeries\n"
     "Range(\"G1:H1\").Value = 3: Range(\"G1:H1\").AutoFill Range(\"G1:H4\")\n"
     "Range(\"I1\").Value = 2: Range(\"J1\").Value = 4: Range(\"I1:J1\").AutoFill Range(\"I1:M1\")\n"
     "With Range(\"N1\")\n    .Value = 9\n    .AutoFill Destination:=Range(\"N1:N3\")\nEnd With\n"
     "Range(\"O1\").Formula = \"=ROW()\": Range(\"O1\").AutoFill Range(\"O1:O3\")\n"
     "Probe = Range(\"A6\").Value & \"|\" & Range(\"B4\").Value & \"|\" & Range(\"E3\").Value & \"|\" & "
     "Range(\"F3\").Value & \"|\" & Range(\"H4\").Value & \"|\" & Range(\"M1\").Value & \"|\" & Range(\"N3\").Value & "
     "\"|\" & Range(\"O3\").Value",
     "6|Item 4|5|7|3|10|9|3", "V(\"Sheet1\", \"E3\") = 5 And V(\"Sheet1\", \"N3\") = 9"},
    // DataSeries, which the engine's ranges lacked (423): linear, by a negative step, growth, months,
    // along the longer side by default, up to a stop; a fitted trend fails naming it, and so does a
    // series on a protected sheet (the engine's fill left it as it was without an error).
    {"Range_DataSeries",
     "Range(\"A1\").Value = 1\n"
     "Range(\"A1:A5\").DataSeries Rowcol:=xlColumns, Type:=xlLinear, Step:=2\n"
     "Range(\"B1\").Value = 100\n"
     "Range(\"B1:B4\").DataSeries , , , -10\n"
     "Range(\"C1\").Value = 2\n"
     "Range(\"C1:C4\").DataSeries Type:=xlGrowth, Step:=3\n"
     "Range(\"D1\").Value = DateSerial(2024, 1, 31)\n"
     "Range(\"D1:D3\").DataSeries Type:=xlChronological, Date:=xlMonth\n"
     "Range(\"E1\").Value = 1\n"
     "Range(\"E1:I1\").DataSeries\n"
     "Range(\"A10\").Value = 1\n"
     "Range(\"A10:A20\").DataSeries Step:=1, Stop:=3\n"
     "Probe = Range(\"A5\").Value & \"|\" & Range(\"B4\").Value & \"|\" & Range(\"C4\").Value & \"|\" & Format(Range(\"D3\").Value, \"m/d/yyyy\") & \"|\" & Range(\"I1\").Value & \"|\" & Range(\"A12\").Value & \"|\" & IsEmpty(Range(\"A13\").Value)",
     "9|70|54|3/31/2024|5|3|True", "V(\"Sheet1\", \"A5\") = 9 And V(\"Sheet1\", \"C4\") = 54"},
    {"Range_DataSeriesWithATrendFails", "Range(\"A1\").Value = 1\nRange(\"A1:A5\").DataSeries Trend:=True\nProbe = 1",
     "fails: Range.DataSeries with Trend:=True", ""},
    {"Range_DataSeriesOnAProtectedSheetFails",
     "Range(\"A1\").Value = 1\nActiveSheet.Protect\nRange(\"A1:A5\").DataSeries\nProbe = Range(\"A5\").Value",
     "fails: Range.DataSeries: A1:A5 is on a protected sheet", ""},
    // A counted size of 0 (a list of no rows under its header) fails with 1004 as in Excel: the engine
    // took it for 1 and wrote into, or cleared, the first row; so does one past the sheet's end. Other
    // counted sizes resize as before.
    {"Range_ResizeToNoCellsFails",
     "Dim n As Long, lastRow As Long, a: n = 0: lastRow = 1: a = Array(1, 2, 3)\nRange(\"A2\").Value = \"kept\"\n"
     "On Error Resume Next\nRange(\"B2\").Resize(n, 1).Value = 3\nProbe = Err.Number & \"|\": Err.Clear\n"
     "Range(\"A2\").Resize(lastRow - 1).ClearContents\nProbe = Probe & Err.Number & \"|\": Err.Clear\n"
     "Range(\"A1\").Resize(1, n + 16385).Value = 1\nProbe = Probe & Err.Number & \"|\": Err.Clear\n"
     "On Error GoTo 0\nRange(\"D1\").Resize(1, UBound(a) + 1).Value = a\nRange(\"D2\").Resize(RowSize:=n + 2) = 9\n"
     "Probe = Probe & Range(\"F1\").Value & Range(\"D3\").Value & \"|\" & Range(\"A1:B2\").Resize(, n + 1).Address",
     "1004|1004|1004|39|$A$1:$A$2", "V(\"Sheet1\", \"A2\") = \"kept\" And IsEmpty(V(\"Sheet1\", \"B2\"))"},
    // A table's Parent is its sheet (the layer's table had none: 91).
    {"ListObject_Parent",
     "Range(\"A1:B3\").Value = 1\nDim lo As ListObject\n"
     "Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B3\"), , xlYes)\n"
     "Probe = lo.Parent.Name & \"|\" & ActiveSheet.ListObjects(1).Parent.Name & \"|\" & lo.Range.Parent.Name",
     "Sheet1|Sheet1|Sheet1", ""},
    // A range's Next and Previous are the cells right and left of its first (the engine's gave the
    // range itself); a sheet's the sheets after and before it.
    {"Range_NextAndPrevious",
     "Worksheets.Add After:=Worksheets(1)\nDim c As Range: Set c = Range(\"A1\")\nc.Next.Value = 5\n"
     "Set c = c.Next\nProbe = Worksheets(1).Next.Name & \"|\" & Worksheets(2).Previous.Name & \"|\" & "
     "c.Address & \"|\" & Range(\"B2:C3\").Previous.Address\nOn Error Resume Next\n"
     "Set c = Range(\"A1\").Previous\nProbe = Probe & \"|\" & (Err.Number <> 0)",
     "Sheet2|Sheet1|$B$1|$A$2|True", "V(\"Sheet2\", \"B1\") = 5"},
    // Macros choosing by Excel's version take the current members (the
    // engine's read "11.0", Excel 2003's).
    {"Application_VersionOfExcelToday",
     "If Val(Application.Version) >= 15 Then Probe = \"new \" Else Probe = \"old \"\nProbe = Probe & "
     "Application.Version",
     "new 16.0", ""},
    // The wait for a recalculation macros write ends at once: formulas are computed as they are written
    // (the engine lacked CalculationState: 438).
    {"Application_CalculationStateIsDone",
     "Range(\"A1\").Formula = \"=1+1\"\nApplication.Calculate\nDim n As Long\n"
     "Do While Application.CalculationState <> xlDone\n    DoEvents\n    n = n + 1\nLoop\n"
     "Probe = n & \" \" & Application.CalculationState & \" \" & Range(\"A1\").Value",
     "0 0 2", ""},
    // Settings of the screen and the printer that leave the workbook as it is, as the macro recorder's page
    // setup and the lines that speed a macro up write them (the engine lacked them: 438).
    {"Application_ScreenAndPrinterSettingsAreTaken",
     "Dim pb As Boolean\npb = ActiveSheet.DisplayPageBreaks\nApplication.ScreenUpdating = False\n"
     "ActiveSheet.DisplayPageBreaks = False\nApplication.EnableAnimations = False\n"
     "Application.PrintCommunication = False\nWith ActiveSheet.PageSetup\n"
     "    .Orientation = xlLandscape\n    .Zoom = False\n    .FitToPagesWide = 1\n"
     "    .FitToPagesTall = False\nEnd With\nApplication.PrintCommunication = True\n"
     "With ActiveSheet\n    .DisplayPageBreaks = pb\n    Probe = .DisplayPageBreaks\nEnd With\n"
     "If Application.AskToUpdateLinks Then Application.AskToUpdateLinks = False\n"
     "Application.EnableAnimations = True\nApplication.ScreenUpdating = True\n"
     "ActiveWorkbook.ShowPivotTableFieldList = False\nApplication.CommandBars(\"PivotTable\").Visible = False\n"
     "Probe = Probe & \" \" & pb & \" \" & Application.PrintCommunication & \" \" & ActiveSheet.PageSetup.Orientation & \" \" & ActiveSheet.PageSetup.FitToPagesWide",
     "False False True 2 1", ""},
    {"Application_SeparatorsOfTheUnitedStates",
     "Probe = Application.International(xlDecimalSeparator) & "
     "Application.International(xlThousandsSeparator) & "
     "Application.DecimalSeparator & Application.ThousandsSeparator & \"|\" & "
     "Application.International(xlDateOrder) & \"|\" & Application.UseSystemSeparators",
     ".,.,|0|True", ""},
    // TRUE and FALSE in formulas are logical values, also through Value and
    // FormulaR1C1 (the engine made them 1 and 0), and read as True and False.
    {"Formula_LogicalValuesAsExcelsTrueAndFalse",
     "Range(\"A1\").Value = 4\nRange(\"B1\").Formula = \"=IF(A1>0,TRUE,FALSE)\"\n"
     "Range(\"C1:C2\").FormulaR1C1 = \"=IF(RC1>5, TRUE ,FALSE)\"\nRange(\"D1\").Value = \"=AND(TRUE,A1=4)\"\n"
     "Range(\"E1\").Formula = \"=IF(A1>0,\"\"TRUE\"\",FALSE)\"\nRange(\"F1\").Formula = \"=A1=4\"\n"
     "Range(\"G1\").Value = True\nDim v: v = Range(\"F1:G1\").Value\n"
     "Probe = Range(\"B1\").Text & \" \" & Range(\"C2\").Text & \" \" & Range(\"D1\").Text & \" \" & "
     "Range(\"E1\").Text & \" \" & (Range(\"F1\").Value = True) & \" \" & TypeName(Range(\"G1\").Value) & "
     "\" \" & (Range(\"C1\").Value = False) & \" \" & TypeName(v(1, 1)) & TypeName(v(1, 2)) & \" \" & "
     "TypeName(Range(\"A1\").Value) & \" \" & Range(\"B1\").Formula & \" \" & Range(\"E1\").Formula & \" \" & "
     "Range(\"C1\").FormulaR1C1",
     "TRUE FALSE TRUE TRUE True Boolean True BooleanBoolean Double =IF(A1>0,TRUE,FALSE) "
     "=IF(A1>0,\"TRUE\",FALSE) =IF(RC1>5, TRUE,FALSE)",
     "Cell(\"Sheet1\", \"B1\").getString() = \"TRUE\" And Cell(\"Sheet1\", \"C1\").getString() = \"FALSE\" "
     "And Cell(\"Sheet1\", \"E1\").getString() = \"TRUE\""},
    // Fitting to one page wide, the zoom switched off after the pages or
    // alone (one page by one); a zoom after a fit scales instead.
    {"PageSetup_FitToPagesWithTheZoomOff",
     "With ActiveSheet.PageSetup\n    .FitToPagesWide = 1\n    .FitToPagesTall = False\n    .Zoom = "
     "False\nEnd With\n"
     "Worksheets.Add(After:=Worksheets(1)).PageSetup.Zoom = False\n"
     "Set third = Worksheets.Add(After:=Worksheets(2))\nthird.PageSetup.FitToPagesWide = "
     "2\nthird.PageSetup.Zoom = 80\n"
     "Probe = Worksheets(1).PageSetup.FitToPagesWide & \" \" & third.PageSetup.Zoom & \" \" & "
     "Worksheets(1).PageSetup.Zoom & \" \" & Worksheets(1).PageSetup.FitToPagesTall",
     "1 80 False False",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"fitToPage=\"\"true\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"fitToWidth=\"\"1\"\" fitToHeight=\"\"0\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"fitToPage=\"\"true\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"fitToWidth=\"\"1\"\" fitToHeight=\"\"1\"\"\") And "
     "PartHas(\"xl/worksheets/sheet3.xml\", \"fitToPage=\"\"false\"\"\") And "
     "PartHas(\"xl/worksheets/sheet3.xml\", \"scale=\"\"80\"\"\")"},
    // A paper size set on a landscape page is that paper turned, as Excel saves it (the engine saved
    // A4 set after the orientation as "A4 rotated", 77), the fit to pages kept; set before the
    // orientation it was already right. A With block over an added sheet's PageSetup adds one sheet
    // (its members named the sheet again, adding one each).
    {"PageSetup_PaperSizeOfALandscapePage",
     "With ActiveSheet.PageSetup\n    .Orientation = xlLandscape\n    .Zoom = False\n    .FitToPagesWide = 1\n"
     "    .FitToPagesTall = False\n    .PaperSize = xlPaperA4\nEnd With\n"
     "With Worksheets.Add(After:=Worksheets(1)).PageSetup\n    .PaperSize = xlPaperLegal\n    .Orientation = xlLandscape\nEnd With\n"
     "Worksheets(1).PageSetup.PaperSize = xlPaperLetter\n"
     "Probe = Worksheets(1).PageSetup.PaperSize & \" \" & Worksheets.Count",
     "1 2",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"paperSize=\"\"1\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"fitToWidth=\"\"1\"\" fitToHeight=\"\"0\"\"\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"orientation=\"\"landscape\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"paperSize=\"\"5\"\"\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"orientation=\"\"landscape\"\"\")"},
    // The look of a header's text from its codes (bold, a font and size, a colour, italic, underline
    // and strikethrough on and off), the sheet's and the file's names: the engine refused every one
    // of them ("&B Summer Sales", "Page &P - &A" failed with 1004); read back as written. A path or
    // a picture fails naming the code.
    {"PageSetup_HeaderCodesOfLookAndNames",
     "With ActiveSheet.PageSetup\n    .LeftHeader = \"&B Summer Sales\"\n"
     "    .CenterHeader = \"&\"\"Arial,Bold\"\"&14Report for &A\"\n    .RightHeader = \"&D &KFF0000urgent\"\n"
     "    .CenterFooter = \"Page &P of &N - &F\"\n    .LeftFooter = \"&IItalic&I plain &U&Sboth\"\nEnd With\n"
     "With ActiveSheet.PageSetup\n    Probe = .LeftHeader & \"|\" & .CenterHeader & \"|\" & .RightHeader & \"|\" & "
     ".CenterFooter & \"|\" & .LeftFooter & \"|\" & .RightFooter\nEnd With\n"
     "On Error Resume Next\nActiveSheet.PageSetup.RightFooter = \"&Z&F\"\nProbe = Probe & \"|\" & Left(Err.Description, 34)",
     "&B Summer Sales|&\"Arial,Bold\"&14Report for &A|&D &KFF0000urgent|Page &P of &N - &F|"
     "&IItalic&I plain &U&Sboth||PageSetup.RightFooter: the code &Z",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<oddHeader>&amp;L&amp;&quot;\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"Summer Sales&amp;C&amp;&quot;Arial,Bold&quot;\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"Report for &amp;A&amp;R\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"&amp;Kff0000urgent</oddHeader>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \"Page &amp;P of &amp;N - &amp;F</oddFooter>\")"},
    {"Range_FormulaOfTrueAndFalseCells",
     "Dim f\nRange(\"A1\").Value = True: Range(\"A2\").Value = False: Range(\"A3\").Value = 1\n"
     "Range(\"A4\").Formula = \"=1=1\"\nf = Range(\"A1:A3\").Formula\n"
     "Probe = Range(\"A1\").Formula & \" \" & Range(\"A2\").FormulaR1C1 & \" \" & Range(\"A3\").Formula & \" \" & "
     "Range(\"A4\").Formula & \" \" & f(1, 1) & f(2, 1) & f(3, 1) & \" \" & Range(\"A1\").HasFormula",
     "TRUE FALSE 1 =1=1 TRUEFALSE1 False", "PartHas(\"xl/worksheets/sheet1.xml\", \"t=\"\"b\"\"><v>1</v>\") And V(\"Sheet1\", \"A3\") = 1"},
    {"Range_FormulaOfATablesOwnRowAsExcelReadsIt",
     "Dim lo As ListObject\n"
     "Range(\"A1:D1\").Value = Array(\"Qty\", \"Unit Price\", \"Amount\", \"Q_1\")\n"
     "Range(\"A2:B2\").Value = Array(2, 3): Range(\"A3:B3\").Value = Array(4, 5)\n"
     "Set lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:D3\"), , xlYes)\n"
     "lo.ListColumns(\"Amount\").DataBodyRange.Formula = \"=[@Qty]*[@[Unit Price]]\"\n"
     "lo.ListColumns(\"Q_1\").DataBodyRange.Formula = \"=SUM(Table1[@[Qty]:[Unit Price]])&\"\"[[#This Row],[x]]\"\"\"\n"
     "Range(\"F2\").Formula = \"=Table1[@Qty]*2\"\n"
     "Probe = Range(\"C2\").Formula & \" | \" & Range(\"D3\").Formula & \" | \" & Range(\"F2\").Formula & \" | \" & Range(\"F2\").Value",
     "=[@Qty]*[@[Unit Price]] | =SUM([@[Qty]:[Unit Price]])&\"[[#This Row],[x]]\" | =Table1[@Qty]*2 | 4",
     "PartHas(\"xl/worksheets/sheet1.xml\", \">Table1[[#This Row],[Qty]]*Table1[[#This Row],[Unit Price]]</f>\")"},
    // Excel's functions that the engine names otherwise: written, computed, read back and saved by
    // Excel's names (each read #NAME? and its formula back in lower case), also in R1C1 and beside
    // a text that names one; a name that only begins alike stays.
    {"Formula_FunctionsTheEngineNamesOtherwise",
     "Range(\"A10:A13\").Value = Application.Transpose(Array(1, 2, 3, 7))\n"
     "Range(\"A1\").Formula = \"=EFFECT(0.1,4)\"\nRange(\"A2\").Formula = \"=RRI(2,100,121)\"\n"
     "Range(\"A3\").Formula = \"=SKEW.P(A10:A13)\"\nRange(\"A4\").Formula = \"=FORMULATEXT(A1)\"\n"
     "Range(\"A5\").FormulaR1C1 = \"=effect(0.1,R1C1+3)&\"\"EFFECT(\"\"\"\n"
     "Range(\"A6\").Formula = \"=NOMINAL(EFFECT(0.1,4),4)\"\n"
     "Probe = Range(\"A1\").Text & \" \" & Range(\"A2\").Text & \" \" & Round(Range(\"A3\").Value, 4) & \" \" & "
     "Range(\"A4\").Value & \" \" & Range(\"A5\").Formula & \" \" & Range(\"A3\").Formula & \" \" & Round(Range(\"A6\").Value, 10)",
     "10.38% 10.00% 0.8332 =EFFECT(0.1,4) =EFFECT(0.1,$A$1+3)&\"EFFECT(\" =SKEW.P(A10:A13) 0.1",
     "PartHas(\"xl/worksheets/sheet1.xml\", \">EFFECT(0.1,4)</f>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \">_xlfn.RRI(2,100,121)</f>\") And "
     "PartHas(\"xl/worksheets/sheet1.xml\", \">_xlfn.FORMULATEXT(A1)</f>\")"},
    // A formula over a name of percentages, as a report's average margin (the write failed with 423
    // "Column": the name's token was read as a cell's reference); one over the cells themselves
    // still takes their format.
    {"Formula_OverANameOfPercentages",
     "Range(\"D2:D3\").Value = Application.Transpose(Array(0.25, 0.5))\nRange(\"D2:D3\").NumberFormat = \"0.0%\"\n"
     "ActiveWorkbook.Names.Add Name:=\"Margins\", RefersTo:=\"=Sheet1!$D$2:$D$3\"\n"
     "Range(\"G1\").Formula = \"=AVERAGE(Margins)\"\nRange(\"G2\").Formula = \"=AVERAGE(D2:D3)\"\n"
     "Probe = Range(\"G1\").Value & \" \" & Range(\"G2\").Text",
     "0.375 37.5%", ""},
    // A formula written by Value (also Value2, the default member, an array's items) is read in
    // Excel's grammar, as by Formula: the engine's Value took its own, with ";" between arguments
    // ("=ROUND(L1*7,2)" read #NAME?, "=SUM(L1,L2)" #VALUE!); into a text cell it stays text.
    {"Value_OfAFormulaReadInExcelsGrammar",
     "Range(\"L1\").Value = 5\nRange(\"L2\").Value = \"=ROUND(L1*7,2)\"\nCells(3, 12).Value = \"=SUM(L1,L2)\"\n"
     "Range(\"L4\") = \"=MAX(L1,3)\"\nRange(\"L5:M5\").Value = Array(\"=SUM(1,2)\", \"=MIN(L1,2)\")\n"
     "Range(\"L6\").Value2 = \"=MAX(L1,9)\"\nDim v(1 To 2, 1 To 1)\n"
     "v(1, 1) = \"=MAX(L1,4)\": v(2, 1) = \"=IF(L1>1,\"\"a,b\"\",\"\"c\"\")\"\nRange(\"L7:L8\").Value = v\n"
     "Range(\"L9\").NumberFormat = \"@\"\nRange(\"L9\").Value = \"=MAX(1,2)\"\n"
     "Probe = Range(\"L2\").Text & \"|\" & Range(\"L3\").Text & \"|\" & Range(\"L4\").Text & \"|\" & Range(\"L5\").Text & "
     "\"|\" & Range(\"M5\").Text & \"|\" & Range(\"L6\").Text & \"|\" & Range(\"L7\").Text & \"|\" & "
     "Range(\"L8\").Text & \"|\" & Range(\"L9\").Text & \"|\" & Range(\"L3\").Formula",
     "35|40|5|3|2|9|5|a,b|=MAX(1,2)|=SUM(L1,L2)", ""},
    // A total, a difference, a rounded tax or an average of cells in a format of their own (an income
    // statement's dollars, a number with one decimal) shows in their first cell's format, as in Excel
    // (the engine left the cell General: "3703.5"); a count or a rank of them stays General.
    {"Formula_AmountsOfCellsInAFormatOfTheirOwnTakeIt",
     "Range(\"B2:B4\").NumberFormat = \"\\$#,##0.00;\\-\\$#,##0.00\": Range(\"B2:B4\").Value = 1234.5\n"
     "Range(\"D2:D4\").NumberFormat = \"#,##0.0\": Range(\"D2:D4\").Value = 2\n"
     "Range(\"C1\").Formula = \"=SUM(B2:B4)\"\nRange(\"C2\").Formula = \"=B2-B3*0.1\"\n"
     "Range(\"C3\").Value = \"=ROUND(B2*0.07,2)\"\nRange(\"C4:C5\").Formula = \"=AVERAGE(D2:D4)*1000\"\n"
     "Range(\"C6\").Formula = \"=COUNT(B2:B4)\"\nRange(\"C7\").Formula = \"=RANK(B2,B2:B4)\"\n"
     "Range(\"C8\").FormulaR1C1 = \"=R2C2+R3C2\"\nRange(\"C9\").Formula = \"=IF(B2>1000,B2*0.1,0)\"\n"
     "Probe = Range(\"C1\").Text & \"|\" & Range(\"C2\").Text & \"|\" & Range(\"C3\").Text & \"|\" & "
     "Range(\"C5\").Text & \"|\" & Range(\"C6\").Text & \"|\" & Range(\"C7\").Text & \"|\" & "
     "Range(\"C8\").Text & \"|\" & Range(\"C9\").Text",
     "$3,703.50|$1,111.05|$86.42|2,000.0|3|1|$2,469.00|$123.45",
     "NumFmt(\"Sheet1\", \"C1\") = NumFmt(\"Sheet1\", \"B2\") And NumFmt(\"Sheet1\", \"C5\") = \"#,##0.0\" And "
     "NumFmt(\"Sheet1\", \"C6\") = \"general\""},
    {"Name_HiddenByAddAndVisibleSaved",
     "Dim n As Name\n"
     "ActiveWorkbook.Names.Add Name:=\"Secret\", RefersTo:=\"=Sheet1!$A$1\", Visible:=False\n"
     "ActiveWorkbook.Names.Add \"Shown\", \"=Sheet1!$B$1\", False\n"
     "ActiveWorkbook.Names.Add \"Other\", \"=Sheet1!$C$1\"\n"
     "ActiveWorkbook.Names(\"Shown\").Visible = True\n"
     "For Each n In ActiveWorkbook.Names\n"
     "    If n.Name = \"Other\" Then n.Visible = False\n"
     "Next n\n"
     "Probe = ActiveWorkbook.Names.Count & \" \" & TypeName(ActiveWorkbook.Names(1))\n"
     "For Each n In ActiveWorkbook.Names\n"
     "    Probe = Probe & \" \" & n.Name & \" \" & n.Visible\n"
     "Next n\n"
     "Probe = Probe & \" \" & ActiveWorkbook.Names(\"Shown\").Visible",
     "3 Name Other False Secret False Shown True True",
     "PartHas(\"xl/workbook.xml\", \"hidden=\"\"1\"\" name=\"\"Secret\"\"\") And "
     "PartHas(\"xl/workbook.xml\", \"hidden=\"\"1\"\" name=\"\"Other\"\"\") And "
     "PartHas(\"xl/workbook.xml\", \"hidden=\"\"false\"\" name=\"\"Shown\"\"\")"},
    // Names of formulas, as generated code makes dynamic ranges and rates: OFFSET over a counted column,
    // a sum, a percentage, a text (the engine added such names in its own grammar, broken: #NAME?
    // and #VALUE! in the cells that used them, and "sales $A$1" in the saved file).
    {"Name_OfAFormulaAddedInExcelsGrammar",
     "ActiveSheet.Name = \"Sales\"\nRange(\"A1:A4\").Value = Application.Transpose(Array(1, 2, 3, 4))\n"
     "ActiveWorkbook.Names.Add Name:=\"Dyn\", RefersTo:=\"=OFFSET(Sales!$A$1,0,0,COUNTA(Sales!$A:$A),1)\"\n"
     "ActiveWorkbook.Names.Add Name:=\"Twice\", RefersTo:=\"=SUM(Sales!$A$1:$A$4)*2\"\n"
     "ThisWorkbook.Names.Add Name:=\"TaxRate\", RefersTo:=\"=22.5%\"\nNames.Add \"Label\", \"=\"\"Total\"\"\"\n"
     "Range(\"C1\").Formula = \"=SUM(Dyn)\"\nRange(\"C2\").Formula = \"=Twice\"\n"
     "Range(\"C3\").Formula = \"=TaxRate*100\"\nRange(\"C4\").Formula = \"=Label\"\n"
     "Probe = Range(\"C1\").Value & \"|\" & Range(\"C2\").Value & \"|\" & Range(\"C3\").Value & \"|\" & "
     "Range(\"C4\").Value & \"|\" & ActiveWorkbook.Names(\"Dyn\").RefersTo",
     "10|20|22.5|Total|=OFFSET(Sales!$A$1,0,0,COUNTA(Sales!$A:$A),1)",
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Dyn\"\" vbProcedure=\"\"false\"\">OFFSET(Sales!$A$1,0,0,COUNTA(Sales!$A:$A),1)<\") "
     "And Not PartHas(\"xl/workbook.xml\", \"sales \")"},
    // A sheet's own names (Worksheet.Names.Add), also in R1C1 and of a constant: the sheet's, not the
    // workbook's (the engine added the reference as the sheet's, then a broken copy for the workbook;
    // R1C1 and constants not at all).
    {"Name_OfASheetAddedAsTheSheets",
     "ActiveSheet.Name = \"Sales\"\nRange(\"B2:B3\").Value = 4\n"
     "ActiveSheet.Names.Add Name:=\"Block\", RefersTo:=\"=Sales!$B$2:$B$3\"\n"
     "ActiveSheet.Names.Add Name:=\"Local\", RefersToR1C1:=\"=Sales!R2C2:R3C2\"\n"
     "Dim ws As Worksheet\nSet ws = ActiveSheet\nws.Names.Add Name:=\"Fee\", RefersTo:=\"=0.5\"\n"
     "Range(\"D1\").Formula = \"=SUM(Local)+SUM(Block)+Fee\"\n"
     "Probe = Range(\"D1\").Value & \"|\" & ActiveSheet.Names.Count",
     "16.5|3",
     "PartHas(\"xl/workbook.xml\", \"localSheetId=\"\"0\"\" name=\"\"Local\"\" vbProcedure=\"\"false\"\">Sales!$B$2:$B$3<\") "
     "And PartHas(\"xl/workbook.xml\", \"localSheetId=\"\"0\"\" name=\"\"Fee\"\" vbProcedure=\"\"false\"\">0.5<\") "
     "And PartHas(\"xl/workbook.xml\", \"localSheetId=\"\"0\"\" name=\"\"Block\"\"\") And Not PartHas(\"xl/workbook.xml\", \"sales \")"},
    // A workbook's names are its own and its sheets' (the engine's collection held the workbook's only, so
    // a macro deleting every name left a sheet's); a sheet's by "Sheet!Name" too.
    {"Names_OfTheWorkbookHoldTheSheets",
     "ActiveWorkbook.Names.Add Name:=\"Rate\", RefersTo:=\"=Sheet1!$A$1\"\n"
     "ActiveSheet.Names.Add Name:=\"Local\", RefersTo:=\"=Sheet1!$B$2\"\nDim n, i As Long\n"
     "For Each n In ThisWorkbook.Names\n    Probe = Probe & n.RefersTo & \";\"\nNext n\n"
     "Probe = Probe & \"|\" & ThisWorkbook.Names.Count & Names.Count & ActiveSheet.Names.Count & \"|\" & "
     "ThisWorkbook.Names(\"Sheet1!Local\").RefersTo & \"|\" & ActiveWorkbook.Names(2).RefersTo & \"|\" & "
     "Names(\"Rate\").RefersTo\n"
     "For i = ActiveWorkbook.Names.Count To 1 Step -1\n    ActiveWorkbook.Names(i).Delete\nNext i\n"
     "Probe = Probe & \"|\" & ThisWorkbook.Names.Count & ActiveSheet.Names.Count",
     "=Sheet1!$A$1;=Sheet1!$B$2;|221|=Sheet1!$B$2|=Sheet1!$B$2|=Sheet1!$A$1|00",
     "Not HasName(\"Rate\") And Not PartHas(\"xl/workbook.xml\", \"name=\"\"Local\"\"\")"},
    // Hiding every name hides a sheet's own too, kept under its sheet's name (its note was kept under
    // "Local" alone, so the saved file showed it).
    {"Names_HiddenAndShownWithTheSheets",
     "ActiveSheet.Names.Add Name:=\"Local\", RefersTo:=\"=Sheet1!$B$2\"\n"
     "ActiveWorkbook.Names.Add Name:=\"Glob\", RefersTo:=\"=Sheet1!$B$3\"\nDim n\n"
     "For Each n In ThisWorkbook.Names\n    n.Visible = False\nNext n\n"
     "Probe = ActiveSheet.Names(\"Local\").Visible & ThisWorkbook.Names(\"Glob\").Visible & "
     "ThisWorkbook.Names(\"Sheet1!Local\").Visible\nActiveWorkbook.Names(\"Glob\").Visible = True\n"
     "ThisWorkbook.Names(\"Sheet1!Local\").Visible = True\n"
     "Probe = Probe & ThisWorkbook.Names(\"Glob\").Visible & ActiveSheet.Names(1).Visible\n"
     "ActiveSheet.Names(\"Local\").Visible = False",
     "FalseFalseFalseTrueTrue",
     "PartHas(\"xl/workbook.xml\", \"hidden=\"\"1\"\" localSheetId=\"\"0\"\" name=\"\"Local\"\"\") And "
     "Not PartHas(\"xl/workbook.xml\", \"hidden=\"\"1\"\" name=\"\"Glob\"\"\")"},
    // A sheet's own name reads with its sheet's name, quoted where a reference quotes it, through
    // the workbook's names, the sheet's and a variable (the engine's read "Local"); a list of the
    // names written into a sheet keeps them so (a leading quote is the cell's text prefix, as in
    // Excel); renaming one still renames it.
    {"Names_OfTheSheetsReadWithTheirSheet",
     "Dim n As Name, s As String, r As Long\nSheets(1).Name = \"My Data\"\n"
     "ThisWorkbook.Names.Add Name:=\"Glob\", RefersTo:=\"='My Data'!$A$1\"\n"
     "ActiveSheet.Names.Add Name:=\"Local\", RefersTo:=\"='My Data'!$B$1\"\n"
     "Worksheets.Add After:=Sheets(1)\nActiveSheet.Name = \"Calc\"\n"
     "ActiveSheet.Names.Add Name:=\"Rate\", RefersTo:=\"=Calc!$A$1\"\n"
     "For Each n In ThisWorkbook.Names\n    s = s & n.Name & \";\"\nNext n\ns = s & \"|\"\n"
     "For Each n In Worksheets(\"Calc\").Names\n    s = s & n.Name & \";\"\nNext n\n"
     "Set n = Worksheets(\"My Data\").Names(\"Local\")\n"
     "s = s & \"|\" & n.Name & \"|\" & ThisWorkbook.Names(3).Name\n"
     "Worksheets.Add.Name = \"List\"\nr = 1\n"
     "For Each n In ActiveWorkbook.Names\n    Cells(r, 1).Value = n.Name\n"
     "    If InStr(n.Name, \"!\") > 0 Then Cells(r, 2).Value = \"sheet\"\n    r = r + 1\nNext n\n"
     "Set n = ThisWorkbook.Names(\"Glob\")\nn.Name = \"Glob2\"\n"
     "Probe = s & \"|\" & n.Name & \"|\" & Cells(2, 2).Value",
     "Glob;'My Data'!Local;Calc!Rate;|Calc!Rate;|'My Data'!Local|Calc!Rate|Glob2|sheet",
     "V(\"List\", \"A2\") = \"My Data'!Local\" And V(\"List\", \"A3\") = \"Calc!Rate\" And HasName(\"Glob2\")"},
    // Range("Name") of a sheet's own name, from the sheet or another (the engine's Range read the
    // workbook's names only: error 1 with no text of its own); a name no sheet holds fails with 1004.
    {"Name_OfASheetReadByRange",
     "Range(\"A1:A3\").Value = 2\nWorksheets(\"Sheet1\").Names.Add Name:=\"Local\", RefersTo:=\"=$A$1:$A$3\"\n"
     "Worksheets.Add.Name = \"Other\"\nWorksheets(\"Sheet1\").Activate\n"
     "Probe = Range(\"local\").Address & \"|\" & Application.Sum(Range(\"Sheet1!Local\")) & \"|\"\n"
     "Range(\"Local\").Value = 3\nWorksheets(\"Other\").Activate\n"
     "Probe = Probe & Worksheets(\"Sheet1\").Range(\"Local\").Cells(2, 1).Value & \"|\" & Sheet1.Range(\"Local\").Rows.Count & \"|\"\n"
     "On Error Resume Next\nDim r As Range\nSet r = Range(\"Local\")\nProbe = Probe & Err.Number & \"|\"\nErr.Clear\n"
     "Set r = Range(\"NotAName\")\nProbe = Probe & Err.Number",
     "$A$1:$A$3|6|3|3|1004|1004", "V(\"Sheet1\", \"A3\") = 3"},
    // Range("Table") of a table's name: its data rows, as Excel reads it (the engine failed with error 1).
    {"Range_OfATablesName",
     "Range(\"A1:B4\").Value = Application.Transpose(Array(Array(\"Item\", \"a\", \"b\", \"c\"), Array(\"Qty\", 1, 2, 3)))\n"
     "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B4\"), , xlYes).Name = \"Stock\"\n"
     "Range(\"stock\").Font.Bold = True\n"
     "Probe = Range(\"Stock\").Address & \"|\" & Range(\"Stock\").Rows.Count & \"|\" & Range(\"A1\").Font.Bold & \"|\" & "
     "Range(\"B4\").Font.Bold",
     "$A$2:$B$4|3|False|True", ""},
    // Range.Name of any range a macro names: its region, a variable, an offset, a column, a With
    // object (the engine's Range.Name failed with 91 on all but Range(…) and Cells(…)).
    {"Range_NameOfAnyRangeIsAWorkbookName",
     "Dim rng As Range\n"
     "Range(\"A1:B3\").Value = 1\n"
     "Range(\"A1\").CurrentRegion.Name = \"Block\"\n"
     "Set rng = Range(\"D1:D2\")\n"
     "rng.Name = \"Picked\"\n"
     "rng.Offset(1, 1).Name = \"Shifted\"\n"
     "Columns(\"G\").Name = \"Whole\"\n"
     "With Range(\"H2:H4\")\n    .Name = \"Inside\"\nEnd With\n"
     "rng.Name = \"Block\"\n"
     "Probe = ActiveWorkbook.Names.Count & \" \" & Range(\"Block\").Address & \" \" & Range(\"Picked\").Address & \" \" & "
     "Range(\"Shifted\").Address & \" \" & Range(\"Whole\").Address & \" \" & Names(\"Inside\").RefersTo",
     "5 $D$1:$D$2 $D$1:$D$2 $E$2:$E$3 $G:$G =Sheet1!$H$2:$H$4",
     "PartHas(\"xl/workbook.xml\", \"name=\"\"Block\"\" localSheetId\") = False And "
     "PartHas(\"xl/workbook.xml\", \">Sheet1!$E$2:$E$3</definedName>\")"},
    // Formula2 and Formula2R1C1 read as Formula does, HasArray of an array formula's cells (the
    // engine's ranges had none of them: 423); a validation's and a rule's Formula2 are theirs.
    {"Range_Formula2AndHasArrayRead",
     "Range(\"A1:C1\").Value = Array(1, 2, 3)\n"
     "Range(\"A2\").Formula = \"=SUM(A1:C1)\"\n"
     "Range(\"A3\").FormulaArray = \"=SUM(A1:C1*2)\"\n"
     "Range(\"B3:C3\").FormulaArray = \"=A1:B1*3\"\n"
     "Range(\"A4\").Formula2 = \"=SUM(A1:C1*A1:C1)\"\n"
     "Probe = Range(\"A2\").Formula2 & \" \" & Range(\"A3\").Formula2 & \" \" & Range(\"A3\").HasArray & Range(\"A2\").HasArray & Range(\"C3\").HasArray & Range(\"A1\").HasArray & \" \" & Range(\"A4\").Formula2 & \" \" & Range(\"A2\").Formula2R1C1 & \" \" & Range(\"A4\").Value",
     "=SUM(A1:C1) =SUM(A1:C1*2) TrueFalseTrueFalse =SUM(A1:C1*A1:C1) =SUM(R[-1]C:R[-1]C[2]) 14", ""},
    {"Range_Formula2OfAValidationAndARule",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 3))\n"
     "With Range(\"B1\").Validation\n"
     "    .Add Type:=xlValidateWholeNumber, AlertStyle:=xlValidAlertStop, Operator:=xlBetween, Formula1:=\"1\", Formula2:=\"100\"\n"
     "End With\n"
     "Range(\"A1:A3\").FormatConditions.Add Type:=xlCellValue, Operator:=xlBetween, Formula1:=\"=1\", Formula2:=\"=2\"\n"
     "Probe = Range(\"B1\").Validation.Formula2 & \" \" & Range(\"A1:A3\").FormatConditions(1).Formula2",
     "100 =2", ""},
    // A text written with a leading apostrophe is text, and saved with the mark that keeps it text
    // when the cell is edited in Excel (the engine's formats have no such mark).
    {"Range_ValueWithALeadingApostrophe",
     "Range(\"A1\").Value = \"'00123\"\nRange(\"A2:A3\").Value = \"'1/2\"\nRange(\"A4\").Value = \"plain\"\n"
     "Probe = Range(\"A1\").Value & \" \" & Range(\"A1\").PrefixCharacter & \" \" & TypeName(Range(\"A2\").Value) & "
     "Range(\"A3\").Value & \" \" & Range(\"A1\").NumberFormat",
     "00123 ' String1/2 General",
     "V(\"Sheet1\", \"A1\") = \"00123\" And PartHas(\"xl/styles.xml\", \"quotePrefix=\"\"1\"\"\")"},
    // Interior.Pattern reads xlSolid for a filled cell (the engine read xlNone for every cell), also in a
    // With block over the Interior; Pattern = xlNone takes the fill away.
    {"Interior_PatternOfFilledCells",
     "Range(\"A1\").Interior.Color = vbRed\n"
     "Range(\"A3\").Interior.ColorIndex = 6\n"
     "Range(\"A3\").Interior.Pattern = xlNone\n"
     "Dim n As Long, c As Range\n"
     "For Each c In Range(\"A1:A4\")\n"
     "If c.Interior.Pattern <> xlNone Then n = n + 1\n"
     "Next c\n"
     "With Range(\"A1\").Interior\n"
     "Probe = .Pattern & \"|\" & Range(\"A2\").Interior.Pattern & \"|\" & Range(\"A3\").Interior.Pattern & \"|\" & n\n"
     "End With",
     "1|-4142|-4142|1", ""},
    // A range selected on an added sheet is that sheet's: the data sheet keeps its own cell
    // selected (the engine saved "A1:B17 F19" there).
    {"Worksheets_SelectionOnAnAddedSheetIsItsOwn",
     "Range(\"F19\").Select\nDim ws As Worksheet\nSet ws = Worksheets.Add(After:=Worksheets(1))\n"
     "ws.Range(\"A1:B17\").Select\nProbe = Selection.Address",
     "$A$1:$B$17",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"activeCell=\"\"F19\"\" activeCellId=\"\"0\"\" "
     "sqref=\"\"F19\"\"\") And PartHas(\"xl/worksheets/sheet2.xml\", \"sqref=\"\"A1:B17\"\"\")"},
    // A sheet a macro adds has Excel's geometry, as the new workbook's sheets: columns of 48 pt and rows
    // of 15 pt (the engine made them 64 pt and 12.8 pt), so a chart placed by the cells is anchored
    // where Excel anchors it and keeps its size (it came out about 236 pt wide in Excel instead of 300).
    {"Worksheets_AddedInExcelsGeometry",
     "Dim co As ChartObject, ws As Worksheet\nWorksheets.Add After:=Worksheets(1)\n"
     "Range(\"A1:A3\").Value = Application.Transpose(Array(1, 2, 3))\n"
     "Set co = ActiveSheet.ChartObjects.Add(Range(\"D2\").Left, Range(\"D2\").Top, 300, 100)\n"
     "co.Chart.SetSourceData Range(\"A1:A3\")\nSet ws = Sheets.Add(After:=Sheets(Sheets.Count))\n"
     "Probe = Worksheets(2).Range(\"A1\").Width & \"|\" & Worksheets(2).Rows(5).RowHeight & \"|\" & "
     "ws.Range(\"C1\").Width & \"|\" & ws.Range(\"A1\").RowHeight & \"|\" & ws.Columns(1).ColumnWidth",
     "48|15|48|15|8.43",
     "PartHas(\"xl/drawings/drawing1.xml\", \"<xdr:from><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>1</xdr:row>"
     "<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>9</xdr:col><xdr:colOff>152280</xdr:colOff>"
     "<xdr:row>7</xdr:row><xdr:rowOff>127080</xdr:rowOff></xdr:to>\") And "
     "PartHas(\"xl/worksheets/sheet2.xml\", \"defaultRowHeight=\"\"15\"\"\")"},
    // Places of cells in Excel's points, to which a chart is placed and compared: the engine read
    // 47.99 for column B, its charts 299.95 for a width of 300, a shape 200.0126 for 200, and a
    // chart after a hidden column stood in that column.
    {"Range_LeftAndTopInPoints",
     "Columns(\"A\").ColumnWidth = 20: Rows(1).RowHeight = 30: Columns(\"C\").Hidden = True\n"
     "Dim co As ChartObject\nWith Range(\"D3\")\n  Set co = ActiveSheet.ChartObjects.Add(.Left, .Top, 300, 150)\n"
     "  Probe = .Left & \"|\" & .Top\nEnd With\n"
     "Probe = Probe & \"|\" & Range(\"B1\").Left & \"|\" & Range(\"A2\").Top & \"|\" & Range(\"A1\").Left & \"|\" & "
     "co.Left & \"|\" & co.Top & \"|\" & co.Width & \"|\" & co.Height & \"|\" & (co.Left = Range(\"D3\").Left) & "
     "\"|\" & co.TopLeftCell.Address & \"|\" & Range(\"A1:B2\").Width & \"|\" & Range(\"A1:B2\").Height\n"
     "Dim box As Shape\nSet box = ActiveSheet.Shapes.AddShape(msoShapeRectangle, 10, 10, 200, 60)\n"
     "Probe = Probe & \"|\" & box.Width & \"|\" & ActiveSheet.Shapes(2).Height\n"
     "With Range(\"A1:B2\")\n  Probe = Probe & \"|\" & .Width & \"|\" & .Height\nEnd With",
     "156.75|45|108.75|30|0|156.75|45|300|150|True|$D$3|156.75|45|200|60|156.75|45",
     "PartHas(\"xl/drawings/drawing1.xml\", \"<xdr:from><xdr:col>3</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>2</xdr:row>"
     "<xdr:rowOff>0</xdr:rowOff></xdr:from>\")"},
    // The rows of an added sheet grow with a larger or wrapped text, as Excel's (its rows of 15 points,
    // set by hand in the engine, kept a title of 16 points cut off).
    {"Worksheets_AddedSheetsRowsGrowWithTheirText",
     "Worksheets.Add\nRange(\"A1\").Value = \"Summer sales ($)\": Range(\"A1\").Font.Size = 16\n"
     "Range(\"A2\").Value = \"one\" & vbLf & \"two\": Range(\"A2\").WrapText = True\n"
     "Range(\"A3\").Value = \"plain\"\nProbe = Rows(3).RowHeight",
     "15",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"1\"\" customFormat=\"\"false\"\" ht=\"\"21\"\" "
     "hidden=\"\"false\"\" customHeight=\"\"false\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"<row r=\"\"2\"\" customFormat=\"\"false\"\" ht=\"\"30\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"<row r=\"\"3\"\" customFormat=\"\"false\"\" ht=\"\"15\"\" hidden=\"\"false\"\" customHeight=\"\"false\"\"\") And "
     "Not PartHas(\"docProps/custom.xml\", \"OrvExcelGeometry\")"},
    // Wrapped text of other sizes is saved at as many of Excel's lines of its size (three lines of 10
    // points were saved 30.55 high, two of 14 points 29.85, so Excel cut their last lines off); a line
    // of 12 at Excel's 15.75 (it was 15, Excel's line of 11).
    {"Range_WrappedTextOfOtherSizesSavedAsExcelStacksIt",
     "Range(\"A1\").Value = \"one\" & vbLf & \"two\" & vbLf & \"three\": Range(\"A1\").Font.Size = 10\n"
     "Range(\"A1\").WrapText = True\n"
     "Range(\"A2\").Value = \"Q3\" & vbLf & \"sales\": Range(\"A2\").WrapText = True\n"
     "With Range(\"A2\").Font\n  .Size = 14\n  .Bold = True\nEnd With\n"
     "Range(\"A3\").Value = \"Total\": Range(\"A3\").Font.Size = 12\nProbe = Range(\"A3\").Font.Size",
     "12",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"1\"\" customFormat=\"\"false\"\" ht=\"\"38.25\"\" "
     "hidden=\"\"false\"\" customHeight=\"\"false\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"2\"\" "
     "customFormat=\"\"false\"\" ht=\"\"37.5\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", \"<row r=\"\"3\"\" "
     "customFormat=\"\"false\"\" ht=\"\"15.75\"\"\")"},
    // Application.VLookup, HLookup and Match over a range are computed as the sheet's formula: the
    // engine's function access copied the range into a document of its own at each call (5,000 lookups
    // took 15 s), gave the empty text of a formula as 0, failed the macro for a column past the range
    // (Excel: #REF!), and for a lookup without its last argument ("Argument is not optional").
    {"Lookup_ComputedAsTheSheetsFormula",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(\"Kiwi\", \"Pear\", 4, 8))\n"
     "Range(\"B1\").Formula = \"=IF(1,\"\"\"\",\"\"\"\")\"\n"
     "Range(\"B2\").Formula = \"=NA()\"\n"
     "Range(\"B3\").Value = \"four\": Range(\"B4\").Value = \"eight\"\n"
     "Dim v: v = Application.VLookup(\"kiwi\", Range(\"A1:B4\"), 2, False)\n"
     "Probe = \"[\" & v & \"]\" & TypeName(v) & \" \" & CStr(Application.VLookup(\"Pear\", Range(\"A1:B4\"), 2, False)) & \" \" & _\n"
     "    CStr(Application.VLookup(\"Pear\", Range(\"A1:B4\"), 3, False)) & \" \" & Application.VLookup(5, Range(\"A3:B4\"), 2) & \" \" & _\n"
     "    Application.Match(9, Range(\"A3:A4\"))\n"
     "On Error Resume Next\n"
     "v = WorksheetFunction.VLookup(\"Pear\", Range(\"A1:B4\"), 2, False)\n"
     "Probe = Probe & \" \" & Err.Number",
     "[]String Error 2042 Error 2023 four 2 1004",
     "Cell(\"Sheet1\", \"B3\").getString() = \"four\" And Not PartHas(\"xl/worksheets/sheet1.xml\", \"XFD\")"},
    // An exact lookup tells a text from a number, as Excel's does: the engine's found the number 2013
    // by the text "2013", the text "10" by the number 10 and 2012 by "20*", and stopped there.
    {"Lookup_ExactTellsTextFromNumber",
     "Range(\"A1:E1\").Value = Array(\"Year\", 2012, 2013, \"'2013\", \"x\")\n"
     "Range(\"A3:A6\").Value = Application.Transpose(Array(10, \"'10\", 20, \"'20\"))\n"
     "Range(\"B3:B6\").Value = Application.Transpose(Array(\"ten\", \"text ten\", \"twenty\", \"text twenty\"))\n"
     "Probe = Application.Match(\"2013\", Range(\"A1:E1\"), 0) & \" \" & Application.Match(2013, Range(\"A1:E1\"), False) & \" \" & _\n"
     "    CStr(Application.Match(\"20*\", Range(\"A1:C1\"), 0)) & \" \" & Application.VLookup(\"10\", Range(\"A:B\"), 2, False) & \" \" & _\n"
     "    Application.VLookup(20, Range(\"A3:B6\"), 2, 0) & \" \" & Application.HLookup(\"2013\", Range(\"A1:E3\"), 1, False) & \" \" & _\n"
     "    CStr(Application.VLookup(\"30\", Range(\"A3:B6\"), 2, False)) & \" \" & Application.Match(Range(\"A6\"), Range(\"A3:A6\"), 0) & \" \" & _\n"
     "    Application.Match(\"25\", Range(\"D1:E1\")) & \" \" & Application.Match(15, Range(\"A3:A5\"))\n"
     "On Error Resume Next\n"
     "Dim v: v = WorksheetFunction.Match(\"20\", Range(\"A3:A5\"), 0)\n"
     "Probe = Probe & \" \" & Err.Number",
     "4 3 Error 2042 text ten twenty 2013 Error 2042 4 1 1 1004", ""},
    // Under manual calculation the conditional counts and sums and Evaluate gave 0 (the engine left
    // the formula they were computed in uncomputed).
    {"WorksheetFunction_UnderManualCalculation",
     "Range(\"A1:A3\").Value = Application.Transpose(Array(\"x\", \"y\", \"x\"))\n"
     "Range(\"B1:B3\").Value = Application.Transpose(Array(1, 2, 3))\n"
     "Application.Calculation = xlCalculationManual\n"
     "Range(\"B1\").Value = 5\n"
     "Probe = WorksheetFunction.CountIf(Range(\"B1:B3\"), \">2\") & \" \" & WorksheetFunction.SumIf(Range(\"A:A\"), \"x\", Range(\"B:B\")) & \" \" & _\n"
     "    Evaluate(\"SUM(B1:B3)\") & \" \" & Application.VLookup(\"y\", Range(\"A1:B3\"), 2, False)\n"
     "Application.Calculation = xlCalculationAutomatic",
     "2 8 10 2", ""},
    // References to another sheet, a name with an apostrophe, whole columns and a criterion with quotes,
    // as the sheet's formula reads them.
    {"WorksheetFunction_OverWholeColumnsOfAnotherSheet",
     "Worksheets.Add(After:=Worksheets(1)).Name = \"Price's List\"\n"
     "With Worksheets(\"Price's List\")\n"
     "    .Range(\"A1:A3\").Value = Application.Transpose(Array(\"Tea\", \"Cake\", \"say \"\"hi\"\"\"))\n"
     "    .Range(\"B1:B3\").Value = Application.Transpose(Array(3, 5, 7))\n"
     "End With\n"
     "Worksheets(1).Activate\n"
     "Probe = Application.VLookup(\"cake\", Worksheets(\"Price's List\").Range(\"A:B\"), 2, False) & \" \" & _\n"
     "    WorksheetFunction.SumIf(Worksheets(\"Price's List\").Range(\"A:A\"), \"T*\", Worksheets(\"Price's List\").Range(\"B:B\")) & \" \" & _\n"
     "    WorksheetFunction.CountIf(Worksheets(\"Price's List\").Columns(1), \"say \"\"hi\"\"\") & \" \" & _\n"
     "    Application.Match(\"Cake\", Worksheets(\"Price's List\").Columns(1), 0)",
     "5 3 1 2",
     "Cell(\"Price's List\", \"B2\").getValue() = 5 And Not PartHas(\"xl/worksheets/sheet2.xml\", \"XFD\")"},
    // A resize by the last row and column found with End in its own arguments: each End is Excel's
    // (the arguments of the rewritten resize were left to the engine, whose End stops one column short
    // from the sheet's last column).
    {"Range_ResizedByTheLastRowAndColumnFoundInItsArguments",
     "Range(\"A1:E1\").Value = 1\n"
     "Range(\"A2:A6\").Value = 2\n"
     "Dim last As Range\n"
     "Set last = Range(\"A1\").Resize(Cells(Rows.Count, 1).End(xlUp).Row, Cells(1, Columns.Count).End(xlToLeft).Column)\n"
     "Probe = last.Address & \"|\" & Range(\"B1\").Resize(, Cells(1, Columns.Count).End(xlToLeft).Column - 1).Address",
     "$A$1:$E$6|$B$1:$E$1",
     ""},
    // A found cell's formula, number format and fill read on the chain of the Find itself (the code did
    // not compile: the read's rewrite and the Find's wrote over each other).
    {"Find_ReadThroughTheCellFound",
     "Range(\"A1:B3\").Value = Application.Transpose(Application.Transpose(Array(Array(\"Item\", \"Qty\"), Array(\"Total\", 5), Array(\"x\", 1))))\n"
     "Range(\"B2\").Formula = \"=2+3\"\n"
     "Range(\"B2\").NumberFormat = \"0.00\"\n"
     "Range(\"A2\").Interior.Color = RGB(255, 0, 0)\n"
     "Probe = ActiveSheet.Columns(1).Find(\"Total\").Offset(0, 1).Formula & \"|\" & ActiveSheet.Columns(1).Find(\"Total\").Offset(0, 1).NumberFormat & \"|\" & ActiveSheet.Cells.Find(\"Total\").Interior.Color & \"|\" & ActiveSheet.Cells.Find(\"Total\").Row",
     "=2+3|0.00|255|2",
     ""},
    // A found cell, resized or moved, then bordered, given a condition, a comment or a link, as macros mark a
    // total row they searched for (each of these rewrites wrote over the search's and the macro did not compile).
    {"Find_FoundCellsBordersConditionsCommentsAndLinks",
     "Range(\"A1:C1\").Value = Array(\"Item\", \"Qty\", \"Price\")\n"
     "Range(\"A2:A5\").Value = Application.Transpose(Array(\"x\", \"Total\", \"y\", \"z\"))\n"
     "Range(\"B2:C5\").Value = 3\n"
     "Dim ws As Worksheet: Set ws = ActiveSheet\n"
     "ws.Columns(1).Find(\"Total\").Resize(1, 3).Borders(xlEdgeTop).LineStyle = xlContinuous\n"
     "ws.Columns(1).Find(\"Total\").Resize(1, 3).Borders.Weight = xlThin\n"
     "ws.Cells.Find(What:=\"Total\", LookAt:=xlWhole).Resize(1, 3).FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=1\"\n"
     "ws.Cells.Find(\"Total\").Offset(0, 1).FormatConditions(1).Interior.Color = vbRed\n"
     "ws.Cells.Find(\"Total\").Offset(1, 0).AddComment \"after\"\n"
     "ws.Hyperlinks.Add Anchor:=ws.Cells.Find(\"z\"), Address:=\"\", SubAddress:=\"A1\", TextToDisplay:=\"z\"\n"
     "Probe = ws.Range(\"A3\").Borders(xlEdgeTop).LineStyle & \"|\" & ws.Range(\"C3\").Borders(xlEdgeBottom).Weight & \"|\" & ws.Range(\"A3:C3\").FormatConditions.Count & \"|\" & ws.Cells.Find(\"Total\").FormatConditions.Count & \"|\" & ws.Cells.Find(\"Total\").Style & \"|\" & ws.Cells.Find(\"z\").Hyperlinks.Count & \"|\" & ws.Range(\"A4\").Comment.Text & \"|\" & ws.Range(\"A2\").Borders(xlEdgeTop).LineStyle",
     "1|2|1|1|Normal|1|after|-4142",
     ""},
    // Range.End asks the engine for the nearest empty or filled cell of the line (a block of 2,048 cells
    // read for each walk took 2 ms in a loop finding a column's last row, and a walk cell by cell past
    // the empty cells under a shorter column ran past the time limit): walks across long runs of empty
    // and filled cells, and to the sheet's edges; a column's last row under a longer column's.
    {"End_WalksLongRunsOfEmptyAndFilledCells",
     "Range(\"A1:A3\").Value = 1: Range(\"A5:A9\").Value = 2: Range(\"A100\").Value = 3: Range(\"A3000\").Value = 4\n"
     "Range(\"C3000:C3100\").Value = 5\n"
     "Probe = Range(\"A1\").End(xlDown).Row & \" \" & Range(\"A3\").End(xlDown).Row & \" \" & Range(\"A5\").End(xlDown).Row & \" \" & Range(\"A9\").End(xlDown).Row & \" \" & _\n"
     "    Range(\"A100\").End(xlDown).Row & \" \" & Range(\"A3000\").End(xlDown).Row & \" \" & Range(\"A3000\").End(xlUp).Row & \" \" & Range(\"A99\").End(xlUp).Row & \" \" & _\n"
     "    Range(\"A7\").End(xlUp).Row & \" \" & Cells(Rows.Count, 1).End(xlUp).Row & \" \" & Range(\"C1\").End(xlDown).Row & \" \" & Range(\"C3100\").End(xlUp).Row & \" \" & _\n"
     "    Range(\"C3050\").End(xlUp).Row & \" \" & Cells(Rows.Count, 3).End(xlUp).Row & \" \" & Range(\"C2999\").End(xlDown).Row & \" \" & Range(\"A4\").End(xlDown).Row\n"
     "Range(\"A1:Z1\").Value = 1: Range(\"AB1\").Value = 2: Range(\"A2\").Value = 1: Range(\"CX2\").Value = 3\n"
     "Probe = Probe & \"|\" & Range(\"A1\").End(xlToRight).Column & \" \" & Range(\"Z1\").End(xlToRight).Column & \" \" & Cells(1, Columns.Count).End(xlToLeft).Column & \" \" & Cells(2, Columns.Count).End(xlToLeft).Column & \" \" & _\n"
     "    Range(\"B2\").End(xlToRight).Column & \" \" & Range(\"CW2\").End(xlToLeft).Column & \" \" & Range(\"A3\").End(xlToRight).Column\n"
     "Range(\"AD2:AD4001\").Value = 1: Range(\"AE2:AE100001\").Value = 2\n"
     "Probe = Probe & \"|\" & Cells(Rows.Count, 30).End(xlUp).Row & \" \" & Range(\"AE1\").End(xlDown).Row & \" \" & _\n"
     "    Range(\"AE2\").End(xlDown).Row & \" \" & Range(\"AD1\").End(xlDown).End(xlDown).Row & \" \" & Range(\"AF50000\").End(xlUp).Row & _\n"
     "    \" \" & Range(\"AE100001\").End(xlUp).Row",
     "3 5 9 100 3000 1048576 100 9 5 3000 3000 3000 3000 3100 3000 5|26 28 28 102 102 1 16384|4001 2 100001 4001 1 2", ""},
    // Whole rows copied to whole rows of another sheet, to a cell of its first column and within their
    // own sheet, as macros copy the rows that match (the engine's copy of whole rows took some 90 ms a
    // row and made the later copies onto that sheet ten times slower): values, formulas moved with
    // them, formats, merged cells and the rows' heights go with the rows, and what the rows they land
    // on held, a cell past the copied ones and a fill of the whole row, is gone as in Excel.
    {"Rows_CopiedWholeToAnotherSheet",
     "Dim ws2 As Worksheet, s As String\n"
     "Range(\"A1:D1\").Value = Array(\"Name\", \"Qty\", \"Price\", \"Total\")\n"
     "Range(\"A2:C4\").Value = 1\n"
     "Range(\"A2\").Value = \"Tea\": Range(\"A3\").Value = \"Cake\": Range(\"A4\").Value = \"Pie\"\n"
     "Range(\"D2:D4\").Formula = \"=B2*C2\"\n"
     "Range(\"C2:C4\").NumberFormat = \"$#,##0.00\"\n"
     "Range(\"A2\").Font.Bold = True\n"
     "Range(\"B3\").Interior.Color = vbYellow\n"
     "Rows(2).RowHeight = 30\n"
     "Range(\"E3:F3\").Merge\n"
     "Set ws2 = Worksheets.Add(After:=Worksheets(1))\n"
     "ws2.Range(\"H5\").Value = \"old\"\n"
     "ws2.Rows(12).Interior.Color = vbGreen\n"
     "Worksheets(1).Rows(2).Copy Destination:=ws2.Rows(5)\n"
     "Worksheets(1).Rows(\"2:4\").Copy ws2.Range(\"A10\")\n"
     "Worksheets(1).Rows(3).Copy Destination:=Worksheets(1).Rows(8)\n"
     "s = ws2.Range(\"A5\").Value & \" \" & ws2.Range(\"D5\").Formula & \" \" & ws2.Range(\"C5\").NumberFormat & \" \" & _\n"
     "    ws2.Range(\"A5\").Font.Bold & \" \" & ws2.Rows(5).RowHeight & \" [\" & ws2.Range(\"H5\").Value & \"]\"\n"
     "s = s & \" | \" & ws2.Range(\"A11\").Value & \" \" & ws2.Range(\"D11\").Formula & \" \" & ws2.Range(\"B11\").Interior.Color & _\n"
     "    \" \" & ws2.Range(\"Z12\").Interior.ColorIndex & \" \" & ws2.Range(\"E11\").MergeCells & \" \" & ws2.Rows(10).RowHeight\n"
     "Probe = s & \" | \" & Worksheets(1).Range(\"D8\").Formula & \" \" & Worksheets(1).Range(\"E8\").MergeCells",
     "Tea =B5*C5 $#,##0.00 True 30 [] | Cake =B11*C11 65535 -4142 True 30 | =B8*C8 True",
     "Cell(\"Sheet2\", \"D11\").getFormula() = \"=B11*C11\" And Cell(\"Sheet2\", \"A5\").getString() = \"Tea\" And "
     "Cell(\"Sheet2\", \"H5\").getString() = \"\""},
    // A lookup and a conditional sum over another open workbook's sheet of the same name, with either
    // workbook active: computed over that workbook, not over this one's sheet of its name.
    {"Lookup_OverAnotherWorkbooksSheetOfTheSameName",
     "Dim wb2 As Workbook, r As Range\n"
     "Range(\"A1\").Value = \"Tea\": Range(\"B1\").Value = 1: Range(\"A2\").Value = \"Cake\": Range(\"B2\").Value = 2\n"
     "Set wb2 = Workbooks.Add\n"
     "wb2.Sheets(1).Range(\"A1\").Value = \"Tea\": wb2.Sheets(1).Range(\"B1\").Value = 100\n"
     "wb2.Sheets(1).Range(\"A2\").Value = \"Cake\": wb2.Sheets(1).Range(\"B2\").Value = 200\n"
     "Set r = wb2.Sheets(1).Range(\"A1:B2\")\n"
     "Probe = Application.VLookup(\"Cake\", r, 2, False) & \" \" & _\n"
     "    WorksheetFunction.SumIf(wb2.Sheets(1).Range(\"A:A\"), \"Tea\", wb2.Sheets(1).Range(\"B:B\")) & \" \" & _\n"
     "    Application.VLookup(\"Cake\", ThisWorkbook.Sheets(1).Range(\"A1:B2\"), 2, False)\n"
     "ThisWorkbook.Activate\n"
     "Probe = Probe & \" \" & Application.VLookup(\"Cake\", r, 2, False) & \" \" & WorksheetFunction.CountIf(r, \"Tea\") & \" \" & _\n"
     "    Application.VLookup(\"Cake\", Range(\"A1:B2\"), 2, False)\n"
     "wb2.Close False",
     "200 100 2 200 1 2", ""},
    // Copies and a cut between this workbook and another, each way: the cells land in the other workbook
    // (the engine's copy stayed within one workbook and copied the destination's own cells found at the
    // source's address), with their formats and formulas, onto a multiple of the copy, of a union and of
    // whole rows; the cut cells are cleared; both workbooks keep their selection.
    {"Range_CopiedAndCutOntoAnotherWorkbook",
     "Dim wb2 As Workbook, w As Worksheet, s As Worksheet, t As String\n"
     "Set s = ThisWorkbook.Sheets(1)\n"
     "s.Range(\"A1:C1\").Value = Array(\"Tea\", 5, 7): s.Range(\"D1\").Formula = \"=B1*C1\"\n"
     "s.Range(\"B1\").NumberFormat = \"0.00\": s.Range(\"A1\").Font.Bold = True\n"
     "s.Range(\"A3:B3\").Value = Array(\"Cake\", 6): s.Range(\"A5\").Value = \"keep\"\n"
     "s.Range(\"F9\").Select\n"
     "Set wb2 = Workbooks.Add\n"
     "Set w = wb2.Sheets(1)\n"
     "w.Range(\"A1:B1\").Value = Array(\"Other\", 9): w.Range(\"C1\").Formula = \"=B1*3\"\n"
     "w.Range(\"E9\").Select\n"
     "ThisWorkbook.Activate\n"
     "s.Range(\"A1:D1\").Copy Destination:=w.Range(\"A5\")\n"
     "Union(s.Range(\"A1:B1\"), s.Range(\"A3:B3\")).Copy w.Range(\"A8\")\n"
     "w.Range(\"A1:C1\").Copy Destination:=s.Range(\"A10:C12\")\n"
     "s.Rows(1).Copy Destination:=w.Rows(12)\n"
     "s.Range(\"A3:B3\").Cut Destination:=w.Range(\"F1\")\n"
     "t = w.Range(\"A5\").Value & \" \" & w.Range(\"B5\").Text & \" \" & w.Range(\"D5\").Formula & \" \" & w.Range(\"A5\").Font.Bold & \" | \" & _\n"
     "    w.Range(\"A8\").Value & \" \" & w.Range(\"A9\").Value & \" \" & w.Range(\"B9\").Value & \" | \" & w.Range(\"D12\").Formula & \" \" & w.Range(\"B12\").Text & \" | \" & _\n"
     "    w.Range(\"F1\").Value & \" \" & w.Range(\"G1\").Value & \" [\" & s.Range(\"A3\").Value & \"] | \" & s.Range(\"A5\").Value & \" \" & w.Range(\"A1\").Value\n"
     "t = t & \" | \" & s.Range(\"A12\").Value & \" \" & s.Range(\"C12\").Formula & \" | \" & Selection.Address\n"
     "wb2.Activate\n"
     "Probe = t & \" \" & Selection.Address\n"
     "wb2.Close False",
     "Tea 5.00 =B5*C5 True | Tea Cake 6 | =B12*C12 5.00 | Cake 6 [] | keep Other | Other =B12*3 | $F$9 $E$9",
     "Cell(\"Sheet1\", \"A12\").getString() = \"Other\" And Cell(\"Sheet1\", \"C10\").getFormula() = \"=B10*3\" And Cell(\"Sheet1\", \"A3\").getString() = \"\" And Cell(\"Sheet1\", \"A5\").getString() = \"keep\""},
    // Borders, a column's width, a conditional format and its fill, a style, a link, alignment, a sort, End,
    // CurrentRegion and Find on another workbook's sheet of this one's sheet's name, this workbook active:
    // they change and read the other workbook (borders, widths, conditional formats, styles and links went to
    // this workbook's sheet, or were lost); tables and AutoFilter, whose state the layer keeps in this
    // workbook, refuse another's.
    {"AnotherWorkbook_ChangedWithoutTouchingThisOne",
     "Dim wb2 As Workbook, w As Worksheet, s As Worksheet, t As String, i As Long\n"
     "Set s = ThisWorkbook.Sheets(1)\n"
     "s.Range(\"A1:B3\").Value = 1: s.Range(\"A1\").Value = \"Name\"\n"
     "Set wb2 = Workbooks.Add\n"
     "Set w = wb2.Sheets(1)\n"
     "For i = 1 To 3\n"
     "    w.Cells(i, 1).Value = \"Item \" & i: w.Cells(i, 2).Value = i * 10\n"
     "Next i\n"
     "ThisWorkbook.Activate\n"
     "w.Range(\"A1:B3\").Borders.LineStyle = xlContinuous\n"
     "w.Columns(\"B\").ColumnWidth = 20\n"
     "w.Range(\"B1:B3\").FormatConditions.Add Type:=xlCellValue, Operator:=xlGreater, Formula1:=\"=15\"\n"
     "w.Range(\"B1:B3\").FormatConditions(1).Interior.Color = vbYellow\n"
     "t = w.Range(\"B2\").FormatConditions(1).Interior.Color & \" \"\n"
     "w.Range(\"A1\").Style = \"Currency\"\n"
     "w.Hyperlinks.Add Anchor:=w.Range(\"D1\"), Address:=\"https://example.com/\", TextToDisplay:=\"site\"\n"
     "w.Range(\"A1:B3\").HorizontalAlignment = xlCenter\n"
     "w.Range(\"A1:B3\").Sort Key1:=w.Range(\"B1\"), Order1:=xlDescending, Header:=xlNo\n"
     "t = t & w.Range(\"A1\").Borders(xlEdgeTop).LineStyle & \" \" & w.Columns(\"B\").ColumnWidth & \" \" & w.Range(\"B1:B3\").FormatConditions.Count & \" \" & _\n"
     "    w.Range(\"A2\").Style.Name & \" \" & w.Hyperlinks.Count & \" \" & w.Range(\"B2\").HorizontalAlignment & \" \" & w.Range(\"A1\").Value & \" | \" & _\n"
     "    w.Cells(w.Rows.Count, 2).End(xlUp).Row & \" \" & w.Range(\"A1\").CurrentRegion.Address & \" \" & w.Range(\"A:A\").Find(\"Item 2\").Address\n"
     "t = t & \" | \" & s.Range(\"A1\").Borders(xlEdgeTop).LineStyle & \" \" & s.Columns(\"B\").ColumnWidth & \" \" & s.Range(\"B1:B3\").FormatConditions.Count & \" \" & _\n"
     "    s.Range(\"A2\").Style.Name & \" \" & s.Hyperlinks.Count & \" \" & s.Range(\"B2\").HorizontalAlignment & \" \" & s.Range(\"A1\").Value\n"
     "On Error Resume Next\n"
     "w.ListObjects.Add xlSrcRange, w.Range(\"A1:B3\"), , xlYes\n"
     "t = t & \" | \" & Err.Description\n"
     "Err.Clear\n"
     "w.Range(\"A1:B3\").AutoFilter Field:=1, Criteria1:=\"Item 1\"\n"
     "t = t & \" | \" & Err.Description\n"
     "Err.Clear\n"
     "w.Range(\"A1:A3\").FormatConditions.AddIconSetCondition\n"
     "t = t & \" | \" & Err.Description\n"
     "On Error GoTo 0\n"
     "Probe = t\n"
     "wb2.Close False",
     "65535 1 20 1 Normal 1 -4108 Item 3 | 3 $A$1:$B$3 $A$2 | -4142 8.43 0 Normal 0 1 Name | ListObjects of another workbook than the macro's is not supported on this engine | AutoFilter of another workbook than the macro's is not supported on this engine | FormatConditions.AddIconSetCondition of another workbook than the macro's is not supported on this engine",
     "Cell(\"Sheet1\", \"B2\").ConditionalFormat.getCount() = 0 And Cell(\"Sheet1\", \"A2\").ConditionalFormat.getCount() = 0 And Cell(\"Sheet1\", \"A1\").TopBorder.OuterLineWidth = 0 And Cell(\"Sheet1\", \"A1\").getString() = \"Name\""},
    // A text under a format whose text section pads it (the accounting formats' "_(@_)"): its value is the
    // text, one cell or many, as the macro compares a header (the engine read it padded, " Region "); a text
    // of its own spaces keeps them, and Text shows the padding.
    {"Value_OfATextShownThroughAFormatsTextSection",
     "Dim c, n As Long, v\n"
     "Range(\"A1:C1\").Value = Array(\"Region\", \" Sales \", \"Qty\")\n"
     "Range(\"A2:C2\").Value = Array(\"East\", 5, 3)\n"
     "Range(\"A1:C2\").NumberFormat = \"_($* #,##0.00_);_($* (#,##0.00);_($* \"\"-\"\"??_);_(@_)\"\n"
     "For Each c In Range(\"A1:C1\")\n"
     "    If c.Value = \"Region\" Then n = c.Column\n"
     "Next c\n"
     "v = Range(\"A1:C2\").Value\n"
     "Probe = n & \" [\" & Range(\"B1\").Value & \"][\" & Range(\"A1\").Value2 & \"][\" & Cells(1, 1) & \"][\" & v(1, 1) & \"][\" & v(1, 2) & \"][\" & v(2, 1) & \"] \" & _\n"
     "    Application.Match(\"Qty\", Rows(1), 0) & \" [\" & Range(\"A1\").Text & \"]\"",
     "1 [ Sales ][Region][Region][Region][ Sales ][East] 3 [ Region ]",
     ""},
    // Sheets copied into another workbook, before and after its sheets, one and a group, either workbook
    // active, then within this one while the other is active: a copy keeps its name unless the workbook has a
    // sheet of it ("Sheet1 (2)"), as in Excel (the engine's copy into another workbook, and within this one
    // while another was active, raised error 9 once the sheet was in, and copied one sheet of a group).
    {"Sheets_CopiedIntoAnotherWorkbook",
     "Dim s As Worksheet, wb As Workbook, t As String, i As Long\n"
     "Set s = ThisWorkbook.Sheets(1)\n"
     "s.Name = \"Report\"\n"
     "s.Range(\"A1\").Value = \"Head\": s.Range(\"A1\").Font.Bold = True\n"
     "ThisWorkbook.Worksheets.Add(After:=s).Name = \"Sheet1\"\n"
     "Set wb = Workbooks.Add\n"
     "s.Copy After:=wb.Sheets(1)\n"
     "ThisWorkbook.Sheets(\"Sheet1\").Copy Before:=wb.Sheets(1)\n"
     "ThisWorkbook.Activate\n"
     "s.Copy After:=wb.Sheets(wb.Sheets.Count)\n"
     "ThisWorkbook.Sheets(Array(\"Report\", \"Sheet1\")).Copy After:=wb.Sheets(1)\n"
     "s.Copy After:=s\n"
     "For i = 1 To wb.Sheets.Count\n"
     "t = t & wb.Sheets(i).Name & \",\"\n"
     "Next i\n"
     "t = t & \" | \"\n"
     "For i = 1 To ThisWorkbook.Sheets.Count\n"
     "t = t & ThisWorkbook.Sheets(i).Name & \",\"\n"
     "Next i\n"
     "Probe = t & \" \" & wb.Sheets(\"Report\").Range(\"A1\").Value & \" \" & wb.Sheets(\"Report\").Range(\"A1\").Font.Bold\n"
     "wb.Close False",
     "Sheet1 (2),Report (3),Sheet1 (3),Sheet1,Report,Report (2), | Report,Report (2),Sheet1, Head True",
     "ThisComponent.Sheets.getByIndex(1).Name = \"Report (2)\" And Cell(\"Report (2)\", \"A1\").getString() = \"Head\" And ThisComponent.Sheets.getCount() = 3"},
    // Whole rows (and a whole column) given another's values, cut onto another sheet and pasted in a loop
    // as everything, as formulas and as values with number formats, within the columns either sheet uses
    // (the engine read and wrote every column: a row's values 160 ms, its paste 60 to 90 ms, and the
    // layer's paste of its formulas went past the time limit): dates keep their format, a cell of the
    // target past the source's columns is emptied, a formula reading a cut cell follows it, heights
    // go with everything and formats but not with formulas, and the second row pasted is the second row.
    {"Rows_ValuesCutAndPastedWithinTheColumnsInUse",
     "Dim ws2 As Worksheet, i As Long\n"
     "Range(\"A1:C1\").Value = Array(\"x\", 2, DateSerial(2024, 3, 5))\n"
     "Range(\"D1\").Formula = \"=B1*2\"\n"
     "Range(\"A2:C2\").Value = Array(\"y\", 3, 4)\n"
     "Range(\"A2\").Font.Bold = True\n"
     "Rows(2).RowHeight = 30\n"
     "Range(\"A3:B3\").Value = Array(\"z\", 5)\n"
     "Set ws2 = Worksheets.Add(After:=ActiveSheet)\n"
     "ws2.Range(\"J1\").Value = \"old\"\n"
     "ws2.Range(\"M40\").Formula = \"=Sheet1!B3\"\n"
     "Worksheets(1).Activate\n"
     "ws2.Rows(1).Value = Worksheets(1).Rows(1).Value\n"
     "ws2.Columns(8).Value = Worksheets(1).Columns(2).Value\n"
     "Worksheets(1).Rows(3).Cut Destination:=ws2.Rows(5)\n"
     "For i = 1 To 2\n"
     "    Worksheets(1).Rows(i).Copy\n"
     "    ws2.Rows(10 + i).PasteSpecial xlPasteAll\n"
     "    ws2.Rows(20 + i).PasteSpecial xlPasteFormulas\n"
     "    ws2.Rows(30 + i).PasteSpecial xlPasteValuesAndNumberFormats\n"
     "Next i\n"
     "Application.CutCopyMode = False\n"
     "Probe = ws2.Range(\"A1\").Value & \" \" & ws2.Range(\"C1\").Text & \" \" & ws2.Range(\"D1\").HasFormula & ws2.Range(\"D1\").Value & \" \" & IsEmpty(ws2.Range(\"J1\").Value) & \" | \" & ws2.Range(\"H1\").Value & ws2.Range(\"H2\").Value & ws2.Range(\"H3\").Value & \" | \" & ws2.Range(\"A5\").Value & ws2.Range(\"B5\").Value & \" \" & IsEmpty(Worksheets(1).Range(\"A3\").Value) & \" \" & ws2.Range(\"M40\").Value & \" | \" & ws2.Range(\"D11\").Formula & \" \" & ws2.Range(\"A12\").Value & ws2.Range(\"A12\").Font.Bold & ws2.Rows(12).RowHeight & \" | \" & ws2.Range(\"D21\").Formula & \" \" & ws2.Range(\"A22\").Font.Bold & \" | \" & ws2.Range(\"C31\").Text & \" \" & ws2.Range(\"D31\").HasFormula & ws2.Range(\"D31\").Value & \" \" & ws2.Range(\"C32\").Value & \" | \" & ActiveSheet.Name",
     "x 3/5/2024 False4 True | 235 | z5 True 5 | =B11*2 yTrue30 | =B21*2 False | 3/5/2024 False4 4 | Sheet1",
     "V(\"Sheet2\", \"B5\") = 5 And V(\"Sheet2\", \"A12\") = \"y\" And V(\"Sheet2\", \"D11\") = 4 And IsEmpty(V(\"Sheet2\", \"J1\")) And V(\"Sheet2\", \"H3\") = 5"},
    // Values written from an array or a range empty the cells where they are blank (the engine left the
    // old values there: a block copied over an older one kept them), a list in every row, past the
    // array's size #N/A; a cell's format and note stay.
    {"Range_ValuesWrittenAsBlanksEmptyTheCells",
     "Dim v\n"
     "Range(\"A1:B1\").Value = \"old\"\n"
     "v = Range(\"C1:D1\").Value\n"
     "Range(\"A1:B1\").Value = v\n"
     "Range(\"A2:B2\").Value = \"old\"\n"
     "Range(\"A2:B2\").Value = Range(\"C2:D2\").Value\n"
     "Range(\"A3:C3\").Value = \"old\"\n"
     "Range(\"A3:C3\").Value = Array(Empty, 1, Empty)\n"
     "Range(\"A5:B7\").Value = \"old\"\n"
     "Range(\"A5:B7\").Value = Array(1, Empty)\n"
     "Range(\"D1:E3\").Value = \"old\"\n"
     "Range(\"D1:F4\").Value = Range(\"H1:I2\").Value\n"
     "Range(\"A9\").Value = \"kept\"\n"
     "Range(\"A9\").AddComment \"note\"\n"
     "Range(\"A9\").Font.Bold = True\n"
     "Range(\"A9:B9\").Value = Array(Empty, 2)\n"
     "Range(\"K1:K3\").Value = \"old\": Range(\"K700\").Value = \"old\": Range(\"J1:J2\").Value = 1\n"
     "Range(\"K:K\").Value = Range(\"J:J\").Value\n"
     "Probe = IsEmpty(Range(\"A1\").Value) & IsEmpty(Range(\"B2\").Value) & IsEmpty(Range(\"A3\").Value) & Range(\"B3\").Value & IsEmpty(Range(\"C3\").Value) & \" \" & Range(\"A7\").Value & IsEmpty(Range(\"B6\").Value) & \" \" & IsEmpty(Range(\"D1\").Value) & IsEmpty(Range(\"E2\").Value) & \" \" & Range(\"D3\").Text & Range(\"F1\").Text & \" \" & IsEmpty(Range(\"A9\").Value) & Range(\"A9\").Font.Bold & Range(\"A9\").Comment.Text & \" \" & Range(\"K2\").Value & IsEmpty(Range(\"K3\").Value) & IsEmpty(Range(\"K700\").Value)",
     "TrueTrueTrue1True 1True TrueTrue #N/A#N/A TrueTruenote 1TrueTrue",
     "IsEmpty(V(\"Sheet1\", \"A1\")) And IsEmpty(V(\"Sheet1\", \"B6\")) And V(\"Sheet1\", \"A7\") = 1"},
    // Worksheet.Paste of copied rows in a loop and of cut cells onto another sheet: the active sheet stays
    // (the engine's paste made the other sheet active; a whole row took 90 ms), the cut cells move; after
    // a cut, PasteSpecial fails as in Excel, and after CutCopyMode = False PasteSpecial and Paste do (the
    // layer pasted the range copied before, reported as done).
    {"Paste_OfACopyOrACutAndAfterTheCopyIsLetGo",
     "Dim ws2 As Worksheet, i As Long, s As String\n"
     "Range(\"A1:C3\").Value = 4\n"
     "Range(\"A2\").Value = \"two\"\n"
     "Range(\"B2\").Font.Bold = True\n"
     "Set ws2 = Worksheets.Add(After:=ActiveSheet)\n"
     "Worksheets(1).Activate\n"
     "For i = 1 To 3\n"
     "    Rows(i).Copy\n"
     "    ws2.Paste Destination:=ws2.Rows(i + 1)\n"
     "Next i\n"
     "s = ActiveSheet.Name & \" \" & ws2.Range(\"A3\").Value & ws2.Range(\"B3\").Font.Bold & ws2.Range(\"C4\").Value\n"
     "Range(\"A2\").Cut\n"
     "ws2.Paste Destination:=ws2.Range(\"E1\")\n"
     "s = s & \" | \" & ws2.Range(\"E1\").Value & IsEmpty(Range(\"A2\").Value) & \" \" & ActiveSheet.Name\n"
     "On Error Resume Next\n"
     "Range(\"B1\").Copy\n"
     "Range(\"F1\").PasteSpecial xlPasteValues\n"
     "s = s & \" | \" & Err.Number & Range(\"F1\").Value\n"
     "Range(\"B3\").Cut\n"
     "Range(\"F3\").PasteSpecial xlPasteValues\n"
     "s = s & \" \" & Err.Number & \":\" & Err.Description & \" \" & IsEmpty(Range(\"F3\").Value)\n"
     "Err.Clear\n"
     "Range(\"C1\").Copy\n"
     "Application.CutCopyMode = False\n"
     "Range(\"F5\").PasteSpecial xlPasteValues\n"
     "s = s & \" \" & Err.Number & IsEmpty(Range(\"F5\").Value)\n"
     "Err.Clear\n"
     "ActiveSheet.Paste Destination:=Range(\"F6\")\n"
     "Probe = s & \" \" & Err.Number & \":\" & Err.Description & \" \" & IsEmpty(Range(\"F6\").Value)",
     "Sheet1 twoTrue4 | twoTrue Sheet1 | 04 1004:PasteSpecial method of Range class failed True 1004True 1004:Paste method of Worksheet class failed True",
     "V(\"Sheet2\", \"A3\") = \"two\" And V(\"Sheet2\", \"E1\") = \"two\" And IsEmpty(V(\"Sheet1\", \"F3\"))"},
    // Copied whole rows inserted (Insert Shift:=xlDown while the copy stands): rows inserted and the copy
    // pasted onto them within the columns in use, with its formulas shifted, formats and the copied row's
    // height (the engine's insert of copied rows took some 220 ms a row and left the sheet's every column in
    // use); a copy below the place it is inserted at is the copied rows, which moved down.
    {"Rows_CopiedAndInsertedAsManyRows",
     "Dim i As Long, s\n"
     "Range(\"A1:F40\").Value = 7\n"
     "Range(\"A2\").Value = \"copied\"\n"
     "Range(\"B2\").Formula = \"=A2&\"\"!\"\"\"\n"
     "Range(\"C2\").Font.Bold = True\n"
     "Rows(2).RowHeight = 25\n"
     "Range(\"G30\").Formula = \"=A35\"\n"
     "Range(\"A20\").Value = \"twenty\"\n"
     "For i = 1 To 3\n"
     "    Rows(2).Copy\n"
     "    Rows(i + 10).Insert Shift:=xlDown\n"
     "Next i\n"
     "Rows(23).Copy\n"
     "Rows(5).Insert Shift:=xlDown\n"
     "Application.CutCopyMode = False\n"
     "Probe = Range(\"A11\").Value & \" \" & Range(\"B13\").Formula & \" \" & Range(\"C12\").Font.Bold & \" \" & Rows(13).RowHeight & \" \" & Rows(14).RowHeight & \" \" & Application.WorksheetFunction.CountIf(Range(\"A:A\"), \"copied\") & \" \" & Range(\"G34\").Formula & \" | \" & Range(\"A5\").Value & \" \" & Range(\"A24\").Value & \" \" & ActiveSheet.UsedRange.Address",
     "7 =A13&\"!\" True 25 25 4 =A39 | twenty twenty $A$1:$G$44",
     "V(\"Sheet1\", \"A12\") = \"copied\" And V(\"Sheet1\", \"A5\") = \"twenty\" And V(\"Sheet1\", \"A24\") = \"twenty\" And V(\"Sheet1\", \"B13\") = \"copied!\""},
    // Application.ConvertFormula from A1 to R1C1 and back, made absolute or relative, seen from the active
    // cell or the one given (the engine had none: 438).
    {"Application_ConvertFormulaBetweenStylesAndReferenceKinds",
     "Dim f As String\n"
     "Range(\"A1:B4\").Value = 2\n"
     "Range(\"C3\").Select\n"
     "f = Application.ConvertFormula(\"=SUM(A1:A4)*B$2\", xlA1, xlR1C1, , Range(\"D1\"))\n"
     "Range(\"D1\").FormulaR1C1 = f\n"
     "Range(\"E1\").Formula = Application.ConvertFormula(Range(\"D1\").Formula, xlA1, xlA1, xlAbsolute)\n"
     "Probe = Application.ConvertFormula(\"=A1+B$2+SUM($C3:D4)\", xlA1, xlR1C1) & \"|\" & Application.ConvertFormula(\"=R1C1+R[1]C[-1]\", xlR1C1, xlA1) & \"|\" & Application.ConvertFormula(\"=$A$1*B2\", xlA1, xlA1, xlRelative, Range(\"B2\")) & \"|\" & Application.ConvertFormula(\"=A1+B2\", xlA1, xlR1C1, xlAbsRowRelColumn, Range(\"D5\")) & \"|\" & Application.ConvertFormula(\"=SUM(Sheet1!A1:B3)\", xlA1, xlA1, xlRelRowAbsColumn) & \"|\" & f & \"|\" & Range(\"E1\").Formula & \" \" & Range(\"E1\").Value",
     "=R[-2]C[-2]+R2C[-1]+SUM(RC3:R[1]C[1])|=$A$1+B4|=A1*B2|=R1C[-3]+R2C[-2]|=SUM(Sheet1!$A1:$B3)|=SUM(RC[-3]:R[3]C[-3])*R2C[-2]|=SUM($A$1:$A$4)*$B$2 16",
     "FX(\"Sheet1\", \"E1\") = \"=SUM($A$1:$A$4)*$B$2\" And V(\"Sheet1\", \"D1\") = 16"},
    // Rows copied and pasted as values onto another sheet in a loop that reads the active sheet's cells:
    // the active sheet stays (the engine's paste made the target's sheet active, so the loop went on over
    // the other sheet's cells), values land with text kept as text, dates and formulas' results as numbers,
    // the target's formats and the cells past the copy kept; a copy onto a multiple of itself, onto the
    // active sheet (selected there), and of an error cell.
    {"PasteSpecial_ValuesOfRowsInALoopOntoAnotherSheet",
     "Dim ws2 As Worksheet, r As Long, n As Long, s As String\n"
     "Range(\"A1:D1\").Value = Array(\"Item\", \"Code\", \"When\", \"Due\")\n"
     "For r = 2 To 7\n"
     "    Cells(r, 1).Value = IIf(r Mod 2 = 0, \"keep\", \"skip\")\n"
     "    Cells(r, 2).NumberFormat = \"@\": Cells(r, 2).Value = \"00\" & r\n"
     "    Cells(r, 3).Value = DateSerial(2024, 3, r)\n"
     "    Cells(r, 4).Formula = \"=C\" & r & \"+30\"\n"
     "Next r\n"
     "Range(\"D7\").Formula = \"=1/0\"\n"
     "Set ws2 = Worksheets.Add(After:=Worksheets(1))\n"
     "ws2.Range(\"A1:D20\").Interior.Color = vbYellow\n"
     "ws2.Range(\"H30\").Value = \"far\"\n"
     "Worksheets(1).Activate\n"
     "Range(\"F9\").Select\n"
     "n = 1\n"
     "For r = 1 To 7\n"
     "    If Cells(r, 1).Value <> \"skip\" Then\n"
     "        Rows(r).Copy\n"
     "        ws2.Rows(n).PasteSpecial xlPasteValues\n"
     "        n = n + 1\n"
     "    End If\n"
     "Next r\n"
     "Range(\"A2:B2\").Copy\n"
     "ws2.Range(\"F1:G3\").PasteSpecial Paste:=xlPasteValues\n"
     "Range(\"A1\").Copy\n"
     "Range(\"J1:J2\").PasteSpecial xlPasteValues\n"
     "Application.CutCopyMode = False\n"
     "s = ActiveSheet.Name & \" \" & Selection.Address & \" | \" & ws2.Range(\"A2\").Value & \" \" & ws2.Range(\"B2\").Value & \" \" & VarType(ws2.Range(\"B2\").Value) & \" \" & _\n"
     "    ws2.Range(\"C2\").Value & \" \" & ws2.Range(\"D3\").Value & \" \" & ws2.Range(\"D4\").Formula & \" \" & ws2.Range(\"D1\").Value & \" \" & _\n"
     "    ws2.Range(\"A2\").Interior.Color & \" \" & ws2.Range(\"H30\").Value & \" \" & n & \" | \" & ws2.Range(\"G3\").Value & \" \" & Range(\"J2\").Value\n"
     "Rows(7).Copy\n"
     "ws2.Rows(10).PasteSpecial xlPasteValues\n"
     "Probe = s & \" \" & IsError(ws2.Range(\"D10\").Value) & \" \" & ActiveSheet.Name",
     "Sheet1 $J$1:$J$2 | keep 002 8 45353 45385 45387 Due 65535 far 5 | 002 Item True Sheet1",
     "Cell(\"Sheet2\", \"B2\").getString() = \"002\" And Cell(\"Sheet2\", \"C3\").getValue() = 45355 And Cell(\"Sheet2\", \"D4\").getValue() = 45387 And Cell(\"Sheet2\", \"D4\").getType() = 1 And Cell(\"Sheet2\", \"A2\").CellBackColor = &HFFFF00"},
    // Columns fitted on another workbook's sheet past this one's last (9 before), their
    // wraps taken off and put back there, this workbook's same cell left unwrapped.
    {"AnotherWorkbook_ColumnsFittedWithoutTouchingThisOne",
     "Dim wb2 As Workbook, s As Worksheet\n"
     "Range(\"A1\").Value = \"x\"\n"
     "Set wb2 = Workbooks.Add\n"
     "Set s = wb2.Sheets.Add(After:=wb2.Sheets(1))\n"
     "s.Range(\"A1\").Value = \"a long text here and there\"\n"
     "s.Range(\"A1\").WrapText = True\n"
     "s.Range(\"B1\").Value = 1 / 3\n"
     "Range(\"B1\").Value = 1 / 3\n"
     "Columns(2).AutoFit\n"
     "s.Columns(\"A:B\").AutoFit\n"
     "Probe = ThisWorkbook.Sheets(1).Range(\"A1\").WrapText & \" \" & s.Range(\"A1\").WrapText & \" \" & (s.Columns(2).ColumnWidth = Columns(2).ColumnWidth)\n"
     "wb2.Close False",
     "False True True",
     ""},
    // Another workbook's page setup, this workbook active: that workbook's sheet is set and read (the
    // header and print titles went to this workbook's page style).
    {"AnotherWorkbook_PageSetupLeavesThisOnesAlone",
     "Dim wb As Workbook, w As Worksheet, s As Worksheet\n"
     "Set s = ThisWorkbook.Sheets(1)\n"
     "s.Range(\"A1\").Value = \"mine\"\n"
     "Set wb = Workbooks.Add\n"
     "Set w = wb.Sheets(1)\n"
     "w.Range(\"A1:C30\").Value = 1\n"
     "ThisWorkbook.Activate\n"
     "With w.PageSetup\n"
     "    .Orientation = xlLandscape\n"
     "    .CenterHeader = \"Report &D\"\n"
     "    .PrintTitleRows = \"$1:$1\"\n"
     "    .Zoom = False\n"
     "    .FitToPagesWide = 1\n"
     "    .FitToPagesTall = False\n"
     "End With\n"
     "Probe = w.PageSetup.Orientation & \" \" & w.PageSetup.CenterHeader & \" \" & w.PageSetup.PrintTitleRows & \" \" & w.PageSetup.FitToPagesWide & \" | \" & s.PageSetup.Orientation & \" [\" & s.PageSetup.CenterHeader & \"] [\" & s.PageSetup.PrintTitleRows & \"] \" & s.PageSetup.FitToPagesWide\n"
     "wb.Close False",
     "2 Report &D $1:$1 1 | 1 [] [] 1",
     "ThisComponent.StyleFamilies.getByName(\"PageStyles\").getByName(ThisComponent.Sheets.getByIndex(0).PageStyle).IsLandscape = False"},
    // WorksheetFunction's statistics of ranges: texts, blanks and a formula's empty text
    // left out as Excel leaves them (CountA counts the empty text), unions and areas
    // one by one, and whole columns beside other ranges (the engine's function access
    // refused those).
    {"WorksheetFunction_StatisticsOfRangesAsExcelCountsThem",
     "Range(\"A1\").Value = 5: Range(\"A2\").Value = \"x\": Range(\"A4\").Formula = \"=\"\"\"\"\": Range(\"A5\").Value = 7\n"
     "Range(\"A6\").NumberFormat = \"@\": Range(\"A6\").Value = \"8\"\n"
     "Range(\"A7\").Value = -2.5: Range(\"C2\").Value = 10: Range(\"C9\").Value = 3\n"
     "With WorksheetFunction\n"
     "    Probe = .Sum(Range(\"A1:A8\")) & \" \" & .Count(Range(\"A1:A8\")) & \" \" & .CountA(Range(\"A1:A8\")) & \" \" & .Max(Range(\"A1:A8\")) & \" \" & _\n"
     "        .Min(Range(\"A1:A8\")) & \" \" & .Average(Range(\"A1:A8\")) & \" \" & .Product(Range(\"A1:A8\")) & \" \" & .Median(Range(\"A1:A8\"))\n"
     "End With\n"
     "Probe = Probe & \" | \" & WorksheetFunction.Sum(Union(Range(\"A1\"), Range(\"A7\"))) & \" \" & Application.WorksheetFunction.Sum(Range(\"A1:A7,C1:C3\"), 1) & \" \" & _\n"
     "    WorksheetFunction.Count(Range(\"A1\"), Range(\"C:C\")) & \" \" & WorksheetFunction.Sum(Range(\"A1,A7\"), Range(\"C:C\")) & \" \" & WorksheetFunction.CountA(Range(\"A:A\"))",
     "9.5 3 6 7 -2.5 3.16666666666667 -87.5 5 | 2.5 20.5 3 15.5 6",
     ""},
    // Of values and lists: a truth value counts 1, a list is one row, a cell's
    // value in a loop (each call took 1.2 ms on the engine's own WorksheetFunction).
    {"WorksheetFunction_StatisticsOfValuesAndLists",
     "Dim a, b, t(1 To 3) As Double, i As Long, m As Double\n"
     "a = 2: b = True\n"
     "Range(\"A1:A3\").Value = 4\n"
     "t(1) = 1: t(2) = 2\n"
     "For i = 1 To 3\n"
     "    m = WorksheetFunction.Max(m, Cells(i, 1).Value, i)\n"
     "Next i\n"
     "Probe = WorksheetFunction.Sum(a, b) & \" \" & WorksheetFunction.Max(Range(\"C1:C5\")) & \" \" & WorksheetFunction.Sum(CCur(2.5), 1) & \" \" & _\n"
     "    WorksheetFunction.Sum(Range(\"A1:A3\").Value) & \" \" & WorksheetFunction.Sum(Array(1, 2, 3)) & \" \" & WorksheetFunction.Max(t) & \" \" & _\n"
     "    WorksheetFunction.Count(Array(1, \"x\", 3)) & \" \" & m",
     "3 0 3.5 12 6 2 2 4",
     ""},
    // Another workbook's ranges are its own cells; what cannot be computed raises
    // Excel's 1004 (the engine raised an engine exception, error 1).
    {"WorksheetFunction_StatisticsOfAnotherWorkbookAndTheirErrors",
     "Dim wf, w As Worksheet, wb2 As Workbook, x\n"
     "Set wf = Application.WorksheetFunction\n"
     "Range(\"A1:A3\").Value = 2\n"
     "Set wb2 = Workbooks.Add\n"
     "Set w = wb2.Sheets(1)\n"
     "w.Range(\"A1:A3\").Value = 7\n"
     "w.Range(\"B1\").Formula = \"=1/0\"\n"
     "ThisWorkbook.Activate\n"
     "Probe = wf.Sum(w.Range(\"A1:A3\")) & \" \" & wf.Sum(Range(\"A1:A3\")) & \" \" & wf.Max(w.Range(\"A1:A3\"), 9) & \" \" & wf.Sum(w.Range(\"A1:A2\"), Range(\"A1\"))\n"
     "On Error Resume Next\n"
     "x = wf.Sum(w.Range(\"A1:B3\"))\n"
     "Probe = Probe & \" | \" & Err.Number & \" \" & Err.Description\n"
     "Err.Clear\n"
     "x = WorksheetFunction.Average(Range(\"D1:D2\"))\n"
     "Probe = Probe & \" | \" & Err.Number & \" \" & Err.Description\n"
     "On Error GoTo 0\n"
     "wb2.Close False",
     "21 6 9 16 | 1004 Unable to get the Sum property of the WorksheetFunction class | 1004 Unable to get the Average property of the WorksheetFunction class",
     ""},
    // Formulas written into a scratch workbook, from it or from this one: the
    // engine's first formula in a workbook starts that workbook's events, which
    // made it the active one when they ran (after the macro had gone back to
    // this workbook, or while it wrote from this one), and the cells written
    // next went into the scratch workbook.
    {"AnotherWorkbook_FormulasWrittenThenBackToThisOne",
     "Dim wb2 As Workbook, w As Worksheet, wb3 As Workbook, wb4 As Workbook\n"
     "Range(\"A1\").Value = 2\n"
     "Set wb2 = Workbooks.Add\n"
     "Set w = wb2.Sheets(1)\n"
     "w.Range(\"A1\").Value = 7\n"
     "w.Range(\"B1\").Formula = \"=A1*2\"\n"
     "ThisWorkbook.Activate\n"
     "Cells(3, 3).Value = 9\n"
     "Probe = (ActiveSheet.Parent.Name = ThisWorkbook.Name) & \" \" & ThisWorkbook.Sheets(1).Range(\"C3\").Value & \"/\" & w.Range(\"C3\").Value & \" \" & w.Range(\"B1\").Value\n"
     "w.Range(\"B2\").FormulaR1C1 = \"=R1C1+1\"\n"
     "Set wb3 = Workbooks.Add\n"
     "Probe = Probe & \" \" & (ActiveWorkbook.Name = wb3.Name) & \" \" & (ActiveSheet.Parent.Name = wb3.Name)\n"
     "Set wb4 = Workbooks.Add\n"
     "ThisWorkbook.Activate\n"
     "wb4.Sheets(1).Range(\"A1\").Formula = \"=2+2\"\n"
     "Range(\"D4\").Value = \"here\"\n"
     "Probe = Probe & \" \" & ThisWorkbook.Sheets(1).Range(\"D4\").Value & \"/\" & wb4.Sheets(1).Range(\"D4\").Value & \" \" & (ActiveWorkbook.Name = ThisWorkbook.Name) & \" \" & wb4.Sheets(1).Range(\"A1\").Value\n"
     "wb4.Close False\n"
     "wb3.Close False\n"
     "wb2.Close False",
     "True 9/ 14 True True here/ True 4",
     ""},
    // Application's list statistics go through the layer's function access as
    // WorksheetFunction's do (a row's sum 1.4 ms on the engine's, 0.47 ms so); an
    // error result is still the error value, another workbook's range its own cells.
    {"Application_ListStatisticsOfRangesValuesAndAnotherWorkbook",
     "Dim x, w As Worksheet, wb2 As Workbook\n"
     "Range(\"A1:L3\").Value = 2\n"
     "Range(\"N1\").Formula = \"=1/0\"\n"
     "x = Application.Sum(Range(\"M1:N2\"))\n"
     "Probe = IsError(x) & \" \" & CStr(x)\n"
     "x = Application.Average(Range(\"P1:P3\"))\n"
     "Probe = Probe & \" \" & CStr(x) & \" \" & Application.Max(3, 9, -1) & \" \" & Application.Count(Range(\"A1:B2\"), 5) & \" \" & Application.CountA(Range(\"A1:B2\")) & \" \" & Application.Sum(Range(Cells(1, 1), Cells(1, 12)))\n"
     "Set wb2 = Workbooks.Add\n"
     "Set w = wb2.Sheets(1)\n"
     "w.Range(\"A1:A3\").Value = 7\n"
     "ThisWorkbook.Activate\n"
     "Probe = Probe & \" \" & Application.Sum(w.Range(\"A1:A3\")) & \" \" & Application.Sum(Range(\"A1:A3\")) & \" \" & Application.Median(Union(Range(\"A1\"), Range(\"A3\")))\n"
     "wb2.Close False",
     "True Error 2007 Error 2007 9 5 4 24 21 6 2",
     ""},
    // Range(Cell1, Cell2) with a corner given as an address, on a sheet that is not the
    // workbook's first (the engine's failed there with an internal exception), in a
    // With block, a range's own Range, whose corners are within the range, the
    // application's and Range(…) alone, of the active sheet.
    {"Range_CornersGivenAsAddressesOnAnySheet",
     "Dim dst As Worksheet, n As Long, a As String, r As Range\n"
     "Set dst = Worksheets.Add(After:=Worksheets(Worksheets.Count))\n"
     "dst.Name = \"GDP Breakdown\"\n"
     "n = 4\n"
     "a = \"C3\"\n"
     "dst.Range(\"B2\", \"C\" & n).Value = 7\n"
     "dst.Range(\"B2\", dst.Cells(n, 5)).NumberFormat = \"#,##0\"\n"
     "Worksheets(1).Activate\n"
     "With dst\n"
     "    .Range(\"A1\", a).Interior.Color = vbYellow\n"
     "    Probe = .Range(.Cells(4, 4), \"B2\").Address\n"
     "End With\n"
     "Set r = dst.Range(\"B2:D5\")\n"
     "Probe = Probe & \" \" & r.Range(\"A1\", \"B2\").Address & \" \" & Application.Sum(dst.Range(\"A1:F9\")) & \" \" & dst.Range(\"E4\").NumberFormat & \" \" & (dst.Range(\"C3\").Interior.Color = vbYellow) & \" \" & ActiveSheet.Name\n"
     "dst.Activate\n"
     "Range(\"A1\", Cells(n, 3)).Font.Bold = True\n"
     "Probe = Probe & \" \" & Range(\"B2\", Cells(4, 4)).Address & \" \" & Application.Range(\"A1\", \"B2\").Address & \" \" & dst.Range(\"C4\").Font.Bold",
     "$B$2:$D$4 $B$2:$C$3 42 #,##0 True Sheet1 $B$2:$D$4 $A$1:$B$2 True",
     "PartHas(\"xl/worksheets/sheet2.xml\", \"<c r=\"\"C4\"\" s=\")"},
};

ORV_MEMBER_SUITE(MembersEveryday, kCases);

} // namespace
