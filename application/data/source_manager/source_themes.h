// The theme tables of the resource bundle: sheet themes and chart themes by
// theme key. The sources module of the command agent fills them when it loads
// the bundle; until then a development set from the format folder can be
// loaded. Readers only read; a load puts new tables in place. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <optional>

namespace orv::source_manager
{

inline std::optional<Json> BEAUTIFY_SHEET_FORMAT;
inline std::optional<Json> BEAUTIFY_CHART_FORMAT;

// Loads beautify_sheet_format.json and beautify_chart_format.json from
// `folder` (default: the format folder's "themes"); false when either is
// missing or broken, and the tables are then left as they were.
bool load_development_themes(const QString& folder = {});

// The chart theme table; std::runtime_error when none was loaded.
const Json& chart_themes();

} // namespace orv::source_manager
