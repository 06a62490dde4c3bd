// The file-side range formatting: writes a range_formats map onto a
// worksheet of a workbook held by the file engine (a hidden document, never
// the user's live one). Each key changes its own attribute, so a font given
// only a colour keeps the bold, size and name the cells had; the same holds
// for fills and alignments. Any thread, one thread per workbook at a time.
#pragma once

#include "app_config/json.h"
#include "platform/excel/worksheet.h"

#include <QString>

namespace orv::excel_utility
{

// Colour text to eight-digit alpha-red-green-blue: "" and null give
// "00000000", a non-text "FF000000", "#RRGGBB", "0xRRGGBB" and "RRGGBB" give
// "FFRRGGBB", eight characters pass unchanged, anything else "FF000000". The
// digits are checked only where the colour is written.
QString convert_color(const Json& color);

// Writes range_formats (addresses as "A1" or "B2:D9") onto sheet; when
// auto_fit is set and the map is not empty, sets every column from A to the
// sheet's last used column to the length of its longest text + 2. The first
// failure (bad address, colour, border style, alignment, font size) ends the
// call; what was written before stays.
void set_range_format_xlsx(const Json& range_formats, const xl::Worksheet& sheet, bool auto_fit = true);

// The widths of auto_fit: each column from A to the last used column gets its
// longest text length + 2 (an empty cell counts four characters). One read of
// the sheet's used block.
void set_text_widths(const xl::Worksheet& sheet);

} // namespace orv::excel_utility
