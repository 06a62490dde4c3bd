#!/usr/bin/python3
"""Writes tests/data/workbooks/sheet_details.xlsx: settings of sheets users
change now and then.

Sheet "Arabic" is written right to left. Sheet "Printed" prints on A4 across
then down, in black and white, its notes at the end, its pages numbered from
5; validations of a custom formula, dates of 2024, texts of at most ten
characters and decimals from 0 to 1 with their messages; a rule of the top
three values, one of duplicates, one above the average, a three-colour scale
and an icon set whose middle icon shows above its threshold (not from it).
"""
import sys

import openpyxl
from openpyxl.formatting.rule import ColorScaleRule, FormatObject, FormulaRule, IconSet, Rule
from openpyxl.styles import Font, PatternFill
from openpyxl.styles.differential import DifferentialStyle
from openpyxl.worksheet.datavalidation import DataValidation

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Arabic"
ws.sheet_view.rightToLeft = True
ws["A1"] = "x"
p = wb.create_sheet("Printed")
for r in range(1, 21):
    p.cell(r, 1, r * 3 % 7)
    p.cell(r, 2, r)
p.page_setup.paperSize = 9
p.page_setup.pageOrder = "overThenDown"
p.page_setup.blackAndWhite = True
p.page_setup.cellComments = "atEnd"
p.page_setup.firstPageNumber = 5
p.page_setup.useFirstPageNumber = True
rules = [
    DataValidation(type="custom", formula1="MOD(C2,2)=0", showErrorMessage=True, error="Even numbers only"),
    DataValidation(type="date", operator="between", formula1="45292", formula2="45657", showErrorMessage=True),
    DataValidation(type="textLength", operator="lessThanOrEqual", formula1="10", showErrorMessage=True),
    DataValidation(type="decimal", operator="between", formula1="0", formula2="1", showInputMessage=True,
                   promptTitle="Share", prompt="From 0 to 1"),
]
for dv, ref in zip(rules, ["C2:C20", "D2:D20", "E2:E20", "F2:F20"]):
    dv.add(ref)
    p.add_data_validation(dv)
red = DifferentialStyle(font=Font(color="FF9C0006"), fill=PatternFill(bgColor="FFFFC7CE"))
p.conditional_formatting.add("A1:A20", Rule(type="top10", rank=3, dxf=red))
p.conditional_formatting.add("A1:A20", Rule(type="duplicateValues", dxf=red))
p.conditional_formatting.add("B1:B20", Rule(type="aboveAverage", aboveAverage=True, dxf=red))
p.conditional_formatting.add("B1:B20", ColorScaleRule(start_type="min", start_color="FFF8696B", mid_type="percentile",
                                                      mid_value=50, mid_color="FFFFEB84", end_type="max",
                                                      end_color="FF63BE7B"))
arrows = IconSet(iconSet="3Arrows", cfvo=[FormatObject(type="percent", val=0), FormatObject(type="num", val=5, gte=False),
                                          FormatObject(type="num", val=15)])
p.conditional_formatting.add("G1:G20", Rule(type="iconSet", iconSet=arrows))
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/sheet_details.xlsx")
