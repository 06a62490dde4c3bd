// The language switch on the welcome page: stored at once, every text of all
// three pages set again, nothing else touched; and screenshots of each page.
#include "wizard_fixture.h"

#include <QAbstractButton>
#include <QImage>

namespace orv::test
{
namespace
{

using LanguageTest = WizardFixture;

void switch_to(WelcomeWindow& wizard, const char* code)
{
    const int index = wizard.welcome_locale_combo->findData(QString::fromLatin1(code));
    ASSERT_GE(index, 0) << code;
    wizard.welcome_locale_combo->setCurrentIndex(index);
}

// Every text the wizard shows, by widget.
std::vector<std::pair<QString, QString>> shown_texts(const WelcomeWindow& wizard)
{
    std::vector<std::pair<QString, QString>> texts{{QStringLiteral("windowTitle"), wizard.windowTitle()}};
    for (const QLabel* label : wizard.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.emplace_back(label->objectName(), label->text());
    for (const QAbstractButton* button : wizard.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.emplace_back(button->objectName(), button->text());
    for (int i = 0; i < wizard.reglog_tab_widget->count(); ++i)
        texts.emplace_back(QStringLiteral("tab%1").arg(i), wizard.reglog_tab_widget->tabText(i));
    return texts;
}

TEST_F(LanguageTest, BuildingThePageShowsTheStoredLanguageAndStoresNothing)
{
    setConfig("ui_locale", "settings/general", "ja_JP");
    saveConfig();
    const QByteArray before = read_file(CONFIG_FILE);
    WelcomeWindow& wizard = open_wizard();
    EXPECT_EQ(wizard.welcome_locale_combo->currentData().toString(), QStringLiteral("ja_JP"));
    EXPECT_EQ(read_file(CONFIG_FILE), before);
    EXPECT_EQ(translators_.size(), 1u);
}

TEST_F(LanguageTest, SwitchStoresTheLanguageAndSetsEveryTextAgain)
{
    WelcomeWindow& wizard = open_wizard();
    find<QCheckBox>("termsCheckbox")->setChecked(true);
    type("emailInput", QStringLiteral("typed@example.test"));
    const auto english = shown_texts(wizard);
    const std::size_t installed = translators_.size();

    for (const char* code : {"zh_CN", "ja_JP"}) {
        SCOPED_TRACE(code);
        const auto before = shown_texts(wizard);
        switch_to(wizard, code);
        EXPECT_EQ(translators_.size(), installed + (std::string(code) == "zh_CN" ? 1 : 2));
        EXPECT_EQ(plain_file()["config"]["settings"]["general"]["ui_locale"], code);
        EXPECT_EQ(plain_file()["config"]["settings"]["general"]["locale"], code);

        const auto after = shown_texts(wizard);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Language names come from the configuration and stay as they are.
            if (after[i].first == QLatin1String("welcomeLocaleCombo"))
                continue;
            EXPECT_NE(after[i].second, before[i].second)
                << text(after[i].first) << " kept " << text(after[i].second);
        }
        EXPECT_EQ(text(wizard.next_button->text()), text(wizard_text("next")));
        EXPECT_TRUE(wizard.terms_checkbox->isChecked());
        EXPECT_TRUE(wizard.next_button->isEnabled());
        EXPECT_EQ(text(find<QLineEdit>("emailInput")->text()), "typed@example.test");
        EXPECT_EQ(wizard.current_page, 0);
    }
    // The register page's title is its own, never the welcome title.
    EXPECT_NE(wizard.register_title_label->text(), wizard.title_label->text());
    EXPECT_EQ(english.size(), shown_texts(wizard).size());
}

// The program goes on in the chosen language after the wizard is gone.
TEST_F(LanguageTest, ChosenLanguageOutlivesTheWizard)
{
    WelcomeWindow& wizard = open_wizard();
    switch_to(wizard, "zh_CN");
    window_.reset();
    EXPECT_EQ(text(wizard_text("next")), "下一步");
}

// The empty password fields hint in the interface language, also after a switch.
TEST_F(LanguageTest, PasswordHintsFollowTheLanguage)
{
    WelcomeWindow& wizard = open_wizard();
    const std::vector<std::pair<const char*, const char*>> cases{
        {"en_US", "Enter your password"}, {"zh_CN", "请输入密码"}, {"ja_JP", "パスワードを入力"}};
    for (const auto& [code, hint] : cases) {
        SCOPED_TRACE(code);
        if (wizard.welcome_locale_combo->currentData().toString() != QLatin1String(code))
            switch_to(wizard, code);
        for (const char* name : {"passwordInput", "confirmPasswordInput", "loginPasswordInput"})
            EXPECT_EQ(text(find<QLineEdit>(name)->placeholderText()), hint) << name;
    }
}

TEST_F(LanguageTest, RetranslationSkipsRemovedTabs)
{
    WelcomeWindow& wizard = open_wizard();
    to_register_page();
    log_in();
    ASSERT_EQ(wizard.reglog_tab_widget->count(), 1);
    wizard.retranslate_ui();
    EXPECT_EQ(wizard.reglog_tab_widget->tabText(0), wizard_text("auth.login"));
}

// Each page in three languages for a look by eye (run under xvfb-run as well).
TEST_F(LanguageTest, ScreenshotsOfEveryPage)
{
    for (const char* code : {"en_US", "zh_CN", "ja_JP"}) {
        // As shipped: WeChat log-in offered.
        setConfig("methods", "app/login", Json::array({"email", "wechat"}));
        WelcomeWindow& wizard = open_wizard();
        switch_to(wizard, code);
        wizard.show();
        const QString language = QString::fromLatin1(code);
        auto save = [&](const QString& page) {
            QApplication::processEvents();
            const QImage shot(save_screenshot(window_.get(), page + QLatin1Char('_') + language));
            EXPECT_EQ(shot.size(), QSize(800, 600) * window_->devicePixelRatio());
        };
        save(QStringLiteral("0_welcome"));
        QTimer::singleShot(0, &wizard, [&] {
            if (QWidget* terms = QApplication::activeModalWidget()) {
                save_screenshot(terms, QStringLiteral("0_terms_") + language);
                terms->close();
            }
        });
        click("termsLink");
        to_register_page();
        fill_register(QStringLiteral("bob"), QStringLiteral("Passw0rd1"), QStringLiteral("Passw0rd1"),
                      QString());
        click("registerButton");
        QSignalSpy captcha(wizard.captcha_image, &CaptchaLabel::refreshed);
        QTest::mouseClick(wizard.captcha_image, Qt::LeftButton);
        EXPECT_TRUE(captcha.wait(5000));
        save(QStringLiteral("1_register"));
        wizard.reglog_tab_widget->setCurrentWidget(wizard.login_tab);
        save(QStringLiteral("1_login"));
        log_in();
        save(QStringLiteral("1_logged_in"));
        click("nextButton");
        save(QStringLiteral("2_settings"));

        WelcomeWindow& second = open_wizard();
        second.show();
        to_register_page();
        fill_register(QStringLiteral("new.") + language + QStringLiteral("@example.test"),
                      QStringLiteral("Passw0rd1"), QStringLiteral("Passw0rd1"), QString::fromLatin1(CAPTCHA));
        click("registerButton");
        EXPECT_FALSE(second.register_info->isHidden());
        save(QStringLiteral("1_registered"));
        window_.reset();
        replace_config(first_run_config());
        use_language(QStringLiteral("en_US"));
    }
}

} // namespace
} // namespace orv::test
