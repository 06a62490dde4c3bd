#include "platform/excel/page_styles.h"

#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>

namespace xl::detail
{

Reference<css::container::XNameContainer> pageStyles(const BookState& book)
{
    Reference<css::style::XStyleFamiliesSupplier> supplier(book.model, UNO_QUERY_THROW);
    return Reference<css::container::XNameContainer>(
        supplier->getStyleFamilies()->getByName(OUString("PageStyles")), UNO_QUERY_THROW);
}

Reference<css::beans::XPropertySet> pageStyleOf(const BookState& book,
                                                const Reference<css::uno::XInterface>& sheet)
{
    return Reference<css::beans::XPropertySet>(
        pageStyles(book)->getByName(getProp<OUString>(sheet, "PageStyle")), UNO_QUERY_THROW);
}

} // namespace xl::detail
