/*
 * Keeps two bounded queues, oldest at the front: records of operations and the undo entries that
 * point at saved copies. add_history appends a record when an operation starts, and update_history
 * later merges the outcome into the newest record and may add an undo entry. The undo position
 * isn't stored here; the caller passes it as undo_seq. The remaining methods look up, copy out or
 * drop entries.
 */
#include "data/window_object/operation_history.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace orv
{

QString history_timestamp(std::chrono::system_clock::time_point when)
{
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(when.time_since_epoch()).count();
    // Rounds down for times before 1970 too, because plain division rounds toward zero and would
    // leave a negative fraction. For -1 microsecond this gives second -1 and fraction 999999.
    const qint64 seconds = micros >= 0 ? micros / 1000000 : (micros - 999999) / 1000000;
    const qint64 fraction = micros - seconds * 1000000;
    QString text =
        QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // Padding to six digits keeps the value right: 42 microseconds becomes ".000042", not ".42".
    if (fraction != 0)
        text += QStringLiteral(".%1").arg(fraction, 6, 10, QLatin1Char('0'));
    return text + QLatin1Char('Z');
}

OperationHistory::OperationHistory(int max_history, int max_undo)
    : max_history_(std::max(1, max_history)), max_undo_(std::max(1, max_undo))
{
}

void OperationHistory::add_history(const Json& operation, const Json& ops_result, const Json& args,
                                   const Json& data)
{
    // Both arguments are checked before anything is touched, so a throw leaves the history as it
    // was.
    if (!operation.is_object() || !operation.contains("name"))
        throw std::invalid_argument("operation has no \"name\"");
    if (!ops_result.is_object() || !ops_result.contains("status") || !ops_result.contains("code"))
        throw std::invalid_argument("operation result has no \"status\" or \"code\"");

    Json record = Json::object();
    record["timestamp"] = history_timestamp(std::chrono::system_clock::now()).toStdString();
    record["name"] = operation["name"];
    record["method"] = operation["name"];
    record["text"] = operation.value("text", Json(""));
    record["status"] = ops_result["status"];
    record["code"] = ops_result["code"];
    record["snapshot"] = ops_result.value("snapshot", Json(nullptr));
    record["args"] = args;
    record["data"] = data;

    // Makes room before appending. With a bound of 10 and 10 records, one is dropped and the size
    // returns to 10; the bound is at least 1, so the loop ends.
    while (history_.size() >= static_cast<std::size_t>(max_history_))
        history_.pop_front();
    history_.push_back(std::move(record));
}

bool OperationHistory::update_history(const Json& ops, int undo_seq)
{
    if (history_.empty())
        throw std::logic_error("update_history before any add_history");
    if (!ops.is_object() || !ops.contains("status"))
        throw std::invalid_argument("operation result has no \"status\"");

    // The merge comes before the status test, so a failed outcome is recorded as well. Keys in ops
    // replace those of the record; the others stay.
    Json& newest = history_.back();
    for (const auto& item : ops.items())
        newest[item.key()] = item.value();

    if (ops["status"] != "success")
        return false;
    // Only a snapshot in this outcome counts. One stored earlier by add_history doesn't create an
    // undo entry by itself.
    const Json snapshot = ops.value("snapshot", Json(nullptr));
    if (snapshot.is_null() || (snapshot.is_string() && snapshot.get<std::string>().empty()))
        return false;

    // A new operation after undo steps discards the entries those steps passed over.
    if (undo_seq < 0) {
        // With three entries and undo_seq -2 the two newest go and the oldest stays. Widening
        // before the negation keeps the smallest int from overflowing, and the minimum keeps the
        // erase inside the list.
        const std::size_t cut = std::min<std::size_t>(
            undo_ops_.size(), static_cast<std::size_t>(-static_cast<long long>(undo_seq)));
        undo_ops_.erase(undo_ops_.end() - static_cast<std::ptrdiff_t>(cut), undo_ops_.end());
    }
    while (undo_ops_.size() >= static_cast<std::size_t>(max_undo_))
        undo_ops_.pop_front();

    // Method and text come from the merged record, so values sent with the outcome win over those
    // given at the start.
    Json entry = Json::object();
    entry["type"] = "file";
    entry["method"] = newest.value("method", Json(nullptr));
    entry["text"] = newest.value("text", Json(nullptr));
    entry["snapshot"] = snapshot;
    undo_ops_.push_back(std::move(entry));
    return true;
}

Json* OperationHistory::find_history(const Json& args)
{
    // Searching from the newest end makes a repeated request find its latest record. The pointer
    // leads into the queue and is valid only until that record is dropped.
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (it->value("args", Json(nullptr)) == args)
            return &*it;
    return nullptr;
}

Json* OperationHistory::get_undo_ops(int round)
{
    // The sign is ignored. With three entries, 1 and -1 give index 2, 3 gives index 0, and 4 gives
    // nullptr.
    const long long back = std::llabs(round);
    const auto size = static_cast<long long>(undo_ops_.size());
    if (back > size || undo_ops_.empty())
        return nullptr;
    // Round 0 addresses the oldest entry.
    return back == 0 ? &undo_ops_.front() : &undo_ops_[static_cast<std::size_t>(size - back)];
}

int OperationHistory::get_undo_count() const
{
    return static_cast<int>(undo_ops_.size());
}

std::optional<std::vector<Json>> OperationHistory::get_history(int round, const QString& type) const
{
    const bool all = type == QLatin1String("all");
    const bool want_success = type == QLatin1String("success");
    if (!all && !want_success && type != QLatin1String("failure"))
        return std::nullopt;

    // Records still running carry code 1 and count as failures.
    std::vector<Json> selection;
    for (const Json& record : history_)
        if (all || (record["code"] == 0) == want_success)
            selection.push_back(record);

    // A positive round keeps that many newest records, a negative one skips that many oldest, and
    // 0 keeps all. Of five records, 2 leaves the last two, -2 leaves the last three and -9 leaves
    // none.
    const auto size = static_cast<long long>(selection.size());
    long long skip = 0;
    if (round > 0 && round < size)
        skip = size - round;
    else if (round < 0)
        skip = std::min<long long>(size, -static_cast<long long>(round));
    selection.erase(selection.begin(), selection.begin() + static_cast<std::ptrdiff_t>(skip));
    return selection;
}

std::optional<Json> OperationHistory::get_last_history_property(const QString& property) const
{
    if (history_.empty())
        return std::nullopt;
    const Json& newest = history_.back();
    const std::string key = property.toStdString();
    // Reading a missing key from a const object is undefined, so its presence is checked first.
    if (!newest.contains(key))
        return std::nullopt;
    return newest[key];
}

void OperationHistory::remove_undo_ops(int round)
{
    const auto back = static_cast<std::size_t>(std::llabs(round));
    // This must precede the erase, which would otherwise start before the beginning of the list.
    if (back > undo_ops_.size())
        return;
    if (back == 0)
        undo_ops_.clear();
    else
        undo_ops_.erase(undo_ops_.end() - static_cast<std::ptrdiff_t>(back), undo_ops_.end());
}

} // namespace orv
