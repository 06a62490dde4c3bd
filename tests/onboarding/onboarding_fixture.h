// The start-up windows against a fresh service stand-in on loopback, on the
// GUI test base: every fixed path under a temporary folder, the suite's log, a
// configuration of the test's own, the program's pictures, the translations
// of one language on demand, and screenshots as the windows show.
#pragma once

#include "support/gui_test_base.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"
#include "support/suite_environment.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/llm_ops.h"
#include "platform/service/service_standin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace orv::test
{

class OnboardingFixture : public GuiTest
{
  protected:
    static constexpr const char* EMAIL = ALICE_EMAIL;
    static constexpr const char* PASSWORD = ALICE_PASSWORD;

    void SetUp() override
    {
        GuiTest::SetUp();
        load_environment();
        ASSERT_TRUE(dir_.isValid());
        use_config_folder(dir_.path());
        LOG_FILE = log_path();
        SYS_RESOURCES_PATH = QStringLiteral(ORV_PACKAGE_DIR "/resources");
        SYS_RESOURCES_PIC_PATH = SYS_RESOURCES_PATH + QStringLiteral("/pic");
        SYS_RESOURCES_USR_AVATAR_PATH = dir_.filePath(QStringLiteral("usr_avatar"));
        QDir().mkpath(SYS_RESOURCES_USR_AVATAR_PATH);
        MACHINE_ID = QStringLiteral("machine-under-test");
        REGION_TAG.clear();

        const Json script = alice_script({{"phone", ""}, {"avatar", ""}});
        standin_ = std::make_unique<ServiceStandin>(script);
        standin_->start();
        configure();
    }

    void TearDown() override
    {
        use_language({});
        standin_->stop();
        replace_config(Json::object());
        GuiTest::TearDown();
    }

    // A configuration of the test's own; change() edits it before the client loads it.
    void configure(const std::function<void(Json&)>& change = {})
    {
        Json tree = Json::object();
        tree["file"] = {{"tmp_folder", dir_.filePath(QStringLiteral("tmp")).toStdString()}};
        tree["app"]["env"] = {{"region", "chn"}};
        tree["app"]["login"] = {{"methods", Json::array({"email", "wechat"})},
                                {"wechat_poll_interval_ms", 50}};
        tree["service"] = standin_service(*standin_);
        if (change)
            change(tree);
        use_config(tree);
    }

    void script(const std::function<void(Json&)>& change)
    {
        Json s = standin_->script();
        change(s);
        standin_->set_script(s);
    }

    // Installs the program's translations of lang ("en", "zh_CN", "ja"); none removes them.
    void use_language(const QString& lang)
    {
        if (translator_) {
            QApplication::removeTranslator(translator_.get());
            translator_.reset();
        }
        if (lang.isEmpty())
            return;
        translator_ = std::make_unique<QTranslator>();
        ASSERT_TRUE(translator_->load(QStringLiteral(ORV_PACKAGE_DIR "/resources/lang/translate_") + lang +
                                      QStringLiteral(".qm")));
        QApplication::installTranslator(translator_.get());
    }

    // The window on the screen with its posted layout done, as a screenshot should show it.
    template <typename Window> static Window* shown(Window* window)
    {
        window->show();
        QApplication::processEvents();
        return window;
    }

    QString text_config(const char* key, const char* category) const
    {
        const Json value = getConfig(key, category, nullptr);
        return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    }

    QTemporaryDir dir_;
    std::unique_ptr<ServiceStandin> standin_;
    std::unique_ptr<QTranslator> translator_;
};

} // namespace orv::test
