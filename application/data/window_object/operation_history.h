// The operation orchestrator's record of the operations started in this run
// (newest last, bounded) and its undo list: one entry per successful operation
// that saved a workbook copy before it ran. It only names the copies; restoring
// them is the orchestrator's work. Used on the GUI thread only; no lock.
#pragma once

#include <QString>

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "app_config/json.h"

namespace orv
{

class OperationHistory
{
  public:
    // Bounds below 1 are raised to 1: every list keeps at least its newest item.
    explicit OperationHistory(int max_history = 10, int max_undo = 3);

    // Appends a record (keys: timestamp, name, method, text, status, code, snapshot,
    // args, data), dropping the oldest at the bound. Throws std::invalid_argument
    // when operation lacks "name" or ops_result lacks "status" or "code"; nothing changes then.
    void add_history(const Json& operation, const Json& ops_result, const Json& args = nullptr,
                     const Json& data = nullptr);

    // Merges ops into the newest record; when ops is a success with a snapshot, cuts the
    // redo branch (undo_seq < 0), adds an undo entry and returns true. Throws
    // std::logic_error on an empty history and std::invalid_argument when ops lacks "status".
    bool update_history(const Json& ops, int undo_seq = 0);

    // The newest record whose args equal args, or nullptr when none is kept any more
    // (the orchestrator closes a request's record when its answer has been carried out).
    Json* find_history(const Json& args);
    // The entry at round from the newest (1 or -1 is the newest; 0 the oldest), or nullptr.
    Json* get_undo_ops(int round = -1);
    int get_undo_count() const;

    // The last records of a selection ("success", "failure" or "all"); nothing for another type.
    std::optional<std::vector<Json>> get_history(int round = 1,
                                                 const QString& type = QStringLiteral("success")) const;
    // The newest record's value under property, or nothing.
    std::optional<Json> get_last_history_property(const QString& property = QStringLiteral("method")) const;
    // Drops round newest entries (0: all); a round beyond the list changes nothing.
    void remove_undo_ops(int round = -1);
    void get_recover_method() const {}

    int max_history() const { return max_history_; }
    int max_undo() const { return max_undo_; }
    const std::deque<Json>& history() const { return history_; }
    const std::deque<Json>& undo_ops() const { return undo_ops_; }

  private:
    std::deque<Json> history_;
    int max_history_;
    int max_undo_;
    std::deque<Json> undo_ops_;
};

// UTC in ISO 8601 extended form with microseconds, the fraction left out when they are 0:
// 2025-07-19T08:30:15.508913Z, 2025-07-19T08:30:15Z.
QString history_timestamp(std::chrono::system_clock::time_point when);

} // namespace orv
