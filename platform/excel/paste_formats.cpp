#include "platform/excel/paste_formats.h"

#include "platform/excel/access.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/number_format_keys.h"

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>

namespace xl
{

using namespace detail;

namespace
{

// The cell attributes a format paste carries; the number format goes apart,
// since its key means something only in its own document.
const char* const kCellProperties[] = {
    "CharWeight",
    "CharWeightAsian",
    "CharPosture",
    "CharPostureAsian",
    "CharHeight",
    "CharHeightAsian",
    "CharFontName",
    "CharFontNameAsian",
    "CharColor",
    "CharUnderline",
    "CharStrikeout",
    "CellBackColor",
    "IsCellBackgroundTransparent",
    "HoriJustify",
    "VertJustify",
    "IsTextWrapped",
    "TopBorder",
    "BottomBorder",
    "LeftBorder",
    "RightBorder",
};

Sequence<OUString> propertyNames()
{
    Sequence<OUString> names(static_cast<sal_Int32>(std::size(kCellProperties)));
    auto* out = names.getArray();
    for (const char* name : kCellProperties)
        *out++ = OUString::createFromAscii(name);
    return names;
}

} // namespace

void pasteFormats(const Range& source, const Range& destination)
{
    const auto& from = Access::sheet(source);
    const auto& to = Access::sheet(destination);
    ensureOpen(*from->book);
    ensureOpen(*to->book);
    if (from->book->app != to->book->app)
        throw ExcelError(QStringLiteral("PasteSpecial: the ranges belong to different applications"));
    const CellBlock a = source.block();
    const CellBlock b = destination.block();
    if (a.rows() != b.rows() || a.columns() != b.columns())
        throw ExcelError(
            QStringLiteral("PasteSpecial: the destination differs in size from the copied range"));

    guarded(from->book->app.get(), [&] {
        const Sequence<OUString> names = propertyNames();
        const sal_Int16 sheetIndex =
            Reference<css::sheet::XCellRangeAddressable>(Access::cells(destination), UNO_QUERY_THROW)
                ->getRangeAddress()
                .Sheet;
        const sal_Int32 rowShift = b.firstRow - a.firstRow;
        const sal_Int32 columnShift = b.firstColumn - a.firstColumn;
        const Reference<css::lang::XMultiServiceFactory> factory(to->book->model, UNO_QUERY_THROW);

        // Cells of one group share one format: the group's first cell gives it.
        const Reference<css::container::XIndexAccess> groups(
            Reference<css::sheet::XUniqueCellFormatRangesSupplier>(Access::cells(source), UNO_QUERY_THROW)
                ->getUniqueCellFormatRanges(),
            UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < groups->getCount(); ++i) {
            const auto blocks =
                Reference<css::sheet::XSheetCellRanges>(groups->getByIndex(i), UNO_QUERY_THROW)
                    ->getRangeAddresses();
            if (!blocks.hasElements())
                continue;
            const Reference<css::beans::XMultiPropertySet> first(
                from->sheet->getCellByPosition(blocks[0].StartColumn, blocks[0].StartRow), UNO_QUERY_THROW);
            const Sequence<Any> values = first->getPropertyValues(names);
            sal_Int32 key = 0;
            Reference<css::beans::XPropertySet>(first, UNO_QUERY_THROW)->getPropertyValue("NumberFormat") >>=
                key;

            const Reference<css::sheet::XSheetCellRangeContainer> targets(
                factory->createInstance("com.sun.star.sheet.SheetCellRanges"), UNO_QUERY_THROW);
            for (auto address : blocks) {
                address.Sheet = sheetIndex;
                address.StartRow += rowShift;
                address.EndRow += rowShift;
                address.StartColumn += columnShift;
                address.EndColumn += columnShift;
                targets->addRangeAddress(address, false);
            }
            Reference<css::beans::XMultiPropertySet>(targets, UNO_QUERY_THROW)
                ->setPropertyValues(names, values);
            Reference<css::beans::XPropertySet>(targets, UNO_QUERY_THROW)
                ->setPropertyValue("NumberFormat", Any(formatKeyIn(*from->book, *to->book, key)));
        }
        return 0;
    });

    for (int column = 0; column < a.columns(); ++column)
        destination.cells(1, column + 1)
            .entireColumn()
            .setColumnWidth(source.cells(1, column + 1).entireColumn().columnWidth());
}

} // namespace xl
