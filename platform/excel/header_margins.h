// Private: how far a sheet's header and footer sit from the page's edge
// (`pageMargins` `header`, `footer`). The engine keeps the distance only while
// the sheet prints a header (footer); without one it saved 0.51", and a file's
// own distance was lost. A loaded file's distances are noted per sheet
// ("OrvHeaderMargins:<sheet>", "<header> <footer>" in inches), and every save
// writes them, or Excel's 0.3", for a sheet that prints no header (footer).
// Every save also writes the top and bottom margins as the engine holds them
// (its writer left the footer out of a sheet's bottom margin where the first
// page has a header and footer of its own).
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QByteArray>
#include <QString>

#include <com/sun/star/beans/XPropertySet.hpp>

namespace xl::detail
{

struct BookState;
class OwnNotes;

inline constexpr const char* headerMarginsPropertyPrefix = "OrvHeaderMargins:";

// Notes the distances a loaded sheet part gives, where they are not Excel's default.
void keepHeaderMargins(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the sheet's top and bottom margins, and the noted
// (or Excel's) distances where `sheet` prints no header or footer.
QByteArray withHeaderMargins(const BookState& book, const OwnNotes& notes, const QString& sheet,
                             const Reference<css::beans::XPropertySet>& engineSheet,
                             const QByteArray& sheetXml);

} // namespace xl::detail
