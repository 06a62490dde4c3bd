// Range.Text of cells in error reads Excel's error texts, never the engine's
// own codes ("Err:502"); see member_probe.h.
#include "member_probe.h"

#include <gtest/gtest.h>

namespace
{

using orv::test::MemberCase;

// The formula in A2 and its text, as a macro reads it.
#define TEXT_OF(formula)                                                                                     \
    "Range(\"A1\").Value = 4\nRange(\"A2\").Formula = \"" formula "\"\nProbe = Range(\"A2\").Text"

const MemberCase kCases[] = {
    // A macro's failure reads the engine's message without the engine's heading and source places.
    {"ErrDescription_OfAnEngineException",
     "Dim texts(2) As String, i As Long\n"
     "texts(0) = \"An exception occurred \" & Chr(10) & \"Type: com.sun.star.uno.RuntimeException\" & "
     "Chr(10) & "
     "\"Message: Not implemented at ./vbahelper/source/vbahelper/vbashapes.cxx:344.\"\n"
     "texts(1) = \"An exception occurred \" & Chr(10) & \"Type: com.sun.star.lang.IllegalArgumentException\" "
     "& "
     "Chr(10) & \"Message: at /build/sc/source/ui/unoobj/chart2uno.cxx:1021: \"\n"
     "texts(2) = \"Object variable not set\"\n"
     "On Error Resume Next\nFor i = 0 To 2\n    Err.Clear\n    Err.Raise 1004, , texts(i)\n"
     "    Probe = Probe & Err.Description & \"|\"\nNext i",
     "Not implemented|The spreadsheet engine could not carry out the request "
     "(IllegalArgumentException)|Object "
     "variable not set|",
     ""},
    // The language's own errors read in VBA's words, and a sheet by a number the workbook lacks is
    // 9 (the engine's 1, "could not carry out the request (IndexOutOfBoundsException)").
    {"ErrDescription_OfTheLanguagesOwnErrors",
     "Dim z As Long, a(2) As Long, o As Object, x, n As Integer\nOn Error Resume Next\n"
     "x = 1 / z: Probe = Err.Number & \"=\" & Err.Description & \"|\": Err.Clear\n"
     "x = a(5): Probe = Probe & Err.Number & \"=\" & Err.Description & \"|\": Err.Clear\n"
     "x = o.Name: Probe = Probe & Err.Number & \"=\" & Err.Description & \"|\": Err.Clear\n"
     "n = 40000: Probe = Probe & Err.Number & \"=\" & Err.Description & \"|\": Err.Clear\n"
     "x = Mid(\"abc\", 0, 1): Probe = Probe & Err.Number & \"=\" & Err.Description & \"|\": Err.Clear\n"
     "x = Sheets(99).Name: Probe = Probe & Err.Number & \"=\" & Err.Description",
     "11=Division by zero|9=Subscript out of range|91=Object variable or With block variable not set|"
     "6=Overflow|5=Invalid procedure call or argument|9=Subscript out of range",
     ""},
    // Cleared, or with nothing raised, there is no text: a macro tests it to know whether a step failed.
    {"ErrDescription_EmptyWithoutAnError",
     "On Error Resume Next\nProbe = \"[\" & Err.Description & \"]\"\nErr.Raise 1004, , \"x\"\nErr.Clear\n"
     "Probe = Probe & \"[\" & Err.Description & \"]\" & Len(Err.Description)",
     "[][]0", ""},
    // Err.Raise of a number without a description reads VBA's text of that number (the engine's was
    // empty), as does a run that ends on it.
    {"ErrDescription_OfARaiseWithoutADescription",
     "On Error Resume Next\nErr.Raise 1004\nProbe = Err.Number & \"=\" & Err.Description & \"|\"\nErr.Clear\n"
     "Err.Raise 9\nProbe = Probe & Err.Number & \"=\" & Err.Description & \"|\"\nErr.Clear\n"
     "Err.Raise 13\nProbe = Probe & Err.Description & \"|\"\nErr.Clear\n"
     "Err.Raise 1004, , \"No data\"\nProbe = Probe & Err.Description",
     "1004=Application-defined or object-defined error|9=Subscript out of range|Type mismatch|No data", ""},
    // The service's macros begin with "On Error GoTo Failed": a later On Error Resume Next still
    // records the error skipped, for the macro to test (the engine's recorded none after a handler).
    {"ResumeNext_AfterAnErrorHandlerRecordsTheError",
     "On Error GoTo Failed\nDim x\nOn Error Resume Next\nx = 0: x = 1 / x\nProbe = Err.Number & \" \"\n"
     "Err.Clear\nSheets(\"No such sheet\").Activate\nProbe = Probe & (Err.Number <> 0)\nOn Error GoTo "
     "Failed\n"
     "Exit Function\nFailed:\nProbe = \"failed\"",
     "11 True", ""},
    // "Delete the sheet if it is there, then go on": the handler set again after
    // On Error Resume Next catches what fails later (the engine went on past
    // every error, and the service's macro reported success).
    {"OnErrorGoTo_AfterResumeNextCatchesTheNextError",
     "On Error GoTo Failed\nApplication.DisplayAlerts = False\nOn Error Resume Next\n"
     "Worksheets(\"Old\").Delete\nOn Error GoTo Failed\nApplication.DisplayAlerts = True\n"
     "Worksheets(\"Missing\").Range(\"A1\").Value = 1\nProbe = \"went on\"\n"
     "Exit Function\nFailed:\nProbe = \"failed: \" & Err.Description",
     "failed: Subscript out of range", ""},
    // Err.Number as Excel's for the same causes (the engine's 1 and 423).
    {"ErrNumber_OfAMissingItemAndAMissingMember",
     "Dim x\nOn Error Resume Next\nWorksheets(\"Missing\").Activate\nProbe = Err.Number & \" \"\nErr.Clear\n"
     "x = ActiveSheet.NoSuchMember\nProbe = Probe & Err.Number & \" \"\nErr.Clear\nErr.Raise 1004\n"
     "Probe = Probe & Err.Number",
     "9 438 1004", ""},
    {"Shapes_AddTextboxWithItsText",
     "ActiveSheet.Shapes.AddTextbox(msoTextOrientationHorizontal, 100, 20, 200, "
     "50).TextFrame.Characters.Text = "
     "\"Note\"\n"
     "ActiveSheet.Shapes.AddTextbox msoTextOrientationHorizontal, 10, 200, 50, 20\n"
     "Dim box As Shape\nSet box = ActiveSheet.Shapes.AddTextbox(1, 100, 90, 150, 40)\n"
     "box.TextFrame.Characters.Text = \"Second\"\n"
     "Probe = ActiveSheet.Shapes.Count & \" \" & ActiveSheet.Shapes(1).TextFrame.Characters.Text & \" \" & "
     "Round(box.Left) & \" \" & Round(box.Width)",
     "3 Note 100 150",
     "PartHas(\"xl/drawings/drawing1.xml\", \">Note<\") And PartHas(\"xl/drawings/drawing1.xml\", "
     "\">Second<\")"},
    // Excel's text box is white in a thin grey line; its line takes a colour
    // and can be hidden (the engine's box had no fill nor line).
    {"Shapes_AddTextboxInExcelsLook",
     "Set box = ActiveSheet.Shapes.AddTextbox(msoTextOrientationHorizontal, 10, 10, 100, 40)\n"
     "box.TextFrame.Characters.Text = \"Plain\"\n"
     "Set coloured = ActiveSheet.Shapes.AddTextbox(msoTextOrientationHorizontal, 10, 60, 100, 40)\n"
     "coloured.Line.ForeColor.RGB = RGB(0, 112, 192)\n"
     "Set bare = ActiveSheet.Shapes.AddTextbox(msoTextOrientationHorizontal, 10, 110, 100, 40)\n"
     "bare.Line.Visible = msoFalse\nProbe = ActiveSheet.Shapes.Count",
     "3",
     "PartHas(\"xl/drawings/drawing1.xml\", \"<a:solidFill><a:srgbClr val=\"\"ffffff\"\"/></a:solidFill><a:ln \") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<a:srgbClr val=\"\"bcbcbc\"\"/>\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<a:srgbClr val=\"\"0070c0\"\"/>\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<a:noFill/></a:ln>\")"},
    // AutoShapes of Excel's types, named, coloured and lettered as Excel's
    // (the engine made rectangles and ovals only, and raised 91 for the rest).
    {"Shapes_AddShapeOfExcelsTypes",
     "Dim card As Shape\nSet card = ActiveSheet.Shapes.AddShape(msoShapeRoundedRectangle, 100, 20, 150, 40)\n"
     "card.TextFrame.Characters.Text = \"Total\"\n"
     "ActiveSheet.Shapes.AddShape msoShapeRightArrow, 10, 100, 80, 30\n"
     "Probe = card.Name & \"|\" & ActiveSheet.Shapes(2).Name & \"|\" & Round(card.Left) & \" \" & "
     "Round(card.Width) & \"|\" & card.TextFrame.Characters.Font.Size & \" \" & "
     "card.TextFrame.Characters.Font.Color",
     "Rounded Rectangle 1|Right Arrow 2|100 150|11 16777215",
     "PartHas(\"xl/drawings/drawing1.xml\", \"prst=\"\"roundRect\"\"\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"prst=\"\"rightArrow\"\"\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \">Total<\") And PartHas(\"xl/drawings/drawing1.xml\", "
     "\"<a:srgbClr val=\"\"4472c4\"\"/>\")"},
    {"Shapes_AddShapeOfAnotherTypeFails", "ActiveSheet.Shapes.AddShape 15, 10, 10, 50, 50\nProbe = True",
     "fails: Shapes.AddShape: the shape type 15 is not supported", ""},
    // A card as assistants build one: text, font, colour, alignment and anchor
    // through TextFrame2, a text box aligned through TextFrame, no shadow.
    {"Shape_TextFrame2AndTextFrameAlignments",
     "Dim card As Shape, box As Shape\n"
     "Set card = ActiveSheet.Shapes.AddShape(msoShapeRoundedRectangle, 10, 10, 150, 60)\n"
     "With card\n    .Shadow.Visible = msoFalse\n    With .TextFrame2\n"
     "        .TextRange.Text = \"Total\"\n        .TextRange.Font.Size = 14\n"
     "        .TextRange.Font.Bold = msoTrue\n        .TextRange.Font.Fill.ForeColor.RGB = RGB(255, 255, 0)\n"
     "        .TextRange.ParagraphFormat.Alignment = msoAlignCenter\n        .VerticalAnchor = "
     "msoAnchorMiddle\n"
     "    End With\nEnd With\n"
     "Set box = ActiveSheet.Shapes.AddTextbox(msoTextOrientationHorizontal, 10, 100, 150, 30)\n"
     "box.TextFrame.Characters.Text = \"Note\"\nbox.TextFrame.HorizontalAlignment = xlHAlignRight\n"
     "With card.TextFrame2.TextRange\n"
     "    Probe = .Text & \"|\" & .Font.Size & \"|\" & .Font.Bold & \"|\" & .ParagraphFormat.Alignment & "
     "\"|\" & "
     "card.TextFrame2.VerticalAnchor & \"|\" & box.Name & \"|\" & box.TextFrame.HorizontalAlignment & \"|\" "
     "& "
     "card.Shadow.Visible\nEnd With",
     "Total|14|-1|2|3|TextBox 2|-4152|0",
     "PartHas(\"xl/drawings/drawing1.xml\", \"anchor=\"\"ctr\"\"\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", "
     "\"<a:pPr algn=\"\"ctr\"\">\") And PartHas(\"xl/drawings/drawing1.xml\", \"<a:pPr algn=\"\"r\"\">\") "
     "And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"b=\"\"1\"\" lang=\"\"en-US\"\" sz=\"\"1400\"\"\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<a:srgbClr val=\"\"ffff00\"\"/>\")"},
    // The macro recorder's text box: the text through the selected shape's Characters, its paragraph
    // and its whole font at Excel's defaults, the theme's colour and font (438 before: the engine's
    // text frames have no Characters), and a part of its characters formatted and read.
    {"Shape_TheRecordersTextBox",
     "ActiveSheet.Shapes.AddTextbox(msoTextOrientationHorizontal, 100, 20, 180, 40).Select\n"
     "Selection.ShapeRange(1).TextFrame2.TextRange.Characters.Text = \"Quarterly Report\"\n"
     "With Selection.ShapeRange(1).TextFrame2.TextRange.Characters(1, 16).ParagraphFormat\n"
     "    .FirstLineIndent = 0\n    .Alignment = msoAlignLeft\nEnd With\n"
     "With Selection.ShapeRange(1).TextFrame2.TextRange.Characters(1, 16).Font\n"
     "    .NameComplexScript = \"+mn-cs\"\n    .NameFarEast = \"+mn-ea\"\n    .Fill.Visible = msoTrue\n"
     "    .Fill.ForeColor.ObjectThemeColor = msoThemeColorAccent1\n    .Fill.ForeColor.TintAndShade = 0\n"
     "    .Fill.ForeColor.Brightness = 0\n    .Fill.Transparency = 0\n    .Fill.Solid\n    .Size = 14\n"
     "    .Name = \"+mn-lt\"\nEnd With\n"
     "Selection.ShapeRange(1).TextFrame2.TextRange.Characters(1, 9).Font.Bold = msoTrue\n"
     "With ActiveSheet.Shapes(1).TextFrame2.TextRange\n"
     "    Probe = .Text & \"|\" & .Font.Size & \"|\" & .Font.Name & \"|\" & .Characters(1, 9).Font.Bold & \"|\" & "
     ".Characters(11, 40).Text & \"|\" & .Characters(11).Font.Bold\nEnd With",
     "Quarterly Report|14|Calibri|-1|Report|0",
     "PartHas(\"xl/drawings/drawing1.xml\", \">Quarterly<\") And PartHas(\"xl/drawings/drawing1.xml\", \"> Report<\") "
     "And PartHas(\"xl/drawings/drawing1.xml\", \"sz=\"\"1400\"\"\") And "
     "PartHas(\"xl/drawings/drawing1.xml\", \"<a:srgbClr val=\"\"4472c4\"\"/>\")"},
    // The recorder's shape fill and line in the theme's colours, lightened (438 before).
    {"Shape_TheRecordersThemeFill",
     "ActiveSheet.Shapes.AddShape(msoShapeRectangle, 10, 10, 80, 40).Select\n"
     "With Selection.ShapeRange.Fill\n    .Visible = msoTrue\n    .ForeColor.ObjectThemeColor = msoThemeColorAccent2\n"
     "    .ForeColor.TintAndShade = 0\n    .ForeColor.Brightness = 0.4\n    .Transparency = 0\n    .Solid\nEnd With\n"
     "With Selection.ShapeRange.Line\n    .Visible = msoTrue\n    .ForeColor.ObjectThemeColor = msoThemeColorText1\nEnd With\n"
     "Probe = Hex(ActiveSheet.Shapes(1).Fill.ForeColor.RGB) & \" \" & ActiveSheet.Shapes(1).Line.ForeColor.RGB",
     "83B1F4 0", "InStr(LCase(PartText(\"xl/drawings/drawing1.xml\")), \"f4b183\") > 0"},
    // A range of several shapes, named or selected, takes a fill, a line and a move on each of its
    // shapes (the engine's took them on the first alone, and its Selection was the first shape); the
    // third shape keeps its own.
#define THREE_SHAPES                                                                                 \
    "ActiveSheet.Shapes.AddShape(msoShapeRectangle, 10, 10, 50, 30).Name = \"Box\"\n"              \
    "ActiveSheet.Shapes.AddShape(msoShapeOval, 100, 40, 50, 30).Name = \"Dot\"\n"                  \
    "ActiveSheet.Shapes.AddShape(msoShapeOval, 200, 40, 50, 30).Name = \"Third\"\n"
    {"ShapeRange_MembersOfEachShape",
     THREE_SHAPES
     "ActiveSheet.Shapes.Range(Array(\"Box\", \"Third\")).Line.ForeColor.RGB = RGB(255, 0, 0)\n"
     "ActiveSheet.Shapes.Range(Array(\"Box\", \"Dot\")).Select\n"
     "Selection.ShapeRange.Line.Visible = msoFalse\n"
     "With Selection.ShapeRange.Fill\n    .Visible = msoTrue\n    .ForeColor.ObjectThemeColor = msoThemeColorAccent2\n"
     "    .ForeColor.Brightness = 0.4\n    .Transparency = 0\n    .Solid\nEnd With\n"
     "Selection.ShapeRange.IncrementTop 20\n"
     "Probe = Selection.ShapeRange.Count & \" \" & Hex(ActiveSheet.Shapes(\"Dot\").Fill.ForeColor.RGB) & \" \" & "
     "ActiveSheet.Shapes(\"Dot\").Line.Visible & \" \" & Round(ActiveSheet.Shapes(\"Box\").Top) & \" \" & "
     "Round(ActiveSheet.Shapes(\"Third\").Top) & \" \" & Hex(ActiveSheet.Shapes(\"Third\").Fill.ForeColor.RGB) & "
     "\" \" & Hex(ActiveSheet.Shapes(\"Third\").Line.ForeColor.RGB)",
     "2 83B1F4 False 30 40 C47244 FF",
     "UBound(Split(LCase(PartText(\"xl/drawings/drawing1.xml\")), \"f4b183\")) = 2"},
    // The selected shapes grouped are one shape; deleted, through the selection or the range, they
    // are gone (the engine deleted none of them), and a selection of cells still deletes the cells.
    {"ShapeRange_GroupAndDeleteOfSeveralShapes",
     THREE_SHAPES
     "ActiveSheet.Shapes.Range(Array(\"Box\", \"Dot\")).Select\nSelection.ShapeRange.Group.Select\n"
     "Selection.ShapeRange.Name = \"Pair\"\nProbe = ActiveSheet.Shapes.Count & \" \" & ActiveSheet.Shapes(1).Name\n"
     "ActiveSheet.Shapes.AddShape(msoShapeOval, 300, 40, 50, 30).Name = \"Fourth\"\n"
     "ActiveSheet.Shapes.Range(Array(\"Pair\", \"Fourth\")).Delete\n"
     "Probe = Probe & \" \" & ActiveSheet.Shapes.Count & \" \" & ActiveSheet.Shapes(1).Name\n"
     "ActiveSheet.Shapes.AddShape(msoShapeOval, 300, 40, 50, 30).Name = \"Fifth\"\n"
     "ActiveSheet.Shapes.SelectAll\nSelection.Delete\n"
     "Range(\"A2\").Value = 2: Range(\"A3\").Value = 3\nRange(\"A2\").Select\nSelection.Delete\n"
     "Probe = Probe & \" \" & ActiveSheet.Shapes.Count & \" \" & Range(\"A2\").Value",
     "2 Pair 1 Third 0 3", ""},
    {"Shape_TextFrame2PartOutOfPlaceFails",
     "ActiveSheet.Shapes.AddShape(1, 10, 10, 50, 50).TextFrame2.Font.Size = 3\nProbe = True",
     "fails: Object doesn't support this property or method: Font", ""},
    {"Text_DivisionByZero", TEXT_OF("=1/0"), "#DIV/0!", ""},
    {"Text_ValueOfText", TEXT_OF("=VALUE(\"\"x\"\")"), "#VALUE!", ""},
    {"Text_DateValueOfText", TEXT_OF("=DATEVALUE(\"\"x\"\")"), "#VALUE!", ""},
    {"Text_NotAvailable", TEXT_OF("=NA()"), "#N/A", ""},
    {"Text_SquareRootOfNegative", TEXT_OF("=SQRT(-1)"), "#NUM!", ""},
    {"Text_UnknownFunction", TEXT_OF("=FOO()"), "#NAME?", ""},
    {"Text_DeletedReference",
     "Range(\"A1\").Value = 4\nRange(\"B1\").Formula = \"=A1*2\"\nColumns(\"A\").Delete\n"
     "Probe = Range(\"A1\").Text",
     "#REF!", ""},
    {"Text_OfCellsInALoop",
     "Dim c As Range\nRange(\"A1\").Formula = \"=1/0\": Range(\"A2\").Value = 3: Range(\"A3\").Formula = "
     "\"=NA()\"\n"
     "For Each c In Range(\"A1:A3\")\n    Probe = Probe & c.Text & \"|\"\nNext c",
     "#DIV/0!|3|#N/A|", ""},
    {"Text_InAWithBlock",
     "Range(\"A1\").Formula = \"=VALUE(\"\"x\"\")\"\nWith Range(\"A1\")\n    Probe = .Text & \"|\" & "
     "IsError(.Value)\nEnd With",
     "#VALUE!|True",
     "PartHas(\"xl/worksheets/sheet1.xml\", \"t=\"\"e\"\"\") And PartHas(\"xl/worksheets/sheet1.xml\", "
     "\"<v>#VALUE!</v>\")"},
    {"Value_OfErrorCellsKeptByValueEqualsValueInWith",
     "Range(\"A1\").Formula = \"=NA()\": Range(\"A2\").Formula = \"=2*3\"\n"
     "With Range(\"A1:A2\")\n    .Value = .Value\nEnd With\nProbe = Range(\"A1\").Text & \"|\" & "
     "Range(\"A2\").Formula",
     "#N/A|6", "V(\"Sheet1\", \"A2\") = 6"},
    // Error values of an array, and of cells copied by their values into other cells, make error cells
    // (the engine skipped them: the cells stayed empty).
    {"Value_ErrorValuesOfAnArrayMakeErrorCells",
     "Range(\"B1\").Formula = \"=1/0\": Range(\"B2\").Formula = \"=NA()\": Range(\"B3\").Value = 5\n"
     "Range(\"A1:A3\").Value = Range(\"B1:B3\").Value\n"
     "Range(\"C1:E1\").Value = Array(1, CVErr(xlErrDiv0), \"x\")\n"
     "Probe = Range(\"A1\").Text & \"|\" & Range(\"A2\").Text & \"|\" & Range(\"A3\").Value & \"|\" & "
     "Range(\"D1\").Text & \"|\" & IsError(Range(\"A2\").Value)",
     "#DIV/0!|#N/A|5|#DIV/0!|True", "V(\"Sheet1\", \"A2\") = \"#ERR\" And V(\"Sheet1\", \"D1\") = \"#ERR\""},
    // Under manual calculation too, as macros that turn it off for speed write them (the engine
    // left them at 0 until the next recalculation: IsError read False).
    {"Value_ErrorValuesUnderManualCalculation",
     "Application.Calculation = xlCalculationManual\n"
     "Range(\"A1\").Value = CVErr(xlErrNA)\nRange(\"A2:B2\").Value = Array(CVErr(xlErrDiv0), 3)\n"
     "Probe = IsError(Range(\"A1\").Value) & \"|\" & Range(\"A1\").Text & \"|\" & Range(\"A2\").Text\n"
     "Application.Calculation = xlCalculationAutomatic",
     "True|#N/A|#DIV/0!", ""},
    // A whole column's values (a million rows, walked only as far as the sheet's used range): its
    // error cells and logical cells read as in Excel, also from a column that starts lower down.
    {"Value_OfAWholeColumnReadsItsErrorsAndLogicals",
     "Range(\"B1:B5\").Value = 2: Range(\"B3\").Formula = \"=1/0\": Range(\"B4\").Formula = \"=1>2\"\n"
     "Range(\"C5\").Formula = \"=NA()\"\nDim v, w\nv = Range(\"B:B\").Value: w = Range(\"C2:C1048576\").Value\n"
     "Probe = UBound(v, 1) & \"|\" & IsError(v(3, 1)) & \"|\" & v(4, 1) & \"|\" & v(5, 1) & \"|\" & IsError(w(4, 1)) & "
     "\"|\" & IsEmpty(w(5, 1))",
     "1048576|True|False|2|True|True", ""},
    {"Text_OfAFormattedNumberUnchanged",
     "Range(\"A1\").Value = 0.5\nRange(\"A1\").NumberFormat = \"0.0%\"\nProbe = Range(\"A1\").Text", "50.0%",
     ""},
};

ORV_MEMBER_SUITE(MembersErrorText, kCases);

} // namespace
