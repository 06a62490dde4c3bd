// A client wired to a fresh stand-in on an ephemeral loopback port: every fixed
// path under a temporary folder, a configuration tree of the test's own and a
// strict script (known accounts only). The process log is the suite
// environment's, so tests can read what was logged.
#pragma once

#include "support/suite_environment.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/client_state.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"
#include "controller/service/llm_ops.h"
#include "platform/service/service_standin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace orv::test
{

using Json = orv::Json;

inline std::string text(const QString& s)
{
    return s.toStdString();
}

class ServiceFixture : public testing::Test
{
  protected:
    static constexpr const char* EMAIL = ALICE_EMAIL;
    static constexpr const char* PASSWORD = ALICE_PASSWORD;

    static Json strict_script() { return alice_script(); }

    static Json profile()
    {
        return Json{{"username", "alice"},     {"password", PASSWORD}, {"email", EMAIL},
                    {"phone", "13800000000"},  {"lang", "en"},         {"region", "GB"},
                    {"avatar", "user_cat.png"}};
    }

    void SetUp() override
    {
        load_environment();
        LOG_FILE = log_path();
        ASSERT_TRUE(dir_.isValid());
        use_config_folder(dir_.path());
        MACHINE_ID = QStringLiteral("machine-under-test");
        replace_config(Json::object());

        standin_ = std::make_unique<ServiceStandin>(strict_script());
        standin_->start();
        configure();
    }

    void TearDown() override
    {
        llm_ops::set_clock(nullptr);
        standin_->stop();
        LOG_FILE = log_path();
        replace_config(Json::object());
    }

    // The configuration of the client, loaded afresh; change() edits it first.
    void configure(const std::function<void(Json&)>& change = {})
    {
        // Other settings (the token file's key among them) stay as they are.
        Json tree = config_snapshot();
        tree["service"] = standin_service(*standin_, {{"paths", {{"notices", "app/notice"}}}});
        tree["app"]["profile"] = profile();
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

    // The base address of a port nothing listens on.
    static QString unreachable_url() { return QStringLiteral("http://127.0.0.1:9/"); }

    QString base() const { return QString::fromStdString(standin_->base_url()); }

    static bool is_uuid4(const std::string& id)
    {
        static const QRegularExpression pattern(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        return pattern.match(QString::fromStdString(id)).hasMatch();
    }

    QTemporaryDir dir_;
    std::unique_ptr<ServiceStandin> standin_;
};

} // namespace orv::test
