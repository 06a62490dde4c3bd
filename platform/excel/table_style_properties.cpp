#include "platform/excel/table_style_properties.h"

#include "platform/excel/own_properties.h"

#include <com/sun/star/beans/XPropertySet.hpp>

namespace xl::detail
{

QMap<QString, QString> tableStyles(const BookState& book)
{
    QMap<QString, QString> styles;
    Reference<css::beans::XPropertySet> set(userProperties(book.model), UNO_QUERY_THROW);
    const QString prefix = QString::fromLatin1(tableStylePropertyPrefix);
    for (const auto& property : set->getPropertySetInfo()->getProperties()) {
        const QString name = toQ(property.Name);
        OUString value;
        if (name.startsWith(prefix) && (set->getPropertyValue(property.Name) >>= value))
            styles.insert(name.mid(prefix.size()), toQ(value));
    }
    return styles;
}

void setTableStyle(const BookState& book, const QString& table, const QString& element)
{
    setOwnProperty(book.model, QString::fromLatin1(tableStylePropertyPrefix) + table, element);
}

} // namespace xl::detail
