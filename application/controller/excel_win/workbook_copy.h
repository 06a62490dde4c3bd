// The whole-workbook copy taken before a generated macro runs, and the way back
// to it when the run had to be stopped or the engine went away mid-run.
#pragma once

#include "platform/excel/workbook.h"

#include <QString>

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
    // that was active. Throws when a step fails.
    xl::Workbook restore() const;
    // Leaves the copy on disk (a restore failed: it is the user's last good state).
    void keep();

    const QString& path() const { return path_; }

  private:
    WorkbookCopy(QString path, QString fullName, QString activeSheet);

    QString path_;
    QString fullName_;
    QString activeSheet_;
    std::optional<xl::Workbook> live_;
    bool kept_ = false;
};

} // namespace orv
