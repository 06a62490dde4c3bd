// Private: the engine writes a conditional format's font whole (its name,
// family, character set, size and, where the default style states one, its
// colour) whenever the rule's style sets any font attribute; Excel stores only
// what the rule set, and a saved name, size or colour would override the
// cells' own font. It also writes the rule's border lines without their
// colours (Excel then draws them black). The rule styles' own property states
// and lines tell what was set: the saved differential formats keep only those
// font attributes, and their lines get their colours.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

namespace xl::detail
{

// The package's styles part with each differential font reduced to what its
// rules' styles set and each line coloured as theirs; nothing when no
// differential format needs either.
std::optional<QByteArray> conditionFormatsAsSet(const BookState& book, const ooxml::Package& package);

} // namespace xl::detail
