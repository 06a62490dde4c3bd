// Text forms of JSON values exactly as the service and the chat expect them:
// the JSON writer's layouts (compact with ", " and ": ", or indented) and the
// str/repr forms of values ("None", "True", "2023.0", "{'a': 1}"). Every text
// form of a value that leaves the program goes through these helpers.
#pragma once

#include <string>

#include "app_config/json.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace orv {

// JSON text of value. indent < 0: one line, items separated by ", ", names by ": ".
// indent >= 0: one item per line indented by that many spaces per level, items
// separated by ",", names by ": ". ensure_ascii writes every non-ASCII character
// (and DEL) as \uXXXX escapes, with surrogate pairs beyond the basic plane.
// Reals use the shortest round-trip form ("1.0", "1e-05"), NaN and infinities
// are written "NaN", "Infinity", "-Infinity". Throws std::invalid_argument for
// binary or discarded values.
std::string json_dumps(const Json& value, int indent = -1, bool ensure_ascii = false);

// The repr text of a value: None, True/False, integers, reals ("2023.0", "nan",
// "inf"), quoted and escaped strings, "[...]" lists and "{'k': v}" maps.
std::string py_repr(const Json& value);

// The str text of a value: a string is itself, anything else its repr.
std::string py_str(const Json& value);

// The str text of a value as Qt carries it (a cell value read from the
// workbook, a table cell): an invalid value "None", booleans "True"/"False",
// reals as py_float_repr, texts themselves, a date "2024-01-05", a date-time as
// iso_datetime with a space, lists and maps as their repr. Any other type
// gives its QVariant text.
std::string py_str(const QVariant& value);

// The shortest text that reads back as the same double, in repr layout.
std::string py_float_repr(double value);

// A date-time as Python's isoformat: date, `separator`, time with seconds;
// fractional seconds as six digits only when they are not zero.
QString iso_datetime(const QDateTime& value, QChar separator);

} // namespace orv
