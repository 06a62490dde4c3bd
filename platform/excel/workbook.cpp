/*
 * Reads, stores and closes an open spreadsheet document through the engine's UNO interfaces and
 * hands out its sheets. Workbook and Worksheets handles share one BookState, so a new name, the
 * read-only mark or a close made through one handle shows in the others. Apart from isOpen, the
 * members reach ensureOpen before they use the document, and most engine calls run inside guarded.
 * The three ways of saving follow one order within storeChecked: calculate, make the workbook's
 * own frame active, store, then repair the written package.
 */
#include "platform/excel/workbook.h"

#include "platform/excel/calculation_mode.h"
#include "platform/excel/chart_copies.h"
#include "platform/excel/engine_process.h"
#include "platform/excel/filter_export.h"
#include "platform/excel/package_repair.h"
#include "platform/excel/saved_marks.h"
#include "platform/excel/save_check.h"
#include "platform/excel/sheet_name.h"
#include "platform/excel/vba_support.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/worksheet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace xl
{

using namespace detail;

namespace
{

// Builds a handle's state from a zero-based position, where Worksheets::item counts from 1. The
// state holds the BookState through a shared pointer, so a sheet handle keeps it alive after the
// workbook handle is gone.
std::shared_ptr<SheetState> sheetAt(const std::shared_ptr<BookState>& book, int index0)
{
    Reference<css::container::XIndexAccess> sheets(book->document->getSheets(), UNO_QUERY_THROW);
    auto state = std::make_shared<SheetState>();
    state->book = book;
    state->sheet.set(sheets->getByIndex(index0), UNO_QUERY_THROW);
    return state;
}

QStringList sheetNames(const BookState& book)
{
    QStringList names;
    const auto list = book.document->getSheets()->getElementNames();
    for (const auto& name : list)
        names << toQ(name);
    return names;
}

// The filter's options are passed only when it has some, so a filter without them gets two
// arguments and one with them three. saveAs may append a password to the result.
Sequence<css::beans::PropertyValue> storeArgs(const FileFilter& filter)
{
    std::vector<css::beans::PropertyValue> args{prop("FilterName", Any(toOU(filter.name))),
                                                prop("Overwrite", Any(true))};
    if (!filter.options.isEmpty())
        args.push_back(prop("FilterOptions", Any(toOU(filter.options))));
    return Sequence<css::beans::PropertyValue>(args.data(), static_cast<sal_Int32>(args.size()));
}

// An extension with no filter raises here, before the engine is asked to write. writeCopy does its
// own lookup instead, because it falls back to xlsx rather than refusing.
FileFilter saveFilter(const QString& path)
{
    const FileFilter filter = filterForExtension(QFileInfo(path).suffix(), true);
    if (filter.name.isEmpty())
        throw ExcelError(QStringLiteral("The file format or file extension of '%1' is not valid.")
                             .arg(QFileInfo(path).fileName()));
    return filter;
}

// Makes the workbook's frame the engine's active one; none for a workbook without a view.
Reference<css::frame::XFrame> activateFrame(const BookState& book)
{
    // A document without a view has no controller. Callers get an empty reference then: activate()
    // stops there, while storableOf ignores it and the document can still be stored.
    const auto controller = book.model->getCurrentController();
    if (!controller.is())
        return {};
    const auto frame = controller->getFrame();
    frame->activate();
    book.app->desktop->setActiveFrame(frame);
    return frame;
}

// The engine writes the view settings (the active sheet among them) of the
// active frame's view, which may be another document's: the workbook's own
// frame is made active before it is stored.
Reference<css::frame::XStorable> storableOf(const BookState& book)
{
    activateFrame(book);
    return Reference<css::frame::XStorable>(book.model, UNO_QUERY_THROW);
}

} // namespace

// ---- Worksheets ------------------------------------------------------------

int Worksheets::count() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        Reference<css::container::XIndexAccess> sheets(book_->document->getSheets(), UNO_QUERY_THROW);
        return static_cast<int>(sheets->getCount());
    });
}

Worksheet Worksheets::item(int index) const
{
    // count() also makes the open check here. With three sheets, 1 to 3 pass and become 0 to 2 for
    // the engine; 0 and 4 raise.
    if (index < 1 || index > count())
        throw ExcelError(QStringLiteral("Subscript out of range: sheet %1").arg(index));
    return guarded(book_->app.get(), [&] { return Worksheet(sheetAt(book_, index - 1)); });
}

// The position of the matching name serves as the sheet's index, which holds because names come in
// sheet order. A missing name gives nothing here and an error in item(name).
std::optional<Worksheet> Worksheets::find(const QString& name) const
{
    ensureOpen(*book_);
    const QStringList names = this->names();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return guarded(book_->app.get(), [&] { return Worksheet(sheetAt(book_, i)); });
    return std::nullopt;
}

Worksheet Worksheets::item(const QString& name) const
{
    auto sheet = find(name);
    if (!sheet)
        throw ExcelError(QStringLiteral("Subscript out of range: no sheet named '%1'").arg(name));
    return *sheet;
}

std::vector<Worksheet> Worksheets::all() const
{
    const int n = count();
    std::vector<Worksheet> sheets;
    for (int i = 0; i < n; ++i)
        sheets.push_back(guarded(book_->app.get(), [&] { return Worksheet(sheetAt(book_, i)); }));
    return sheets;
}

QStringList Worksheets::names() const
{
    ensureOpen(*book_);
    // getElementNames keeps the sheets' order.
    return guarded(book_->app.get(), [&] { return sheetNames(*book_); });
}

Worksheet Worksheets::add(const std::optional<Worksheet>& before, const std::optional<Worksheet>& after) const
{
    ensureOpen(*book_);
    const QStringList names = this->names();
    // The search starts one past the number of sheets, not at the lowest gap. With "Sheet1" and
    // "sheet3" it starts at 3, finds that taken regardless of case, and settles on "Sheet4";
    // "Sheet2" is not tried.
    int n = names.size() + 1;
    while (names.contains(QStringLiteral("Sheet%1").arg(n), Qt::CaseInsensitive))
        ++n;
    const QString name = QStringLiteral("Sheet%1").arg(n);
    // The position is zero-based and index() counts from 1. Before the second sheet gives 1, after
    // it gives 2. `before` wins when both are given, and with no active sheet the new one goes to
    // the front.
    int position = 0;
    if (before)
        position = before->index() - 1;
    else if (after)
        position = after->index();
    else if (const auto active = Workbook(book_).activeSheet())
        position = active->index() - 1;
    return guarded(book_->app.get(), [&] {
        detail::keepingTextSeriesNames(*book_, [&] {
            book_->document->getSheets()->insertNewByName(toOU(name), static_cast<sal_Int16>(position));
        });
        // The insertion put the new sheet at `position`, so the same index fetches it.
        Worksheet sheet(sheetAt(book_, position));
        sheet.activate();
        return sheet;
    });
}

// ---- Workbook --------------------------------------------------------------

QString Workbook::name() const
{
    ensureOpen(*book_);
    return book_->name;
}
QString Workbook::fullName() const
{
    ensureOpen(*book_);
    return book_->fullName;
}

QString Workbook::path() const
{
    ensureOpen(*book_);
    // A full name equal to the plain name marks a workbook that was never saved, the same test
    // save() uses. "/data/a.xlsx" gives "/data", "Book1" gives an empty string.
    return book_->fullName == book_->name ? QString() : QFileInfo(book_->fullName).absolutePath();
}

Worksheets Workbook::worksheets() const
{
    ensureOpen(*book_);
    return Worksheets(book_);
}

std::optional<Worksheet> Workbook::activeSheet() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&]() -> std::optional<Worksheet> {
        // Queried without throwing: a workbook without a view, or whose controller is no
        // spreadsheet view, has no active sheet rather than an error.
        Reference<css::sheet::XSpreadsheetView> view(book_->model->getCurrentController(), UNO_QUERY);
        if (!view.is() || !view->getActiveSheet().is())
            return std::nullopt;
        auto state = std::make_shared<SheetState>();
        state->book = book_;
        state->sheet = view->getActiveSheet();
        return Worksheet(state);
    });
}

void Workbook::activate()
{
    ensureOpen(*book_);
    guarded(book_->app.get(), [&] {
        const auto frame = activateFrame(*book_);
        if (!frame.is())
            return;
        // The frame is made active in any case, but its window is raised only when the engine runs
        // with windows and the application is visible.
        Reference<css::awt::XTopWindow> top(frame->getContainerWindow(), UNO_QUERY);
        if (top.is() && !book_->app->headless && book_->app->visible)
            top->toFront();
    });
}

bool Workbook::readOnly() const
{
    ensureOpen(*book_);
    return book_->readOnly;
}

QStringList Workbook::sheetsNotKept() const
{
    ensureOpen(*book_);
    return book_->sheetsNotKept;
}

QStringList Workbook::pivotTablesNotKept() const
{
    ensureOpen(*book_);
    return book_->pivotTablesNotKept;
}

void Workbook::save()
{
    ensureOpen(*book_);
    // Both refusals come before anything is calculated or written, so a refused save leaves file
    // and workbook as they were.
    if (book_->fullName == book_->name)
        throw ExcelError(
            QStringLiteral("The workbook '%1' has never been saved; use SaveAs").arg(book_->name));
    if (book_->readOnly)
        throw SaveError(SaveError::Cause::NoPermission,
                        QStringLiteral("'%1' is read-only; use SaveAs").arg(book_->name));
    keepRunLibraryOut(*book_, book_->fullName);
    storeChecked(*book_->app, book_->fullName, [&] {
        calculateBeforeSave(*book_);
        // Store under the workbook's own format explicitly: a plain store()
        // would keep the import filter's options.
        const auto storable = storableOf(*book_);
        storable->storeToURL(toOU(fileUrl(book_->fullName)), storeArgs(saveFilter(book_->fullName)));
        repairSavedPackage(*book_, book_->fullName, book_->fullName);
        // storeToURL leaves the document's modified flag alone, so it is cleared here, last, and
        // only once the store and the repair have gone through without raising.
        markSaved(*book_, true);
    });
}

void Workbook::saveAs(const QString& path, const QString& password)
{
    ensureOpen(*book_);
    const QFileInfo info(path);
    // Looked up first, so an unknown extension raises before the password check and any work on
    // the workbook.
    const FileFilter filter = saveFilter(path);
    // The engine encrypts only its own format; an unencrypted file saved in
    // the user's belief that it is protected would be worse than a refusal.
    if (!password.isEmpty() && info.suffix().toLower() != QLatin1String("ods"))
        throw ExcelError(QStringLiteral("Saving with a password is supported for .ods files only"));
    keepRunLibraryOut(*book_, info.absoluteFilePath());
    storeChecked(*book_->app, info.absoluteFilePath(), [&] {
        calculateBeforeSave(*book_);
        const auto storable = storableOf(*book_);
        auto args = storeArgs(filter);
        if (!password.isEmpty()) {
            // The sequence grows by one and the password takes the new last slot: two arguments
            // become three, with the password at index 2.
            args.realloc(args.getLength() + 1);
            args.getArray()[args.getLength() - 1] = prop("Password", Any(toOU(password)));
        }
        // storeAsURL, unlike the storeToURL of save() and writeCopy, also moves the document
        // itself to the new location.
        storable->storeAsURL(toOU(fileUrl(info.absoluteFilePath())), args);
        repairSavedPackage(*book_, info.absoluteFilePath(), info.absoluteFilePath());
    });
    // Reached only when the save did not raise, so a failed one keeps the old name and path. The
    // read-only mark belonged to the old file and is dropped with it.
    book_->fullName = info.absoluteFilePath();
    book_->name = info.fileName();
    book_->readOnly = false;
}

void Workbook::saveCopyAs(const QString& path)
{
    writeCopy(path, SavedNotes::Dropped);
}

void Workbook::saveOwnCopyAs(const QString& path)
{
    writeCopy(path, SavedNotes::Kept);
}

void Workbook::writeCopy(const QString& path, detail::SavedNotes notes)
{
    ensureOpen(*book_);
    const QFileInfo info(path);
    // Excel writes the copy in the workbook's own format; a copy path without
    // a known extension gets the workbook format.
    FileFilter filter = filterForExtension(info.suffix(), true);
    if (filter.name.isEmpty())
        filter = filterForExtension(QStringLiteral("xlsx"), true);
    // Written beside the target and renamed over it once complete, so an
    // existing file is replaced whole or not at all.
    const QString target = info.absoluteFilePath();
    // The file lies in the target's own folder because a rename cannot cross file systems. The
    // random part keeps copies written at the same time apart: "report.xlsx" becomes ".~report-",
    // twelve hex digits and ".xlsx".
    const QString aside = info.absoluteDir().filePath(
        QStringLiteral(".~%1-%2.%3")
            .arg(info.completeBaseName(), QUuid::createUuid().toString(QUuid::Id128).left(12),
                 info.suffix()));
    keepRunLibraryOut(*book_, target);
    storeChecked(*book_->app, target, [&] {
        calculateBeforeSave(*book_);
        try {
            // The engine's own store is used only when exportThroughFilter returns false.
            if (!exportThroughFilter(*book_, filter, aside))
                storableOf(*book_)->storeToURL(toOU(fileUrl(aside)), storeArgs(filter));
            repairSavedPackage(*book_, aside, target, notes);
            // The rename puts a new file in the old one's place, so an existing target's
            // permissions are carried over first.
            if (info.exists())
                QFile::setPermissions(aside, QFile::permissions(target));
            if (std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(target).constData()) != 0)
                throw ExcelError(QStringLiteral("Cannot replace %1: %2").arg(target, qt_error_string(errno)));
        } catch (...) {
            // Whatever step failed, the half-made file is removed and the error passed on; the
            // target has not been touched by then.
            QFile::remove(aside);
            throw;
        }
    });
}

void Workbook::close(bool saveChanges)
{
    ensureOpen(*book_);
    if (saveChanges && !saved())
        save(); // a failed save leaves the workbook open and raises
    auto& books = book_->app->books;
    guarded(book_->app.get(), [&] {
        Reference<css::util::XCloseable> closeable(book_->model, UNO_QUERY_THROW);
        // True hands ownership to whoever vetoes the close, who must then close the document
        // later. If this raises, the lines below are skipped and the workbook stays in the list.
        closeable->close(true);
    });
    // Set in the shared state, so other handles to this workbook see the close too. Clearing the
    // references lets go of the engine's document.
    book_->closed = true;
    book_->model.clear();
    book_->document.clear();
    books.erase(std::remove(books.begin(), books.end(), book_), books.end());
}

bool Workbook::saved() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        return !Reference<css::util::XModifiable>(book_->model, UNO_QUERY_THROW)->isModified();
    });
}

void Workbook::setSaved(bool saved)
{
    ensureOpen(*book_);
    guarded(book_->app.get(), [&] { markSaved(*book_, saved); });
}

bool Workbook::isOpen() const
{
    // Answers false where other members raise. The flag is tested first because close() has
    // cleared the model used below.
    if (book_->closed || !book_->app->alive())
        return false;
    try {
        // A workbook closed in the engine's own window is disposed there.
        return book_->model->getCurrentController().is();
    } catch (...) {
        return false;
    }
}

VBProject Workbook::vbProject() const
{
    ensureOpen(*book_);
    return VBProject(book_);
}

} // namespace xl
