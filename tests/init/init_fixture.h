// Start-up services over a configuration of their own: every fixed path under a
// temporary folder, the configuration saved there so that the store's init()
// reloads what the test wrote, and the service client wired to the stand-in.
#pragma once

#include "app_config/config_init.h"
#include "service/service_fixture.h"

namespace orv::test
{

class InitFixture : public ServiceFixture
{
  protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        SYS_RESOURCES_PATH = dir_.filePath(QStringLiteral("resources"));
        SYS_RESOURCES_PIC_PATH = SYS_RESOURCES_PATH + QStringLiteral("/pic");
        SYS_RESOURCES_LANG_PATH = SYS_RESOURCES_PATH + QStringLiteral("/lang");
        QDir().mkpath(SYS_RESOURCES_LANG_PATH);
        Json tree = config_snapshot();
        tree["file"]["tmp_folder"] = "tmp";
        tree["app"]["env"]["region"] = "chn";
        replace_config(tree);
        saveConfig();
    }

    // Stores the change and saves, as the program would before init() reloads.
    static void store(const std::function<void(Json&)>& change)
    {
        Json tree = config_snapshot();
        change(tree);
        replace_config(tree);
        saveConfig();
    }

    static Json config_at(const char* category, const char* key) { return getConfig(key, category); }
};

} // namespace orv::test
