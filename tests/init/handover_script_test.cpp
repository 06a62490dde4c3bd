// The hand-over script: its text against a fixture, and real runs of it on a
// scratch installation.
#include "tool/init/handover_script.h"

#include "service/service_fixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace orv::test
{
namespace
{

TEST(HandoverScript, MatchesTheFixture)
{
    const HandoverPaths paths{QStringLiteral("/opt/orv/update.log"),
                              QStringLiteral("/opt/orv/temp_update"),
                              QStringLiteral("/opt/orv/backup_update"),
                              QStringLiteral("/opt/orv"),
                              QStringLiteral("orvantel"),
                              4242,
                              120};
    EXPECT_EQ(handover_script_text(paths).toStdString(),
              read_file(QStringLiteral(ORV_TEST_DATA_DIR "/init/handover_script.sh")).toStdString());
}

TEST(HandoverScript, QuotesPathsWhateverTheyHold)
{
    EXPECT_EQ(shell_quote(QStringLiteral("/a b/it's $(x)")), QStringLiteral("'/a b/it'\\''s $(x)'"));
}

class HandoverRun : public testing::Test
{
  protected:
    void SetUp() override
    {
        // A path with a space and a quote, as an installation folder may have.
        root_ = dir_.filePath(QStringLiteral("Program Files/it's"));
        app_ = root_ + QStringLiteral("/app");
        write_file(app_ + QStringLiteral("/data.txt"), "old data");
        write_file(app_ + QStringLiteral("/kept.txt"), "kept");
        // The restarted program leaves a mark.
        write_file(app_ + QStringLiteral("/orvantel"), "#!/bin/sh\necho restarted > restarted.txt\n");
        QFile::setPermissions(app_ + QStringLiteral("/orvantel"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        write_file(root_ + QStringLiteral("/temp_update/data.txt"), "new data");
        write_file(root_ + QStringLiteral("/temp_update/sub/new.txt"), "new file");
        write_file(root_ + QStringLiteral("/backup_update/data.txt"), "old data");
    }

    // Runs the script to its end (the restart goes on in the background).
    int run(qint64 pid, int limit)
    {
        const QString script = root_ + QStringLiteral("/update.sh");
        write_file(script, handover_script_text({root_ + QStringLiteral("/update.log"),
                                                 root_ + QStringLiteral("/temp_update"),
                                                 root_ + QStringLiteral("/backup_update"), app_,
                                                 QStringLiteral("orvantel"), pid, limit})
                               .toUtf8());
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {script});
        EXPECT_TRUE(shell.waitForFinished(30000));
        return shell.exitCode();
    }

    QString app_file(const char* name) const { return QString::fromUtf8(read_file(app_ + '/' + name)); }

    QTemporaryDir dir_;
    QString root_;
    QString app_;
};

TEST_F(HandoverRun, WaitsForTheProgramThenReplacesAndRestarts)
{
    // Detached, so that it is reaped as soon as it ends, as the program is.
    qint64 program = 0;
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("2")}, {}, &program));
    EXPECT_EQ(run(program, 20), 0);

    EXPECT_EQ(app_file("data.txt"), QStringLiteral("new data"));
    EXPECT_EQ(app_file("sub/new.txt"), QStringLiteral("new file"));
    EXPECT_EQ(app_file("kept.txt"), QStringLiteral("kept"));
    EXPECT_FALSE(QFile::exists(root_ + QStringLiteral("/temp_update")));
    EXPECT_FALSE(QFile::exists(root_ + QStringLiteral("/backup_update")));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(app_ + QStringLiteral("/restarted.txt")), 10000);
    const QString log = QString::fromUtf8(read_file(root_ + QStringLiteral("/update.log")));
    EXPECT_TRUE(log.contains(QStringLiteral("App still running, waiting...")));
    EXPECT_TRUE(log.contains(QStringLiteral("Restart App...")));
}

TEST_F(HandoverRun, GivesUpWhenTheProgramDoesNotEndInTime)
{
    // This test's own process does not end while the script waits.
    EXPECT_EQ(run(QCoreApplication::applicationPid(), 1), 1);
    EXPECT_EQ(app_file("data.txt"), QStringLiteral("old data"));
    EXPECT_TRUE(QFile::exists(root_ + QStringLiteral("/temp_update")));
    EXPECT_FALSE(QFile::exists(app_ + QStringLiteral("/restarted.txt")));
    EXPECT_TRUE(read_file(root_ + QStringLiteral("/update.log")).contains("update abandoned"));
}

} // namespace
} // namespace orv::test
