// Private: a chart's series coloured as Excel colours them.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <com/sun/star/chart/XChartDocument.hpp>

namespace xl::detail
{

// The engine colours new series from its own palette (navy 004586, orange
// FF420E, …); Excel by the workbook theme's accents in order (`book`'s theme
// kept at load, else Excel's). Each series, or a pie's slice, still in the
// engine's colour takes its accent; those coloured otherwise keep theirs. The
// VBA layer does the same for macros (XlC_ThemeSeriesColors).
void themeSeriesColors(const Reference<css::chart::XChartDocument>& chart,
                       const Reference<css::uno::XInterface>& book);

} // namespace xl::detail
