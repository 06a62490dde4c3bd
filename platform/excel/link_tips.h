// Private: the screen tips of a sheet's hyperlinks (`hyperlink` `tooltip`).
// The engine's links have no tip: a loaded file's and a macro's
// (`Hyperlinks.Add …, ScreenTip`, `Hyperlink.ScreenTip`) are noted per cell
// ("OrvLinkTip:<sheet>!<cell>": the link's shown text, a line break, the tip),
// and every save writes them into the links of those cells that still show
// that text. A link moved away (rows inserted above it) takes the tip no link
// at its noted cell uses any more, when no other such tip has its text.
#pragma once

#include <QByteArray>
#include <QString>

namespace xl::detail
{

struct BookState;
class OwnNotes;

inline constexpr const char* linkTipPropertyPrefix = "OrvLinkTip:";

// Notes the tips of a loaded sheet part's links.
void keepLinkTips(const BookState& book, const QString& sheet, const QByteArray& sheetXml);

// The saved sheet part with the noted tips in its links; else unchanged.
QByteArray withLinkTips(const OwnNotes& notes, const QString& sheet, const QByteArray& sheetXml);

} // namespace xl::detail
