// Machine identity: the system query per platform (with stand-in programs that
// count their runs), keeping only non-empty answers, the fallback, bounded
// queries, and the identity the configuration key is pinned to.
#include "config/config_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace orv::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class MachineId : public ConfigFixture {
protected:
    // A stand-in program: records each start (with its arguments) and runs body.
    QString stand_in(const QString& name, const QByteArray& body)
    {
        runs_file_ = path(QStringLiteral("runs.txt"));
        const QString program = path(name);
        write_file(program, "#!/bin/sh\necho \"$@\" >> '" + runs_file_.toUtf8() + "'\n" + body + "\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }

    int runs() const { return int(read_file(runs_file_).count('\n')); }

    void use_query(const QString& os, const QString& program = {}, int timeout_ms = 2000)
    {
        MachineIdQuery query;
        query.os_type = os;
        query.machine_id_file = identity_file_;
        query.powershell = program;
        query.ioreg = program;
        query.timeout_ms = timeout_ms;
        set_machine_id_query(query);
    }

    OptString query(std::string& output)
    {
        testing::internal::CaptureStdout();
        OptString id = get_stable_machine_id();
        output = testing::internal::GetCapturedStdout();
        return id;
    }

    static bool is_fallback(const OptString& id)
    {
        return id && QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(*id).hasMatch()
               && *id == get_unique_machine_id();
    }

    QString runs_file_;
};

TEST_F(MachineId, LinuxReadsTrimmedFileAndKeepsIt)
{
    std::string output;
    EXPECT_EQ(query(output), QStringLiteral("machine-one"));
    QFile::remove(identity_file_);
    EXPECT_EQ(query(output), QStringLiteral("machine-one"));
    EXPECT_EQ(output, "");
}

TEST_F(MachineId, LinuxWithoutFileFallsBackAndTriesAgainLater)
{
    QFile::remove(identity_file_);
    std::string output;
    EXPECT_TRUE(is_fallback(query(output)));
    EXPECT_THAT(output, StartsWith("Failed to get stable machine ID due to "));
    EXPECT_THAT(output, HasSubstr(", using unique ID instead.\n"));

    write_file(identity_file_, "later-id\n");
    EXPECT_EQ(query(output), QStringLiteral("later-id"));
}

TEST_F(MachineId, EmptyAnswerIsReturnedButNotKept)
{
    write_file(identity_file_, " \n\t");
    std::string output;
    EXPECT_EQ(query(output), QString());
    write_file(identity_file_, "filled\n");
    EXPECT_EQ(query(output), QStringLiteral("filled"));
}

TEST_F(MachineId, WindowsQueryRunsOncePerProcessWhenItAnswers)
{
    use_query(QStringLiteral("Windows"), stand_in(QStringLiteral("powershell"), "echo '  UUID-1234  '"));
    std::string output;
    EXPECT_EQ(query(output), QStringLiteral("UUID-1234"));
    EXPECT_EQ(query(output), QStringLiteral("UUID-1234"));
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(read_file(runs_file_), "-Command (Get-CimInstance Win32_ComputerSystemProduct).UUID\n");
}

TEST_F(MachineId, WindowsWhiteSpaceAnswerRunsTheQueryAgain)
{
    use_query(QStringLiteral("Windows"), stand_in(QStringLiteral("powershell"), "echo '   '"));
    std::string output;
    EXPECT_EQ(query(output), QString());
    EXPECT_EQ(query(output), QString());
    EXPECT_EQ(runs(), 2);
}

TEST_F(MachineId, FailingQueriesFallBack)
{
    struct Case {
        const char* name;
        QByteArray body;
        int timeout_ms;
        const char* reason;
    };
    const Case cases[] = {
        {"non-zero exit", "exit 3", 2000, "non-zero exit status 3"},
        {"not UTF-8", "printf '\\377\\376'", 2000, "not valid UTF-8"},
        {"hangs", "exec sleep 5", 200, "did not answer within 200 ms"},
    };
    for (const Case& c : cases) {
        use_query(QStringLiteral("Windows"), stand_in(QStringLiteral("powershell"), c.body), c.timeout_ms);
        std::string output;
        EXPECT_TRUE(is_fallback(query(output))) << c.name;
        EXPECT_THAT(output, HasSubstr(c.reason)) << c.name;
    }
    use_query(QStringLiteral("Windows"), path(QStringLiteral("no-such-program")));
    std::string output;
    EXPECT_TRUE(is_fallback(query(output)));
    EXPECT_THAT(output, StartsWith("Failed to get stable machine ID due to cannot start "));
}

TEST_F(MachineId, MacReadsTheQuotedPlatformUuid)
{
    use_query(QStringLiteral("Darwin"),
              stand_in(QStringLiteral("ioreg"), "printf '+-o Root\\r\\n  \"IOPlatformSerialNumber\" = \"C02\"\\r\\n"
                                                "  \"IOPlatformUUID\" = \"ABCD-EF01\"\\r\\n'"));
    std::string output;
    EXPECT_EQ(query(output), QStringLiteral("ABCD-EF01"));
    EXPECT_EQ(read_file(runs_file_), "-rd1 -c IOPlatformExpertDevice\n");
}

TEST_F(MachineId, MacWithoutIdentityLineGivesNoneAndMalformedLineFallsBack)
{
    use_query(QStringLiteral("Darwin"), stand_in(QStringLiteral("ioreg"), "echo 'nothing here'"));
    std::string output;
    EXPECT_EQ(query(output), std::nullopt);
    EXPECT_EQ(output, "");

    use_query(QStringLiteral("Darwin"), stand_in(QStringLiteral("ioreg"), "echo 'IOPlatformUUID = bare'"));
    EXPECT_TRUE(is_fallback(query(output)));
}

TEST_F(MachineId, UnsupportedSystemGivesNone)
{
    use_query(QStringLiteral("Plan9"), stand_in(QStringLiteral("powershell"), "echo x"));
    std::string output;
    EXPECT_EQ(query(output), std::nullopt);
    EXPECT_EQ(runs(), 0);
}

TEST_F(MachineId, FallbackIsStableHex)
{
    const QString first = get_unique_machine_id();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(first).hasMatch());
    EXPECT_EQ(get_unique_machine_id(), first);
}

TEST_F(MachineId, ConfigurationIdentityIsPinnedForTheProcess)
{
    // A first query that fails pins the fallback; a later answer does not switch the key.
    QFile::remove(identity_file_);
    testing::internal::CaptureStdout();
    const QString pinned = get_config_machine_id();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(pinned, get_unique_machine_id());
    write_file(identity_file_, "now-answering\n");
    EXPECT_EQ(get_stable_machine_id(), QStringLiteral("now-answering"));
    EXPECT_EQ(get_config_machine_id(), pinned);
}

TEST_F(MachineId, EmptyIdentityNeverKeysTheConfiguration)
{
    write_file(identity_file_, "\n");
    EXPECT_EQ(get_config_machine_id(), get_unique_machine_id());
    write_file(identity_file_, "later\n");
    EXPECT_EQ(get_config_machine_id(), get_unique_machine_id());
}

TEST_F(MachineId, NoIdentityAtAllIsAnError)
{
    use_query(QStringLiteral("Plan9"));
    EXPECT_THROW(get_config_machine_id(), std::runtime_error);
}

TEST_F(MachineId, MaskShowsOnlyTheFirstCharacters)
{
    EXPECT_EQ(mask_machine_id(QStringLiteral("3d12abcdef")), QStringLiteral("3d12****"));
    EXPECT_EQ(mask_machine_id(std::nullopt), QStringLiteral("None"));
}

} // namespace
} // namespace orv::test
