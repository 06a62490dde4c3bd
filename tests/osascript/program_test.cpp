// The script program over the X server: which process is frontmost, bringing
// a process forward, a window's position after it moved, and refusals; the
// window list and parent processes; the bounded wait of the script runner.
#include "platform/osascript/script_runner.h"
#include "platform/osascript/scripts.h"
#include "platform/osascript/window_list.h"
#include "support/xvfb_display.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace orv::test
{
namespace
{

// Starts the script program as a separate process against a virtual X display and compares what it
// prints with what the window list reports. The scripts come from the same builders the back end
// uses, and run_script hands them over with a time limit and returns output, exit code and whether
// the program started or ran out of time. Test windows carry chosen process ids, so one test can
// play several processes. The runner and parent process tests at the end need no display.
const QString kProgram = QStringLiteral(ORV_OSASCRIPT_PROGRAM);
// In milliseconds, as QProcess takes it.
constexpr int kWait = 5000;
// Process ids no real process has here.
constexpr qint64 kOtherPid = 3999001;
// Owns no window in any test, so it stands for a process that cannot be found.
constexpr qint64 kThirdPid = 3999002;

class ScriptProgram : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(use_xvfb_display()) << "Xvfb did not start"; }
};

TEST_F(ScriptProgram, BringsEitherProcessForwardAndReportsItFrontmost)
{
    TestXWindow mine(getpid(), QStringLiteral("mine"), QRect(10, 10, 200, 100));
    TestXWindow other(kOtherPid, QStringLiteral("other"), QRect(300, 10, 200, 100));
    // The ids alternate, so from the second round on the front process really has to change.
    for (const qint64 pid : {kOtherPid, qint64(getpid()), kOtherPid}) {
        const osa::ScriptRun set = osa::run_script(kProgram, osa::set_frontmost_script(pid), kWait);
        EXPECT_TRUE(set.ok()) << set.err.toStdString();
        const osa::ScriptRun front = osa::run_script(kProgram, osa::frontmost_script(), kWait);
        ASSERT_TRUE(front.ok()) << front.err.toStdString();
        EXPECT_EQ(front.out.trimmed().toLongLong(), pid);
        // The process brought forward is also first in the window list.
        const auto list = osa::copy_window_info(osa::kCGWindowListOptionOnScreenOnly);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front().owner_pid, pid);
    }
}

TEST_F(ScriptProgram, SetFrontmostOfAProcessWithoutWindowsFails)
{
    TestXWindow other(kOtherPid, QStringLiteral("other"), QRect(300, 10, 200, 100));
    const osa::ScriptRun set = osa::run_script(kProgram, osa::set_frontmost_script(kThirdPid), kWait);
    // Started together with exit code 1 tells a refusal by the program from a program that could
    // not be launched. Another process has a window open, so the screen is not simply empty.
    EXPECT_TRUE(set.started);
    EXPECT_EQ(set.exit_code, 1);
}

TEST_F(ScriptProgram, WindowPositionFollowsAMovedWindow)
{
    TestXWindow window(kOtherPid, QStringLiteral("moved"), QRect(40, 50, 300, 200));
    ASSERT_TRUE(window.made());
    // The first target is where the window was made, and the last is the corner of the screen. The
    // program prints the second one as "611, 233".
    for (const QPoint& to : {QPoint(40, 50), QPoint(611, 233), QPoint(0, 0)}) {
        window.move(to.x(), to.y());
        const osa::ScriptRun run = osa::run_script(kProgram, osa::window_position_script(kOtherPid), kWait);
        ASSERT_TRUE(run.ok());
        EXPECT_EQ(run.out.trimmed(), QStringLiteral("%1, %2").arg(to.x()).arg(to.y()));
        // Without this flag a list that lacks the window would skip the checks in the loop and
        // still pass.
        bool found = false;
        for (const auto& entry : osa::copy_window_info(osa::kCGWindowListOptionOnScreenOnly))
            if (entry.owner_pid == kOtherPid) {
                ASSERT_TRUE(entry.bounds);
                EXPECT_EQ(entry.bounds->topLeft(), to);
                EXPECT_EQ(entry.name, QStringLiteral("moved"));
                found = true;
            }
        EXPECT_TRUE(found);
    }
    // A process without a window is answered with a sentence on standard output, so a caller has
    // to tell it from a pair of numbers.
    const osa::ScriptRun none = osa::run_script(kProgram, osa::window_position_script(kThirdPid), kWait);
    EXPECT_EQ(none.out.trimmed(), QStringLiteral("No window found for PID %1").arg(kThirdPid));
}

TEST_F(ScriptProgram, RefusesOtherScriptsAndOptionsWithoutActing)
{
    TestXWindow other(kOtherPid, QStringLiteral("other"), QRect(300, 10, 200, 100));
    // In turn: a foreign command, a known script with a line added, an extra language option, a
    // known script without -e, and no arguments at all.
    const struct {
        QStringList arguments;
    } cases[] = {
        {{QStringLiteral("-e"), QStringLiteral("do shell script \"touch /tmp/orv_osa_probe\"")}},
        {{QStringLiteral("-e"), osa::set_frontmost_script(kOtherPid) + QStringLiteral("\nbeep")}},
        {{QStringLiteral("-l"), QStringLiteral("JavaScript"), QStringLiteral("-e"), osa::frontmost_script()}},
        {{osa::frontmost_script()}},
        {{}},
    };
    for (const auto& one : cases) {
        // QProcess is used directly because run_script takes only a script text and leaves no say
        // over the arguments.
        QProcess process;
        process.start(kProgram, one.arguments);
        ASSERT_TRUE(process.waitForFinished(kWait));
        EXPECT_EQ(process.exitCode(), 1) << one.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
    // The file would exist if the shell command of the first case had been carried out.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/orv_osa_probe")));
}

TEST(ScriptRunner, EndsAScriptThatDoesNotFinishInTime)
{
    QTemporaryDir dir;
    const QString slow = dir.filePath(QStringLiteral("slow"));
    QFile file(slow);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // exec replaces the shell with sleep, so ending the one child process ends the wait as well
    // and leaves no sleep behind.
    file.write("#!/bin/sh\nexec sleep 30\n");
    // Closed before the run because Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer timer;
    timer.start();
    const osa::ScriptRun run = osa::run_script(slow, osa::frontmost_script(), 300);
    EXPECT_TRUE(run.timed_out);
    EXPECT_FALSE(run.ok());
    // The limit is 300 ms and the script sleeps for 30 s, so a result within 5 s shows that the
    // runner did not wait for the script.
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST(ScriptRunner, AMissingProgramIsNotAnAnswer)
{
    const osa::ScriptRun run =
        osa::run_script(QStringLiteral("/nonexistent/orvantel-osascript"), osa::frontmost_script(), 1000);
    EXPECT_FALSE(run.started);
    EXPECT_FALSE(run.ok());
}

TEST(ParentProcess, ComesFromProc)
{
    // The system's own answer is the reference. An id without a process, and 0, give no value
    // instead of a made-up parent.
    EXPECT_EQ(osa::parent_pid(getpid()), std::optional<qint64>(getppid()));
    EXPECT_EQ(osa::parent_pid(kThirdPid), std::nullopt);
    EXPECT_EQ(osa::parent_pid(0), std::nullopt);
}

} // namespace
} // namespace orv::test
