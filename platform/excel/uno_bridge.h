// Private to the stand-in's sources: the engine's UNO headers, the state behind
// the public handles and the guard that turns engine failures into ExcelError
// and DisconnectedError. Never include this from outside platform/excel.
#pragma once

#include "platform/excel/engine_profile.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/types.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QString>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/RuntimeException.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/exc_hlp.hxx>
#include <rtl/ustring.hxx>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace xl::detail
{

namespace css = ::com::sun::star;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using ::rtl::OUString;

struct BookState;

struct AppState {
    PrivateProfile profile;   // the engine's own copy of the user profile
    mutable QProcess process; // mutable: alive() reaps an ended process
    QString pipeName;
    QString templatePath;
    int openTimeoutMs = 300000;
    bool headless = true;
    bool quit = false;
    mutable bool bridgeBroken = false; // the connection ended, whatever the process says
    Reference<css::uno::XComponentContext> context;
    Reference<css::frame::XDesktop2> desktop;
    // Export filter services by filter name (filter_export.h), once looked up.
    mutable std::mutex exportServicesMutex;
    mutable QMap<QString, QString> exportServices;

    // Application settings the engine has no direct counterpart for.
    bool visible = false;
    bool screenUpdating = true;
    bool displayAlerts = true;
    bool enableEvents = true;
    int calculation = xlCalculationAutomatic;
    int automationSecurity = msoAutomationSecurityByUI;
    int untitledCount = 0;

    std::vector<std::shared_ptr<BookState>> books; // open workbooks, in opening order

    ~AppState(); // ends the engine when the last handle goes
    bool alive() const;
    // How an engine that is no longer alive ended: its exit (or the signal that
    // ended it); and the end of its output, where it reported a crash.
    QString endReport() const;
    QString endOutput() const;
    mutable QString ending;       // endReport's answer, kept once the process is reaped
    mutable QString endingOutput; // endOutput's
};

struct BookState {
    std::shared_ptr<AppState> app;
    Reference<css::frame::XModel> model;
    Reference<css::sheet::XSpreadsheetDocument> document;
    QString name;     // Excel's Workbook.Name
    QString fullName; // path of the file, or the name while never saved
    bool closed = false;
    bool readOnly = false;          // loaded read-only: saved only under another path
    bool hidden = false;            // never shown (the program's own reading)
    QStringList sheetsNotKept;      // sheets of the file the engine dropped at load
    QStringList pivotTablesNotKept; // "Sheet!Table" of the file's pivot tables the engine dropped
    // How the file calculates (calculation_mode.h): by hand, and without computing before saves.
    mutable bool fileCalculatesByHand = false;
    mutable bool fileSkipsCalculationOnSave = false;
    mutable bool fileNamesNoIterationChange = false;
    mutable bool vbaMode = false; // VBA compatibility switched on (set where a macro is put in)
    // The document's "Standard" Basic library once looked up: finding it again
    // costs several calls into the engine, and a document keeps its library.
    mutable Reference<css::container::XNameContainer> vbaLibrary;
    // Counts the run library's removals before saves (vb_project.cpp): the
    // engine keeps a removed library's compiled code under its name, so the
    // next run's library takes a new one.
    mutable int runLibraryRemovals = 0;
    mutable Reference<css::container::XNameContainer> runLibrary; // once looked up, as vbaLibrary
    QMap<QString, int> chartStyles; // Excel's ChartStyle numbers by "<sheet>!<chart>"
    // A copied pivot table's name for now -> its own, which a table of another
    // sheet held when the copy came in (pivot_copies.h).
    mutable QMap<QString, QString> pivotNamesWaiting;
    // Likewise a copied table's (ListObject's) name (list_object_copies.h).
    mutable QMap<QString, QString> listNamesWaiting;
    // Number-format codes as written through Range.NumberFormat, by the
    // engine's key: the engine stores its own spelling ("YYYY-MM-DD") and
    // keeps a locale tag apart, while Excel reads back what was written.
    QMap<sal_Int32, QString> writtenFormats;
    // The loaded file's number-format codes as it spelled them, then those
    // the macros run on it wrote, by their normal form (format_spellings.h):
    // the engine saves its own spelling.
    mutable QHash<QString, QString> formatSpellings;
    // The loaded file's theme part, which the engine reads no further and does
    // not save: every save writes it back (workbook_theme.h).
    mutable QByteArray themePart;
    // Above zero while the run puts its own modules in or takes them out, so
    // that change watchers do not count those edits as the workbook's.
    mutable std::atomic<int> ownModuleEdits{0};
};

struct SheetState {
    std::shared_ptr<BookState> book;
    Reference<css::sheet::XSpreadsheet> sheet;
};

// Text conversions between Qt and the engine.
inline OUString toOU(const QString& text)
{
    return OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), text.size());
}
inline QString toQ(const OUString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}

css::beans::PropertyValue prop(const char* name, const Any& value);
Sequence<css::beans::PropertyValue> props(std::initializer_list<css::beans::PropertyValue> list);
QString fileUrl(const QString& path);
QString localPath(const OUString& url);

// Throws DisconnectedError when the application or workbook has gone away.
void ensureAlive(const AppState& app);
// A sheet's place among its document's sheets, from 0.
sal_Int16 sheetIndexOf(const Reference<css::sheet::XSpreadsheet>& sheet);
// The place in `to` of the sheet named as `from`'s sheet at `index`; none
// where `to` has no sheet of that name.
std::optional<sal_Int16> sameSheetIn(const BookState& from, sal_Int32 index, const BookState& to);
// The last cell of the sheet's used area.
css::table::CellAddress usedAreaEnd(const Reference<css::sheet::XSpreadsheet>& sheet);
void ensureOpen(const BookState& book);

// Runs one engine call and translates its failures.
[[noreturn]] void rethrowEngineError(const AppState* app);

template <class F> auto guarded(const AppState* app, F&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const ExcelError&) {
        throw;
    } catch (...) {
        rethrowEngineError(app);
    }
}

// Cell values between the engine's Any and Excel's conventions.
QVariant fromAny(const Any& value);
Any toAny(const QVariant& value);

// Date serial numbers (the engine uses Excel's 1899-12-30 epoch).
double toSerial(const QDateTime& value);
QDateTime fromSerial(double serial);

template <class T> T getProp(const Reference<css::uno::XInterface>& object, const char* name)
{
    Reference<css::beans::XPropertySet> set(object, UNO_QUERY_THROW);
    T value{};
    set->getPropertyValue(OUString::createFromAscii(name)) >>= value;
    return value;
}

inline void setProp(const Reference<css::uno::XInterface>& object, const char* name, const Any& value)
{
    Reference<css::beans::XPropertySet> set(object, UNO_QUERY_THROW);
    set->setPropertyValue(OUString::createFromAscii(name), value);
}

} // namespace xl::detail
