// The remainder of a stopped remote spelling review: the corrections not yet
// answered, in "spell_check_remain.json" of the temporary folder. It names
// the workbook, the sheet and the used range's top-left cell it was taken on,
// and keeps each text as it was sent, so that a resumption works on the same
// cells and leaves alone those changed since.
#pragma once

#include "app_config/json.h"
#include "controller/excel_ops/spelling_content.h"

#include <QString>

#include <vector>

namespace orv
{

struct SpellRemainder {
    struct Entry {
        QString key;   // the text's sequence number
        QString value; // the correction
        QString text;  // the text that was corrected
        std::vector<SpellPosition> positions;
    };
    QString workbook;   // the workbook's full name
    QString sheet;      // the sheet's name
    int origin_row = 1; // the used range's top-left cell, 1-based
    int origin_column = 1;
    std::vector<Entry> entries;

    int cell_count() const;
};

QString spell_remainder_path();

Json remainder_to_json(const SpellRemainder& remainder);
// Throws std::runtime_error naming what is missing or of the wrong kind.
SpellRemainder remainder_from_json(const Json& json);

// Replaces the file; throws std::runtime_error when it cannot be written.
void write_spell_remainder(const SpellRemainder& remainder);

} // namespace orv
