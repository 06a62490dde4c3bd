/*
 * Brings the tab colours of a file into the engine and back out. At a load, keepTabColors works
 * out each tab's colour with tabColorOf, sets it where the engine shows none, and notes it in a
 * document property if the engine still shows none afterwards. At a save, withNotedTabColor puts
 * the noted element into a part that has no tab colour. Colours are numbers with red in the high
 * byte, and -1 is the engine's value for no colour.
 */
#include "platform/excel/sheet_tab_colors.h"

#include "platform/excel/color_order.h"
#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/range_format.h"
#include "platform/excel/theme_shades.h"
#include "platform/excel/uno_bridge.h"
#include "platform/excel/workbook_theme.h"

#include <QXmlStreamReader>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>

namespace xl::detail
{

namespace
{

bool hasTabColor(const QByteArray& sheetXml)
{
    // Only the head is searched, so the cells of a large sheet are not scanned.
    return sheetXml.left(ooxml::dataStart(sheetXml)).contains("<tabColor");
}

} // namespace

std::optional<int> tabColorOf(const QByteArray& sheetXml, const QStringList& themeColors)
{
    const qsizetype at = sheetXml.indexOf("<tabColor");
    if (at < 0 || at > ooxml::dataStart(sheetXml))
        return std::nullopt;
    // The reader gets the one tag alone, up to its first ">", which is enough to read its
    // attributes.
    QXmlStreamReader xml(sheetXml.mid(at, sheetXml.indexOf('>', at) + 1 - at));
    if (!xml.readNextStartElement())
        return std::nullopt;
    const auto a = xml.attributes();
    bool ok = false;
    // An rgb value wins over theme, and theme over indexed. "FF1F4E79" is read unsigned, as it
    // exceeds a signed int, and the mask drops the alpha byte to leave 1F4E79.
    if (a.hasAttribute(QLatin1String("rgb"))) {
        const int argb = int(a.value(QLatin1String("rgb")).toUInt(&ok, 16));
        return ok ? std::optional<int>(argb & 0xFFFFFF) : std::nullopt;
    }
    if (a.hasAttribute(QLatin1String("theme"))) {
        // The file's theme numbers have light 1 and dark 1 (and light 2 and
        // dark 2) the other way round from the theme's order.
        int index = a.value(QLatin1String("theme")).toInt(&ok);
        if (!ok || index < 0 || index >= themeColors.size())
            return std::nullopt;
        // Flipping the lowest bit swaps 0 with 1 and 2 with 3; from 4 on the two orders agree.
        if (index < 4)
            index ^= 1;
        const int rgb = int(themeColors[index].toUInt(&ok, 16));
        if (!ok)
            return std::nullopt;
        // A missing tint reads as 0.
        const double tint = a.value(QLatin1String("tint")).toDouble();
        return cellTinted(rgb, tint);
    }
    if (a.hasAttribute(QLatin1String("indexed"))) {
        // 0 to 7 repeat the palette's first eight; 64 and above are the system's.
        const int index = a.value(QLatin1String("indexed")).toInt(&ok);
        if (!ok || index < 0 || index > 63)
            return std::nullopt;
        // paletteColor counts from 1: indexes 0 and 8 both ask for colour 1, and 63 asks for
        // colour 56. swapRedBlue brings the result into the red-first order of the other branches.
        return swapRedBlue(paletteColor(index < 8 ? index + 1 : index - 7));
    }
    return std::nullopt;
}

std::optional<int> tabColorIn(const ooxml::Package& package, const QByteArray& sheetXml)
{
    if (!hasTabColor(sheetXml))
        return std::nullopt;
    return tabColorOf(sheetXml, themeOf(package).colors);
}

void keepTabColors(const BookState& book, const ooxml::Package& package)
{
    const Reference<css::container::XNameAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    std::optional<QStringList> themeColors; // read once, for the first tab that needs it
    for (const auto& [name, partName] : package.sheets()) {
        const auto xml = package.part(partName);
        if (!xml || !sheets->hasByName(toOU(name)) || !hasTabColor(*xml))
            continue;
        // A tab in a theme colour is saved in it again (theme_shades.h).
        noteThemeShades(book, themeShadesOf(xml->left(ooxml::dataStart(*xml))));
        if (!themeColors)
            themeColors = themeOf(package).colors;
        const auto color = tabColorOf(*xml, *themeColors);
        if (!color)
            continue;
        Reference<css::beans::XPropertySet> sheet(sheets->getByName(toOU(name)), UNO_QUERY_THROW);
        // Read afresh at each call: before the set, to leave a colour the engine already has, and
        // after it, to see whether the colour was kept.
        const auto shown = [&] {
            sal_Int32 c = -1;
            sheet->getPropertyValue(OUString("TabColor")) >>= c;
            return c;
        };
        if (shown() != -1)
            continue;
        sheet->setPropertyValue(OUString("TabColor"), Any(sal_Int32(*color)));
        // The note is a complete element, ready to be inserted at a save. The padding restores
        // leading zeros that the hex conversion drops: 0x0070C0 gives "70C0", then "FF0070C0".
        if (shown() == -1)
            setOwnProperty(book.model, QString::fromLatin1(tabColorPropertyPrefix) + name,
                           QStringLiteral("<tabColor rgb=\"FF%1\"/>")
                               .arg(QString::number(*color, 16).rightJustified(6, u'0').toUpper()));
    }
}

QByteArray withNotedTabColor(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml)
{
    const auto noted = notes.value(QString::fromLatin1(tabColorPropertyPrefix) + sheet);
    const qsizetype head = ooxml::dataStart(sheetXml);
    if (!noted || noted->isEmpty() || sheetXml.left(head).contains("<tabColor"))
        return sheetXml;
    const QByteArray element = noted->toUtf8();
    QByteArray out = sheetXml;
    const qsizetype properties = out.indexOf("<sheetPr");
    // The limit matters because sheetProtection begins with the same letters and stands after the
    // cells' data.
    if (properties >= 0 && properties < head) {
        const qsizetype tagEnd = out.indexOf('>', properties);
        // A self-closed element has to be opened first: its last two characters give way to ">",
        // the colour and a closing tag. Otherwise the colour goes right after the opening tag,
        // since the format wants it before the element's other children.
        if (out[tagEnd - 1] == '/')
            out.replace(tagEnd - 1, 2, ">" + element + "</sheetPr>");
        else
            out.insert(tagEnd + 1, element);
    } else {
        // Without a sheetPr one is made as the first child of the root, where the format's fixed
        // order of elements expects it.
        const qsizetype root = out.indexOf("<worksheet");
        out.insert(out.indexOf('>', root) + 1, "<sheetPr>" + element + "</sheetPr>");
    }
    return out;
}

} // namespace xl::detail
