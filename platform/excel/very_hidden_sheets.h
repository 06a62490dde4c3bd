// Private: sheets hidden so that only a macro shows them again (Excel's
// `veryHidden`, a helper sheet of lookups or settings). The engine hides such
// a sheet as any other and saves it as hidden, which a user can unhide. A
// load notes the file's very hidden sheets, the VBA layer a macro's, in
// document properties "OrvVeryHidden:<sheet>", and every save writes the
// noted sheets that are still hidden as very hidden.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::ooxml
{
class Package;
}

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* veryHiddenPropertyPrefix = "OrvVeryHidden:";

// Notes the package's very hidden sheets.
void keepVeryHiddenSheets(const BookState& book, const ooxml::Package& package);

// The saved workbook part with the noted sheets that it has hidden very
// hidden; nothing when none is.
std::optional<QByteArray> withVeryHiddenSheets(const OwnNotes& notes, const QByteArray& workbookXml);

} // namespace xl::detail
