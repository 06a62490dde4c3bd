/*
 * Runs a desktop program the way a person would, from outside its process, and records what the
 * screen shows. SourceTreeGuard takes its snapshot on construction, so it has to exist before the
 * program starts; StandinProcess has to be started before its url() holds an address. Windows are
 * then found by owner process id, and mouse and keyboard input goes to the display, not to a
 * widget, so the right window must be active before text or keys are sent. WalkRecord numbers the
 * pictures and appends to one Markdown list as the walk goes on.
 */
#include "first_hour/first_hour_walk.h"

#include "support/x11_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace orv::test
{

// The condition is tested before the clock, so one that already holds returns true even with a
// timeout of 0, and after the last sleep it gets one more test before the wait is given up. A
// round handles events for up to 50 ms and then sleeps 100 ms, so the call can outlast timeout_ms
// by about a round plus the time the condition itself takes.
bool poll_until(const std::function<bool()>& condition, int timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(100);
    }
    return true;
}

QStringList missing_tools()
{
    QStringList missing;
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "unzip", "git"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    return missing;
}

// ---- the source tree ----

namespace
{

// What the program writes beside its sources when no data folder is honoured.
const QStringList written_folders{QStringLiteral("conf"), QStringLiteral("tmp")};
const QString log_name = QStringLiteral("application.log");

QByteArray read_whole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

SourceTreeGuard::SourceTreeGuard(const QString& package_dir) : package_dir_(package_dir)
{
    before_ = files();
    // Kept apart from the snapshot because files() collects files and not folders: an empty tmp
    // would leave no trace in before_, and restore() would not know whether to keep the folder.
    tmp_existed_ = QFileInfo(QDir(package_dir_).filePath(QStringLiteral("tmp"))).isDir();
    // absolutePath() gives the folder that holds the package: for "/work/pkg" git is asked about
    // "/work".
    git_status_ = git_status(QFileInfo(package_dir_).absolutePath());
}

SourceTreeGuard::~SourceTreeGuard()
{
    restore();
}

// Keys are paths relative to the package folder, such as "conf/sub/name", and values are whole
// file contents, so two snapshots can be compared without relying on file times. A folder that
// does not exist adds nothing.
QHash<QString, QByteArray> SourceTreeGuard::files() const
{
    QHash<QString, QByteArray> found;
    const QDir base(package_dir_);
    for (const QString& folder : written_folders) {
        QDirIterator it(base.filePath(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found.insert(base.relativeFilePath(path), read_whole(path));
        }
    }
    if (QFile::exists(base.filePath(log_name)))
        found.insert(log_name, read_whole(base.filePath(log_name)));
    return found;
}

// Compares a fresh snapshot with the first one in both directions: the first loop finds new and
// altered files, the second finds deleted ones. contains() is needed beside value(), which returns
// empty bytes for an unknown key, so a new empty file would otherwise pass as unchanged. The sort
// gives a stable order, which QHash does not.
QStringList SourceTreeGuard::changed() const
{
    QStringList paths;
    const auto now = files();
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!before_.contains(it.key()) || before_.value(it.key()) != it.value())
            paths << it.key();
    for (auto it = before_.cbegin(); it != before_.cend(); ++it)
        if (!now.contains(it.key()))
            paths << it.key();
    paths.sort();
    return paths;
}

// Removes the files that are new and rewrites those that were altered or deleted. The first
// snapshot is left as it is, so this may be called during the walk and again by the destructor;
// files that already match are not written.
void SourceTreeGuard::restore() const
{
    const QDir base(package_dir_);
    const auto now = files();
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (!before_.contains(it.key()))
            QFile::remove(base.filePath(it.key()));
    for (auto it = before_.cbegin(); it != before_.cend(); ++it) {
        if (now.value(it.key()) == it.value() && now.contains(it.key()))
            continue;
        QFile file(base.filePath(it.key()));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(it.value());
    }
    // The loops above deal with files, so a tmp folder created during the walk would remain, with
    // its subfolders, without this.
    if (!tmp_existed_)
        QDir(base.filePath(QStringLiteral("tmp"))).removeRecursively();
}

// Waits up to a minute and returns what git printed; the text is empty for a clean tree and also
// when git could not be started. With --ignored, files that the repository ignores are listed too.
QString git_status(const QString& source_dir)
{
    QProcess git;
    git.start(QStringLiteral("git"), {QStringLiteral("-C"), source_dir, QStringLiteral("status"),
                                      QStringLiteral("--porcelain"), QStringLiteral("--ignored")});
    git.waitForFinished(60000);
    return QString::fromUtf8(git.readAllStandardOutput());
}

// ---- the stand-in ----

bool StandinProcess::start(const QString& script_path)
{
    process_.setProgram(QStringLiteral(ORV_STANDIN));
    process_.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--script"),
                           script_path, QStringLiteral("--host"), QStringLiteral("127.0.0.1")});
    // Keeps error output out of the text that is searched for the address below.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start();
    if (!process_.waitForStarted(10000))
        return false;
    // Output can arrive in pieces, so it is gathered until a line is complete or the process has
    // stopped. The result of the poll is not looked at: whether an address was printed decides
    // between success and failure.
    QByteArray printed;
    poll_until(
        [&] {
            process_.waitForReadyRead(100);
            printed += process_.readAllStandardOutput();
            return printed.contains('\n') || process_.state() != QProcess::Running;
        },
        30000);
    const qsizetype at = printed.indexOf("http://");
    if (at < 0)
        return false;
    // Takes everything from the address to the end of what has been read, so the address must be
    // the last thing printed up to then.
    url_ = QString::fromUtf8(printed.mid(at).trimmed());
    return true;
}

StandinProcess::~StandinProcess()
{
    // Asks the process to end and gives it ten seconds to do so before it is killed.
    if (process_.state() == QProcess::Running) {
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }
}

// ---- windows and hands ----

namespace
{

// A window is listed when its id is also in stacking_order() and its owner passes the test. The
// stacking order serves as a filter here; the result keeps the order in which titled_windows()
// returns them.
QList<ScreenWindow> screen_windows(const std::function<bool(qint64)>& owner_fits)
{
    QList<ScreenWindow> found;
    const auto managed = stacking_order();
    for (const auto& info : titled_windows())
        if (managed.contains(info.id) && owner_fits(info.pid))
            found << ScreenWindow{info.id, info.title, info.pid, info.frame};
    return found;
}

// Blocks until xdotool exits, so successive calls cannot overlap. The exit code is not passed on.
void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

} // namespace

QList<ScreenWindow> windows_of(qint64 pid)
{
    return screen_windows([pid](qint64 owner) { return owner == pid; });
}

QList<ScreenWindow> windows_not_of(qint64 pid)
{
    return screen_windows([pid](qint64 owner) { return owner != pid && owner != 0; });
}

void click(const QPoint& point)
{
    click_at(point.x(), point.y());
    // The click is handled in another process, which needs a moment to react before the next
    // action.
    QThread::msleep(300);
}

void type_text(const QString& text)
{
    // The text is an argument of its own and passes through no shell, so spaces and quotes need no
    // escaping.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

void press(const QString& keys)
{
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"), keys});
}

void activate(unsigned long window)
{
    // --sync makes xdotool wait until the window is active, so keys sent afterwards reach it.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}

// ---- the record ----

WalkRecord::WalkRecord(const QString& folder) : folder_(folder)
{
    // Everything already in the folder is deleted, so it must be one that belongs to the record
    // alone.
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    QFile list(QDir(folder_).filePath(QStringLiteral("steps.md")));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write("# A new user's first hour\n\n"
                   "The real program on a virtual display with openbox, against the service stand-in; "
                   "a picture of the whole screen after each step.\n\n");
}

bool WalkRecord::step(const QString& name, const QString& what)
{
    QThread::msleep(400); // lets the last repaint reach the screen
    // The counter goes up while the name is built, so pictures count from 0 and the list from 1:
    // the first step, named "start", is saved as 00_start.png and listed as "1.".
    const QString picture = QStringLiteral("%1_%2.png").arg(count_++, 2, 10, QLatin1Char('0')).arg(name);
    const bool saved = save_screen(QDir(folder_).filePath(picture));
    QFile list(QDir(folder_).filePath(QStringLiteral("steps.md")));
    // The step is listed whether or not its picture was saved. Description and picture name go in
    // through a single arg() call, so a "%3" inside the description is not taken for a
    // placeholder.
    if (list.open(QIODevice::Append))
        list.write(QStringLiteral("%1. %2 — ![%3](%3)\n").arg(count_).arg(what, picture).toUtf8());
    return saved;
}

void WalkRecord::note(const QString& text)
{
    QFile list(QDir(folder_).filePath(QStringLiteral("steps.md")));
    if (list.open(QIODevice::Append))
        list.write(QStringLiteral("   - Seen: %1\n").arg(text).toUtf8());
}

} // namespace orv::test
