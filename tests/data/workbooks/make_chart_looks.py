#!/usr/bin/python3
"""Writes tests/data/workbooks/chart_looks.xlsx: what charts look like.

Sheet "Data": months and two regions in A1:C5, a stacked bar chart with its
and its axes' titles, values shown and the legend below; a line chart with
markers, North's line straight and South's smoothed, without a legend; a pie with percentages shown; a
scatter chart with triangle markers and a linear trend line.
"""
import sys

import openpyxl
from openpyxl.chart import BarChart, LineChart, PieChart, ScatterChart, Reference, Series
from openpyxl.chart.label import DataLabelList
from openpyxl.chart.trendline import Trendline
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
rows = [("Month", "North", "South"), ("Jan", 10, 30), ("Feb", 40, 60), ("Mar", 50, 70), ("Apr", 20, 10)]
for r in rows:
    ws.append(r)
data = Reference(ws, min_col=2, min_row=1, max_col=3, max_row=5)
cats = Reference(ws, min_col=1, min_row=2, max_row=5)
bar = BarChart()
bar.type = "bar"
bar.grouping = "stacked"
bar.overlap = 100
bar.title = "Sales by month"
bar.y_axis.title = "Units"
bar.x_axis.title = "Month"
bar.add_data(data, titles_from_data=True)
bar.set_categories(cats)
bar.legend.position = "b"
bar.dataLabels = DataLabelList(showLegendKey=False, showCatName=False, showSerName=False, showPercent=False, showBubbleSize=False)
bar.dataLabels.showVal = True
ws.add_chart(bar, "E2")
line = LineChart()
line.title = "Trend"
line.add_data(data, titles_from_data=True)
line.set_categories(cats)
for s in line.series:
    s.marker.symbol = "circle"
    s.smooth = s is line.series[1]
line.legend = None
ws.add_chart(line, "E20")
pie = PieChart()
pie.add_data(Reference(ws, min_col=2, min_row=1, max_row=5), titles_from_data=True)
pie.set_categories(cats)
pie.dataLabels = DataLabelList(showLegendKey=False, showVal=False, showCatName=False, showSerName=False, showBubbleSize=False)
pie.dataLabels.showPercent = True
ws.add_chart(pie, "N2")
sc = ScatterChart()
sc.title = "North against South"
x = Reference(ws, min_col=2, min_row=2, max_row=5)
y = Reference(ws, min_col=3, min_row=2, max_row=5)
ser = Series(y, x, title="South")
ser.trendline = Trendline(trendlineType="linear")
ser.marker.symbol = "triangle"
sc.series.append(ser)
ws.add_chart(sc, "N20")
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/chart_looks.xlsx")
