// Private: the colours of a line or scatter series' markers where a file or a
// macro gave them their own. The engine reads a file's marker fill but draws
// and saves the markers in the series' colour, and reads no border of theirs,
// so a chart's red markers on a blue line came back blue. A load notes each
// series' marker fill and border the file spells out
// ("OrvMarkerFill:<engine's chart name>:<series>", "OrvMarkerBorder:…", the
// series counted from 1 in the chart's order, the colour RRGGBB or "none"),
// the VBA layer notes those a macro sets, and every save writes them into the
// chart's markers. On screen the engine still draws the series' colour.
#pragma once

#include "platform/excel/uno_bridge.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace xl::detail
{

class OwnNotes;

inline constexpr const char* markerFillPropertyPrefix = "OrvMarkerFill:";
inline constexpr const char* markerBorderPropertyPrefix = "OrvMarkerBorder:";

// Notes the marker colours of the chart part `chartXml`, the engine's chart `chartName`.
void noteMarkerColors(const Reference<css::uno::XInterface>& model, const QString& chartName,
                      const QByteArray& chartXml);

// The saved chart part with the noted marker colours; nothing when none is noted.
std::optional<QByteArray> withMarkerColors(const OwnNotes& notes, const QString& chartName,
                                           const QByteArray& chartXml);

} // namespace xl::detail
