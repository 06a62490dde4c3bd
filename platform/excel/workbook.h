// Excel's Workbook and its Worksheets collection (hidden sheets included).
// A handle stays valid while the workbook is open; after Close, or when the
// engine has gone away, every member raises DisconnectedError.
#pragma once

#include "platform/excel/types.h"
#include "platform/excel/worksheet.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace xl
{

namespace detail
{
struct BookState;
struct Access;
enum class SavedNotes;
} // namespace detail

class Application;
class VBProject;

class Worksheets
{
  public:
    int count() const;
    Worksheet item(int index) const;           // 1-based
    Worksheet item(const QString& name) const; // regardless of case; ExcelError when missing
    std::optional<Worksheet> find(const QString& name) const;
    std::vector<Worksheet> all() const;
    QStringList names() const;

    // Worksheets.Add: before the active sheet unless `before` or `after` is given;
    // the new sheet becomes the active sheet and gets the next free "Sheet<n>" name.
    Worksheet add(const std::optional<Worksheet>& before = std::nullopt,
                  const std::optional<Worksheet>& after = std::nullopt) const;

  private:
    friend class Workbook;
    explicit Worksheets(std::shared_ptr<detail::BookState> book) : book_(std::move(book)) {}
    std::shared_ptr<detail::BookState> book_;
};

class Workbook
{
  public:
    QString name() const;     // file name with extension; "Book1" while never saved
    QString fullName() const; // full path; the name while never saved
    QString path() const;     // folder; empty while never saved

    Worksheets worksheets() const;
    std::optional<Worksheet> activeSheet() const;
    void activate();

    // Workbook.ReadOnly: opened from a file or folder that may not be written.
    bool readOnly() const;
    // Sheets of the opened file that the engine could not keep (it refuses
    // their names and leaves them out); empty where it cannot tell.
    QStringList sheetsNotKept() const;
    // The opened file's pivot tables ("Sheet1!Sales") that the engine could
    // not lay out (it does not on a protected sheet), which a save leaves out.
    QStringList pivotTablesNotKept() const;
    // The saves raise SaveError with the cause when the file cannot be
    // written, and refuse a file another program holds open.
    // Saves in place; ExcelError for a workbook that was never saved or is read-only.
    void save();
    // Saves under `path` in the format its extension names (.xlsx, .xlsm, .xls,
    // .csv, .ods), encrypted when a password is given (.ods only, otherwise
    // refused); the workbook continues
    // under the new path. Replaces an existing file (Excel asks unless
    // DisplayAlerts is off).
    void saveAs(const QString& path, const QString& password = {});
    // Writes a copy in the workbook's own format; the workbook is unchanged.
    // An existing file at `path` is replaced whole or not at all.
    void saveCopyAs(const QString& path);
    // A copy for the program's own use (undo, a macro's rollback): as
    // saveCopyAs, with the program's notes kept in it, which its load takes
    // back; every other save leaves them out.
    void saveOwnCopyAs(const QString& path);
    // Closes the workbook; with saveChanges it saves first and stays open when the save fails.
    void close(bool saveChanges = false);

    bool saved() const;
    void setSaved(bool saved);
    bool isOpen() const;

    VBProject vbProject() const;

    // The workbook's names (Workbook.Names of the workbook's scope) made as
    // `copy` has them, by the names of its sheets: each given the copy's
    // definition, one the copy lacks removed. A name keeps the cells that use
    // it where it is given a definition anew.
    void takeNamesFrom(const Workbook& copy) const;
    // What the program notes of the sheets named `sheets` beside the engine
    // (their gridlines, filters, cells' and tables' notes) made as `copy` notes
    // it of its sheets of those names: none where the copy has no such sheet.
    void takeSheetNotesFrom(const Workbook& copy, const QStringList& sheets) const;
    // Whether `copy`'s sheet `sheet` shows or hides its gridlines, headings,
    // zeros and formulas as this workbook's does (each sheet's own, which the
    // program notes beside the engine's window).
    bool sheetViewFlagsAlike(const Workbook& copy, const QString& sheet) const;

    bool operator==(const Workbook& other) const { return book_ == other.book_; }

  private:
    void writeCopy(const QString& path, detail::SavedNotes notes);

    friend class Workbooks;
    friend class Worksheet;
    friend class Worksheets;
    friend class Application;
    friend class VBProject;
    friend struct detail::Access;
    explicit Workbook(std::shared_ptr<detail::BookState> book) : book_(std::move(book)) {}
    std::shared_ptr<detail::BookState> book_;
};

} // namespace xl
