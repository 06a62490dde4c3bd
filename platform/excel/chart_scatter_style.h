// Private: the style of a saved scatter chart. Excel writes every scatter
// chart's style as "lineMarker", or "smoothMarker" where its lines are
// smoothed, and draws each series by its own line, markers and smoothing. The
// engine wrote "line" for a scatter of lines alone, so a reader of the file
// took the smoothed lines of xlXYScatterSmoothNoMarkers for straight ones.
#pragma once

#include <QByteArray>

#include <optional>

namespace xl::detail
{

// The chart part with each scatter chart's style as Excel writes it; nothing
// when none differs.
std::optional<QByteArray> withExcelScatterStyle(const QByteArray& chartXml);

} // namespace xl::detail
