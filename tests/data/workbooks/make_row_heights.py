#!/usr/bin/python3
"""Writes tests/data/workbooks/row_heights.xlsx: rows of heights of their own.

Sheet "Rows": heights of 13.8, 20, 30.75 and 8 points in rows 1 to 4, row 5
hidden, row 6 hidden at 25 points, rows 7 to 9 grouped, D2:F3 merged, a
filter over A1:B14, the name Totals, a print area and print titles. Sheet
"Default row" has a default height of its own (18).
"""
import sys

import openpyxl
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Rows"
for r in range(1, 15):
    ws.cell(r, 1, "row %d" % r); ws.cell(r, 2, r)
ws.row_dimensions[1].height = 13.8
ws.row_dimensions[2].height = 20
ws.row_dimensions[3].height = 30.75
ws.row_dimensions[4].height = 8
ws.row_dimensions[5].hidden = True
ws.row_dimensions[6].height = 25
ws.row_dimensions[6].hidden = True
for r in (7, 8, 9):
    ws.row_dimensions[r].outlineLevel = 1
ws.merge_cells("D2:F3")
ws.auto_filter.ref = "A1:B14"
wb.defined_names.append(DefinedName("Totals", attr_text="Rows!$B$1:$B$14"))
ws.print_title_rows = "1:1"
ws.print_area = "A1:F14"
s2 = wb.create_sheet("Default row")
s2.sheet_format.defaultRowHeight = 18
s2.sheet_format.customHeight = True
s2["A1"] = 1
s2["A3"] = 3
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/row_heights.xlsx")
