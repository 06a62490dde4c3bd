// Text and JSON forms of the cell values the Excel stand-in delivers (doubles,
// texts, booleans, date-times, error values, an invalid QVariant for an empty
// cell). The workbook snapshot measures, titles and samples cells with these,
// so every value leaves the program in one form.
#pragma once

#include "app_config/json.h"

#include <QString>
#include <QVariant>

namespace orv
{

// The plain text form of a value, as the service reads values in text: "None",
// "True", "2023.0", "2024-01-05 00:00:00"; texts unchanged; error values as "#N/A".
QString cell_text(const QVariant& value);

// A value as read, for the places that carry it unconverted (header titles,
// table header names): empty cells stay null, non-finite numbers stay numbers.
// JSON has no date-time, so a date-time travels as its ISO text (with a "T").
Json cell_json(const QVariant& value);

// The JSON-safe form of one value: date-times as ISO texts with a "T",
// non-finite numbers as null, empty cells as "", lists walked to any depth;
// anything else (a map included) as read.
Json json_safe_value(const QVariant& value);

// Number of Unicode characters of a text (surrogate pairs count once).
qsizetype character_count(const QString& text);

} // namespace orv
