// The data folder: where it is, what a program's start takes from its
// arguments, and that a start reads the shipped defaults without ever writing
// them, keeping everything it writes in the data folder.
#include "config/config_fixture.h"

#include "app_config/config_files.h"
#include "app_config/config_init.h"
#include "app_config/config_tree.h"
#include "app_config/data_home.h"
#include "app_config/program_start.h"

#include <QDateTime>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

#include <gtest/gtest.h>

#include <vector>

namespace orv::test
{
namespace
{

// Restores ORVANTEL_HOME when it goes.
class HomeVariable
{
  public:
    // Must be created before the test first changes the variable, since it saves the value found
    // at that moment.
    HomeVariable() : saved_(qgetenv(HOME_VARIABLE)) {}
    // Being a destructor, this also runs when a failed ASSERT leaves the test early.
    ~HomeVariable() { qputenv(HOME_VARIABLE, saved_); }

  private:
    QByteArray saved_;
};

TEST(DataHome, NamedFolderOrThePlatformsPerUserFolder)
{
    const HomeVariable restore;
    // A relative name is resolved against the current folder and its ".." is worked out:
    // "relative/home/../data" becomes "relative/data".
    qputenv(HOME_VARIABLE, "relative/home/../data");
    EXPECT_EQ(data_home(), QDir::current().absoluteFilePath(QStringLiteral("relative/data")));
    // The trailing slash is dropped, so paths built from the result do not get a double one.
    qputenv(HOME_VARIABLE, "/srv/orvantel/");
    EXPECT_EQ(data_home(), QStringLiteral("/srv/orvantel"));
    qunsetenv(HOME_VARIABLE);
    EXPECT_EQ(data_home(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/orvantel"));
}

// start_program() takes "--home" and its value out of argc and argv, stores the folder in the
// environment variable and returns false when the value is missing.
TEST(ProgramStart, TakesTheHomeOutOfTheArguments)
{
    struct Case {
        std::vector<const char*> args;
        bool accepted;
        // Stays empty for refused cases, where the remaining arguments are not checked.
        std::vector<const char*> left;
        const char* home; // ORVANTEL_HOME afterwards
    };
    // Kept in a variable of its own because the table below holds a pointer into its bytes.
    const QByteArray relative = QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("rel")));
    // Both spellings are taken wherever they stand among the options. "--homework" shows that the
    // name must match as a whole, and a lone "--" ends the search, so a "--home" after it stays.
    const Case cases[] = {
        {{"prog", "--home", "/h/one", "--port", "1"}, true, {"prog", "--port", "1"}, "/h/one"},
        {{"prog", "--worker", "--home=/h/two"}, true, {"prog", "--worker"}, "/h/two"},
        {{"prog", "--home", "rel"}, true, {"prog"}, relative.constData()},
        {{"prog", "--homework", "x", "--", "--home", "/h/three"},
         true,
         {"prog", "--homework", "x", "--", "--home", "/h/three"},
         "unchanged"},
        {{"prog", "--home"}, false, {}, "unchanged"},
        {{"prog", "--home="}, false, {}, "unchanged"},
    };
    for (const Case& c : cases) {
        const HomeVariable restore;
        // A marker value: finding it afterwards shows that the call did not touch the variable.
        qputenv(HOME_VARIABLE, "unchanged");
        // The call shortens the array in place, so each case gets an array of its own.
        std::vector<char*> argv;
        for (const char* arg : c.args)
            argv.push_back(const_cast<char*>(arg));
        // By convention argv ends with a null pointer that argc does not count.
        argv.push_back(nullptr);
        int argc = int(c.args.size());
        const std::string what = c.args.back();
        testing::internal::CaptureStderr();
        ASSERT_EQ(start_program(argc, argv.data()), c.accepted) << what;
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(qgetenv(HOME_VARIABLE), QByteArray(c.home)) << what;
        if (!c.accepted)
            continue;
        ASSERT_EQ(argc, int(c.left.size())) << what;
        for (int i = 0; i < argc; ++i)
            EXPECT_STREQ(argv[i], c.left[i]) << what;
        // The closing null pointer has to move forward with the shortened list, because code may
        // walk argv up to it and ignore argc.
        EXPECT_EQ(argv[argc], nullptr) << what;
    }
}

// A closed pipe or socket makes a write fail where it happens; the process goes on.
TEST(ProgramStart, AWriteToAClosedPipeFailsInsteadOfEndingTheProcess)
{
    // By default this signal ends the process, so the checks below pass only if start_program()
    // changes that.
    std::signal(SIGPIPE, SIG_DFL); // the test executables ignore it too
    char name[] = "prog";
    char* argv[] = {name, nullptr};
    int argc = 1;
    ASSERT_TRUE(start_program(argc, argv));
    struct sigaction now {
    };
    // With no new action given, sigaction() only reports the current one.
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ::close(ends[0]);
    // Cleared so that the error checked below comes from this write and not from an earlier call.
    errno = 0;
    EXPECT_EQ(::write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[1]);
}

TEST(ConfigTree, FillMissingAddsOnlyWhatTheTreeLacks)
{
    struct Case {
        const char* tree;
        const char* defaults;
        const char* expected;
    };
    // Maps are merged level by level and the tree's own values win: "b" gets "c" after its "d",
    // and "a" stays 5. Null and an empty list count as present. Where one side has a map and the
    // other a number, the tree's side stays untouched.
    const Case cases[] = {
        {R"({})", R"({"a": 1, "b": {"c": 2}})", R"({"a": 1, "b": {"c": 2}})"},
        {R"({"b": {"d": 3}, "a": 5})", R"({"a": 1, "b": {"c": 2}})", R"({"b": {"d": 3, "c": 2}, "a": 5})"},
        {R"({"a": null, "b": []})", R"({"a": 1, "b": [1, 2]})", R"({"a": null, "b": []})"},
        {R"({"a": 7})", R"({"a": {"c": 2}})", R"({"a": 7})"},
        {R"({"a": {"c": 2}})", R"({"a": 7})", R"({"a": {"c": 2}})"},
    };
    for (const Case& c : cases) {
        Json tree = Json::parse(c.tree);
        fill_missing(tree, Json::parse(c.defaults));
        // Comparing the text also checks the key order, so added keys must come after the existing
        // ones.
        EXPECT_EQ(tree.dump(), Json::parse(c.expected).dump()) << c.tree << " + " << c.defaults;
    }
}

// Starts the program from an empty data folder "home" with read-only defaults in a separate
// "program" folder. Tests can then tell what a start reads from one and writes to the other.
class DataFolderStart : public ConfigFixture
{
  protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        // Development mode is set explicitly because saves then write both the plain and the
        // encrypted file.
        set_production(false);
        // A fresh data folder: nothing made in it yet.
        DATA_DIR = path(QStringLiteral("home"));
        // The base set-up pointed these paths at the temporary folder itself, so each one is set
        // again to follow the moved DATA_DIR.
        CONFIG_FOLDER = path_join(DATA_DIR, QStringLiteral("conf/"));
        CONFIG_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.json"));
        CONFIG_ENCRYPTED_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.enc"));
        DEFAULTS_FILE = path(QStringLiteral("program/conf/config.json"));
        write_file(DEFAULTS_FILE, QByteArray::fromStdString(Json{{"config", defaults}}.dump(4)));
        // Read-only, as an installed file may be; a start has to manage without write access to
        // it.
        QFile(DEFAULTS_FILE).setPermissions(QFileDevice::ReadOwner);
    }

    // Unlike its namesake in the initialisation tests, this writes no configuration file first, so
    // a first start finds nothing but the defaults.
    void run_init()
    {
        testing::internal::CaptureStdout();
        init();
        testing::internal::GetCapturedStdout();
    }

    Json defaults = Json::parse(R"({
        "file": {"tmp_folder": "tmp"},
        "app": {"env": {"region": "chn"}, "profile": {"lang": "zh", "region": "CN"}},
        "service": {"url": "http://127.0.0.1:8765/", "timeout": 120}
    })");
};

TEST_F(DataFolderStart, FirstStartTakesTheDefaultsAndWritesOnlyInTheDataFolder)
{
    const QByteArray shipped = read_file(DEFAULTS_FILE);
    run_init();
    // The data folder holds no configuration yet, so the tree equals the defaults with nothing
    // added.
    EXPECT_EQ(config_snapshot(), defaults);
    EXPECT_EQ(TMP_FOLDER, path_join(DATA_DIR, QStringLiteral("tmp")));
    EXPECT_TRUE(QFileInfo(CONFIG_FOLDER).isDir());

    setConfig("username", "app/profile", "alice");
    setConfig("password", "app/profile", "s3cret");
    saveConfig();
    EXPECT_EQ(read_file(DEFAULTS_FILE), shipped);
    EXPECT_TRUE(QFile::exists(CONFIG_FILE));
    EXPECT_TRUE(QFile::exists(CONFIG_ENCRYPTED_FILE));
    EXPECT_FALSE(read_file(CONFIG_FILE).contains("s3cret"));
    // Hidden entries are listed too, so a lock or temporary file left beside the defaults would
    // show up.
    const QDir program(path(QStringLiteral("program")));
    EXPECT_EQ(program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("conf")});
    EXPECT_EQ(QDir(path(QStringLiteral("program/conf"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("config.json")});
}

TEST_F(DataFolderStart, StoredValuesWinAndNewDefaultsReachAnExistingFolder)
{
    run_init();
    // Differs from the default of 120, so the result after the next start tells which side won.
    setConfig("timeout", "service", 30);
    setConfig("password", "app/profile", "s3cret");
    saveConfig();

    // Added after the save, so the stored files do not know this key and it can only come from the
    // defaults.
    defaults["service"]["timeout_short"] = 15;
    // The set-up made the file read-only, so writing must be allowed before it can be replaced.
    QFile(DEFAULTS_FILE).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    write_file(DEFAULTS_FILE, QByteArray::fromStdString(Json{{"config", defaults}}.dump()));
    run_init();
    EXPECT_EQ(getConfig("timeout", "service"), 30);
    EXPECT_EQ(getConfig("timeout_short", "service"), 15);
    // The plain file leaves the password out, so this shows that a restart in development mode
    // does not lose it.
    EXPECT_EQ(getConfig("password", "app/profile"), "s3cret");
}

TEST_F(DataFolderStart, ProductionKeepsOnlyTheEncryptedFile)
{
    set_production(true);
    run_init();
    setConfig("username", "app/profile", "alice");
    saveConfig();
    EXPECT_FALSE(QFile::exists(CONFIG_FILE));
    EXPECT_EQ(decrypt_config(QString::fromLatin1(
                  read_file(CONFIG_ENCRYPTED_FILE)))["config"]["app"]["profile"]["username"],
              "alice");
    // With no plain file on disk, the second start has to take the name from the encrypted one.
    run_init();
    EXPECT_EQ(getConfig("username", "app/profile"), "alice");
}

TEST_F(DataFolderStart, RefusesADataFolderInTheProgramsFolder)
{
    BASE_DIR = path(QStringLiteral("program"));
    // The program folder itself, a detour that leads back to it, and a folder below it that does
    // not exist yet.
    for (const char* inside : {"program", "program/conf/..", "program/data"}) {
        DATA_DIR = path(QString::fromLatin1(inside));
        CONFIG_FOLDER = path_join(DATA_DIR, QStringLiteral("conf/"));
        CONFIG_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.json"));
        testing::internal::CaptureStdout();
        EXPECT_THROW(init(), std::runtime_error) << inside;
        testing::internal::GetCapturedStdout();
        // The refusal must come before any folder is made, or a failed start would leave traces
        // among the program's files.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("program/data")))) << inside;
    }
    // The name begins with the same letters as "program", so the check must compare whole folder
    // names and not just leading text.
    DATA_DIR = path(QStringLiteral("program-data")); // beside it is fine
    CONFIG_FOLDER = path_join(DATA_DIR, QStringLiteral("conf/"));
    CONFIG_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.json"));
    EXPECT_NO_THROW(run_init());
}

// The shipped defaults start the program from a fresh data folder and stay as
// they were, down to their time stamp.
TEST_F(DataFolderStart, ShippedDefaultsAreOnlyRead)
{
    // Replaces the small defaults of the set-up with the shipped file, which is why its content
    // and time are recorded before the start.
    DEFAULTS_FILE = QStringLiteral(ORV_PACKAGE_DIR "/conf/config.json");
    const QByteArray shipped = read_file(DEFAULTS_FILE);
    const QDateTime changed = QFileInfo(DEFAULTS_FILE).lastModified();
    run_init();
    setConfig("username", "app/profile", "alice");
    saveConfig();
    EXPECT_EQ(read_file(DEFAULTS_FILE), shipped);
    // Equal bytes alone would not reveal a rewrite with the same content; the time stamp does.
    EXPECT_EQ(QFileInfo(DEFAULTS_FILE).lastModified(), changed);
    // The slash after the folder name keeps a neighbour whose name merely starts the same from
    // passing.
    EXPECT_TRUE(TMP_FOLDER.startsWith(DATA_DIR + QLatin1Char('/')));
    EXPECT_FALSE(read_file(CONFIG_FILE).isEmpty());
}

} // namespace
} // namespace orv::test
