// The browser log-in trial against the stand-in's log-in page, the test
// playing the browser: the token comes back only with the log-in's own state,
// on the callback path, once; it is never printed.
#include "platform/service/service_standin.h"
#include "support/browser_recorder.h"
#include "tool/headless_old/login_trials/browser_login.h"

#include "app_config/json.h"

namespace orv::test
{
using orv::Json;
}

#include "support/standin_accounts.h"

#include <QDesktopServices>
#include <QUrlQuery>

#include <httplib.h>

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

using namespace std::chrono_literals;
using headless::BrowserLoginTrial;

// The state with its first character changed.
std::string other_state(std::string state)
{
    // The result differs from the input whatever the first character is: "0ab" becomes "1ab" and
    // "fab" becomes "0ab". The length stays the same, so only the value can be the reason for a
    // refusal. The state must not be empty.
    state[0] = state[0] == '0' ? '1' : '0';
    return state;
}

// start_login opens the log-in page through QDesktopServices, which hands the address to the
// recorder instead of a real browser. Each test sets on_open to act as the user, and the callback
// it sends to the trial's own server is what brings the token.
class BrowserLoginTest : public ::testing::Test
{
  protected:
    void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "handle"); }
    void TearDown() override
    {
        // The handler is registered for the whole process, so it is removed while the browser
        // member it points to still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        trial.stop_http_server();
        standin.stop();
    }

    // The user logs in on the page the trial opened; the browser follows the
    // page's redirect to the callback. The callback's answer.
    httplib::Result log_in_as_the_user(const QUrl& page, const std::string& password = ALICE_PASSWORD)
    {
        // Decoded fully here because httplib encodes the form fields again when it posts them; a
        // value left encoded would arrive encoded twice.
        const std::string redirect =
            QUrlQuery(page).queryItemValue(QStringLiteral("redirect"), QUrl::FullyDecoded).toStdString();
        httplib::Client service("127.0.0.1", standin.port());
        const auto login = service.Post(
            "/login",
            httplib::Params{{"username", ALICE_EMAIL}, {"password", password}, {"redirect", redirect}});
        // Only a redirect leads on to the callback. Otherwise the result is empty and tests as
        // false, which the wrong password case relies on.
        if (!login || login->status != 302)
            return httplib::Result(nullptr, httplib::Error::Unknown);
        const QUrl target(QString::fromStdString(login->get_header_value("Location")));
        httplib::Client callback("127.0.0.1", target.port());
        // Path and query stay encoded, so the callback receives them as the page wrote them.
        return callback.Get(target.path(QUrl::FullyEncoded).toStdString() + "?" +
                            target.query(QUrl::FullyEncoded).toStdString());
    }

    ServiceStandin standin{alice_script()};
    int standin_port = standin.start(); // before the trial takes its address
    BrowserRecorder browser;
    BrowserLoginTrial trial{QString::fromStdString(standin.base_url())};
};

TEST_F(BrowserLoginTest, TheTokenComesBackThroughTheLogInPageAndIsNeverPrinted)
{
    trial.start_http_server();
    // Begins as a failed result, so the check below also catches a page that was never opened.
    httplib::Result callback(nullptr, httplib::Error::Unknown);
    browser.on_open = [&](const QUrl& page) { callback = log_in_as_the_user(page); };
    testing::internal::CaptureStdout();
    // Kept in a variable so that the capture ends before the first assertion. An ASSERT that
    // returned earlier would leave standard output captured, and gtest allows one capture at a
    // time.
    const bool logged_in = trial.start_login(10s);
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(logged_in);
    ASSERT_TRUE(callback);
    EXPECT_EQ(callback->status, 200);
    EXPECT_EQ(callback->body, "Login successful, you can close this tab.");
    ASSERT_EQ(browser.opened.size(), 1u);
    const QString opened = browser.opened[0].toString(QUrl::FullyEncoded);
    // The redirect is percent-encoded inside the page's address, which keeps its own query apart
    // from the page's. The comparison stops before the port, which differs between runs.
    EXPECT_TRUE(opened.startsWith(QString::fromStdString(standin.base_url()) +
                                  "login?redirect=http%3A%2F%2F127.0.0.1%3A"))
        << opened.toStdString();
    const std::string token = trial.token();
    EXPECT_EQ(token.size(), 48u);
    EXPECT_EQ(standin.tokens_issued(), 1);
    EXPECT_NE(printed.find("登录成功"), std::string::npos);
    EXPECT_EQ(printed.find(token), std::string::npos) << "the token is never printed";
    EXPECT_EQ(callback->body.find(token), std::string::npos);
    // The state is spent: the same callback again is refused.
    const QUrl redirect(
        QUrlQuery(browser.opened[0]).queryItemValue(QStringLiteral("redirect"), QUrl::FullyDecoded));
    httplib::Client again("127.0.0.1", redirect.port());
    // The redirect's query still carries the right state and only the token is new, so the 400 and
    // the unchanged token show that a state works once.
    const auto replay = again.Get("/callback?" + redirect.query().toStdString() + "&access_token=other");
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->status, 400);
    EXPECT_EQ(trial.token(), token);
}

TEST_F(BrowserLoginTest, CallbacksWithoutTheLogInsStateOrTokenAreRefused)
{
    const int port = trial.start_http_server();
    std::string state;
    struct Case {
        const char* what;
        // A function and not a string, because the table is built before the page opens. The
        // lambdas hold state by reference and read it only when the request is made.
        std::function<std::string()> target;
        int status;
        const char* body;
    };
    // The first two rows carry the right state and fail on the token; the next two carry a token
    // and fail on the state. The last has both right and fails on the path alone.
    const std::vector<Case> cases{
        {"no token", [&] { return "/callback?state=" + state; }, 400, "Missing token."},
        {"empty token", [&] { return "/callback?state=" + state + "&access_token="; }, 400, "Missing token."},
        {"no state", [&] { return std::string("/callback?access_token=forged"); }, 400, "Invalid state."},
        {"another state", [&] { return "/callback?state=" + other_state(state) + "&access_token=forged"; },
         400, "Invalid state."},
        {"another path", [&] { return "/favicon.ico?state=" + state + "&access_token=forged"; }, 404, ""},
    };
    // All refused requests go out before the good one and use the same log-in. That the last
    // request still gets 200 shows that a refusal neither spends the state nor ends the wait.
    browser.on_open = [&](const QUrl& page) {
        const QUrl redirect(QUrlQuery(page).queryItemValue(QStringLiteral("redirect"), QUrl::FullyDecoded));
        // The state sits two levels deep: the page's query holds the redirect, and the redirect's
        // query holds the state.
        state = QUrlQuery(redirect).queryItemValue(QStringLiteral("state")).toStdString();
        httplib::Client client("127.0.0.1", port);
        for (const Case& c : cases) {
            const auto res = client.Get(c.target());
            // Inside the lambda ASSERT leaves only the lambda. The good callback is then not sent,
            // and start_login fails as well once its 5 seconds are over.
            ASSERT_TRUE(res) << c.what;
            EXPECT_EQ(res->status, c.status) << c.what;
            EXPECT_EQ(res->body, c.body) << c.what;
        }
        // The first of two tokens counts, decoded.
        const auto res = client.Get("/callback?state=" + state + "&access_token=a%2Bb&access_token=second");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    };
    testing::internal::CaptureStdout();
    EXPECT_TRUE(trial.start_login(5s));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(state.size(), 64u) << "a random state of 32 bytes";
    // "a%2Bb" is decoded exactly once: a second form decoding would turn the plus sign into a
    // space.
    EXPECT_EQ(trial.token(), "a+b");
}

TEST_F(BrowserLoginTest, NoTokenInTimeEndsTheLogInAndAnEarlierTokenDoesNotCount)
{
    trial.start_http_server();
    browser.on_open = [&](const QUrl& page) { log_in_as_the_user(page); };
    testing::internal::CaptureStdout();
    ASSERT_TRUE(trial.start_login(10s));
    // From here on nobody logs in, so the second attempt can end only by its time limit.
    browser.on_open = nullptr;
    EXPECT_FALSE(trial.start_login(300ms));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("登录超时"), std::string::npos);
    // The first log-in did obtain a token. It must be gone after the second attempt, or a caller
    // could take it for the result of the log-in that timed out.
    EXPECT_TRUE(trial.token().empty());
    // A wrong password gets no token from the page.
    browser.on_open = [&](const QUrl& page) { EXPECT_FALSE(log_in_as_the_user(page, "wrong")); };
    testing::internal::CaptureStdout();
    // The page answers without a redirect, so no callback reaches the trial and this attempt too
    // runs to its limit.
    EXPECT_FALSE(trial.start_login(300ms));
    testing::internal::GetCapturedStdout();
}

} // namespace
} // namespace orv::test
