// Private: how a sheet's pages print beside their layout: in black and white
// (`pageSetup blackAndWhite`) and with the notes at the end (`cellComments`).
// The engine's load dropped both, so the saved sheet printed in colour without
// its notes. A load notes a sheet's in a document property
// "OrvPagePrintFlags:<sheet>" (the attributes as the file has them, a space
// between), and every save writes them into the sheet's page setup.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

class OwnNotes;
struct BookState;

inline constexpr const char* pagePrintFlagsPropertyPrefix = "OrvPagePrintFlags:";

// Notes the print flags of a loaded sheet part other than Excel's defaults.
void keepPagePrintFlags(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the noted flags of `sheet` in its page setup.
QByteArray withNotedPagePrintFlags(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
