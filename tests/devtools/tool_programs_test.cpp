// The developer tools as a developer runs them: what reaches the standard
// output, the messages of a failing start, and a clean end.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The defaults describe a run that never finished: CrashExit and -1. A caller that checks for
// NormalExit therefore fails on a timeout instead of reading results that were never collected.
struct ToolRun {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
    QString err;
};

// Blocks until the tool ends, then collects both streams whole. A tool that cannot be started
// takes the same early return as one that hangs, because waitForFinished is false for both.
ToolRun run_tool(const QString& tool, const QStringList& arguments, const QProcessEnvironment& environment,
             int timeout_ms = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Keeps relative paths inside the tool from resolving against the folder the tests were
    // started in.
    process.setWorkingDirectory(QDir::tempPath());
    process.start(QStringLiteral(ORV_BUILD_DIR "/") + tool, arguments);
    ToolRun run;
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        // Waits for the killed process to be gone before the QProcess object is destroyed.
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus();
    run.code = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment offscreen()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

TEST(DevConsole, PrintsOnlyTheCommandsOutputOnItsStandardOutput)
{
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("dot.svg"));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    file.close();

    const ToolRun run = run_tool(QStringLiteral("orvantel-devconsole"), {QStringLiteral("svg-uri"), svg}, offscreen());
    ASSERT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("data:image/svg+xml;base64,"))) << run.out.toStdString();
    // The URI line brings the single newline; one more log line on standard output would make the
    // count 2.
    EXPECT_EQ(run.out.count(u'\n'), 1) << run.out.toStdString();
}

TEST(DevConsole, AMissingImportLogIsNamedByItsFullPath)
{
    const ToolRun run = run_tool(QStringLiteral("orvantel-devconsole"), {QStringLiteral("import-time")}, offscreen());
    ASSERT_EQ(run.status, QProcess::NormalExit);
    // The outcome depends on the machine: where a log exists the tool succeeds, and the failure
    // message cannot be checked.
    if (run.code == 0)
        GTEST_SKIP() << "an import log exists in this checkout";
    EXPECT_EQ(run.code, 1);
    // Together with the next check this wants the path normalised: the ending alone would also
    // match a path that still climbs through a parent folder.
    EXPECT_FALSE(run.err.contains(QStringLiteral(".."))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("/tmp/import_log.txt"))) << run.err.toStdString();
}

TEST(TableView, AMissingWorkbookEndsWithAnErrorNotACrash)
{
    QTemporaryDir folder;
    const ToolRun run = run_tool(QStringLiteral("orvantel-dev-table-view"),
                             {folder.filePath(QStringLiteral("missing.xlsx"))}, offscreen());
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
    EXPECT_EQ(run.code, 1) << run.err.toStdString();
    EXPECT_FALSE(run.err.isEmpty());
}

TEST(Embedder, WithoutADisplayItSaysItNeedsOne)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three must go, since a value left in any of them could still lead Qt to a platform
    // plugin.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const ToolRun run = run_tool(QStringLiteral("orvantel-dev-embedder"), {}, environment);
    EXPECT_EQ(run.status, QProcess::NormalExit) << run.err.toStdString();
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("needs an X11 display"))) << run.err.toStdString();
    // Qt's own message about a platform plugin that fails to load advises reinstalling, so its
    // absence shows that the tool stopped before Qt got that far.
    EXPECT_FALSE(run.err.contains(QStringLiteral("Reinstalling"))) << run.err.toStdString();
}

} // namespace
