// WeChat log-in in the wizard: offered only where configured; a confirmed
// log-in stores the account and leaves the page at once.
#include "wizard_fixture.h"

#include "controller/service/http_session.h"
#include "ui/onboarding/wechat_login_panel.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace orv::test
{
namespace
{

class WechatTest : public WizardFixture
{
  protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        // The log-in saves the account's picture among the user avatars: a copy of its own.
        const QString avatars = dir_.filePath(QStringLiteral("usr_avatar"));
        QDir().mkpath(avatars);
        QDirIterator files(SYS_RESOURCES_USR_AVATAR_PATH, QDir::Files);
        while (files.hasNext()) {
            files.next();
            QFile::copy(files.filePath(), avatars + QLatin1Char('/') + files.fileName());
        }
        SYS_RESOURCES_USR_AVATAR_PATH = avatars;
    }

    void offer_wechat()
    {
        setConfig("login", "app",
                  Json{{"methods", Json::array({"email", "wechat"})}, {"wechat_poll_interval_ms", 50}});
    }

    // The user's part in the browser: the log-in page opens and its confirm link is followed.
    static void confirm(const QUrl& url)
    {
        HttpRequest page;
        page.url = url.toString();
        page.timeout = 10;
        const QString html = QString::fromUtf8(HttpSession::send_plain(page).body);
        const auto link = QRegularExpression(QStringLiteral("id=\"confirm\" href=\"([^\"]+)\"")).match(html);
        ASSERT_TRUE(link.hasMatch()) << html.toStdString();
        HttpRequest confirmation;
        confirmation.url = link.captured(1);
        confirmation.timeout = 10;
        EXPECT_EQ(HttpSession::send_plain(confirmation).status, 200);
    }
};

TEST_F(WechatTest, NotOfferedWithoutTheMethod)
{
    WelcomeWindow& wizard = open_wizard();
    EXPECT_EQ(wizard.findChild<WechatLoginPanel*>(), nullptr);
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("reg_wechat_button_split")), nullptr);
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("login_wechat_button_split")), nullptr);
    EXPECT_EQ(wizard.findChild<QPushButton*>(QStringLiteral("reg_wechat_button")), nullptr);
    wizard.retranslate_ui();
}

TEST_F(WechatTest, ConfirmedLogInStoresTheAccountAndLeavesThePage)
{
    offer_wechat();
    WelcomeWindow& wizard = open_wizard();
    // A panel under each form; a missing one fails the test.
    find_in<WechatLoginPanel>("registerForm", "wechat_login_panel");
    find_in<WechatLoginPanel>("loginForm", "wechat_login_panel");
    EXPECT_EQ(label_text("reg_wechat_button_split"), wizard_text("auth.split_login"));
    EXPECT_EQ(label_text("login_wechat_button_split"), wizard_text("auth.split_login"));
    wizard.show();
    to_register_page();

    browser.on_open = &WechatTest::confirm;
    find<QPushButton>("reg_wechat_button")->click();
    ASSERT_TRUE(wait_until([&] { return page() == 2; }, 10000));
    EXPECT_EQ(browser.opened.size(), 1u);
    EXPECT_TRUE(standin_->requests_to("/get-token").empty());
    EXPECT_EQ(text(find<QLabel>("settingsUsernameLabel")->text()), "wechat_demo");
    EXPECT_TRUE(stored("first_usage", "app/general").is_string());
    EXPECT_FALSE(read_file(CONFIG_FILE).contains("oU-standin-union-0001"));
}

} // namespace
} // namespace orv::test
