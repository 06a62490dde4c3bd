// Private: cell colours picked from the workbook's theme ("Accent 2, darker
// 25%"), which Excel saves as the theme's colour and a tint. The engine holds
// and saves every colour as RGB, and saves no theme, so such cells would no
// longer follow the workbook's theme in Excel. The theme colours a loaded
// file's styles use, and those a macro sets (Interior.ThemeColor with
// TintAndShade, and the same of fonts, borders and conditional formats), are
// noted in "OrvThemeShades" ("<theme>:<tint>" entries, ";" between; the tint
// as written, empty for none); every save of a workbook whose theme is kept
// writes the saved styles' colours of those shades back as theme and tint.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

struct BookState;

inline constexpr const char* themeShadesProperty = "OrvThemeShades";

// A cell's colour (0xRRGGBB) with its lightness moved by `tint` (-1 to 1:
// towards black below 0, towards white above) as Excel shades cells, fills,
// fonts and tabs: in whole steps of 240 lightness levels.
int cellTinted(int rgb, double tint);

// The "<theme>:<tint>" entries of every theme colour in a styles part, or in
// a sheet part's properties (its tab's).
QStringList themeShadesOf(const QByteArray& xml);

// Notes the theme colours of the loaded package's styles.
void keepThemeShades(const BookState& book, const ooxml::Package& package);
// Adds `shades` to the noted ones (a loaded sheet's tab colour).
void noteThemeShades(const BookState& book, const QStringList& shades);

// The theme's twelve colours in the theme's own order (dark 1 first), RRGGBB,
// and the shades of them noted; empty where the workbook's theme is not kept.
struct ThemeShades {
    QStringList themeColors;
    QStringList shades;
};

// The styles part with each colour given in RGB that is the colour of one of
// the shades (to the engine's rounding of a tint) written as that theme
// colour. Nothing when no colour changed.
std::optional<QByteArray> withThemeShades(const QByteArray& stylesXml, const ThemeShades& theme);

// The sheet part with its tab's colour so; else unchanged.
QByteArray withThemeTabColor(const QByteArray& sheetXml, const ThemeShades& theme);

} // namespace xl::detail
