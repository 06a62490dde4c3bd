// The report content shared by the exporters: the HTML test of a section body,
// the pixel-to-inch conversion and the text form of a table value.
//
// A report_content is a Json map {"sections": [section, ...]}; a section has
// "title" (required), "level" (default 1), "content" (plain text or HTML),
// "tables" ([{"data": rows, "title", "style"}]) and "images"
// ([{"data": picture bytes, "title", "width", "height"}]). Picture bytes travel
// as a Json binary value (or as a string holding the raw bytes).
#pragma once

#include "app_config/json.h"

#include <QByteArray>
#include <QString>

namespace orv
{

// True for text that holds real HTML markup: an element tag of HTML, a comment
// or a doctype. Plain text that merely holds angle brackets ("3 < 4 and 5 > 2",
// "<image: a.png>", "press <Enter>") is not HTML, so it is never parsed away.
bool is_html_content(const Json& content);
bool is_html_content(const QString& content);

double convert_pixels_to_inches(double pixels, double dpi = 96);

// The text a table cell shows for a value: nothing for null, else the value's
// str text ("2023.0", "True", "1000000000000000.0").
QString cell_text(const Json& value);

// Text of a required or optional text entry; throws std::invalid_argument when a
// required entry is missing.
QString required_text(const Json& map, const char* key, const char* what);
QString optional_text(const Json& map, const char* key);
// A number entry, `fallback` when absent or null; throws std::invalid_argument
// when it is not a number.
double optional_number(const Json& map, const char* key, double fallback);
// Picture bytes of an image entry; empty when absent or null.
QByteArray image_bytes(const Json& image);
// The section's "level", 1 when absent; throws std::invalid_argument when it is
// not a whole number.
int section_level(const Json& section);
// The "sections" list, empty when absent.
const Json& sections_of(const Json& content);

// The heading of a report's contents in the interface language ("目录" where
// no translation is installed).
QString contents_heading();

} // namespace orv
