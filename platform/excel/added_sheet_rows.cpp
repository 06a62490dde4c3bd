#include "platform/excel/added_sheet_rows.h"

#include "platform/excel/format_ranges.h"
#include "platform/excel/own_properties.h"

#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include <algorithm>
#include <set>

namespace xl::detail
{

namespace
{

// Excel's standard row, as XlC_ExcelGeometry gives it in 1/100 mm, and its font size.
constexpr sal_Int32 kStandardRow = 529;
constexpr float kStandardFontPoints = 11;

bool growsItsRow(const Reference<css::beans::XPropertySet>& format)
{
    float points = 0;
    bool wrapped = false;
    format->getPropertyValue(OUString("CharHeight")) >>= points;
    format->getPropertyValue(OUString("IsTextWrapped")) >>= wrapped;
    return wrapped || points > kStandardFontPoints;
}

sal_Int32 lastUsedRow(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    return Reference<css::sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress().EndRow;
}

void fitRows(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const sal_Int32 last = lastUsedRow(sheet);
    std::set<sal_Int32> rows;
    for (const auto& range : rangesOfFormats(sheet, growsItsRow))
        for (sal_Int32 row = range.StartRow; row <= std::min(range.EndRow, last); ++row)
            rows.insert(row);
    const Reference<css::table::XTableRows> all =
        Reference<css::table::XColumnRowRange>(sheet, UNO_QUERY_THROW)->getRows();
    for (const sal_Int32 row : rows) {
        const Reference<css::beans::XPropertySet> one(all->getByIndex(row), UNO_QUERY_THROW);
        bool optimal = false;
        sal_Int32 height = 0;
        one->getPropertyValue(OUString("OptimalHeight")) >>= optimal;
        one->getPropertyValue(OUString("Height")) >>= height;
        // A row that grows already, or that a macro gave a height of its own.
        if (optimal || height != kStandardRow)
            continue;
        one->setPropertyValue(OUString("OptimalHeight"), Any(true));
        one->getPropertyValue(OUString("Height")) >>= height;
        if (height < kStandardRow)
            one->setPropertyValue(OUString("Height"), Any(kStandardRow));
    }
}

} // namespace

void fitAddedSheetRows(const BookState& book)
{
    if (book.readOnly)
        return;
    const OwnNotes notes(book.model);
    for (const QString& name : notes.named(excelGeometryPropertyPrefix).keys())
        if (const auto sheet = sheetNamed(book, name); sheet.is() && !isProtected(sheet))
            fitRows(sheet);
}

} // namespace xl::detail
