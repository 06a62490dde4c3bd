// Expiry times of access tokens: ISO 8601 texts as the service sends them,
// read as instants in UTC (an offset in the text is converted, so a token
// never lives longer than the service meant).
#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace orv::llm_ops
{

using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

// "2026-12-17T10:00:00.5+08:00" -> 02:00:00.5 UTC. A text without an offset is
// taken as UTC. Nothing for a text that is not an ISO 8601 date-time.
std::optional<TimePoint> parse_iso_utc(const QString& text);

// "2026-12-17 02:00:00.500000+00:00", for log lines.
QString format_utc(TimePoint when);

} // namespace orv::llm_ops
