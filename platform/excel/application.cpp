/*
 * Opens, creates and recovers workbooks in a separate engine process and holds the settings that
 * apply to the whole application. Handles are thin: Application and Workbooks share one AppState,
 * whose books list holds a shared BookState for each workbook. A load runs in one direction:
 * checks on the path and name, loadBook(), the fields of the BookState, repairs from the package,
 * then adoptBook(). Most public calls begin with ensureAlive(), and work in the engine goes
 * through guarded(), or guardedOpen() where an existing file is loaded.
 */
#include "platform/excel/application.h"

#include "platform/excel/calculation_mode.h"
#include "platform/excel/column_widths.h"
#include "platform/excel/engine_process.h"
#include "platform/excel/external_links.h"
#include "platform/excel/lock_file.h"
#include "platform/excel/ooxml/package.h"
#include "platform/excel/package_load.h"
#include "platform/excel/package_sheets.h"
#include "platform/excel/page_defaults.h"
#include "platform/excel/pivot_table_load.h"
#include "platform/excel/run_watchdog.h"
#include "platform/excel/saved_marks.h"
#include "platform/excel/workbook.h"

#include <QFileInfo>

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/configuration/theDefaultProvider.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/util/XCloseable.hpp>

namespace xl
{

using namespace detail;

namespace
{

// Gives a BookState with just model and document set. The caller has to fill in app, name and
// fullName before handing it to adoptBook(). UNO exceptions from the load pass through uncaught,
// so open() can tell a bad file from a lost engine.
std::shared_ptr<BookState> loadBook(AppState& app, const QString& url,
                                    Sequence<css::beans::PropertyValue> args)
{
    Reference<css::frame::XComponentLoader> loader(app.desktop, UNO_QUERY_THROW);
    const auto component = loader->loadComponentFromURL(toOU(url), OUString("_blank"), 0, args);
    Reference<css::sheet::XSpreadsheetDocument> document(component, UNO_QUERY);
    // Two cases end here, because UNO_QUERY yields an empty reference instead of throwing: the
    // load gave no component at all, or it gave a document of another kind, such as a text
    // document. The second must be closed, or it would stay open in the engine with no BookState
    // to reach it.
    if (!document.is()) {
        Reference<css::util::XCloseable> closeable(component, UNO_QUERY);
        if (closeable.is())
            closeable->close(true);
        throw ExcelError(QStringLiteral("The file could not be opened as a workbook: %1").arg(url));
    }
    shutExternalLinks(component);
    auto book = std::make_shared<BookState>();
    book->model.set(component, UNO_QUERY_THROW);
    book->document = document;
    return book;
}

// Runs an open of `name` as guarded() does, under a watchdog: an engine that
// stops answering (seen once: its main thread and the program's call waiting
// on each other) is ended, and the open fails instead of waiting forever.
template <class F> auto guardedOpen(AppState& app, const QString& name, F&& body) -> decltype(body())
{
    // Returns the error instead of throwing it, so that both exits below can throw it themselves.
    // The seconds come from an integer division: 300000 ms reads as 300, 1500 ms as 1.
    const auto engineEnded = [&] {
        app.bridgeBroken = true;
        stopEngine(app);
        return DisconnectedError(
            QStringLiteral("The spreadsheet engine did not answer within %1 seconds while opening '%2'; it "
                           "was ended and its workbooks closed")
                .arg(app.openTimeoutMs / 1000)
                .arg(name));
    };
    // Declared outside the try block so that it is still there in the catch block, where fired()
    // is asked again.
    RunWatchdog watchdog(app.process.processId(), app.openTimeoutMs);
    try {
        auto result = guarded(&app, body);
        // The body can come back normally although the time ran out. Its result would then belong
        // to an engine that is being ended, so it is dropped for the error.
        if (watchdog.fired())
            throw engineEnded();
        return result;
    } catch (...) {
        // Once the watchdog has fired, whatever exception arrives is taken as a consequence of the
        // ended engine and replaced by the timeout error. Without that, errors such as the
        // ExcelError for a damaged file go on unchanged.
        if (watchdog.fired())
            throw engineEnded();
        throw;
    }
}

// The sheets a workbook file declares that the loaded document lacks: the
// engine leaves out sheets whose names it refuses, without a word.
QStringList sheetsLeftOut(const QString& path, const Reference<css::sheet::XSpreadsheetDocument>& document)
{
    const auto declared = packageSheetNames(path);
    // Without a list of declared names there is nothing to compare, and the result is the same
    // empty list as for a complete load. With A, B and C declared and A and C loaded, the result
    // is B.
    if (!declared)
        return {};
    const Reference<css::container::XNameAccess> loaded(document->getSheets(), UNO_QUERY_THROW);
    QStringList missing;
    for (const QString& name : *declared)
        if (!loaded->hasByName(toOU(name)))
            missing << name;
    return missing;
}

// The filter's name and options are passed on when they are not empty. With asTemplate the engine
// loads the content as a new document without a location, which add() and openRecovered() rely on.
Sequence<css::beans::PropertyValue> loadArgs(const FileFilter& filter, bool readOnly, bool asTemplate,
                                             bool hidden = false)
{
    std::vector<css::beans::PropertyValue> args{
        // A frame and a view also when headless (the VBA support needs them);
        // a hidden load has them too, in a window never shown.
        prop("Hidden", Any(hidden)),
        // The workbook's own VBA is loaded inactive (see the profile), so
        // only code the program injects runs.
        prop("MacroExecutionMode", Any(css::document::MacroExecMode::ALWAYS_EXECUTE_NO_WARN)),
        prop("UpdateDocMode", Any(css::document::UpdateDocMode::NO_UPDATE)),
        prop("ReadOnly", Any(readOnly)),
        prop("AsTemplate", Any(asTemplate)),
        prop("Silent", Any(true)),
    };
    if (!filter.name.isEmpty())
        args.push_back(prop("FilterName", Any(toOU(filter.name))));
    if (!filter.options.isEmpty())
        args.push_back(prop("FilterOptions", Any(toOU(filter.options))));
    return Sequence<css::beans::PropertyValue>(args.data(), static_cast<sal_Int32>(args.size()));
}

} // namespace

// ---- Workbooks -------------------------------------------------------------

namespace
{

// Forgets workbooks the user closed in the engine's own window.
void pruneClosed(AppState& app)
{
    auto& books = app.books;
    for (auto it = books.begin(); it != books.end();) {
        bool open = !(*it)->closed;
        if (open) {
            // The URL itself is not wanted: the call is a probe that throws when the document is
            // gone. DisposedException derives from RuntimeException, so its handler has to stand
            // first.
            try {
                (*it)->model->getURL();
            } catch (const css::lang::DisposedException&) {
                open = false;
            } catch (const css::uno::RuntimeException&) {
                // Another runtime error does not prove that the workbook was closed. It stays in
                // the list while the engine lives and is dropped when the engine is gone.
                open = app.alive();
            }
        }
        if (open) {
            ++it;
        } else {
            (*it)->closed = true;
            // The closed flag is set before the erase because Workbook handles held elsewhere
            // share this BookState and outlive its place in the list. erase() gives the next
            // element, so the iterator is advanced by hand only for books that stay.
            it = books.erase(it);
        }
    }
}

} // namespace

int Workbooks::count() const
{
    ensureAlive(*app_);
    pruneClosed(*app_);
    return static_cast<int>(app_->books.size());
}

Workbook Workbooks::item(int index) const
{
    ensureAlive(*app_);
    // count() prunes the list first, so the index applies to what is left: with three books of
    // which the first was closed by the user, item(1) is the former second. 0 and count() + 1 are
    // refused.
    if (index < 1 || index > count())
        throw ExcelError(QStringLiteral("Subscript out of range: workbook %1").arg(index));
    return Workbook(app_->books[static_cast<size_t>(index - 1)]);
}

// Names are compared without regard to case. An unknown name gives an empty optional, unlike an
// index out of range, which throws.
std::optional<Workbook> Workbooks::item(const QString& name) const
{
    ensureAlive(*app_);
    for (const auto& book : app_->books)
        if (book->name.compare(name, Qt::CaseInsensitive) == 0)
            return Workbook(book);
    return std::nullopt;
}

std::vector<Workbook> Workbooks::all() const
{
    ensureAlive(*app_);
    pruneClosed(*app_);
    // The handles are collected in a vector of their own, so a caller may open or close workbooks
    // while going through it without disturbing the iteration.
    std::vector<Workbook> books;
    for (const auto& book : app_->books)
        books.push_back(Workbook(book));
    return books;
}

Workbook Workbooks::open(const QString& path, const OpenOptions& options) const
{
    ensureAlive(*app_);
    pruneClosed(*app_);
    const QFileInfo info(path);
    if (!info.isFile())
        throw ExcelError(
            QStringLiteral("Sorry, we couldn't find %1. Is it possible it was moved, renamed or deleted?")
                .arg(path));
    const QString fullName = info.absoluteFilePath();
    // The path is tested before the name, since the same file matches on both and must be handed
    // back, not refused. With /a/Sales.xlsx open, /a/Sales.xlsx returns the open workbook,
    // whatever the options say, and /b/sales.xlsx throws.
    for (const auto& book : app_->books) {
        if (book->fullName == fullName)
            return Workbook(book);
        if (book->name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            throw ExcelError(
                QStringLiteral("A document with the name '%1' is already open. You cannot open two documents "
                               "with the same name, even if the documents are in different folders.")
                    .arg(info.fileName()));
    }
    const FileFilter filter = filterForExtension(info.suffix(), false);
    // The engine takes an empty file for an empty workbook; Excel refuses it.
    if (filter.name.isEmpty() || (info.size() == 0 && info.suffix().toLower() != QLatin1String("csv")))
        throw ExcelError(
            QStringLiteral("The file format or file extension of '%1' is not valid.").arg(info.fileName()));
    // Excel opens a file it may not write read-only; its saves go elsewhere.
    const bool readOnly =
        options.readOnly || !info.isWritable() || !QFileInfo(info.absolutePath()).isWritable();
    // Has to come before the load, because the engine looks for a lock file beside a document
    // while opening it.
    removeAbandonedLock(*app_, fullName);
    return guardedOpen(*app_, info.fileName(), [&] {
        std::shared_ptr<BookState> book;
        try {
            book = loadBook(*app_, fileUrl(fullName), loadArgs(filter, readOnly, false, options.hidden));
        } catch (const css::uno::Exception& e) {
            // With the engine gone, the failure says nothing about the file, so the UNO exception
            // goes on to guardedOpen() as it is. An ExcelError from loadBook() is no UNO exception
            // and passes by this handler.
            if (!app_->alive())
                throw;
            // Broken and password-protected files end here: the load has no
            // interaction handler to ask for a password.
            throw ExcelError(
                QStringLiteral(
                    "The file '%1' could not be opened: it is damaged, protected or not a workbook (%2)")
                    .arg(info.fileName(), toQ(e.Message)));
        }
        // These fields are set before the steps that take the whole book, and adoptBook() comes
        // last, when the name, path, flags and lists of what was left out are complete. An
        // exception on the way leaves the open failed before that step.
        book->app = app_;
        book->name = info.fileName();
        book->fullName = fullName;
        book->readOnly = readOnly;
        book->hidden = options.hidden;
        book->sheetsNotKept = sheetsLeftOut(fullName, book->document);
        book->pivotTablesNotKept = pivotTablesLeftOut(*book, fullName);
        mendLoadedPackage(*book, fullName);
        adoptBook(*app_, book);
        return Workbook(book);
    });
}

Workbook Workbooks::add() const
{
    ensureAlive(*app_);
    if (!QFileInfo(app_->templatePath).isFile())
        throw ExcelError(QStringLiteral("The new-workbook template is missing: %1").arg(app_->templatePath));
    return guarded(app_.get(), [&] {
        auto book = loadBook(*app_, fileUrl(app_->templatePath),
                             loadArgs(filterForExtension(QStringLiteral("xlsx"), false), false, true));
        book->app = app_;
        // The counter rises after the load has succeeded, so a failed load uses up no number. It
        // is not lowered when a workbook closes: after Book1 and Book2 the next is Book3, even if
        // both are gone.
        book->name = QStringLiteral("Book%1").arg(++app_->untitledCount);
        // A workbook without a file has its bare name as full name. openRecovered() recognises a
        // never-saved workbook by this, since such a name is not an absolute path.
        book->fullName = book->name;
        excelPageDefaults(*book);
        if (const auto package = ooxml::Package::open(app_->templatePath)) {
            keepColumnWidths(*book, *package);
            // Follows the work on the column widths, so that those adjustments do not make a
            // workbook the user has not touched count as modified.
            markSaved(*book, true);
        }
        adoptBook(*app_, book);
        return Workbook(book);
    });
}

Workbook Workbooks::openRecovered(const QString& copyPath, const QString& fullName, bool modified) const
{
    ensureAlive(*app_);
    pruneClosed(*app_);
    const QFileInfo copy(copyPath);
    if (!copy.isFile())
        throw ExcelError(QStringLiteral("The copy to recover from is missing: %1").arg(copyPath));
    const QFileInfo original(fullName);
    // An absolute path stands for a workbook that has a file: "/data/Sales.xlsx" gives the name
    // "Sales.xlsx". "Book2" is not absolute and is itself the name.
    const bool saved = original.isAbsolute();
    const QString name = saved ? original.fileName() : fullName;
    // Unlike open(), this refuses a workbook that is already open even when the path is the same,
    // since the copy is to take its place.
    for (const auto& book : app_->books)
        if (book->name.compare(name, Qt::CaseInsensitive) == 0)
            throw ExcelError(QStringLiteral("A document with the name '%1' is already open.").arg(name));
    // The filter follows the copy's extension, not the original's, because the copy is the file
    // that is read.
    const FileFilter filter = filterForExtension(copy.suffix(), false);
    if (filter.name.isEmpty())
        throw ExcelError(
            QStringLiteral("The file format or file extension of '%1' is not valid.").arg(copy.fileName()));
    return guardedOpen(*app_, name, [&] {
        // A saved workbook is loaded as the engine's own recovery does: the
        // copy's content at the original's location and title, so the
        // engine's Save writes the original. A never-saved one comes as a
        // template: no location, nothing can store it over the copy.
        auto args = loadArgs(filter, false, !saved);
        if (saved) {
            // The sequence grows by one and the new last element is filled: six arguments become
            // seven, and the seventh has index 6.
            args.realloc(args.getLength() + 1);
            args.getArray()[args.getLength() - 1] =
                prop("SalvagedFile", Any(toOU(fileUrl(original.absoluteFilePath()))));
        }
        auto book = loadBook(*app_, fileUrl(copy.absoluteFilePath()), args);
        book->app = app_;
        book->name = name;
        book->fullName = saved ? original.absoluteFilePath() : name;
        mendLoadedPackage(*book, copy.absoluteFilePath());
        adoptBook(*app_, book);
        // Comes after the repairs and the adoption, so that the state asked for by the caller is
        // the one that remains.
        markSaved(*book, !modified);
        return Workbook(book);
    });
}

// ---- Application -----------------------------------------------------------

Application::Application(const Options& options) : state_(std::make_shared<AppState>())
{
    state_->visible = options.visible;
    // Without a display there are no windows to show: run headless, Visible
    // then only records the wish.
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // A visible application without a display also runs headless, while visible stays true. The
    // two fields can therefore disagree, and setVisible() asks headless before it touches a
    // window.
    state_->headless = !options.visible || !display;
    state_->templatePath = options.templatePath;
    state_->openTimeoutMs = options.openTimeoutMs;
    // Comes last because it is handed the state with the fields filled in above.
    startEngine(*state_, options.startTimeoutMs);
}

Workbooks Application::workbooks() const
{
    return Workbooks(state_);
}

std::optional<Workbook> Application::activeWorkbook() const
{
    ensureAlive(*state_);
    return guarded(state_.get(), [&]() -> std::optional<Workbook> {
        const auto current = state_->desktop->getCurrentComponent();
        // UNO tells whether two references mean the same object by their XInterface, so both sides
        // are queried for it before the comparison.
        for (const auto& book : state_->books)
            if (current.is() && Reference<css::uno::XInterface>(book->model, UNO_QUERY) ==
                                    Reference<css::uno::XInterface>(current, UNO_QUERY))
                return Workbook(book);
        // The current component may be null or a window that is none of these workbooks. The last
        // one in the list then stands in, and the result is empty only when no workbook is open.
        if (!state_->books.empty())
            return Workbook(state_->books.back());
        return std::nullopt;
    });
}

bool Application::visible() const
{
    ensureAlive(*state_);
    return state_->visible;
}

void Application::setVisible(bool visible)
{
    ensureAlive(*state_);
    state_->visible = visible;
    if (state_->headless)
        return; // a headless engine has no windows to show
    guarded(state_.get(), [&] {
        for (const auto& book : state_->books)
            if (!book->closed)
                applyVisibility(*state_, *book);
    });
}

bool Application::screenUpdating() const
{
    ensureAlive(*state_);
    return state_->screenUpdating;
}

void Application::setScreenUpdating(bool on)
{
    ensureAlive(*state_);
    // Controller locks are counted. Without this return, setting false twice would put a second
    // lock on each open workbook.
    if (on == state_->screenUpdating)
        return;
    state_->screenUpdating = on;
    guarded(state_.get(), [&] {
        for (const auto& book : state_->books) {
            if (book->closed)
                continue;
            if (on) {
                // Unlocks until no lock is left, since one call takes back a single lock and
                // others may have been added besides the one set here.
                while (book->model->hasControllersLocked())
                    book->model->unlockControllers();
            } else {
                book->model->lockControllers();
            }
        }
    });
}

bool Application::displayAlerts() const
{
    ensureAlive(*state_);
    return state_->displayAlerts;
}
void Application::setDisplayAlerts(bool on)
{
    ensureAlive(*state_);
    state_->displayAlerts = on;
}
bool Application::enableEvents() const
{
    ensureAlive(*state_);
    return state_->enableEvents;
}
void Application::setEnableEvents(bool on)
{
    ensureAlive(*state_);
    state_->enableEvents = on;
}
int Application::calculation() const
{
    ensureAlive(*state_);
    // A macro's Application.Calculation switches its workbook's calculation.
    for (const auto& book : state_->books)
        if (!book->closed)
            return guarded(state_.get(), [&] {
                // The first open workbook answers for all. If it does not calculate automatically,
                // the result is manual, whatever was recorded. If it does but manual was recorded,
                // the result is automatic; a recorded semiautomatic is returned as such. With no
                // open workbook the recorded mode counts.
                if (!calculatesAutomatically(*book))
                    return int(xlCalculationManual);
                return state_->calculation == xlCalculationManual ? int(xlCalculationAutomatic)
                                                                  : state_->calculation;
            });
    return state_->calculation;
}

void Application::setCalculation(int mode)
{
    ensureAlive(*state_);
    if (mode != xlCalculationAutomatic && mode != xlCalculationManual && mode != xlCalculationSemiautomatic)
        throw ExcelError(QStringLiteral("Unable to set the Calculation property of the Application class"));
    // Recorded after the check, so a refused mode leaves the former one in place.
    state_->calculation = mode;
    guarded(state_.get(), [&] {
        for (const auto& book : state_->books) {
            Reference<css::sheet::XCalculatable> calc(book->model, UNO_QUERY);
            // The engine knows just on and off here: semiautomatic switches calculation on like
            // automatic, and the difference lives in the recorded mode alone.
            if (!book->closed && calc.is())
                calc->enableAutomaticCalculation(mode != xlCalculationManual);
        }
    });
}

int Application::automationSecurity() const
{
    ensureAlive(*state_);
    return state_->automationSecurity;
}

void Application::setAutomationSecurity(int level)
{
    ensureAlive(*state_);
    // Recorded only: workbooks never run their own macros here, whatever the level.
    state_->automationSecurity = level;
}

QString Application::version() const
{
    ensureAlive(*state_);
    return guarded(state_.get(), [&] {
        // The version is read from the engine's own configuration, through a read access opened at
        // the product node. If the value were not a string, the extraction would leave version
        // empty.
        const auto provider = css::configuration::theDefaultProvider::get(state_->context);
        css::beans::NamedValue path(OUString("nodepath"), Any(OUString("/org.openoffice.Setup/Product")));
        Sequence<Any> args(1);
        args.getArray()[0] <<= path;
        Reference<css::container::XNameAccess> node(
            provider->createInstanceWithArguments(OUString("com.sun.star.configuration.ConfigurationAccess"),
                                                  args),
            UNO_QUERY_THROW);
        OUString version;
        node->getByName(OUString("ooSetupVersion")) >>= version;
        return toQ(version);
    });
}

void Application::activate()
{
    ensureAlive(*state_);
    guarded(state_.get(), [&] {
        // activeWorkbook() calls guarded() itself, so the two are nested here. With no workbook
        // open the call does nothing.
        const auto book = activeWorkbook();
        if (!book)
            return;
        Workbook(*book).activate();
    });
}

void Application::quit()
{
    // No ensureAlive() here, so quit() does not fail on an engine that has already ended. Copies
    // of this handle share the state and lose the engine as well.
    stopEngine(*state_);
}

bool Application::isAlive() const
{
    // Asks without ensureAlive(), so a lost engine gives false instead of an exception.
    return state_->alive();
}

qint64 Application::processId() const
{
    return state_->process.processId();
}

} // namespace xl
