// ChangeMarks: what a handler notes to tell whether its workbook changed: the
// number of its last numbered backup copy, and the file time and content hash
// at the last change it reported. Owned by the handler.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace orv
{

class ChangeMarks
{
  public:
    int backup_seq() const { return last_bakkup_seq_; }
    const std::optional<double>& mod_time() const { return last_mod_time_; }
    const std::optional<QString>& hash() const { return last_hash_; }

    // Counts one more numbered backup copy; its number.
    int next_backup_seq() { return ++last_bakkup_seq_; }
    // Whether the workbook changed since the last change noted: a saved
    // workbook whose file time is the noted one has not; otherwise the content
    // hash decides, and a change is noted (the file time only when saved).
    bool note_change(bool saved, const std::optional<double>& file_time,
                     const std::function<QString()>& content_hash);
    // Another workbook is in place: its first look counts as a change. The
    // backup count goes on.
    void forget_workbook();

  private:
    int last_bakkup_seq_ = 0;
    std::optional<double> last_mod_time_;
    std::optional<QString> last_hash_;
};

} // namespace orv
