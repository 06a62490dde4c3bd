// The texts of a used range as the spelling checks send them: each distinct
// text once, with the positions of its cells, numbered in order of first
// occurrence; the request data of the service's "check-spell" method; and the
// upload text file of a large range. Pure functions apart from the file write.
#pragma once

#include "app_config/json.h"
#include "platform/excel/types.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace orv
{

using SpellPosition = std::pair<int, int>; // zero-based (row, column) within the used range

struct SpellText {
    QString text; // as read, untrimmed
    std::vector<SpellPosition> positions;
    int seq = 0; // from 1, in order of first occurrence
};

struct SpellContent {
    std::vector<SpellText> texts; // in seq order
    const SpellText* find(int seq) const;
};

// More cells than this and the texts travel as an uploaded file.
inline constexpr int SPELL_INLINE_CELL_LIMIT = 2000;

// The counting cells of a block read in one go: texts that are not blank once
// trimmed, and not the result of a formula (a correction would replace it).
SpellContent collect_spell_content(const xl::Rows& values, const std::vector<std::vector<QString>>& formulas);

// {text: {position, seq}} in seq order.
Json content_dict(const SpellContent& content);

// One line per text; backslashes and line breaks escaped, so that a text with
// a line break keeps the numbering of the lines after it.
QByteArray upload_text(const SpellContent& content);
QString escape_line(const QString& text);
QString unescape_line(const QString& text);

// "<base name>_spellcheck.txt": the workbook name's base alone, so that no
// name can lead the file out of the temporary folder.
QString upload_file_name(const QString& workbook_name);

// The answer's corrections in the answer's order, each with the text it
// corrects; keys that name no text of this request and corrections that are
// not texts are left out.
struct SpellCorrection {
    const SpellText* text;
    QString correction;
};
std::vector<SpellCorrection> read_spell_answer(const Json& result, const SpellContent& content, bool escaped);

} // namespace orv
