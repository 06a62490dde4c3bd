// Private: names hidden from the user (`definedName hidden="1"`: an add-in's
// or a template's own, which Excel's Name Manager does not list). The engine
// lists them as any other and saved them so. A load notes the file's hidden
// names in document properties "OrvHiddenName:<sheet>!<name>" (no sheet for a
// workbook's name), and every save writes the noted names it still has as
// hidden.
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

inline constexpr const char* hiddenNamePropertyPrefix = "OrvHiddenName:";

// Notes the package's hidden names.
void keepHiddenNames(const BookState& book, const ooxml::Package& package);

// The saved workbook part with the noted names hidden; nothing when none is.
std::optional<QByteArray> withHiddenNames(const OwnNotes& notes, const QByteArray& workbookXml);

} // namespace xl::detail
