#include "platform/excel/saved_marks.h"

#include "platform/excel/chart_models.h"

#include <com/sun/star/util/XModifiable.hpp>

namespace xl::detail
{

void markSaved(const BookState& book, bool saved)
{
    if (saved)
        for (const auto& chart : chartModels(book))
            if (Reference<css::util::XModifiable> model(chart, UNO_QUERY); model.is())
                model->setModified(false);
    Reference<css::util::XModifiable>(book.model, UNO_QUERY_THROW)->setModified(!saved);
}

} // namespace xl::detail
