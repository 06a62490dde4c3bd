#include "platform/excel/vb_project.h"

#include "platform/excel/access.h"
#include "platform/excel/added_sheet_rows.h"
#include "platform/excel/application.h"
#include "platform/excel/engine_process.h"
#include "platform/excel/engine_thread.h"
#include "platform/excel/format_spellings.h"
#include "platform/excel/own_properties.h"
#include "platform/excel/run_watchdog.h"
#include "platform/excel/vba_support.h"
#include "platform/excel/workbook.h"
#include "platform/excel/vba/compat_procedures.h"
#include "platform/excel/vba/rewriter.h"
#include "platform/excel/vba/run_support.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/beans/XPropertyAccess.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/script/ModuleInfo.hpp>
#include <com/sun/star/script/ModuleType.hpp>
#include <com/sun/star/script/XLibraryContainer.hpp>
#include <com/sun/star/script/provider/XScript.hpp>
#include <com/sun/star/script/provider/XScriptProvider.hpp>
#include <com/sun/star/script/provider/XScriptProviderSupplier.hpp>
#include <com/sun/star/script/vba/XVBACompatibility.hpp>
#include <com/sun/star/script/vba/XVBAModuleInfo.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

namespace xl
{

using namespace detail;

namespace detail
{

namespace
{
const OUString kLibrary("Standard");
// The run's wrapper lives in a library of its own, which holds it only for the
// run's length: the engine reports a compile error of code in "Standard"
// silently to a run started from another library, where it would otherwise
// open its Basic editor over the workbook with a modal error box and wait for
// the user.
const QString kRunLibrary = QStringLiteral("XlRun");
const QString kWrapperModule = QStringLiteral("XlRunWrapper");
const QString kNotCompiled = QStringLiteral("380: Incorrect property value.");

Reference<css::script::XLibraryContainer> basicLibraries(const BookState& book)
{
    return Reference<css::script::XLibraryContainer>(
        getProp<Reference<css::uno::XInterface>>(book.model, "BasicLibraries"), UNO_QUERY_THROW);
}

Reference<css::container::XNameContainer> loadedLibrary(const Reference<css::script::XLibraryContainer>& libraries,
                                                        const OUString& name)
{
    if (!libraries->hasByName(name))
        libraries->createLibrary(name);
    libraries->loadLibrary(name);
    return Reference<css::container::XNameContainer>(libraries->getByName(name), UNO_QUERY_THROW);
}

OUString runLibraryName(const BookState& book)
{
    return toOU(book.runLibraryRemovals == 0 ? kRunLibrary
                                             : kRunLibrary + QString::number(book.runLibraryRemovals));
}

} // namespace

Reference<css::container::XNameContainer> vbaLibrary(const BookState& book)
{
    if (book.vbaLibrary.is())
        return book.vbaLibrary;
    const auto libraries = basicLibraries(book);
    Reference<css::script::vba::XVBACompatibility> compatibility(libraries, UNO_QUERY);
    if (compatibility.is() && !compatibility->getVBACompatibilityMode())
        compatibility->setVBACompatibilityMode(true);
    book.vbaMode = true;
    book.vbaLibrary = loadedLibrary(libraries, kLibrary);
    return book.vbaLibrary;
}

namespace
{

Reference<css::container::XNameContainer> runLibrary(const BookState& book)
{
    if (!book.runLibrary.is())
        book.runLibrary = loadedLibrary(basicLibraries(book), runLibraryName(book));
    return book.runLibrary;
}

} // namespace

// Counts the program's own module edits out of the changes that watchers of
// the workbook see (the engine reports a module edit as a document change).
class OwnModuleEdit
{
  public:
    explicit OwnModuleEdit(const BookState& book) : book_(book) { ++book_.ownModuleEdits; }
    ~OwnModuleEdit() { --book_.ownModuleEdits; }
    OwnModuleEdit(const OwnModuleEdit&) = delete;
    OwnModuleEdit& operator=(const OwnModuleEdit&) = delete;

  private:
    const BookState& book_;
};

namespace
{

// The library's changes run on the engine's main thread: the engine's
// listeners of a library (such as the Basic editor, when the user opens it)
// update windows without taking the engine's lock.
void putModule(const Reference<css::container::XNameContainer>& library, const QString& name, const QString& source)
{
    const OUString moduleName = toOU(name);
    if (library->hasByName(moduleName))
        library->replaceByName(moduleName, Any(toOU(source)));
    else
        library->insertByName(moduleName, Any(toOU(source)));
    Reference<css::script::vba::XVBAModuleInfo> info(library, UNO_QUERY);
    if (info.is() && !info->hasModuleInfo(moduleName)) {
        css::script::ModuleInfo moduleInfo;
        moduleInfo.ModuleType = css::script::ModuleType::NORMAL;
        info->insertModuleInfo(moduleName, moduleInfo);
    }
}

void dropModule(const Reference<css::container::XNameContainer>& library, const QString& name)
{
    const OUString moduleName = toOU(name);
    Reference<css::script::vba::XVBAModuleInfo> info(library, UNO_QUERY);
    if (info.is() && info->hasModuleInfo(moduleName))
        info->removeModuleInfo(moduleName);
    if (library->hasByName(moduleName))
        library->removeByName(moduleName);
}

} // namespace

void insertModule(const BookState& book, const QString& name, const QString& source)
{
    const OwnModuleEdit own(book);
    onEngineThread(*book.app, [&] { putModule(vbaLibrary(book), name, source); });
}

void keepRunLibraryOut(const BookState& book, const QString& path)
{
    static const QStringList ownFormats = {QStringLiteral("ods"), QStringLiteral("ots"), QStringLiteral("fods")};
    if (!book.vbaMode || !ownFormats.contains(QFileInfo(path).suffix().toLower()))
        return;
    Reference<css::util::XModifiable> modifiable(book.model, UNO_QUERY_THROW);
    const bool wasModified = modifiable->isModified();
    const OwnModuleEdit own(book);
    onEngineThread(*book.app, [&] {
        const auto libraries = basicLibraries(book);
        if (!libraries->hasByName(runLibraryName(book)))
            return;
        libraries->removeLibrary(runLibraryName(book));
        ++book.runLibraryRemovals;
        book.runLibrary.clear();
    });
    modifiable->setModified(wasModified);
}

namespace
{

void removeModule(const BookState& book, const QString& name)
{
    const OwnModuleEdit own(book);
    onEngineThread(*book.app, [&] { dropModule(vbaLibrary(book), name); });
}

// Whether `procedure` is declared in the library, and as a Function.
std::optional<bool> findProcedure(const BookState& book, const QString& module, const QString& procedure)
{
    const auto library = vbaLibrary(book);
    const QRegularExpression declaration(
        QStringLiteral("^\\s*(?:(?:Public|Private|Friend|Static)\\s+)*(Function|Sub)\\s+%1\\b")
            .arg(QRegularExpression::escape(procedure)),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    for (const auto& name : library->getElementNames()) {
        if (!module.isEmpty() && toQ(name).compare(module, Qt::CaseInsensitive) != 0)
            continue;
        OUString source;
        library->getByName(name) >>= source;
        const auto match = declaration.match(toQ(source));
        if (match.hasMatch())
            return match.captured(1).compare(QLatin1String("Function"), Qt::CaseInsensitive) == 0;
    }
    return std::nullopt;
}

// What a run puts into the document beside the user's code, and takes out
// again afterwards: nothing of it stays in the user's project.
struct RunModules {
    std::vector<std::pair<QString, QString>> originals; // the sources of the modules run rewritten
    QStringList classes;                                // the compatibility classes the rewritten code uses
    QStringList sheetModules;                           // the sheets' document modules added for the run
    std::vector<Reference<css::beans::XPropertySet>> namedSheets; // the sheets given a code name for it
};

// The engine makes a sheet's document module the Parent of the ranges it
// gives, and the object a code name (`Sheet1.Range(…)`) stands for. A
// workbook without a VBA project has none, so `Range.Parent` and code names
// read Nothing: each sheet without its module gets one, and a code name as
// Excel gives it ("Sheet" and a number), for the run of code that may reach
// them (adding them costs every run a few milliseconds).
void addSheetModules(const BookState& book, const Reference<css::container::XNameContainer>& library,
                     const QString& code, RunModules& run)
{
    // A code name reaches a sheet as an object (`Sheet1.Range(…)`, `Set ws = Sheet1`),
    // not as a sheet's name in quotes or a formula's reference.
    const auto codeNameUse = [](const QString& name) {
        return QRegularExpression(QStringLiteral("(?<![\"\\w])%1\\b(?![\"!])").arg(name),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    static const QRegularExpression reaches(QStringLiteral("\\b(Parent|CodeName)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression excelsCodeName = codeNameUse(QStringLiteral("Sheet\\d+"));
    Reference<css::script::vba::XVBAModuleInfo> info(library, UNO_QUERY);
    Reference<css::lang::XMultiServiceFactory> factory(book.model, UNO_QUERY);
    if (!info.is() || !factory.is())
        return;
    const Reference<css::container::XIndexAccess> sheets(book.document->getSheets(), UNO_QUERY_THROW);
    std::vector<Reference<css::beans::XPropertySet>> properties;
    QStringList codeNames;
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
        properties.emplace_back(sheets->getByIndex(i), UNO_QUERY_THROW);
        codeNames << toQ(getProp<OUString>(properties.back(), "CodeName"));
    }
    const bool reached =
        code.contains(reaches) || code.contains(excelsCodeName) ||
        std::any_of(codeNames.begin(), codeNames.end(), [&](const QString& name) {
            return !name.isEmpty() && code.contains(codeNameUse(QRegularExpression::escape(name)));
        });
    if (!reached)
        return;
    Reference<css::container::XNameAccess> objects(
        factory->createInstance(OUString("ooo.vba.VBAObjectModuleObjectProvider")), UNO_QUERY);
    if (!objects.is())
        return;
    const auto taken = [&](const QString& name) {
        return codeNames.contains(name, Qt::CaseInsensitive) || library->hasByName(toOU(name));
    };
    for (size_t i = 0; i < properties.size(); ++i) {
        QString& codeName = codeNames[static_cast<int>(i)];
        if (codeName.isEmpty()) {
            for (int n = static_cast<int>(i) + 1; codeName.isEmpty(); ++n)
                if (const QString name = QStringLiteral("Sheet%1").arg(n); !taken(name))
                    codeName = name;
            properties[i]->setPropertyValue(OUString("CodeName"), Any(toOU(codeName)));
            run.namedSheets.push_back(properties[i]);
        }
        const OUString moduleName = toOU(codeName);
        if (library->hasByName(moduleName) || !objects->hasByName(moduleName))
            continue;
        css::script::ModuleInfo moduleInfo;
        moduleInfo.ModuleType = css::script::ModuleType::DOCUMENT;
        moduleInfo.ModuleObject.set(objects->getByName(moduleName), UNO_QUERY);
        info->insertModuleInfo(moduleName, moduleInfo);
        library->insertByName(moduleName, Any(toOU(kVbaSupportLine + QLatin1Char('\n'))));
        run.sheetModules << codeName;
    }
}

// VBA compatibility layer: the modules run rewritten, with the compatibility
// classes they use beside them (in the same library: the engine finds a class
// only in the library of the code that creates it), and the wrapper in the
// run's own library.
RunModules injectRunModules(const BookState& book, const QString& wrapper)
{
    RunModules run;
    const OwnModuleEdit own(book);
    onEngineThread(*book.app, [&] {
        const auto library = vbaLibrary(book);
        std::vector<std::pair<OUString, QString>> sources;
        QString code;
        for (const auto& name : library->getElementNames()) {
            OUString source;
            library->getByName(name) >>= source;
            sources.emplace_back(name, toQ(source));
            code += sources.back().second;
        }
        addSheetModules(book, library, code, run);
        QString rewrittenCode;
        for (const auto& [name, source] : sources) {
            noteMacroFormatSpellings(book, source);
            if (const auto rewritten = vba::rewrite(source); rewritten.changed()) {
                // The rewrite may respell a format (a locale tag as its number).
                noteMacroFormatSpellings(book, rewritten.source);
                run.originals.emplace_back(toQ(name), source);
                library->replaceByName(name, Any(toOU(rewritten.source)));
                rewrittenCode += rewritten.source;
            }
        }
        for (const auto& [name, source] : vba::compatibilityModulesFor(rewrittenCode)) {
            if (library->hasByName(toOU(name)))
                continue; // a module of the user's under that name stays theirs
            putModule(library, name, source);
            run.classes << name;
        }
        putModule(runLibrary(book), kWrapperModule, wrapper);
    });
    return run;
}

std::vector<std::pair<QString, QString>> moduleSources(const BookState& book)
{
    const auto library = vbaLibrary(book);
    std::vector<std::pair<QString, QString>> sources;
    for (const auto& name : library->getElementNames()) {
        OUString source;
        library->getByName(name) >>= source;
        sources.emplace_back(toQ(name), toQ(source));
    }
    return sources;
}

void removeRunModules(const BookState& book, const RunModules& run)
{
    const OwnModuleEdit own(book);
    onEngineThread(*book.app, [&] {
        const auto library = vbaLibrary(book);
        for (const auto& [name, source] : run.originals)
            library->replaceByName(toOU(name), Any(toOU(source)));
        for (const auto& name : run.classes)
            dropModule(library, name);
        for (const auto& name : run.sheetModules)
            dropModule(library, name);
        for (const auto& sheet : run.namedSheets) {
            try {
                sheet->setPropertyValue(OUString("CodeName"), Any(OUString()));
            } catch (const css::lang::DisposedException&) {
                // the run deleted the sheet
            }
        }
        dropModule(runLibrary(book), kWrapperModule);
    });
}

// Whether the workbook went away during the run (its view and libraries with it).
bool closedByTheRun(const BookState& book)
{
    try {
        return !book.model->getCurrentController().is();
    } catch (const css::lang::DisposedException&) {
        return true;
    } catch (const css::uno::RuntimeException&) {
        return false;
    }
}

} // namespace

QVariant runProcedure(const BookState& book, const QString& procedure, const QVariantList& args)
{
    QString module, name = procedure;
    if (const int dot = procedure.lastIndexOf(QLatin1Char('.')); dot >= 0) {
        module = procedure.left(dot);
        name = procedure.mid(dot + 1);
    }
    const auto isFunction = findProcedure(book, module, name);
    if (!isFunction)
        throw VbaError(QStringLiteral("Cannot run the macro '%1'. The macro may not be available in this "
                                      "workbook or all macros may be disabled.")
                           .arg(procedure));

    // A run-time error ends a Basic macro silently, so the call goes through a
    // wrapper that hands back either the value or "number: description", both
    // as Err reads them in a rewritten macro: Excel's number and words.
    QStringList params;
    for (int i = 1; i <= args.size(); ++i)
        params << QStringLiteral("XlArg%1").arg(i);
    const QString list = params.join(QStringLiteral(", "));
    // A qualified name runs that module's procedure, not the first of its name.
    const QString target = module.isEmpty() ? name : module + QLatin1Char('.') + name;
    const QString call = *isFunction ? QStringLiteral("XlRun_Value = %1(%2)").arg(target, list)
                                     : QStringLiteral("%1 %2").arg(target, list);
    const QString caller =
        QStringLiteral("Function XlRun_Call(%1)\n"
                       "    On Error GoTo XlRun_Failed\n"
                       "    Dim XlRun_Value, XlRun_Number, XlRun_Text\n"
                       "    %2\n"
                       "    XlRun_Call = Array(\"ok\", XlRun_Value)\n"
                       "    Exit Function\n"
                       "XlRun_Failed:\n"
                       "    XlRun_Number = Err.Number\n"
                       "    XlRun_Text = Err.Description\n"
                       "    XlRun_Call = Array(\"error\", XlC_ErrNumber(XlRun_Number, XlRun_Text) & \": \" & "
                       "XlC_ErrDescription(XlRun_Text, XlRun_Number))\n"
                       "End Function\n")
            .arg(list, call);
    const QString wrapper =
        kVbaSupportLine + QLatin1Char('\n') + caller + QLatin1Char('\n') + vba::compatProceduresFor(caller);

    Reference<css::util::XModifiable> modifiable(book.model, UNO_QUERY_THROW);
    const bool wasModified = modifiable->isModified();
    const auto modules = injectRunModules(book, wrapper);
    Any result;
    const int timeLimitMs = vba::runTimeLimitMs();
    std::optional<RunWatchdog> watchdog;
    const auto engineEnded = [&] {
        book.app->bridgeBroken = true;
        stopEngine(*book.app); // reaps the process and frees its workbooks' files
        return RunTimeLimitError(
            QStringLiteral("Time limit exceeded: the macro did not answer within %1 seconds; the spreadsheet "
                           "engine was ended and its workbooks closed")
                .arg((timeLimitMs + RunWatchdog::graceMs(timeLimitMs)) / 1000),
            true);
    };
    try {
        Reference<css::script::provider::XScriptProviderSupplier> supplier(book.model, UNO_QUERY_THROW);
        const auto script = supplier->getScriptProvider()->getScript(
            toOU(QStringLiteral("vnd.sun.star.script:%1.%2.XlRun_Call?language=Basic&location=document")
                     .arg(toQ(runLibraryName(book)), kWrapperModule)));
        Sequence<Any> in(static_cast<sal_Int32>(args.size()));
        for (int i = 0; i < args.size(); ++i)
            in.getArray()[i] = toAny(args[i]);
        Sequence<sal_Int16> outIndex;
        Sequence<Any> out;
        watchdog.emplace(book.app->process.processId(), timeLimitMs + RunWatchdog::graceMs(timeLimitMs));
        // On the engine's main thread: the engine's Basic yields to its event
        // loop in every procedure call that runs a few statements, which on a
        // bridge thread means waiting for the main thread each time (some
        // 55 µs a call, against 5 on the main thread).
        result = onEngineThread(*book.app, [&] { return script->invoke(in, outIndex, out); });
    } catch (...) {
        if (watchdog && watchdog->fired())
            throw engineEnded(); // nothing left to clean up
        removeRunModules(book, modules);
        const OwnModuleEdit own(book);
        modifiable->setModified(wasModified);
        throw;
    }
    // The clean-up stays under the watchdog: after a macro that closed its own
    // workbook, the engine can block on the workbook's libraries.
    try {
        if (watchdog->fired())
            throw engineEnded();
        removeRunModules(book, modules);
        const OwnModuleEdit own(book);
        modifiable->setModified(wasModified);
    } catch (...) {
        if (watchdog->fired())
            throw engineEnded();
        if (closedByTheRun(book))
            throw DisconnectedError(QStringLiteral("The macro closed its workbook '%1'").arg(book.name));
        throw;
    }
    watchdog.reset();

    // The engine answers a call into code it could not compile with a plain
    // "invalid property value" (the wrapper itself compiles; no answer at all
    // would mean that it did not).
    const QVariantList answer = fromAny(result).toList();
    if (answer.size() != 2 ||
        (answer[0].toString() == QLatin1String("error") && answer[1].toString() == kNotCompiled))
        throw VbaError(vba::compileFailureMessage(moduleSources(book)));
    if (answer[0].toString() == QLatin1String("error")) {
        if (vba::isTimeLimitStop(answer[1].toString()))
            throw RunTimeLimitError(answer[1].toString(), false);
        throw VbaError(answer[1].toString());
    }
    return answer[1];
}

namespace
{

// The engine answers a compile error by opening its Basic editor in a frame of
// its own: it takes the place of the active workbook and listens to the
// libraries from then on. The run closes it and gives the workbook back its place.
void closeBasicEditors(const AppState& app, const Reference<css::frame::XFrame>& activeBefore)
{
    onEngineThread(app, [&] {
        Reference<css::container::XIndexAccess> frames(app.desktop->getFrames(), UNO_QUERY_THROW);
        bool closed = false;
        for (sal_Int32 i = frames->getCount() - 1; i >= 0; --i) {
            Reference<css::frame::XFrame> frame(frames->getByIndex(i), UNO_QUERY);
            const auto controller = frame.is() ? frame->getController() : nullptr;
            Reference<css::lang::XServiceInfo> model(controller.is() ? controller->getModel() : nullptr,
                                                     UNO_QUERY);
            if (model.is() && model->supportsService(OUString("com.sun.star.script.BasicIDE"))) {
                Reference<css::util::XCloseable>(frame, UNO_QUERY_THROW)->close(true);
                closed = true;
            }
        }
        if (closed && activeBefore.is()) {
            activeBefore->activate();
            app.desktop->setActiveFrame(activeBefore);
        }
    });
}

// What a macro asked of its own workbook's file (Workbook.Save, SaveAs,
// SaveCopyAs), which the VBA layer notes: taken out of the document (it is
// never saved). The program's save carries them out after the run.
struct SaveRequests {
    bool save = false;
    QString saveAs;
    QString saveCopyAs;
};

SaveRequests takeSaveRequests(const BookState& book)
{
    // The document's notes read in one call: every run ends here.
    const auto notes = userProperties(book.model);
    SaveRequests requests;
    for (const auto& note :
         Reference<css::beans::XPropertyAccess>(notes, UNO_QUERY_THROW)->getPropertyValues()) {
        OUString value;
        note.Value >>= value;
        if (note.Name == "OrvSaveRequested")
            requests.save = true;
        else if (note.Name == "OrvSaveAsRequested")
            requests.saveAs = toQ(value);
        else if (note.Name == "OrvSaveCopyAsRequested")
            requests.saveCopyAs = toQ(value);
        else
            continue;
        notes->removeProperty(note.Name);
    }
    return requests;
}

} // namespace

} // namespace detail

// ---- Application.Run -------------------------------------------------------

QVariant Application::run(const QString& macro, const QVariantList& args)
{
    ensureAlive(*state_);
    QString procedure = macro.trimmed();
    std::shared_ptr<BookState> book;
    if (const int bang = procedure.indexOf(QLatin1Char('!')); bang >= 0) {
        QString bookName = procedure.left(bang);
        if (bookName.size() >= 2 && bookName.startsWith(QLatin1Char('\'')) &&
            bookName.endsWith(QLatin1Char('\'')))
            bookName = bookName.mid(1, bookName.size() - 2);
        procedure = procedure.mid(bang + 1);
        for (const auto& candidate : state_->books)
            if (candidate->name.compare(bookName, Qt::CaseInsensitive) == 0)
                book = candidate;
    } else if (const auto active = activeWorkbook()) {
        book = active->book_;
    }
    if (!book)
        throw VbaError(QStringLiteral("Cannot run the macro '%1'. The macro may not be available in this "
                                      "workbook or all macros may be disabled.")
                           .arg(macro));
    ensureOpen(*book);
    SaveRequests saves;
    const QVariant result = guarded(state_.get(), [&] {
        const auto activeBefore = state_->desktop->getActiveFrame();
        const GrowingRows rowsBefore = growingRows(*book);
        QVariant ran;
        try {
            ran = runProcedure(*book, procedure, args);
        } catch (...) {
            try {
                closeBasicEditors(*state_, activeBefore);
                takeSaveRequests(*book);
            } catch (...) {
                // The run's own failure is the one to report.
            }
            throw;
        }
        closeBasicEditors(*state_, activeBefore);
        saves = takeSaveRequests(*book);
        fitAddedSheetRows(*book, rowsBefore);
        return ran;
    });
    // The macro saved its workbook: through the save that repairs what the
    // engine's own save would lose.
    Workbook workbook = Access::workbook(book);
    if (saves.save)
        workbook.save();
    if (!saves.saveCopyAs.isEmpty())
        workbook.saveCopyAs(saves.saveCopyAs);
    if (!saves.saveAs.isEmpty())
        workbook.saveAs(saves.saveAs);
    return result;
}

// ---- CodeModule ------------------------------------------------------------

QStringList CodeModule::read() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        const auto library = vbaLibrary(*book_);
        if (!library->hasByName(toOU(module_)))
            throw ExcelError(QStringLiteral("The module '%1' has been removed").arg(module_));
        OUString source;
        library->getByName(toOU(module_)) >>= source;
        QString text = toQ(source);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.front().trimmed().compare(kVbaSupportLine, Qt::CaseInsensitive) == 0)
            lines.removeFirst();
        while (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    });
}

void CodeModule::write(const QStringList& lines) const
{
    ensureOpen(*book_);
    guarded(book_->app.get(), [&] {
        insertModule(*book_, module_,
                     kVbaSupportLine + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    });
}

int CodeModule::countOfLines() const
{
    return static_cast<int>(read().size());
}

QString CodeModule::lines(int startLine, int count) const
{
    const QStringList all = read();
    if (startLine < 1 || count < 0 || startLine - 1 + count > all.size())
        throw ExcelError(QStringLiteral("Invalid procedure call or argument: lines %1 to %2")
                             .arg(startLine)
                             .arg(startLine + count - 1));
    return all.mid(startLine - 1, count).join(QStringLiteral("\r\n"));
}

void CodeModule::addFromString(const QString& code)
{
    QString text = code;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    write(read() + text.split(QLatin1Char('\n')));
}

void CodeModule::insertLines(int line, const QString& code)
{
    QStringList all = read();
    if (line < 1)
        throw ExcelError(QStringLiteral("Invalid procedure call or argument: line %1").arg(line));
    QString text = code;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int at = std::min(line - 1, static_cast<int>(all.size()));
    const QStringList added = text.split(QLatin1Char('\n'));
    for (int i = 0; i < added.size(); ++i)
        all.insert(at + i, added[i]);
    write(all);
}

void CodeModule::deleteLines(int startLine, int count)
{
    QStringList all = read();
    if (startLine < 1 || count < 0 || startLine - 1 + count > all.size())
        throw ExcelError(QStringLiteral("Invalid procedure call or argument: lines %1 to %2")
                             .arg(startLine)
                             .arg(startLine + count - 1));
    all.erase(all.begin() + (startLine - 1), all.begin() + (startLine - 1 + count));
    write(all);
}

// ---- VBComponents ----------------------------------------------------------

std::vector<VBComponent> VBComponents::all() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        std::vector<VBComponent> components;
        for (const auto& name : vbaLibrary(*book_)->getElementNames())
            components.push_back(VBComponent(book_, toQ(name)));
        return components;
    });
}

int VBComponents::count() const
{
    return static_cast<int>(all().size());
}

std::optional<VBComponent> VBComponents::item(const QString& name) const
{
    for (const auto& component : all())
        if (component.name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return std::nullopt;
}

VBComponent VBComponents::add(int type) const
{
    if (type != vbext_ct_StdModule)
        throw ExcelError(QStringLiteral("Only standard modules can be added (type %1)").arg(type));
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        const auto library = vbaLibrary(*book_);
        int n = 1;
        while (library->hasByName(toOU(QStringLiteral("Module%1").arg(n))))
            ++n;
        const QString name = QStringLiteral("Module%1").arg(n);
        insertModule(*book_, name, kVbaSupportLine + QLatin1Char('\n'));
        return VBComponent(book_, name);
    });
}

void VBComponents::remove(const VBComponent& component) const
{
    ensureOpen(*book_);
    guarded(book_->app.get(), [&] { removeModule(*book_, component.name()); });
}

} // namespace xl
