// Link markers of translated texts: the words of a link sit between an opening
// marker "【a】" (numbered: "【a1】", "【a2】", ...) and its closing marker "【/a】"
// ("【/a1】", ...). These helpers turn the marked words into an HTML anchor or
// drop the markers. Pure functions, safe on any thread.
#pragma once

#include <QString>

namespace orv
{

// Replaces every opening and closing marker of number seq (0: the unnumbered
// markers) with an anchor. With a link the opening marker becomes the whole
// start tag, the link HTML-escaped inside href="..." so that no link can end
// the attribute or add markup; without a link (empty) it becomes "<a " (unnumbered)
// or "<a" (numbered) and the text supplies the rest of the tag. Closing markers
// become "</a>". Other markers stay as they are.
QString set_link_in_message(const QString& message, const QString& link = {}, int seq = 0);

// Removes every opening and closing marker of number seq (0: the unnumbered
// markers) and keeps the words between them as plain text.
QString del_link_in_message(const QString& message, int seq = 0);

} // namespace orv
