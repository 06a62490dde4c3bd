#include "platform/excel/list_object_copies.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XDatabaseRange.hpp>
#include <com/sun/star/sheet/XDatabaseRanges.hpp>

namespace xl::detail
{

namespace
{

Reference<css::sheet::XDatabaseRanges> tablesOf(const BookState& book)
{
    return Reference<css::sheet::XDatabaseRanges>(
        Reference<css::beans::XPropertySet>(book.document, UNO_QUERY_THROW)->getPropertyValue("DatabaseRanges"),
        UNO_QUERY_THROW);
}

sal_Int16 sheetIndexOf(const Reference<css::sheet::XSpreadsheet>& sheet)
{
    return Reference<css::sheet::XCellRangeAddressable>(sheet, UNO_QUERY_THROW)->getRangeAddress().Sheet;
}

bool sameCells(const css::table::CellRangeAddress& a, const css::table::CellRangeAddress& b)
{
    return a.Sheet == b.Sheet && a.StartColumn == b.StartColumn && a.StartRow == b.StartRow &&
           a.EndColumn == b.EndColumn && a.EndRow == b.EndRow;
}

bool tableOver(const Reference<css::sheet::XDatabaseRanges>& tables, const css::table::CellRangeAddress& cells)
{
    for (const OUString& name : tables->getElementNames())
        if (!name.startsWith("__Anonymous_Sheet_DB__") &&
            sameCells(Reference<css::sheet::XDatabaseRange>(tables->getByName(name), UNO_QUERY_THROW)->getDataArea(),
                      cells))
            return true;
    return false;
}

} // namespace

void copyListObjects(const BookState& from, const Reference<css::sheet::XSpreadsheet>& fromSheet,
                     const BookState& to, const Reference<css::sheet::XSpreadsheet>& into)
{
    const auto tables = tablesOf(from);
    const auto targets = tablesOf(to);
    const sal_Int16 sheet = sheetIndexOf(fromSheet);
    for (const OUString& name : tables->getElementNames()) {
        // Sheet-local anonymous ranges (autofilters) come with the sheet.
        if (name.startsWith("__Anonymous_Sheet_DB__"))
            continue;
        const Reference<css::sheet::XDatabaseRange> table(tables->getByName(name), UNO_QUERY_THROW);
        css::table::CellRangeAddress cells = table->getDataArea();
        if (cells.Sheet != sheet)
            continue;
        cells.Sheet = sheetIndexOf(into);
        // A table the import brought along (as it does one a macro made) is
        // there already: a second over its cells made the file one Excel mends.
        if (tableOver(targets, cells))
            continue;
        OUString madeName = name;
        for (int n = 1; targets->hasByName(madeName); ++n)
            madeName = name + "_copy" + OUString::number(n);
        if (madeName != name)
            to.listNamesWaiting.insert(toQ(madeName), toQ(name));
        targets->addNewByName(madeName, cells);
        const Reference<css::beans::XPropertySet> settings(table, UNO_QUERY_THROW);
        const Reference<css::beans::XPropertySet> made(targets->getByName(madeName), UNO_QUERY_THROW);
        for (const char* setting : {"ContainsHeader", "TotalsRow", "AutoFilter", "MoveCells", "KeepFormats"}) {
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
    const auto tables = tablesOf(book);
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
