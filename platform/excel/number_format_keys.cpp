#include "platform/excel/number_format_keys.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

namespace xl::detail
{

sal_Int32 formatKeyIn(const BookState& from, const BookState& to, sal_Int32 key)
{
    const auto source = Reference<css::util::XNumberFormatsSupplier>(from.model, UNO_QUERY_THROW)
                            ->getNumberFormats()
                            ->getByKey(key);
    OUString code;
    css::lang::Locale locale;
    source->getPropertyValue("FormatString") >>= code;
    source->getPropertyValue("Locale") >>= locale;
    const auto formats =
        Reference<css::util::XNumberFormatsSupplier>(to.model, UNO_QUERY_THROW)->getNumberFormats();
    const sal_Int32 found = formats->queryKey(code, locale, false);
    return found >= 0 ? found : formats->addNew(code, locale);
}

} // namespace xl::detail
