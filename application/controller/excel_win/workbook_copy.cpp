/*
 * Saves a workbook to a uniquely named temporary file and records its full name, active sheet,
 * saved flag, live handle and change watcher. take() gathers all of these or yields nothing.
 * isCurrentFor() compares them with a workbook to tell whether the file can serve again, and
 * restore() uses them to reopen it. The object owns the file, and ownership passes on with a move.
 */
#include "controller/excel_win/workbook_copy.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace orv
{

WorkbookCopy::WorkbookCopy(QString path, QString fullName, QString activeSheet, bool saved)
    : path_(std::move(path)), fullName_(std::move(fullName)), activeSheet_(std::move(activeSheet)), saved_(saved)
{
}

// kept_ is carried over, so a file released by keep() stays released after a move.
WorkbookCopy::WorkbookCopy(WorkbookCopy&& other) noexcept
    : path_(std::move(other.path_)), fullName_(std::move(other.fullName_)),
      activeSheet_(std::move(other.activeSheet_)), saved_(other.saved_), live_(std::move(other.live_)),
      watcher_(std::move(other.watcher_)), kept_(other.kept_)
{
    other.kept_ = true; // the moved-from copy no longer owns the file
}

WorkbookCopy::~WorkbookCopy()
{
    if (!kept_ && !path_.isEmpty())
        QFile::remove(path_);
}

std::optional<WorkbookCopy> WorkbookCopy::take(const xl::Workbook& workbook)
{
    try {
        // The copy keeps the workbook's own format (a macro workbook keeps its
        // modules); a never-saved workbook is copied as .xlsx.
        QString suffix = QFileInfo(workbook.name()).suffix().toLower();
        // "Budget.XLSM" gives "xlsm", while "Book1" has no suffix and becomes "xlsx". CSV would
        // lose formatting and further sheets, so it becomes "xlsx" too.
        if (suffix.isEmpty() || suffix == QLatin1String("csv"))
            suffix = QStringLiteral("xlsx");
        QDir().mkpath(TMP_FOLDER);
        const QString path =
            QDir(TMP_FOLDER)
                .absoluteFilePath(QStringLiteral("before_run_%1.%2")
                                      .arg(QUuid::createUuid().toString(QUuid::Id128), suffix));
        const std::optional<xl::Worksheet> active = workbook.activeSheet();
        const bool saved = workbook.saved();
        // Watching from before the copy is written: a change in between makes
        // the copy stale, never silently current.
        auto watcher = std::make_unique<xl::ChangeWatcher>(workbook);
        xl::Workbook book = workbook;
        book.saveOwnCopyAs(path);
        WorkbookCopy copy(path, workbook.fullName(), active ? active->name() : QString(), saved);
        // restore() dereferences live_ without a test, so each copy handed out must have it set.
        copy.live_ = workbook;
        copy.watcher_ = std::move(watcher);
        return copy;
    } catch (const std::exception& error) {
        setupLogger().warning(QStringLiteral("No copy of the workbook before the VBA run: ") +
                              QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

xl::Workbook WorkbookCopy::restore() const
{
    try {
        // Closing comes first because the copy takes over the same full name. An error other than
        // a lost connection leaves here, before the copy is opened.
        xl::Workbook live = *live_;
        live.close(false);
    } catch (const xl::DisconnectedError&) {
        // Gone with the engine: nothing to close.
    }
    xl::Workbook restored = ExcelManager::get_app().workbooks().openRecovered(path_, fullName_, !saved_);
    // A sheet name that is not found is passed over without an error.
    if (!activeSheet_.isEmpty())
        if (std::optional<xl::Worksheet> sheet = restored.worksheets().find(activeSheet_))
            sheet->activate();
    restored.activate();
    return restored;
}

bool WorkbookCopy::isCurrentFor(const xl::Workbook& workbook) const
{
    try {
        // live_ is tested before it is dereferenced; the order matters.
        return live_ && *live_ == workbook && workbook.fullName() == fullName_ && workbook.saved() == saved_ &&
               QFileInfo::exists(path_) &&
               !watcher_->changed();
    } catch (const std::exception&) {
        // A workbook that cannot be queried counts as changed.
        return false;
    }
}

void WorkbookCopy::keep()
{
    kept_ = true;
}

} // namespace orv
