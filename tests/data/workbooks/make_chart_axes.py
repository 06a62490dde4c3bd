#!/usr/bin/python3
"""Writes tests/data/workbooks/chart_axes.xlsx: charts' axes as users set them.

Sheet "Data": months with units and a margin in A1:C7. A column chart of the
units with a line of the margin on a secondary axis at the right (its values
as percentages, from 0 to 0.5); a column chart stacked to 100 %; a bar
chart with its categories in reverse order, every second one labelled and
every third one ticked, and its value axis from 10 to 90 in steps of 20; a
scatter chart on a logarithmic value axis, with a linear trend line whose
label, moved off its place, shows the equation in two decimals and in bold
12 points; a doughnut.
"""
import sys

import openpyxl
from openpyxl.chart import BarChart, DoughnutChart, LineChart, Reference, ScatterChart, Series
from openpyxl.chart.data_source import NumFmt
from openpyxl.chart.layout import Layout, ManualLayout
from openpyxl.chart.text import RichText
from openpyxl.chart.trendline import Trendline, TrendlineLabel
from openpyxl.drawing.text import CharacterProperties, Paragraph, ParagraphProperties, RichTextProperties

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Data"
rows = [("Month", "Units", "Margin"), ("Jan", 12, 0.21), ("Feb", 30, 0.25), ("Mar", 45, 0.32),
        ("Apr", 28, 0.18), ("May", 60, 0.41), ("Jun", 75, 0.38)]
for r in rows:
    ws.append(r)
cats = Reference(ws, min_col=1, min_row=2, max_row=7)
units = Reference(ws, min_col=2, min_row=1, max_row=7)
margin = Reference(ws, min_col=3, min_row=1, max_row=7)

combo = BarChart()
combo.add_data(units, titles_from_data=True)
combo.set_categories(cats)
combo.y_axis.title = "Units"
line = LineChart()
line.add_data(margin, titles_from_data=True)
line.set_categories(cats)
line.y_axis.axId = 200
line.y_axis.title = "Margin"
line.y_axis.number_format = "0%"
line.y_axis.scaling.min = 0
line.y_axis.scaling.max = 0.5
line.y_axis.crosses = "max"
combo.y_axis.crosses = "min"
combo += line
ws.add_chart(combo, "E2")

stacked = BarChart()
stacked.grouping = "percentStacked"
stacked.overlap = 100
stacked.add_data(Reference(ws, min_col=2, min_row=1, max_col=3, max_row=7), titles_from_data=True)
stacked.set_categories(cats)
ws.add_chart(stacked, "E20")

bars = BarChart()
bars.type = "bar"
bars.add_data(units, titles_from_data=True)
bars.set_categories(cats)
bars.x_axis.scaling.orientation = "maxMin"
bars.x_axis.tickLblSkip = 2
bars.x_axis.tickMarkSkip = 3
bars.y_axis.scaling.min = 10
bars.y_axis.scaling.max = 90
bars.y_axis.majorUnit = 20
ws.add_chart(bars, "N2")

sc = ScatterChart()
sc.series.append(Series(Reference(ws, min_col=2, min_row=2, max_row=7), Reference(ws, min_col=3, min_row=2, max_row=7), title="Units by margin"))
sc.y_axis.scaling.logBase = 10
bold = CharacterProperties(sz=1200, b=True)
sc.series[0].trendline = Trendline(
    trendlineType="linear", dispEq=True, dispRSqr=False,
    trendlineLbl=TrendlineLabel(
        layout=Layout(manualLayout=ManualLayout(x=-0.1, y=-0.05)),
        numFmt=NumFmt(formatCode="0.00", sourceLinked=False),
        txPr=RichText(bodyPr=RichTextProperties(), p=[Paragraph(pPr=ParagraphProperties(defRPr=bold), endParaRPr=bold)])))
ws.add_chart(sc, "N20")

ring = DoughnutChart()
ring.add_data(units, titles_from_data=True)
ring.set_categories(cats)
ws.add_chart(ring, "W2")
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/chart_axes.xlsx")
