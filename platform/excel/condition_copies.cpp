#include "platform/excel/condition_copies.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/sheet/XConditionalFormat.hpp>
#include <com/sun/star/sheet/XConditionalFormats.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>

#include <algorithm>

namespace xl::detail
{

namespace
{

Sequence<Reference<css::sheet::XConditionalFormat>>
formatsOf(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    const Reference<css::sheet::XConditionalFormats> list(
        Reference<css::beans::XPropertySet>(sheet, UNO_QUERY_THROW)->getPropertyValue("ConditionalFormats"),
        UNO_QUERY);
    return list.is() ? list->getConditionalFormats() : Sequence<Reference<css::sheet::XConditionalFormat>>();
}

// The blocks a format covers, apart from the sheet they lie on.
bool sameCells(const Reference<css::sheet::XConditionalFormat>& one,
               const Reference<css::sheet::XConditionalFormat>& other)
{
    const auto blocks = [](const Reference<css::sheet::XConditionalFormat>& format) {
        const Reference<css::sheet::XSheetCellRanges> ranges(
            Reference<css::beans::XPropertySet>(format, UNO_QUERY_THROW)->getPropertyValue("Range"),
            UNO_QUERY);
        return ranges.is() ? ranges->getRangeAddresses() : Sequence<css::table::CellRangeAddress>();
    };
    const auto mine = blocks(one), theirs = blocks(other);
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                      [](const auto& a, const auto& b) {
                          return a.StartColumn == b.StartColumn && a.StartRow == b.StartRow &&
                                 a.EndColumn == b.EndColumn && a.EndRow == b.EndRow;
                      });
}

} // namespace

void takeConditionFormulas(const Reference<css::sheet::XSpreadsheet>& from,
                           const Reference<css::sheet::XSpreadsheet>& into)
{
    const auto theirs = formatsOf(from), mine = formatsOf(into);
    for (sal_Int32 f = 0; f < std::min(theirs.getLength(), mine.getLength()); ++f) {
        if (!sameCells(theirs[f], mine[f]) || theirs[f]->getCount() != mine[f]->getCount())
            continue;
        for (sal_Int32 e = 0; e < mine[f]->getCount(); ++e) {
            const Reference<css::beans::XPropertySet> rule(theirs[f]->getByIndex(e), UNO_QUERY),
                own(mine[f]->getByIndex(e), UNO_QUERY);
            // Rules of a cell's value or a formula; scales, bars and icons hold no such formulas.
            if (!rule.is() || !own.is() || !rule->getPropertySetInfo()->hasPropertyByName("Formula1") ||
                !own->getPropertySetInfo()->hasPropertyByName("Formula1"))
                continue;
            for (const char* formula : {"Formula1", "Formula2"}) {
                const OUString name = OUString::createFromAscii(formula);
                const Any text = rule->getPropertyValue(name);
                if (own->getPropertyValue(name) != text)
                    own->setPropertyValue(name, text);
            }
        }
    }
}

} // namespace xl::detail
