// A first run in a scratch folder, on the GUI test base: the fixed paths, a
// configuration file with the languages and the service of the test, the
// program's own pictures and translations, the suite's log, a strict stand-in
// (one known account) and a wizard whose translator loader, avatar picker and
// notices are the test's.
#pragma once

#include "support/gui_test_base.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"
#include "support/suite_environment.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/machine_id.h"
#include "data/error_object/app_errors.h"
#include "platform/service/service_standin.h"
#include "ui/onboarding/captcha_label.h"
#include "ui/onboarding/wizard/welcome_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv::test
{

inline std::string text(const QString& s)
{
    return s.toStdString();
}

class WizardFixture : public GuiTest
{
  protected:
    static constexpr const char* EMAIL = ALICE_EMAIL;
    static constexpr const char* PASSWORD = ALICE_PASSWORD;
    static constexpr const char* CAPTCHA = "7085";

    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        load_environment();
        use_config_folder(dir_.path());
        LOG_FILE = log_path();
        SYS_RESOURCES_PATH = QStringLiteral(ORV_PACKAGE_DIR "/resources");
        SYS_RESOURCES_PIC_PATH = source_pic_dir();
        SYS_RESOURCES_USR_AVATAR_PATH = SYS_RESOURCES_PIC_PATH + QStringLiteral("/usr_avatar");
        SYS_RESOURCES_LANG_PATH = SYS_RESOURCES_PATH + QStringLiteral("/lang");
        USER_AVATAR.reset();
        use_machine_identity();

        standin_ = std::make_unique<ServiceStandin>(strict_script());
        standin_->start();
        use_config(first_run_config());
        saveConfig();
        use_language(QStringLiteral("en_US"));
    }

    void TearDown() override
    {
        window_.reset();
        // Every translator loaded lives with the application until here.
        for (QTranslator* translator : translators_)
            delete translator;
        translators_.clear();
        standin_->stop();
        USER_AVATAR.reset();
        AppErrors::set_locale(QStringLiteral("en"));
        set_machine_id_query(MachineIdQuery::system_default());
        replace_config(Json::object());
        GuiTest::TearDown();
    }

    void use_machine_identity()
    {
        const QString identity = dir_.filePath(QStringLiteral("machine-id"));
        write_file(identity, "wizard-machine\n");
        MachineIdQuery query;
        query.os_type = QStringLiteral("Linux");
        query.machine_id_file = identity;
        query.timeout_ms = 2000;
        set_machine_id_query(query);
        MACHINE_ID = get_stable_machine_id();
    }

    static Json strict_script() { return alice_script({{"phone", ""}, {"lang", "zh"}, {"region", "CN"}}); }

    // What a first start holds: no profile, the languages and the service.
    Json first_run_config() const
    {
        return Json{
            {"file", {{"tmp_folder", "tmp"}}},
            {"app", {{"env", {{"region", "chn"}}}, {"login", {{"methods", Json::array({"email"})}}}}},
            {"service", standin_service(*standin_, {{"web_url", standin_->base_url()}})},
            {"settings",
             {{"general",
               {{"ui_locales", {{"zh_CN", "简体中文"}, {"en_US", "English"}, {"ja_JP", "日本語"}}},
                {"ui_locale", "en_US"},
                {"locales",
                 {{"zh_CN", "简体中文"}, {"en_US", "English"}, {"ja_JP", "日本語"}, {"fr", "Français"}}},
                {"locale", "en_US"}}}}}};
    }

    // The test's translator loader, as the start-up's: the stored interface language, then its
    // base language, then English; the error catalogue follows.
    std::unique_ptr<QTranslator> load_translator()
    {
        const QString code =
            QString::fromStdString(getConfig("ui_locale", "settings/general", "en").get<std::string>());
        auto translator = std::make_unique<QTranslator>();
        for (const QString& name : {code, code.section(QLatin1Char('_'), 0, 0), QStringLiteral("en")}) {
            if (translator->load(SYS_RESOURCES_LANG_PATH + QStringLiteral("/translate_") + name +
                                 QStringLiteral(".qm"))) {
                AppErrors::set_locale(name);
                break;
            }
        }
        translators_.push_back(translator.get());
        return translator;
    }

    void use_language(const QString& code)
    {
        setConfig("ui_locale", "settings/general", code.toStdString());
        QTranslator* translator = load_translator().release();
        translator->setParent(QCoreApplication::instance());
        QApplication::installTranslator(translator);
    }

    WelcomeWindow& open_wizard()
    {
        WizardServices services;
        services.load_translator = [this] { return load_translator(); };
        services.pick_avatar = [this](const std::vector<AvatarPtr>& avatars, QPoint) {
            offered_avatars_ = avatars;
            return next_pick_;
        };
        services.inform = [this](QWidget*, const QString& notice) { notices_.push_back(notice); };
        window_ = std::make_unique<WelcomeWindow>(std::move(services));
        return *window_;
    }

    // The wizard's widget of that name.
    template <typename T> T* find(const char* name) const
    {
        return orv::test::find<T>(window_.get(), QString::fromLatin1(name));
    }

    // A widget of that name inside the wizard's widget named within (the two
    // forms hold parts of the same name: the captcha picture, the WeChat panel).
    template <typename T> T* find_in(const char* within, const char* name) const
    {
        return orv::test::find<T>(find<QWidget>(within), QString::fromLatin1(name));
    }

    CaptchaLabel* captcha_picture(const char* form) const
    {
        return find_in<CaptchaLabel>(form, "captcha_label");
    }

    // The page the wizard shows: 0 welcome, 1 register or log in, 2 settings.
    int page() const { return find<QStackedWidget>("stackedWidget")->currentIndex(); }

    QString label_text(const char* name) const { return find<QLabel>(name)->text(); }

    void click(const char* name) { orv::test::click(find<QAbstractButton>(name)); }

    void type(const char* name, const QString& value)
    {
        auto* field = find<QLineEdit>(name);
        field->clear();
        QTest::keyClicks(field, value);
    }

    // Ticks the terms and goes to the register page.
    void to_register_page()
    {
        find<QCheckBox>("termsCheckbox")->setChecked(true);
        click("nextButton");
        ASSERT_EQ(page(), 1);
    }

    void fill_register(const QString& email, const QString& password, const QString& confirmation,
                       const QString& captcha, const QString& username = QStringLiteral("bob"))
    {
        type("usernameInput", username);
        type("emailInput", email);
        type("passwordInput", password);
        type("confirmPasswordInput", confirmation);
        type("captchaInput", captcha);
    }

    void log_in(const QString& email = QString::fromLatin1(EMAIL),
                const QString& password = QString::fromLatin1(PASSWORD),
                const QString& captcha = QString::fromLatin1(CAPTCHA))
    {
        find<QTabWidget>("reglogTabWidget")->setCurrentWidget(find<QWidget>("loginTab"));
        type("loginEmailInput", email);
        type("loginPasswordInput", password);
        type("loginCaptchaInput", captcha);
        click("loginButton");
    }

    static Json stored(const char* key, const char* category) { return getConfig(key, category, nullptr); }

    static Json plain_file() { return Json::parse(read_file(CONFIG_FILE).toStdString(), nullptr, false); }

    QTemporaryDir dir_;
    std::unique_ptr<ServiceStandin> standin_;
    std::unique_ptr<WelcomeWindow> window_;
    std::vector<QTranslator*> translators_; // owned by the application once installed
    std::vector<AvatarPtr> offered_avatars_;
    AvatarPtr next_pick_;
    std::vector<QString> notices_;
};

} // namespace orv::test
