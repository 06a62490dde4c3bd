/*
 * Reads, checks and rewrites the verified-commands file, with a JSON writer of its own that can
 * put each record's keywords on one line. write_value, write_object and write_array call one
 * another down the tree, and layout starts them off, treating the top-level "excel" list
 * specially. save_record loads the document, changes one record in memory and writes the whole
 * back; reformat_file does the same without a change but in the compact form. Nothing is cached
 * between calls, so each call works from what is on disk.
 */
#include "ui/agent/verification/verified_commands_file.h"

#include "app_config/environment.h"
#include "app_config/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace orv::verified_commands
{

namespace
{

// Declared ahead because objects and arrays contain values and values lead back to objects and
// arrays.
void write_value(std::string& out, const Json& value, int depth, bool compact_here, bool compact_records);

void indent(std::string& out, int depth)
{
    out.append(std::size_t(depth) * 2, ' ');
}

// is_record: a record of "excel", whose keywords stand on one line.
void write_object(std::string& out, const Json& object, int depth, bool is_record)
{
    // An empty object stays on one line, and so does an empty array below.
    if (object.empty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    // Counts down to find the last member: with two, the first leaves 1 and gets a comma, the
    // second leaves 0 and gets none.
    std::size_t left = object.size();
    for (const auto& [key, member] : object.items()) {
        indent(out, depth + 1);
        // dump adds the quotes and escapes to the key.
        out += Json(key).dump() + ": ";
        // The one-line flag is raised just for "keywords" directly inside a record; a member of
        // that name deeper down is written one item per line.
        write_value(out, member, depth + 1, is_record && key == "keywords", false);
        out += --left ? ",\n" : "\n";
    }
    indent(out, depth);
    out += "}";
}

// compact_here puts this array itself on one line; records marks its objects as records, whose
// keywords then go on one line.
void write_array(std::string& out, const Json& array, int depth, bool compact_here, bool records)
{
    if (array.empty()) {
        out += "[]";
        return;
    }
    // The items a and b come out as ["a", "b"]. The dump arguments keep non-ASCII text readable
    // instead of escaping it, and bytes that are not valid UTF-8 are replaced instead of throwing.
    if (compact_here) {
        out += "[";
        for (std::size_t i = 0; i < array.size(); ++i)
            out += (i ? ", " : "") + array[i].dump(-1, ' ', false, Json::error_handler_t::replace);
        out += "]";
        return;
    }
    out += "[\n";
    for (std::size_t i = 0; i < array.size(); ++i) {
        indent(out, depth + 1);
        // Only the records of "excel" take their keywords on one line.
        if (records && array[i].is_object())
            write_object(out, array[i], depth + 1, true);
        else
            write_value(out, array[i], depth + 1, false, false);
        out += i + 1 < array.size() ? ",\n" : "\n";
    }
    indent(out, depth);
    out += "]";
}

// Passes each kind of value to its writer. Objects reached this way are never records; write_array
// alone marks those. The flags have no effect on anything but arrays.
void write_value(std::string& out, const Json& value, int depth, bool compact_here, bool compact_records)
{
    if (value.is_object())
        write_object(out, value, depth, false);
    else if (value.is_array())
        write_array(out, value, depth, compact_here, compact_records);
    else
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write_document(const QString& path, const Json& document, bool compact_keywords)
{
    // The folder comes first, since the first save may find none to write into.
    QDir().mkpath(QFileInfo(path).absolutePath());
    write_file_atomically(path, QByteArray::fromStdString(layout(document, compact_keywords)));
}

} // namespace

QString VERIFIED_FILE_PATH()
{
    return QDir(DATA_DIR).filePath(QStringLiteral("data/source/agent/commands.zh_CN.verified.json"));
}

Json read_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // Refused explicitly, with a message of its own, before the parser sees the bytes.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        throw std::runtime_error(path.toStdString() + " begins with a byte-order mark");
    try {
        return Json::parse(bytes.toStdString());
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.toStdString() + " is not JSON: " + error.what());
    }
}

// The result points into document, so the document must outlive it; do not pass a temporary. The
// checks run in this order because a const lookup of an absent key is not allowed.
const Json& excel_records(const Json& document)
{
    if (!document.is_object() || !document.contains("excel") || !document["excel"].is_array())
        throw std::runtime_error("the verified-commands file holds no \"excel\" list");
    return document["excel"];
}

// Walks the top level itself because "excel" counts as the record list only there, not when the
// name turns up deeper. The result ends without a line break.
std::string layout(const Json& document, bool compact_keywords)
{
    std::string out;
    if (document.is_object()) {
        // The top level: "excel" is the list whose records may be compacted.
        if (document.empty())
            return "{}";
        out += "{\n";
        std::size_t left = document.size();
        for (const auto& [key, member] : document.items()) {
            indent(out, 1);
            out += Json(key).dump() + ": ";
            write_value(out, member, 1, false, compact_keywords && key == "excel");
            out += --left ? ",\n" : "\n";
        }
        out += "}";
        return out;
    }
    write_value(out, document, 0, false, false);
    return out;
}

// record must have a "name", as it is looked up without a check. An existing record is replaced
// whole, so members it had and the new one lacks are gone.
void save_record(const Json& record)
{
    const QString path = VERIFIED_FILE_PATH();
    Json document = QFile::exists(path) ? read_file(path) : Json{{"excel", Json::array()}};
    // Called for its check alone: it throws on a document without the list, before the lookup
    // below could quietly create one.
    excel_records(document);
    Json& records = document["excel"];
    bool placed = false;
    for (Json& existing : records) {
        if (!existing.is_object() || !existing.contains("name"))
            throw std::runtime_error("a record of the verified-commands file has no name");
        if (existing["name"] == record["name"]) {
            existing = record;
            placed = true;
            break;
        }
    }
    if (!placed)
        records.push_back(record);
    // Reached after the checks have passed, so a malformed document leaves the file untouched.
    // Keywords take one line each until reformat_file runs.
    write_document(path, document, false);
}

// Works from the file on disk and throws when there is none, so it belongs after a successful
// save_record.
void reformat_file()
{
    const QString path = VERIFIED_FILE_PATH();
    write_document(path, read_file(path), true);
}

} // namespace orv::verified_commands
