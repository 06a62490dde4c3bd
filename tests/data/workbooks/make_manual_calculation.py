#!/usr/bin/python3
"""Writes tests/data/workbooks/manual_calculation.xlsx: a workbook calculated
by hand, a formula over a number beside it with its value saved, as Excel
saves it; no iteration settings, so the file's are the defaults.
"""
import shutil
import sys

import openpyxl
from patched_save import save_patched
from openpyxl.workbook.properties import CalcProperties
out = sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/manual_calculation.xlsx"
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = 2
ws["B1"] = "=A1*3"
wb.calculation = CalcProperties(calcMode="manual", fullCalcOnLoad=False)


def edit(name, data):
    # The formula's value, as Excel saves it.
    if name == "xl/worksheets/sheet1.xml":
        return data.replace(b"<f>A1*3</f><v></v>", b"<f>A1*3</f><v>6</v>")
    return data


save_patched(wb, out, edit)
