/*
 * Reads a workbook theme's colours and Latin fonts from its XML and carries the theme from load to
 * save. On load, keepTheme stores what it parsed as document properties and, if the theme can
 * stand alone, holds the raw part in the book's state. On save, writeKeptTheme puts that part back
 * into the package and passes the styles through withThemeShades, with the shades that
 * keptThemeShades supplies. An empty themePart in the state means no theme is kept, and both
 * save-side functions then do nothing.
 */
#include "platform/excel/workbook_theme.h"

#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/theme_shades.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace xl::detail
{

namespace
{

// The name the theme is saved under, whatever the loaded part was called.
const QString savedThemePart = QStringLiteral("xl/theme/theme1.xml");

// The package's theme part: the first under xl/theme/.
QString themePartOf(const ooxml::Package& package)
{
    // The smallest name wins, so the result doesn't depend on the order of partNames(). The
    // comparison is by characters: theme10.xml comes before theme2.xml.
    QString themePart;
    for (const QString& name : package.partNames())
        if (name.startsWith(QLatin1String("xl/theme/")) && name.endsWith(QLatin1String(".xml")) &&
            (themePart.isEmpty() || name < themePart))
            themePart = name;
    return themePart;
}

// `xml` with `element` put before its closing `end`; nothing when it has none.
std::optional<QByteArray> withElementBefore(const QByteArray& xml, const char* end, const QByteArray& element)
{
    // The last match is the root's own closing tag. Empty input, or a root written as a
    // self-closed tag, has none and gives nothing.
    const qsizetype at = xml.lastIndexOf(end);
    if (at < 0)
        return std::nullopt;
    return QByteArray(xml).insert(at, element);
}

// Adds the kept theme part to a saved package that has none, with its
// relationship from the workbook and its content type.
bool addThemePart(const QByteArray& theme, ooxml::Package& package)
{
    if (package.part(savedThemePart))
        return false;
    const QString relsName = ooxml::relationshipsPartOf(QStringLiteral("xl/workbook.xml"));
    const QByteArray rels = package.part(relsName).value_or(QByteArray());
    const QByteArray types = package.part(QStringLiteral("[Content_Types].xml")).value_or(QByteArray());
    // Lengthens the id until it is free: rIdTheme, rIdTheme1, rIdTheme11. The closing quote in the
    // search keeps rIdTheme1 from counting as rIdTheme.
    QByteArray id = "rIdTheme";
    while (rels.contains("Id=\"" + id + '"'))
        id += '1';
    // A relationship or content type the package has already stays as it is.
    const auto linked =
        rels.contains("Target=\"theme/theme1.xml\"")
            ? std::optional<QByteArray>(rels)
            : withElementBefore(rels, "</Relationships>",
                                "<Relationship Id=\"" + id +
                                    "\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                    "2006/relationships/theme\" Target=\"theme/theme1.xml\"/>");
    const auto typed =
        types.contains("PartName=\"/xl/theme/theme1.xml\"")
            ? std::optional<QByteArray>(types)
            : withElementBefore(types, "</Types>",
                                "<Override PartName=\"/xl/theme/theme1.xml\" ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.theme+xml\"/>");
    // Both edits are worked out before the first replace, so a failure here leaves the package
    // untouched rather than with a theme nothing points to.
    if (!linked || !typed)
        return false;
    package.replace(savedThemePart, theme);
    package.replace(relsName, *linked);
    package.replace(QStringLiteral("[Content_Types].xml"), *typed);
    return true;
}

} // namespace

WorkbookTheme themeOf(const ooxml::Package& package)
{
    const QString themePart = themePartOf(package);
    const auto xml = themePart.isEmpty() ? std::nullopt : package.part(themePart);
    return xml ? themeOf(*xml) : WorkbookTheme();
}

WorkbookTheme themeOf(const QByteArray& themeXml)
{
    // The colour scheme's children by name, each with its colour; the font
    // scheme's major and minor fonts, each with its Latin typeface.
    static const QStringList order = {
        QStringLiteral("dk1"),     QStringLiteral("lt1"),     QStringLiteral("dk2"),     QStringLiteral("lt2"),
        QStringLiteral("accent1"), QStringLiteral("accent2"), QStringLiteral("accent3"), QStringLiteral("accent4"),
        QStringLiteral("accent5"), QStringLiteral("accent6"), QStringLiteral("hlink"),   QStringLiteral("folHlink")};
    // One entry per name in `order`; a colour the XML lacks stays empty and fails the length test
    // below.
    QStringList colors(order.size());
    QStringList fonts(2);
    QXmlStreamReader reader(themeXml);
    int slot = -1, font = -1;
    bool inColors = false;
    // atEnd() is also true after a parse error, so malformed XML ends the loop and what was read
    // until then is judged below.
    while (!reader.atEnd()) {
        reader.readNext();
        // `slot` keeps its last value, so this flag is what stops colours later in the theme from
        // overwriting the last slot filled.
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
            // A system colour's val is a name such as windowText; lastClr holds the RRGGBB it last
            // stood for.
            colors[slot] = attributes.value(QLatin1String("lastClr")).toString().toUpper();
        } else if (name == QLatin1String("majorFont") || name == QLatin1String("minorFont")) {
            font = name == QLatin1String("majorFont") ? 0 : 1;
        } else if (font >= 0 && name == QLatin1String("latin") && fonts[font].isEmpty()) {
            // Only the first non-empty typeface counts for each font, so later latin elements
            // change nothing.
            fonts[font] = attributes.value(QLatin1String("typeface")).toString();
        }
    }
    WorkbookTheme theme;
    // All or nothing: with eleven colours of six characters and one empty, the list stays empty,
    // so readers can index it by slot.
    if (std::all_of(colors.begin(), colors.end(), [](const QString& c) { return c.size() == 6; }))
        theme.colors = colors;
    // The fonts are stored joined by a comma, so a comma inside a name would split into a third
    // entry.
    if (!fonts[0].isEmpty() && !fonts[1].isEmpty() && !fonts.join(QString()).contains(u','))
        theme.fonts = fonts;
    return theme;
}

void keepTheme(const BookState& book, const ooxml::Package& package)
{
    const QString themePart = themePartOf(package);
    if (themePart.isEmpty())
        return;
    const QByteArray xml = package.part(themePart).value_or(QByteArray());
    const WorkbookTheme theme = themeOf(xml);
    // The properties are set even when the part itself isn't kept below; colours and fonts are
    // judged separately.
    if (!theme.colors.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(themeColorsProperty), theme.colors.join(u','));
    if (!theme.fonts.isEmpty())
        setOwnProperty(book.model, QString::fromLatin1(themeFontsProperty), theme.fonts.join(u','));
    // A theme of pictures or other parts of its own is left out: it is written
    // back alone.
    if (theme.colors.isEmpty() || package.part(ooxml::relationshipsPartOf(themePart)))
        return;
    book.themePart = xml;
    keepThemeShades(book, package);
}

ThemeShades keptThemeShades(const BookState& book, const OwnNotes& notes)
{
    if (book.themePart.isEmpty())
        return {};
    // The colours are parsed again from the kept part. Without a note the list of shades is empty,
    // as SkipEmptyParts drops the blank entry that split would give.
    return {themeOf(book.themePart).colors, notes.value(QString::fromLatin1(themeShadesProperty))
                                                .value_or(QString())
                                                .split(u';', Qt::SkipEmptyParts)};
}

bool writeKeptTheme(const BookState& book, const ThemeShades& shades, ooxml::Package& package)
{
    if (book.themePart.isEmpty())
        return false;
    // False when the package has the theme part already; the styles are still worked on.
    bool changed = addThemePart(book.themePart, package);
    const QByteArray styles = package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
    if (styles.isEmpty())
        return changed;
    if (auto themed = withThemeShades(styles, shades)) {
        package.replace(QStringLiteral("xl/styles.xml"), *themed);
        changed = true;
    }
    return changed;
}

} // namespace xl::detail
