#!/usr/bin/python3
"""Writes tests/data/workbooks/headers_and_breaks.xlsx: print texts, page
breaks and the messages of data validations.

Sheet "Report" prints a header of three parts (a bold title in Arial, the
date, the file's name) and a footer of its page numbers, another header on
its first page, manual breaks after rows 20 and 40 and column C; its
validations ask for a whole number with an input message and a stop alert,
and a list with a warning alert and no in-cell drop-down. Sheet "Plain" has a
footer only.
"""
import sys

import openpyxl
from openpyxl.worksheet.datavalidation import DataValidation
from openpyxl.worksheet.pagebreak import Break, ColBreak, RowBreak

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Report"
for r in range(1, 60):
    ws.cell(r, 1, r)
    ws.cell(r, 5, r * 2)
ws.oddHeader.left.text = "Quarterly report"
ws.oddHeader.left.font = "Arial,Bold"
ws.oddHeader.center.text = "&D"
ws.oddHeader.right.text = "&F"
ws.oddFooter.center.text = "Page &P of &N"
ws.HeaderFooter.differentFirst = True
ws.firstHeader.center.text = "Confidential"
ws.row_breaks = RowBreak()
ws.row_breaks.append(Break(id=20))
ws.row_breaks.append(Break(id=40))
ws.col_breaks = ColBreak()
ws.col_breaks.append(Break(id=3))
whole = DataValidation(type="whole", operator="between", formula1="1", formula2="10", allow_blank=True,
                       showInputMessage=True, promptTitle="Quantity", prompt="A number from 1 to 10",
                       showErrorMessage=True, errorStyle="stop", errorTitle="Not a quantity",
                       error="Enter 1 to 10")
whole.add("B2:B20")
ws.add_data_validation(whole)
choice = DataValidation(type="list", formula1='"Low,Medium,High"', allow_blank=False, showDropDown=True,
                        showErrorMessage=True, errorStyle="warning", error="Not one of the levels")
choice.add("C2:C20")
ws.add_data_validation(choice)
plain = wb.create_sheet("Plain")
plain["A1"] = "x"
plain.oddFooter.right.text = "&A"
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/headers_and_breaks.xlsx")
