// Environment values: path joining, the localized copy of a resource file,
// language names, locale codes and the fixed values set at load.
#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

struct JoinCase {
    const char* base;
    const char* part;
    const char* expected;
};

class PathJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(PathJoin, JoinsLikeAFilePath)
{
    EXPECT_EQ(path_join(QString::fromLatin1(GetParam().base), QString::fromLatin1(GetParam().part)),
              QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, PathJoin,
                         testing::Values(JoinCase{"/base", "conf/", "/base/conf/"},
                                         JoinCase{"/base/conf/", "config.json", "/base/conf/config.json"},
                                         JoinCase{"/base", "/abs/tmp", "/abs/tmp"},
                                         JoinCase{"/base", "", "/base/"}, JoinCase{"", "x", "x"}));

class LocalizedFile : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* folder : {"zh", "pt_BR", "pt", "en"})
            QDir().mkpath(dir_.filePath(QString::fromLatin1(folder)));
        for (const char* file : {"zh/guide.html", "pt/guide.html", "en/guide.html"}) {
            QFile f(dir_.filePath(QString::fromLatin1(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    QString pick(const OptString& locale) { return get_localized_file_path(dir_.path(), "guide.html", locale); }
    QString at(const char* relative) { return dir_.path() + QLatin1Char('/') + QString::fromLatin1(relative); }

    QTemporaryDir dir_;
};

TEST_F(LocalizedFile, PicksLocaleThenLanguageThenEnglish)
{
    EXPECT_EQ(pick(QStringLiteral("zh_CN")), at("zh/guide.html"));
    EXPECT_EQ(pick(QStringLiteral("fr")), at("en/guide.html"));
    EXPECT_EQ(pick(QStringLiteral("pt_BR")), at("pt/guide.html"));
    EXPECT_EQ(get_localized_file_path(dir_.path(), "missing.html", QStringLiteral("zh_CN")),
              at("en/missing.html"));
}

TEST_F(LocalizedFile, DefaultsToTheInterfaceLocale)
{
    const OptString saved = UI_LOCALE;
    UI_LOCALE = QStringLiteral("zh_TW");
    EXPECT_EQ(pick(std::nullopt), at("zh/guide.html"));
    UI_LOCALE = saved;
}

TEST(Environment, LanguageNamesTryOnlyTheExactEntry)
{
    load_environment();
    EXPECT_EQ(get_language("de", "AT"), QStringLiteral("English"));
    EXPECT_EQ(get_language("de"), QStringLiteral("German"));
    EXPECT_EQ(get_language("zh", "CN"), QStringLiteral("Simplified Chinese"));
    EXPECT_EQ(get_language("xx"), QStringLiteral("English"));
    EXPECT_EQ(LANGUAGE_REGIONS.size(), 54);
    int bare = 0;
    for (const QString& code : LANGUAGE_REGIONS.keys())
        bare += code.contains(QLatin1Char('_')) ? 0 : 1;
    EXPECT_EQ(bare, 24);
}

TEST(Environment, LocaleCodesUseUnderscores)
{
    EXPECT_EQ(locale_code(QStringLiteral("zh-CN")), QStringLiteral("zh_CN"));
    EXPECT_EQ(locale_code(QStringLiteral("en_GB")), QStringLiteral("en_GB"));
    EXPECT_EQ(locale_code(QString()), QStringLiteral("en_US"));
    EXPECT_EQ(locale_code(QStringLiteral("C")), QStringLiteral("en_US"));
    EXPECT_FALSE(get_sys_locale().contains(QLatin1Char('-')));
}

TEST(Environment, LoadSetsFixedPathsAndResetsDerivedValues)
{
    TMP_FOLDER = QStringLiteral("/somewhere");
    SERVICE_URL = std::nullopt;
    setConfig("k", "c", 1);
    load_environment();
    EXPECT_EQ(ENV, QStringLiteral("dev"));
    EXPECT_FALSE(is_prd());
    EXPECT_EQ(BASE_DIR, QStringLiteral(ORV_PACKAGE_DIR));
    EXPECT_EQ(get_resource_path(QStringLiteral("x")), BASE_DIR + QStringLiteral("/x"));
    EXPECT_EQ(DEFAULTS_FILE, BASE_DIR + QStringLiteral("/conf/config.json"));
    // What the program writes lies in the data folder (the test run's own).
    EXPECT_EQ(DATA_DIR, qEnvironmentVariable("ORVANTEL_HOME"));
    EXPECT_EQ(CONFIG_FILE, DATA_DIR + QStringLiteral("/conf/config.json"));
    EXPECT_EQ(CONFIG_ENCRYPTED_FILE, DATA_DIR + QStringLiteral("/conf/config.enc"));
    EXPECT_EQ(TOKEN_FILE, DATA_DIR + QStringLiteral("/conf/token.json"));
    EXPECT_EQ(BOOKMARKS_FILE, DATA_DIR + QStringLiteral("/conf/bookmarks.json"));
    EXPECT_EQ(LOG_FILE, DATA_DIR + QStringLiteral("/application.log"));
    EXPECT_EQ(SYS_RESOURCES_SYS_AVATAR_PATH, BASE_DIR + QStringLiteral("/resources/pic/sys_avatar"));
    EXPECT_EQ(SYS_RESOURCES_PIC_LOCALE_PATH, SYS_RESOURCES_PIC_PATH);
    EXPECT_EQ(OS_TYPE, QStringLiteral("Linux"));
    EXPECT_EQ(TMP_FOLDER, QString());
    EXPECT_EQ(SERVICE_URL, QString());
    EXPECT_EQ(config_snapshot(), Json::object());
}

} // namespace
} // namespace orv
