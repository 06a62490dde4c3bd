// The account page against the stand-in: the view the profile chooses, the
// local checks and the service's refusals, a log-in that makes the next calls
// use the new account, and a log-out through the workbook's close path.
#include "settings/settings_fixture.h"

#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "tool/init/guest_registration.h"
#include "tool/utility/token_file.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv::test
{
namespace
{

// Test base for the account page, which the tests here reach with open(1). The helpers read and
// drive the widgets of the window that the last open() built, so profile() and token requests that
// should shape the page come first.
class AccountPageTest : public SettingsFixture
{
  protected:
    // Expected texts come from the message catalogue by key, so the checks hold whatever wording
    // the catalogue has.
    QString settings_text(const char* key) const
    {
        return Messages::get_text(QStringLiteral("SettingsWindow"), QString::fromLatin1(key));
    }

    void fill(const QString& email, const QString& password, const QString& captcha)
    {
        widget<QLineEdit>("email_input")->setText(email);
        widget<QLineEdit>("password_input")->setText(password);
        widget<QLineEdit>("captcha_input")->setText(captcha);
    }

    // Clicks and then waits until the button is enabled again, which is taken as the end of the
    // attempt. The ASSERT leaves only this helper: after a timeout the failure is recorded, but
    // the calling test still runs its own checks.
    void log_in()
    {
        auto* button = widget<QPushButton>("login_button");
        button->click();
        ASSERT_TRUE(wait_until([&] { return button->isEnabled(); }));
    }

    QString message() const { return widget<QLabel>("message_label")->text(); }
    QString header() const { return widget<QLabel>("account_header_label")->text(); }
    // isVisible() also depends on the parents, so this can be true only after open() has shown the
    // window.
    bool account_view() const { return widget<QWidget>("account_info_container")->isVisible(); }
};

TEST_F(AccountPageTest, AStoredAccountShowsTheAccountView)
{
    ASSERT_TRUE(llm_ops::request_token().first); // level "std"
    open(1);
    EXPECT_TRUE(account_view());
    EXPECT_FALSE(widget<QWidget>("login_container")->isVisible());
    // The header is compared exactly. Here a blank follows the colon, while the guest header and
    // the header after a fresh log-in have the colon alone.
    EXPECT_EQ(header(), settings_text("account") + QStringLiteral(": ") + QString::fromLatin1(ALICE_EMAIL));
    EXPECT_EQ(widget<QPushButton>("relogin_button")->text(), settings_text("logout"));
}

TEST_F(AccountPageTest, AGuestAccountOffersRegistration)
{
    // The level is changed before the token is requested, and the token is requested before the
    // page is built, so the guest level is already in place when the view is chosen.
    script([](Json& s) { s["users"][0]["account_level"] = "gst"; });
    ASSERT_TRUE(llm_ops::request_token().first);
    open(1);
    EXPECT_EQ(header(),
              settings_text("guest_account") + QStringLiteral(":") + QString::fromLatin1(ALICE_EMAIL));
    EXPECT_EQ(widget<QPushButton>("relogin_button")->text(), settings_text("new_register"));

    // Cancel on the log-out question still leads to the registration page.
    port.answer_next({false, std::nullopt});
    // The answer has to be queued before the click, because the question is asked while the click
    // is handled.
    widget<QPushButton>("relogin_button")->click();
    EXPECT_EQ(message(), settings_text("open_register_page"));
    EXPECT_TRUE(widget<QWidget>("login_container")->isVisible());
    // The message and the form are checked directly after the click, but the browser call is
    // waited for, as it need not have happened by then.
    ASSERT_TRUE(wait_until([&] { return !browser.opened.empty(); }, 6000));
    // The fixture's base address ends in a slash, so the page name is appended without one.
    EXPECT_EQ(browser.opened[0], QUrl(WEB_URL.value_or(QString()) + QStringLiteral("register")));
    EXPECT_EQ(restarts, 0);
}

TEST_F(AccountPageTest, AGuestDomainAddressIsShownByItsUserName)
{
    EXPECT_EQ(account_display_name(QStringLiteral("g17@guest.example"), QStringLiteral("Happy Tiger"),
                                   QStringLiteral("guest.example")),
              QStringLiteral("Happy Tiger"));
    EXPECT_EQ(account_display_name(QStringLiteral("g17@guest.example.org"), QStringLiteral("Happy Tiger"),
                                   QStringLiteral("guest.example")),
              QStringLiteral("g17@guest.example.org"));
}

struct LoginCase {
    const char* name;
    const char* email;
    const char* password;
    const char* captcha;
    int code;       // the catalogue entry whose texts are shown
    bool with_desc; // service refusals add the description after two blanks
    // False for input the page refuses by itself; the test then expects no log-in request at all,
    // otherwise exactly one.
    bool reaches_service;
};

class LoginTexts : public AccountPageTest, public testing::WithParamInterface<LoginCase>
{
};

// A failed attempt must leave three things alone: the typed address, the stored password and the
// visible form. The same body covers local refusals and service refusals; the case says which
// texts and how many requests to expect.
TEST_P(LoginTexts, ShowTheCatalogueTextsAndKeepTheForm)
{
    // With no stored password the page starts on the form. The blank value also serves the check
    // further down that a failed log-in stored nothing.
    profile({{"password", ""}});
    open(1);
    ASSERT_TRUE(widget<QWidget>("login_container")->isVisible());
    // Drops what opening the page may have sent, so the request count below belongs to the log-in
    // alone.
    standin_->clear_requests();
    const LoginCase& c = GetParam();
    fill(QString::fromUtf8(c.email), QString::fromUtf8(c.password), QString::fromUtf8(c.captcha));
    log_in();
    const ErrorTexts texts = AppErrors::get_message(c.code);
    // A local refusal shows the message only; a service refusal shows message, two blanks,
    // description.
    EXPECT_EQ(message(), c.with_desc ? texts.message + QStringLiteral("  ") + texts.desc : texts.message);
    EXPECT_EQ(requests("/user/login"), c.reaches_service ? 1u : 0u);
    EXPECT_EQ(widget<QLineEdit>("email_input")->text(), QString::fromUtf8(c.email));
    EXPECT_EQ(getConfig("password", "app/profile"), "");
    EXPECT_FALSE(account_view());
}

// Input made of blanks counts as empty, as "   " and " " show. Code 1005 appears twice on purpose:
// a blank captcha is refused locally with the message alone and no request, while "0000" reaches
// the service once and comes back with the description too.
INSTANTIATE_TEST_SUITE_P(
    Failures, LoginTexts,
    testing::Values(LoginCase{"BlankEmail", "   ", "pw", "7085", 1010, false, false},
                    LoginCase{"EmailWithoutAt", "alice.example", "pw", "7085", 1010, false, false},
                    LoginCase{"BlankPassword", ALICE_EMAIL, "   ", "7085", 1012, false, false},
                    LoginCase{"NoCaptcha", ALICE_EMAIL, "pw", " ", 1005, false, false},
                    LoginCase{"WrongPassword", ALICE_EMAIL, "wrong-1234", "7085", 1003, true, true},
                    LoginCase{"WrongCaptcha", ALICE_EMAIL, ALICE_PASSWORD, "0000", 1005, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountPageTest, AnUnreachableServiceShowsTheConnectionTexts)
{
    profile({{"password", ""}});
    open(1);
    // Stopped only after the page is built, so it is the log-in itself that meets the dead
    // connection.
    standin_->stop();
    fill(QString::fromLatin1(ALICE_EMAIL), QString::fromLatin1(ALICE_PASSWORD), QStringLiteral("7085"));
    log_in();
    const ErrorTexts texts = AppErrors::get_message(6004);
    EXPECT_EQ(message(), texts.message + QStringLiteral("  ") + texts.desc);
}

// The account logged in before keeps no say: the next calls carry the new account's token.
TEST_F(AccountPageTest, ALogInStoresTheAccountAndDropsThePreviousToken)
{
    profile({{"username", "bob"}, {"email", BOB_EMAIL}, {"password", BOB_PASSWORD}});
    ASSERT_TRUE(llm_ops::request_token().first); // bob's token, cached and in its file
    // Without this precondition the later check that the token file is gone could pass without
    // proving anything.
    ASSERT_TRUE(QFile::exists(TOKEN_FILE));
    open(1);
    window->change_page(1);
    // Switch to the form as a guest would, then log in as alice.
    widget<QWidget>("account_info_container")->hide();
    // Bob's stored account brings up the account view, so the two containers are swapped by hand
    // to reach the form.
    widget<QWidget>("login_container")->show();
    fill(QString::fromLatin1(ALICE_EMAIL), QString::fromLatin1(ALICE_PASSWORD), QStringLiteral("7085"));
    log_in();

    EXPECT_EQ(message(), QString());
    EXPECT_TRUE(account_view());
    EXPECT_EQ(header(), settings_text("account") + QStringLiteral(":") + QString::fromLatin1(ALICE_EMAIL));
    EXPECT_EQ(getConfig("email", "app/profile"), ALICE_EMAIL);
    // The address typed into the form is stored as the user name as well, not the account's own
    // user name.
    EXPECT_EQ(getConfig("username", "app/profile"), ALICE_EMAIL);
    EXPECT_EQ(getConfig("password", "app/profile"), ALICE_PASSWORD);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].sender, QStringLiteral("system"));
    // Bob's token must be gone from the disk too, or a later call could pick it up again from
    // there.
    EXPECT_FALSE(QFile::exists(TOKEN_FILE));

    // Only language and region are sent, with no account named, so the record that changes reveals
    // whose token the call carried.
    const Json answer =
        llm_ops::update_profile(std::nullopt, std::nullopt, QStringLiteral("fr"), QStringLiteral("FR"));
    // value() with a default keeps an answer without a status from throwing; the comparison then
    // fails and the whole answer is printed.
    ASSERT_EQ(answer.value("status", Json()), "success") << answer.dump();
    const Json users = standin_->script()["users"];
    // Alice is at index 0 and bob at index 1 because the fixture appends bob after the account
    // that is already there.
    EXPECT_EQ(users[0]["email"], ALICE_EMAIL);
    EXPECT_EQ(users[0]["lang"], "fr");
    EXPECT_EQ(users[1]["lang"], "zh"); // bob is untouched
}

struct LogoutCase {
    const char* name;
    // Answers the log-out question. The save question that follows it is answered by
    // keep_workbook_open through the host, not through the port.
    DialogAnswer answer;
    bool keep_workbook_open;
    int close_calls;
    bool logged_out;
};

class Logout : public AccountPageTest, public testing::WithParamInterface<LogoutCase>
{
};

// Log-out has two gates in a row: the confirmation, then closing the workbook. Declining the first
// gives 0 close calls; confirming but keeping the workbook gives 1 close call and still changes
// nothing; only passing both clears the profile and the token file and restarts once.
TEST_P(Logout, GoesThroughTheCloseQuestionBeforeAnythingChanges)
{
    // Puts a token file on the disk, so that its presence or absence at the end means something.
    ASSERT_TRUE(llm_ops::request_token().first);
    const LogoutCase& c = GetParam();
    keep_workbook_open = c.keep_workbook_open;
    open(1);
    port.answer_next(c.answer);
    widget<QPushButton>("relogin_button")->click();

    // Exactly one dialog reaches the port, because closing the workbook goes through the host
    // callback.
    ASSERT_EQ(port.dialogs.size(), 1u);
    EXPECT_EQ(port.dialogs[0].message, settings_text("logout_confirm_message"));
    EXPECT_EQ(close_calls, c.close_calls);
    EXPECT_EQ(restarts, c.logged_out ? 1 : 0);
    EXPECT_EQ(has_stored_username(), !c.logged_out);
    EXPECT_EQ(getConfig("password", "app/profile"), c.logged_out ? "" : ALICE_PASSWORD);
    EXPECT_EQ(getConfig("email", "app/profile"), c.logged_out ? "" : ALICE_EMAIL);
    EXPECT_EQ(QFile::exists(TOKEN_FILE), !c.logged_out);
    EXPECT_EQ(widget<QWidget>("login_container")->isVisible(), c.logged_out);
}

// Closing the dialog without a choice must count the same as declining it.
INSTANTIATE_TEST_SUITE_P(Answers, Logout,
                         testing::Values(LogoutCase{"NotConfirmed", {false, std::nullopt}, false, 0, false},
                                         LogoutCase{"DialogClosed", PortDouble::closed(), false, 0, false},
                                         LogoutCase{
                                             "CancelOnTheSaveQuestion", {true, std::nullopt}, true, 1, false},
                                         LogoutCase{"Confirmed", {true, std::nullopt}, false, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
