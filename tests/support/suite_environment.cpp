/*
 * Gives the run one scratch folder and points the program's global paths into it. SetUp fills
 * those globals and starts the log, and TearDown drops the translator and the folder. The log
 * helpers find their file through the same folder, so they work only between the two, while the
 * helpers that read, write and copy files take any path.
 */
#include "support/suite_environment.h"

#include "app_config/data_home.h"
#include "app_config/environment.h"
#include "app_config/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace orv::test
{

namespace
{

// Owned from SetUp to TearDown; the folder on disk is deleted along with it.
std::unique_ptr<QTemporaryDir> scratch;

const QTemporaryDir& scratch_dir()
{
    // Null before SetUp, after TearDown and in an executable that registered nothing. Throwing
    // makes such a call fail with a message instead of dereferencing null.
    if (!scratch)
        throw std::logic_error("the test executable registered no suite environment");
    return *scratch;
}

class SuiteEnvironment : public ::testing::Environment
{
  public:
    explicit SuiteEnvironment(const EnvironmentOptions& options) : options_(options) {}

    void SetUp() override
    {
        scratch = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(scratch->isValid());
        // Set before load_environment(), so that a load which reads the variable already finds the
        // scratch folder.
        qputenv(HOME_VARIABLE, QFile::encodeName(scratch->path()));
        load_environment();
        QDir().mkpath(CONFIG_FOLDER);
        TMP_FOLDER = scratch->filePath(QStringLiteral("tmp"));
        QDir().mkpath(TMP_FOLDER);
        // The registry stand-in writes here, never into the user's own file.
        qputenv("ORV_REGISTRY_FILE", scratch->filePath(QStringLiteral("registry.json")).toLocal8Bit());
        // Comes after load_environment(), so that these paths are the ones left in place.
        if (options_.config_folder) {
            use_config_folder(scratch->path());
            MACHINE_ID = QStringLiteral("machine-under-test");
        }
        LOG_FILE = log_path();
        setupLogger(LOG_FILE);
        if (options_.translator) {
            translator_ = std::make_unique<QTranslator>();
            ASSERT_TRUE(translator_->load(SYS_RESOURCES_LANG_PATH + QStringLiteral("/translate_en.qm")))
                << "the English translation is missing from " << SYS_RESOURCES_LANG_PATH.toStdString();
            QCoreApplication::installTranslator(translator_.get());
        }
    }

    void TearDown() override
    {
        // The application has to let go of the translator before it is destroyed. The pointer is
        // null when the option is off or SetUp stopped early.
        if (translator_)
            QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
        scratch.reset();
    }

  private:
    EnvironmentOptions options_;
    std::unique_ptr<QTranslator> translator_;
};

} // namespace

// GoogleTest takes ownership of the environment and deletes it, so nothing here keeps the pointer.
bool use_suite_environment(const EnvironmentOptions& options)
{
    ::testing::AddGlobalTestEnvironment(new SuiteEnvironment(options));
    return true;
}

QString scratch_folder()
{
    return scratch_dir().path();
}

QString log_path()
{
    return scratch_dir().filePath(QStringLiteral("application.log"));
}

qint64 log_size()
{
    // A new QFileInfo for each call avoids a cached size. A log that does not exist yet counts as
    // 0.
    return QFileInfo(log_path()).size();
}

QString log_since(qint64 offset)
{
    QFile file(log_path());
    // The offset counts bytes, not characters: with log_size() at 120 before an action,
    // log_since(120) returns what the action wrote.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return QString::fromUtf8(file.readAll());
}

void use_config_folder(const QString& base)
{
    ENV = QStringLiteral("dev");
    DATA_DIR = base;
    DEFAULTS_FILE = path_join(base, QStringLiteral("defaults/config.json"));
    CONFIG_FOLDER = path_join(DATA_DIR, QStringLiteral("conf/"));
    CONFIG_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.json"));
    CONFIG_ENCRYPTED_FILE = path_join(CONFIG_FOLDER, QStringLiteral("config.enc"));
    TOKEN_FILE = path_join(CONFIG_FOLDER, QStringLiteral("token.json"));
    BOOKMARKS_FILE = path_join(CONFIG_FOLDER, QStringLiteral("bookmarks.json"));
    QDir().mkpath(CONFIG_FOLDER);
}

QByteArray read_file(const QString& path)
{
    QFile file(path);
    // An empty file and an unreadable one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_file(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion leaves only this function; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QString copy_test_workbook(const QString& workbook, const QString& folder, const QString& copy_name)
{
    const QString target = QDir(folder).filePath(copy_name.isEmpty() ? workbook : copy_name);
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    if (!QFile::copy(QStringLiteral(ORV_TEST_DATA_DIR "/workbooks/") + workbook, target))
        ADD_FAILURE() << "no test workbook " << workbook.toStdString();
    // The copy inherits the source's permissions, and a read-only source would leave a workbook
    // that the test cannot change.
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

} // namespace orv::test
