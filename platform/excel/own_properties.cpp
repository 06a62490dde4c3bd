#include "platform/excel/own_properties.h"

#include <QRegularExpression>
#include <QString>

namespace xl::detail
{

std::optional<QByteArray> withoutPropertiesNamed(const QByteArray& customXml, const char* prefix)
{
    const QRegularExpression own(QStringLiteral("<property\\b[^>]*\\bname=\"%1[^\"]*\"[^>]*>.*?</property>")
                                     .arg(QRegularExpression::escape(QString::fromLatin1(prefix))),
                                 QRegularExpression::DotMatchesEverythingOption);
    QString text = QString::fromUtf8(customXml);
    if (!text.contains(own))
        return std::nullopt;
    text.remove(own);
    return text.toUtf8();
}

} // namespace xl::detail
