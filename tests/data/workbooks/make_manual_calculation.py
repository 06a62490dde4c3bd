#!/usr/bin/python3
"""Writes tests/data/workbooks/manual_calculation.xlsx: a workbook calculated
by hand, a formula over a number beside it with its value saved, as Excel
saves it; no iteration settings, so the file's are the defaults.
"""
import shutil
import sys
import tempfile
import zipfile

import openpyxl
from openpyxl.workbook.properties import CalcProperties
out = sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/manual_calculation.xlsx"
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = 2
ws["B1"] = "=A1*3"
wb.calculation = CalcProperties(calcMode="manual", fullCalcOnLoad=False)
with tempfile.NamedTemporaryFile(suffix=".xlsx") as plain:
    wb.save(plain.name)
    with zipfile.ZipFile(plain.name) as src, zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as dst:
        for item in src.infolist():
            data = src.read(item.filename)
            if item.filename == "xl/worksheets/sheet1.xml":
                data = data.replace(b"<f>A1*3</f><v></v>", b"<f>A1*3</f><v>6</v>")
            dst.writestr(item, data)
