/*
 * Walks the source sheet's formats and, where one carries a real validation rule, compares its two
 * formula texts with those at the same addresses on the target sheet, writing back only the blocks
 * that differ.
 */
#include "platform/excel/validation_copies.h"

#include "platform/excel/format_ranges.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/ValidationType.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSheetCondition.hpp>

namespace xl::detail
{

void takeValidationFormulas(const Reference<css::sheet::XSpreadsheet>& from,
                            const Reference<css::sheet::XSpreadsheet>& into)
{
    forEachFormat(from, [&](const Reference<css::sheet::XSheetCellRanges>& cells) {
        const Reference<css::beans::XPropertySet> format(cells, UNO_QUERY_THROW);
        const Reference<css::sheet::XSheetCondition> rule(format->getPropertyValue("Validation"), UNO_QUERY);
        auto kind = css::sheet::ValidationType_ANY;
        // Cells that accept any value have no formulas to carry over; the return ends this
        // format's turn only.
        if (!rule.is() ||
            !(Reference<css::beans::XPropertySet>(rule, UNO_QUERY_THROW)->getPropertyValue("Type") >>=
              kind) ||
            kind == css::sheet::ValidationType_ANY)
            return;
        // One format can cover several separate blocks, say A1:A5 and C1:C5, and each is matched
        // by column and row alone, since the address's sheet index belongs to the source.
        for (const auto& block : cells->getRangeAddresses()) {
            const Reference<css::beans::XPropertySet> made(
                into->getCellRangeByPosition(block.StartColumn, block.StartRow, block.EndColumn,
                                             block.EndRow),
                UNO_QUERY_THROW);
            const Reference<css::sheet::XSheetCondition> own(made->getPropertyValue("Validation"), UNO_QUERY);
            if (!own.is() ||
                (own->getFormula1() == rule->getFormula1() && own->getFormula2() == rule->getFormula2()))
                continue;
            own->setFormula1(rule->getFormula1());
            own->setFormula2(rule->getFormula2());
            // The property hands out a detached rule, so the new formulas reach the cells only
            // once it is set again; its type and messages stay the target's own.
            made->setPropertyValue("Validation", Any(own));
        }
    });
}

} // namespace xl::detail
