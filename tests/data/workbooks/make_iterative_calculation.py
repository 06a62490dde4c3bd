#!/usr/bin/python3
"""Writes tests/data/workbooks/iterative_calculation.xlsx: a workbook that
calculates iteratively, 50 times, to a change of 0.0001.
"""
import sys

import openpyxl
from openpyxl.workbook.properties import CalcProperties
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = 10
ws["B1"] = 20
wb.calculation = CalcProperties(iterate=True, iterateCount=50, iterateDelta=0.0001, fullCalcOnLoad=False)
wb.save(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/iterative_calculation.xlsx")
