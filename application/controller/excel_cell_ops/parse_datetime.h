// Reading of date and time texts for the checks. The reading never fills a
// missing part from the clock: what a text lacks stays absent.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

#include <optional>

namespace orv
{

// The date and time parts found in a text.
struct DateTimeParts {
    std::optional<QDate> date;
    bool yearFirst = false; // the date was written year first (2024-03-05, 2024/3/5)
    std::optional<QTime> time;
};

// Reads a date, a time or both. Strict: nothing else may stand in the text.
// Fuzzy: other words are skipped, but one date or time must be found.
std::optional<DateTimeParts> read_date_time_parts(const QString& text, bool fuzzy);

// A QDateTime for a text holding a year-first date, a QTime for any other
// readable date or time text, an invalid QVariant otherwise (also for a value
// that is not a text).
QVariant parse_datetime(const QVariant& datetime_str);

} // namespace orv
