#include "platform/excel/parents.h"

#include "platform/excel/access.h"

namespace xl
{

using namespace detail;

Application applicationOf(const Workbook& workbook)
{
    const auto& book = Access::book(workbook);
    ensureOpen(*book);
    return Access::application(book->app);
}

} // namespace xl
