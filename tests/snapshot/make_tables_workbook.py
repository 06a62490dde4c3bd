#!/usr/bin/env python3
"""Writes tests/data/workbooks/snapshot_tables.xlsx: Excel tables that the
spreadsheet engine's own API cannot make (a header row switched off, a total
row), for the snapshot's table metadata and header detection tests.

Sheet "Tables": Sales B2:D11 (header, nine data rows), Totals F2:G6 (header,
three data rows, a total row), NoHeader I2:J4 (no header row).
Sheet "Mixed": table Inner A1:B3 in the top-left corner; the plain header row
Name..Tax in row 4 of A1:E6.
"""
import sys
import zipfile

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"


def cell(ref, value):
    if isinstance(value, str):
        return f'<c r="{ref}" t="inlineStr"><is><t>{value}</t></is></c>'
    return f'<c r="{ref}"><v>{value}</v></c>'


def sheet_xml(cells, tables):
    rows = {}
    for ref, value in cells.items():
        row = int("".join(ch for ch in ref if ch.isdigit()))
        rows.setdefault(row, []).append(cell(ref, value))
    body = "".join(f'<row r="{r}">{"".join(cs)}</row>' for r, cs in sorted(rows.items()))
    parts = "".join(f'<tablePart r:id="rId{i + 1}"/>' for i in range(len(tables)))
    return (f'<worksheet xmlns="{MAIN}" xmlns:r="{REL}"><sheetData>{body}</sheetData>'
            f'<tableParts count="{len(tables)}">{parts}</tableParts></worksheet>')


def table_xml(tid, name, ref, columns, header=True, totals=False, data_ref=None):
    attrs = f'id="{tid}" name="{name}" displayName="{name}" ref="{ref}"'
    if not header:
        attrs += ' headerRowCount="0"'
    attrs += ' totalsRowCount="1"' if totals else ' totalsRowShown="0"'
    cols = "".join(
        f'<tableColumn id="{i + 1}" name="{c}"'
        + (' totalsRowLabel="Total"' if totals and i == 0 else "")
        + (' totalsRowFunction="sum"' if totals and i > 0 else "") + "/>"
        for i, c in enumerate(columns))
    auto = f'<autoFilter ref="{data_ref or ref}"/>' if header else ""
    return (f'<table xmlns="{MAIN}" {attrs}>{auto}<tableColumns count="{len(columns)}">{cols}</tableColumns>'
            '<tableStyleInfo name="TableStyleMedium2" showFirstColumn="0" showLastColumn="0" '
            'showRowStripes="1" showColumnStripes="0"/></table>')


def main(path):
    regions = ["North", "South", "East", "West", "North", "South", "East", "West", "North"]
    tables_sheet = {"B2": "Region", "C2": "Units", "D2": "Price"}
    for i, region in enumerate(regions):
        tables_sheet[f"B{3 + i}"] = region
        tables_sheet[f"C{3 + i}"] = 10 + i
        tables_sheet[f"D{3 + i}"] = 2.5 + i
    tables_sheet.update({"F2": "Item", "G2": "Amount", "F3": "Pens", "G3": 10, "F4": "Ink", "G4": 20,
                         "F5": "Paper", "G5": 30, "F6": "Total", "G6": 60,
                         "I2": "a", "J2": 1, "I3": "b", "J3": 2, "I4": "c", "J4": 3})
    mixed = {"A1": "Key", "B1": "Value", "A2": "k1", "B2": 1, "A3": "k2", "B3": 2,
             "A4": "Name", "B4": "Qty", "C4": "Price", "D4": "Cost", "E4": "Tax",
             "A5": "Pen", "B5": 3, "C5": 1.5, "D5": 4.5, "E5": 0.2,
             "A6": "Ink", "B6": 1, "C6": 7, "D6": 7, "E6": 0.7}
    tables = [
        ("Sales", "B2:D11", ["Region", "Units", "Price"], True, False, None),
        ("Totals", "F2:G6", ["Item", "Amount"], True, True, "F2:G5"),
        ("NoHeader", "I2:J4", ["Column1", "Column2"], False, False, None),
        ("Inner", "A1:B3", ["Key", "Value"], True, False, None),
    ]
    sheets = [("Tables", tables_sheet, tables[:3]), ("Mixed", mixed, tables[3:])]

    types = ('<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/xl/workbook.xml" '
             'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>')
    for i in range(len(sheets)):
        types += (f'<Override PartName="/xl/worksheets/sheet{i + 1}.xml" '
                  'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>')
    for i in range(len(tables)):
        types += (f'<Override PartName="/xl/tables/table{i + 1}.xml" '
                  'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml"/>')
    types += "</Types>"

    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types)
        z.writestr("_rels/.rels", f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" '
                   f'Type="{REL}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
        book_sheets = "".join(f'<sheet name="{name}" sheetId="{i + 1}" r:id="rId{i + 1}"/>'
                              for i, (name, _, _) in enumerate(sheets))
        z.writestr("xl/workbook.xml", f'<workbook xmlns="{MAIN}" xmlns:r="{REL}"><sheets>{book_sheets}'
                   '</sheets></workbook>')
        book_rels = "".join(f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" '
                            f'Target="worksheets/sheet{i + 1}.xml"/>' for i in range(len(sheets)))
        z.writestr("xl/_rels/workbook.xml.rels", f'<Relationships xmlns="{PKG}">{book_rels}</Relationships>')
        number = 0
        for i, (_, cells, sheet_tables) in enumerate(sheets):
            z.writestr(f"xl/worksheets/sheet{i + 1}.xml", sheet_xml(cells, sheet_tables))
            rels = ""
            for j, (name, ref, columns, header, totals, data_ref) in enumerate(sheet_tables):
                number += 1
                z.writestr(f"xl/tables/table{number}.xml",
                           table_xml(number, name, ref, columns, header, totals, data_ref))
                rels += (f'<Relationship Id="rId{j + 1}" Type="{REL}/table" '
                         f'Target="../tables/table{number}.xml"/>')
            z.writestr(f"xl/worksheets/_rels/sheet{i + 1}.xml.rels",
                       f'<Relationships xmlns="{PKG}">{rels}</Relationships>')


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "tests/data/workbooks/snapshot_tables.xlsx")
