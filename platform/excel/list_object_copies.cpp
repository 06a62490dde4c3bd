#include "platform/excel/list_object_copies.h"

#include "platform/excel/sheet_tables.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>

#include <algorithm>

namespace xl::detail
{

namespace
{

bool sameCells(const css::table::CellRangeAddress& a, const css::table::CellRangeAddress& b)
{
    return a.Sheet == b.Sheet && a.StartColumn == b.StartColumn && a.StartRow == b.StartRow &&
           a.EndColumn == b.EndColumn && a.EndRow == b.EndRow;
}

} // namespace

void copyListObjects(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                     const BookState& to, const Reference<css::sheet::XSpreadsheet>& into)
{
    const auto targets = databaseRangesOf(to);
    const sal_Int16 sheet = sheetIndexOf(into);
    for (const SheetTable& table : tablesOn(from, sheetIndexOf(fromSheet))) {
        css::table::CellRangeAddress cells = table.cells;
        cells.Sheet = sheet;
        // A table the import brought along (as it does one a macro made) is
        // there already: a second over its cells made the file one Excel mends.
        const auto there = tablesOn(to, sheet);
        if (std::any_of(there.begin(), there.end(),
                        [&](const SheetTable& t) { return sameCells(t.cells, cells); }))
            continue;
        OUString madeName = table.name;
        for (int n = 1; targets->hasByName(madeName); ++n)
            madeName = table.name + "_copy" + OUString::number(n);
        if (madeName != table.name)
            to.listNamesWaiting.insert(toQ(madeName), toQ(table.name));
        targets->addNewByName(madeName, cells);
        const Reference<css::beans::XPropertySet> settings(table.range, UNO_QUERY_THROW);
        const Reference<css::beans::XPropertySet> made(targets->getByName(madeName), UNO_QUERY_THROW);
        for (const char* setting :
             {"ContainsHeader", "TotalsRow", "AutoFilter", "MoveCells", "KeepFormats"}) {
            try {
                made->setPropertyValue(OUString::createFromAscii(setting),
                                       settings->getPropertyValue(OUString::createFromAscii(setting)));
            } catch (const css::uno::Exception&) {
            }
        }
    }
}

void nameWaitingListObjects(const BookState& book)
{
    const auto tables = databaseRangesOf(book);
    for (auto it = book.listNamesWaiting.begin(); it != book.listNamesWaiting.end();) {
        if (tables->hasByName(toOU(it.value()))) {
            ++it;
            continue;
        }
        if (tables->hasByName(toOU(it.key())))
            Reference<css::container::XNamed>(tables->getByName(toOU(it.key())), UNO_QUERY_THROW)
                ->setName(toOU(it.value()));
        it = book.listNamesWaiting.erase(it);
    }
}

} // namespace xl::detail
