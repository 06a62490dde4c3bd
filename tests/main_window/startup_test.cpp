// The start-up steps: first-run decision, document fonts, the bundle check's
// timing, the quit clean-up and the settings load against the service stand-in.
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "data/agent_object/app_agent.h"
#include "data/agent_object/bookmarks.h"
#include "data/error_object/app_errors.h"
#include "data/registered_objects/registered_objects.h"
#include "main/app_settings.h"
#include "main/startup_sequence.h"
#include "main/startup_steps.h"
#include "app_config/config_keys.h"
#include "platform/service/service_standin.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"
#include "ui/main_window/main_window_text.h"
#include "ui/onboarding/splash_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv::test
{

namespace
{

// Only the password varies between tests, so a log-in that succeeds and one that is refused differ
// in nothing else.
Json alice_profile(const std::string& password)
{
    return {{"username", "alice"},     {"password", password}, {"email", "alice@example.test"},
            {"phone", "13800000000"},  {"lang", "en"},         {"region", "GB"},
            {"avatar", "user_cat.png"}};
}

} // namespace

// Log-out stores an empty user name: the next start must run the wizard.
TEST(InitFirstTime, OnlyANonEmptyUserNameSkipsTheFirstRun)
{
    // The second value is the expected first-run flag. Empty, null and absent user names must all
    // count as no user.
    const std::vector<std::pair<Json, bool>> cases{{Json{{"username", "alice"}}, false},
                                                   {Json{{"username", ""}}, true},
                                                   {Json{{"username", nullptr}}, true},
                                                   {Json::object(), true}};
    for (const auto& [profile, first_run] : cases) {
        replace_config(Json{{"app", {{"profile", profile}}}});
        int runs = 0;
        // The pair is the wizard's result, or true when it is skipped, followed by the first-run
        // flag. For "alice" the callback must not run, giving (true, false) and 0 runs; for an
        // empty name it runs once, giving (true, true). The comma operator counts the call and
        // then returns true.
        EXPECT_EQ(init_first_time(nullptr, [&] { return ++runs, true; }), std::make_pair(true, first_run))
            << profile.dump();
        EXPECT_EQ(runs, first_run ? 1 : 0) << profile.dump();
    }

    replace_config(Json::object());
    SplashWindow splash;
    splash.show();
    bool hidden_meanwhile = false;
    // The callback samples the splash while the wizard would be open, then reports false. The
    // splash must be hidden during the call and shown again afterwards, even though the wizard did
    // not succeed.
    EXPECT_EQ(init_first_time(&splash, [&] { return hidden_meanwhile = !splash.isVisible(), false; }),
              std::make_pair(false, true));
    EXPECT_TRUE(hidden_meanwhile);
    EXPECT_TRUE(splash.isVisible());
}

TEST(DocumentFontFamily, ByDocumentLocale)
{
    // The match is exact and case-sensitive: "zh_cn" gets the same fallback family as "en_US" and
    // as no locale at all.
    const std::vector<std::pair<std::optional<QString>, QString>> cases{
        {QStringLiteral("zh_CN"), QStringLiteral("微软雅黑")},
        {QStringLiteral("zh_TW"), QStringLiteral("微软正黑体")},
        {QStringLiteral("zh_HK"), QStringLiteral("微软正黑体")},
        {QStringLiteral("ja_JP"), QStringLiteral("Meiryo")},
        {QStringLiteral("en_US"), QStringLiteral("Segoe UI")},
        {QStringLiteral("zh_cn"), QStringLiteral("Segoe UI")},
        {std::nullopt, QStringLiteral("Segoe UI")}};
    for (const auto& [locale, family] : cases)
        EXPECT_EQ(document_font_family(locale), family)
            << locale.value_or(QStringLiteral("none")).toStdString();
}

TEST(SourceCheckDue, AfterMoreThanTheFrequency)
{
    const QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(4, 0), Qt::UTC);
    // Without an earlier check the function acts as if one had been made between 29 and 31 days
    // ago: a frequency of 29 days is due, one of 31 is not.
    EXPECT_TRUE(source_check_due(std::nullopt, 29, now));
    EXPECT_FALSE(source_check_due(std::nullopt, 31, now));
    // The comparison is strict. Exactly the frequency elapsed is not yet due, one second more is,
    // both for 0 days and for 3.
    EXPECT_FALSE(source_check_due(now, 0, now));
    EXPECT_TRUE(source_check_due(now.addSecs(-1), 0, now));
    EXPECT_FALSE(source_check_due(now.addDays(-3), 3, now));
    EXPECT_TRUE(source_check_due(now.addDays(-3).addSecs(-1), 3, now));
    EXPECT_FALSE(source_check_due(now.addDays(5), 1, now)); // a check time in the future
}

TEST(CleanTempFolder, OnlyRegularFilesFromBeforeTodayGo)
{
    QTemporaryDir dir;
    const QDate today(2026, 12, 18);
    // The flush comes before the time is set, because buffered data written later, at the latest
    // on close, would move the modification time back to now.
    const auto file_at = [&](const QString& name, const QDateTime& changed) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        EXPECT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    };
    // The two files lie two minutes apart on either side of midnight, so what counts is the
    // calendar date and not an age of 24 hours.
    file_at(QStringLiteral("yesterday.tmp"), QDateTime(today.addDays(-1), QTime(23, 59)));
    file_at(QStringLiteral("today.tmp"), QDateTime(today, QTime(0, 1)));
    QDir(dir.path()).mkdir(QStringLiteral("keep"));
    QFile old_inside(dir.filePath(QStringLiteral("keep/old.tmp")));
    ASSERT_TRUE(old_inside.open(QIODevice::WriteOnly));
    old_inside.close();
    old_inside.setFileTime(QDateTime(today.addDays(-9), QTime(8, 0)), QFileDevice::FileModificationTime);

    clean_temp_folder(dir.path(), today);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("yesterday.tmp"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("today.tmp"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("keep/old.tmp"))));
    clean_temp_folder(dir.filePath(QStringLiteral("missing")), today); // nothing to do
}

class SettingsLoadTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The folder is new, so a token file found there after a load was written during this
        // test.
        TOKEN_FILE = dir.filePath(QStringLiteral("token.json"));
        standin = std::make_unique<ServiceStandin>(alice_script());
        standin->start();
    }
    void TearDown() override { standin->stop(); }

    void configure(const std::string& password)
    {
        Json tree = Json::object();
        tree["service"] =
            standin_service(*standin, {{"paths", Json::object()}, {"timeout", 10}, {"timeout_short", 5}});
        tree["app"]["profile"] = alice_profile(password);
        // The tree holds no time of an earlier check, and without one even 31 days is not due, so
        // a frequency of 400 keeps the source check from falling due.
        tree["app"]["general"] = {{"check_source_frequency", 400}};
        // The two locales differ, so a test can tell which one a result came from: zh_HK leads to
        // 微软正黑体, en_US would lead to Segoe UI.
        tree["settings"]["general"] = {{"locale", "zh_HK"}, {"ui_locale", "en_US"}};
        use_config(tree);
    }

    QTemporaryDir dir;
    std::unique_ptr<ServiceStandin> standin;
};

TEST_F(SettingsLoadTest, AGoodProfileLoadsFontsTokenAndAvatars)
{
    configure("Alice-S3cret-9");
    load_app_settings(*qApp, QStringLiteral("win32"), 11);
    // The PDF font follows the document locale zh_HK, not the interface locale en_US.
    EXPECT_EQ(SYS_FONTS["pdf"]["main"], "微软正黑体");
    EXPECT_TRUE(QFile::exists(TOKEN_FILE));
    // These pointer checks are ASSERTs because the lines after them dereference the pointers.
    ASSERT_NE(registered_objects::usrAvatars, nullptr);
    ASSERT_NE(USER_AVATAR, nullptr);
    // This is the picture file named by "avatar" in the profile.
    EXPECT_TRUE(USER_AVATAR->path.endsWith(QStringLiteral("user_cat.png")));
    ASSERT_NE(registered_objects::appAgent, nullptr);
    EXPECT_EQ(registered_objects::appAgent->locale(), QStringLiteral("zh_HK"));
    ASSERT_NE(registered_objects::bookmarks, nullptr);
    EXPECT_EQ(registered_objects::bookmarks->file(), BOOKMARKS_FILE);
}

// A profile the first-run wizard could not send goes again at the next start,
// and only then is the flag cleared.
TEST_F(SettingsLoadTest, APendingProfileIsSentAgainAndTheFlagCleared)
{
    configure("Alice-S3cret-9");
    load_app_settings(*qApp, QStringLiteral("win32"), 11);
    EXPECT_TRUE(standin->requests_to("/user/update-profile").empty()) << "nothing pending, nothing sent";
    const auto bookmarks = registered_objects::bookmarks;

    // Setting the flag by hand puts the configuration in the state of a wizard that could not send
    // its profile.
    setConfig(keys::PROFILE_UPDATE_PENDING.key, keys::PROFILE_UPDATE_PENDING.category, true);
    load_app_settings(*qApp, QStringLiteral("win32"), 11);
    // The first load sent nothing, so this single request belongs to the second load.
    EXPECT_EQ(standin->requests_to("/user/update-profile").size(), 1u);
    // The saved prompts are one store for the whole run.
    EXPECT_EQ(registered_objects::bookmarks, bookmarks);
    EXPECT_EQ(getConfig(keys::PROFILE_UPDATE_PENDING.key, keys::PROFILE_UPDATE_PENDING.category),
              Json(false));
}

TEST_F(SettingsLoadTest, ARefusedLogInRaisesTheInvalidTokenFailure)
{
    configure("wrong password");
    try {
        load_app_settings(*qApp, QStringLiteral("win32"), 11);
        // FAIL() returns from the test, so a load that does not throw ends here. An exception of
        // another type is not caught below and fails the test as well.
        FAIL() << "no failure";
    } catch (const AppException& refused) {
        EXPECT_EQ(refused.code(), AppErrors::Auth::INVALID_TOKEN.code());
    }
    EXPECT_FALSE(QFile::exists(TOKEN_FILE));
}

// The start-failure box is asked through the port start-up was given: one
// single-button question with the catalogue's message under the start-failed title.
TEST_F(SettingsLoadTest, AnUnreachableServiceAsksTheCatalogueMessageThroughThePortAndEndsNonZero)
{
    configure("Alice-S3cret-9");
    // The service is gone.
    setConfig("url", "service", "http://127.0.0.1:9/");
    // The address changed after configure(), so the client is reloaded to take it up before the
    // load.
    reload_service_client();
    std::vector<DialogRequest> asked;
    // The port records each request and answers yes at once, so the test can inspect the question
    // without a user. It holds a reference to the list, which must outlive it.
    const QuestionPort ask = [&asked](const DialogRequest& request) {
        asked.push_back(request);
        return DialogAnswer{true, std::nullopt};
    };
    EXPECT_EQ(load_settings_with_login(*qApp, 11, ask), 1);
    // Stops the test before asked[0] is read from an empty list.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].dialog_type, QStringLiteral("single_confirm"));
    EXPECT_EQ(asked[0].title, main_window_text("start_failed"));
    // Only containment is checked, so the box may put other text around the catalogue's message.
    EXPECT_TRUE(asked[0].message.contains(AppErrors::Sys::SERVER_CONNECT_ERROR.detail().message))
        << asked[0].message.toStdString();
}

TEST_F(SettingsLoadTest, AGoodProfileAsksNothing)
{
    configure("Alice-S3cret-9");
    int questions = 0;
    const QuestionPort ask = [&questions](const DialogRequest&) {
        ++questions;
        return DialogAnswer{};
    };
    // No value means start-up may go on; a value, such as the 1 in the test before, is the exit
    // code to end with.
    EXPECT_EQ(load_settings_with_login(*qApp, 11, ask), std::nullopt);
    EXPECT_EQ(questions, 0);
}

} // namespace orv::test
