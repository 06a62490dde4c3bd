#!/usr/bin/python3
"""Writes tests/data/workbooks/names_and_tables.xlsx: names, tables and rules
as a workbook of orders holds them.

Sheet "Orders": a table "Orders" over A1:E6 (Item, Qty, Price, Amount, Tax)
whose Amount is a calculated column (=[@Qty]*[@Price]) and whose totals row
sums it under a "Total" label; its Tax cells hold one formula (=D2*TaxRate)
but the column is not calculated; a table "Codes" over F1:G4 without filter buttons.
Names: a constant TaxRate (0.08), a hidden name, a name for the Price column
scoped to the sheet, print titles of rows 1 and columns A. A rule over two
ranges (B2:B6 C2:C6) that stops further rules; a second rule under it; a
list validation from the sheet "Lists" through a name. Sheet "Lists" is
written right to left, with a number format of colours and conditions.
"""
import sys

import openpyxl
from patched_save import save_patched
from openpyxl.formatting.rule import CellIsRule
from openpyxl.styles import Font, PatternFill
from openpyxl.workbook.defined_name import DefinedName
from openpyxl.worksheet.filters import AutoFilter
from openpyxl.worksheet.datavalidation import DataValidation
from openpyxl.worksheet.table import Table, TableColumn, TableFormula, TableStyleInfo

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Orders"
ws.append(["Item", "Qty", "Price", "Amount", "Tax"])
for item, qty, price in [("Pen", 3, 1.5), ("Ink", 2, 4.0), ("Pad", 5, 2.25), ("Clip", 10, 0.1)]:
    r = ws.max_row + 1
    ws.append([item, qty, price, "=Orders[[#This Row],[Qty]]*Orders[[#This Row],[Price]]", f"=D{r}*TaxRate"])
ws.append(["Total", None, None, "=SUBTOTAL(109,Orders[Amount])"])
orders = Table(displayName="Orders", ref="A1:E6", totalsRowCount=1)
orders.tableStyleInfo = TableStyleInfo(name="TableStyleMedium9", showRowStripes=True)
orders.tableColumns = [TableColumn(id=i, name=n) for i, n in enumerate(["Item", "Qty", "Price", "Amount", "Tax"], start=1)]
orders.tableColumns[0].totalsRowLabel = "Total"
orders.tableColumns[3].totalsRowFunction = "sum"
orders.tableColumns[3].calculatedColumnFormula = TableFormula(attr_text="Orders[[#This Row],[Qty]]*Orders[[#This Row],[Price]]")
orders.autoFilter = AutoFilter(ref="A1:E5")
ws.add_table(orders)
ws["F1"], ws["G1"] = "Code", "Meaning"
for i, (c, m) in enumerate([("A", "Active"), ("H", "On hold"), ("X", "Closed")], start=2):
    ws.cell(i, 6, c)
    ws.cell(i, 7, m)
codes = Table(displayName="Codes", ref="F1:G4")
codes.tableStyleInfo = TableStyleInfo(name="TableStyleLight1", showRowStripes=True)
codes.tableColumns = [TableColumn(id=1, name="Code"), TableColumn(id=2, name="Meaning")]
codes.autoFilter = None
ws.add_table(codes)
ws.conditional_formatting.add("B2:B5 C2:C5", CellIsRule(operator="greaterThan", formula=["4"], stopIfTrue=True,
                                                        font=Font(bold=True)))
ws.conditional_formatting.add("B2:B5 C2:C5", CellIsRule(operator="greaterThan", formula=["2"],
                                                        fill=PatternFill("solid", bgColor="FFFFC7CE")))
lists = wb.create_sheet("Lists")
lists.sheet_view.rightToLeft = True
for i, v in enumerate(["Pen", "Ink", "Pad", "Clip"], start=1):
    lists.cell(i, 1, v)
lists["C1"] = -5
lists["C1"].number_format = '[Blue][>=100]#,##0;[Red][<0]-#,##0;0.00'
wb.defined_names.append(DefinedName("TaxRate", attr_text="0.08"))
wb.defined_names.append(DefinedName("Internal", attr_text="Orders!$G$1", hidden=True))
wb.defined_names.append(DefinedName("Items", attr_text="Lists!$A$1:$A$4"))
wb.defined_names.append(DefinedName("Prices", attr_text="Orders!$C$2:$C$5", localSheetId=0))
ws.print_title_rows = "1:1"
ws.print_title_cols = "A:A"
dv = DataValidation(type="list", formula1="Items", allow_blank=True)
dv.add("A8:A12")
ws.add_data_validation(dv)
out = sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/names_and_tables.xlsx"
# The values Excel saves with the amounts and their total.
AMOUNTS = {"D2": b"4.5", "D3": b"8", "D4": b"11.25", "D5": b"1", "D6": b"24.75",
           "E2": b"0.36", "E3": b"0.64", "E4": b"0.9", "E5": b"0.08"}


def edit(name, data):
    if name != "xl/worksheets/sheet1.xml":
        return data
    for ref, value in AMOUNTS.items():
        start = data.index(b'<c r="%s"' % ref.encode())
        empty = data.index(b"<v></v>", start)
        data = data[:empty] + b"<v>" + value + b"</v>" + data[empty + 7:]
    return data


save_patched(wb, out, edit)
