// Private: sheet tab colours of a loaded file (`<sheetPr><tabColor>`). The
// engine's load gives a sheet its tab colour after its protection, which
// refuses it: a protected sheet's coloured tab came up plain, and the next
// save wrote it so. A load gives each sheet without one the file's colour
// (package_load.cpp lifts a protection without a password meanwhile); the
// engine saves the colours it holds. A sheet protected with a password still
// refuses it: its file's colour is noted ("OrvTabColor:<sheet>", the element
// with the colour as RGB, since the saved theme is the engine's) and written
// back at every save while the sheet's part has none, until a macro colours
// the tab.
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
class OwnNotes;

inline constexpr const char* tabColorPropertyPrefix = "OrvTabColor:";

// The colour (0xRRGGBB) of a `tabColor` element's attributes: `rgb`
// (AARRGGBB), `theme` with its `tint` from the theme's colours (in Excel's
// ThemeColor order, RRGGBB), or `indexed` from the palette; nullopt for
// none, an automatic colour or one it cannot read.
std::optional<int> tabColorOf(const QByteArray& sheetXml, const QStringList& themeColors);
// The same, with the colours of the package's theme.
std::optional<int> tabColorIn(const ooxml::Package& package, const QByteArray& sheetXml);

// Gives the loaded package's sheets that have no tab colour the file's, or
// notes it where the sheet refuses it.
void keepTabColors(const BookState& book, const ooxml::Package& package);

// The saved sheet part with the colour noted for `sheet` when it has none;
// else unchanged.
QByteArray withNotedTabColor(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
