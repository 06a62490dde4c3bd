#include "platform/excel/saved_marks.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace xl::detail
{

void markSaved(const BookState& book, bool saved)
{
    if (saved) {
        Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
        for (sal_Int32 s = 0; s < sheets->getCount(); ++s) {
            Reference<css::table::XTableChartsSupplier> supplier(sheets->getByIndex(s), UNO_QUERY_THROW);
            Reference<css::container::XIndexAccess> charts(supplier->getCharts(), UNO_QUERY_THROW);
            for (sal_Int32 c = 0; c < charts->getCount(); ++c) {
                Reference<css::document::XEmbeddedObjectSupplier> chart(charts->getByIndex(c), UNO_QUERY);
                Reference<css::util::XModifiable> model(chart.is() ? chart->getEmbeddedObject() : nullptr,
                                                        UNO_QUERY);
                if (model.is())
                    model->setModified(false);
            }
        }
    }
    Reference<css::util::XModifiable>(book.model, UNO_QUERY_THROW)->setModified(!saved);
}

} // namespace xl::detail
