#include "platform/excel/saved_marks.h"

#include "platform/excel/chart_models.h"

#include <com/sun/star/util/XModifiable.hpp>

namespace xl::detail
{

void markSaved(const BookState& book, bool saved)
{
    const Reference<css::util::XModifiable> workbook(book.model, UNO_QUERY_THROW);
    // A workbook that reads unmodified has no chart marked either; the charts
    // are looked at (which loads them) only when it does not.
    if (saved && workbook->isModified())
        for (const auto& chart : chartModels(book))
            if (Reference<css::util::XModifiable> model(chart, UNO_QUERY); model.is())
                model->setModified(false);
    workbook->setModified(!saved);
}

} // namespace xl::detail
