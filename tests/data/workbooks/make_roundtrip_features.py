# Builds the round-trip fixture, then adjusts the XML where the writer differs from Excel.
import sys, zipfile, re, shutil
import openpyxl
from openpyxl.chart import LineChart, Reference
from openpyxl.worksheet.table import Table, TableStyleInfo
from openpyxl.formatting.rule import CellIsRule
from openpyxl.styles import PatternFill, Font, Alignment
from openpyxl.worksheet.datavalidation import DataValidation
from openpyxl.workbook.protection import WorkbookProtection
from openpyxl.comments import Comment

out = sys.argv[1]
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
ws.append(["Name", "Stored", "Long", "Parsed", "Region", "Sixth"])
rows = [["a", 169864, 26838.67679965224, '=DATEVALUE("2011/01/15")', "North", 1],
        ["b", 2, 0.30000000000000004, '=DATEVALUE("2011/1/15")', "South", 2],
        ["c", 3, 123456789.12345679, '=C3*3', "North", 3],
        ["d", 40558, 0.3333333333333333, '=SUM(C2:C5)', "South", 4]]
for r in rows:
    ws.append(r)
ws["B5"].number_format = "m/d/yyyy"
ws["G1"] = "Flag"
ws["G2"] = '=IF(F2>2,TRUE,FALSE)'
ws["G3"] = '=VLOOKUP("c",A2:F5,6,FALSE)'
ws["A6"] = "web"
ws["A6"].hyperlink = "https://example.com/page"
ws["A6"].hyperlink.tooltip = "Open the page"
ws["A7"] = "inside"
ws["A7"].hyperlink = "#Data!A1"
ws.freeze_panes = "F2"
ws["B1"].comment = Comment("Stored as typed", "Ann Lee")
ws.conditional_formatting.add("C2:C5", CellIsRule(operator="greaterThan", formula=["100"],
                              fill=PatternFill(bgColor="FFC7CE", fill_type="solid"), font=Font(color="9C0006")))
dv = DataValidation(type="list", formula1='"North,South"', allow_blank=True)
ws.add_data_validation(dv)
dv.add("E2:E5")

t = wb.create_sheet("Table")
t.append(["Item", "Qty", "Price"])
for i in range(3):
    t.append([f"item{i}", i + 1, 2.5 * (i + 1)])
table = Table(displayName="Sales", ref="A1:C4")
table.tableStyleInfo = TableStyleInfo(name="TableStyleLight9", showRowStripes=True, showColumnStripes=False,
                                      showFirstColumn=False, showLastColumn=False)
t.add_table(table)
# A note centred across the table's columns without merging them.
t["A6"] = "Prices before tax"
for ref in ("A6", "B6", "C6"):
    t[ref].alignment = Alignment(horizontal="centerContinuous")

c = wb.create_sheet("Chart")
c.append(["Series", "Q1", "Q2", "Q3"])
c.append(["East", 10, 20, 30])
c.append(["West", 15, 25, 35])
chart = LineChart()
chart.title = "By rows"
chart.add_data(Reference(c, min_col=1, min_row=2, max_col=4, max_row=3), from_rows=True, titles_from_data=True)
chart.set_categories(Reference(c, min_col=2, min_row=1, max_col=4, max_row=1))
c.add_chart(chart, "F2")
# A helper sheet only a macro shows again.
lists = wb.create_sheet("Lists")
lists.append(["North"])
lists.append(["South"])
lists.sheet_state = "veryHidden"
# Grouped with the summary above the detail rows.
lists.append(["East"])
lists.row_dimensions.group(2, 3, outline_level=1)
lists.sheet_properties.outlinePr.summaryBelow = False
# Its sheets cannot be added, removed or renamed without the password.
wb.security = WorkbookProtection(workbookPassword="secret", lockStructure=True)
wb.save(out + ".tmp")

# Column B carries a date style; its stored cells B2:B4 carry no style index (as Excel writes
# General cells in a styled column only when they differ, and other writers omit them).
zin = zipfile.ZipFile(out + ".tmp")
zout = zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED)
for item in zin.infolist():
    data = zin.read(item.filename)
    if item.filename == "xl/worksheets/sheet1.xml":
        s = data.decode()
        date_style = re.search(r'<c r="B5" s="(\d+)"', s).group(1)
        s = s.replace("<sheetData>", '<cols><col min="2" max="2" width="12" style="%s" customWidth="1"/></cols><sheetData>' % date_style)
        # cached results of the formulas, as Excel would have stored them
        longs = {"C2": 26838.67679965224, "C3": 0.30000000000000004, "C4": 123456789.12345679, "C5": 0.3333333333333333}
        for ref, value in longs.items():
            s = re.sub(r'(<c r="%s"[^>]*>)<v>[^<]*</v>' % ref, lambda m: m.group(1) + "<v>%r</v>" % value, s)
        cached = {"D2": 40558, "D3": 40558, "D4": longs["C3"] * 3, "D5": sum(longs.values()), "G2": 0, "G3": 3}
        for ref, value in cached.items():
            s = re.sub(r'(<c r="%s"[^>]*><f>[^<]*</f>)<v>\s*</v>' % ref, lambda m: m.group(1) + "<v>%r</v>" % value, s)
        s = s.replace('<c r="G2"', '<c r="G2" t="b"', 1)
        data = s.encode()
    zout.writestr(item, data)
zout.close()
