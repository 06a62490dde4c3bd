#!/usr/bin/python3
"""Writes tests/data/workbooks/rows_line_chart.xlsx: a line chart plotted by
rows over a block wider than it is tall.

Sheet "Sales": months Jan..Dec in B1:M1, regions North, South, East, West in
A2:A5, numbers in B2:M5. The chart "Regions" draws one line per region.
"""
import sys

from openpyxl import Workbook
from openpyxl.chart import LineChart, Reference

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
REGIONS = ["North", "South", "East", "West"]

book = Workbook()
sheet = book.active
sheet.title = "Sales"
sheet.append(["Region"] + MONTHS)
for r, region in enumerate(REGIONS):
    sheet.append([region] + [100 * (r + 1) + m for m in range(len(MONTHS))])

chart = LineChart()
chart.title = "Regions"
chart.add_data(Reference(sheet, min_col=1, min_row=2, max_col=13, max_row=5), from_rows=True,
               titles_from_data=True)
chart.set_categories(Reference(sheet, min_col=2, min_row=1, max_col=13, max_row=1))
sheet.add_chart(chart, "B8")
book.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/rows_line_chart.xlsx")
