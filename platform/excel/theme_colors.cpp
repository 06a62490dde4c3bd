#include "platform/excel/theme_colors.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"

#include <QXmlStreamReader>

namespace xl::detail
{

QStringList themeColorsOf(const ooxml::Package& package)
{
    QString themePart;
    for (const QString& name : package.partNames())
        if (name.startsWith(QLatin1String("xl/theme/")) && name.endsWith(QLatin1String(".xml")) &&
            (themePart.isEmpty() || name < themePart))
            themePart = name;
    const auto xml = themePart.isEmpty() ? std::nullopt : package.part(themePart);
    if (!xml)
        return {};
    // The scheme's children by name, each with its colour.
    static const QStringList order = {
        QStringLiteral("dk1"),     QStringLiteral("lt1"),     QStringLiteral("dk2"),     QStringLiteral("lt2"),
        QStringLiteral("accent1"), QStringLiteral("accent2"), QStringLiteral("accent3"), QStringLiteral("accent4"),
        QStringLiteral("accent5"), QStringLiteral("accent6"), QStringLiteral("hlink"),   QStringLiteral("folHlink")};
    QStringList colors(order.size());
    QXmlStreamReader reader(*xml);
    int slot = -1;
    bool inScheme = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("clrScheme"))
            break;
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("clrScheme")) {
            inScheme = true;
        } else if (inScheme && order.contains(name.toString())) {
            slot = static_cast<int>(order.indexOf(name.toString()));
        } else if (inScheme && slot >= 0 && name == QLatin1String("srgbClr")) {
            colors[slot] = reader.attributes().value(QLatin1String("val")).toString().toUpper();
        } else if (inScheme && slot >= 0 && name == QLatin1String("sysClr")) {
            colors[slot] = reader.attributes().value(QLatin1String("lastClr")).toString().toUpper();
        }
    }
    for (const QString& color : colors)
        if (color.size() != 6)
            return {};
    return colors;
}

void keepThemeColors(const BookState& book, const ooxml::Package& package)
{
    const QStringList colors = themeColorsOf(package);
    if (!colors.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(themeColorsProperty), colors.join(u','));
}

} // namespace xl::detail
