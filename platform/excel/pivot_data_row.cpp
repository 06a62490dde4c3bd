#include "platform/excel/pivot_data_row.h"

#include "platform/excel/pivot_captions.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>

namespace xl::detail
{

bool hasDataRow(const Reference<css::sheet::XDataPilotTable2>& table)
{
    Reference<css::sheet::XDataPilotDescriptor> descriptor(table, UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> columns(descriptor->getColumnFields(), UNO_QUERY_THROW);
    if (descriptor->getDataFields()->getCount() < 2 || columns->getCount() != 1)
        return false;
    const OUString layout = dataLayoutName(descriptor);
    return !layout.isEmpty() &&
           Reference<css::container::XNamed>(columns->getByIndex(0), UNO_QUERY_THROW)->getName() == layout;
}

} // namespace xl::detail
