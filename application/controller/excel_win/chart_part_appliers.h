// The chart part appliers: one per part of a chart that a chart theme styles,
// each applying the theme section it is registered under. beautify_chart walks
// the table in its order, which is the order the parts are styled in: later
// parts rely on earlier ones (the chart groups take the legend out of the
// layout after the legend was placed). Stateless.
#pragma once

#include "controller/excel_win/chart_styling.h"

#include <vector>

namespace orv
{

using ChartPartApplier = void (*)(ChartStyling& styling, const ThemeSection& section);

struct ChartPartEntry {
    const char* section; // the theme's key for the part
    ChartPartApplier apply;
};

const std::vector<ChartPartEntry>& chartPartAppliers();

} // namespace orv
