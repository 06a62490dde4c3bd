/*
 * Converts the open corrections of a spelling review to JSON and back, and writes them to one
 * fixed file in the temporary folder. Reading checks each part before using it and throws at the
 * first that does not fit, so a caller gets a whole remainder or an exception. Since the path is
 * fixed, a newly stored remainder takes the place of the earlier one.
 */
#include "controller/excel_ops/spelling_remainder.h"

#include "app_config/environment.h"
#include "app_config/safe_file.h"
#include "tool/utility/python_json.h"

#include <QDir>

#include <stdexcept>

namespace orv
{

// Counts cells, not texts: one entry with three positions adds three.
int SpellRemainder::cell_count() const
{
    int count = 0;
    for (const Entry& entry : entries)
        count += int(entry.positions.size());
    return count;
}

QString spell_remainder_path()
{
    return QDir(TMP_FOLDER).filePath(QStringLiteral("spell_check_remain.json"));
}

Json remainder_to_json(const SpellRemainder& remainder)
{
    Json entries = Json::object();
    for (const SpellRemainder::Entry& entry : remainder.entries) {
        Json positions = Json::array();
        for (const auto& [row, column] : entry.positions)
            positions.push_back(Json::array({row, column}));
        entries[entry.key.toStdString()] = Json{{"value", entry.value.toStdString()},
                                                {"text", entry.text.toStdString()},
                                                {"position", positions}};
    }
    return Json{{"workbook", remainder.workbook.toStdString()},
                {"sheet", remainder.sheet.toStdString()},
                {"origin", Json::array({remainder.origin_row, remainder.origin_column})},
                {"entries", entries}};
}

namespace
{

QString text_of(const Json& json, const char* key, const std::string& where)
{
    // The order of the tests matters: reading a missing key from a constant Json object is
    // undefined, so contains() has to come before json[key].
    if (!json.is_object() || !json.contains(key) || !json[key].is_string())
        throw std::runtime_error(where + " has no text \"" + key + "\"");
    return QString::fromStdString(json[key].get<std::string>());
}

SpellPosition position_of(const Json& json, const std::string& where)
{
    // Size and type are tested before get<int>(). Zero passes, because the positions of entries
    // are offsets from the origin.
    if (!json.is_array() || json.size() != 2 || !json[0].is_number_integer() ||
        !json[1].is_number_integer() || json[0].get<int>() < 0 || json[1].get<int>() < 0)
        throw std::runtime_error(where + " holds a position that is not [row, column]");
    return {json[0].get<int>(), json[1].get<int>()};
}

} // namespace

SpellRemainder remainder_from_json(const Json& json)
{
    SpellRemainder remainder;
    remainder.workbook = text_of(json, "workbook", "the remainder");
    remainder.sheet = text_of(json, "sheet", "the remainder");
    // value() needs an object, which the text_of calls above have made sure of. A missing origin
    // becomes null here and is refused by position_of.
    const SpellPosition origin = position_of(json.value("origin", Json()), "the remainder's origin");
    // position_of lets 0 through, but sheet cells count from 1, so an origin of [0, 3] becomes [1,
    // 3].
    remainder.origin_row = std::max(origin.first, 1);
    remainder.origin_column = std::max(origin.second, 1);
    const Json entries = json.value("entries", Json());
    if (!entries.is_object())
        throw std::runtime_error("the remainder has no entries map");
    for (const auto& [key, item] : entries.items()) {
        const std::string where = "entry " + key;
        SpellRemainder::Entry entry{
            QString::fromStdString(key), text_of(item, "value", where), text_of(item, "text", where), {}};
        if (!item.contains("position") || !item["position"].is_array())
            throw std::runtime_error(where + " has no position list");
        // An empty list is accepted and gives an entry that adds nothing to cell_count().
        for (const Json& position : item["position"])
            entry.positions.push_back(position_of(position, where));
        remainder.entries.push_back(std::move(entry));
    }
    return remainder;
}

void write_spell_remainder(const SpellRemainder& remainder)
{
    write_file_atomically(spell_remainder_path(),
                          QByteArray::fromStdString(json_dumps(remainder_to_json(remainder))));
}

} // namespace orv
