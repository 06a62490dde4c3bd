// The unhandled-failure hook in a child process: the box, the log entry, the
// report the stand-in receives, and exit code 1, whatever step fails.
#include "service/service_fixture.h"
#include "tool/init/failure_hook.h"

#include <QProcess>

#include <stdexcept>

namespace orv::test
{
namespace
{

// The exit code means something only when the status is NormalExit; after a crash the status is
// what to check.
struct ChildRun {
    int exit_code = -1;
    QProcess::ExitStatus status = QProcess::NormalExit;
    QString output;
    QString log;
};

// The hook ends the program it runs in, so each case needs a process of its own; in this one it
// would take the test runner along.
class FailureHookTest : public ServiceFixture
{
  protected:
    ChildRun run_child(const QString& kind)
    {
        const QString log = dir_.filePath(QStringLiteral("child.log"));
        QProcess child;
        // The child expects exactly these three arguments in this order and returns 2 for any
        // other number, which the checks for 1 tell apart from the hook's exit.
        child.start(QStringLiteral(ORV_FAILURE_CHILD), {base(), log, kind});
        // The child closes its own message boxes, so it ends without a user. The check is
        // non-fatal because a fatal one cannot be used in a function that returns a value.
        EXPECT_TRUE(child.waitForFinished(60000)) << text(kind);
        // The log is read after the child has ended, so its last entries are included.
        return {child.exitCode(), child.exitStatus(), QString::fromUtf8(child.readAllStandardOutput()),
                QString::fromUtf8(read_file(log))};
    }
};

struct HookCase {
    const char* kind;
    const char* failure; // the kind and message the text must carry
    bool logged;         // whether the log file can take it
};

class FailureHookCases : public FailureHookTest, public testing::WithParamInterface<HookCase>
{
};

TEST_P(FailureHookCases, ShowsTheBoxLogsReportsAndExitsWithOne)
{
    const HookCase c = GetParam();
    const ChildRun run = run_child(QString::fromLatin1(c.kind));

    EXPECT_EQ(run.status, QProcess::NormalExit);
    EXPECT_EQ(run.exit_code, 1) << text(run.output);
    // The child prints a box's title and text in this form just before closing it.
    EXPECT_TRUE(run.output.contains(QStringLiteral("BOX: App Failure | system_error"))) << text(run.output);

    const auto reports = standin_->requests_to("/app/report-failure");
    // Exactly one report is expected, and the check is fatal because the next line reads the first
    // element.
    ASSERT_EQ(reports.size(), 1u) << text(run.output) << text(run.log);
    const Json body = Json::parse(reports[0].body);
    const QString reported = QString::fromStdString(body["error_message"].get<std::string>());
    EXPECT_TRUE(reported.contains(QString::fromLatin1(c.failure))) << text(reported);
    if (c.logged) {
        // Appended unchanged, without a line prefix, before the report took the log's tail.
        EXPECT_TRUE(run.log.contains(QLatin1Char('\n') + reported + QLatin1Char('\n'))) << text(run.log);
        // The report carries the log's tail, so finding the failure there shows the entry was
        // written before the report was put together.
        EXPECT_TRUE(QString::fromStdString(body["log_content"].get<std::string>()).contains(reported));
    } else {
        // The child moves its log to a path that cannot be written after its first line, so this
        // file exists but holds nothing of the failure. The box, the report and the exit code are
        // still required above.
        EXPECT_FALSE(run.log.contains(QString::fromLatin1(c.failure)));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, FailureHookCases,
                         testing::Values(HookCase{"event", "std::runtime_error: boom in a slot", true},
                                         HookCase{"pool", "std::logic_error: boom in a task", true},
                                         // A failing step does not keep the program alive.
                                         HookCase{"unwritable-log", "std::runtime_error: boom in a slot",
                                                  false}));

TEST_F(FailureHookTest, ANestedFailureShowsTheFirstFailureBeforeTheOne)
{
    const ChildRun run = run_child(QStringLiteral("nested"));
    EXPECT_EQ(run.exit_code, 1);
    const qsizetype first = run.log.indexOf(QStringLiteral("std::out_of_range: the first failure"));
    const qsizetype during = run.log.indexOf(QStringLiteral("During handling of the above failure"));
    const qsizetype outer = run.log.indexOf(QStringLiteral("boom while handling"));
    // indexOf gives -1 for a missing text, so these three checks together prove that all the parts
    // are present as well as their order: first failure, separator, later failure.
    EXPECT_GE(first, 0) << text(run.log);
    EXPECT_LT(first, during);
    EXPECT_LT(during, outer);
    // The child throws from a single-shot timer, so the event named is Timer.
    EXPECT_TRUE(run.log.contains(QStringLiteral("Unhandled failure in the handler of event Timer")));
}

TEST_F(FailureHookTest, ADevelopmentRunKeepsThePlatformsHandling)
{
    const ChildRun run = run_child(QStringLiteral("dev"));
    // With no hook installed the exception ends in std::terminate, whose abort QProcess reports as
    // a crash.
    EXPECT_EQ(run.status, QProcess::CrashExit);
    EXPECT_FALSE(run.output.contains(QStringLiteral("BOX:")));
    EXPECT_TRUE(standin_->requests_to("/app/report-failure").empty());
}

TEST_F(FailureHookTest, AnUnreachableServiceStillEndsWithOne)
{
    // Stopped before the child starts, so the report has nowhere to go; the log entry and the exit
    // code must not depend on it.
    standin_->stop();
    const ChildRun run = run_child(QStringLiteral("event"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.log.contains(QStringLiteral("boom in a slot")));
}

TEST(FailureText, NamesWhereTheKindAndTheMessage)
{
    const QString text =
        failure_text(std::make_exception_ptr(std::invalid_argument("bad")), QStringLiteral("here"));
    EXPECT_EQ(text, QStringLiteral("Unhandled failure here:\nstd::invalid_argument: bad"));
    // Anything can be thrown, and an int has no what(), so the text falls back to the type's name
    // and a fixed note.
    EXPECT_EQ(failure_text(std::make_exception_ptr(42), QStringLiteral("there")),
              QStringLiteral("Unhandled failure there:\nint: (no message)"));
}

} // namespace
} // namespace orv::test
