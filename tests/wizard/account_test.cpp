// Page 1: the local checks in their order, registration and log-in against
// the stand-in, what is stored, and the check on leaving the page.
#include "wizard_fixture.h"

namespace orv::test
{
namespace
{

// One row of input for the registration form. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores. The code is the AppErrors number whose
// message the form must show.
struct CheckCase {
    const char* name;
    const char* email;
    const char* password;
    const char* confirmation;
    const char* captcha;
    int code;
};

// WizardFixture is not parameterised itself, so the parameter interface is added beside it instead
// of deriving from TestWithParam.
class RegisterCheckTest : public WizardFixture, public testing::WithParamInterface<CheckCase>
{
};

// Each fault is refused with its own code; with several, the first in the order wins.
TEST_P(RegisterCheckTest, RefusesLocallyWithTheFirstFailedCheck)
{
    const CheckCase& c = GetParam();
    open_wizard();
    to_register_page();
    fill_register(QString::fromUtf8(c.email), QString::fromUtf8(c.password),
                  QString::fromUtf8(c.confirmation), QString::fromUtf8(c.captcha));
    click("registerButton");
    // The expected text is looked up by code, so rewording a message does not break the test. The
    // pointer is checked first because the next step dereferences it.
    const auto* entry = AppErrors::get_error(c.code);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(text(label_text("registerErrorLabel")), text(entry->detail().message));
    // A local refusal must leave no trace: no request reaches the service, no profile is stored
    // and the form stays open.
    EXPECT_TRUE(standin_->requests_to("/user/register").empty());
    EXPECT_TRUE(stored("username", "app/profile").is_null());
    EXPECT_FALSE(find<QWidget>("registerForm")->isHidden());
}

// Rows with several faults fix the order. "bob" with "short", "other" and no captcha has four
// faults and gives 1010 for the address; "abc" against "abd" with no captcha gives 1012 for the
// weak password, not 1011 for the mismatch. "abc1234" has letters and digits but only seven
// characters. The trailing space row shows that the confirmation is compared untrimmed, the last
// row that a captcha of spaces is refused.
INSTANTIATE_TEST_SUITE_P(
    Order, RegisterCheckTest,
    testing::Values(CheckCase{"NoDotInDomain", "bob@example", "Passw0rd1", "Passw0rd1", "7085", 1010},
                    CheckCase{"OneLetterEnding", "bob@example.c", "Passw0rd1", "Passw0rd1", "7085", 1010},
                    CheckCase{"BadEmailBeforeEmptyCaptcha", "bob", "short", "other", "", 1010},
                    CheckCase{"LettersOnly", "bob@example.test", "abcdefgh", "abcdefgh", "7085", 1012},
                    CheckCase{"DigitsOnly", "bob@example.test", "12345678", "12345678", "7085", 1012},
                    CheckCase{"SevenCharacters", "bob@example.test", "abc1234", "abc1234", "7085", 1012},
                    CheckCase{"WeakBeforeMismatch", "bob@example.test", "abc", "abd", "", 1012},
                    CheckCase{"TrailingSpaceInConfirmation", "bob@example.test", "Passw0rd1", "Passw0rd1 ",
                              "7085", 1011},
                    CheckCase{"CaptchaOfSpaces", "bob@example.test", "Passw0rd1", "Passw0rd1", "   ", 1005}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

using AccountTest = WizardFixture;

TEST_F(AccountTest, RegistrationStoresTheProfileAndLetsTheWizardGoOnLater)
{
    open_wizard();
    to_register_page();
    // The spaces around the address are deliberate: the label and the stored profile below must
    // hold it trimmed.
    fill_register(QStringLiteral("  bob@example.test "), QStringLiteral("Passw0rd1"),
                  QStringLiteral("Passw0rd1"), QString::fromLatin1(CAPTCHA));
    // Submits with the Return key from the captcha field, so the path without a button click is
    // covered too.
    QTest::keyClick(find<QLineEdit>("captchaInput"), Qt::Key_Return);

    ASSERT_EQ(standin_->requests_to("/user/register").size(), 1u);
    EXPECT_EQ(label_text("registerErrorLabel"), QString());
    EXPECT_TRUE(find<QWidget>("registerForm")->isHidden());
    EXPECT_FALSE(find<QWidget>("registerInfo")->isHidden());
    // An index of -1 means that the other tab was taken out of the tab widget, not just disabled.
    // The page widget itself still exists, which is why find can return it.
    EXPECT_EQ(find<QTabWidget>("reglogTabWidget")->indexOf(find<QWidget>("loginTab")), -1);
    EXPECT_EQ(text(label_text("registerEmailLabel")), "Email: bob@example.test");
    EXPECT_TRUE(label_text("registerNoteLabel").contains(QStringLiteral("<a href=\"")));
    EXPECT_FALSE(label_text("registerNoteLabel").contains(QStringLiteral("【")));

    EXPECT_EQ(stored("username", "app/profile"), "bob");
    EXPECT_EQ(stored("email", "app/profile"), "bob@example.test");
    EXPECT_EQ(stored("password", "app/profile"), "Passw0rd1");
    EXPECT_EQ(stored("lang", "app/profile"), "en");
    EXPECT_EQ(stored("region", "app/profile"), "US");
    EXPECT_EQ(stored("avatar", "app/profile"), "user_panda.png");
    const QString first_usage =
        QString::fromStdString(stored("first_usage", "app/general").get<std::string>());
    // The time of first use is stored with an explicit UTC offset.
    EXPECT_TRUE(first_usage.endsWith(QStringLiteral("+00:00"))) << text(first_usage);

    // The credential reaches only the encrypted file.
    const Json plain = plain_file();
    // The checks below index into nested objects, so the test stops here if the plain file gave
    // none.
    ASSERT_TRUE(plain.is_object());
    EXPECT_EQ(plain["config"]["app"]["profile"]["username"], "bob");
    EXPECT_FALSE(plain["config"]["app"]["profile"].contains("password"));
    EXPECT_FALSE(read_file(CONFIG_FILE).contains("Passw0rd1"));
    EXPECT_FALSE(read_file(log_path()).contains("Passw0rd1"));

    auto* next = find<QPushButton>("nextButton");
    EXPECT_TRUE(find<QPushButton>("exitButton")->isHidden());
    // After a registration Next starts disabled and becomes enabled only later, unlike after a
    // log-in, where it is enabled at once. The long wait limit leaves room for that delay.
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(wait_until([&] { return next->isEnabled(); }, 11000));
}

TEST_F(AccountTest, RefusedRegistrationShowsMessageAndDescriptionAndKeepsTheForm)
{
    open_wizard();
    to_register_page();
    // EMAIL belongs to an account the service already has, so the request passes the local checks
    // and is refused by the service with 1013.
    fill_register(QString::fromLatin1(EMAIL), QStringLiteral("Passw0rd1"), QStringLiteral("Passw0rd1"),
                  QString::fromLatin1(CAPTCHA));
    click("registerButton");
    const ErrorTexts registered = AppErrors::get_message(1013);
    // A refusal from the service shows message and description joined by a space, while a local
    // check shows the message alone.
    EXPECT_EQ(text(label_text("registerErrorLabel")),
              text(registered.message + QLatin1Char(' ') + registered.desc));
    EXPECT_EQ(text(find<QLineEdit>("emailInput")->text()), EMAIL);
    EXPECT_TRUE(stored("username", "app/profile").is_null());
}

TEST_F(AccountTest, LogInStoresTheAccountAndEnablesNextAtOnce)
{
    open_wizard();
    to_register_page();
    log_in();
    EXPECT_EQ(label_text("loginErrorLabel"), QString());
    EXPECT_TRUE(find<QWidget>("loginForm")->isHidden());
    EXPECT_TRUE(find<QPushButton>("nextButton")->isEnabled());
    EXPECT_TRUE(find<QPushButton>("exitButton")->isHidden());
    EXPECT_EQ(find<QTabWidget>("reglogTabWidget")->indexOf(find<QWidget>("registerTab")), -1);
    EXPECT_FALSE(find<QWidget>("loginInfo")->isHidden());
    EXPECT_EQ(stored("username", "app/profile"), EMAIL);
    // The chosen answer language wins over the account's.
    EXPECT_EQ(stored("lang", "app/profile"), "en");
    EXPECT_EQ(stored("region", "app/profile"), "US");
    EXPECT_EQ(stored("locale", "settings/general"), "en_US");

    // After a log-in, leaving the page asks for no token.
    standin_->clear_requests();
    click("nextButton");
    EXPECT_EQ(page(), 2);
    EXPECT_TRUE(standin_->requests_to("/get-token").empty());
}

TEST_F(AccountTest, LogInWithoutStoredLocaleTakesTheAccountsLanguage)
{
    // The key is removed from a copy, which is written back before the wizard opens, so the wizard
    // never sees a stored locale.
    Json general = getConfig("general", "settings");
    general.erase("locale");
    setConfig("general", "settings", general);
    open_wizard();
    to_register_page();
    log_in();
    // With no stored choice the account's zh_CN is taken and split into the language zh and the
    // region CN.
    EXPECT_EQ(stored("locale", "settings/general"), "zh_CN");
    EXPECT_EQ(stored("lang", "app/profile"), "zh");
    EXPECT_EQ(stored("region", "app/profile"), "CN");
}

TEST_F(AccountTest, RefusedLogInShowsTextsAndFetchesNoCaptcha)
{
    open_wizard();
    to_register_page();
    // Both forms fetch a picture when the page opens. Waiting for these two requests first makes
    // the later count of 2 mean that the refusal caused no third.
    ASSERT_TRUE(wait_until([&] { return standin_->requests_to("/captcha").size() == 2; }));
    log_in(QString::fromLatin1(EMAIL), QString::fromLatin1(PASSWORD), QStringLiteral("0000"));
    EXPECT_EQ(text(label_text("loginErrorLabel")), "Wrong captcha Please check captcha");
    // A new fetch would arrive asynchronously, so the test gives it 200 ms to show up before
    // counting.
    QTest::qWait(200);
    EXPECT_EQ(standin_->requests_to("/captcha").size(), 2u);
    EXPECT_EQ(text(find<QLineEdit>("loginCaptchaInput")->text()), "0000");
    EXPECT_TRUE(find<QWidget>("loginInfo")->isHidden());

    // This address fails the local check, so the message is expected without a description.
    log_in(QStringLiteral("not-an-address"));
    EXPECT_EQ(text(label_text("loginErrorLabel")), text(AppErrors::Auth::EMAIL_NOT_VALID.detail().message));
}

TEST_F(AccountTest, UnconfirmedRegistrationKeepsTheWizardOnThePage)
{
    WelcomeWindow& wizard = open_wizard();
    to_register_page();
    fill_register(QStringLiteral("bob@example.test"), QStringLiteral("Passw0rd1"),
                  QStringLiteral("Passw0rd1"), QString::fromLatin1(CAPTCHA));
    click("registerButton");
    // The note is kept before the first failure, because every failed attempt puts its text in
    // front of it.
    const QString note = label_text("registerNoteLabel");
    // The service gives no token for the stored credentials.
    setConfig("password", "app/profile", "Wrong-Passw0rd");

    const QString failure = wizard_text("auth.register.verify_failure");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Calls next_page directly, since a click on the disabled Next button would do nothing.
        wizard.next_page();
        EXPECT_EQ(page(), 1);
        EXPECT_FALSE(find<QPushButton>("nextButton")->isEnabled());
        // After the first attempt the label reads failure, two spaces, note; after the second,
        // failure and two spaces twice, then the note. Earlier failures are kept, not replaced.
        EXPECT_EQ(label_text("registerNoteLabel"), (failure + QStringLiteral("  ")).repeated(attempt) + note);
    }
}

TEST_F(AccountTest, NoteLinksOpenOnlyWebAddresses)
{
    // The two other schemes are recorded as well, so an attempt to open them would raise the count
    // of opened addresses above 1.
    record_scheme(QStringLiteral("file"));
    record_scheme(QStringLiteral("javascript"));
    open_wizard();
    for (const char* link : {"https://mail.example.test/box", "file:///etc/passwd", "javascript:alert(1)"})
        emit find<QLabel>("registerNoteLabel")->linkActivated(QString::fromLatin1(link));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(text(browser.opened.front().toString()), "https://mail.example.test/box");
}

// Both forms ask for a code: their pictures come when the page opens, not at
// build; a press fetches another; a failed fetch leaves the page usable.
TEST_F(AccountTest, CaptchaPicturesComeWithThePageAndOnPress)
{
    open_wizard();
    EXPECT_TRUE(standin_->requests_to("/captcha").empty());
    // The spies are attached before the page opens; otherwise the first refreshed signals could be
    // missed. The signal's first argument tells whether the fetch succeeded.
    QSignalSpy register_picture(captcha_picture("registerForm"), &CaptchaLabel::refreshed);
    QSignalSpy login_picture(captcha_picture("loginForm"), &CaptchaLabel::refreshed);
    to_register_page();
    ASSERT_TRUE(wait_until([&] { return register_picture.size() == 1 && login_picture.size() == 1; }));
    EXPECT_TRUE(register_picture.front().front().toBool());
    EXPECT_TRUE(login_picture.front().front().toBool());
    EXPECT_FALSE(captcha_picture("registerForm")->pixmap().isNull());
    EXPECT_FALSE(captcha_picture("loginForm")->pixmap().isNull());
    EXPECT_EQ(standin_->requests_to("/captcha").size(), 2u);

    QTest::mouseClick(captcha_picture("registerForm"), Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return register_picture.size() == 2; }));
    EXPECT_EQ(standin_->requests_to("/captcha").size(), 3u);

    standin_->stop();
    QTest::mouseClick(captcha_picture("loginForm"), Qt::LeftButton);
    // A failed fetch must still emit refreshed, with false, or this wait would run out. The limit
    // is longer because a failure to connect can take time.
    ASSERT_TRUE(wait_until([&] { return login_picture.size() == 2; }, 15000));
    EXPECT_FALSE(login_picture.back().front().toBool());
    EXPECT_TRUE(find<QPushButton>("loginButton")->isEnabled());
}

TEST_F(AccountTest, RegisterCaptchaTakesFourCharactersAndLogInAny)
{
    open_wizard();
    // The same six characters go into both fields: the registration field cuts them to "1234", the
    // log-in field keeps them all.
    type("captchaInput", QStringLiteral("123456"));
    type("loginCaptchaInput", QStringLiteral("123456"));
    EXPECT_EQ(text(find<QLineEdit>("captchaInput")->text()), "1234");
    EXPECT_EQ(text(find<QLineEdit>("loginCaptchaInput")->text()), "123456");
}

} // namespace
} // namespace orv::test
