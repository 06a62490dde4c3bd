// Private: the fonts of a saved chart's text. Chart text the engine was given no
// font for (a loaded chart's, which takes the theme's; a new chart's) is saved
// in the engine's own fallback font, which Excel then shows instead of the
// theme's; the save leaves that font out, as Excel's files do.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The chart part without the engine's fallback font; nothing when it has none.
std::optional<QByteArray> withoutEngineFont(const QByteArray& chartXml);

} // namespace xl::detail
