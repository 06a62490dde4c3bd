#!/usr/bin/python3
"""Writes tests/data/workbooks/column_widths.xlsx: columns of Excel's widths.

Sheet "Widths": B of 20 characters (20.7109375), C written at another
resolution (13.33203125), D hidden at 30, F narrow (6 pixels). "Standard wide"
has a defaultColWidth of 12.7109375, "Base ten" a baseColWidth of 10; "Locked"
and "Secret" are protected, "Secret" with the password "secret".
"""
import sys

import openpyxl
from openpyxl.worksheet.protection import SheetProtection
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Widths"
ws["A1"] = "Region"; ws["B1"] = "A long caption"; ws["C1"] = 5; ws["E1"] = "after hidden"
ws.column_dimensions["B"].width = 20.7109375      # Excel's 20 characters
ws.column_dimensions["C"].width = 13.33203125     # written at another resolution
ws.column_dimensions["D"].width = 30
ws.column_dimensions["D"].hidden = True
ws.column_dimensions["F"].width = 0.85546875      # a narrow column, 6 pixels
s2 = wb.create_sheet("Standard wide")
s2["A1"] = 1
s2.sheet_format.defaultColWidth = 12.7109375      # 89 pixels
s2.column_dimensions["C"].width = 9.140625
s3 = wb.create_sheet("Base ten")
s3["A1"] = 1
s3.sheet_format.baseColWidth = 10                 # 75 pixels, up to 80
s4 = wb.create_sheet("Locked")
s4["A1"] = 1
s4.column_dimensions["B"].width = 25.7109375
s4.protection.sheet = True
s5 = wb.create_sheet("Secret")
s5["A1"] = 1
s5.column_dimensions["B"].width = 25.7109375
s5.protection.sheet = True
s5.protection.password = "secret"
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/column_widths.xlsx")
