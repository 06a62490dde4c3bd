#include "platform/excel/own_properties.h"

#include "platform/excel/ooxml/package.h"

#include <QRegularExpression>
#include <QString>

#include <com/sun/star/beans/PropertyAttribute.hpp>
#include <com/sun/star/beans/XPropertyAccess.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/document/XDocumentProperties.hpp>
#include <com/sun/star/document/XDocumentPropertiesSupplier.hpp>

namespace xl::detail
{

Reference<css::beans::XPropertyContainer> userProperties(const Reference<css::uno::XInterface>& document)
{
    Reference<css::document::XDocumentPropertiesSupplier> supplier(document, UNO_QUERY_THROW);
    return supplier->getDocumentProperties()->getUserDefinedProperties();
}

std::optional<QString> ownProperty(const Reference<css::uno::XInterface>& document, const QString& name)
{
    Reference<css::beans::XPropertySet> set(userProperties(document), UNO_QUERY_THROW);
    const OUString key = toOU(name);
    OUString value;
    if (!set->getPropertySetInfo()->hasPropertyByName(key) || !(set->getPropertyValue(key) >>= value))
        return std::nullopt;
    return toQ(value);
}

void setOwnProperty(const Reference<css::uno::XInterface>& document, const QString& name,
                    const QString& value)
{
    const auto container = userProperties(document);
    Reference<css::beans::XPropertySet> set(container, UNO_QUERY_THROW);
    const OUString key = toOU(name);
    if (set->getPropertySetInfo()->hasPropertyByName(key))
        set->setPropertyValue(key, Any(toOU(value)));
    else
        container->addProperty(key, css::beans::PropertyAttribute::REMOVABLE, Any(toOU(value)));
}

void removeOwnProperty(const Reference<css::uno::XInterface>& document, const QString& name)
{
    const auto container = userProperties(document);
    Reference<css::beans::XPropertySet> set(container, UNO_QUERY_THROW);
    if (set->getPropertySetInfo()->hasPropertyByName(toOU(name)))
        container->removeProperty(toOU(name));
}

namespace
{

QRegularExpression propertiesNamed(std::initializer_list<const char*> prefixes)
{
    QStringList names;
    for (const char* prefix : prefixes)
        names << QRegularExpression::escape(QString::fromLatin1(prefix));
    return QRegularExpression(
        QStringLiteral("<property\\b[^>]*\\bname=\"(?:%1)[^\"]*\"[^>]*>.*?</property>").arg(names.join(u'|')),
        QRegularExpression::DotMatchesEverythingOption);
}

std::optional<QByteArray> withoutProperties(const QByteArray& customXml, const QRegularExpression& own)
{
    QString text = QString::fromUtf8(customXml);
    if (!text.contains(own))
        return std::nullopt;
    text.remove(own);
    return text.toUtf8();
}

} // namespace

std::optional<QByteArray> withoutPropertiesNamed(const QByteArray& customXml, const char* prefix)
{
    return withoutProperties(customXml, propertiesNamed({prefix}));
}

bool dropOwnProperties(ooxml::Package& package, std::initializer_list<const char*> prefixes)
{
    const QString custom = QStringLiteral("docProps/custom.xml");
    const auto repaired =
        withoutProperties(package.part(custom).value_or(QByteArray()), propertiesNamed(prefixes));
    if (repaired)
        package.replace(custom, *repaired);
    return repaired.has_value();
}

OwnNotes::OwnNotes(const Reference<css::uno::XInterface>& document)
{
    const Reference<css::beans::XPropertyAccess> access(userProperties(document), UNO_QUERY_THROW);
    for (const auto& property : access->getPropertyValues()) {
        OUString value;
        if (property.Value >>= value)
            notes_.insert(toQ(property.Name), toQ(value));
    }
}

std::optional<QString> OwnNotes::value(const QString& name) const
{
    const auto found = notes_.constFind(name);
    if (found == notes_.constEnd())
        return std::nullopt;
    return *found;
}

QMap<QString, QString> OwnNotes::named(const char* prefix) const
{
    const QString start = QString::fromLatin1(prefix);
    QMap<QString, QString> named;
    for (auto it = notes_.constBegin(); it != notes_.constEnd(); ++it)
        if (it.key().startsWith(start))
            named.insert(it.key().mid(start.size()), it.value());
    return named;
}

} // namespace xl::detail
