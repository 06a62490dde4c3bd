// Private: the workbook theme's colours, kept as a document property of the
// program's own: the engine reads no theme, and Excel's ThemeColor (a fill or
// font "Accent 1, lighter 80%") is a colour of the workbook's theme.
#pragma once

#include "platform/excel/uno_bridge.h"

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

// The property: the theme's twelve colours in Excel's ThemeColor order
// (dark 1, light 1, dark 2, light 2, accents 1 to 6, hyperlink, followed
// hyperlink) as RRGGBB, comma-separated. The VBA layer reads it.
inline constexpr const char* themeColorsProperty = "OrvThemeColors";

// The colours of the package's theme; empty when it has none.
QStringList themeColorsOf(const ooxml::Package& package);

// Keeps the loaded package's theme colours as the property.
void keepThemeColors(const BookState& book, const ooxml::Package& package);

} // namespace xl::detail
