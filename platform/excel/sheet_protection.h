// Private: what a protected sheet still allows its users (Worksheet.Protect's
// Allow… arguments: formatting, inserting and deleting rows and columns,
// sorting, filtering, pivot tables). The engine's protection has no such
// choices; the VBA layer notes them in a document property, and every save
// writes them into the sheet's protection (`sheetProtection`).
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* protectionAllowsPropertyPrefix = "OrvProtectionAllows:";

// The saved sheet part with the allowances noted for `sheet`; else unchanged.
QByteArray withNotedProtectionAllows(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

// The sheet part's protection allowing what `allows` names (Excel's argument
// names, "AllowSorting,AllowFiltering") and nothing else; a part without
// protection is unchanged.
QByteArray withProtectionAllows(const QByteArray& sheetXml, const QString& allows);

} // namespace xl::detail
