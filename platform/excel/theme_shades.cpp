#include "platform/excel/theme_shades.h"

#include "platform/excel/ooxml/cell_scan.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/uno_bridge.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace xl::detail
{

namespace
{

// A hue level's share of a channel (hues from 0 to 240) between m1 and m2.
int hueLevel(int m1, int m2, int hue)
{
    if (hue < 0)
        hue += 240;
    if (hue > 240)
        hue -= 240;
    if (hue < 40)
        return m1 + ((m2 - m1) * hue + 20) / 40;
    if (hue < 120)
        return m2;
    if (hue < 160)
        return m1 + ((m2 - m1) * (160 - hue) + 20) / 40;
    return m1;
}

// The colour of a theme index as styles give it (light 1 before dark 1, light
// 2 before dark 2) from the theme's colours in its own order; -1 when none.
int themeColor(const QStringList& themeColors, int index)
{
    const int slot = index < 4 ? index ^ 1 : index;
    bool ok = false;
    const int rgb = slot >= 0 && slot < themeColors.size() ? themeColors[slot].toInt(&ok, 16) : 0;
    return ok ? rgb : -1;
}

int channelDistance(int a, int b)
{
    int most = 0;
    for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(((a >> shift) & 255) - ((b >> shift) & 255)));
    return most;
}

const QRegularExpression& themedColorElement()
{
    static const QRegularExpression re(QStringLiteral(R"re(<(?:fgColor|bgColor|color|tabColor)\b[^>]*>)re"));
    return re;
}

} // namespace

int cellTinted(int rgb, double tint)
{
    if (tint == 0)
        return rgb;
    int r = (rgb >> 16) & 255, g = (rgb >> 8) & 255, b = rgb & 255;
    const int high = std::max({r, g, b}), low = std::min({r, g, b}), d = high - low;
    int l = ((high + low) * 240 + 255) / 510;
    int h = 0, s = 0;
    if (d > 0) {
        s = l <= 120 ? (d * 240 + (high + low) / 2) / (high + low)
                     : (d * 240 + (510 - high - low) / 2) / (510 - high - low);
        const auto part = [d](int v) { return (v * 40 + d / 2) / d; };
        if (r == high)
            h = part(high - b) - part(high - g);
        else if (g == high)
            h = 80 + part(high - r) - part(high - b);
        else
            h = 160 + part(high - g) - part(high - r);
        if (h < 0)
            h += 240;
        if (h > 240)
            h -= 240;
    }
    // The tints Excel stores are a few thousandths under the menu's
    // percentages; a hundredth of a level before the cut gives the menu's colour.
    l = int(std::floor(tint < 0 ? l * (1 + tint) + 0.01 : l * (1 - tint) + 240 * tint + 0.01));
    if (s == 0) {
        r = g = b = (l * 255 + 120) / 240;
    } else {
        const int m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
        const int m1 = 2 * l - m2;
        r = (hueLevel(m1, m2, h + 80) * 255 + 120) / 240;
        g = (hueLevel(m1, m2, h) * 255 + 120) / 240;
        b = (hueLevel(m1, m2, h - 80) * 255 + 120) / 240;
    }
    return (r << 16) | (g << 8) | b;
}

QStringList themeShadesOf(const QByteArray& xml)
{
    static const QRegularExpression theme(QStringLiteral(R"re(\btheme="(\d+)")re"));
    static const QRegularExpression tint(QStringLiteral(R"re(\btint="([^"]*)")re"));
    QStringList shades;
    for (const auto& element : themedColorElement().globalMatch(QString::fromUtf8(xml))) {
        const QString text = element.captured();
        const auto index = theme.match(text);
        if (!index.hasMatch())
            continue;
        const auto shade = tint.match(text);
        const QString entry =
            index.captured(1) + u':' +
            (shade.hasMatch() && shade.captured(1).toDouble() != 0 ? shade.captured(1) : QString());
        if (!shades.contains(entry))
            shades << entry;
    }
    return shades;
}

void keepThemeShades(const BookState& book, const ooxml::Package& package)
{
    noteThemeShades(book,
                    themeShadesOf(package.part(QStringLiteral("xl/styles.xml")).value_or(QByteArray())));
}

void noteThemeShades(const BookState& book, const QStringList& shades)
{
    if (shades.isEmpty())
        return;
    const QString name = QString::fromLatin1(themeShadesProperty);
    QStringList noted = ownProperty(book.model, name).value_or(QString()).split(u';', Qt::SkipEmptyParts);
    for (const QString& shade : shades)
        if (!noted.contains(shade))
            noted << shade;
    setOwnProperty(book.model, name, noted.join(u';'));
}

std::optional<QByteArray> withThemeShades(const QByteArray& stylesXml, const ThemeShades& theme)
{
    struct Shade {
        QString theme, tint;
        int rgb;
    };
    std::vector<Shade> known;
    for (const QString& entry : theme.shades) {
        const QString index = entry.section(u':', 0, 0), tint = entry.section(u':', 1);
        const int base = themeColor(theme.themeColors, index.toInt());
        if (base >= 0 && !index.isEmpty())
            known.push_back({index, tint, tint.isEmpty() ? base : cellTinted(base, tint.toDouble())});
    }
    if (known.empty())
        return std::nullopt;
    static const QRegularExpression rgbColor(QStringLiteral(
        R"re(^<(fgColor|bgColor|color|tabColor) rgb="[0-9A-Fa-f]{2}([0-9A-Fa-f]{6})"\s*/>$)re"));
    QString xml = QString::fromUtf8(stylesXml);
    // The palette's own colours (indexed and recently used ones) stay RGB.
    const qsizetype paletteFrom = xml.indexOf(QLatin1String("<colors>"));
    const qsizetype paletteEnd = paletteFrom < 0 ? -1 : xml.indexOf(QLatin1String("</colors>"), paletteFrom);
    QString out;
    qsizetype copied = 0;
    for (const auto& element : themedColorElement().globalMatch(xml)) {
        if (element.capturedStart() >= paletteFrom && element.capturedStart() < paletteEnd)
            continue;
        const auto color = rgbColor.match(element.captured());
        if (!color.hasMatch())
            continue;
        const int rgb = color.captured(2).toInt(nullptr, 16);
        // The engine rounds a loaded tint its own way, a level off here and there.
        const Shade* best = nullptr;
        int bestDistance = 3;
        // Of shades alike, the theme's colour itself (a black font is text 1,
        // not text 1 darkened).
        for (const Shade& shade : known)
            if (const int distance = channelDistance(rgb, shade.rgb);
                distance < bestDistance ||
                (best && distance == bestDistance && shade.tint.isEmpty() && !best->tint.isEmpty()))
                best = &shade, bestDistance = distance;
        if (!best)
            continue;
        out += QStringView(xml).sliced(copied, element.capturedStart() - copied);
        out += u'<' + color.captured(1) + QStringLiteral(" theme=\"") + best->theme + u'"';
        if (!best->tint.isEmpty())
            out += QStringLiteral(" tint=\"") + best->tint + u'"';
        out += QStringLiteral("/>");
        copied = element.capturedEnd();
    }
    if (copied == 0)
        return std::nullopt;
    out += QStringView(xml).sliced(copied);
    return out.toUtf8();
}

QByteArray withThemeTabColor(const QByteArray& sheetXml, const ThemeShades& theme)
{
    if (theme.shades.isEmpty())
        return sheetXml;
    // In the sheet's properties, before its cells.
    const qsizetype at = sheetXml.left(ooxml::dataStart(sheetXml)).indexOf("<tabColor");
    if (at < 0)
        return sheetXml;
    const qsizetype end = sheetXml.indexOf('>', at) + 1;
    const auto themed = withThemeShades(sheetXml.mid(at, end - at), theme);
    return themed ? QByteArray(sheetXml).replace(at, end - at, *themed) : sheetXml;
}

} // namespace xl::detail
