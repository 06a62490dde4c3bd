// The programs as a user runs them: with a data folder of their own they
// write there and only read the shipped defaults, and a closed standard
// output makes their writes fail instead of ending them by SIGPIPE.
#include "support/suite_environment.h"

#include "app_config/config_files.h"
#include "app_config/environment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::test
{
namespace
{

const QString SHIPPED_DEFAULTS = QStringLiteral(ORV_PACKAGE_DIR "/conf/config.json");

// Runs the program with its standard output a pipe nobody reads (the reading
// end closed before it starts) and SIGPIPE at its default; the wait status.
int run_with_closed_output(const std::vector<std::string>& args)
{
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    ::close(ends[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGPIPE, SIG_DFL); // an ignored signal would stay ignored across exec
        dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    ::close(ends[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(ProgramsWithClosedOutput, EndNormallyInsteadOfBySigpipe)
{
    const std::vector<std::vector<std::string>> runs = {
        {ORV_CLI_EXE, "--help"},
        {ORV_HEADLESS_EXE, "--help"},
        {ORV_HEADLESS_OLD_EXE, "--help"},
        {ORV_DEVCONSOLE_EXE, "show-config"},
    };
    for (const auto& run : runs) {
        const int status = run_with_closed_output(run);
        EXPECT_FALSE(WIFSIGNALED(status)) << run[0] << " ended by signal " << WTERMSIG(status);
        EXPECT_TRUE(WIFEXITED(status)) << run[0];
    }
}

class ProgramHome : public testing::Test
{
  protected:
    // Runs the developer console with --home and `input` on its standard input.
    QString devconsole(const QStringList& args, const QByteArray& input = {})
    {
        QProcess process;
        process.setProgram(QStringLiteral(ORV_DEVCONSOLE_EXE));
        process.setArguments(QStringList{QStringLiteral("--home"), home.path()} + args);
        process.start();
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir home;
};

TEST_F(ProgramHome, HeadlessCallersReachOnlyTheEncryptedFileOfTheHome)
{
    const QByteArray shipped = read_file(SHIPPED_DEFAULTS);
    const QDateTime changed = QFileInfo(SHIPPED_DEFAULTS).lastModified();
    const QByteArray callers = R"([{"name": "crm", "api_key": "key-crm-123",
                                    "callback_secret": "hook-secret-456",
                                    "callback_prefixes": ["https://crm.example.com/hooks/"]}])";
    const QString saved = devconsole({QStringLiteral("set-config"), QStringLiteral("headless"),
                                      QStringLiteral("callers")},
                                     callers);
    EXPECT_TRUE(saved.contains(QStringLiteral("Saved headless/callers"))) << saved.toStdString();

    // The shipped defaults were only read.
    EXPECT_EQ(read_file(SHIPPED_DEFAULTS), shipped);
    EXPECT_EQ(QFileInfo(SHIPPED_DEFAULTS).lastModified(), changed);

    // The home holds the configuration: the plain file without the secrets,
    // the encrypted one (this machine's key) with them, and the defaults.
    const QString plain = home.filePath(QStringLiteral("conf/config.json"));
    const QString encrypted = home.filePath(QStringLiteral("conf/config.enc"));
    ASSERT_TRUE(QFileInfo::exists(plain));
    for (const char* secret : {"key-crm-123", "hook-secret-456"}) {
        EXPECT_FALSE(read_file(plain).contains(secret)) << secret;
        EXPECT_FALSE(read_file(encrypted).contains(secret)) << secret;
    }
    const Json document = decrypt_config(QString::fromLatin1(read_file(encrypted)));
    EXPECT_EQ(document["config"]["headless"]["callers"], Json::parse(callers.toStdString()));
    EXPECT_EQ(document["config"]["file"]["tmp_folder"], "tmp");
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("tmp"))).isDir());

    // The account's password goes the same way; the listing masks both.
    devconsole({QStringLiteral("set-config"), QStringLiteral("app/profile"), QStringLiteral("password")},
               "\"Passw0rd-789\"");
    const QString shown = devconsole({QStringLiteral("show-config")});
    EXPECT_TRUE(shown.contains(QStringLiteral("Data folder: ") + home.path())) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\"callers\": \"******\""))) << shown.toStdString();
    for (const char* secret : {"key-crm-123", "hook-secret-456", "Passw0rd-789"})
        EXPECT_FALSE(shown.contains(QString::fromLatin1(secret))) << secret;
    EXPECT_FALSE(read_file(plain).contains("Passw0rd-789"));
    EXPECT_EQ(decrypt_config(QString::fromLatin1(read_file(encrypted)))["config"]["app"]["profile"]["password"],
              "Passw0rd-789");
}

TEST_F(ProgramHome, ValueThatIsNotJsonChangesNothing)
{
    QProcess process;
    process.start(QStringLiteral(ORV_DEVCONSOLE_EXE),
                  {QStringLiteral("--home"), home.path(), QStringLiteral("set-config"), QStringLiteral("app/profile"),
                   QStringLiteral("password")});
    process.write("Passw0rd without quotes");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains("not JSON"));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("conf/config.enc"))));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("conf/config.json"))));
}

} // namespace
} // namespace orv::test
