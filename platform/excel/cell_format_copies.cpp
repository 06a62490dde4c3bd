#include "platform/excel/cell_format_copies.h"

#include "platform/excel/number_format_keys.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>

namespace xl::detail
{

const std::array<const char*, 19> kCellFormatProperties = {"CellBackColor",  "IsCellBackgroundTransparent",
                                                           "CharColor",      "CharFontName",
                                                           "CharHeight",     "CharWeight",
                                                           "CharPosture",    "CharUnderline",
                                                           "CharStrikeout",  "HoriJustify",
                                                           "VertJustify",    "IsTextWrapped",
                                                           "ShrinkToFit",    "RotateAngle",
                                                           "CellProtection", "TopBorder",
                                                           "BottomBorder",   "LeftBorder",
                                                           "RightBorder"};

namespace
{

Reference<css::beans::XPropertySet> cellsOf(const Reference<css::sheet::XSpreadsheet>& sheet,
                                            const css::table::CellRangeAddress& block)
{
    return Reference<css::beans::XPropertySet>(
        sheet->getCellRangeByPosition(block.StartColumn, block.StartRow, block.EndColumn, block.EndRow),
        UNO_QUERY_THROW);
}

// Whether the cells `made` do not all have `value` for the property `name`:
// cells of several formats read as the first one's or the default.
bool differs(const Reference<css::beans::XPropertySet>& made, const OUString& name, const Any& value)
{
    const Reference<css::beans::XPropertyState> state(made, UNO_QUERY);
    if (state.is() && state->getPropertyState(name) == css::beans::PropertyState_AMBIGUOUS_VALUE)
        return true;
    return made->getPropertyValue(name) != value;
}

} // namespace

void copyCellFormats(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                     const BookState& to, const Reference<css::sheet::XSpreadsheet>& into,
                     const css::table::CellRangeAddress& region, FormatParts parts)
{
    const Reference<css::container::XIndexAccess> groups(
        Reference<css::sheet::XUniqueCellFormatRangesSupplier>(cellsOf(fromSheet, region), UNO_QUERY_THROW)
            ->getUniqueCellFormatRanges(),
        UNO_QUERY_THROW);
    for (sal_Int32 g = 0; g < groups->getCount(); ++g) {
        const auto blocks = Reference<css::sheet::XSheetCellRanges>(groups->getByIndex(g), UNO_QUERY_THROW)
                                ->getRangeAddresses();
        if (!blocks.hasElements())
            continue;
        const auto format = cellsOf(fromSheet, blocks[0]);
        sal_Int32 key = 0;
        format->getPropertyValue("NumberFormat") >>= key;
        const Any madeKey(formatKeyIn(from, to, key));
        for (const auto& block : blocks) {
            const auto made = cellsOf(into, block);
            for (const char* property : kCellFormatProperties) {
                if (parts != FormatParts::All)
                    break;
                try {
                    const OUString name = OUString::createFromAscii(property);
                    const Any value = format->getPropertyValue(name);
                    if (differs(made, name, value))
                        made->setPropertyValue(name, value);
                } catch (const css::uno::Exception&) {
                }
            }
            if (differs(made, "NumberFormat", madeKey))
                made->setPropertyValue("NumberFormat", madeKey);
        }
    }
}

void copyOuterFormats(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                      const BookState& to, const Reference<css::sheet::XSpreadsheet>& into)
{
    const auto end = usedAreaEnd(fromSheet);
    const auto whole =
        Reference<css::sheet::XCellRangeAddressable>(fromSheet, UNO_QUERY_THROW)->getRangeAddress();
    const sal_Int16 sheet = sheetIndexOf(into);
    if (end.Column < whole.EndColumn)
        copyCellFormats(from, fromSheet, to, into,
                        css::table::CellRangeAddress(sheet, end.Column + 1, 0, whole.EndColumn, whole.EndRow),
                        FormatParts::All);
    if (end.Row < whole.EndRow)
        copyCellFormats(from, fromSheet, to, into,
                        css::table::CellRangeAddress(sheet, 0, end.Row + 1, end.Column, whole.EndRow),
                        FormatParts::All);
}

} // namespace xl::detail
