#!/usr/bin/python3
"""Writes tests/data/workbooks/print_and_view.xlsx: print settings and views.

Sheet "Fit" prints one page wide with its gridlines, centred, at a zoom of
85; "Scaled" prints at 75 % in landscape with headings and shows its
formulas; "Opened", at a zoom of 130, is the active sheet.
"""
import sys

import openpyxl
wb = openpyxl.Workbook()
a = wb.active
a.title = "Fit"
for r in range(1, 30):
    a.cell(r, 1, r)
a.sheet_properties.pageSetUpPr.fitToPage = True
a.page_setup.fitToWidth = 1
a.page_setup.fitToHeight = 0
a.print_options.gridLines = True
a.print_options.horizontalCentered = True
a.sheet_view.zoomScale = 85
b = wb.create_sheet("Scaled")
b["A1"] = 5
b.page_setup.scale = 75
b.page_setup.orientation = "landscape"
b.print_options.headings = True
b.sheet_view.showFormulas = True
c = wb.create_sheet("Opened")
c["A1"] = 1
c.sheet_view.zoomScale = 130
wb.active = 2
a.sheet_view.tabSelected = False
c.sheet_view.tabSelected = True
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/print_and_view.xlsx")
