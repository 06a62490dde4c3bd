#include "platform/excel/sheet_tables.h"

namespace xl::detail
{

Reference<css::sheet::XDatabaseRanges> databaseRangesOf(const BookState& book)
{
    return Reference<css::sheet::XDatabaseRanges>(
        Reference<css::beans::XPropertySet>(book.document, UNO_QUERY_THROW)
            ->getPropertyValue("DatabaseRanges"),
        UNO_QUERY_THROW);
}

std::vector<SheetTable> tablesOn(const BookState& book, sal_Int16 sheet)
{
    const auto ranges = databaseRangesOf(book);
    std::vector<SheetTable> tables;
    for (const OUString& name : ranges->getElementNames()) {
        if (name.startsWith("__Anonymous_Sheet_DB__"))
            continue;
        const Reference<css::sheet::XDatabaseRange> range(ranges->getByName(name), UNO_QUERY_THROW);
        const auto cells = range->getDataArea();
        if (cells.Sheet == sheet)
            tables.push_back({name, range, cells});
    }
    return tables;
}

} // namespace xl::detail
