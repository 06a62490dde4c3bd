#include "platform/excel/table_style_properties.h"

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertyContainer.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>

namespace xl::detail
{

namespace
{

Reference<css::beans::XPropertyContainer> userProperties(const BookState& book)
{
    Reference<css::document::XDocumentPropertiesSupplier> supplier(book.model, UNO_QUERY_THROW);
    return supplier->getDocumentProperties()->getUserDefinedProperties();
}

} // namespace

QMap<QString, QString> tableStyles(const BookState& book)
{
    QMap<QString, QString> styles;
    Reference<css::beans::XPropertySet> set(userProperties(book), UNO_QUERY_THROW);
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
    const auto container = userProperties(book);
    Reference<css::beans::XPropertySet> set(container, UNO_QUERY_THROW);
    const OUString name = toOU(QString::fromLatin1(tableStylePropertyPrefix) + table);
    if (set->getPropertySetInfo()->hasPropertyByName(name))
        set->setPropertyValue(name, Any(toOU(element)));
    else
        container->addProperty(name, css::beans::PropertyAttribute::REMOVABLE, Any(toOU(element)));
}

} // namespace xl::detail
