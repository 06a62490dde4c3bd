/*
 * Goes through the sheets by index and through each sheet's charts, and gathers the embedded
 * object behind each into one flat list; nothing in the result tells which sheet or chart name an
 * object came from.
 */
#include "platform/excel/chart_models.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

namespace xl::detail
{

std::vector<Reference<css::uno::XInterface>> chartModels(const BookState& book)
{
    std::vector<Reference<css::uno::XInterface>> models;
    Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
        Reference<css::table::XTableChartsSupplier> supplier(sheets->getByIndex(s), UNO_QUERY_THROW);
        Reference<css::container::XIndexAccess> charts(supplier->getCharts(), UNO_QUERY_THROW);
        for (sal_Int32 c = 0; c < charts->getCount(); ++c) {
            Reference<css::document::XEmbeddedObjectSupplier> chart(charts->getByIndex(c), UNO_QUERY);
            // A chart that yields no embedded object is passed over, so the list can be shorter
            // than the number of charts.
            if (chart.is() && chart->getEmbeddedObject().is())
                models.emplace_back(chart->getEmbeddedObject(), UNO_QUERY);
        }
    }
    return models;
}

} // namespace xl::detail
