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

// Gives the charts of `to`'s sheet `toSheet`, a copy of `from`'s sheet
// `fromSheet` (of the same workbook or another), the notes kept for the charts
// they are copies of, and none other: the engine names a copied chart anew, so
// its names, axes, marker colours and trend line labels would be lost. On the
// engine's main thread only.
void carryChartNotes(const BookState& from, const QString& fromSheet, const BookState& to,
                     const QString& toSheet);

// Writes the noted names, the charts' anchoring, their text axes, axis skips,
// marker colours and trend line labels into the saved drawings and charts;
// whether any changed.
bool writeChartFrames(const BookState& book, const OwnNotes& notes, ooxml::Package& package);

} // namespace xl::detail
