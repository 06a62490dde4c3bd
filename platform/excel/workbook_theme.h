// Private: the workbook theme's colours and fonts, kept as document
// properties of the program's own: the engine reads no theme, and Excel's
// ThemeColor (a fill or font "Accent 1, lighter 80%") and ThemeFont (the
// theme's heading or body font) are the workbook theme's. The engine saves no
// theme either, so Excel showed a saved workbook in its own default theme (the
// charts' text in its fonts, the theme's colours in its palette): the loaded
// file's theme part is kept and written into every saved package.
#pragma once

#include "platform/excel/theme_shades.h"
#include "platform/excel/uno_bridge.h"

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

class OwnNotes;

// The properties' common prefix, by which the save leaves them out of the file.
inline constexpr const char* themePropertyPrefix = "OrvTheme";
// The theme's twelve colours in its own order (dark 1, light 1, dark 2,
// light 2, accents 1 to 6, hyperlink, followed hyperlink; a file's theme
// numbers and Excel's ThemeColor take light 1 first) as RRGGBB,
// comma-separated; and its major (headings) and minor (body) Latin fonts,
// comma-separated. The VBA layer reads them.
inline constexpr const char* themeColorsProperty = "OrvThemeColors";
inline constexpr const char* themeFontsProperty = "OrvThemeFonts";

struct WorkbookTheme {
    QStringList colors; // empty when the theme has not all twelve
    QStringList fonts;  // major, minor; empty when the theme names none
};

// The package's theme; empty when it has none.
WorkbookTheme themeOf(const ooxml::Package& package);
// The theme of a theme part.
WorkbookTheme themeOf(const QByteArray& themeXml);

// Keeps the loaded package's theme as the properties, and its part.
void keepTheme(const BookState& book, const ooxml::Package& package);

// The kept theme's colours and the shades of them noted (theme_shades.h);
// empty where the theme is not kept.
ThemeShades keptThemeShades(const BookState& book, const OwnNotes& notes);

// The saved package with the kept theme part, and the styles' colours of its
// `shades` (keptThemeShades) as theme colours; whether it changed.
bool writeKeptTheme(const BookState& book, const ThemeShades& shades, ooxml::Package& package);

} // namespace xl::detail
