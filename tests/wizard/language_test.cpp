// The language switch on the welcome page: stored at once, every text of all
// three pages set again, nothing else touched; and screenshots of each page.
#include "wizard_fixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QTextEdit>

namespace orv::test
{
namespace
{

using LanguageTest = WizardFixture;

// Takes the wizard as an argument so that the free helpers below can use it without the fixture.
QComboBox* language_combo(const WelcomeWindow& wizard)
{
    return find<QComboBox>(&wizard, QStringLiteral("welcomeLocaleCombo"));
}

void switch_to(const WelcomeWindow& wizard, const char* code)
{
    // findData() gives -1 for a code the combo does not hold. The ASSERT then leaves only this
    // helper, and the calling test goes on with the language unchanged.
    const int index = language_combo(wizard)->findData(QString::fromLatin1(code));
    ASSERT_GE(index, 0) << code;
    language_combo(wizard)->setCurrentIndex(index);
}

// Every text the wizard shows, by widget.
std::vector<std::pair<QString, QString>> shown_texts(const WelcomeWindow& wizard)
{
    // The order is fixed by the widget tree, so two snapshots of one wizard can be compared index
    // by index. Empty texts are left out, which means a text that turns empty shows up as a
    // different size.
    std::vector<std::pair<QString, QString>> texts{{QStringLiteral("windowTitle"), wizard.windowTitle()}};
    for (const QLabel* label : wizard.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.emplace_back(label->objectName(), label->text());
    for (const QAbstractButton* button : wizard.findChildren<QAbstractButton*>())
        if (!button->text().isEmpty())
            texts.emplace_back(button->objectName(), button->text());
    const auto* tabs = find<QTabWidget>(&wizard, QStringLiteral("reglogTabWidget"));
    // Tab titles belong to the tab widget and not to a label or button, so they are read
    // separately and named by position: tab0, tab1.
    for (int i = 0; i < tabs->count(); ++i)
        texts.emplace_back(QStringLiteral("tab%1").arg(i), tabs->tabText(i));
    return texts;
}

// The one translator counted at the end is the one SetUp loaded through use_language(); opening
// the wizard must not load another. Comparing the file's bytes catches a save that selecting the
// stored language in the combo could set off.
TEST_F(LanguageTest, BuildingThePageShowsTheStoredLanguageAndStoresNothing)
{
    setConfig("ui_locale", "settings/general", "ja_JP");
    saveConfig();
    const QByteArray before = read_file(CONFIG_FILE);
    WelcomeWindow& wizard = open_wizard();
    EXPECT_EQ(language_combo(wizard)->currentData().toString(), QStringLiteral("ja_JP"));
    EXPECT_EQ(read_file(CONFIG_FILE), before);
    EXPECT_EQ(translators_.size(), 1u);
}

TEST_F(LanguageTest, SwitchStoresTheLanguageAndSetsEveryTextAgain)
{
    WelcomeWindow& wizard = open_wizard();
    find<QCheckBox>("termsCheckbox")->setChecked(true);
    type("emailInput", QStringLiteral("typed@example.test"));
    const auto english = shown_texts(wizard);
    // translators_ grows by one for each load, so it counts the switches: with one loaded by
    // SetUp, zh_CN makes two and ja_JP three. A switch that loaded twice, or not at all, would
    // fail.
    const std::size_t installed = translators_.size();

    for (const char* code : {"zh_CN", "ja_JP"}) {
        SCOPED_TRACE(code);
        // Taken anew in each round, so Chinese is compared with English and Japanese with Chinese.
        const auto before = shown_texts(wizard);
        switch_to(wizard, code);
        EXPECT_EQ(translators_.size(), installed + (std::string(code) == "zh_CN" ? 1 : 2));
        // Read back from the file on disk, without a save by the test: the switch itself must
        // write both the interface language and the other locale setting.
        EXPECT_EQ(plain_file()["config"]["settings"]["general"]["ui_locale"], code);
        EXPECT_EQ(plain_file()["config"]["settings"]["general"]["locale"], code);

        const auto after = shown_texts(wizard);
        // Fatal on a mismatch, since the loop below indexes both lists by the same position.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Language names come from the configuration and stay as they are.
            if (after[i].first == QLatin1String("welcomeLocaleCombo"))
                continue;
            EXPECT_NE(after[i].second, before[i].second)
                << text(after[i].first) << " kept " << text(after[i].second);
        }
        EXPECT_EQ(text(find<QPushButton>("nextButton")->text()), text(wizard_text("next")));
        // What the user had already done must survive: the tick, the enabled Next that depends on
        // it, the typed address and the current page.
        EXPECT_TRUE(find<QCheckBox>("termsCheckbox")->isChecked());
        EXPECT_TRUE(find<QPushButton>("nextButton")->isEnabled());
        EXPECT_EQ(text(find<QLineEdit>("emailInput")->text()), "typed@example.test");
        EXPECT_EQ(page(), 0);
    }
    // The register page's title is its own, never the welcome title.
    EXPECT_NE(label_text("registerTitleLabel"), label_text("titleLabel"));
    EXPECT_EQ(english.size(), shown_texts(wizard).size());
}

// The program goes on in the chosen language after the wizard is gone.
TEST_F(LanguageTest, ChosenLanguageOutlivesTheWizard)
{
    WelcomeWindow& wizard = open_wizard();
    switch_to(wizard, "zh_CN");
    window_.reset();
    // Compared with a literal, so the check fails if the lookup falls back to English once the
    // window is gone. The translator itself is deleted only in TearDown.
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
        // The wizard opens in en_US, so the first case checks the hints as built, and the other
        // two check them after a switch.
        if (language_combo(wizard)->currentData().toString() != QLatin1String(code))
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
    auto* tabs = find<QTabWidget>("reglogTabWidget");
    // Logging in leaves a single tab. Retranslation must find it by what it is, because a title
    // set by a fixed position could land on the wrong tab or on none.
    ASSERT_EQ(tabs->count(), 1);
    wizard.retranslate_ui();
    EXPECT_EQ(tabs->tabText(0), wizard_text("auth.login"));
}

// Each page in three languages for a look by eye (run under xvfb-run as well),
// each checked for what a person reads on it.
TEST_F(LanguageTest, ScreenshotsOfEveryPage)
{
    // Each round walks the whole way, from welcome to settings and then through a registration in
    // a second wizard, and puts the first-run state back at its end.
    for (const char* code : {"en_US", "zh_CN", "ja_JP"}) {
        SCOPED_TRACE(code);
        // As shipped: WeChat log-in offered.
        setConfig("methods", "app/login", Json::array({"email", "wechat"}));
        WelcomeWindow& wizard = open_wizard();
        switch_to(wizard, code);
        wizard.show();
        const QString language = QString::fromLatin1(code);
        // Pending layout and paint events are handled before the picture is taken. Its size is in
        // device pixels: at a ratio of 2, the 800x600 window gives 1600x1200.
        auto save = [&](const QString& page) {
            QApplication::processEvents();
            const QImage shot(save_screenshot(window_.get(), page + QLatin1Char('_') + language));
            EXPECT_EQ(shot.size(), QSize(800, 600) * window_->devicePixelRatio());
        };
        auto* next = find<QPushButton>("nextButton");
        auto* exit = find<QPushButton>("exitButton");
        save(QStringLiteral("0_welcome"));
        EXPECT_TRUE(shows(find<QLabel>("titleLabel"), wizard_text("welcome_title")));
        EXPECT_TRUE(shows(find<QCheckBox>("termsCheckbox"), wizard_text("terms_checkbox")));
        EXPECT_TRUE(shows(next, wizard_text("next")));
        EXPECT_FALSE(next->isEnabled());
        EXPECT_TRUE(shows(exit, wizard_text("exit")));
        EXPECT_TRUE(exit->isEnabled());

        bool terms_shown = false;
        // Runs inside the dialog's own event loop. If no dialog opens, terms_shown stays false and
        // the check after the click fails.
        QTimer::singleShot(0, &wizard, [&] {
            if (QWidget* terms = QApplication::activeModalWidget()) {
                save_screenshot(terms, QStringLiteral("0_terms_") + language);
                // Qualified because the fixture's find() hides the free one and searches only the
                // wizard.
                auto* agreement = orv::test::find<QTextEdit>(terms, QStringLiteral("text_edit"));
                auto* close = orv::test::find<QPushButton>(terms, QStringLiteral("confirm_button"));
                terms_shown = agreement->isVisible() && !agreement->toPlainText().trimmed().isEmpty() &&
                              close->isVisible() && close->isEnabled() && !close->text().isEmpty();
                // Without this the click on termsLink would not return.
                terms->close();
            }
        });
        click("termsLink");
        EXPECT_TRUE(terms_shown);

        to_register_page();
        // "bob" is the email here, not the user name, so the form is refused for its address and
        // the screenshot shows an error; the two passwords match.
        fill_register(QStringLiteral("bob"), QStringLiteral("Passw0rd1"), QStringLiteral("Passw0rd1"),
                      QString());
        click("registerButton");
        CaptchaLabel* register_captcha = captcha_picture("registerForm");
        // The spy is connected before the click so that the signal cannot be missed; the wait ends
        // as soon as a new picture arrives, or fails after five seconds.
        QSignalSpy captcha(register_captcha, &CaptchaLabel::refreshed);
        QTest::mouseClick(register_captcha, Qt::LeftButton);
        EXPECT_TRUE(captcha.wait(5000));
        save(QStringLiteral("1_register"));
        EXPECT_TRUE(shows(find<QLabel>("registerTitleLabel"), wizard_text("register_title")));
        EXPECT_TRUE(
            shows(find<QLabel>("registerErrorLabel"), AppErrors::Auth::EMAIL_NOT_VALID.detail().message));
        EXPECT_TRUE(shows(find<QPushButton>("registerButton"), wizard_text("auth.register_button")));
        EXPECT_TRUE(find<QPushButton>("registerButton")->isEnabled());
        EXPECT_TRUE(register_captcha->isVisible());
        EXPECT_FALSE(register_captcha->pixmap().isNull());
        EXPECT_TRUE(find<QPushButton>("reg_wechat_button")->isVisible());
        EXPECT_FALSE(next->isEnabled());

        // log_in() would change the tab itself, but the empty log-in form is wanted in a
        // screenshot first.
        find<QTabWidget>("reglogTabWidget")->setCurrentWidget(find<QWidget>("loginTab"));
        save(QStringLiteral("1_login"));
        EXPECT_TRUE(shows(find<QLabel>("loginTitle"), wizard_text("auth.login_title")));
        EXPECT_TRUE(shows(find<QPushButton>("loginButton"), wizard_text("auth.login_button")));
        EXPECT_TRUE(find<QPushButton>("loginButton")->isEnabled());
        EXPECT_TRUE(shows(find<QPushButton>("forgotPasswordLink"), wizard_text("auth.forgot_password")));

        log_in();
        save(QStringLiteral("1_logged_in"));
        EXPECT_TRUE(shows(find<QLabel>("loginSuccessTitle"), wizard_text("login_success")));
        EXPECT_TRUE(shows(find<QLabel>("loginEmailLabel"),
                          wizard_text("auth.email") + QStringLiteral(": ") + QString::fromLatin1(EMAIL)));
        // The wizard is shown in this test, so isVisible() can be used, unlike in tests that never
        // call show().
        EXPECT_FALSE(find<QWidget>("loginForm")->isVisible());
        EXPECT_TRUE(next->isVisible() && next->isEnabled());
        EXPECT_FALSE(exit->isVisible());

        click("nextButton");
        save(QStringLiteral("2_settings"));
        EXPECT_TRUE(shows(find<QLabel>("settingTitle"), wizard_text("setting.title")));
        EXPECT_TRUE(shows(find<QLabel>("settingsUsernameLabel"), QString::fromLatin1(EMAIL)));
        EXPECT_TRUE(shows(find<QLabel>("settingsUiLabel"), wizard_text("ui_language")));
        EXPECT_TRUE(find<QComboBox>("uiLocaleCombo")->isVisible());
        EXPECT_FALSE(find<QToolButton>("avatarButton")->icon().isNull());
        // The same button stays in the bar on the last page and only its text changes.
        EXPECT_TRUE(shows(next, wizard_text("start_using")));
        EXPECT_TRUE(next->isEnabled());

        // This replaces window_ and destroys the first wizard, so wizard, next and exit dangle
        // from here on; widgets must be looked up again with find().
        WelcomeWindow& second = open_wizard();
        second.show();
        to_register_page();
        const QString address = QStringLiteral("new.") + language + QStringLiteral("@example.test");
        fill_register(address, QStringLiteral("Passw0rd1"), QStringLiteral("Passw0rd1"),
                      QString::fromLatin1(CAPTCHA));
        click("registerButton");
        EXPECT_FALSE(find<QWidget>("registerInfo")->isHidden());
        save(QStringLiteral("1_registered"));
        EXPECT_TRUE(shows(find<QLabel>("successTitle"), wizard_text("register_success")));
        EXPECT_TRUE(shows(find<QLabel>("registerEmailLabel"),
                          wizard_text("auth.email") + QStringLiteral(": ") + address));
        EXPECT_TRUE(find<QLabel>("registerNoteLabel")->isVisible());
        EXPECT_FALSE(find<QPushButton>("exitButton")->isVisible());
        // The window goes before its configuration is replaced. English is then loaded and
        // installed last, and Qt asks the newest translator first, so the next round starts as a
        // first run in English.
        window_.reset();
        replace_config(first_run_config());
        use_language(QStringLiteral("en_US"));
    }
}

} // namespace
} // namespace orv::test
