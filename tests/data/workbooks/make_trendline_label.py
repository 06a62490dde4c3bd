#!/usr/bin/python3
"""Writes tests/data/workbooks/trendline_label.xlsx: a trend line's label placed.

Sheet "Data": distances and speeds in A1:B6, with a scatter chart of them whose
linear trend line shows its equation and R squared in one decimal, the label
placed from the chart's top-left corner (a fifth across, a tenth down), as a
program other than Excel may place it.
"""
import sys

import openpyxl
from openpyxl.chart import Reference, ScatterChart, Series
from openpyxl.chart.data_source import NumFmt
from openpyxl.chart.layout import Layout, ManualLayout
from openpyxl.chart.trendline import Trendline, TrendlineLabel

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
for row in [("Distance", "Speed"), (2, 21), (4, 35), (6, 46), (8, 57), (10, 78)]:
    ws.append(row)
chart = ScatterChart()
series = Series(Reference(ws, min_col=2, min_row=2, max_row=6), Reference(ws, min_col=1, min_row=2, max_row=6),
                title="Speed")
series.trendline = Trendline(
    trendlineType="linear", dispEq=True, dispRSqr=True,
    trendlineLbl=TrendlineLabel(layout=Layout(manualLayout=ManualLayout(xMode="edge", yMode="edge", x=0.2, y=0.1)),
                                numFmt=NumFmt(formatCode="0.0", sourceLinked=False)))
chart.series.append(series)
ws.add_chart(chart, "D2")
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/trendline_label.xlsx")
