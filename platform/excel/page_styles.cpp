/*
 * Looks up page styles by name and tells whether a sheet still uses one. Nothing is cached: each
 * call asks the document again, so the answers follow sheets being added, removed or restyled. For
 * dropIfUnused this sets the order of calls: the sheet must be gone, or moved to another style,
 * before its old style can be dropped.
 */
#include "platform/excel/page_styles.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/style/XStyle.hpp>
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

bool printsWith(const BookState& book, const OUString& style)
{
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i)
        if (getProp<OUString>(Reference<css::uno::XInterface>(sheets->getByIndex(i), UNO_QUERY),
                              "PageStyle") == style)
            return true;
    return false;
}

void dropIfUnused(const BookState& book, const OUString& style)
{
    const auto styles = pageStyles(book);
    if (!styles->hasByName(style) || printsWith(book, style))
        return;
    // A plain query gives an empty reference instead of throwing, hence the is() test; built-in
    // styles report that they are not user-defined and are kept.
    const Reference<css::style::XStyle> unused(styles->getByName(style), UNO_QUERY);
    if (unused.is() && unused->isUserDefined())
        styles->removeByName(style);
}

} // namespace xl::detail
