// Private: a workbook's protection of its structure (its sheets cannot be
// added, removed, moved or renamed) and windows. The engine lost a file's on
// load and has none a macro can set (its Workbook.Protect failed). The
// protection is noted in a document property as the file's own element, by a
// load from the file and by the VBA layer's Protect and Unprotect, and every
// save writes the noted element into the workbook part (`workbookProtection`).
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

inline constexpr const char* workbookProtectionProperty = "OrvWorkbookProtection";

// Notes the package's workbook protection, when it protects anything.
void keepWorkbookProtection(const BookState& book, const ooxml::Package& package);

// The saved workbook part with the noted protection in place of the engine's
// (an empty note: none); nothing when there is no note.
std::optional<QByteArray> withNotedWorkbookProtection(const OwnNotes& notes, const QByteArray& workbookXml);

// The workbook part with `element` as its protection (empty: none).
QByteArray withWorkbookProtection(const QByteArray& workbookXml, const QByteArray& element);

} // namespace xl::detail
