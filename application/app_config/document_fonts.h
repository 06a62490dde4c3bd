// The document font of the reports: the family the Word, PowerPoint and PDF
// writers are given, chosen at start-up from the locale of documents and
// answers and kept in SYS_FONTS for the report export.
#pragma once

#include "app_config/json.h"

#include <QString>

namespace orv
{

// The family for a `locale` setting (the whole text, case-sensitive); any
// other value, none included, gives "Segoe UI".
QString document_font_family(const Json& locale);

// Reads settings/general locale and sets the "word", "ppt" and "pdf" entries
// of SYS_FONTS to {"main": family}; other entries stay.
void load_document_fonts();

} // namespace orv
