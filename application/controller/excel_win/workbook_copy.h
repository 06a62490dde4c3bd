// The whole-workbook copy taken before a generated macro runs, and the way back
// to it after a failed run. A copy stays usable for the next run while the
// workbook has not changed since it was taken.
#pragma once

#include "platform/excel/change_watcher.h"
#include "platform/excel/workbook.h"

#include <QString>

#include <memory>
#include <optional>

namespace orv
{

class WorkbookCopy
{
  public:
    // Saves a copy of `workbook` into the temporary folder; nothing (with a
    // warning in the log) when it cannot be written.
    static std::optional<WorkbookCopy> take(const xl::Workbook& workbook);

    WorkbookCopy(WorkbookCopy&& other) noexcept;
    WorkbookCopy& operator=(WorkbookCopy&&) = delete;
    ~WorkbookCopy(); // deletes the copy unless keep() was called

    // Puts the copy in place of the workbook: closes the live one unsaved when
    // it is still open, starts a new engine when the old one has gone, and
    // opens the copy under the workbook's own name and path with the sheet
    // that was active, modified only when it was before. Throws when a step fails.
    xl::Workbook restore() const;
    // Whether the copy still is `workbook`'s state: taken of it, under the same
    // name, as saved as it was, and nothing changed since (the program's own
    // module edits aside).
    bool isCurrentFor(const xl::Workbook& workbook) const;
    // Leaves the copy on disk (a restore failed: it is the user's last good state).
    void keep();

    const QString& path() const { return path_; }

  private:
    WorkbookCopy(QString path, QString fullName, QString activeSheet, bool saved);

    QString path_;
    QString fullName_;
    QString activeSheet_;
    bool saved_; // the workbook had no unsaved changes when the copy was taken
    std::optional<xl::Workbook> live_;
    std::unique_ptr<xl::ChangeWatcher> watcher_;
    bool kept_ = false;
};

} // namespace orv
