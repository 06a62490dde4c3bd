#include "platform/excel/engine_process.h"

#include "platform/excel/calculation_mode.h"
#include "platform/excel/engine_fonts.h"
#include "platform/excel/engine_profile.h"
#include "platform/excel/external_links.h"
#include "platform/excel/lock_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <csignal>

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace xl::detail
{

namespace
{

// The client side of the bridge, made once per process.
Reference<css::uno::XComponentContext> localContext()
{
    static Reference<css::uno::XComponentContext> context = [] {
        // unorc takes the office's own type libraries from the office's
        // bootstrap chain, which a separate client does not have.
        rtl::Bootstrap::set(OUString("URE_MORE_TYPES"),
                            toOU(QStringLiteral("<file://" XL_LO_PROGRAM_DIR "/types>*")));
        return cppu::defaultBootstrap_InitialComponentContext(
            toOU(QStringLiteral("file://" XL_LO_PROGRAM_DIR "/unorc")));
    }();
    return context;
}

QString configItem(const QString& path, const QString& prop, const QString& value)
{
    return QStringLiteral("<item oor:path=\"%1\"><prop oor:name=\"%2\" "
                          "oor:op=\"fuse\"><value>%3</value></prop></item>\n")
        .arg(path, prop, value);
}

// The engine's own version ("7.4"), as its shared configuration states it;
// empty when it cannot be read.
QString engineVersion()
{
    QFile file(QStringLiteral(XL_LO_PROGRAM_DIR "/../share/registry/main.xcd"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    const QByteArray prop = "oor:name=\"ooSetupVersion\">";
    const qsizetype at = data.indexOf(prop);
    const qsizetype begin = at < 0 ? -1 : data.indexOf("<value>", at);
    const qsizetype end = begin < 0 ? -1 : data.indexOf("</value>", begin);
    if (end < 0 || end - begin > 32)
        return {};
    return QString::fromLatin1(data.mid(begin + 7, end - begin - 7)).trimmed();
}

// The name of this machine's user, as Excel takes the Windows account's: the
// full name of the account when it has one, else its login name.
QString accountName()
{
    const passwd* account = ::getpwuid(::getuid());
    if (!account)
        return {};
    const QString fullName = QString::fromLocal8Bit(account->pw_gecos).section(u',', 0, 0).trimmed();
    return fullName.isEmpty() ? QString::fromLocal8Bit(account->pw_name) : fullName;
}

// Settings of the engine's profile: no first-start wizard, no recovery, no
// questions, and no execution of the macros that opened workbooks carry (their
// VBA is kept for saving, but not made runnable).
QByteArray profileSettings()
{
    QString items;
    items += configItem(QStringLiteral("/org.openoffice.Setup/Office"),
                        QStringLiteral("ooSetupInstCompleted"), QStringLiteral("true"));
    // A profile that has not seen this version makes the engine run its
    // graphics self-tests at every start (several seconds): it has seen it.
    const QString version = engineVersion();
    if (!version.isEmpty())
        items += configItem(QStringLiteral("/org.openoffice.Setup/Product"),
                            QStringLiteral("ooSetupLastVersion"), version.toHtmlEscaped());
    items += configItem(QStringLiteral("/org.openoffice.Office.Common/Misc"), QStringLiteral("FirstRun"),
                        QStringLiteral("false"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Common/Misc"),
                        QStringLiteral("ShowTipOfTheDay"), QStringLiteral("false"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Recovery/AutoSave"), QStringLiteral("Enabled"),
                        QStringLiteral("false"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Recovery/RecoveryInfo"),
                        QStringLiteral("Enabled"), QStringLiteral("false"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Common/Save/Document"),
                        QStringLiteral("WarnAlienFormat"), QStringLiteral("false"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Common/Save/Document"),
                        QStringLiteral("CreateBackup"), QStringLiteral("false"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Calc/Filter/Import/VBA"),
                        QStringLiteral("Load"), QStringLiteral("true"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Calc/Filter/Import/VBA"),
                        QStringLiteral("Executable"), QStringLiteral("false"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Calc/Filter/Import/VBA"),
                        QStringLiteral("Save"), QStringLiteral("true"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Calc/Formula/Load"),
                        QStringLiteral("OOXMLRecalcMode"), QStringLiteral("1"));
    items += configItem(QStringLiteral("/org.openoffice.Office.Calc/Formula/Load"),
                        QStringLiteral("ODFRecalcMode"), QStringLiteral("1"));
    // Excel (en-US) reads "2011/01/15" as a date in DATEVALUE and typed input.
    items += configItem(QStringLiteral("/org.openoffice.Setup/L10N"),
                        QStringLiteral("DateAcceptancePatterns"), QStringLiteral("M/D/Y;M/D;Y/M/D"));
    // Excel (en-US) reads a sheet without page settings as Letter paper and
    // makes its new sheets so; the engine would take this machine's paper.
    items += configItem(QStringLiteral("/org.openoffice.Setup/L10N"), QStringLiteral("ooSetupSystemLocale"),
                        QStringLiteral("en-US"));
    // Excel opens a workbook with its page breaks not shown (a sheet's
    // DisplayPageBreaks is False until it is printed or previewed); the engine
    // showed the breaks it had worked out, so a sheet undo put back, whose page
    // style was set anew, came back lined with them.
    items += configItem(QStringLiteral("/org.openoffice.Office.Calc/Layout/Line"),
                        QStringLiteral("PageBreak"), QStringLiteral("false"));
    // Each sheet of a workbook has its own zoom in Excel; the engine's window
    // zoomed every sheet alike.
    items += configItem(QStringLiteral("/org.openoffice.Office.Calc/Layout/Zoom"),
                        QStringLiteral("Synchronize"), QStringLiteral("false"));
    // Application.UserName, and the author of new notes, which the engine
    // takes from the profile's initials.
    const QString user = accountName().toHtmlEscaped();
    if (!user.isEmpty()) {
        items += configItem(QStringLiteral("/org.openoffice.UserProfile/Data"), QStringLiteral("givenname"), user);
        items += configItem(QStringLiteral("/org.openoffice.UserProfile/Data"), QStringLiteral("initials"), user);
    }
    items += configItem(QStringLiteral("/org.openoffice.Office.Common/Java/VirtualMachine"),
                        QStringLiteral("Enable"), QStringLiteral("false"));
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n" +
           items.toUtf8() + "</oor:items>\n";
}

void writeSettings(const QString& dir, const QByteArray& settings)
{
    QDir().mkpath(dir + QStringLiteral("/user"));
    QFile file(dir + QStringLiteral("/user/registrymodifications.xcu"));
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size())
        throw ExcelError(QStringLiteral("Cannot write the engine profile in %1").arg(dir));
}

// Starts soffice on the profile folder and connects within timeoutMs.
void launch(AppState& app, const QString& profile, int timeoutMs)
{
    app.pipeName = QStringLiteral("orvantel_xl_") + QUuid::createUuid().toString(QUuid::Id128);

    QStringList args{
        QStringLiteral("-env:UserInstallation=") + fileUrl(profile),
        QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(app.pipeName),
        QStringLiteral("--norestore"),
        QStringLiteral("--nologo"),
        QStringLiteral("--nodefault"),
        QStringLiteral("--nolockcheck"),
    };
    if (app.headless)
        args << QStringLiteral("--headless");
    app.process.setProgram(QStringLiteral(XL_LO_PROGRAM_DIR "/soffice.bin"));
    app.process.setArguments(args);
    app.process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The engine must not take over the caller's Qt platform settings.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("FONTCONFIG_FILE"),
               writeEngineFontConfig(profile, env.value(QStringLiteral("FONTCONFIG_FILE"))));
    app.process.setProcessEnvironment(env);
    // The engine ends with the program, also when the program is killed.
    app.process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    app.process.start();
    if (!app.process.waitForStarted(10000))
        throw ExcelError(
            QStringLiteral("Cannot start the spreadsheet engine: %1").arg(app.process.errorString()));

    const auto resolver = css::bridge::UnoUrlResolver::create(localContext());
    const OUString url =
        toOU(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(app.pipeName));
    QElapsedTimer timer;
    timer.start();
    int restarts = 0;
    while (true) {
        try {
            Reference<css::uno::XComponentContext> remote(resolver->resolve(url), UNO_QUERY_THROW);
            app.context = remote;
            app.desktop = css::frame::Desktop::create(remote);
            shutExternalLinksOfNewWorkbooks(remote);
            return;
        } catch (const css::connection::NoConnectException&) {
        } catch (const css::uno::Exception& e) {
            if (timer.elapsed() > timeoutMs)
                throw ExcelError(
                    QStringLiteral("Cannot connect to the spreadsheet engine: %1").arg(toQ(e.Message)));
        }
        if (app.process.state() != QProcess::Running || app.process.waitForFinished(0)) {
            // A new profile makes the engine ask for one restart (exit code 81).
            if (app.process.exitCode() == 81 && restarts++ == 0) {
                app.process.start();
                if (!app.process.waitForStarted(10000))
                    throw ExcelError(QStringLiteral("Cannot restart the spreadsheet engine: %1")
                                         .arg(app.process.errorString()));
                continue;
            }
            throw ExcelError(QStringLiteral("The spreadsheet engine ended at start: %1")
                                 .arg(QString::fromLocal8Bit(app.process.readAll())));
        }
        if (timer.elapsed() > timeoutMs) {
            app.process.kill();
            app.process.waitForFinished(5000);
            throw ExcelError(
                QStringLiteral("The spreadsheet engine did not answer within %1 ms").arg(timeoutMs));
        }
        QThread::msleep(100);
    }
}

} // namespace

void startEngine(AppState& app, int timeoutMs)
{
    if (!app.profile.isValid())
        throw ExcelError(QStringLiteral("Cannot create a folder for the engine profile"));
    removeAbandonedProfiles();
    const QByteArray settings = profileSettings();
    const auto prepare = [&](const QString& folder) {
        // The engine's first start on a new profile, ended at once: what it
        // leaves is the profile that later starts copy.
        AppState first;
        writeSettings(folder, settings);
        try {
            launch(first, folder, timeoutMs);
        } catch (const ExcelError&) {
            return false;
        }
        stopEngine(first);
        return first.process.exitStatus() == QProcess::NormalExit && first.process.exitCode() == 0;
    };
    if (!fillFromPreparedProfile(app.profile.path(), settings, prepare))
        writeSettings(app.profile.path(), settings);
    launch(app, app.profile.path(), timeoutMs);
}

bool AppState::alive() const
{
    if (quit || bridgeBroken || process.state() != QProcess::Running || process.waitForFinished(0))
        return false;
    // The child's end may not have reached QProcess yet: ask the kernel.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process.processId()));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

QString AppState::endReport() const
{
    if (quit)
        return QStringLiteral("it was ended by the program");
    if (ending.isEmpty()) {
        // A crashing engine may take a while to write its report and end.
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(15000)) {
            process.kill();
            process.waitForFinished(5000);
            ending = QStringLiteral("it stopped answering and was ended");
        } else {
            ending = process.exitStatus() == QProcess::CrashExit
                         ? QStringLiteral("it crashed with signal %1").arg(process.exitCode())
                         : QStringLiteral("it exited with code %1").arg(process.exitCode());
        }
        // The engine prints its crash report (a stack trace) to its output.
        endingOutput = QString::fromLocal8Bit(process.readAll()).trimmed();
        if (endingOutput.size() > 3000)
            endingOutput = QStringLiteral("...") + endingOutput.right(3000);
    }
    return ending;
}

QString AppState::endOutput() const
{
    endReport();
    return endingOutput;
}

AppState::~AppState()
{
    stopEngine(*this);
}

void stopEngine(AppState& app)
{
    if (app.quit)
        return;
    const bool ended = !app.alive();
    QStringList heldFiles;
    for (const auto& book : app.books)
        if (!book->closed && book->fullName != book->name)
            heldFiles << book->fullName;
    if (!ended) {
        try {
            for (const auto& book : app.books) {
                if (book->closed)
                    continue;
                Reference<css::util::XModifiable> modifiable(book->model, UNO_QUERY);
                if (modifiable.is())
                    modifiable->setModified(false);
                Reference<css::util::XCloseable> closeable(book->model, UNO_QUERY);
                if (closeable.is())
                    closeable->close(true);
            }
            app.desktop->terminate();
        } catch (...) {
            // The engine may already be ending; the process is reaped below.
        }
    }
    for (const auto& book : app.books)
        book->closed = true;
    app.books.clear();
    app.quit = true;
    app.desktop.clear();
    app.context.clear();
    if (app.process.state() != QProcess::NotRunning && !app.process.waitForFinished(15000)) {
        app.process.kill();
        app.process.waitForFinished(5000);
    }
    // A killed or crashed engine leaves the lock files of the workbooks it held.
    if (ended)
        for (const QString& path : heldFiles)
            if (lockOwner(app, path) == LockOwner::ThisEngine)
                QFile::remove(lockFilePath(path));
}

FileFilter filterForExtension(const QString& extension, bool forSaving)
{
    const QString ext = extension.toLower();
    if (ext == QLatin1String("xlsx"))
        return {QStringLiteral("Calc MS Excel 2007 XML"), {}};
    if (ext == QLatin1String("xlsm"))
        return {QStringLiteral("Calc MS Excel 2007 VBA XML"), {}};
    if (ext == QLatin1String("xls"))
        return {QStringLiteral("MS Excel 97"), {}};
    if (ext == QLatin1String("ods"))
        return {QStringLiteral("calc8"), {}};
    if (ext == QLatin1String("csv")) {
        // Comma, double quote, UTF-8, from line 1; read numbers and dates as en-US.
        return {QStringLiteral("Text - txt - csv (StarCalc)"),
                forSaving ? QStringLiteral("44,34,76,1,,1033,false,true,true")
                          : QStringLiteral("44,34,76,1,,1033,false,true")};
    }
    return {};
}

void applyVisibility(const AppState& app, const BookState& book)
{
    if (book.hidden)
        return;
    const auto controller = book.model->getCurrentController();
    if (!controller.is())
        return;
    const auto frame = controller->getFrame();
    if (frame.is() && frame->getContainerWindow().is())
        frame->getContainerWindow()->setVisible(app.visible);
}

void adoptBook(AppState& app, const std::shared_ptr<BookState>& book)
{
    takeCalculationMode(app, *book);
    Reference<css::sheet::XCalculatable> calc(book->model, UNO_QUERY);
    if (calc.is())
        calc->enableAutomaticCalculation(app.calculation != xlCalculationManual);
    if (!app.screenUpdating)
        book->model->lockControllers();
    if (!app.headless)
        applyVisibility(app, *book);
    app.books.push_back(book);
}

} // namespace xl::detail
