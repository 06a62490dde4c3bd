// Sheet filters: dynamic criteria (date periods, above or below the average),
// lists of values and custom criteria on several columns, their Filters read
// back, ShowAllData and AutoFilterMode, each held to Excel's result in the
// saved, reopened file (see member_probe.h); MEMBERS.md lists the same members.
#include "member_probe.h"

#include "support/suite_environment.h"

#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Day, Tag, Amount in A1:C9: Dec 2023, Jan 2024, the last evening of 2024, Mar 2024,
// 29 Feb 2024, a text, a blank and Nov 2022; amounts 10 to 80 (average 45).
#define FIXED                                                                                                \
    "Dim i, s\n"                                                                                             \
    "Range(\"A1:C1\").Value = Array(\"Day\", \"Tag\", \"Amount\")\n"                                         \
    "Range(\"A2\").Value = DateSerial(2023, 12, 5): Range(\"A3\").Value = DateSerial(2024, 1, 9)\n"          \
    "Range(\"A4\").Value = DateSerial(2024, 12, 31) + TimeSerial(23, 30, 0)\n"                               \
    "Range(\"A5\").Value = DateSerial(2024, 3, 1): Range(\"A6\").Value = DateSerial(2024, 2, 29)\n"          \
    "Range(\"A7\").Value = \"n/a\": Range(\"A9\").Value = DateSerial(2022, 11, 30)\n"                        \
    "Range(\"B2:B9\").Value = Application.Transpose(Array(\"a\", \"b\", \"c\", \"a\", \"b\", \"c\", \"a\", " \
    "\"b\"))\n"                                                                                              \
    "Range(\"C2:C9\").Value = Application.Transpose(Array(10, 20, 30, 40, 50, 60, 70, 80))\n"

// Rows 1 to 10 as "." (shown) and "h" (hidden).
#define ROWS "For i = 1 To 10: s = s & IIf(Rows(i).Hidden, \"h\", \".\"): Next i\n"

#define SHEET "\"xl/worksheets/sheet1.xml\""

// Dates around today in A2:A22 and a text in A23, filtered by a period relative
// to today; the macro names each row whose state differs from `in_period`, a
// condition on the row's date d written with VBA's own date functions.
#define RELATIVE(kind, in_period)                                                                            \
    "Dim i, s, d, offsets\n"                                                                                 \
    "offsets = Array(0, -1, 1, -6, -7, 6, 7, -13, 13, -31, 31, -62, 62, -92, 92, -200, 200, -366, 366, -3, " \
    "3)\n"                                                                                                   \
    "Range(\"A1\").Value = \"Day\"\n"                                                                        \
    "For i = 0 To 20: Cells(i + 2, 1).Value = Date + offsets(i): Next i\n"                                   \
    "Range(\"A23\").Value = \"n/a\"\n"                                                                       \
    "Range(\"A1:A23\").AutoFilter Field:=1, Criteria1:=" kind ", Operator:=xlFilterDynamic\n"                \
    "For i = 2 To 23\n    d = Cells(i, 1).Value\n"                                                           \
    "    If VarType(d) = vbString Then\n        If Not Rows(i).Hidden Then s = s & \" \" & i\n"              \
    "    ElseIf Rows(i).Hidden = (" in_period ") Then\n        s = s & \" \" & i\n    End If\nNext i\n"      \
    "Probe = \"wrong:\" & s"

const MemberCase kCases[] = {
    // A filter without a criterion over the cells given: the total row under them stays out (the
    // engine took the whole block), a second call takes the filter away with its hidden rows, and a
    // third over the selection (A1) makes it again over A1's whole block.
    {"AutoFilter_WithoutACriterionSwitchesTheFilterOverTheCellsGiven",
     "Range(\"A1:B1\").Value = Array(\"Item\", \"Qty\")\n"
     "Range(\"A2:B4\").Value = 3\n"
     "Range(\"A3:B3\").Value = 1\n"
     "Range(\"A5:B5\").Value = Array(\"Total\", 7)\n"
     "Range(\"A1:B4\").AutoFilter\n"
     "Dim given: given = ActiveSheet.AutoFilter.Range.Address\n"
     "Range(\"A1:B4\").AutoFilter Field:=2, Criteria1:=\">2\"\n"
     "Dim hidden: hidden = Rows(3).Hidden & Rows(5).Hidden\n"
     "Range(\"A1:B4\").AutoFilter\n"
     "Probe = given & \"|\" & hidden & \"|\" & ActiveSheet.AutoFilterMode & Rows(3).Hidden\n"
     "Selection.AutoFilter\n"
     "Probe = Probe & \"|\" & ActiveSheet.AutoFilter.Range.Address",
     "$A$1:$B$4|TrueFalse|FalseFalse|$A$1:$B$5",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"<autoFilter ref=\"\"A1:B5\"\"\")"},
    // A table's buttons go with their criteria as the call is made without one (the engine kept
    // them on, its rows hidden).
    {"AutoFilter_WithoutACriterionSwitchesATablesButtons",
     "Range(\"A1:B1\").Value = Array(\"Item\", \"Qty\")\n"
     "Range(\"A2:B4\").Value = 3\n"
     "Range(\"A3:B3\").Value = 1\n"
     "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B4\"), , xlYes).Name = \"Stock\"\n"
     "ActiveSheet.ListObjects(\"Stock\").Range.AutoFilter Field:=2, Criteria1:=\">2\"\n"
     "Probe = Rows(3).Hidden\n"
     "ActiveSheet.ListObjects(\"Stock\").Range.AutoFilter\n"
     "Probe = Probe & \"|\" & Rows(3).Hidden & ActiveSheet.ListObjects(\"Stock\").ShowAutoFilter",
     "True|FalseFalse",
     "Not PartHas(\"xl/tables/table1.xml\", \"autoFilter\")"},
    // The filter's range moved under its header and resized by its own row count, as macros delete
    // the rows a filter shows (the code did not compile: the filter's range inside the resize was
    // written twice over).
    {"AutoFilter_RangeOfTheFilterResizedUnderItsHeader",
     "Range(\"A1:B1\").Value = Array(\"Item\", \"Qty\")\n"
     "Range(\"A2:A7\").Value = Application.Transpose(Array(\"a\", \"x\", \"b\", \"x\", \"c\", \"x\"))\n"
     "Range(\"B2:B7\").Value = Application.Transpose(Array(1, 2, 3, 4, 5, 6))\n"
     "With ActiveSheet\n"
     ".Range(\"A1:B7\").AutoFilter Field:=1, Criteria1:=\"x\"\n"
     ".AutoFilter.Range.Offset(1, 0).Resize(.AutoFilter.Range.Rows.Count - 1).SpecialCells(xlCellTypeVisible).EntireRow.Delete\n"
     ".AutoFilterMode = False\n"
     "End With\n"
     "Probe = Cells(Rows.Count, 1).End(xlUp).Row & \"|\" & Range(\"A2\").Value & Range(\"A3\").Value & Range(\"A4\").Value & Range(\"B4\").Value\n"
     "ActiveSheet.Range(\"A1:B4\").AutoFilter Field:=1, Criteria1:=\"b\"\n"
     "Set r = ActiveSheet.AutoFilter.Range.Offset(1).Resize(ActiveSheet.AutoFilter.Range.Rows.Count - 1)\n"
     "Probe = Probe & \"|\" & r.Address & \"|\" & r.SpecialCells(xlCellTypeVisible).Address",
     "4|abc5|$A$2:$B$4|$A$3:$B$3",
     ""},
    // A table's rows and a link's cell resized by a count of their own (the code did not compile: the
    // table's and the links' collections inside the rewritten resize were written over it).
    {"ListObject_RangeResizedByItsOwnCount",
     "Range(\"A1:B1\").Value = Array(\"Item\", \"Qty\")\n"
     "Range(\"A2:B3\").Value = 1\n"
     "Range(\"D1\").Value = \"x\"\n"
     "ActiveSheet.Hyperlinks.Add Anchor:=Range(\"D1\"), Address:=\"\", SubAddress:=\"Sheet1!A1\", TextToDisplay:=\"x\"\n"
     "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:B3\"), , xlYes).Name = \"Stock\"\n"
     "Dim r As Range\n"
     "Set r = ActiveSheet.ListObjects(\"Stock\").DataBodyRange.Resize(ActiveSheet.ListObjects(\"Stock\").DataBodyRange.Rows.Count + 1)\n"
     "Probe = r.Address & \"|\" & ActiveSheet.Hyperlinks(1).Range.Offset(0, -1).Resize(ActiveSheet.Hyperlinks.Count + 1).Address",
     "$A$2:$B$4|$C$1:$C$2",
     ""},
    // Wildcards at the end, the start or both: begins with, ends with, contains and their negations,
    // without regard to case (the engine filtered them against the number 0: every row hidden).
    {"AutoFilter_Wildcards",
     "Range(\"A1:B6\").Value = Application.Transpose(Application.Transpose(Array(Array(\"n\", \"v\"), "
     "Array(\"apple\", 5), Array(\"banana\", 50), Array(\"cherry\", 20), Array(\"Avocado\", 40), "
     "Array(\"e\", 10))))\n"
     "Range(\"A1:B6\").AutoFilter Field:=1, Criteria1:=\"a*\"\n"
     "Probe = Rows(2).Hidden & Rows(3).Hidden & Rows(5).Hidden & \" \" & "
     "ActiveSheet.AutoFilter.Filters(1).Criteria1\n"
     "Range(\"A1:B6\").AutoFilter Field:=1, Criteria1:=\"<>*y\"\n"
     "Probe = Probe & \" \" & Rows(4).Hidden & Rows(3).Hidden\n"
     "Range(\"A1:B6\").AutoFilter Field:=1, Criteria1:=\"=*e*\", Operator:=xlOr, Criteria2:=\"=b*\"\n"
     "Probe = Probe & \" \" & Rows(2).Hidden & Rows(3).Hidden & Rows(5).Hidden",
     "FalseTrueFalse =a* TrueFalse FalseFalseTrue",
     "RowHidden(\"Sheet1\", 5) And Not RowHidden(\"Sheet1\", 3) And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"val=\"\"*e*\"\"\")"},
    // A wildcard beside a criterion without one on the same column: the engine read the other as
    // the number 0 too ("=apple" hid the apples, "<>avocado" let them through).
    {"AutoFilter_WildcardBesideAPlainCriterion",
     "Range(\"A1:A4\").Value = Application.Transpose(Array(\"n\", \"apple\", \"banana\", \"avocado\"))\n"
     "Range(\"A1:A4\").AutoFilter Field:=1, Criteria1:=\"=apple\", Operator:=xlOr, Criteria2:=\"=b*\"\n"
     "Probe = Rows(2).Hidden & Rows(3).Hidden & Rows(4).Hidden\n"
     "Range(\"A1:A4\").AutoFilter Field:=1, Criteria1:=\"a*\", Operator:=xlAnd, Criteria2:=\"<>avocado\"\n"
     "Probe = Probe & \" \" & Rows(2).Hidden & Rows(3).Hidden & Rows(4).Hidden",
     "FalseFalseTrue FalseTrueTrue",
     "RowHidden(\"Sheet1\", 4) And Not RowHidden(\"Sheet1\", 2) And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"val=\"\"avocado\"\"\")"},
    {"AutoFilter_ByCellColorFails",
     "Range(\"A1:B3\").Value = 1\nRange(\"B2\").Interior.Color = vbYellow\n"
     "Range(\"A1:B3\").AutoFilter Field:=2, Criteria1:=RGB(255, 255, 0), Operator:=xlFilterCellColor\nProbe "
     "= True",
     "fails: Range.AutoFilter with Operator:=xlFilterCellColor is not supported on this engine", ""},

    // Unique values copied out, then rows filtered in place by a criteria
    // range and shown again (the engine has no AdvancedFilter).
    {"AdvancedFilter_UniqueCopyAndCriteriaInPlace",
     "Range(\"A1:B1\").Value = Array(\"Rep\", \"Sales\")\n"
     "Range(\"A2:A7\").Value = Application.Transpose(Array(\"Joe\", \"Moe\", \"Joe\", \"Chin\", \"Moe\", "
     "\"Joe\"))\n"
     "Range(\"B2:B7\").Value = Application.Transpose(Array(10, 20, 30, 40, 50, 60))\n"
     "Range(\"A1:A7\").AdvancedFilter Action:=xlFilterCopy, CopyToRange:=Range(\"D1\"), Unique:=True\n"
     "Range(\"F1:F2\").Value = Application.Transpose(Array(\"Sales\", \">25\"))\n"
     "Range(\"A1\").AdvancedFilter xlFilterInPlace, Range(\"F1:F2\")\n"
     "Probe = Range(\"D1\").CurrentRegion.Rows.Count & \" \" & Range(\"D4\").Value & \" \" & Rows(3).Hidden "
     "& "
     "Rows(4).Hidden & \" \" & ActiveSheet.FilterMode\n"
     "ActiveSheet.ShowAllData\nProbe = Probe & \" \" & Rows(3).Hidden",
     "4 Chin TrueFalse True False", "V(\"Sheet1\", \"D3\") = \"Moe\" And IsEmpty(V(\"Sheet1\", \"D5\"))"},
    // A sheet without a filter is in no filter mode after another sheet's advanced filter (it read
    // True: the engine's Basic gave the filtered list of the sheet looked at before).
    {"AdvancedFilter_LeavesOtherSheetsOutOfFilterMode",
     "Worksheets.Add After:=Worksheets(1)\n"
     "Worksheets(1).Range(\"A1:A5\").Value = Application.Transpose(Array(\"Region\", \"North\", \"South\", \"North\", "
     "\"East\"))\n"
     "Worksheets(1).Range(\"C1:C2\").Value = Application.Transpose(Array(\"Region\", \"North\"))\n"
     "Worksheets(1).Range(\"A1:A5\").AdvancedFilter Action:=xlFilterInPlace, CriteriaRange:=Worksheets(1).Range(\"C1:C2\")\n"
     "Probe = Worksheets(1).FilterMode & \" \" & Worksheets(2).FilterMode",
     "True False", ""},
    {"AdvancedFilter_CopyToNamedColumnsFails",
     "Range(\"A1:B3\").Value = 1\nRange(\"A1:B1\").Value = Array(\"Rep\", \"Sales\")\nRange(\"D1\").Value = "
     "\"Sales\"\n"
     "Range(\"A1:B3\").AdvancedFilter xlFilterCopy, , Range(\"D1\")\nProbe = True",
     "fails: AdvancedFilter: a CopyToRange naming the columns", ""},
    // Saved as Excel saves it: the rows hidden, no filter buttons.
    {"AdvancedFilter_InPlaceSavedWithoutButtons",
     "Range(\"A1:B1\").Value = Array(\"Rep\", \"Sales\")\n"
     "Range(\"A2:A5\").Value = Application.Transpose(Array(\"Joe\", \"Moe\", \"Joe\", \"Chin\"))\n"
     "Range(\"B2:B5\").Value = Application.Transpose(Array(10, 20, 30, 40))\n"
     "Range(\"D1:D2\").Value = Application.Transpose(Array(\"Rep\", \"Joe\"))\n"
     "Range(\"A1:B5\").AdvancedFilter xlFilterInPlace, Range(\"D1:D2\")\nProbe = Rows(3).Hidden & "
     "Rows(4).Hidden",
     "TrueFalse",
     "RowHidden(\"Sheet1\", 3) And RowHidden(\"Sheet1\", 5) And Not RowHidden(\"Sheet1\", 4) And "
     "Not PartHas(\"xl/worksheets/sheet1.xml\", \"<autoFilter\") And PartHas(\"xl/workbook.xml\", "
     "\"_xlnm._FilterDatabase\")"},

    // A filter over the list a sort of its rows or an advanced filter's copy came from takes the
    // cells given, its header included (the engine's took the list of the sort, A2:C9, so its
    // buttons were on row 2, or failed on a column beyond the copy's list).
    {"AutoFilter_AfterASortOrACopyTakesItsOwnList",
     FIXED "Range(\"A2:C9\").Sort Key1:=Range(\"C2\"), Order1:=xlDescending, Header:=xlNo\n"
           "Range(\"A1:C9\").AutoFilter Field:=2, Criteria1:=\"a\"\n" ROWS
           "Probe = ActiveSheet.AutoFilter.Range.Address & \" \" & s\nActiveSheet.AutoFilterMode = False\n"
           "Range(\"B1:B9\").AdvancedFilter Action:=xlFilterCopy, CopyToRange:=Range(\"F1\"), Unique:=True\n"
           "Range(\"A1\").AutoFilter Field:=3, Criteria1:=\">50\"\ns = \"\"\n" ROWS
           "Probe = Probe & \" \" & ActiveSheet.AutoFilter.Range.Address & \" \" & s & \" \" & Range(\"F4\").Value",
     "$A$1:$C$9 .h.hh.hh.. $A$1:$C$9 ....hhhhh. c",
     "PartHas(" SHEET ", \"<autoFilter ref=\"\"A1:C9\"\"\")"},

    // WorksheetFunction.Subtotal and Aggregate leave out the rows a filter
    // hides, as the SUBTOTAL formula does (the engine's counted them: 360).
    {"WorksheetFunction_SubtotalOfAFilteredRange",
     FIXED "Range(\"A1:C9\").AutoFilter Field:=2, Criteria1:=\"a\"\n"
           "Probe = WorksheetFunction.Subtotal(109, Range(\"C2:C9\")) & \" \" & "
           "Application.WorksheetFunction.Subtotal(3, Range(\"B2:B9\"), Range(\"C2:C3\")) & \" \" & "
           "WorksheetFunction.Aggregate(14, 5, Range(\"C2:C9\"), 2)",
     "120 4 40", ""},
    // A table named as it is made, then filtered through its range by that name (423 naming
    // ListObjects: the filter's call took the statement before the table was found).
    {"ListObject_FilteredByNameThroughItsRange",
     FIXED "ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:C9\"), , xlYes).Name = \"Sales\"\n"
           "ActiveSheet.ListObjects(\"Sales\").Range.AutoFilter Field:=2, Criteria1:=\"a\"\n"
           "Probe = ActiveSheet.ListObjects(\"Sales\").Name & \" \" & "
           "Range(\"A2:A9\").SpecialCells(xlCellTypeVisible).Count",
     "Sales 3", "PartHas(\"xl/tables/table1.xml\", \"<filterColumn colId=\"\"1\"\"\")"},
    // A table's Sort sorts the table, with its header.
    {"ListObject_SortOfTheTable",
     FIXED
     "Dim lo As ListObject\nSet lo = ActiveSheet.ListObjects.Add(xlSrcRange, Range(\"A1:C9\"), , xlYes)\n"
     "lo.Sort.SortFields.Clear\n"
     "lo.Sort.SortFields.Add Key:=lo.ListColumns(\"Amount\").Range, SortOn:=xlSortOnValues, "
     "Order:=xlDescending\nWith lo.Sort\n    .Header = xlYes\n    .Apply\nEnd With\n"
     "Probe = Range(\"A1\").Value & \" \" & Range(\"C2\").Value & \" \" & Range(\"C9\").Value",
     "Day 80 10", "V(\"Sheet1\", \"C2\") = 80 And V(\"Sheet1\", \"B2\") = \"b\""},
    // Periods of every year: the rows of other months, texts and blanks hide.
    {"AutoFilter_DynamicDecemberOfEveryYear",
     FIXED "Range(\"A1:C9\").AutoFilter Field:=1, Criteria1:=xlFilterAllDatesInPeriodDecember, "
           "Operator:=xlFilterDynamic\n" ROWS "With ActiveSheet.AutoFilter\n    s = s & \" \" & "
           ".Filters(1).On & \" \" & .Filters(1).Criteria1 & \" \" & "
           ".Filters(1).Operator & \" \" & .Filters(2).On & \" \" & .Filters.Count\nEnd With\n"
           "Probe = s & \" \" & ActiveSheet.FilterMode",
     "..h.hhhhh. True 32 11 False 3 True",
     "RowHidden(\"Sheet1\", 3) And Not RowHidden(\"Sheet1\", 4) And RowHidden(\"Sheet1\", 7) And "
     "PartHas(" SHEET
     ", \"<autoFilter ref=\"\"A1:C9\"\"><filterColumn colId=\"\"0\"\"><dynamicFilter type=\"\"M12\"\"/>"
     "</filterColumn></autoFilter>\")"},
    {"AutoFilter_DynamicFirstQuarter",
     FIXED "Range(\"A1\").AutoFilter 1, xlFilterAllDatesInPeriodQuarter1, xlFilterDynamic\n" ROWS "Probe = s",
     ".h.h..hhh.",
     "Not RowHidden(\"Sheet1\", 6) And PartHas(" SHEET ", \"<dynamicFilter type=\"\"Q1\"\"/>\")"},
    {"AutoFilter_DynamicFebruaryUnderExcelsName",
     FIXED "Range(\"A1:C9\").AutoFilter 1, xlFilterAllDatesInPeriodFebruray, xlFilterDynamic\n" ROWS
           "Probe = s",
     ".hhhh.hhh.", "RowHidden(\"Sheet1\", 5) And PartHas(" SHEET ", \"<dynamicFilter type=\"\"M2\"\"/>\")"},
    {"AutoFilter_DynamicAboveAverage",
     FIXED
     "Range(\"A1:C9\").AutoFilter Field:=3, Criteria1:=xlFilterAboveAverage, Operator:=xlFilterDynamic\n" ROWS
     "Probe = s & \" \" & ActiveSheet.AutoFilter.Filters(3).Criteria1",
     ".hhhh..... 33",
     "RowHidden(\"Sheet1\", 5) And Not RowHidden(\"Sheet1\", 6) And PartHas(" SHEET
     ", \"<filterColumn colId=\"\"2\"\"><dynamicFilter type=\"\"aboveAverage\"\" val=\"\"45\"\"/>\")"},
    {"AutoFilter_DynamicBelowAverage",
     FIXED "Range(\"A1:C9\").AutoFilter 3, xlFilterBelowAverage, xlFilterDynamic\n" ROWS "Probe = s",
     ".....hhhh.", "PartHas(" SHEET ", \"<dynamicFilter type=\"\"belowAverage\"\" val=\"\"45\"\"/>\")"},
    {"AutoFilter_DynamicUnknownPeriodFails", FIXED "Range(\"A1:C9\").AutoFilter 1, 35, xlFilterDynamic",
     "fails: AutoFilter method of Range class failed", ""},

    // Several columns: each keeps its criterion, whichever comes first.
    {"AutoFilter_DynamicAfterTag",
     FIXED "Range(\"A1:C9\").AutoFilter 2, \"a\"\n"
           "Range(\"A1:C9\").AutoFilter 1, xlFilterAllDatesInPeriodDecember, xlFilterDynamic\n" ROWS
           "Probe = s",
     "..hhhhhhh.",
     "Not RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 4) And PartHas(" SHEET
     ", \"<autoFilter ref=\"\"A1:C9\"\"><filterColumn colId=\"\"0\"\"><dynamicFilter type=\"\"M12\"\"/>"
     "</filterColumn><filterColumn colId=\"\"1\"\"><filters><filter val=\"\"a\"\"/></filters></filterColumn>"
     "</autoFilter>\")"},
    {"AutoFilter_TagAfterDynamic",
     FIXED "Range(\"A1:C9\").AutoFilter 1, xlFilterAllDatesInPeriodDecember, xlFilterDynamic\n"
           "Range(\"A1:C9\").AutoFilter Field:=2, Criteria1:=\"a\"\n" ROWS
           "Probe = s & \" \" & ActiveSheet.AutoFilter.Filters(2).Criteria1",
     "..hhhhhhh. =a",
     "RowHidden(\"Sheet1\", 4) And PartHas(" SHEET
     ", \"<filterColumn colId=\"\"0\"\"><dynamicFilter type=\"\"M12\"\"/></filterColumn><filterColumn "
     "colId=\"\"1\"\"><filters><filter val=\"\"a\"\"/></filters></filterColumn>\")"},
    {"AutoFilter_CustomCriteriaOnTwoColumns",
     FIXED "Range(\"A1:C9\").AutoFilter 3, \">=30\"\nRange(\"A1:C9\").AutoFilter 2, \"a\"\n" ROWS "Probe = s",
     ".hhh.hh.h.",
     "RowHidden(\"Sheet1\", 2) And Not RowHidden(\"Sheet1\", 5) And RowHidden(\"Sheet1\", 6) And "
     "PartHas(" SHEET
     ", \"<filterColumn colId=\"\"2\"\"><customFilters><customFilter operator=\"\"greaterThanOrEqual\"\" "
     "val=\"\"30\"\"/></customFilters></filterColumn>\")"},
    // The second criterion given through the sheet's filter range keeps the first.
    {"AutoFilter_SecondColumnThroughTheSheetsFilterRange",
     FIXED "Range(\"A1:C9\").AutoFilter 3, \">=30\"\nActiveSheet.AutoFilter.Range.AutoFilter Field:=2, "
           "Criteria1:=\"a\"\n" ROWS "Probe = s",
     ".hhh.hh.h.",
     "RowHidden(\"Sheet1\", 2) And Not RowHidden(\"Sheet1\", 5) And RowHidden(\"Sheet1\", 6) And "
     "PartHas(" SHEET
     ", \"<filterColumn colId=\"\"2\"\"><customFilters><customFilter operator=\"\"greaterThanOrEqual\"\" "
     "val=\"\"30\"\"/></customFilters></filterColumn>\")"},
    {"AutoFilter_ClearingOneColumnKeepsTheOther",
     FIXED "Range(\"A1:C9\").AutoFilter 1, xlFilterAllDatesInPeriodDecember, xlFilterDynamic\n"
           "Range(\"A1:C9\").AutoFilter 2, \"a\"\nRange(\"A1:C9\").AutoFilter 2\n" ROWS "Probe = s",
     "..h.hhhhh.",
     "Not RowHidden(\"Sheet1\", 4) And PartHas(" SHEET
     ", \"<dynamicFilter type=\"\"M12\"\"/>\") And Not PartHas(" SHEET ", \"<filter val=\"\"a\"\"/>\")"},
    {"AutoFilter_FiltersOfACustomAndCriterion",
     FIXED
     "Range(\"A1:C9\").AutoFilter 3, \">=30\", xlAnd, \"<=60\"\nRange(\"A1:C9\").AutoFilter 2, \"<>b\"\n"
     "With ActiveSheet.AutoFilter.Filters(3)\n    s = .Criteria1 & \" \" & .Operator & \" \" & .Criteria2\n"
     "End With\nProbe = s & \" \" & ActiveSheet.AutoFilter.Filters(1).On",
     ">=30 1 <=60 False",
     "RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 6) And Not RowHidden(\"Sheet1\", 7) And "
     "PartHas(" SHEET
     ", \"<customFilters and=\"\"1\"\"><customFilter operator=\"\"greaterThanOrEqual\"\" val=\"\"30\"\"/>"
     "<customFilter operator=\"\"lessThanOrEqual\"\" val=\"\"60\"\"/></customFilters>\")"},

    // A styled table beside the filter: both kept, neither's property in the file.
    {"AutoFilter_DynamicBesideAStyledTable",
     FIXED "Range(\"E1:F1\").Value = Array(\"Key\", \"Note\"): Range(\"E2:F2\").Value = Array(1, \"x\")\n"
           "ActiveSheet.ListObjects.Add xlSrcRange, Range(\"E1:F2\"), , xlYes\n"
           "Range(\"A1:C9\").AutoFilter 1, xlFilterAllDatesInPeriodDecember, xlFilterDynamic\nProbe = True",
     "True",
     "PartHas(" SHEET ", \"<dynamicFilter type=\"\"M12\"\"/>\") And PartHas(\"xl/tables/table1.xml\", "
     "\"TableStyleMedium2\") And Not PartHas(\"docProps/custom.xml\", \"Orv\")"},

    // A list of values, which the engine refuses.
    {"AutoFilter_ValuesOfAList",
     FIXED
     "Range(\"A1:C9\").AutoFilter Field:=2, Criteria1:=Array(\"a\", \"c\"), Operator:=xlFilterValues\n" ROWS
     "With ActiveSheet.AutoFilter.Filters(2)\n    s = s & \" \" & .Operator & \" \" & Join(.Criteria1, "
     "\",\")\n"
     "End With\nProbe = s",
     "..h..h..h. 7 =a,=c",
     "RowHidden(\"Sheet1\", 3) And Not RowHidden(\"Sheet1\", 4) And PartHas(" SHEET
     ", \"<filterColumn colId=\"\"1\"\"><filters><filter val=\"\"a\"\"/><filter val=\"\"c\"\"/></filters>"
     "</filterColumn>\")"},

    // Date groups (Criteria2: pairs of a level and a date inside the group).
    {"AutoFilter_DateGroupsOfAMonthAndAYear",
     FIXED
     "Range(\"A1:C9\").AutoFilter Field:=1, Operator:=xlFilterValues, Criteria2:=Array(1, "
     "\"2/29/2024\", 0, \"12/31/2023\")\n" ROWS
     "With ActiveSheet.AutoFilter.Filters(1)\n    s = s & \" \" & .On & \" \" & .Operator & \" \" & .Count & "
     "\" \" & Join(.Criteria2, \",\")\n    On Error Resume Next\n    s = s & \" \" & .Criteria1\n"
     "    s = s & \" \" & Err.Number\nEnd With\nProbe = s & \" \" & ActiveSheet.FilterMode",
     "..hhh.hhh. True 7 2 1,2/1/2024,0,1/1/2023 1004 True",
     "Not RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 3) And Not RowHidden(\"Sheet1\", 6) And "
     "RowHidden(\"Sheet1\", 7) And PartHas(" SHEET
     ", \"<autoFilter ref=\"\"A1:C9\"\"><filterColumn colId=\"\"0\"\"><filters><dateGroupItem "
     "year=\"\"2024\"\" "
     "month=\"\"2\"\" dateTimeGrouping=\"\"month\"\"/><dateGroupItem year=\"\"2023\"\" "
     "dateTimeGrouping=\"\"year\"\"/></filters></filterColumn></autoFilter>\")"},
    {"AutoFilter_DateGroupsOfADayAndAnHourWithValues",
     FIXED "Range(\"A1:C9\").AutoFilter 1, Array(\"n/a\"), xlFilterValues, Array(2, \"1/9/2024\", 3, "
           "\"12/31/2024 23:10\")\n" ROWS
           "With ActiveSheet.AutoFilter.Filters(1)\n    s = s & \" \" & Join(.Criteria1, \",\") & \" \" & "
           "Join(.Criteria2, \",\")\nEnd With\nProbe = s",
     ".h..hh.hh. =n/a 2,1/9/2024,3,12/31/2024 23:00:00",
     "Not RowHidden(\"Sheet1\", 4) And RowHidden(\"Sheet1\", 5) And Not RowHidden(\"Sheet1\", 7) And "
     "PartHas(" SHEET
     ", \"<filters><filter val=\"\"n/a\"\"/><dateGroupItem year=\"\"2024\"\" month=\"\"1\"\" day=\"\"9\"\" "
     "dateTimeGrouping=\"\"day\"\"/><dateGroupItem year=\"\"2024\"\" month=\"\"12\"\" day=\"\"31\"\" "
     "hour=\"\"23\"\" dateTimeGrouping=\"\"hour\"\"/></filters>\")"},
    {"AutoFilter_DateGroupsAfterTag",
     FIXED "Range(\"A1:C9\").AutoFilter 2, \"a\"\n"
           "Range(\"A1:C9\").AutoFilter 1, Operator:=xlFilterValues, Criteria2:=Array(0, DateSerial(2024, 5, "
           "1))\n" ROWS "Probe = s & \" \" & ActiveSheet.AutoFilter.Filters(2).Criteria1",
     ".hhh.hhhh. =a",
     "RowHidden(\"Sheet1\", 2) And Not RowHidden(\"Sheet1\", 5) And RowHidden(\"Sheet1\", 6) And "
     "PartHas(" SHEET ", \"<filterColumn colId=\"\"0\"\"><filters><dateGroupItem year=\"\"2024\"\" "
     "dateTimeGrouping=\"\"year\"\"/>"
     "</filters></filterColumn><filterColumn colId=\"\"1\"\"><filters><filter val=\"\"a\"\"/></filters>"
     "</filterColumn>\")"},
    {"AutoFilter_DateGroupLevelOutOfRangeFails",
     FIXED "Range(\"A1:C9\").AutoFilter 1, , xlFilterValues, Array(6, \"1/9/2024\")",
     "fails: AutoFilter method of Range class failed", ""},
    {"AutoFilter_DateGroupWithoutItsDateFails",
     FIXED "Range(\"A1:C9\").AutoFilter 1, , xlFilterValues, Array(1, \"1/9/2024\", 2)",
     "fails: AutoFilter method of Range class failed", ""},
    // A dynamic criterion takes no Criteria2: one given is ignored.
    {"AutoFilter_DynamicIgnoresCriteria2",
     FIXED "Range(\"A1:C9\").AutoFilter 1, xlFilterAllDatesInPeriodDecember, xlFilterDynamic, Array(0, "
           "\"1/1/2024\")\n" ROWS "Probe = s",
     "..h.hhhhh.", "PartHas(" SHEET ", \"<filterColumn colId=\"\"0\"\"><dynamicFilter type=\"\"M12\"\"/>\")"},

    // One column's Filter held in a variable, walked and read in a With block.
    {"Filter_OnOfAVariable",
     FIXED "Range(\"A1:C9\").AutoFilter 2, \"a\"\nRange(\"A1:C9\").AutoFilter 3, \">=30\"\n"
           "Dim f As Filter, af As AutoFilter, n\nSet af = ActiveSheet.AutoFilter\nFor Each f In "
           "af.Filters\n    If f.On Then n = n + 1\n"
           "Next f\nSet f = ActiveSheet.AutoFilter.Filters(2)\nIf f.On Then s = f.Criteria1\n"
           "With ActiveSheet.AutoFilter.Filters(1)\n    If Not .On Then s = s & \" off\"\nEnd With\n"
           "On Error Resume Next\nProbe = n & \" \" & s & \" \" & f.On",
     "2 =a off True", "RowHidden(\"Sheet1\", 3) And Not RowHidden(\"Sheet1\", 5)"},

    {"Filter_CriteriaIndexedThroughAVariable",
     FIXED "Range(\"A1:C9\").AutoFilter 2, Array(\"a\", \"c\"), xlFilterValues\n"
           "Range(\"A1:C9\").AutoFilter 1, , xlFilterValues, Array(0, \"1/1/2024\")\n"
           "Dim f As Filter, g As Filter\nSet f = ActiveSheet.AutoFilter.Filters(2)\n"
           "Set g = ActiveSheet.AutoFilter.Filters(1)\n"
           "Probe = LBound(f.Criteria1) & \" \" & f.Criteria1(1) & \" \" & f.Criteria1(2) & \" \" & "
           "LBound(g.Criteria2) & \" \" & g.Criteria2(1)",
     "1 =a =c 1 0", ""},

    // Undoing a filter.
    {"ShowAllData_AfterDynamicFilter",
     FIXED "Range(\"A1:C9\").AutoFilter 1, xlFilterAllDatesInPeriodDecember, xlFilterDynamic\n"
           "If ActiveSheet.FilterMode Then ActiveSheet.ShowAllData\n" ROWS
           "Probe = s & \" \" & ActiveSheet.FilterMode & \" \" & ActiveSheet.AutoFilterMode & \" \" & "
           "ActiveSheet.AutoFilter.Filters(1).On",
     ".......... False True False",
     "Not RowHidden(\"Sheet1\", 3) And PartHas(" SHEET
     ", \"<autoFilter ref=\"\"A1:C9\"\"></autoFilter>\") And "
     "Not PartHas(\"docProps/custom.xml\", \"OrvAutoFilter\")"},
    {"ShowAllData_AfterDateGroups",
     FIXED "Range(\"A1:C9\").AutoFilter 1, , xlFilterValues, Array(1, \"3/1/2024\")\n"
           "ActiveSheet.ShowAllData\n" ROWS "Probe = s & \" \" & ActiveSheet.FilterMode & \" \" & "
           "ActiveSheet.AutoFilter.Filters(1).On",
     ".......... False False",
     "Not RowHidden(\"Sheet1\", 3) And Not PartHas(" SHEET ", \"dateGroupItem\") And "
     "Not PartHas(\"docProps/custom.xml\", \"OrvAutoFilter\")"},
    {"ShowAllData_OfTheAutoFilter",
     FIXED "Range(\"A1:C9\").AutoFilter 2, \"b\"\nActiveSheet.AutoFilter.ShowAllData\n" ROWS "Probe = s",
     "..........", "Not RowHidden(\"Sheet1\", 2)"},
    {"ShowAllData_WithNothingFilteredFails", FIXED "Range(\"A1:C9\").AutoFilter\nActiveSheet.ShowAllData",
     "fails: ShowAllData method of Worksheet class failed", ""},
    {"AutoFilterMode_FalseAfterDynamicFilter",
     FIXED "Range(\"A1:C9\").AutoFilter 1, xlFilterThisYear, xlFilterDynamic\nActiveSheet.AutoFilterMode = "
           "False\n" ROWS "Probe = s & \" \" & (ActiveSheet.AutoFilter Is Nothing)",
     ".......... True",
     "Not RowHidden(\"Sheet1\", 3) And Not SheetFiltered(\"Sheet1\") And Not PartHas(" SHEET
     ", \"<autoFilter\")"},

    // Periods relative to today, from the clock at run time.
    {"AutoFilter_DynamicToday", RELATIVE("xlFilterToday", "d = Date"), "wrong:",
     "Not RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 3) And PartHas(" SHEET
     ", \"<dynamicFilter type=\"\"today\"\" val=\"\"\" & CLng(Date) & \"\"\" valIso=\"\"\" & Format(Date, "
     "\"yyyy-mm-dd\") & \"T00:00:00\"\" maxVal=\"\"\" & CLng(Date) + 1 & \"\"\"\")"},
    {"AutoFilter_DynamicYesterday", RELATIVE("xlFilterYesterday", "d = Date - 1"),
     "wrong:", "RowHidden(\"Sheet1\", 2) And PartHas(" SHEET ", \"type=\"\"yesterday\"\"\")"},
    {"AutoFilter_DynamicTomorrow", RELATIVE("xlFilterTomorrow", "d = Date + 1"), "wrong:", ""},
    {"AutoFilter_DynamicThisWeek", RELATIVE("xlFilterThisWeek", "d - Weekday(d) = Date - Weekday(Date)"),
     "wrong:", "Not RowHidden(\"Sheet1\", 2) And PartHas(" SHEET ", \"type=\"\"thisWeek\"\"\")"},
    {"AutoFilter_DynamicLastWeek", RELATIVE("xlFilterLastWeek", "d - Weekday(d) = Date - Weekday(Date) - 7"),
     "wrong:", ""},
    {"AutoFilter_DynamicNextWeek", RELATIVE("xlFilterNextWeek", "d - Weekday(d) = Date - Weekday(Date) + 7"),
     "wrong:", ""},
    {"AutoFilter_DynamicThisMonth",
     RELATIVE("xlFilterThisMonth", "Format(d, \"yyyymm\") = Format(Date, \"yyyymm\")"), "wrong:",
     "PartHas(" SHEET
     ", \"type=\"\"thisMonth\"\" val=\"\"\" & CLng(DateSerial(Year(Date), Month(Date), 1)) & \"\"\"\")"},
    {"AutoFilter_DynamicLastMonth",
     RELATIVE("xlFilterLastMonth",
              "Format(d, \"yyyymm\") = Format(DateSerial(Year(Date), Month(Date) - 1, 1), \"yyyymm\")"),
     "wrong:", ""},
    {"AutoFilter_DynamicNextMonth",
     RELATIVE("xlFilterNextMonth",
              "Format(d, \"yyyymm\") = Format(DateSerial(Year(Date), Month(Date) + 1, 1), \"yyyymm\")"),
     "wrong:", ""},
    {"AutoFilter_DynamicThisQuarter",
     RELATIVE("xlFilterThisQuarter",
              "Year(d) * 4 + (Month(d) - 1) \\ 3 = Year(Date) * 4 + (Month(Date) - 1) \\ 3"),
     "wrong:", ""},
    {"AutoFilter_DynamicLastQuarter",
     RELATIVE("xlFilterLastQuarter",
              "Year(d) * 4 + (Month(d) - 1) \\ 3 = Year(Date) * 4 + (Month(Date) - 1) \\ 3 - 1"),
     "wrong:", ""},
    {"AutoFilter_DynamicNextQuarter",
     RELATIVE("xlFilterNextQuarter",
              "Year(d) * 4 + (Month(d) - 1) \\ 3 = Year(Date) * 4 + (Month(Date) - 1) \\ 3 + 1"),
     "wrong:", ""},
    {"AutoFilter_DynamicThisYear", RELATIVE("xlFilterThisYear", "Year(d) = Year(Date)"), "wrong:", ""},
    {"AutoFilter_DynamicLastYear", RELATIVE("xlFilterLastYear", "Year(d) = Year(Date) - 1"), "wrong:", ""},
    {"AutoFilter_DynamicNextYear", RELATIVE("xlFilterNextYear", "Year(d) = Year(Date) + 1"), "wrong:", ""},
    {"AutoFilter_DynamicYearToDate", RELATIVE("xlFilterYearToDate", "Year(d) = Year(Date) And d <= Date"),
     "wrong:",
     "PartHas(" SHEET
     ", \"type=\"\"yearToDate\"\" val=\"\"\" & CLng(DateSerial(Year(Date), 1, 1)) & \"\"\"\")"},
};

ORV_MEMBER_SUITE(MembersFilters, kCases);

// A sheet filtered on its first column, saved, then opened and saved with no
// change; `kept` must hold in that file. Then the second column is narrowed to
// `tag`, and `both` must hold in the file saved after it. The check support
// functions are there for both expressions.
class FiltersInFiles : public orv::test::EngineTest
{
  protected:
    void keptThroughOpenAndSave(const QString& filter, const QString& kept, const QString& tag,
                                const QString& both)
    {
        auto app = orv::test::engine();
        const auto [first, second] = madeAndSavedTwice(
            QStringLiteral("Sub Make()\n    Range(\"A1:B1\").Value = Array(\"Day\", \"Tag\")\n"
                           "    Range(\"A2\").Value = DateSerial(2023, 12, 5): Range(\"A3\").Value = "
                           "DateSerial(2024, 1, 9)\n"
                           "    Range(\"A4\").Value = DateSerial(2024, 12, 1)\n"
                           "    Range(\"B2:B4\").Value = Application.Transpose(Array(\"a\", \"a\", \"b\"))\n"
                           "    Range(\"A1:B4\").AutoFilter 1, %1\nEnd Sub\n")
                .arg(filter));

        QFile support(QStringLiteral(ORV_VBA_TEST_DIR "/check_support.bas"));
        ASSERT_TRUE(support.open(QIODevice::ReadOnly));
        const QString checks = QString::fromUtf8(support.readAll());
        auto again = app.workbooks().open(second);
        again.vbProject().vbComponents().add().codeModule().addFromString(
            checks + QStringLiteral("Function Kept()\n    Kept = CStr(%1)\nEnd Function\n"
                                    "Sub Narrow()\n    Range(\"A1:B4\").AutoFilter 2, \"%2\"\nEnd Sub\n")
                         .arg(kept, tag));
        EXPECT_EQ(app.run(QStringLiteral("'%1'!Kept").arg(again.name())).toString(), QStringLiteral("True"));
        app.run(QStringLiteral("'%1'!Narrow").arg(again.name()));
        const QString third = path(QStringLiteral("third.xlsx"));
        again.saveAs(third);
        again.close(false);

        auto last = app.workbooks().open(third);
        last.vbProject().vbComponents().add().codeModule().addFromString(
            checks + QStringLiteral("Function Both()\n    Both = CStr(%1)\nEnd Function\n").arg(both));
        EXPECT_EQ(app.run(QStringLiteral("'%1'!Both").arg(last.name())).toString(), QStringLiteral("True"));
        last.close(false);
    }
};

// A dynamic filter kept through open and save, and after another column is filtered.
TEST_F(FiltersInFiles, DynamicFilterKeptThroughOpenAndSave)
{
    keptThroughOpenAndSave(
        QStringLiteral("xlFilterAllDatesInPeriodDecember, xlFilterDynamic"),
        QStringLiteral(
            "Not RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 3) And "
            "PartHas(\"xl/worksheets/sheet1.xml\", \"<filterColumn colId=\"\"0\"\"><dynamicFilter "
            "type=\"\"M12\"\"/></filterColumn>\") And ActiveSheet.AutoFilter.Filters(1).Criteria1 = 32"),
        QStringLiteral("a"),
        QStringLiteral(
            "Not RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 3) And RowHidden(\"Sheet1\", 4) And "
            "PartHas(\"xl/worksheets/sheet1.xml\", \"<dynamicFilter type=\"\"M12\"\"/></filterColumn>"
            "<filterColumn colId=\"\"1\"\"><filters><filter val=\"\"a\"\"/>\")"));
}

// Date groups kept, with their hidden rows and their Filters read back.
TEST_F(FiltersInFiles, DateGroupsKeptThroughOpenAndSave)
{
    keptThroughOpenAndSave(
        QStringLiteral(", xlFilterValues, Array(1, \"12/5/2023\", 1, \"12/1/2024\")"),
        QStringLiteral(
            "Not RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 3) And Not RowHidden(\"Sheet1\", 4) "
            "And PartHas(\"xl/worksheets/sheet1.xml\", \"<filterColumn colId=\"\"0\"\"><filters>"
            "<dateGroupItem year=\"\"2023\"\" month=\"\"12\"\" dateTimeGrouping=\"\"month\"\"/>\") And "
            "Join(ActiveSheet.AutoFilter.Filters(1).Criteria2, \",\") = \"1,12/1/2023,1,12/1/2024\""),
        QStringLiteral("b"),
        QStringLiteral(
            "RowHidden(\"Sheet1\", 2) And RowHidden(\"Sheet1\", 3) And Not RowHidden(\"Sheet1\", 4) And "
            "PartHas(\"xl/worksheets/sheet1.xml\", \"dateTimeGrouping=\"\"month\"\"/></filters>"
            "</filterColumn><filterColumn colId=\"\"1\"\"><filters><filter val=\"\"b\"\"/>\")"));
}

// A filter set by a macro on a workbook opened from a file is saved with its
// filter range name and no criteria name.
TEST_F(FiltersInFiles, FilterOnAnOpenedFileSavedWithoutACriteriaName)
{
    auto app = orv::test::engine();
    auto book = app.workbooks().open(orv::test::copy_test_workbook(
        QStringLiteral("roundtrip/Invoices.xlsx"), dir.path(), QStringLiteral("Invoices.xlsx")));
    book.vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Sub Narrow()\n    Range(\"A1:G19\").AutoFilter 3, \"Moe\"\nEnd Sub\n"));
    app.run(QStringLiteral("'%1'!Narrow").arg(book.name()));
    const QString saved = path(QStringLiteral("saved.xlsx"));
    book.saveAs(saved);
    book.close(false);

    QFile support(QStringLiteral(ORV_VBA_TEST_DIR "/check_support.bas"));
    ASSERT_TRUE(support.open(QIODevice::ReadOnly));
    auto again = app.workbooks().open(saved);
    again.vbProject().vbComponents().add().codeModule().addFromString(
        QString::fromUtf8(support.readAll()) +
        QStringLiteral(
            "Function Names()\n    Names = PartHas(\"xl/workbook.xml\", \"_xlnm._FilterDatabase\") & "
            "PartHas(\"xl/workbook.xml\", \"Criteria\") & RowHidden(\"Sheet1\", 2)\nEnd Function\n"));
    EXPECT_EQ(app.run(QStringLiteral("'%1'!Names").arg(again.name())).toString().toStdString(),
              "TrueFalseTrue");
    again.close(false);
}

} // namespace
