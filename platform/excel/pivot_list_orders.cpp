#include "platform/excel/pivot_list_orders.h"

#include "platform/excel/pivot_list_ranks.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/DataPilotFieldOrientation.hpp>
#include <com/sun/star/sheet/DataPilotFieldSortInfo.hpp>
#include <com/sun/star/sheet/DataPilotFieldSortMode.hpp>
#include <com/sun/star/sheet/XDataPilotField.hpp>

#include <algorithm>
#include <numeric>

namespace xl::detail
{

namespace
{

// The items' names in the order the table shows them.
QStringList itemNames(const Reference<css::container::XNameAccess>& items)
{
    QStringList names;
    for (const OUString& name : items->getElementNames())
        names << toQ(name);
    return names;
}

} // namespace

void orderItemsByBuiltInLists(const Reference<css::sheet::XDataPilotDescriptor>& pivot)
{
    const Reference<css::container::XIndexAccess> fields(pivot->getDataPilotFields(), UNO_QUERY_THROW);
    for (sal_Int32 f = 0; f < fields->getCount(); ++f) {
        const Reference<css::beans::XPropertySet> field(fields->getByIndex(f), UNO_QUERY_THROW);
        css::sheet::DataPilotFieldOrientation orientation{};
        field->getPropertyValue(OUString("Orientation")) >>= orientation;
        if (orientation != css::sheet::DataPilotFieldOrientation_ROW &&
            orientation != css::sheet::DataPilotFieldOrientation_COLUMN)
            continue;
        css::sheet::DataPilotFieldSortInfo sort;
        field->getPropertyValue(OUString("SortInfo")) >>= sort;
        const bool byName = sort.Mode == css::sheet::DataPilotFieldSortMode::NAME;
        if (!byName && sort.Mode != css::sheet::DataPilotFieldSortMode::NONE)
            continue;
        const Reference<css::container::XNameAccess> items(
            Reference<css::sheet::XDataPilotField>(field, UNO_QUERY_THROW)->getItems(), UNO_QUERY_THROW);
        if (!builtInListRanks(itemNames(items)))
            continue;
        const bool ascending = !byName || sort.IsAscending;
        sort.Mode = css::sheet::DataPilotFieldSortMode::MANUAL;
        sort.IsAscending = ascending;
        sort.Field =
            byName ? Reference<css::container::XNamed>(field, UNO_QUERY_THROW)->getName() : OUString();
        field->setPropertyValue(OUString("SortInfo"), Any(sort));
        // A loaded table's items stand in the file's order, which Excel wrote
        // sorted: they are placed one by one only when they are not.
        const QStringList names = itemNames(items);
        const auto ranks = builtInListRanks(names);
        std::vector<int> order(names.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return ascending ? (*ranks)[a] < (*ranks)[b] : (*ranks)[a] > (*ranks)[b];
        });
        if (std::is_sorted(order.begin(), order.end()))
            continue;
        for (sal_Int32 p = 0; p < sal_Int32(order.size()); ++p)
            Reference<css::beans::XPropertySet>(items->getByName(toOU(names[order[p]])), UNO_QUERY_THROW)
                ->setPropertyValue(OUString("Position"), Any(p));
    }
}

} // namespace xl::detail
