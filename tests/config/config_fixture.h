// A throw-away run layout for configuration tests: the data folder, the
// resources and every fixed path under a temporary folder (no shipped
// defaults), the run mode chosen per test, and a machine identity read from a
// file of the test's own.
#pragma once

#include "support/suite_environment.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/machine_id.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orv::test
{

class ConfigFixture : public testing::Test
{
  protected:
    static constexpr const char* IDENTITY = "machine-one";

    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        load_environment();
        use_config_folder(dir_.path());
        LOG_FILE = path(QStringLiteral("application.log"));
        SYS_RESOURCES_PATH = path(QStringLiteral("resources"));
        SYS_RESOURCES_PIC_PATH = path(QStringLiteral("resources/pic"));
        SYS_RESOURCES_PIC_LOCALE_PATH = SYS_RESOURCES_PIC_PATH;
        set_identity(IDENTITY);
    }

    void TearDown() override
    {
        set_machine_id_query(MachineIdQuery::system_default());
        load_environment();
    }

    // The identity the machine id file gives from now on (kept identities forgotten).
    void set_identity(const QByteArray& identity)
    {
        identity_file_ = path_join(dir_.path(), QStringLiteral("machine-id"));
        write_file(identity_file_, identity + "\n");
        MachineIdQuery query;
        query.os_type = QStringLiteral("Linux");
        query.machine_id_file = identity_file_;
        query.timeout_ms = 2000;
        set_machine_id_query(query);
    }

    void set_production(bool production) { ENV = production ? QStringLiteral("prd") : QStringLiteral("dev"); }

    void write_plain(const Json& document)
    {
        write_file(CONFIG_FILE, QByteArray::fromStdString(document.dump()));
    }

    QString path(const QString& relative) const { return path_join(dir_.path(), relative); }

    QTemporaryDir dir_;
    QString identity_file_;
};

} // namespace orv::test
