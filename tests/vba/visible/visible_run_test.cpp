// Application.Run on an engine with its windows shown, as the desktop program
// runs it: a failing macro comes back as the run's failure, in time, without
// the engine's macro editor or error boxes; and what the program puts beside
// the code for a run never reaches the user's workbook or its saved files.
#include "support/suite_environment.h"
#include "support/x11_windows.h"
#include "support/xvfb_display.h"

#include "platform/excel/application.h"
#include "platform/excel/excel_error.h"
#include "platform/excel/range.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/vba/run_support.h"
#include "platform/excel/window.h"
#include "platform/excel/workbook.h"
#include "platform/excel/worksheet.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace
{

using namespace orv::test;

constexpr int kTimeLimitMs = 8000;

// The titles of the windows that show while `work` runs, beyond those shown before.
class WindowWatch
{
  public:
    WindowWatch()
    {
        for (const auto& window : titled_windows())
            before_.insert(window.id);
    }
    template <typename Work>
    QStringList during(Work&& work)
    {
        std::atomic<bool> done = false;
        QStringList appeared;
        QMutex lock;
        std::unique_ptr<QThread> watcher(QThread::create([&] {
            while (!done) {
                for (const auto& window : titled_windows()) {
                    const QMutexLocker locked(&lock);
                    if (!before_.contains(window.id) && !appeared.contains(window.title))
                        appeared << window.title;
                }
                QThread::msleep(20);
            }
        }));
        watcher->start();
        try {
            work();
        } catch (...) {
            done = true;
            watcher->wait();
            throw;
        }
        done = true;
        watcher->wait();
        return appeared;
    }

  private:
    QSet<unsigned long> before_;
};

class VisibleRun : public ::testing::Test
{
  protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(use_xvfb_display());
        app.emplace(xl::Application::Options{true, QStringLiteral(ORV_NEW_WORKBOOK_TEMPLATE), 120000});
    }
    static void TearDownTestSuite()
    {
        if (app && app->isAlive())
            app->quit();
        app.reset();
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        if (!app->isAlive())
            app.emplace(xl::Application::Options{true, QStringLiteral(ORV_NEW_WORKBOOK_TEMPLATE), 120000});
        ASSERT_TRUE(app->visible());
        book = app->workbooks().add();
        xl::vba::setRunTimeLimitMs(kTimeLimitMs);
    }
    void TearDown() override
    {
        xl::vba::setRunTimeLimitMs(limit);
        if (app->isAlive())
            for (auto& open : app->workbooks().all())
                open.close(false);
    }

    void addModule(const QString& code) const
    {
        book->vbProject().vbComponents().add().codeModule().addFromString(code);
    }

    QStringList componentNames(const xl::Workbook& workbook) const
    {
        QStringList names;
        for (const auto& component : workbook.vbProject().vbComponents().all())
            names << component.name();
        return names;
    }

    static inline std::optional<xl::Application> app;
    std::optional<xl::Workbook> book;
    QTemporaryDir dir;
    const int limit = xl::vba::runTimeLimitMs();
};

struct FailureCase {
    const char* label;
    const char* code;
    const char* message; // a part of the failure's text
};

class FailingMacro : public VisibleRun, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(FailingMacro, ComesBackInTimeWithoutTheEnginesWindows)
{
    const FailureCase& c = GetParam();
    book->worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("kept"));
    addModule(QString::fromUtf8(c.code));
    WindowWatch watch;
    QString failure;
    QElapsedTimer timer;
    timer.start();
    const QStringList appeared = watch.during([&] {
        try {
            app->run(QStringLiteral("Generated"));
        } catch (const xl::RunTimeLimitError& e) {
            failure = QStringLiteral("time limit: ") + e.message();
        } catch (const xl::VbaError& e) {
            failure = e.message();
        }
    });
    EXPECT_LT(timer.elapsed(), kTimeLimitMs) << "the run waited on something";
    EXPECT_TRUE(failure.contains(QString::fromUtf8(c.message))) << failure.toStdString();
    EXPECT_TRUE(appeared.isEmpty()) << "the engine showed: " << appeared.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(app->isAlive());
    // The engine is free again: the next run works and sees the workbook.
    addModule(QStringLiteral("Function Check()\n    Check = Range(\"A1\").Value\nEnd Function\n"));
    EXPECT_EQ(app->run(QStringLiteral("Check")).toString(), QStringLiteral("kept"));
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FailingMacro,
    ::testing::Values(
        FailureCase{"division_at_run_time",
                    "Function Generated()\n    Dim a, b\n    a = 1\n    b = 0\n    Generated = a / b\nEnd Function\n",
                    "Division by zero"},
        FailureCase{"division_of_constants",
                    "Function Generated()\n    Dim r(1 To 2) As Variant\n    r(1) = 10 / 0\n"
                    "    Generated = r\nEnd Function\n",
                    "Compile error"},
        FailureCase{"raised_by_the_code", "Sub Generated()\n    Err.Raise 1004, , \"No such sheet\"\nEnd Sub\n",
                    "1004: No such sheet"},
        FailureCase{"raised_in_a_compatibility_class",
                    "Sub Generated()\n    Dim d As Object\n    Set d = CreateObject(\"Scripting.Dictionary\")\n"
                    "    d.Add \"a\", 1\n    d.Add \"a\", 2\nEnd Sub\n",
                    "457"},
        FailureCase{"raised_in_a_called_procedure",
                    "Sub Generated()\n    Helper 0\nEnd Sub\n"
                    "Private Sub Helper(n)\n    On Error GoTo Failed\n    Range(\"B1\").Value = 1 / n\n"
                    "    Exit Sub\nFailed:\n    Err.Raise Err.Number, , \"Helper: \" & Err.Description\nEnd Sub\n",
                    "Helper: Division by zero"},
        FailureCase{"compile_error", "Sub Generated()\n    Dim i As Long\n    For i = 1 To 3\n        Cells(i, 1).Value = i\nEnd Sub\n",
                    "Compile error in procedure 'Generated'"},
        FailureCase{"undeclared_variable",
                    "Option Explicit\nSub Generated()\n    total = 3\n    Range(\"B1\").Value = total\nEnd Sub\n",
                    "total"}),
    [](const auto& info) { return std::string(info.param.label); });

// Whether a saved file names a module: the engine writes each module of the
// VBA project as a storage stream named in UTF-16 (.xlsm), and each library's
// modules as files of the package (.ods).
bool fileMentions(const QString& path, const QString& name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path});
    if (!unzip.waitForFinished(30000))
        return true;
    const QByteArray bytes = unzip.readAllStandardOutput();
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    return bytes.contains(name.toUtf8()) || bytes.contains(utf16);
}

TEST_F(VisibleRun, SavedWorkbooksHoldOnlyTheUsersModules)
{
    addModule(QStringLiteral("Sub UsersOwn()\n    Range(\"C1\").Value = \"mine\"\nEnd Sub\n"));
    // A run that brings the compatibility classes in, then one that fails.
    addModule(QStringLiteral("Function Generated()\n    Dim d As Object\n"
                             "    Set d = CreateObject(\"Scripting.Dictionary\")\n    d(\"a\") = 1\n"
                             "    Generated = d.Count\nEnd Function\n"));
    EXPECT_EQ(app->run(QStringLiteral("Generated")).toInt(), 1);
    addModule(QStringLiteral("Sub Broken()\n    Err.Raise 5\nEnd Sub\n"));
    EXPECT_THROW(app->run(QStringLiteral("Broken")), xl::VbaError);
    const QStringList expected = {QStringLiteral("Module1"), QStringLiteral("Module2"), QStringLiteral("Module3")};
    EXPECT_EQ(componentNames(*book), expected) << "the workbook's own project while it is open";

    for (const QString& name : {QStringLiteral("kept.xlsm"), QStringLiteral("kept.ods")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        book->saveAs(path);
        ASSERT_TRUE(QFile::exists(path));
        if (name.endsWith(QLatin1String(".ods"))) {
            EXPECT_TRUE(fileMentions(path, QStringLiteral("UsersOwn")));
        }
        for (const QString& ours : {QStringLiteral("XlC"), QStringLiteral("XlRun")})
            EXPECT_FALSE(fileMentions(path, ours)) << ours.toStdString() << " was saved";
        // Runs go on after a save, with the user's code intact.
        EXPECT_EQ(app->run(QStringLiteral("Generated")).toInt(), 1);
        app->run(QStringLiteral("UsersOwn"));
        EXPECT_EQ(book->worksheets().item(1).range(QStringLiteral("C1")).value().toString(),
                  QStringLiteral("mine"));
    }
    EXPECT_EQ(componentNames(*book), expected);
}

// The way back after a failed run, on shown windows: the copy comes back as
// the saved file it was taken of, with the file's title, unchanged, and
// nothing else shows, neither then nor when the program reads a copy.
TEST_F(VisibleRun, ARecoveredWorkbookShowsAsItsFile)
{
    const QString saved = dir.filePath(QStringLiteral("first_hour.xlsx"));
    const QString copy = dir.filePath(QStringLiteral("before_run_0123456789abcdef.xlsx"));
    book->worksheets().item(1).range(QStringLiteral("A1")).setValue(QStringLiteral("kept"));
    book->saveAs(saved);
    book->saveCopyAs(copy);
    book->close(false);

    WindowWatch watch;
    // What the program reads for itself, as the copy, never shows.
    const QStringList read = watch.during([&] {
        xl::Workbook copied = app->workbooks().open(copy, xl::OpenOptions{true, false, true});
        EXPECT_EQ(copied.worksheets().item(1).range(QStringLiteral("A1")).value().toString(),
                  QStringLiteral("kept"));
        copied.close(false);
    });
    EXPECT_TRUE(read.isEmpty()) << "the engine showed: " << read.join(QStringLiteral(", ")).toStdString();

    std::optional<xl::Workbook> restored;
    const QStringList appeared =
        watch.during([&] { restored = app->workbooks().openRecovered(copy, saved, false); });
    for (const QString& title : appeared)
        EXPECT_TRUE(title.startsWith(QStringLiteral("first_hour"))) << "the engine showed: " << title.toStdString();
    EXPECT_EQ(restored->fullName(), saved);
    EXPECT_TRUE(restored->saved());
    EXPECT_TRUE(xl::frames::title(xl::workbookWindow(*restored).hwnd()).startsWith(QStringLiteral("first_hour")));
    EXPECT_EQ(app->workbooks().count(), 1);

    // The engine's own name and Save are the file's.
    const QDateTime written = QFileInfo(saved).lastModified();
    restored->vbProject().vbComponents().add().codeModule().addFromString(
        QStringLiteral("Function Where()\n    Range(\"A2\").Value = \"again\"\n    ThisWorkbook.Save\n"
                       "    Where = ThisWorkbook.Name\nEnd Function\n"));
    EXPECT_EQ(app->run(QStringLiteral("Where")).toString(), QStringLiteral("first_hour.xlsx"));
    EXPECT_GT(QFileInfo(saved).lastModified(), written);
}

} // namespace
