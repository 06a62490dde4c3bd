#!/usr/bin/python3
"""Writes tests/data/workbooks/wrapped_rows.xlsx: a workbook as Chinese Excel
saves it (DengXian 11, rows of 13.8 points) whose rows 2 to 4 hold wrapped
notes in column B, each longer than the column, at the standard height and
without a height of their own, as Excel leaves rows it has not fitted since
their text changed.
"""
import re
import sys

import openpyxl
from openpyxl.styles import Alignment

from patched_save import save_patched

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Notes"
ws["A1"] = "Item"
ws["B1"] = "Note"
ws.column_dimensions["B"].width = 14
for r in (2, 3, 4):
    ws.cell(r, 1, "item %d" % r)
    ws.cell(r, 2, "A note long enough for two lines").alignment = Alignment(wrap_text=True)
    ws.row_dimensions[r].height = 13.8
ws.sheet_format.defaultRowHeight = 13.8


def edit(name, data):
    if name == "xl/styles.xml":
        return data.replace(b"Calibri", "DengXian".encode())
    if name == "xl/worksheets/sheet1.xml":
        return re.sub(rb' customHeight="1"', b"", data)
    return data


save_patched(wb, sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/wrapped_rows.xlsx", edit)
