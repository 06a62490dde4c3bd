// Pivot tables and the charts drawn over them as assistants write them, each
// held to Excel's result in the saved, reopened file (see member_probe.h):
// roles, captions, placement and ranges, the compact layout Excel's refresh
// shows, and charts saved as pivot charts without the grand total.
#include "member_probe.h"

#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <QFile>

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// Region, Product, Revenue in A1:C7 and a cache over them. By region: East 90
// (Ink 30, Pen 60), North 40 (Ink), West 80 (Ink 60, Pen 20); 210 in all.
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

// Revenue by region at E3: header, three regions, the grand total in E3:F7.
#define BY_REGION                                                                                            \
    SALES "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E3\"))\n"                                  \
          "pt.PivotFields(\"Region\").Orientation = xlRowField\n"                                            \
          "pt.AddDataField pt.PivotFields(\"Revenue\")\n"

// Revenue by month (rows) and weekday (columns) at E1, the source's months out of order:
// Sep 1, Jul 2, Aug 3, May 4, Jun 5.
#define BY_MONTH                                                                                             \
    "Dim pc As PivotCache, pt As PivotTable\n"                                                               \
    "Range(\"A1:C1\").Value = Array(\"Month\", \"Rev\", \"Day\")\n"                                          \
    "Range(\"A2:C2\").Value = Array(\"Sep\", 1, \"Mon\"): Range(\"A3:C3\").Value = Array(\"Jul\", 2, "       \
    "\"Sun\")\n"                                                                                             \
    "Range(\"A4:C4\").Value = Array(\"Aug\", 3, \"Fri\"): Range(\"A5:C5\").Value = Array(\"May\", 4, "       \
    "\"Mon\")\n"                                                                                             \
    "Range(\"A6:C6\").Value = Array(\"Jun\", 5, \"Wed\")\n"                                                  \
    "Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range(\"A1:C6\"))\n"     \
    "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E1\"), TableName:=\"P\")\n"                      \
    "pt.PivotFields(\"Month\").Orientation = xlRowField\n"

// Regions down, products across at E3: two header rows, the grand total in row 8 and column H.
#define GRID                                                                                                 \
    SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"Grid\")\n"                                          \
          "pt.PivotFields(\"Region\").Orientation = xlRowField\n"                                            \
          "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"                                        \
          "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"

// Sales on six dates at E1 by date: two each in January, May and September of 2023 and 2024
// (10, 20, ... 60), the dates in the rows of a compact table.
#define BY_DATE                                                                                              \
    "Dim pc As PivotCache, pt As PivotTable, i As Long\n"                                                    \
    "Range(\"A1:B1\").Value = Array(\"Date\", \"Sales\")\n"                                                \
    "For i = 0 To 5\n"                                                                                       \
    "    Cells(i + 2, 1).Value = DateSerial(2023 + (i Mod 2), 1 + (i \\ 2) * 4, 10 + i)\n"                      \
    "    Cells(i + 2, 2).Value = (i + 1) * 10\n"                                                             \
    "Next\n"                                                                                                 \
    "Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range(\"A1:B7\"))\n"     \
    "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E1\"), TableName:=\"ByDate\")\n"                 \
    "pt.PivotFields(\"Date\").Orientation = xlRowField\n"                                                    \
    "pt.AddDataField pt.PivotFields(\"Sales\"), \"Total Sales\", xlSum\n"

#define CACHE_PART "\"xl/pivotCache/pivotCacheDefinition1.xml\""

#define PIVOT_PART "\"xl/pivotTables/pivotTable1.xml\""
#define STRINGS "\"xl/sharedStrings.xml\""
#define SHEET_PART "\"xl/worksheets/sheet1.xml\""
#define CHART "InStr(ChartXml(), "
// A chart over the whole table, made before a later change of its layout.
#define CHARTED                                                                                              \
    "Dim ch As Chart, v, x\nSet ch = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart\n"           \
    "ch.SetSourceData pt.TableRange1\n"
// A number cell of the saved sheet; a cell the saved sheet has not.
#define SAVED_NUMBER(cell, number)                                                                           \
    "InStr(Mid(PartText(" SHEET_PART "), InStr(PartText(" SHEET_PART "), \"<c r=\"\"" cell                   \
    "\"\"\"), 50), \"<v>" number "</v>\") > 0"
#define NO_SAVED_CELL(cell) "NoSavedValue(" SHEET_PART ", \"" cell "\")"

// Revenue summed and counted by region at `cell`: several data fields side by
// side without a column field, headed by the captions alone.
#define TWO_DATA_FIELDS(cell)                                                                                \
    "Set pt = pc.CreatePivotTable(Range(\"" cell                                                             \
    "\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"                                            \
    "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"                                \
    "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
#define LOCATION(ref)                                                                                        \
    "PartHas(" PIVOT_PART ", \"<location ref=\"\"" ref                                                       \
    "\"\" firstHeaderRow=\"\"0\"\" firstDataRow=\"\"1\"\"\")"

const MemberCase kCases[] = {
    // A cache whose source is given as Address(External:=True) writes it, with the workbook ahead
    // ("[Book1.xlsx]Data!$A$1:$C$7", quoted with the sheet where they need it), or as a formula
    // ("=Data!A1:C7"): it failed with 9 "Subscript out of range".
    {"PivotCaches_CreateFromAnExternalAddress",
     "Range(\"A1:C1\").Value = Array(\"Region\", \"Product\", \"Revenue\")\n"
     "Range(\"A2:C2\").Value = Array(\"East\", \"Pen\", 10): Range(\"A3:C3\").Value = Array(\"West\", \"Pen\", 20)\n"
     "ActiveSheet.Name = \"My data\"\nDim pt As PivotTable, other As PivotTable\n"
     "Set pt = ActiveWorkbook.PivotCaches.Create(xlDatabase, Range(\"A1\").CurrentRegion.Address(External:=True))"
     ".CreatePivotTable(Range(\"E3\"))\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
     "Set other = ActiveWorkbook.PivotCaches.Create(xlDatabase, \"='My data'!A1:C3\").CreatePivotTable(Range(\"H3\"))\n"
     "other.AddDataField other.PivotFields(\"Revenue\")\n"
     "Probe = (Range(\"A1:C3\").Address(External:=True) = \"'[\" & ActiveWorkbook.Name & \"]My data'!$A$1:$C$3\") & "
     "\" \" & Range(\"F6\").Value & \" \" & Range(\"H4\").Value",
     "True 30 30", ""},
    // A field's top items by a data field (438 before, so "the top two regions" failed): the table
    // shows them and totals them, and the saved definition holds Excel's count filter, so Excel's
    // refresh shows the same; the field's bottom items in a With block, ranked by DataFields(1), stay
    // so when a column field comes after.
    {"PivotFilters_TopCountOfAField",
     BY_REGION "pt.PivotFields(\"Region\").PivotFilters.Add2 Type:=xlTopCount, "
               "DataField:=pt.PivotFields(\"Sum of Revenue\"), Value1:=2\n"
               "Probe = Range(\"E4\").Value & \" \" & Range(\"E5\").Value & \" \" & Range(\"E6\").Value & \" \" & "
               "Range(\"F6\").Value",
     "East West Grand Total 170",
     "PartHas(" PIVOT_PART ", \"<filter fld=\"\"0\"\" type=\"\"count\"\" evalOrder=\"\"-1\"\" id=\"\"1\"\" "
     "iMeasureFld=\"\"0\"\"><autoFilter ref=\"\"A1\"\"><filterColumn colId=\"\"0\"\"><top10 val=\"\"2\"\" "
     "filterVal=\"\"2\"\"/>\")"},
    {"PivotFilters_BottomCountInAWithBlock",
     BY_REGION "With pt.PivotFields(\"Region\")\n    .PivotFilters.Add2 xlBottomCount, pt.DataFields(1), 2\nEnd With\n"
               "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
               "Probe = Range(\"E5\").Value & \" \" & Range(\"E6\").Value & \" \" & Range(\"E7\").Value",
     "North West Grand Total", "PartHas(" PIVOT_PART ", \"<top10 top=\"\"0\"\" val=\"\"2\"\"\")"},
    // The older AutoShow likewise, and xlManual shows every item again (no filter saved); label and
    // value filters fail naming the member.
    {"PivotField_AutoShowTopItemsAndAllAgain",
     BY_REGION "pt.PivotFields(\"Region\").AutoShow xlAutomatic, xlBottom, 1, \"Sum of Revenue\"\n"
               "Probe = Range(\"E4\").Value & \" \" & Range(\"F5\").Value\n"
               "pt.PivotFields(\"Region\").AutoShow xlManual\n"
               "Probe = Probe & \" | \" & Range(\"E6\").Value & \" \" & Range(\"F7\").Value",
     "North 40 | West 210", "InStr(PartText(" PIVOT_PART "), \"<filters\") = 0"},
    {"PivotFilters_LabelFilterFails",
     BY_REGION "pt.PivotFields(\"Region\").PivotFilters.Add2 Type:=xlCaptionContains, Value1:=\"st\"\nProbe = 1",
     "fails: PivotFilters.Add: this Type of filter is not supported on this engine", ""},
    // Sheet.PivotTables.Add(PivotCache, TableDestination, TableName), also of a cache made in its
    // arguments and as a statement, makes the table as CreatePivotTable does (the engine's
    // collection has no Add: 423).
    {"PivotTables_AddOfTheSheet",
     "Range(\"A1:C1\").Value = Array(\"Rep\", \"Region\", \"Sales\")\n"
     "Range(\"A2:C2\").Value = Array(\"Joe\", \"East\", 10): Range(\"A3:C3\").Value = Array(\"Moe\", "
     "\"West\", 20)\nRange(\"A4:C4\").Value = Array(\"Joe\", \"West\", 30)\n"
     "Dim ws As Worksheet, pc As PivotCache, pt As PivotTable\nSet ws = Worksheets.Add(After:=Sheets(1))\n"
     "ws.Name = \"Pivot\"\nSet pc = ThisWorkbook.PivotCaches.Create(xlDatabase, Sheets(1).Range(\"A1:C4\"))\n"
     "Set pt = ws.PivotTables.Add(PivotCache:=pc, TableDestination:=ws.Range(\"A3\"), TableName:=\"ByRep\")\n"
     "pt.AddFields RowFields:=\"Rep\"\npt.AddDataField pt.PivotFields(\"Sales\"), \"Sum of Sales\", xlSum\n"
     "ws.PivotTables.Add ThisWorkbook.PivotCaches.Create(xlDatabase, Sheets(1).Range(\"A1:C4\")), "
     "\"Pivot!R3C5\", \"ByRegion\"\n"
     "ws.PivotTables(\"ByRegion\").AddFields RowFields:=\"Region\"\n"
     "ws.PivotTables(\"ByRegion\").AddDataField ws.PivotTables(\"ByRegion\").PivotFields(\"Sales\"), "
     "\"Sum of Sales\", xlSum\n"
     "Probe = pt.Name & \" \" & pt.TableRange1.Address & \" \" & ws.Range(\"B4\").Value & \" \" & "
     "ws.PivotTables(\"ByRegion\").TableRange1.Address & \" \" & ws.Range(\"F5\").Value",
     "ByRep $A$3:$B$6 40 $E$3:$F$6 50",
     "V(\"Pivot\", \"B4\") = 40 And V(\"Pivot\", \"E5\") = \"West\""},
    // Charts over a pivot table's cells are its pivot charts: bound to it, without the grand total.
    // The recorder's way: the source and destination as R1C1 text, the table
    // made by a statement and found by name before it has fields (the engine's
    // Range of the text failed with 91, the statement's named arguments with
    // 449, and a table without fields was not there to find).
    {"PivotTable_MadeAsTheRecorderWritesIt",
     "Range(\"A1:C1\").Value = Array(\"Rep\", \"Region\", \"Sales\")\n"
     "Range(\"A2:C2\").Value = Array(\"Joe\", \"East\", 10): Range(\"A3:C3\").Value = Array(\"Moe\", "
     "\"West\", 20)\n"
     "Range(\"A4:C4\").Value = Array(\"Joe\", \"West\", 30)\nSheets.Add\nActiveSheet.Name = \"Pivot\"\n"
     "ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=\"Sheet1!R1C1:R4C3\", "
     "Version:=6)."
     "CreatePivotTable TableDestination:=\"Pivot!R3C1\", TableName:=\"PivotTable1\", DefaultVersion:=6\n"
     "Sheets(\"Pivot\").Select\nWith ActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Rep\")\n"
     "    .Orientation = xlRowField\n    .Position = 1\nEnd With\n"
     "ActiveSheet.PivotTables(\"PivotTable1\").AddDataField "
     "ActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Sales\"), "
     "\"Sum of Sales\", xlSum\n"
     "Probe = ActiveSheet.PivotTables(\"PivotTable1\").TableRange1.Address & \" \" & Range(\"B4\").Value",
     "$A$3:$B$6 40", "V(\"Pivot\", \"B4\") = 40 And V(\"Pivot\", \"A6\") = \"Grand Total\""},
    // GetPivotData: the cell of a total by its items (any case), the grand total for none, the data
    // field by its caption or its source's name, also of a table found on the sheet and its value
    // joined to text (the engine's tables had no GetPivotData: 423; reading the value of a table
    // found on the sheet did not compile); an item the table does not show fails with 1004.
    {"PivotTable_GetPivotData",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"P\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
           "Probe = pt.GetPivotData(\"Sum of Revenue\", \"Region\", \"East\").Value & \" \" & "
           "pt.GetPivotData(\"Revenue\", \"region\", \"west\", \"Product\", \"Ink\").Address & \" \" & "
           "pt.GetPivotData(\"Sum of Revenue\").Value & \" \" & pt.GetPivotData(\"Sum of Revenue\", \"Product\", "
           "\"Pen\").Value\n"
           "Probe = Probe & \" \" & ActiveSheet.PivotTables(\"P\").GetPivotData(\"Sum of Revenue\", \"Region\", "
           "\"North\").Value\n"
           "On Error Resume Next\nDim cell As Range\n"
           "Set cell = pt.GetPivotData(\"Sum of Revenue\", \"Region\", \"South\")\nProbe = Probe & \" \" & Err.Number",
     "90 $F$7 210 80 40 1004", ""},
    {"PivotTable_GetPivotDataOfSeveralDataFieldsFails",
     BY_REGION "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Count of Revenue\", xlCount\n"
               "Probe = pt.GetPivotData(\"Count of Revenue\", \"Region\", \"East\").Value",
     "fails: PivotTable.GetPivotData of a table of several data fields", ""},
    // The field that places several data fields (438 before), as the recorder writes it after
    // dragging "Values" after the column field: in columns, where they stand.
    {"PivotTable_DataPivotFieldInColumnsAsRecorded",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"P\")\n"
           "pt.AddFields RowFields:=\"Region\", ColumnFields:=\"Product\"\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
           "With ActiveSheet.PivotTables(\"P\").DataPivotField\n    .Orientation = xlColumnField\n"
           "    .Position = 2\nEnd With\n"
           "Probe = pt.TableRange1.Address & \" \" & pt.DataPivotField.Orientation & \" \" & Range(\"F6\").Value",
     "$E$3:$K$9 2 30", ""},
    {"PivotTable_DataPivotFieldInRowsFails",
     SALES TWO_DATA_FIELDS("E3") "pt.DataPivotField.Orientation = xlRowField\nProbe = 1",
     "fails: DataPivotField.Orientation other than xlColumnField", ""},
    // The row and column areas of a table (423 before): a grid's row field header and regions down
    // to the grand total, its column field header and products across to the grand total; a table
    // without column fields has no column area.
    {"PivotTable_RowRangeAndColumnRange",
     GRID "Probe = pt.RowRange.Address & \" \" & pt.ColumnRange.Address & \" \" & pt.RowRange.Rows.Count - 1\n"
          "Set pt = pc.CreatePivotTable(Range(\"K3\"), \"ByRegion\")\n"
          "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
          "Probe = Probe & \" \" & pt.RowRange.Address",
     "$E$4:$E$8 $F$3:$H$4 4 $K$3:$K$7", ""},
    // A row field's items and header (DataRange, LabelRange), and a column field's, as Excel
    // places them: the items without the grand total, the compact table's "Row Labels" and
    // "Column Labels" cells (the engine's fields have neither: 438).
    {"PivotField_DataRangeAndLabelRange",
     GRID "Probe = pt.PivotFields(\"Region\").DataRange.Address & \" \" & pt.PivotFields(\"Region\").LabelRange.Address & "
          "\" \" & pt.PivotFields(\"Product\").DataRange.Address & \" \" & pt.PivotFields(\"Product\").LabelRange.Address",
     "$E$5:$E$7 $E$4 $F$4:$G$4 $F$3", ""},
    // Dates grouped by month as generated code groups them (the engine's Range.Group outlines
    // cells and refused the arguments: 448): the months summed, the field's items the months,
    // saved as Excel's group of the cache field.
    {"PivotField_DatesGroupedByMonth",
     BY_DATE "pt.PivotFields(\"Date\").DataRange.Cells(1).Group Start:=True, End:=True, "
             "Periods:=Array(False, False, False, False, True, False, False)\n"
             "Probe = Range(\"E1\").Value & \"|\" & Range(\"E2\").Value & \" \" & Range(\"F2\").Value & \"|\" & "
             "Range(\"E3\").Value & \" \" & Range(\"F3\").Value & \"|\" & Range(\"E4\").Value & \" \" & Range(\"F4\").Value & "
             "\"|\" & Range(\"E5\").Value & \" \" & Range(\"F5\").Value & \"|\" & pt.PivotFields(\"Date\").DataRange.Address",
     "Row Labels|Jan 30|May 70|Sep 110|Grand Total 210|$E$2:$E$4",
     "PartHas(" CACHE_PART ", \"<rangePr groupBy=\"\"months\"\"\")"},
    // Grouped through the field's cells before the table has a data field, and so any cells (1004 "no
    // data field yet" before), and through its header in a With block over the field.
    {"PivotField_DatesGroupedBeforeTheDataField",
     "Dim pc As PivotCache, pt As PivotTable, pf As PivotField, i As Long\n"
     "Range(\"A1:B1\").Value = Array(\"Date\", \"Sales\")\n"
     "For i = 0 To 5\n    Cells(i + 2, 1).Value = DateSerial(2023 + (i Mod 2), 1 + (i \\ 2) * 4, 10 + i)\n"
     "    Cells(i + 2, 2).Value = (i + 1) * 10\nNext\n"
     "Set pc = ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:=Range(\"A1:B7\"))\n"
     "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E1\"))\nSet pf = pt.PivotFields(\"Date\")\n"
     "pf.Orientation = xlRowField\n"
     "pf.DataRange.Cells(1).Group Start:=True, End:=True, Periods:=Array(False, False, False, False, True, False, False)\n"
     "pt.AddDataField pt.PivotFields(\"Sales\"), \"Total Sales\", xlSum\ns = Range(\"E3\").Value & \" \" & Range(\"F3\").Value\n"
     "With pf\n    .LabelRange.Group Start:=True, End:=True, Periods:=Array(False, False, False, False, True, False, True)\nEnd With\n"
     "Probe = s & \"|\" & Range(\"E1\").Value & \" \" & Range(\"E2\").Value & \" \" & Range(\"F2\").Value",
     "May 70|Years 2023 Jan", "PartHas(" CACHE_PART ", \"groupBy=\"\"years\"\"\")"},
    // By years and months, grouped by the recorder's Range.Group on the table's first item: the
    // years a field of their own before the months; the groups stay through later changes made
    // through the macro's own table and through the sheet's (each lays the table out anew).
    {"PivotField_DatesGroupedByYearsAndMonths",
     BY_DATE "Range(\"E2\").Group Start:=True, End:=True, Periods:=Array(False, False, False, False, True, False, True)\n"
             "pt.TableStyle2 = \"PivotStyleMedium9\"\n"
             "ActiveSheet.PivotTables(\"ByDate\").PivotFields(\"Total Sales\").NumberFormat = \"#,##0\"\n"
             "Probe = Range(\"E1\").Value & \" \" & Range(\"F1\").Value & \"|\" & Range(\"E2\").Value & \" \" & Range(\"F2\").Value & "
             "\" \" & Range(\"G2\").Value & \"|\" & Range(\"F4\").Value & \" \" & Range(\"G4\").Text & \"|\" & Range(\"E5\").Value & "
             "\" \" & Range(\"F5\").Value & \"|\" & Range(\"G8\").Text & \"|\" & pt.PivotFields(\"Date\").DataRange.Address",
     "Years Date|2023 Jan 10|Sep 50|2024 Jan|210|$F$2:$F$7",
     "PartHas(" CACHE_PART ", \"<rangePr groupBy=\"\"months\"\"\") And PartHas(" CACHE_PART ", \"groupBy=\"\"years\"\"\")"},
    // The source fields as a collection and by place, as generated code walks them to set every field
    // up (`PivotFields` without a name failed with 449, by place it looked for a field named "2").
    {"PivotFields_AsACollectionAndByPlace",
     BY_REGION "Dim f, s As String\nFor Each f In pt.PivotFields\n    s = s & f.Name & \":\" & f.Orientation & \",\"\nNext f\n"
               "pt.PivotFields(2).Orientation = xlColumnField\n"
               "Probe = pt.PivotFields.Count & \"|\" & s & \"|\" & pt.ColumnFields(1).Name & \"|\" & Range(\"F4\").Value",
     "3|Region:1,Product:0,Revenue:0,|Product|Ink", ""},
    // Grouping elsewhere fails as Excel's does; numbers in bands are not grouped here.
    {"PivotField_GroupOutsideATableFails",
     "Range(\"A1:A3\").Value = 1\nRange(\"A1:A3\").Group Start:=True, End:=True, Periods:=Array(False, False, False, False, True, False, False)",
     "fails: Group method of Range class failed: $A$1:$A$3 is in no pivot table", ""},
    // A second Group on the same table, outside its fields' items, fails as the first would.
    {"PivotField_GroupOutsideTheFieldsAfterAGroupFails",
     BY_DATE "Range(\"E2\").Group Start:=True, End:=True, Periods:=Array(False, False, False, False, True, False, False)\n"
             "Range(\"F3\").Group Start:=True, End:=True, Periods:=Array(False, False, False, False, False, False, True)",
     "fails: Group method of Range class failed: $F$3 holds no row or column field's items", ""},
    {"PivotField_GroupOfNumbersFails",
     BY_DATE "Range(\"E2\").Group Start:=0, End:=100, By:=10",
     "fails: Range.Group of numbers in a pivot table is not supported on this engine", ""},
    {"PivotTable_ColumnRangeOfNoColumnFieldsFails", BY_REGION "Probe = pt.ColumnRange.Address",
     "fails: PivotTable.ColumnRange: the table has no column fields", ""},
    // The format a macro gives the values (DataBodyRange.NumberFormat) stays through later layouts,
    // a sort and a style (each laid the table out anew in General), and the data field reads it; a
    // data field without a format reads General.
    {"PivotTable_DataBodyFormatKeptThroughLayouts",
     GRID "Probe = pt.DataFields(1).NumberFormat\npt.DataBodyRange.NumberFormat = \"#,##0.00\"\n"
          "pt.RowAxisLayout xlTabularRow\npt.TableStyle2 = \"PivotStyleMedium9\"\n"
          "pt.PivotFields(\"Region\").AutoSort xlDescending, \"Sum of Revenue\"\n"
          "Probe = Probe & \" \" & Range(\"F5\").NumberFormat & \" \" & Range(\"H8\").NumberFormat & \" \" & "
          "pt.DataFields(1).NumberFormat",
     "General #,##0.00 #,##0.00 #,##0.00", "NumFmt(\"Sheet1\", \"F5\") = \"#,##0.00\""},
    // AddFields: the roles given at once, by name or in arrays; a second call replaces them
    // (the engine's tables had no AddFields: 423).
    {"PivotTable_AddFields",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"P\")\n"
           "pt.AddFields RowFields:=\"Region\", ColumnFields:=\"Product\"\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
           "Probe = pt.TableRange1.Address & \" \" & pt.PivotFields(\"Product\").Orientation & \" \"\n"
           "pt.AddFields Array(\"Product\")\n"
           "Probe = Probe & pt.PivotFields(\"Region\").Orientation & pt.PivotFields(\"Product\").Orientation "
           "& \" \" & "
           "pt.TableRange1.Address & \" \" & Range(\"F5\").Value",
     "$E$3:$H$8 2 01 $E$3:$F$6 80", "V(\"Sheet1\", \"F5\") = 80 And V(\"Sheet1\", \"E4\") = \"Ink\""},
    // What assistants write around a layout: ManualUpdate, the roles' fields as collections, the
    // items looped over to hide some, a data field's caption, the style's banded rows (the engine's
    // tables had none of these: 423 or 449, and Caption read "").
    {"PivotTable_FieldsItemsAndStripes",
     SALES
     "Dim pi As PivotItem, pf As PivotField, names As String\n"
     "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"P\")\npt.ManualUpdate = True\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\npt.ManualUpdate = False\n"
     "pt.TableStyle2 = \"PivotStyleMedium9\"\npt.ShowTableStyleRowStripes = True\n"
     "For Each pi In pt.PivotFields(\"Region\").PivotItems\n"
     "    If pi.Name = \"North\" Then pi.Visible = False\nNext pi\n"
     "For Each pf In pt.RowFields\n    names = names & pf.Name\nNext pf\n"
     "Probe = names & \" \" & pt.RowFields.Count & pt.ColumnFields.Count & \" \" & "
     "pt.PivotFields(\"Region\").PivotItems.Count & pt.PivotFields(\"Region\").PivotItems(1).Name & \" \" & "
     "pt.DataFields(1).Caption & \" \" & pt.ShowTableStyleRowStripes & pt.ShowTableStyleColumnStripes & \" "
     "\" & "
     "pt.TableRange1.Address",
     "Region 10 3East Sum of Revenue TrueFalse $E$3:$F$6",
     "PartHas(" PIVOT_PART ", \"showRowStripes=\"\"1\"\"\") And PartHas(" PIVOT_PART
     ", \"showColStripes=\"\"0\"\"\") And "
     "PartHas(" PIVOT_PART ", \"PivotStyleMedium9\") And Not PartHas(\"docProps/custom.xml\", \"OrvPivot\")"},
    {"PivotChart_AddChart2OverTableRange1",
     BY_REGION "ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart.SetSourceData pt.TableRange1\n"
               "Probe = ActiveSheet.ChartObjects.Count & \" \" & pt.TableRange1.Address",
     "1 $E$3:$F$7",
     "ChartCount(\"Sheet1\") = 1 And " CHART
     "\"<c:pivotSource><c:name>[saved.xlsx]Sheet1!PivotTable1<\") > 0 And " CHART
     "\"<c:fmtId val=\"\"0\"\"/></c:pivotSource>\") > 0 And " CHART
     "\"<c:f>Sheet1!$E$4:$E$6</c:f>\") > 0 And " CHART "\"<c:f>Sheet1!$F$4:$F$6</c:f>\") > 0 And " CHART
     "\"Grand Total\") = 0 And " CHART "\">210<\") = 0 And "
     "PartHas(" PIVOT_PART ", \" chartFormat=\"\"1\"\"\")"},
    {"PivotChart_ColumnItemsAreTheSeriesWithoutTheTotal",
     GRID "Dim co As ChartObject\nSet co = ActiveSheet.ChartObjects.Add(300, 150, 360, 220)\n"
          "co.Chart.ChartType = xlColumnClustered\nco.Chart.SetSourceData Source:=pt.TableRange1\n"
          "Probe = pt.TableRange1.Address",
     "$E$3:$H$8",
     "(Len(ChartXml()) - Len(Replace(ChartXml(), \"<c:ser>\", \"\"))) / 7 = 2 And " CHART
     "\"<c:f>Sheet1!$F$5:$F$7</c:f>\") > 0 And " CHART "\"<c:f>Sheet1!$G$5:$G$7</c:f>\") > 0 And " CHART
     "\"<c:f>Sheet1!$E$5:$E$7</c:f>\") > 0 And " CHART
     "\"<c:tx><c:strRef><c:f>Sheet1!$F$4</c:f>\") > 0 And " CHART "\"$H$\") = 0 And " CHART
     "\"Grand Total\") = 0 And " CHART "\"[saved.xlsx]Sheet1!Grid\") > 0"},
    {"PivotChart_OnASheetNamedWithABlank",
     SALES "Dim ws As Worksheet\nSet ws = Worksheets.Add\nws.Name = \"By Region\"\n"
           "Set pt = pc.CreatePivotTable(ws.Range(\"A3\"), \"RegionTotals\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"
           "ws.Shapes.AddChart2(201, xlColumnClustered).Chart.SetSourceData pt.TableRange1\n"
           "Probe = ws.ChartObjects.Count & \" \" & pt.TableRange1.Address",
     "1 $A$3:$B$7",
     CHART "\"<c:name>[saved.xlsx]By Region!RegionTotals</c:name>\") > 0 And " CHART
           "\"<c:f>&apos;By Region&apos;!$B$4:$B$6</c:f>\") > 0 And " CHART "\"Grand Total\") = 0"},
    {"PivotChart_ChartOverTheSourceStaysPlain",
     BY_REGION "ActiveSheet.ChartObjects.Add(300, 150, 360, 220).Chart.SetSourceData Range(\"B1:C7\")\n"
               "Probe = ActiveSheet.ChartObjects.Count",
     "1",
     "ChartCount(\"Sheet1\") = 1 And " CHART "\"pivotSource\") = 0 And " CHART "\"$C$2:$C$7\") > 0 And "
     "Not PartHas(" PIVOT_PART ", \"chartFormat=\")"},

    // In the open workbook too: the series, names and categories of the saved pivot chart.
    {"PivotChart_OpenWorkbookSeriesAreTheTablesColumns",
     BY_REGION "Dim ch As Chart, v, x\n"
               "Set ch = ActiveSheet.Shapes.AddChart2(201, xlColumnClustered).Chart\n"
               "ch.SetSourceData pt.TableRange1\n"
               "v = ch.SeriesCollection(1).Values: x = ch.SeriesCollection(1).XValues\n"
               "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
               "(UBound(v) - LBound(v) + 1) & \" \" & v(LBound(v)) & \"-\" & v(UBound(v)) & \" \" & "
               "x(LBound(x)) & \"-\" & x(UBound(x)) & \" \" & ch.HasPivotFields & \" \" & "
               "ch.PivotLayout.PivotTable.Name",
     "1 Sum of Revenue 3 90-80 East-West True PivotTable1", ""},
    {"PivotChart_OpenWorkbookColumnItemsNameTheSeries",
     GRID "Dim ch As Chart, v\nSet ch = ActiveSheet.ChartObjects.Add(300, 150, 360, 220).Chart\n"
          "ch.ChartType = xlColumnClustered\nch.SetSourceData Source:=pt.TableRange1\n"
          "v = ch.SeriesCollection(2).Values\n"
          "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
          "ch.SeriesCollection(2).Name & \" \" & (UBound(v) - LBound(v) + 1) & \" \" & v(UBound(v)) & "
          "\" \" & ch.HasPivotFields & \" \" & ch.PivotLayout.PivotTable.Name & \" \" & "
          "ch.PivotLayout.PivotTable.TableRange1.Address",
     "2 Ink Pen 3 20 True Grid $E$3:$H$8", ""},
    {"PivotChart_HasPivotFieldsInWith",
     GRID "With ActiveSheet.ChartObjects.Add(300, 150, 360, 220).Chart\n.SetSourceData pt.TableRange1\n"
          "Probe = .HasPivotFields & \" \" & .PivotLayout.PivotTable.Name\nEnd With",
     "True Grid", ""},
    {"PivotChart_SeveralRowFieldsFail",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.PivotFields(\"Product\").Orientation = xlRowField\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
     "ActiveSheet.ChartObjects.Add(300, 150, 360, 220).Chart.SetSourceData pt.TableRange1\nProbe = 1",
     "fails: Chart.SetSourceData on a pivot table of several row fields", ""},
    {"PivotChart_ChartOverTheSourceHasNoPivotFields",
     BY_REGION "Dim ch As Chart\nSet ch = ActiveSheet.ChartObjects.Add(300, 150, 360, 220).Chart\n"
               "ch.SetSourceData Range(\"B1:C7\")\n"
               "Probe = ch.HasPivotFields & \" \" & (ch.PivotLayout Is Nothing) & \" \" & "
               "ch.SeriesCollection(1).Name",
     "False True Revenue", ""},

    // A pivot chart follows every later change of its table's layout, as Excel's does.
    {"PivotChart_FollowsASecondDataField",
     BY_REGION CHARTED "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
                       "v = ch.SeriesCollection(2).Values\n"
                       "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
                       "ch.SeriesCollection(2).Name & \" \" & (UBound(v) - LBound(v) + 1) & \" \" & "
                       "v(LBound(v)) & \"-\" & v(UBound(v))",
     "2 Sum of Revenue Orders 3 3-2",
     CHART "\"<c:f>Sheet1!$F$4:$F$6</c:f>\") > 0 And " CHART "\"<c:f>Sheet1!$G$4:$G$6</c:f>\") > 0 And " CHART
           "\"<c:tx><c:strRef><c:f>Sheet1!$G$3</c:f>\") > 0 And " CHART "\"$7\") = 0 And " CHART
           "\"[saved.xlsx]Sheet1!PivotTable1\") > 0"},
    {"PivotChart_FollowsANewColumnField",
     BY_REGION CHARTED "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
                       "v = ch.SeriesCollection(2).Values: x = ch.SeriesCollection(1).XValues\n"
                       "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
                       "ch.SeriesCollection(2).Name & \" \" & (UBound(v) - LBound(v) + 1) & \" \" & "
                       "v(UBound(v)) & \" \" & x(LBound(x)) & \"-\" & x(UBound(x))",
     "2 Ink Pen 3 20 East-West",
     "(Len(ChartXml()) - Len(Replace(ChartXml(), \"<c:ser>\", \"\"))) / 7 = 2 And " CHART
     "\"<c:f>Sheet1!$F$5:$F$7</c:f>\") > 0 And " CHART "\"<c:f>Sheet1!$G$5:$G$7</c:f>\") > 0 And " CHART
     "\"<c:f>Sheet1!$E$5:$E$7</c:f>\") > 0 And " CHART
     "\"<c:tx><c:strRef><c:f>Sheet1!$F$4</c:f>\") > 0 And " CHART "\"$H$\") = 0 And " CHART
     "\"Grand Total\") = 0 And " CHART "\"<c:barDir val=\"\"col\"\"/>\") > 0"},
    // Other row items: the table and its chart shrink to two items.
    {"PivotChart_FollowsARowFieldOfOtherItems",
     BY_REGION CHARTED "pt.PivotFields(\"Region\").Orientation = xlHidden\n"
                       "pt.PivotFields(\"Product\").Orientation = xlRowField\n"
                       "v = ch.SeriesCollection(1).Values: x = ch.SeriesCollection(1).XValues\n"
                       "Probe = ch.SeriesCollection.Count & \" \" & (UBound(v) - LBound(v) + 1) & \" \" & "
                       "v(LBound(v)) & \"-\" & v(UBound(v)) & \" \" & x(LBound(x)) & \"-\" & x(UBound(x)) & "
                       "\" \" & pt.TableRange1.Address",
     "1 2 130-80 Ink-Pen $E$3:$F$6",
     CHART "\"<c:f>Sheet1!$F$4:$F$5</c:f>\") > 0 And " CHART "\"<c:f>Sheet1!$E$4:$E$5</c:f>\") > 0 And " CHART
           "\"$6\") = 0 And " CHART "\"East\") = 0"},
    // Layouts the chart cannot show fail, naming the member that made them.
    {"PivotChart_SecondRowFieldFailsNamingTheOrientation",
     BY_REGION CHARTED "pt.PivotFields(\"Product\").Orientation = xlRowField\nProbe = 1",
     "fails: PivotField.Orientation on a pivot table of several row fields", ""},
    {"PivotChart_LastDataFieldRemovedFails",
     BY_REGION CHARTED "pt.PivotFields(\"Sum of Revenue\").Orientation = xlHidden\nProbe = 1",
     "fails: PivotField.Orientation leaving a pivot table without data fields", ""},
    // Each chart follows its own table only, on its sheet or another.
    {"PivotChart_TwoTablesOnOneSheetEachFollowed",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"ByRegion\")\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
     "Dim pt2 As PivotTable, c1 As Chart, c2 As Chart, v\n"
     "Set pt2 = pc.CreatePivotTable(Range(\"E12\"), \"ByProduct\")\n"
     "pt2.PivotFields(\"Product\").Orientation = xlRowField\npt2.AddDataField pt2.PivotFields(\"Revenue\")\n"
     "Set c1 = ActiveSheet.ChartObjects.Add(300, 10, 300, 200).Chart\nc1.SetSourceData pt.TableRange1\n"
     "Set c2 = ActiveSheet.ChartObjects.Add(300, 250, 300, 200).Chart\nc2.SetSourceData pt2.TableRange1\n"
     "pt2.PivotFields(\"Region\").Orientation = xlColumnField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
     "v = c2.SeriesCollection(1).Values\n"
     "Probe = c1.SeriesCollection.Count & \" \" & c1.SeriesCollection(2).Name & \" \" & "
     "c2.SeriesCollection.Count & \" \" & c2.SeriesCollection(1).Name & \" \" & v(LBound(v)) & \"-\" & "
     "v(UBound(v)) & \" \" & c1.PivotLayout.PivotTable.Name & \" \" & c2.PivotLayout.PivotTable.Name",
     "2 Orders 3 East 30-60 ByRegion ByProduct",
     "ChartCount(\"Sheet1\") = 2 And InStr(ChartXmlAt(1), \"]Sheet1!ByRegion<\") > 0 And "
     "InStr(ChartXmlAt(1), \"<c:f>Sheet1!$G$4:$G$6</c:f>\") > 0 And "
     "InStr(ChartXmlAt(2), \"]Sheet1!ByProduct<\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:f>Sheet1!$F$14:$F$15</c:f>\") > 0 And "
     "InStr(ChartXmlAt(2), \"<c:f>Sheet1!$H$14:$H$15</c:f>\") > 0 And InStr(ChartXmlAt(2), \"$I$\") = 0"},
    {"PivotChart_OnAnotherSheetFollows",
     BY_REGION "Dim ch As Chart, ws As Worksheet\nSet ws = Worksheets.Add\n"
               "Set ch = ws.ChartObjects.Add(10, 10, 300, 200).Chart\nch.SetSourceData pt.TableRange1\n"
               "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
               "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(2).Name",
     "2 Pen",
     CHART "\"<c:f>Sheet1!$G$5:$G$7</c:f>\") > 0 And " CHART "\"[saved.xlsx]Sheet1!PivotTable1\") > 0"},

    // The saved definition: Excel's compact layout, its headers and captions.
    {"PivotTable_CompactLayoutWithExcelsHeaders", GRID "Probe = pt.TableRange2.Address", "$E$3:$H$8",
     "Not PartHas(" PIVOT_PART ", \"compact=\"\"0\"\"\") And Not PartHas(" PIVOT_PART
     ", \"compactData=\"\"0\"\"\") And "
     "PartHas(" PIVOT_PART ", \" outline=\"\"1\"\"\") And "
     "PartHas(" PIVOT_PART ", \" rowHeaderCaption=\"\"Row Labels\"\"\") And "
     "PartHas(" PIVOT_PART ", \" colHeaderCaption=\"\"Column Labels\"\"\") And "
     "PartHas(" STRINGS ", \">Row Labels<\") And PartHas(" STRINGS ", \">Column Labels<\") And "
     "V(\"Sheet1\", \"E3\") = \"Sum of Revenue\" And V(\"Sheet1\", \"F3\") = \"Column Labels\" And "
     "V(\"Sheet1\", \"E4\") = \"Row Labels\" And V(\"Sheet1\", \"F4\") = \"Ink\" And "
     "V(\"Sheet1\", \"H8\") = 210"},
    {"PivotTable_AddDataFieldCaptionByDefault",
     BY_REGION "Probe = pt.PivotFields(\"Sum of Revenue\").Name & \" \" & pt.TableRange1.Address",
     "Sum of Revenue $E$3:$F$7",
     "PartHas(" PIVOT_PART
     ", \"<dataField name=\"\"Sum of Revenue\"\" fld=\"\"2\"\" subtotal=\"\"sum\"\"\") And "
     "PartHas(" PIVOT_PART ", \"<location ref=\"\"E3:F7\"\"\") And Not PartHas(" PIVOT_PART
     ", \"colHeaderCaption\") And "
     "PartHas(" STRINGS ", \">Sum of Revenue<\") And PartHas(" STRINGS ", \">Grand Total<\") And "
     // Reopened, the engine lays the table out anew: under Excel's headers, in the same cells.
     "V(\"Sheet1\", \"E3\") = \"Row Labels\" And V(\"Sheet1\", \"F3\") = \"Sum of Revenue\" And "
     "V(\"Sheet1\", \"E4\") = \"East\" And V(\"Sheet1\", \"E7\") = \"Grand Total\" And "
     "V(\"Sheet1\", \"F7\") = 210 And IsEmpty(V(\"Sheet1\", \"E8\")) And "
     "Sh(\"Sheet1\").getDataPilotTables().getByIndex(0).getOutputRangeByType(0).EndRow = 6"},
    // AddDataField by Excel's argument names, as a statement and for its field (448: the class's
    // method could not take Caption:= and Function:=).
    {"PivotTable_AddDataFieldByArgumentNames",
     SALES "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E3\"), TableName:=\"Named\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField Field:=pt.PivotFields(\"Revenue\"), Caption:=\"Total revenue\", Function:=xlSum\n"
           "With pt\n    Set df = .AddDataField(Function:=xlCount, Field:=.PivotFields(\"Product\"))\nEnd With\n"
           "Probe = pt.DataFields(1).Caption & \" | \" & df.Caption",
     "Total revenue | Count of Product",
     "PartHas(" PIVOT_PART ", \"<dataField name=\"\"Total revenue\"\" fld=\"\"2\"\" subtotal=\"\"sum\"\"\") And "
     "PartHas(" PIVOT_PART ", \"<dataField name=\"\"Count of Product\"\" fld=\"\"1\"\" subtotal=\"\"count\"\"\")"},
    {"PivotTable_RowFieldCountedAtTheRequestedCell",
     SALES "Set pt = pc.CreatePivotTable(Range(\"H10\"), \"Counts\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Region\"), \"Orders\", xlCount\n"
           "Probe = pt.TableRange1.Address & \" \" & pt.TableRange2.Address",
     "$H$10:$I$14 $H$10:$I$14",
     "PartHas(" PIVOT_PART ", \"<location ref=\"\"H10:I14\"\"\") And "
     "PartHas(" PIVOT_PART ", \"axis=\"\"axisRow\"\" dataField=\"\"1\"\"\") And "
     "PartHas(" PIVOT_PART ", \"<dataField name=\"\"Orders\"\" fld=\"\"0\"\" subtotal=\"\"count\"\"\")"},
    // Several data fields side by side, as Excel lays them out by default.
    {"PivotTable_SeveralDataFieldsInColumns",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = "
           "xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
           "Probe = pt.TableRange1.Address & \" \" & pt.TableRange2.Address & \" \" & "
           "pt.TableRange1.Cells(1, 1).Value & \"|\" & pt.TableRange1.Cells(1, 2).Value & \"|\" & "
           "pt.TableRange1.Cells(1, 3).Value & \"|\" & pt.TableRange1.Cells(2, 1).Value & \"|\" & "
           "pt.TableRange1.Cells(5, 1).Value & \"|\" & pt.TableRange1.Cells(5, 3).Value",
     "$E$3:$G$7 $E$3:$G$7 Row Labels|Total Revenue|Orders|East|Grand Total|6",
     // Saved as Excel lays it out: the captions the one header row, the grand total in row 7.
     "PartHas(" PIVOT_PART ", \"<colFields count=\"\"1\"\"><field x=\"\"-2\"\"/></colFields>\") And "
     "PartHas(" PIVOT_PART
     ", \"<location ref=\"\"E3:G7\"\" firstHeaderRow=\"\"0\"\" firstDataRow=\"\"1\"\"\") "
     "And " SAVED_NUMBER("F7", "210") " And " NO_SAVED_CELL("E8") " And " NO_SAVED_CELL(
         "F2") " And " NO_SAVED_CELL("E2") " And Not PartHas(\"docProps/custom.xml\", "
                                           "\"OrvPivotDataRow\") And "
                                           "Not PartHas(" STRINGS
                                           ", \">Total Total Revenue<\") And Not PartHas(" STRINGS
                                           ", \">Total Orders<\")"},
    // Where the row above is taken, or there is none, the open table lies one
    // row lower (the engine's own "Data" row at the destination); the saved
    // file is Excel's all the same, and nothing written above is lost.
    {"PivotTable_SeveralDataFieldsAtTheFirstRow",
     SALES TWO_DATA_FIELDS("E1") "Probe = pt.TableRange1.Address & \" \" & Range(\"F1\").Value",
     "$E$2:$G$6 Data",
     LOCATION("E1:G5") " And " SAVED_NUMBER("F5", "210") " And " SAVED_NUMBER(
         "G5", "6") " And " NO_SAVED_CELL("E6") " And " NO_SAVED_CELL("F6")},
    {"PivotTable_SeveralDataFieldsUnderATitle",
     SALES "Range(\"E2\").Value = \"Revenue by region\"\n" TWO_DATA_FIELDS(
         "E3") "Probe = pt.TableRange1.Address & \" \" & Range(\"E2\").Value",
     "$E$4:$G$8 Revenue by region",
     LOCATION("E3:G7") " And " SAVED_NUMBER("F7", "210") " And " NO_SAVED_CELL(
         "E8") " And V(\"Sheet1\", \"E2\") = \"Revenue by region\" And PartHas(" STRINGS
               ", \">Revenue by region<\")"},
    {"PivotTable_SeveralDataFieldsTitledAfterwards",
     SALES TWO_DATA_FIELDS("E3") "Range(\"E2\").Value = \"Revenue by region\"\nRange(\"G2\").Value = 2024\n"
                                 "Probe = pt.TableRange1.Address & \" \" & Range(\"E2\").Value & \" \" & "
                                 "Range(\"E3\").Value",
     "$E$3:$G$7 Revenue by region Row Labels",
     LOCATION("E3:G7") " And " SAVED_NUMBER("F7", "210") " And " SAVED_NUMBER(
         "G2", "2024") " And " NO_SAVED_CELL("F2") " And V(\"Sheet1\", \"E2\") = \"Revenue by region\" And "
                                                   "V(\"Sheet1\", \"G2\") = 2024"},
    {"PivotTable_SeveralDataFieldsOnASheetRenamedAfterwards",
     SALES TWO_DATA_FIELDS("E3") "ActiveSheet.Name = \"Summary\"\nProbe = pt.TableRange1.Address",
     "$E$3:$G$7",
     LOCATION("E3:G7") " And " SAVED_NUMBER("F7", "210") " And " NO_SAVED_CELL(
         "E8") " And PartHas(\"xl/workbook.xml\", \"name=\"\"Summary\"\"\")"},
    {"PivotTable_ChangedAfterItsSheetWasRenamed",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "ActiveSheet.Name = \"Summary\"\npt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"
     "Probe = pt.TableRange1.Address & \" \" & Worksheets(\"Summary\").Range(\"F3\").Value",
     "$E$3:$F$7 Total Revenue", ""},
    // A later change lays the table out anew: what was written above stays.
    {"PivotTable_SeveralDataFieldsTitledThenChanged",
     SALES TWO_DATA_FIELDS("E3") "Range(\"E2\").Value = \"Revenue by region\"\n"
                                 "pt.PivotFields(\"Orders\").Function = xlMax\n"
                                 "Probe = pt.TableRange1.Address & \" \" & Range(\"E2\").Value & \" \" & "
                                 "pt.TableRange1.Cells(5, 3).Value",
     "$E$4:$G$8 Revenue by region 60",
     LOCATION("E3:G7") " And " SAVED_NUMBER("G7", "60") " And V(\"Sheet1\", \"E2\") = \"Revenue by region\""},
    {"PivotChart_SeveralDataFieldsAreTheSeries",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
     "Dim ch As Chart, v\nSet ch = ActiveSheet.ChartObjects.Add(300, 150, 360, 220).Chart\n"
     "ch.SetSourceData pt.TableRange1\nv = ch.SeriesCollection(2).Values\n"
     "Probe = ch.SeriesCollection.Count & \" \" & ch.SeriesCollection(1).Name & \" \" & "
     "ch.SeriesCollection(2).Name & \" \" & (UBound(v) - LBound(v) + 1) & \" \" & v(LBound(v))",
     "2 Total Revenue Orders 3 3",
     CHART "\"<c:f>Sheet1!$F$4:$F$6</c:f>\") > 0 And " CHART "\"<c:f>Sheet1!$G$4:$G$6</c:f>\") > 0 And " CHART
           "\"<c:f>Sheet1!$E$4:$E$6</c:f>\") > 0 And " CHART
           "\"<c:tx><c:strRef><c:f>Sheet1!$G$3</c:f>\") > 0 And " CHART "\"$7\") = 0 And " CHART
           "\"$8\") = 0 And " CHART "\"[saved.xlsx]Sheet1!PivotTable1\") > 0"},
    // The sheet's tables as the engine holds them, changed as tables made here.
    {"PivotTables_CountItemAndName",
     BY_REGION "Probe = ActiveSheet.PivotTables.Count & \" \" & ActiveSheet.PivotTables(1).Name & \" \" & "
               "Worksheets(\"Sheet1\").PivotTables(\"pivottable1\").TableRange1.Address",
     "1 PivotTable1 $E$3:$F$7", ""},
    {"PivotTables_ItemGivesAColumnField",
     BY_REGION
     "With ActiveSheet.PivotTables(\"PivotTable1\")\n"
     "    .PivotFields(\"Product\").Orientation = xlColumnField\n"
     "    Probe = .TableRange1.Address & \" \" & Range(\"F4\").Value & \" \" & Range(\"H8\").Value\n"
     "End With",
     "$E$3:$H$8 Ink 210", "PartHas(" PIVOT_PART ", \"<colFields count=\"\"1\"\"><field x=\"\"1\"\"/>\")"},
    {"PivotTables_ForEachChangesTheDataFieldsFunction",
     BY_REGION "Dim table As PivotTable\nFor Each table In ActiveSheet.PivotTables\n"
               "    table.PivotFields(\"Sum of Revenue\").Function = xlCount\nNext table\n"
               "Probe = Range(\"F3\").Value & \" \" & Range(\"F7\").Value",
     "Count of Revenue 6", SAVED_NUMBER("F7", "6")},
    // Several data fields in the order the table shows them, whatever the source's.
    {"PivotTables_SeveralDataFieldsInTheirOrder",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Total Revenue\", xlSum\n"
     "pt.AddDataField pt.PivotFields(\"Region\"), \"Orders\", xlCount\n"
     "ActiveSheet.PivotTables(1).PivotFields(\"Total Revenue\").Caption = \"Revenue\"\n"
     "Probe = ActiveSheet.PivotTables(1).TableRange1.Address & \" \" & Range(\"F3\").Value & \" \" & "
     "Range(\"G3\").Value & \" \" & Range(\"G7\").Value",
     "$E$3:$G$7 Revenue Orders 6", LOCATION("E3:G7") " And " SAVED_NUMBER("G7", "6")},
    {"PivotTables_RefreshedAfterTheSourceChanged",
     BY_REGION
     "Range(\"C2\").Value = 110\nActiveSheet.PivotTables(1).PivotCache.Refresh\n"
     "Probe = Range(\"F7\").Value\nRange(\"C3\").Value = 120\n"
     "Probe = Probe & \" \" & ActiveSheet.PivotTables(1).RefreshTable & \" \" & Range(\"F7\").Value",
     "310 True 410", SAVED_NUMBER("F7", "410")},
    {"PivotTable_DataBodyRange",
     GRID "Probe = pt.DataBodyRange.Address & \" \" & pt.DataBodyRange.Cells(4, 3).Value", "$F$5:$H$8 210",
     ""},
    // A table's style, which the engine does not keep, saved as set.
    {"PivotTable_TableStyle2Saved",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"Styled\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
           "pt.TableStyle2 = \"PivotStyleMedium9\"\nProbe = pt.TableStyle2",
     "PivotStyleMedium9", "PartHas(" PIVOT_PART ", \"<pivotTableStyleInfo name=\"\"PivotStyleMedium9\"\"\")"},
    {"PivotTable_TableStyle2NotBuiltInFails",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"Styled\")\npt.TableStyle2 = \"Fancy\"\nProbe = 1",
     "fails: PivotTable.TableStyle2 'Fancy' is not a built-in pivot table style", ""},
    // The tabular layout (refused before): headed by the fields' names, before or after the fields
    // took their roles, and saved so (no compact fields, each in a column of its own).
    {"PivotTable_RowAxisLayoutTabular",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"Laid\")\npt.RowAxisLayout xlTabularRow\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
     "Probe = Range(\"E4\").Value & \"|\" & Range(\"F3\").Value & \"|\" & Range(\"E5\").Value & \"|\" & "
     "pt.TableRange1.Address",
     "Region|Product|East|$E$3:$H$8",
     "PartHas(" PIVOT_PART ", \"compact=\"\"0\"\" compactData=\"\"0\"\"\") And Not PartHas(" PIVOT_PART
     ", \"Row Labels\") And Not PartHas(" PIVOT_PART ", \"outline=\"\"1\"\"\") And PartHas(" PIVOT_PART
     ", \"<pivotField axis=\"\"axisRow\"\"\") And PartHas(" PIVOT_PART
     ", \"compact=\"\"0\"\" outline=\"\"0\"\"\") "
     "And Not PartHas(\"docProps/custom.xml\", \"OrvPivot\")"},
    {"PivotTable_RowAxisLayoutCompactAgain",
     BY_REGION "pt.RowAxisLayout xlTabularRow\ns = Range(\"E3\").Value\npt.RowAxisLayout xlCompactRow\n"
               "Probe = s & \"|\" & Range(\"E3\").Value",
     "Region|Row Labels", "PartHas(" PIVOT_PART ", \"rowHeaderCaption=\"\"Row Labels\"\"\")"},
    // Subtotals turned off, one or all twelve, and labels shown once: as the engine's tables are (423
    // before); turned on or repeated, they fail naming the member.
    {"PivotField_SubtotalsOffAndLabelsOnce",
     BY_REGION
     "pt.PivotFields(\"Region\").Subtotals(1) = False\n"
     "pt.PivotFields(\"Region\").Subtotals = Array(False, False, False, False, False, False, False, "
     "False, False, False, False, False)\n"
     "pt.RepeatAllLabels xlDoNotRepeatLabels\nProbe = pt.TableRange1.Address",
     "$E$3:$F$7", ""},
    {"PivotField_SubtotalsOnFails", BY_REGION "pt.PivotFields(\"Region\").Subtotals(1) = True",
     "fails: PivotField.Subtotals(1) = True is not supported", ""},
    // Repeated labels of a tabular table: the outer field's item on each of its rows, set after the
    // layout or before it (both failed naming the member), saved with Excel's fill-down flag of each row
    // field; taken back, each item shows once again.
    {"PivotTable_RepeatedLabelsOfATabularTable",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"))\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.PivotFields(\"Product\").Orientation = xlRowField\n"
           "pt.PivotFields(\"Region\").Subtotals(1) = False\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
           "pt.RowAxisLayout xlTabularRow\npt.RepeatAllLabels xlRepeatLabels\n"
           "Probe = Range(\"E4\").Value & \" \" & Range(\"F4\").Value & \" \" & Range(\"E5\").Value & \" \" & Range(\"F5\").Value & "
           "\" \" & Range(\"E8\").Value & \" \" & Range(\"G8\").Value",
     "East Ink East Pen West 20",
     "UBound(Split(PartText(" PIVOT_PART "), \"<x14:pivotField fillDownLabels=\"\"1\"\"/>\")) = 2"},
    {"PivotTable_TabularAfterRepeatedLabelsAndBackToOnce",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.RepeatAllLabels xlRepeatLabels\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.PivotFields(\"Product\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\")\npt.RowAxisLayout xlTabularRow\n"
           "Probe = Range(\"E5\").Value\npt.RepeatAllLabels xlDoNotRepeatLabels\n"
           "Probe = Probe & \"|\" & Range(\"E5\").Value & \"|\" & Range(\"E4\").Value",
     "East||East", "Not PartHas(" PIVOT_PART ", \"fillDownLabels\")"},
    // Options set as the engine's tables have them pass (438 before); set otherwise they fail
    // naming the member.
    {"PivotTable_OptionsAsTheEnginesTablesHaveThem",
     BY_REGION
     "pt.InGridDropZones = False\npt.PrintTitles = False\n"
     "pt.DisplayNullString = True\npt.NullString = \"\"\npt.ShowDrillIndicators = True\n"
     "pt.DisplayFieldCaptions = True\npt.DisplayErrorString = False\nProbe = pt.TableRange1.Address",
     "$E$3:$F$7", ""},
    // The macro recorder's new table: every option at Excel's default, the cache's options, the
    // labels repeated in the compact layout (438 before at EnableDrilldown, so every recorded
    // table failed); the notes kept for the table do not reach the saved file.
    {"PivotTable_TheRecordersNewTable",
     SALES "Worksheets.Add After:=ActiveSheet\n"
           "ActiveWorkbook.PivotCaches.Create(SourceType:=xlDatabase, SourceData:= _\n"
           "    \"Sheet1!R1C1:R5C3\", Version:=8).CreatePivotTable TableDestination:= _\n"
           "    \"Sheet2!R3C1\", TableName:=\"PivotTable1\", DefaultVersion:=8\n"
           "Sheets(\"Sheet2\").Select\nCells(3, 1).Select\nWith ActiveSheet.PivotTables(\"PivotTable1\")\n"
           "    .ColumnGrand = True\n    .HasAutoFormat = True\n    .DisplayErrorString = False\n"
           "    .DisplayNullString = True\n    .EnableDrilldown = True\n    .ErrorString = \"\"\n"
           "    .MergeLabels = False\n    .NullString = \"\"\n    .PageFieldOrder = 2\n"
           "    .PageFieldWrapCount = 0\n    .PreserveFormatting = True\n    .RowGrand = True\n"
           "    .SaveData = True\n    .PrintTitles = False\n    .RepeatItemsOnEachPrintedPage = True\n"
           "    .TotalsAnnotation = False\n    .CompactRowIndent = 1\n    .InGridDropZones = False\n"
           "    .DisplayFieldCaptions = True\n    .DisplayMemberPropertyTooltips = False\n"
           "    .DisplayContextTooltips = True\n    .ShowDrillIndicators = True\n"
           "    .PrintDrillIndicators = False\n    .AllowMultipleFilters = False\n"
           "    .SortUsingCustomLists = True\n    .FieldListSortAscending = False\n"
           "    .ShowValuesRow = False\n    .CalculatedMembersInFilters = False\n"
           "    .RowAxisLayout xlCompactRow\nEnd With\n"
           "With ActiveSheet.PivotTables(\"PivotTable1\").PivotCache\n    .RefreshOnFileOpen = False\n"
           "    .MissingItemsLimit = xlMissingItemsDefault\nEnd With\n"
           "ActiveSheet.PivotTables(\"PivotTable1\").RepeatAllLabels xlRepeatLabels\n"
           "With ActiveSheet.PivotTables(\"PivotTable1\").PivotFields(\"Region\")\n"
           "    .Orientation = xlRowField\n    .Position = 1\nEnd With\n"
           "ActiveSheet.PivotTables(\"PivotTable1\").AddDataField ActiveSheet.PivotTables( _\n"
           "    \"PivotTable1\").PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
           "Probe = Range(\"A3\").Value & \"|\" & Range(\"B3\").Value & \"|\" & Range(\"A4\").Value",
     "Row Labels|Sum of Revenue|East",
     "PartHas(" PIVOT_PART ", \"Sum of Revenue\") And Not PartHas(\"docProps/custom.xml\", \"OrvPivot\")"},
    // An option other than Excel's default fails naming it.
    {"PivotTable_OptionOtherThanExcelsDefaultFails", BY_REGION "pt.MergeLabels = True",
     "fails: PivotTable.MergeLabels = True is not supported", ""},
    // A new table's columns are fitted to it at each layout, as Excel's are (HasAutoFormat): its
    // captions stood cut off in columns of the default width, and Excel's refresh kept them so.
    {"PivotTable_ColumnsFittedToTheTable",
     SALES "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E3\"))\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Revenue of the whole year\", xlSum\n"
           "Probe = (Columns(\"E\").ColumnWidth > Columns(\"A\").ColumnWidth) & \" \" & "
           "(Columns(\"F\").ColumnWidth > 2 * Columns(\"A\").ColumnWidth) & \" \" & pt.HasAutoFormat",
     "True True True", "PartHas(" PIVOT_PART ", \"useAutoFormatting=\"\"1\"\"\")"},
    // Turned off before the layout, the widths stay and the saved table keeps them on refresh.
    {"PivotTable_HasAutoFormatOffKeepsWidths",
     SALES "Set pt = pc.CreatePivotTable(TableDestination:=Range(\"E3\"))\n"
           "pt.HasAutoFormat = False\nColumns(\"F\").ColumnWidth = 5\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Revenue of the whole year\", xlSum\n"
           "Probe = Round(Columns(\"F\").ColumnWidth) & \" \" & pt.HasAutoFormat",
     "5 False", "PartHas(" PIVOT_PART ", \"useAutoFormatting=\"\"0\"\"\")"},
    // A source field made a data field in a With block, then given its function, format and name
    // (the name was dropped without a word: the caption read "Average of Revenue").
    {"PivotField_DataFieldSetUpInAWithBlock",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "With pt.PivotFields(\"Revenue\")\n    .Orientation = xlDataField\n    .Function = xlAverage\n"
           "    .NumberFormat = \"#,##0.0\"\n    .Name = \"Mean Revenue\"\nEnd With\n"
           "pt.DataFields(1).Name = \"Average Revenue\"\n"
           "Probe = Range(\"F3\").Value & \"|\" & Range(\"F4\").Text & \"|\" & pt.DataFields(1).Name",
     "Average Revenue|30.0|Average Revenue",
     "PartHas(" PIVOT_PART ", \"name=\"\"Average Revenue\"\" fld=\"\"2\"\" subtotal=\"\"average\"\"\")"},
    // PivotTable.Name renames the table, which keeps its style (the name was dropped without a word).
    {"PivotTable_Renamed",
     BY_REGION "pt.TableStyle2 = \"PivotStyleMedium9\"\npt.Name = \"SalesPivot\"\n"
               "Probe = ActiveSheet.PivotTables(1).Name & \" \" & ActiveSheet.PivotTables(\"SalesPivot\").TableStyle2",
     "SalesPivot PivotStyleMedium9",
     "PartHas(" PIVOT_PART ", \"name=\"\"SalesPivot\"\"\") And PartHas(" PIVOT_PART ", \"PivotStyleMedium9\")"},
    // Cells cleared over a whole table take the table with them, so that one made there again is
    // the sheet's only one (the engine kept the first under the cells, and saved both, one over
    // the other).
    {"PivotTable_GoesWithItsClearedCells",
     BY_REGION "pt.TableStyle2 = \"PivotStyleDark2\"\nColumns(\"E:H\").Clear\n"
               "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Product\").Orientation = xlRowField\n"
               "pt.AddDataField pt.PivotFields(\"Revenue\")\n"
               "Probe = ActiveSheet.PivotTables.Count & \" \" & Range(\"E4\").Value & \" \" & pt.TableStyle2",
     "1 Ink PivotStyleLight16",
     "PartHas(" PIVOT_PART ", \"<location ref=\"\"E3:F6\"\"\") And PartText(\"xl/pivotTables/pivotTable2.xml\") = \"\""},
    {"PivotField_NameOfARowFieldFails", BY_REGION "pt.PivotFields(\"Region\").Name = \"Area\"",
     "fails: PivotField.Name is supported on data fields only", ""},
    {"PivotTable_DrillIndicatorsHiddenFail", BY_REGION "pt.ShowDrillIndicators = False",
     "fails: PivotTable.ShowDrillIndicators = False is not supported", ""},
    // The compact table's own headers (438 before): shown over the row and column field, read back,
    // and saved as the table's captions.
    {"PivotTable_CompactLayoutHeaders",
     GRID "pt.CompactLayoutRowHeader = \"Area\"\npt.CompactLayoutColumnHeader = \"Item\"\n"
          "Probe = Range(\"E4\").Value & \" \" & Range(\"F3\").Value & \" \" & pt.CompactLayoutRowHeader",
     "Area Item Area",
     "PartHas(" PIVOT_PART ", \"rowHeaderCaption=\"\"Area\"\"\") And PartHas(" PIVOT_PART
     ", \"colHeaderCaption=\"\"Item\"\"\") And Not PartHas(\"docProps/custom.xml\", \"OrvPivot\")"},
    // Excel's outline layout (failed naming the member): each outer item on a row of its own above its
    // inner items, headed by the fields' names, saved with outline fields; with repeated labels, set
    // before the fields' roles, the outer item on its inner rows too.
    {"PivotTable_RowAxisLayoutOutline",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"))\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.PivotFields(\"Product\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\")\npt.RowAxisLayout xlOutlineRow\n"
           "For r = 3 To 7: s = s & Range(\"E\" & r).Value & \",\" & Range(\"F\" & r).Value & \",\" & "
           "Range(\"G\" & r).Value & \"/\": Next r\nProbe = s & pt.TableRange1.Address",
     "Region,Product,Sum of Revenue/East,,/,Ink,30/,Pen,60/North,,/$E$3:$G$12",
     "PartHas(" PIVOT_PART ", \"outline=\"\"1\"\" outlineData=\"\"1\"\" compact=\"\"0\"\"\") And Not PartHas(" PIVOT_PART
     ", \"Row Labels\") And Not PartHas(" PIVOT_PART ", \"outline=\"\"0\"\"\") And Not PartHas(\"docProps/custom.xml\", \"OrvPivot\")"},
    {"PivotTable_RowAxisLayoutOutlineWithRepeatedLabels",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.RowAxisLayout xlOutlineRow\npt.RepeatAllLabels xlRepeatLabels\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.PivotFields(\"Product\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\")\n"
           "For r = 4 To 6: s = s & Range(\"E\" & r).Value & \",\" & Range(\"F\" & r).Value & \"/\": Next r\nProbe = s",
     "East,/East,Ink/East,Pen/",
     "UBound(Split(PartText(" PIVOT_PART "), \"<x14:pivotField fillDownLabels=\"\"1\"\"/>\")) = 2"},
    {"PivotTable_RowAxisLayoutOfNoLayoutFails",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.RowAxisLayout 3\nProbe = 1",
     "fails: PivotTable.RowAxisLayout 3 is not a layout", ""},
    // A source whose columns are formatted whole in an accounting format, their headers too: the fields
    // are found by their names (1004 "no field named" before: the engine reads the header padded).
    {"PivotFields_ByNameUnderAnAccountingFormat",
     SALES "Range(\"A1:C7\").NumberFormat = \"_($* #,##0.00_);_($* (#,##0.00);_($* \"\"-\"\"??_);_(@_)\"\n"
           "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\")\nProbe = Range(\"F3\").Value & \" \" & pt.PivotFields(\"Region\").Name",
     "Sum of Revenue Region", "PartHas(\"xl/pivotCache/pivotCacheDefinition1.xml\", \"<cacheField name=\"\"Revenue\"\"\")"},
    // Grand totals switched off, before or after the fields took their roles; read back and saved.
    {"PivotTable_GrandTotalsOff",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"Grid\")\npt.ColumnGrand = False\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\npt.RowGrand = False\n"
           "Probe = pt.TableRange1.Address & \" \" & pt.ColumnGrand & \" \" & pt.RowGrand & \" \" & "
           "ActiveSheet.PivotTables(\"Grid\").ColumnGrand",
     "$E$3:$G$7 False False False",
     "PartHas(" PIVOT_PART ", \"rowGrandTotals=\"\"0\"\"\") And PartHas(" PIVOT_PART
     ", \"colGrandTotals=\"\"0\"\"\") And Not PartHas(" STRINGS ", \">Grand Total<\") And "
     "V(\"Sheet1\", \"G7\") = 20"},
    // Excel's column grand totals are the row under the table, its row grand totals the column beside
    // it: ColumnGrand = False showed the Grand Total row and took the Grand Total column away. The
    // reopened file is laid out so too (the engine's load took the switch for its column's).
    {"PivotTable_ColumnGrandIsTheRowUnderTheTable",
     SALES "Set pt = pc.CreatePivotTable(Range(\"E3\"), \"Grid\")\n"
           "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\npt.ColumnGrand = False\n"
           "Probe = pt.TableRange1.Address & \" \" & Range(\"H4\").Value & \" \" & Range(\"H5\").Value & \" \" & "
           "IsEmpty(Range(\"E8\").Value)",
     "$E$3:$H$7 Grand Total 90 True",
     "PartHas(" PIVOT_PART ", \"colGrandTotals=\"\"0\"\"\") And Not PartHas(" PIVOT_PART
     ", \"rowGrandTotals=\"\"0\"\"\") And V(\"Sheet1\", \"H5\") = 90 And IsEmpty(V(\"Sheet1\", \"E8\"))"},
    // One switch is the table's own, kept through later layouts.
    {"PivotTable_ColumnGrandKeptThroughALaterLayout",
     BY_REGION "pt.ColumnGrand = False\npt.PivotFields(\"Product\").Orientation = xlColumnField\n"
               "Probe = pt.ColumnGrand & \" \" & pt.RowGrand",
     "False True",
     "PartHas(" PIVOT_PART ", \"colGrandTotals=\"\"0\"\"\") And Not PartHas(" PIVOT_PART
     ", \"rowGrandTotals=\"\"0\"\"\")"},
    // Items sorted by a data field's values or by their names, kept through a later layout.
    {"PivotField_AutoSortByValuesAndNames",
     BY_REGION "pt.PivotFields(\"Region\").AutoSort xlDescending, \"Sum of Revenue\"\n"
               "Probe = Range(\"E4\").Value & Range(\"E5\").Value & Range(\"E6\").Value\n"
               "pt.PivotFields(\"Region\").AutoSort Order:=xlAscending, Field:=\"Sum of Revenue\"\n"
               "Probe = Probe & \" \" & Range(\"E4\").Value & Range(\"E5\").Value & Range(\"E6\").Value\n"
               "pt.PivotFields(\"Region\").AutoSort xlDescending, \"Region\"\n"
               "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
               "Probe = Probe & \" \" & Range(\"E5\").Value & Range(\"E6\").Value & Range(\"E7\").Value",
     "EastWestNorth NorthWestEast WestNorthEast",
     "V(\"Sheet1\", \"E5\") = \"West\" And V(\"Sheet1\", \"E7\") = \"East\" And PartHas(" PIVOT_PART
     ", \"sortType=\"\"descending\"\"\") And Not PartHas(" PIVOT_PART ", \"<autoSortScope>\")"},
    // "Top regions by revenue": saved with the data field Excel's refresh sorts by, kept on reopening.
    {"PivotField_AutoSortByValuesSaved",
     BY_REGION
     "pt.PivotFields(\"Region\").AutoSort xlDescending, \"Sum of Revenue\"\nProbe = Range(\"E6\").Value",
     "North",
     "V(\"Sheet1\", \"E4\") = \"East\" And V(\"Sheet1\", \"E5\") = \"West\" And PartHas(" PIVOT_PART
     ", \"sortType=\"\"descending\"\"\") And PartHas(" PIVOT_PART
     ", \"<autoSortScope><pivotArea dataOnly=\"\"0\"\" outline=\"\"0\"\" fieldPosition=\"\"0\"\">\")"},
    // Months and weekdays in the year's and the week's order, as Excel sorts items of its built-in
    // lists (the engine sorted them by name: Aug, Jul, Jun, May, Sep), also sorted by name from Z;
    // a sort by values is the values' order.
    {"PivotField_MonthsAndWeekdaysInTheirListsOrder",
     BY_MONTH
     "pt.PivotFields(\"Day\").Orientation = xlColumnField\n"
     "pt.AddDataField pt.PivotFields(\"Rev\"), \"Sum of Rev\", xlSum\n"
     "Probe = Range(\"E3\").Value & Range(\"E4\").Value & Range(\"E5\").Value & Range(\"E6\").Value & "
     "Range(\"E7\").Value & \"|\" & Range(\"F2\").Value & Range(\"G2\").Value & Range(\"H2\").Value & "
     "Range(\"I2\").Value & \"|\" & pt.PivotFields(\"Month\").PivotItems(1).Name\n"
     "pt.PivotFields(\"Month\").AutoSort xlAscending, \"Sum of Rev\"\n"
     "Probe = Probe & \"|\" & Range(\"E3\").Value & Range(\"E7\").Value",
     "MayJunJulAugSep|SunMonWedFri|May|SepJun", ""},
    {"PivotField_MonthsInTheirListsOrderSaved",
     BY_MONTH "pt.AddDataField pt.PivotFields(\"Rev\"), \"Sum of Rev\", xlSum\nProbe = Range(\"E2\").Value",
     "May",
     "V(\"Sheet1\", \"E2\") = \"May\" And V(\"Sheet1\", \"E4\") = \"Jul\" And V(\"Sheet1\", \"E6\") = "
     "\"Sep\" And "
     "Not PartHas(" PIVOT_PART ", \"sortType\")"},
    {"PivotField_MonthsSortedByNameFromZ",
     BY_MONTH "pt.AddDataField pt.PivotFields(\"Rev\"), \"Sum of Rev\", xlSum\n"
              "pt.PivotFields(\"Month\").AutoSort xlDescending, \"Month\"\n"
              "Probe = Range(\"E2\").Value & Range(\"E6\").Value & \"|\" & "
              "pt.PivotFields(\"Month\").PivotItems(1).Name",
     "SepMay|Sep",
     "V(\"Sheet1\", \"E2\") = \"Sep\" And V(\"Sheet1\", \"E6\") = \"May\" And PartHas(" PIVOT_PART
     ", \"sortType=\"\"descending\"\"\")"},
    // Items of no one list keep the alphabet's order: "May" beside "East" is no month.
    {"PivotField_ItemsOfNoOneListByName",
     SALES
     "Range(\"A3\").Value = \"May\": Range(\"A5\").Value = \"Jan\"\n"
     "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\")\n"
     "Probe = Range(\"E4\").Value & Range(\"E5\").Value & Range(\"E6\").Value",
     "EastJanMay", ""},
    // Frequencies and their shares, as assistants lay out a profile (Calculation was "Property or
    // method not found"): the share of the total shown, read back and saved as Excel's showDataAs.
    // The row field counted twice (the engine gave the second count the first one's place and
    // the row field's caption).
    {"PivotField_CalculationPercentOfTotal",
     BY_REGION "pt.AddDataField pt.PivotFields(\"Region\"), \"Frequency\", xlCount\n"
               "With pt.AddDataField(pt.PivotFields(\"Region\"), \"Percentage\", xlCount)\n"
               "    .Calculation = xlPercentOfTotal\n    .NumberFormat = \"0.00%\"\nEnd With\n"
               "Probe = Range(\"H4\").Text & \"|\" & Range(\"H7\").Text & \"|\" & "
               "pt.DataFields(\"Percentage\").Calculation & \"|\" & pt.DataFields(\"Frequency\").Calculation",
     "50.00%|100.00%|8|-4143",
     "PartHas(" PIVOT_PART ", \"showDataAs=\"\"percentOfTotal\"\" baseField=\"\"0\"\" baseItem=\"\"0\"\"\") And V(\"Sheet1\", \"H4\") = 0.5 And "
     "V(\"Sheet1\", \"G4\") = 3"},
    // A running total over the base field, and a share of the previous item's values; a base item
    // by its name fails (the saved file names it by its place, which the engine's cannot give).
    {"PivotField_CalculationOverABaseField",
     BY_REGION "pt.DataFields(1).Calculation = xlRunningTotal\npt.DataFields(1).BaseField = \"Region\"\n"
               "Probe = Range(\"F4\").Value & \" \" & Range(\"F5\").Value & \" \" & Range(\"F6\").Value\n"
               "pt.DataFields(1).Calculation = xlPercentOf\npt.DataFields(1).BaseItem = \"(previous)\"\n"
               "Probe = Probe & \"|\" & Range(\"F5\").Text",
     "90 130 210|44.44%",
     "PartHas(" PIVOT_PART ", \"showDataAs=\"\"percent\"\" baseField=\"\"0\"\" baseItem=\"\"1048828\"\"\") And "
     "Round(V(\"Sheet1\", \"F5\"), 4) = 0.4444"},
    {"PivotField_CalculationOfANamedBaseItemFails",
     BY_REGION "pt.DataFields(1).Calculation = xlPercentOf\npt.DataFields(1).BaseField = \"Region\"\n"
               "pt.DataFields(1).BaseItem = \"East\"",
     "fails: PivotField.BaseItem \"East\" is not supported", ""},
    // Values of a data field without a format of its own show General, not the source's currency
    // (the engine's: a grand total of "###"), a share without one as a percentage.
    {"PivotField_ValuesInGeneralNotTheSourcesFormat",
     SALES "Range(\"C2:C7\").NumberFormat = \"_($* #,##0.00_);_($* (#,##0.00);_($* \"\"-\"\"??_);_(@_)\"\n"
           "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
           "pt.AddDataField pt.PivotFields(\"Revenue\")\n"
           "pt.AddDataField(pt.PivotFields(\"Revenue\"), \"Share\", xlSum).Calculation = xlPercentOfTotal\n"
           "Probe = Range(\"F7\").Text & \"|\" & Range(\"G4\").Text & \"|\" & Range(\"F4\").NumberFormat",
     "210|42.86%|General",
     "V(\"Sheet1\", \"F7\") = 210 And NumFmt(\"Sheet1\", \"F4\") = \"general\" And "
     "PartHas(" PIVOT_PART ", \"subtotal=\"\"sum\"\" numFmtId=\"\"0\"\"\")"},
    {"PivotField_CalculationRankFails", BY_REGION "pt.DataFields(1).Calculation = xlRankAscending",
     "fails: PivotField.Calculation 14 is not supported", ""},
    {"PivotField_AutoSortByAnUnknownFieldFails",
     BY_REGION "pt.PivotFields(\"Region\").AutoSort xlDescending, \"Sum of Units\"",
     "fails: PivotField.AutoSort", ""},
    // A source taken with blank rows under the data (whole columns, as assistants often take them).
    {"PivotTable_BlankItemsReadBlank",
     SALES
     "Set pc = ActiveWorkbook.PivotCaches.Create(xlDatabase, Range(\"A1:C12\"))\n"
     "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Region\").Orientation = xlRowField\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\")\nProbe = Range(\"E7\").Value & \" \" & "
     "Range(\"E8\").Value\n"
     "pt.RefreshTable\nProbe = Probe & \" \" & Range(\"E7\").Value",
     "(blank) Grand Total (blank)", "V(\"Sheet1\", \"E7\") = \"(blank)\""},
    {"Workbook_RefreshAllRefreshesThePivotTables",
     BY_REGION "Range(\"C2\").Value = 110\nActiveWorkbook.RefreshAll\nProbe = Range(\"F7\").Value", "310",
     SAVED_NUMBER("F7", "310")},
    // A data field's number format stays through later layouts and refreshes.
    {"PivotField_NumberFormatOfADataField",
     BY_REGION
     "pt.PivotFields(\"Sum of Revenue\").NumberFormat = \"$#,##0.00\"\n"
     "Probe = Range(\"F4\").Text & \" \" & Range(\"F7\").Text\n"
     "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
     "ActiveWorkbook.RefreshAll\n"
     "Probe = Probe & \" \" & Range(\"F5\").Text & \" \" & Range(\"H8\").Text & \" \" & Range(\"E8\").Text",
     "$90.00 $210.00 $30.00 $210.00 Grand Total", "NumFmt(\"Sheet1\", \"H8\") = \"$#,##0.00\""},
    {"PivotTable_DataFieldsByCaptionAndNumber",
     GRID "pt.DataFields(\"Sum of Revenue\").NumberFormat = \"$#,##0\"\n"
          "Probe = pt.DataFields(1).Name & \" \" & Range(\"H8\").Text",
     "Sum of Revenue $210", "NumFmt(\"Sheet1\", \"H8\") = \"$#,##0\""},
    // The data fields as a collection, as macros format them all (failed naming the member).
    {"PivotTable_DataFieldsAsACollection",
     BY_REGION "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Mean\", xlAverage\nDim pf As PivotField\n"
               "For Each pf In pt.DataFields\n    pf.NumberFormat = \"#,##0.00\"\nNext pf\n"
               "Probe = pt.DataFields.Count & \" \" & pt.DataFields.Item(2).Name & \" \" & Range(\"F5\").Text & \" \" & "
               "Range(\"G5\").Text",
     "2 Mean 40.00 40.00", "NumFmt(\"Sheet1\", \"G5\") = \"#,##0.00\""},
    {"PivotTable_GrandTotalNamed",
     BY_REGION "pt.GrandTotalName = \"All regions\"\nProbe = Range(\"E7\").Value & \"|\" & pt.GrandTotalName & \"|\" & "
               "ActiveSheet.PivotTables(1).GrandTotalName",
     "All regions|All regions|All regions",
     "PartHas(" PIVOT_PART ", \"grandTotalCaption=\"\"All regions\"\"\") And V(\"Sheet1\", \"E7\") = \"All regions\""},
    // Read in an expression and in a With block; of a table found on the sheet.
    {"PivotField_FunctionRead",
     BY_REGION "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Orders\", xlCount\n"
               "Set pt = ActiveSheet.PivotTables(1)\npt.DataFields(1).Function = xlMax\n"
               "Probe = pt.DataFields(1).Function & \" \" & pt.PivotFields(\"Orders\").Function & \" \" & "
               "pt.DataFields(1).Name\nWith pt.DataFields(2)\n    If .Function = xlCount Then Probe = Probe & \" counted\"\n"
               "End With",
     "-4136 -4112 Max of Revenue counted", ""},
    {"PivotField_FunctionReadOfARowFieldFails", BY_REGION "Probe = pt.PivotFields(\"Region\").Function",
     "fails: PivotField.Function", ""},
    {"PivotTable_DataFieldsOutOfRangeFails", GRID "Probe = pt.DataFields(2).Name", "fails: DataFields(2)",
     ""},
    {"PivotField_NumberFormatKeptThroughARefresh",
     BY_REGION "pt.PivotFields(\"Sum of Revenue\").NumberFormat = \"0.0\"\nRange(\"C2\").Value = 110\n"
               "ActiveWorkbook.RefreshAll\nProbe = Range(\"F4\").Text & \" \" & Range(\"F7\").Text",
     "190.0 310.0", "NumFmt(\"Sheet1\", \"F7\") = \"0.0\""},
    {"PivotField_NumberFormatOfARowFieldFails",
     BY_REGION "pt.PivotFields(\"Region\").NumberFormat = \"@\"\nProbe = 1", "fails: NumberFormat", ""},
    // Filters: a page field's item, hidden items; kept through later layouts.
    {"PivotItem_HiddenLeavesItsRowAndTheTotal",
     BY_REGION "Dim item As PivotItem\nSet item = pt.PivotFields(\"Region\").PivotItems(\"north\")\n"
               "item.Visible = False\n"
               "Probe = item.Visible & \" \" & Range(\"E5\").Value & \" \" & Range(\"F6\").Value",
     "False West 170", "PartHas(" PIVOT_PART ", \" h=\"\"1\"\"\") And " SAVED_NUMBER("F6", "170")},
    {"PivotItem_HiddenThroughALaterLayoutAndShownAgain",
     BY_REGION "pt.PivotFields(\"Region\").PivotItems(\"North\").Visible = False\n"
               "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
               "Probe = pt.TableRange1.Address & \" \" & Range(\"H7\").Value\n"
               "pt.PivotFields(\"Region\").PivotItems(\"North\").Visible = True\n"
               "Probe = Probe & \" \" & pt.TableRange1.Address & \" \" & Range(\"H8\").Value",
     "$E$3:$H$7 170 $E$3:$H$8 210", ""},
    {"PivotItem_TheLastItemShownStays",
     BY_REGION
     "With pt.PivotFields(\"Region\")\n.PivotItems(\"East\").Visible = False\n"
     ".PivotItems(\"West\").Visible = False\n.PivotItems(\"North\").Visible = False\nEnd With\nProbe = 1",
     "fails: Visible", ""},
    {"PivotItem_NoSuchItemFails",
     BY_REGION "pt.PivotFields(\"Region\").PivotItems(\"South\").Visible = False\nProbe = 1", "fails: South",
     ""},
    {"PivotField_CurrentPageShowsOneItem",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E4\"))\npt.PivotFields(\"Product\").Orientation = xlPageField\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
     "pt.PivotFields(\"Product\").CurrentPage = \"Ink\"\n"
     "Probe = pt.PivotFields(\"Product\").CurrentPage & \" \" & Range(\"F2\").Value & \" \" & "
     "Range(\"F8\").Value\npt.PivotFields(\"Product\").ClearAllFilters\n"
     "Probe = Probe & \" \" & pt.PivotFields(\"Product\").CurrentPage & \" \" & Range(\"F8\").Value",
     "Ink Ink 130 (All) 210", ""},
    {"PivotField_CurrentPageSaved",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E4\"))\npt.PivotFields(\"Product\").Orientation = xlPageField\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
     "pt.PivotFields(\"Product\").CurrentPage = \"Pen\"\nProbe = Range(\"F7\").Value",
     "80", "PartHas(" PIVOT_PART ", \"<pageField fld=\"\"1\"\" item=\") And " SAVED_NUMBER("F7", "80")},
    // The page field's item as Excel shows it ("(All)", "(Multiple Items)": the engine
    // wrote "- all -" and "- multiple -" into the cell); AddFields by name with the
    // column fields left out (the engine's Basic passed the gap as an empty name).
    {"PivotField_PageItemsShownAsExcels",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E4\"))\npt.AddFields RowFields:=\"Product\", PageFields:=\"Region\"\n"
     "pt.AddDataField pt.PivotFields(\"Revenue\")\nProbe = Range(\"F2\").Value\n"
     "With pt.PivotFields(\"Region\")\n.EnableMultiplePageItems = True\n.PivotItems(\"North\").Visible = False\n"
     "End With\nProbe = Probe & \" \" & Range(\"F2\").Value & \" \" & "
     "pt.PivotFields(\"Region\").EnableMultiplePageItems & \" \" & Range(\"F7\").Value",
     "(All) (Multiple Items) True 170",
     "V(\"Sheet1\", \"F2\") = \"(Multiple Items)\" And PartHas(" PIVOT_PART ", \"multipleItemSelectionAllowed=\"\"1\"\"\")"},
    {"PivotField_CurrentPageOfARowFieldFails",
     BY_REGION "pt.PivotFields(\"Region\").CurrentPage = \"East\"\nProbe = 1", "fails: CurrentPage", ""},
    {"PivotTable_ClearAllFiltersShowsEveryItem",
     BY_REGION "pt.PivotFields(\"Region\").PivotItems(\"East\").Visible = False\npt.ClearAllFilters\n"
               "Probe = Range(\"F7\").Value",
     "210", ""},
    {"Range_PivotTableOfACellInTheTable",
     BY_REGION "Range(\"F5\").Select\nDim found As PivotTable\nSet found = ActiveCell.PivotTable\n"
               "found.PivotFields(\"Product\").Orientation = xlColumnField\n"
               "Probe = Range(\"E4\").PivotTable.Name & \" \" & found.TableRange1.Address",
     "PivotTable1 $E$3:$H$8", ""},
    {"Range_PivotTableOutsideFails", BY_REGION "Probe = Range(\"A1\").PivotTable.Name",
     "fails: PivotTable property of the Range class", ""},
    // Row fields stand in the order they were given, or in the Position set.
    {"PivotField_RowFieldsInTheOrderGiven",
     SALES
     "Set pt = pc.CreatePivotTable(Range(\"E3\"))\npt.PivotFields(\"Product\").Orientation = xlRowField\n"
     "pt.PivotFields(\"Region\").Orientation = xlRowField\npt.AddDataField pt.PivotFields(\"Revenue\")\n"
     "Probe = Range(\"E4\").Value\npt.PivotFields(\"Region\").Position = 1\n"
     "Probe = Probe & \" \" & Range(\"E4\").Value & \" \" & "
     "ActiveSheet.PivotTables(1).PivotFields(\"Region\").Orientation",
     "Ink East 1", ""},
    {"PivotField_PositionOfADataFieldFails",
     BY_REGION "pt.PivotFields(\"Sum of Revenue\").Position = 1\nProbe = 1", "fails: Position", ""},
    // A table over data that grew: ChangePivotCache to a cache of the larger range, and SourceData set
    // as text, read back as Excel names it (438); the saved cache reaches the new row.
    {"PivotTable_ChangePivotCacheToGrownData",
     BY_REGION "Range(\"A8:C8\").Value = Array(\"South\", \"Pen\", 5)\nv = pt.SourceData\n"
               "pt.ChangePivotCache ActiveWorkbook.PivotCaches.Create(xlDatabase, Range(\"A1\").CurrentRegion)\n"
               "pt.RefreshTable\n"
               "Probe = v & \" \" & pt.SourceData & \" \" & pt.TableRange1.Address & \" \" & Range(\"F8\").Value",
     "Sheet1!R1C1:R7C3 Sheet1!R1C1:R8C3 $E$3:$F$8 215",
     "PartHas(" CACHE_PART ", \"<worksheetSource ref=\"\"A1:C8\"\" sheet=\"\"Sheet1\"\"/>\")"},
    {"PivotTable_SourceDataSetAsText",
     BY_REGION "Range(\"A8:C8\").Value = Array(\"South\", \"Pen\", 5)\npt.SourceData = \"Sheet1!R1C1:R8C3\"\n"
               "Probe = pt.TableRange1.Address & \" \" & Range(\"F8\").Value",
     "$E$3:$F$8 215", ""},
    // Other fields than the table's fail naming why (the table would lose its roles).
    {"PivotTable_ChangePivotCacheOfOtherFieldsFails",
     BY_REGION "pt.ChangePivotCache ActiveWorkbook.PivotCaches.Create(xlDatabase, Range(\"B1:C7\"))\nProbe = 1",
     "fails: PivotTable.ChangePivotCache: the new source has 2 fields", ""},
    {"PivotTables_NoSuchTableFails", BY_REGION "Probe = ActiveSheet.PivotTables(\"Sales\").Name",
     "fails: PivotTables", ""},
};

ORV_MEMBER_SUITE(MembersPivots, kCases);

// A table made by `build` (after SALES) and saved; the saved file opened and
// `change` run on it, whose value must read `expected`; saved again, `saved`
// must hold in that file (an expression over check_support.bas).
class PivotsInFiles : public orv::test::EngineTest
{
  protected:
    void changedAfterReopening(const QString& build, const QString& change, const std::string& expected,
                               const QString& saved)
    {
        auto app = orv::test::engine();
        const QString first = path(QStringLiteral("first.xlsx"));
        auto book = app.workbooks().add();
        book.vbProject().vbComponents().add().codeModule().addFromString(
            QStringLiteral("Sub Make()\n" SALES "%1\nEnd Sub\n").arg(build));
        app.run(QStringLiteral("'%1'!Make").arg(book.name()));
        book.saveAs(first);
        book.close(false);

        auto reopened = app.workbooks().open(first);
        reopened.vbProject().vbComponents().add().codeModule().addFromString(
            QStringLiteral("Function Change()\n%1\nEnd Function\n").arg(change));
        EXPECT_EQ(app.run(QStringLiteral("'%1'!Change").arg(reopened.name())).toString().toStdString(),
                  expected);
        const QString second = path(QStringLiteral("second.xlsx"));
        reopened.saveAs(second);
        reopened.close(false);

        QFile support(QStringLiteral(ORV_VBA_TEST_DIR "/check_support.bas"));
        ASSERT_TRUE(support.open(QIODevice::ReadOnly));
        auto again = app.workbooks().open(second);
        again.vbProject().vbComponents().add().codeModule().addFromString(
            QString::fromUtf8(support.readAll()) +
            QStringLiteral("Function Saved()\n    Saved = CStr(%1)\nEnd Function\n").arg(saved));
        EXPECT_EQ(app.run(QStringLiteral("'%1'!Saved").arg(again.name())).toString(), QStringLiteral("True"));
        again.close(false);
    }
};

// The table of the file, read from the engine's, takes a column field.
TEST_F(PivotsInFiles, ColumnFieldAddedToAReopenedTable)
{
    changedAfterReopening(
        QStringLiteral("Set pt = pc.CreatePivotTable(Range(\"E3\"))\n"
                       "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
                       "pt.AddDataField pt.PivotFields(\"Revenue\")"),
        QStringLiteral("Dim pt As PivotTable\nSet pt = Worksheets(\"Sheet1\").PivotTables(1)\n"
                       "Change = pt.TableRange1.Address\n"
                       "pt.PivotFields(\"Product\").Orientation = xlColumnField\n"
                       "Change = Change & \" \" & pt.TableRange1.Address & \" \" & "
                       "Range(\"G4\").Value & \" \" & Range(\"H8\").Value"),
        "$E$3:$F$7 $E$3:$H$8 Pen 210",
        QStringLiteral(SAVED_NUMBER("H8", "210") " And PartHas(" PIVOT_PART
                                                 ", \"<colFields count=\"\"1\"\">\")"));
}

// Several data fields: reopened, the table is where Excel has it, and stays
// there when a data field's function changes.
TEST_F(PivotsInFiles, SeveralDataFieldsOfAReopenedTableChanged)
{
    changedAfterReopening(QStringLiteral(TWO_DATA_FIELDS("E3")),
                          QStringLiteral("With ActiveSheet.PivotTables(\"PivotTable1\")\n"
                                         "    Change = .TableRange1.Address\n"
                                         "    .PivotFields(\"Total Revenue\").Function = xlAverage\n"
                                         "    Change = Change & \" \" & .TableRange1.Address & \" \" & "
                                         "Range(\"F3\").Value & \" \" & Range(\"F7\").Value & \" \" & "
                                         "Range(\"G7\").Value\n"
                                         "End With"),
                          "$E$3:$G$7 $E$3:$G$7 Total Revenue 35 6",
                          QStringLiteral(LOCATION("E3:G7") " And " SAVED_NUMBER(
                              "F7", "35") " And " SAVED_NUMBER("G7", "6") " And " NO_SAVED_CELL("E8")));
}

// A page field's item and hidden items come back with the file, and are read
// as the table's filters.
TEST_F(PivotsInFiles, FiltersOfAReopenedTable)
{
    changedAfterReopening(
        QStringLiteral("Set pt = pc.CreatePivotTable(Range(\"E4\"))\n"
                       "pt.PivotFields(\"Product\").Orientation = xlPageField\n"
                       "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
                       "pt.AddDataField pt.PivotFields(\"Revenue\")\n"
                       "pt.PivotFields(\"Product\").CurrentPage = \"Pen\"\n"
                       "pt.PivotFields(\"Region\").PivotItems(\"West\").Visible = False"),
        QStringLiteral("With ActiveSheet.PivotTables(1)\n"
                       "    Change = .PivotFields(\"Product\").CurrentPage & \" \" & "
                       ".PivotFields(\"Region\").PivotItems(\"West\").Visible & \" \" & "
                       "Range(\"F6\").Value\n"
                       "    .PivotFields(\"Region\").Orientation = xlColumnField\n"
                       "    Change = Change & \" \" & .PivotFields(\"Product\").CurrentPage & \" \" & "
                       ".PivotFields(\"Region\").PivotItems(\"West\").Visible\n"
                       "End With"),
        "Pen False 60 Pen False",
        QStringLiteral("PartHas(" PIVOT_PART ", \"<pageField fld=\"\"1\"\" item=\") And PartHas(" PIVOT_PART
                       ", \" h=\"\"1\"\"\")"));
}

// A field's top items come back with the file, and stay so when the reopened table takes a
// column field.
TEST_F(PivotsInFiles, TopItemsOfAReopenedTable)
{
    changedAfterReopening(
        QStringLiteral("Set pt = pc.CreatePivotTable(Range(\"E3\"))\n"
                       "pt.PivotFields(\"Region\").Orientation = xlRowField\n"
                       "pt.AddDataField pt.PivotFields(\"Revenue\"), \"Sum of Revenue\", xlSum\n"
                       "pt.PivotFields(\"Region\").PivotFilters.Add2 xlTopCount, pt.DataFields(1), 2"),
        QStringLiteral("With ActiveSheet.PivotTables(1)\n"
                       "    Change = Range(\"E5\").Value & \" \" & Range(\"F6\").Value\n"
                       "    .PivotFields(\"Product\").Orientation = xlColumnField\n"
                       "    Change = Change & \" \" & Range(\"E6\").Value & \" \" & Range(\"E7\").Value\n"
                       "End With"),
        "West 170 West Grand Total",
        QStringLiteral("PartHas(" PIVOT_PART ", \"<top10 val=\"\"2\"\" filterVal=\"\"2\"\"/>\")"));
}

// Dates grouped by month come back with the file and stay grouped when the
// reopened table takes a column field.
TEST_F(PivotsInFiles, DateGroupsOfAReopenedTableKept)
{
    changedAfterReopening(
        QStringLiteral("Dim i As Long\nRange(\"B1\").Value = \"Day\"\n"
                       "For i = 2 To 7: Cells(i, 2).Value = DateSerial(2024, i, 1): Next\n"
                       "Set pt = pc.CreatePivotTable(Range(\"E3\"))\n"
                       "pt.PivotFields(\"Day\").Orientation = xlRowField\n"
                       "pt.AddDataField pt.PivotFields(\"Revenue\")\n"
                       "Range(\"E4\").Group Start:=True, End:=True, "
                       "Periods:=Array(False, False, False, False, True, False, False)"),
        QStringLiteral("Dim pt As PivotTable\nSet pt = Worksheets(\"Sheet1\").PivotTables(1)\n"
                       "Change = Range(\"E4\").Value\n"
                       "pt.PivotFields(\"Region\").Orientation = xlColumnField\n"
                       "Change = Change & \" \" & Range(\"E5\").Value & \" \" & Range(\"E10\").Value & \" \" & "
                       "Range(\"I11\").Value & \" \" & pt.PivotFields(\"Day\").DataRange.Address"),
        "Feb Feb Jul 210 $E$5:$E$10",
        QStringLiteral("PartHas(\"xl/pivotCache/pivotCacheDefinition1.xml\", \"<rangePr groupBy=\"\"months\"\"\")"));
}

} // namespace
