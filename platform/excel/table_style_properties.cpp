#include "platform/excel/table_style_properties.h"

#include "platform/excel/own_properties.h"

namespace xl::detail
{

void setTableStyle(const BookState& book, const QString& table, const QString& element)
{
    setOwnProperty(book.model, QString::fromLatin1(tableStylePropertyPrefix) + table, element);
}

} // namespace xl::detail
