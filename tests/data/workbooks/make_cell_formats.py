#!/usr/bin/python3
"""Writes tests/data/workbooks/cell_formats.xlsx: a protected form's formats.

Sheet "Form" (protected): B1 unlocked, B2's formula hidden, text shrunk to
fit, indented, justified, a diagonal border, superscript and subscript.
"""
import sys

import openpyxl
from openpyxl.styles import Protection, Alignment, Font, PatternFill, GradientFill, Border, Side
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Form"
ws["A1"] = "Name"; ws["B1"] = "fill me"
ws["B1"].protection = Protection(locked=False)
ws["A2"] = "Total"; ws["B2"] = 5
ws["B2"].protection = Protection(locked=True, hidden=True)
ws["A3"] = "a long text that shrinks"; ws["A3"].alignment = Alignment(shrink_to_fit=True)
ws["A4"] = "indented"; ws["A4"].alignment = Alignment(indent=2, vertical="top")
ws["A5"] = "justified"; ws["A5"].alignment = Alignment(horizontal="justify", vertical="center", wrap_text=True)
ws["A7"] = "diagonal"; ws["A7"].border = Border(diagonal=Side(style="thin"), diagonalUp=True)
ws["A8"] = "double"; ws["A8"].font = Font(name="Calibri", sz=11, underline="double", vertAlign="superscript")
ws["A10"] = "sub"; ws["A10"].font = Font(name="Calibri", sz=11, vertAlign="subscript", strike=True)
ws.protection.sheet = True
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/cell_formats.xlsx")
