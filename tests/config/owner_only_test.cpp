// Files that hold secrets or the user's data, and the folders they live in,
// are readable by their owner only, also where an earlier run left them open.
#include "config/config_fixture.h"

#include "app_config/config_init.h"
#include "app_config/config_keys.h"
#include "app_config/logger.h"
#include "tool/utility/token_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv::test
{
namespace
{

constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther | QFileDevice::ExeOther;

struct Written {
    const char* what;
    std::function<QStringList()> write; // writes, and names the files and folders to look at
};

class OwnerOnly : public ConfigFixture, public testing::WithParamInterface<Written>
{
};

TEST_P(OwnerOnly, NobodyElseCanReadThem)
{
    set_production(false);
    replace_config(Json{{"file", {{"tmp_folder", "tmp"}}},
                        {"app",
                         {{"env", {{"region", "CN"}}},
                          {"security", {{"token_key", "cw_0x689RpI-jtRR7oE8h_eQsKImvJapLeSbXpwF4e4="}}}}}});
    // As an earlier version left them: open to every local user.
    for (const QString& folder : {CONFIG_FOLDER, path(QStringLiteral("tmp"))}) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
    }
    write_file(path(QStringLiteral("tmp/.orvantel-tmp")), "");
    write_file(LOG_FILE, "an old line\n");
    QFile::setPermissions(LOG_FILE, QFileDevice::Permissions(0x6644));

    for (const QString& written : GetParam().write()) {
        SCOPED_TRACE(written.toStdString());
        ASSERT_TRUE(QFileInfo::exists(written));
        EXPECT_EQ(QFile::permissions(written) & kOthers, QFileDevice::Permissions());
    }
}

INSTANTIATE_TEST_SUITE_P(
    SecretsAndUserData, OwnerOnly,
    testing::Values(Written{"configuration",
                            [] {
                                saveConfig();
                                return QStringList{CONFIG_FILE, CONFIG_ENCRYPTED_FILE, CONFIG_FOLDER};
                            }},
                    Written{"token",
                            [] {
                                save_token(QStringLiteral("token"));
                                return QStringList{TOKEN_FILE, CONFIG_FOLDER};
                            }},
                    Written{"log",
                            [] {
                                Logger::open(LOG_FILE, LogLevel::Info, false);
                                return QStringList{LOG_FILE};
                            }},
                    Written{"temporary folder",
                            [] {
                                saveConfig();
                                init();
                                return QStringList{TMP_FOLDER};
                            }}),
    [](const testing::TestParamInfo<Written>& info) {
        QString name = QString::fromLatin1(info.param.what);
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });

} // namespace
} // namespace orv::test
