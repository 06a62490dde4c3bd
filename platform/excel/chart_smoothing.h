// Private: the smoothing of each line of a chart whose lines are not all
// smoothed alike. The engine smooths a chart type's lines all together: a file
// with one smoothed line among straight ones came back with every line
// smoothed, and a macro could not smooth one series of several. A load notes
// each series' smoothing where a chart type's series differ
// ("OrvSmooth:<engine's chart name>:<series>", the series counted from 1 in the
// chart's order, "1" or "0"), the VBA layer notes those a macro sets, and every
// save writes them into the series. On screen the engine still draws the chart
// type's smoothing.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* smoothPropertyPrefix = "OrvSmooth:";

// Notes the smoothing of the series of the chart part `chartXml`, the engine's
// chart `chartName`, where a chart type's series are not smoothed alike.
void noteSmoothing(const Reference<css::uno::XInterface>& model, const QString& chartName,
                   const QByteArray& chartXml);

// The saved chart part with the noted smoothing; nothing when none is noted.
std::optional<QByteArray> withSmoothing(const OwnNotes& notes, const QString& chartName,
                                        const QByteArray& chartXml);

} // namespace xl::detail
