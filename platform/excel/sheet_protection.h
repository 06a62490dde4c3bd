// Private: what a protected sheet still allows its users (Worksheet.Protect's
// Allow… arguments: formatting, inserting and deleting rows and columns,
// sorting, filtering, pivot tables). The engine's protection has no such
// choices; a load notes a file's in a document property, as the VBA layer
// notes its Protect's, and every save writes them into the sheet's protection
// (`sheetProtection`).
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* protectionAllowsPropertyPrefix = "OrvProtectionAllows:";

// Notes what the protection of the sheet's part in a loaded file allows (also
// nothing); a sheet the file does not protect gets no note.
void keepProtectionAllows(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the allowances noted for `sheet`; else unchanged.
QByteArray withNotedProtectionAllows(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

// The sheet part's protection allowing what `allows` names (Excel's argument
// names, "AllowSorting,AllowFiltering") and nothing else; a part without
// protection is unchanged.
QByteArray withProtectionAllows(const QByteArray& sheetXml, const QString& allows);

} // namespace xl::detail
