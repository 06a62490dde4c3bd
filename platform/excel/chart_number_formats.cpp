#include "platform/excel/chart_number_formats.h"

#include "platform/excel/xml_attributes.h"

namespace xl::detail
{

std::optional<QByteArray> withGeneralFormatsLinked(const QByteArray& chartXml)
{
    if (!chartXml.contains("formatCode=\"General\""))
        return std::nullopt;
    const QString xml = QString::fromUtf8(chartXml);
    const QString out = withTagsEdited(xml, "c:numFmt", [](const QString& tag) {
        return attributeValue(tag, QStringLiteral("formatCode")) == QLatin1String("General") &&
                       isFalseValue(attributeValue(tag, QStringLiteral("sourceLinked")))
                   ? withAttribute(tag, QStringLiteral("sourceLinked"), QStringLiteral("1"))
                   : tag;
    });
    if (out == xml)
        return std::nullopt;
    return out.toUtf8();
}

} // namespace xl::detail
