// The current time as the configuration stores it: UTC, ISO 8601 with
// microseconds and the "+00:00" offset ("2026-12-18T03:43:38.843000+00:00").
#pragma once

#include <QString>

namespace orv
{

QString utc_now_iso();

} // namespace orv
