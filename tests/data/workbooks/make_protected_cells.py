#!/usr/bin/python3
"""Writes tests/data/workbooks/protected_cells.xlsx: a sheet "Locked"
protected with the password "secret", whose A1 holds a text typed with a
leading apostrophe ('00123) and A2 TRUE, beside a sheet "Open" with the same,
and a sheet "Formattable" protected without a password, allowing users to
format cells and sort, whose B2 is unlocked.
"""
import sys

import openpyxl
from openpyxl.styles import Protection
from openpyxl.worksheet.protection import SheetProtection

out = sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/protected_cells.xlsx"
wb = openpyxl.Workbook()
for ws, title in ((wb.active, "Locked"), (wb.create_sheet(), "Open")):
    ws.title = title
    ws["A1"] = "00123"
    ws["A1"].quotePrefix = True
    ws["A2"] = True
locked = wb["Locked"]
locked.protection = SheetProtection(sheet=True)
locked.protection.password = "secret"
formattable = wb.create_sheet("Formattable")
formattable["A1"] = "Region"
formattable["B2"] = 5
formattable["B2"].protection = Protection(locked=False)
formattable.protection = SheetProtection(sheet=True, formatCells=False, sort=False)
wb.save(out)
