#!/usr/bin/python3
"""Writes tests/data/workbooks/sparklines.xlsx: two line sparklines with markers.

Sheet "Trend": numbers in A1:D2, a sparkline of each row in E1 and E2, in one
group (openpyxl writes no sparklines: the group is put into the sheet part).
"""
import io
import sys
import zipfile

import openpyxl

GROUP = (
    '<extLst><ext uri="{05C60535-1F16-4fd2-B633-F4F36F0B64E0}" '
    'xmlns:x14="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main">'
    '<x14:sparklineGroups xmlns:xm="http://schemas.microsoft.com/office/excel/2006/main">'
    '<x14:sparklineGroup displayEmptyCellsAs="gap" markers="1"><x14:colorSeries rgb="FF376092"/>'
    '<x14:colorNegative rgb="FFD00000"/><x14:colorAxis rgb="FF000000"/><x14:colorMarkers rgb="FFD00000"/>'
    '<x14:colorFirst rgb="FFD00000"/><x14:colorLast rgb="FFD00000"/><x14:colorHigh rgb="FFD00000"/>'
    '<x14:colorLow rgb="FFD00000"/><x14:sparklines>'
    '<x14:sparkline><xm:f>Trend!A1:D1</xm:f><xm:sqref>E1</xm:sqref></x14:sparkline>'
    '<x14:sparkline><xm:f>Trend!A2:D2</xm:f><xm:sqref>E2</xm:sqref></x14:sparkline>'
    '</x14:sparklines></x14:sparklineGroup></x14:sparklineGroups></ext></extLst>')

book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Trend"
for r, row in enumerate([(1, 3, 2, 5), (4, 2, 6, 1)], start=1):
    for c, value in enumerate(row, start=1):
        sheet.cell(r, c, value)
plain = io.BytesIO()
book.save(plain)
with zipfile.ZipFile(plain) as source, zipfile.ZipFile(
        sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/sparklines.xlsx", "w",
        zipfile.ZIP_DEFLATED) as out:
    for info in source.infolist():
        data = source.read(info.filename)
        if info.filename == "xl/worksheets/sheet1.xml":
            data = data.replace(b"</worksheet>", GROUP.encode() + b"</worksheet>")
        out.writestr(info, data)
