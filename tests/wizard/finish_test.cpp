// Page 2 and the last step: what is stored, what the service receives, and a
// profile the service did not take.
#include "wizard_fixture.h"

namespace orv::test
{
namespace
{

using FinishTest = WizardFixture;

// Selects by the code stored as item data, not by the visible text, so it works in any interface
// language. findData gives -1 for an unknown code; the ASSERT then leaves only this function, and
// the calling test goes on with the old selection.
void choose(QComboBox* combo, const char* code)
{
    const int index = combo->findData(QString::fromLatin1(code));
    ASSERT_GE(index, 0) << code;
    combo->setCurrentIndex(index);
}

// Returns a null pointer when no avatar has the name, so callers can use it as a test for
// presence.
AvatarPtr avatar_named(const std::vector<AvatarPtr>& avatars, const char* name)
{
    for (const AvatarPtr& avatar : avatars)
        if (avatar->name == QLatin1String(name))
            return avatar;
    return nullptr;
}

// Welcome, register against the stand-in, settings, finish.
TEST_F(FinishTest, WholePathStoresTheSettingsAndSendsTheProfile)
{
    WelcomeWindow& wizard = open_wizard();
    to_register_page();
    fill_register(QStringLiteral("carol@example.test"), QStringLiteral("Carol-Passw0rd"),
                  QStringLiteral("Carol-Passw0rd"), QString::fromLatin1(CAPTCHA), QStringLiteral("carol"));
    click("registerButton");
    // Next is enabled only some time after a registration, and a click before that would have no
    // effect.
    ASSERT_TRUE(wait_until([&] { return find<QPushButton>("nextButton")->isEnabled(); }, 11000));
    click("nextButton");
    ASSERT_EQ(page(), 2);
    // Leaving the page after a registration asks for exactly one token, which a log-in does not
    // need.
    EXPECT_EQ(standin_->requests_to("/get-token").size(), 1u);
    EXPECT_EQ(text(find<QPushButton>("nextButton")->text()), "Start");
    EXPECT_TRUE(find<QPushButton>("exitButton")->isHidden());
    EXPECT_EQ(text(find<QLabel>("settingsUsernameLabel")->text()), "carol");
    EXPECT_EQ(find<QComboBox>("uiLocaleCombo")->currentData().toString(), QStringLiteral("en_US"));

    // A second pick replaces the first.
    AppAvatars avatars;
    avatars.load(SYS_RESOURCES_USR_AVATAR_PATH);
    // The pick must be set before the button is clicked, because the click uses it.
    next_pick_ = avatars.get(QStringLiteral("cat"));
    click("avatarButton");
    next_pick_ = avatars.get(QStringLiteral("fox"));
    click("avatarButton");
    EXPECT_NE(avatar_named(offered_avatars_, "owl"), nullptr);
    choose(find<QComboBox>("uiLocaleCombo"), "zh_CN");
    choose(find<QComboBox>("localeCombo"), "zh_CN");
    // Nothing is stored before the last step.
    EXPECT_EQ(stored("ui_locale", "settings/general"), "en_US");

    // Earlier requests are dropped so that the checks below see only what the last step sends.
    standin_->clear_requests();
    QSignalSpy accepted(&wizard, &QDialog::accepted);
    click("nextButton");
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(notices_.empty());

    const auto updates = standin_->requests_to("/user/update-profile");
    ASSERT_EQ(updates.size(), 1u);
    const Json sent = Json::parse(updates.front().body);
    EXPECT_EQ(sent["username"], "carol");
    EXPECT_EQ(sent["email"], "carol@example.test");
    // The answer locale zh_CN chosen above is sent in two parts, zh and CN.
    EXPECT_EQ(sent["lang"], "zh");
    EXPECT_EQ(sent["region"], "CN");
    // The profile carries the picture's file name, user_fox.png, while the avatar object is named
    // just fox.
    EXPECT_EQ(sent["avatar"], "user_fox.png");

    const Json saved = plain_file()["config"];
    EXPECT_EQ(saved["settings"]["general"]["ui_locale"], "zh_CN");
    EXPECT_EQ(saved["settings"]["general"]["locale"], "zh_CN");
    EXPECT_EQ(saved["app"]["profile"]["lang"], "zh");
    EXPECT_EQ(saved["app"]["profile"]["region"], "CN");
    EXPECT_EQ(saved["app"]["profile"]["avatar"], "user_fox.png");
    // Success stores an explicit false, so the flag is present either way and only its value tells
    // whether an update is waiting.
    EXPECT_EQ(saved["app"]["general"]["profile_update_pending"], false);
    EXPECT_FALSE(saved["app"]["profile"].contains("password"));
    // Once the service has taken the profile, the values held in memory change along with the
    // stored ones.
    EXPECT_EQ(LOCALE, QStringLiteral("zh_CN"));
    EXPECT_EQ(LANG, QStringLiteral("zh"));
    EXPECT_EQ(REGION, QStringLiteral("CN"));
    ASSERT_TRUE(USER_AVATAR);
    EXPECT_EQ(USER_AVATAR->name, QStringLiteral("fox"));
}

TEST_F(FinishTest, FinishingWithoutAPickKeepsTheStoredAvatarAndAnswerWithoutRegionHasNone)
{
    WelcomeWindow& wizard = open_wizard();
    to_register_page();
    log_in();
    // Set after the log-in, which stores the account's profile, and before the settings page
    // opens, where the stored avatar is read.
    setConfig("avatar", "app/profile", "user_owl.png");
    click("nextButton");
    EXPECT_EQ(USER_AVATAR->name, QStringLiteral("owl"));
    choose(find<QComboBox>("localeCombo"), "fr");
    click("nextButton");
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(stored("avatar", "app/profile"), "user_owl.png");
    EXPECT_EQ(stored("lang", "app/profile"), "fr");
    // "fr" has no part after an underscore, so the region is stored as null and not left at the
    // earlier value.
    EXPECT_TRUE(stored("region", "app/profile").is_null());
    EXPECT_EQ(LOCALE, QStringLiteral("fr"));
    EXPECT_FALSE(REGION.has_value());
}

TEST_F(FinishTest, NoConfiguredLanguagesKeepTheStoredOnes)
{
    Json general = getConfig("general", "settings");
    // Without these two lists the settings page has no languages to offer, and finishing must not
    // overwrite the stored ones with nothing.
    general.erase("ui_locales");
    general.erase("locales");
    setConfig("general", "settings", general);
    WelcomeWindow& wizard = open_wizard();
    to_register_page();
    log_in();
    // The first click leaves the account page, the second finishes the wizard from the settings
    // page.
    click("nextButton");
    click("nextButton");
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(stored("ui_locale", "settings/general"), "en_US");
    EXPECT_EQ(stored("locale", "settings/general"), "en_US");
    EXPECT_EQ(stored("lang", "app/profile"), "en");
    EXPECT_EQ(stored("region", "app/profile"), "US");
    EXPECT_EQ(LOCALE, QStringLiteral("en_US"));
}

// The service cannot take the profile: the wizard still finishes, but says so,
// logs it and leaves a flag for the next start.
TEST_F(FinishTest, ProfileNotTakenIsToldLoggedAndLeftPending)
{
    // The unreachable case comes last because it stops the service, which this loop does not start
    // again.
    for (bool unreachable : {false, true}) {
        SCOPED_TRACE(unreachable ? "service unreachable" : "service refuses");
        WelcomeWindow& wizard = open_wizard();
        to_register_page();
        log_in();
        click("nextButton");
        ASSERT_EQ(page(), 2);
        // Remembers where the log ends now, so that a line from the earlier pass cannot satisfy
        // the check below.
        const qint64 log_start = log_size();
        if (unreachable) {
            standin_->stop();
        } else {
            // Both steps are needed: expired tokens force a new one to be requested, and the wrong
            // stored password makes that request fail.
            standin_->expire_tokens();
            setConfig("password", "app/profile", "Wrong-Passw0rd");
        }
        const auto locale_before = LOCALE;
        choose(find<QComboBox>("localeCombo"), "ja_JP");
        click("nextButton");

        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        ASSERT_EQ(notices_.size(), 1u);
        EXPECT_EQ(notices_.front(), wizard_text("profile_update_pending"));
        // The chosen ja_JP is written to the configuration, but the locale in memory stays as it
        // was while the profile is pending.
        EXPECT_EQ(LOCALE, locale_before);
        const Json saved = plain_file()["config"];
        EXPECT_EQ(saved["app"]["general"]["profile_update_pending"], true);
        EXPECT_EQ(saved["settings"]["general"]["locale"], "ja_JP");
        EXPECT_TRUE(log_since(log_start).contains(QStringLiteral("sent again at the next start")));

        // The next pass again expects exactly one notice, and the old window must be gone before
        // another wizard opens. The wizard reference must not be used after the reset.
        notices_.clear();
        window_.reset();
        if (unreachable)
            break;
    }
}

} // namespace
} // namespace orv::test
