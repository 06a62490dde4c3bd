#!/usr/bin/python3
"""Writes tests/data/workbooks/chart_sheet.xlsx: a chart sheet beside the
sheet of its data.

Sheet "Data": reps Joe, Moe, Chin in A2:A4 under "Rep", their sales in
B2:B4 under "Sales". Chart sheet "Sales Chart", after it with a green tab:
a bar chart "Sales" of B1:B4 by the reps.
"""
import sys

from openpyxl import Workbook
from openpyxl.chart import BarChart, Reference
from openpyxl.chartsheet.properties import ChartsheetProperties
from openpyxl.styles.colors import Color

book = Workbook()
sheet = book.active
sheet.title = "Data"
for row in [("Rep", "Sales"), ("Joe", 10), ("Moe", 20), ("Chin", 15)]:
    sheet.append(row)

chart = BarChart()
chart.title = "Sales"
chart.add_data(Reference(sheet, min_col=2, min_row=1, max_row=4), titles_from_data=True)
chart.set_categories(Reference(sheet, min_col=1, min_row=2, max_row=4))
chart_sheet = book.create_chartsheet("Sales Chart")
chart_sheet.sheetPr = ChartsheetProperties(tabColor=Color(rgb="FF00B050"))
chart_sheet.add_chart(chart)
book.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/chart_sheet.xlsx")
