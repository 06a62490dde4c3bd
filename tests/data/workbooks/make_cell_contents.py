#!/usr/bin/python3
"""Writes tests/data/workbooks/cell_contents.xlsx: contents of cells as Excel
saves them (the texts inline, as the writer stores them). A1 a text of two runs ("Total " plain, "due" bold in red Arial),
A3:B5 numbers, C1 an array formula over them (entered with Ctrl+Shift+Enter),
D1:D3 an array formula over three cells, A7 a mail link, A8 two lines of
wrapped text, A9 the error #N/A, A10 TRUE, A11 an inline string, A12 and A13
texts typed with a leading apostrophe ('00123, '1/2).
"""
import sys

import openpyxl
from patched_save import save_patched
from openpyxl.styles import Alignment

out = sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/cell_contents.xlsx"
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Contents"
ws["A1"] = "RICH"
for r, (a, b) in enumerate([(1, 4), (2, 5), (3, 6)], start=3):
    ws.cell(r, 1, a)
    ws.cell(r, 2, b)
ws["C1"] = "=SUM(A3:A5*B3:B5)"
ws.formula_attributes["C1"] = {"t": "array", "ref": "C1"}
ws["D1"] = "=A3:A5*2"
ws.formula_attributes["D1"] = {"t": "array", "ref": "D1:D3"}
ws["A7"] = "Write to us"
ws["A7"].hyperlink = "mailto:sales@example.com?subject=Order"
ws["A8"] = "First line\nSecond line"
ws["A8"].alignment = Alignment(wrap_text=True)
ws["A9"] = "=NA()"
ws["A10"] = True
ws["A11"] = "INLINE"
for cell, text in (("A12", "00123"), ("A13", "1/2")):
    ws[cell] = text
    ws[cell].quotePrefix = True
RICH = (b'<is><r><t xml:space="preserve">Total </t></r><r><rPr><b/><sz val="11"/>'
        b'<color rgb="FFFF0000"/><rFont val="Arial"/><family val="2"/></rPr><t>due</t></r></is>')


def edit(name, data):
    if name != "xl/worksheets/sheet1.xml":
        return data
    data = data.replace(b"<is><t>RICH</t></is>", RICH)
    # The values Excel saved with the formulas; an inline string as some writers store text.
    data = data.replace(b"<f t=\"array\" ref=\"C1\">SUM(A3:A5*B3:B5)</f><v></v>",
                        b"<f t=\"array\" ref=\"C1\">SUM(A3:A5*B3:B5)</f><v>32</v>")
    data = data.replace(b"<f t=\"array\" ref=\"D1:D3\">A3:A5*2</f><v></v>",
                        b"<f t=\"array\" ref=\"D1:D3\">A3:A5*2</f><v>2</v>")
    data = data.replace(b'<c r="B4" t="n"><v>5</v></c>', b'<c r="B4" t="n"><v>5</v></c><c r="D2"><v>4</v></c>')
    data = data.replace(b'<c r="B5" t="n"><v>6</v></c>', b'<c r="B5" t="n"><v>6</v></c><c r="D3"><v>6</v></c>')
    data = data.replace(b"<f>NA()</f><v></v>", b"<f>NA()</f><v>#N/A</v>")
    data = data.replace(b'<c r="A9"', b'<c r="A9" t="e"', 1)
    start = data.index(b'<c r="A11"')
    end = data.index(b"</c>", start) + 4
    return data[:start] + b'<c r="A11" t="inlineStr"><is><t>Inline text</t></is></c>' + data[end:]


save_patched(wb, out, edit)
