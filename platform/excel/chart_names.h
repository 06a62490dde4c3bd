// Private: the names and anchors of a sheet's charts. The engine knows a chart
// by a name of its own that cannot change ("Object 1" for a loaded chart) and
// saves it as the chart's name; its VBA ChartObject resets the chart's shape to
// that name. The name Excel shows, where it differs (the file's, or one a macro
// gave), is noted in a document property "OrvChartName:<engine's name>": a load
// notes the file's names, and every save writes the noted ones into the drawings.
// The engine also saves every chart as moving but not sizing with its cells;
// the save writes how each is anchored. A load places the charts, pictures and
// shapes where the file's anchors put them over Excel's columns.
// A category axis shown as text (`c:auto val="0"`, Excel's "Text axis", VBA's
// xlCategoryScale) the engine reads but saves automatic, which shows dates on
// a time scale again: such axes are noted ("OrvTextAxis:<engine's name>", by a
// load and by the macro that sets one), and every save writes them as text.
// A category axis labelling or ticking every n-th category (`c:tickLblSkip`,
// `c:tickMarkSkip`, VBA's TickLabelSpacing and TickMarkSpacing) the engine
// neither reads nor saves: noted likewise ("OrvAxisSkips:<engine's name>",
// "label;mark", either empty where Excel chooses), and written by every save.
// Trend lines' labels: chart_trendline_labels.h.
#pragma once

#include "platform/excel/ooxml/package.h"
#include "platform/excel/uno_bridge.h"

#include <com/sun/star/beans/XPropertySet.hpp>

#include <functional>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* chartNamePropertyPrefix = "OrvChartName:";
inline constexpr const char* textAxisPropertyPrefix = "OrvTextAxis:";
inline constexpr const char* axisSkipsPropertyPrefix = "OrvAxisSkips:";

// Notes the names the loaded charts of each sheet have in the package's
// drawings, their text axes, axis skips, marker colours (chart_marker_colors.h)
// and trend line labels, and
// places and anchors them, the pictures and shapes too, as the drawings do.
void keepChartFrames(const BookState& book, const ooxml::Package& package);

// Calls `visit` with the shape and the engine's name of each chart of the
// sheet named `name`, in drawing order. On the engine's main thread only.
void visitCharts(
    const BookState& book, const QString& name,
    const std::function<void(const Reference<css::beans::XPropertySet>&, const QString&)>& visit);

// Writes the noted names, the charts' anchoring, their text axes, axis skips,
// marker colours and trend line labels into the saved drawings and charts;
// whether any changed.
bool writeChartFrames(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
