// The WeChat log-in: the status answer, storing a confirmed account, and the
// whole path through the log-in dialog against the stand-in, with the test
// playing the user in the browser page.
#include "onboarding_fixture.h"

#include "app_config/config_keys.h"
#include "controller/service/http_session.h"
#include "data/window_object/messages.h"
#include "ui/onboarding/login_dialog.h"
#include "ui/onboarding/wechat_account.h"
#include "ui/onboarding/wechat_login_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QUrlQuery>

#include <optional>
#include <stdexcept>

namespace orv::test
{
namespace
{

// One service answer and what the parser must make of it: either a state or an exception.
struct StatusCase {
    const char* name;
    const char* body;
    WechatStatus::State state; // ignored when throws
    bool throws;
};

class WechatStatusParse : public testing::TestWithParam<StatusCase>
{
};

// A throwing row returns early because there is no state to compare. The exception must be a
// std::runtime_error or derive from it, so an error of some other type coming from the JSON
// library would fail the row.
TEST_P(WechatStatusParse, ReadsTheAnswer)
{
    const StatusCase& c = GetParam();
    if (c.throws) {
        EXPECT_THROW(parse_wechat_status(QByteArray(c.body)), std::runtime_error);
        return;
    }
    EXPECT_EQ(parse_wechat_status(QByteArray(c.body)).state, c.state);
}

using S = WechatStatus::State;
// A missing status reads as waiting, which lets the poll go on. A success is stricter: without a
// user, or without the union id, it throws instead of yielding a partial account. Text that is not
// JSON, and JSON that is not an object, throw as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, WechatStatusParse,
    testing::Values(StatusCase{"Waiting", R"({"status": "waiting"})", S::Waiting, false},
                    StatusCase{"NoStatus", R"({})", S::Waiting, false},
                    StatusCase{"Invalid", R"({"status": "invalid"})", S::Invalid, false},
                    StatusCase{"Success",
                               R"({"status": "success", "user": {"username": "u", "email": "e",
                                   "wechat_unionid": "x", "lang": "zh", "region": "CN"}})",
                               S::Success, false},
                    StatusCase{"SuccessWithoutUser", R"({"status": "success"})", S::Waiting, true},
                    StatusCase{"SuccessWithoutUnionId",
                               R"({"status": "success", "user": {"username": "u", "email": "e"}})",
                               S::Waiting, true},
                    StatusCase{"NotJson", "<html>", S::Waiting, true},
                    StatusCase{"NotAnObject", "[1]", S::Waiting, true}),
    [](const auto& info) { return std::string(info.param.name); });

class WechatTest : public OnboardingFixture
{
  protected:
    // The values are positional, so their order must match the struct. The third is the union id,
    // which store_wechat_account saves as the profile's password; its distinctive text lets a test
    // search files for it.
    static WechatAccount account()
    {
        return {QStringLiteral("wx_user"),
                QStringLiteral("wx@example.test"),
                QStringLiteral("union-secret-42"),
                QString(),
                QStringLiteral("zh"),
                QStringLiteral("CN")};
    }

    // The user's part: the log-in page opens, its confirm link is followed.
    void confirm_in_browser()
    {
        // Installs a hook that runs when a page is opened, so this must be called before press().
        // Both requests finish inside the hook, so the token is already confirmed when it returns
        // and a following poll can see the success.
        browser.on_open = [this](const QUrl& url) {
            HttpRequest page;
            page.url = url.toString();
            page.timeout = 10;
            const QString html = QString::fromUtf8(HttpSession::send_plain(page).body);
            EXPECT_TRUE(html.contains(QStringLiteral("<svg"))) << "the page shows a QR code";
            // Expects href directly after id in the tag; a page with these attributes in another
            // order would not match.
            const auto link =
                QRegularExpression(QStringLiteral("id=\"confirm\" href=\"([^\"]+)\"")).match(html);
            // A failed ASSERT leaves just this lambda. The test goes on and then runs into its own
            // wait for the dialog.
            ASSERT_TRUE(link.hasMatch()) << html.toStdString();
            HttpRequest confirm;
            confirm.url = link.captured(1);
            confirm.timeout = 10;
            EXPECT_EQ(HttpSession::send_plain(confirm).status, 200);
        };
    }

    // A second call builds the new dialog before the old one is destroyed, and references from the
    // earlier call are then dangling.
    LoginDialog& open_dialog()
    {
        dialog_ = std::make_unique<LoginDialog>();
        dialog_->show();
        return *dialog_;
    }
    // Needs open_dialog first: dialog_ is null until then. The same holds for press().
    WechatLoginPanel* panel() const { return dialog_->findChild<WechatLoginPanel*>(); }
    // click() runs the connected slots before it returns, so a test may look at browser.opened
    // right after a press.
    void press() const { dialog_->findChild<QPushButton*>(QStringLiteral("reg_wechat_button"))->click(); }

    // Presses the WeChat button and waits for the poll to end: its outcome, none when it did not end.
    std::optional<WechatLoginPoll::Outcome> press_until_end() const
    {
        // Attached before the press, so the panel must already own its poll object when the dialog
        // opens, and the press must use that same object.
        QSignalSpy ended(panel()->poll(), &WechatLoginPoll::ended);
        press();
        if (!ended.wait(5000))
            return std::nullopt;
        // The first argument of the first ended signal.
        return ended.at(0).at(0).value<WechatLoginPoll::Outcome>();
    }

    // The dialog and its poll go first, while the base fixture is still set up.
    void TearDown() override
    {
        dialog_.reset();
        OnboardingFixture::TearDown();
    }

    // Gives an empty string when the link carries no token.
    static QString token_of(const QUrl& url)
    {
        return QUrlQuery(url).queryItemValue(QStringLiteral("token"));
    }

    // Holds one entry for each request and keeps repeats, so its size is also the number of polls
    // so far.
    std::vector<std::string> polled_tokens() const
    {
        std::vector<std::string> tokens;
        for (const RecordedRequest& r : standin_->requests_to("/ext/wechat/api/open/check-login"))
            tokens.push_back(r.param("token"));
        return tokens;
    }

    std::unique_ptr<LoginDialog> dialog_;
};

TEST_F(WechatTest, TheStandinConfirmsATokenOnceAndRefusesBadTokens)
{
    const QString base = QString::fromStdString(standin_->base_url());
    const auto get = [](const QString& url) {
        HttpRequest request;
        request.url = url;
        request.timeout = 10;
        return HttpSession::send_plain(request);
    };
    // Falls back to an empty string when the answer has no status, which matches none of the
    // expected states.
    const auto status = [&](const QString& token) {
        return Json::parse(get(WechatLoginPoll::status_url(base, token)).body.toStdString())
            .value("status", "");
    };
    const QString token = QStringLiteral("0f8e2d44-5b7a-4c1e-9d3f-2a6b8c9d0e1f");
    EXPECT_EQ(status(token), "waiting");
    EXPECT_EQ(get(WechatLoginPoll::login_page_url(base, token)).status, 200);
    // Opening the page is not a confirmation; the token must still be waiting afterwards.
    EXPECT_EQ(status(token), "waiting");
    EXPECT_EQ(get(base + QStringLiteral("ext/wechat/api/open/confirm?token=") + token).status, 200);
    EXPECT_EQ(status(token), "success");
    // The success is handed out once. The same token is invalid on the next question, and
    // confirming it again gives 404.
    EXPECT_EQ(status(token), "invalid");
    EXPECT_EQ(get(base + QStringLiteral("ext/wechat/api/open/confirm?token=") + token).status, 404);

    // The token is markup in percent-coded form. It must be refused, and the answer must not give
    // the tag back, since the page is meant for a browser.
    const HttpResponse bad = get(WechatLoginPoll::login_page_url(base, QStringLiteral("%3Cscript%3E")));
    EXPECT_EQ(bad.status, 400);
    EXPECT_FALSE(bad.body.contains("<script>"));
}

TEST_F(WechatTest, ChosenGeneralLocaleWinsOverTheAccountsLanguage)
{
    // en_US is split into language en and region US, and both replace the account's zh and CN in
    // the profile.
    setConfig("locale", "settings/general", "en_US");
    store_wechat_account(account(), QStringLiteral("user_z.png"), false);
    EXPECT_EQ(text_config("lang", "app/profile"), QStringLiteral("en"));
    EXPECT_EQ(text_config("region", "app/profile"), QStringLiteral("US"));
    EXPECT_EQ(text_config("locale", "settings/general"), QStringLiteral("en_US"));
    EXPECT_EQ(text_config("password", "app/profile"), QStringLiteral("union-secret-42"));
    // The last argument was false, so no first usage is recorded. The next test passes true and
    // finds a time there.
    EXPECT_FALSE(getConfig("first_usage", "app/general", nullptr).is_string());
}

TEST_F(WechatTest, WithoutAGeneralLocaleTheAccountsLanguageIsTaken)
{
    // With no locale chosen, the account's zh and CN are joined into zh_CN and become the general
    // locale.
    store_wechat_account(account(), QStringLiteral("user_panda.png"), true);
    EXPECT_EQ(text_config("locale", "settings/general"), QStringLiteral("zh_CN"));
    EXPECT_EQ(text_config("lang", "app/profile"), QStringLiteral("zh"));
    EXPECT_EQ(text_config("region", "app/profile"), QStringLiteral("CN"));
    // The time must be in UTC with the offset written as +00:00. The fraction is either absent or
    // exactly six digits long.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{6})?\+00:00$)"))
                    .match(text_config("first_usage", "app/general"))
                    .hasMatch());
    // Reads the file itself, not the settings in memory: the user name may stand there in plain
    // text, the union id may not.
    const QByteArray plain = read_file(CONFIG_FILE);
    EXPECT_TRUE(plain.contains("wx_user"));
    EXPECT_FALSE(plain.contains("union-secret-42"));
}

TEST_F(WechatTest, AFailedSaveLeavesNoHalfWrittenProfile)
{
    setConfig("username", "app/profile", "before");
    CONFIG_FILE = CONFIG_FOLDER; // a folder: the plain file cannot be written
    // The write fails after a profile already existed, so the store has to put the old values
    // back. The user name returns to "before", and the password, which had no earlier value, must
    // be absent again.
    EXPECT_ANY_THROW(store_wechat_account(account(), QStringLiteral("user_z.png"), false));
    EXPECT_EQ(text_config("username", "app/profile"), QStringLiteral("before"));
    EXPECT_FALSE(getConfig("password", "app/profile", nullptr).is_string());
}

TEST_F(WechatTest, TheWholePathThroughTheBrowserLogsTheDialogIn)
{
    // Goes before the press, because the page is opened during it.
    confirm_in_browser();
    LoginDialog& dialog = open_dialog();
    QSignalSpy finished(&dialog, &QDialog::finished);
    press();

    ASSERT_EQ(browser.opened.size(), 1u);
    const QUrl page = browser.opened[0];
    // The token differs on each run, so the query is cut off here and checked separately below.
    EXPECT_EQ(page.toString(QUrl::RemoveQuery),
              QString::fromStdString(standin_->base_url()) + QStringLiteral("ext/wechat/api/open/login"));
    // The form of a random UUID: the third group starts with 4 for the version, and the fourth
    // with 8, 9, a or b for the variant.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(token_of(page))
                    .hasMatch());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    EXPECT_TRUE(dialog.is_login);

    EXPECT_EQ(text_config("username", "app/profile"), QStringLiteral("wechat_demo"));
    EXPECT_EQ(text_config("email", "app/profile"), QStringLiteral("wechat_demo@orvantel.local"));
    EXPECT_EQ(text_config("password", "app/profile"), QStringLiteral("oU-standin-union-0001"));
    EXPECT_EQ(text_config("avatar", "app/profile"), QStringLiteral("user_z.png"));
    EXPECT_TRUE(QFile::exists(SYS_RESOURCES_USR_AVATAR_PATH + QStringLiteral("/user_z.png")));
    // The union id serves as the password, so it must show up neither in the plain settings file
    // nor in the log.
    EXPECT_FALSE(read_file(CONFIG_FILE).contains("oU-standin-union-0001"));
    EXPECT_FALSE(read_file(LOG_FILE).contains("oU-standin-union-0001"));
    // The reloaded client asks for tokens with the stored union id.
    const auto [token, refusal] = llm_ops::request_token();
    EXPECT_TRUE(token.has_value()) << refusal.dump();
}

TEST_F(WechatTest, AFailedAvatarDownloadKeepsTheLogInWithTheDefaultAvatar)
{
    script([](Json& s) { s["avatars"] = Json::object(); });
    confirm_in_browser();
    LoginDialog& dialog = open_dialog();
    QSignalSpy finished(&dialog, &QDialog::finished);
    press();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    EXPECT_EQ(text_config("avatar", "app/profile"), QStringLiteral("user_panda.png"));
}

TEST_F(WechatTest, ThePollStopsWhenTheDialogCloses)
{
    LoginDialog& dialog = open_dialog();
    press();
    ASSERT_TRUE(panel()->poll()->running());
    ASSERT_TRUE(wait_until([&] { return !polled_tokens().empty(); }));

    // Rejecting hides the dialog but does not destroy it, so panel() can still be asked
    // afterwards.
    dialog.reject();
    EXPECT_FALSE(panel()->poll()->running());
    QTest::qWait(200); // an answer under way may still arrive; no new request starts
    const auto polls = polled_tokens().size();
    QTest::qWait(300);
    // This tells something just as long as the poll interval is well under the 300 ms waited.
    EXPECT_EQ(polled_tokens().size(), polls);
    EXPECT_FALSE(getConfig("username", "app/profile", nullptr).is_string());
}

TEST_F(WechatTest, APressAgainReplacesThePollWithANewToken)
{
    open_dialog();
    press();
    ASSERT_TRUE(wait_until([&] { return !polled_tokens().empty(); }));
    press();
    ASSERT_EQ(browser.opened.size(), 2u);
    const std::string second = token_of(browser.opened[1]).toStdString();
    // Each press must make its own token, or the two polls could not be told apart.
    EXPECT_NE(token_of(browser.opened[0]).toStdString(), second);
    QTest::qWait(200);
    // By now requests of the first poll have had 200 ms to arrive. After the clearing, what is
    // recorded comes from polls still running.
    standin_->clear_requests();
    QTest::qWait(300);
    const auto tokens = polled_tokens();
    // Without this check the loop below would also pass if the second poll had stopped.
    ASSERT_FALSE(tokens.empty());
    for (const std::string& t : tokens)
        EXPECT_EQ(t, second);
}

TEST_F(WechatTest, TheDeadlineEndsThePollAndTellsTheUser)
{
    // One second keeps the deadline well inside the 5000 ms that press_until_end waits.
    configure([](Json& tree) { tree["app"]["login"]["wechat_deadline_seconds"] = 1; });
    use_language(QStringLiteral("en"));
    LoginDialog& dialog = open_dialog();
    EXPECT_EQ(press_until_end(), WechatLoginPoll::Outcome::Expired);
    EXPECT_FALSE(panel()->poll()->running());
    EXPECT_TRUE(dialog.isVisible());
    // The full English sentence is compared, which is why the language was set before the dialog
    // was built.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("wechat_hint_label"))->text(),
              QStringLiteral("The WeChat log-in has expired. Press the button to try again."));
}

// A scripted answer to the status question and the outcome it must lead to. In the answer, "body"
// holds JSON, while "raw_body" holds text that need not be JSON.
struct EndCase {
    const char* name;
    Json answer;
    WechatLoginPoll::Outcome outcome;
};

// WechatTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class WechatEnd : public WechatTest, public testing::WithParamInterface<EndCase>
{
};

TEST_P(WechatEnd, StopsThePollSavesNothingAndKeepsTheDialogOpen)
{
    script([](Json& s) { s["wechat"]["answer"] = GetParam().answer; });
    LoginDialog& dialog = open_dialog();
    EXPECT_EQ(press_until_end(), GetParam().outcome);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.is_login);
    // The encrypted settings file must not even exist: a log-in that did not succeed saves
    // nothing.
    EXPECT_FALSE(QFile::exists(CONFIG_ENCRYPTED_FILE));
    // The log-in token must stay out of the log as well, even when the answer is a bad one.
    EXPECT_FALSE(read_file(LOG_FILE).contains(token_of(browser.opened[0]).toUtf8()));
}

// An "invalid" from the service has its own outcome. An answer that cannot be read, or a success
// without a user, ends as Failed.
INSTANTIATE_TEST_SUITE_P(Cases, WechatEnd,
                         testing::Values(EndCase{"Invalid", Json{{"body", {{"status", "invalid"}}}},
                                                 WechatLoginPoll::Outcome::Invalid},
                                         EndCase{"NotJson", Json{{"raw_body", "<html>oops</html>"}},
                                                 WechatLoginPoll::Outcome::Failed},
                                         EndCase{"SuccessWithoutUser",
                                                 Json{{"body", {{"status", "success"}}}},
                                                 WechatLoginPoll::Outcome::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WechatTest, OnlyWebLinksReachTheBrowser)
{
    // The log-in page's address is built on the service url, so this gives it a file scheme. The
    // press must then open nothing and start no poll, because the user would have no page to
    // confirm on.
    configure([](Json& tree) { tree["service"]["url"] = "file:///etc/"; });
    open_dialog();
    press();
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_FALSE(panel()->poll()->running());
}

TEST_F(WechatTest, ScreenshotsOfTheWaitingPanelInEachLanguage)
{
    for (const char* lang : {"en", "zh_CN", "ja"}) {
        use_language(QString::fromLatin1(lang));
        LoginDialog& dialog = open_dialog();
        auto* captcha = dialog.findChild<QLabel*>(QStringLiteral("captcha_label"));
        // The captcha picture arrives later than the dialog; taking the screenshot at once could
        // show an empty box.
        ASSERT_TRUE(wait_until([&] { return !captcha->pixmap().isNull(); }));
        // No browser hook is installed in this test, so the token stays unconfirmed and the panel
        // keeps waiting.
        press();
        save_screenshot(shown(&dialog),
                        QStringLiteral("login_dialog_wechat_waiting_%1").arg(QLatin1String(lang)));
        auto* button = find<QPushButton>(&dialog, QStringLiteral("reg_wechat_button"));
        EXPECT_TRUE(shows(button, Messages::get_text(QStringLiteral("WelcomeWindow"),
                                                     QStringLiteral("auth.wechat_login"))));
        // The button must stay usable while waiting, since a second press is how the user starts
        // over with a new token.
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(shows(
            find<QLabel>(&dialog, QStringLiteral("wechat_hint_label")),
            Messages::get_text(QStringLiteral("WelcomeWindow"), QStringLiteral("auth.wechat_waiting"))));
    }
}

} // namespace
} // namespace orv::test
