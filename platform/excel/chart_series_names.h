// Private: series named by a text of their own. The engine saves such a name as
// a reference to a quoted text (`<c:strRef><c:f>"Target"</c:f>`), which is no
// reference Excel knows; the save writes the text itself, as Excel's files do.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The chart part with its series' text names as Excel writes them; nothing when
// it has none.
std::optional<QByteArray> withTextSeriesNames(const QByteArray& chartXml);

} // namespace xl::detail
