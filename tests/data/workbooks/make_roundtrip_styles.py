# Builds the round-trip fixture of cell styles: fonts, number formats, borders,
# alignments (rotated text among them) and protection, as other writers make them.
import sys
import openpyxl
from openpyxl.styles import Font, Border, Side, Alignment, Protection

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Styles"
ws["A1"] = "double underline"
ws["A1"].font = Font(underline="double", strike=True, color="FF0000FF", name="Arial", size=12)
ws["A2"] = 1.5
ws["A2"].number_format = '[Red][<0]-#,##0.00;[Blue]#,##0.00'
ws["A3"] = "diagonal"
ws["A3"].border = Border(diagonal=Side(style="thin", color="FF000000"), diagonalUp=True,
                         left=Side(style="dashDot"), bottom=Side(style="double"))
ws["A4"] = "unlocked"
ws["A4"].protection = Protection(locked=False, hidden=True)
ws["A5"] = "wrapped and indented text"
ws["A5"].alignment = Alignment(wrap_text=True, vertical="top", indent=1)
ws["A6"] = 0.25
ws["A6"].number_format = "0.0%"
ws["A7"] = 45000
ws["A7"].number_format = "dddd, mmmm d, yyyy"
ws["A8"] = 1234.5
ws["A8"].number_format = '_($* #,##0.00_);_($* (#,##0.00);_($* "-"??_);_(@_)'
ws["A9"] = "superscript"
ws["A9"].font = Font(vertAlign="superscript", italic=True, name="Calibri", size=11)
ws["A10"] = "justified"
ws["A10"].alignment = Alignment(horizontal="justify")
ws["A11"] = "distributed"
ws["A11"].alignment = Alignment(horizontal="distributed")
ws["A12"] = 0.5
ws["A12"].number_format = "# ?/?"
ws["A13"] = 1
ws["A13"].number_format = '"Yes";"Yes";"No"'
ws["A14"] = "thick"
ws["A14"].border = Border(top=Side(style="thick", color="FFFF0000"), right=Side(style="mediumDashed"))
# Rotated headers in the general alignment, and one centred.
for ref, angle in (("B1", 45), ("C1", 90), ("D1", 135), ("E1", 255)):
    ws[ref] = "rotated %d" % angle
    ws[ref].alignment = Alignment(text_rotation=angle)
ws["F1"] = "rotated centred"
ws["F1"].alignment = Alignment(text_rotation=90, horizontal="center")
ws["G1"] = 7
ws["G1"].alignment = Alignment(text_rotation=90)
wb.save(sys.argv[1])
