/*
 * Reads the theme's colours and Latin fonts out of a loaded package and notes them as document
 * properties. themeOf walks the theme XML once, remembering which colour slot or font it is
 * inside, and fills two lists by position; keepTheme joins each list with commas and stores it. A
 * list that is not complete comes back empty and is not stored.
 */
#include "platform/excel/workbook_theme.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace xl::detail
{

WorkbookTheme themeOf(const ooxml::Package& package)
{
    QString themePart;
    // Of several theme parts the first in string order is taken, whatever order the package lists
    // them in.
    for (const QString& name : package.partNames())
        if (name.startsWith(QLatin1String("xl/theme/")) && name.endsWith(QLatin1String(".xml")) &&
            (themePart.isEmpty() || name < themePart))
            themePart = name;
    const auto xml = themePart.isEmpty() ? std::nullopt : package.part(themePart);
    if (!xml)
        return {};
    // The colour scheme's children by name, each with its colour; the font
    // scheme's major and minor fonts, each with its Latin typeface.
    static const QStringList order = {
        QStringLiteral("dk1"),     QStringLiteral("lt1"),     QStringLiteral("dk2"),     QStringLiteral("lt2"),
        QStringLiteral("accent1"), QStringLiteral("accent2"), QStringLiteral("accent3"), QStringLiteral("accent4"),
        QStringLiteral("accent5"), QStringLiteral("accent6"), QStringLiteral("hlink"),   QStringLiteral("folHlink")};
    QStringList colors(order.size());
    QStringList fonts(2);
    QXmlStreamReader reader(*xml);
    int slot = -1, font = -1;
    bool inColors = false;
    while (!reader.atEnd()) {
        reader.readNext();
        // Later parts of the theme can hold srgbClr elements too; without this reset they would
        // overwrite the last slot.
        if (reader.isEndElement() && reader.name() == QLatin1String("clrScheme"))
            inColors = false;
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        const auto attributes = reader.attributes();
        if (name == QLatin1String("clrScheme")) {
            inColors = true;
        } else if (inColors && order.contains(name.toString())) {
            slot = static_cast<int>(order.indexOf(name.toString()));
        } else if (inColors && slot >= 0 && name == QLatin1String("srgbClr")) {
            colors[slot] = attributes.value(QLatin1String("val")).toString().toUpper();
        } else if (inColors && slot >= 0 && name == QLatin1String("sysClr")) {
            // A system colour's val is a name such as windowText; lastClr holds its six hex
            // digits.
            colors[slot] = attributes.value(QLatin1String("lastClr")).toString().toUpper();
        } else if (name == QLatin1String("majorFont") || name == QLatin1String("minorFont")) {
            font = name == QLatin1String("majorFont") ? 0 : 1;
        } else if (font >= 0 && name == QLatin1String("latin") && fonts[font].isEmpty()) {
            fonts[font] = attributes.value(QLatin1String("typeface")).toString();
        }
    }
    WorkbookTheme theme;
    // A missing colour, or a parse that broke off early, leaves an empty slot, and then no colours
    // are given at all, since a colour is known only by its position.
    if (std::all_of(colors.begin(), colors.end(), [](const QString& c) { return c.size() == 6; }))
        theme.colors = colors;
    // The fonts are stored comma-separated, so a name with a comma could not be split again.
    if (!fonts[0].isEmpty() && !fonts[1].isEmpty() && !fonts.join(QString()).contains(u','))
        theme.fonts = fonts;
    return theme;
}

void keepTheme(const BookState& book, const ooxml::Package& package)
{
    const WorkbookTheme theme = themeOf(package);
    if (!theme.colors.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(themeColorsProperty), theme.colors.join(u','));
    if (!theme.fonts.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(themeFontsProperty), theme.fonts.join(u','));
}

} // namespace xl::detail
