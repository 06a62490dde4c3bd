#include "platform/excel/list_object_copies.h"

#include "platform/excel/sheet_tables.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/FilterFieldType.hpp>
#include <com/sun/star/sheet/XDatabaseRange.hpp>
#include <com/sun/star/sheet/XSheetFilterDescriptor3.hpp>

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

// The table's filter onto the table made of it: its criteria (the rows they
// hid came in hidden, the criteria not, and were saved without them).
void copyFilter(const Reference<css::sheet::XDatabaseRange>& from,
                const Reference<css::sheet::XDatabaseRange>& to)
{
    const Reference<css::sheet::XSheetFilterDescriptor3> criteria(from->getFilterDescriptor(), UNO_QUERY);
    const Reference<css::sheet::XSheetFilterDescriptor3> made(to->getFilterDescriptor(), UNO_QUERY);
    if (!criteria.is() || !made.is())
        return;
    auto fields = criteria->getFilterFields3();
    if (!fields.hasElements())
        return;
    // The criteria as the engine hands them out are text ("90000" of ">90000",
    // "Week 3") of no kind it reads back as such: each is given the kind its
    // text is, and a number its value.
    for (sal_Int32 f = 0; f < fields.getLength(); ++f) {
        auto& values = fields.getArray()[f].Values;
        for (sal_Int32 v = 0; v < values.getLength(); ++v) {
            auto& value = values.getArray()[v];
            if (value.IsNumeric || value.FilterType != css::sheet::FilterFieldType::NUMERIC)
                continue;
            bool number = false;
            const double read = toQ(value.StringValue).toDouble(&number);
            if (number)
                value.NumericValue = read;
            else
                value.FilterType = css::sheet::FilterFieldType::STRING;
        }
    }
    const Reference<css::beans::XPropertySet> settings(criteria, UNO_QUERY);
    const Reference<css::beans::XPropertySet> madeSettings(made, UNO_QUERY);
    for (const char* setting :
         {"ContainsHeader", "IsCaseSensitive", "UseRegularExpressions", "SkipDuplicates"}) {
        try {
            madeSettings->setPropertyValue(OUString::createFromAscii(setting),
                                           settings->getPropertyValue(OUString::createFromAscii(setting)));
        } catch (const css::uno::Exception&) {
        }
    }
    made->setFilterFields3(fields);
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
        copyFilter(table.range,
                   Reference<css::sheet::XDatabaseRange>(targets->getByName(madeName), UNO_QUERY_THROW));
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
