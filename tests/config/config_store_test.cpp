// The configuration store: lookups and stores by category path, type errors
// that change nothing, saving in each run mode, thread safety and the developer
// routines.
#include "config/config_fixture.h"

#include "app_config/config_files.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace orv::test {
namespace {

using testing::HasSubstr;

// Each test starts from a small tree placed straight into the process-wide store, and works on it
// through free functions such as getConfig(), setConfig() and saveConfig(). Nothing is written to
// disk during set-up, so a configuration file that exists later was made by the test's own calls.
// Saved files are read back and decrypted to compare them with the store.
class ConfigStore : public ConfigFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it points the configuration paths into the temporary
        // folder, where later saves must land.
        ConfigFixture::SetUp();
        replace_config(Json::parse(R"({
            "file": {"tmp_folder": "tmp"},
            "settings": {"general": {"ui_locale": "zh_CN", "locale": "zh_CN"}},
            "app": {"profile": {"username": "li", "nothing": null}}
        })"));
    }
};

// One lookup: the key, its category path, the default handed in and the value that must come back.
struct LookupCase {
    const char* key;
    const char* category;
    Json def;
    Json expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from ConfigStore.
class ConfigLookup : public ConfigStore, public testing::WithParamInterface<LookupCase> {};

TEST_P(ConfigLookup, FollowsTheCategoryPath)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(getConfig(c.key, c.category, c.def), c.expected);
}

// The default stands in only for what is absent: "nothing" is stored as null, so null comes back
// and not 5. "app//" names two further levels with empty names below "app", so "profile" is not
// found there although "app" holds it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigLookup,
    testing::Values(LookupCase{"username", "app/profile", nullptr, "li"},
                    LookupCase{"username", "app/missing", nullptr, nullptr},
                    LookupCase{"username", "app/missing", 5, 5},
                    LookupCase{"x", "file/tmp_folder", 5, 5}, // the path runs into a string
                    LookupCase{"nothing", "app/profile", 5, nullptr},
                    LookupCase{"missing", "app/profile", "d", "d"},
                    LookupCase{"profile", "app//", 1, 1},
                    LookupCase{"general", "settings", nullptr,
                               Json::parse(R"({"ui_locale": "zh_CN", "locale": "zh_CN"})")}));

TEST_F(ConfigStore, LookupGivesASnapshotThatAFreshReadBringsUpToDate)
{
    // A copy taken before the store, so it keeps "zh_CN" while a new lookup sees "en_US".
    const Json general = getConfig("general", "settings");
    setConfig("locale", "settings/general", "en_US");
    EXPECT_EQ(general["locale"], "zh_CN");
    EXPECT_EQ(getConfig("general", "settings")["locale"], "en_US");
}

TEST_F(ConfigStore, StoreCreatesMissingLevelsInMemoryOnly)
{
    EXPECT_TRUE(setConfig("k", "new/level/three", 3));
    EXPECT_EQ(getConfig("k", "new/level/three"), 3);
    // The JSON comparison treats 3 and 3.0 as equal, so the type needs its own check.
    EXPECT_TRUE(getConfig("k", "new/level/three").is_number_integer());
    EXPECT_FALSE(QFile::exists(CONFIG_FILE));
    EXPECT_FALSE(QFile::exists(CONFIG_ENCRYPTED_FILE));
}

TEST_F(ConfigStore, StoreThroughANonMapFailsAndChangesNothing)
{
    const Json before = config_snapshot();
    // "tmp_folder" holds a string. The path meets it halfway here and as its last level in the
    // next line; both must throw.
    EXPECT_THROW(setConfig("k", "file/tmp_folder/deeper", 1), std::invalid_argument);
    EXPECT_THROW(setConfig("k", "file/tmp_folder", 1), std::invalid_argument);
    // A failed store must not leave half-built levels or replace the string.
    EXPECT_EQ(config_snapshot(), before);
}

TEST_F(ConfigStore, EmptySegmentsNameLevelsAndKeysAreNeverSplit)
{
    setConfig("k", "a//b", 1);
    setConfig("k", "", 2);
    // Leading and trailing slashes count as well: "/x/" is an empty name, then "x", then another
    // empty name.
    setConfig("k", "/x/", 3);
    // Only the category is split at slashes, so this key stays whole.
    setConfig("a/b.c", "file", 4);
    const Json tree = config_snapshot();
    EXPECT_EQ(tree["a"][""]["b"]["k"], 1);
    EXPECT_EQ(tree[""]["k"], 2);
    EXPECT_EQ(tree[""]["x"][""]["k"], 3);
    EXPECT_EQ(tree["file"]["a/b.c"], 4);
}

TEST_F(ConfigStore, ExistingKeyKeepsItsPlaceAndNewKeyGoesLast)
{
    setConfig("a", "order", 1);
    setConfig("b", "order", 2);
    setConfig("a", "order", 3);
    setConfig("c", "order", 4);
    // The dumped text shows the order: "a" was stored again with 3 and still comes before "b".
    EXPECT_EQ(config_snapshot()["order"].dump(), R"({"a":3,"b":2,"c":4})");
}

TEST_F(ConfigStore, DevelopmentSaveWritesBothFilesFromOneDocument)
{
    setConfig("name", "app/profile", "李雷");
    setConfig("rate", "app/profile", 0.8);
    setConfig("password", "app/profile", "s3cret");
    saveConfig();

    const QByteArray plain = read_file(CONFIG_FILE);
    // The plain file is indented by four spaces and keeps the order of the tree, with "file"
    // first.
    EXPECT_TRUE(plain.startsWith("{\n    \"config\": {\n        \"file\": {"));
    EXPECT_TRUE(plain.contains("\"name\": \"李雷\""));
    EXPECT_FALSE(plain.endsWith('\n'));
    // The plain file leaves the password out, while the encrypted one holds the whole tree.
    // Removing the secrets from the decrypted document must therefore give exactly the plain one.
    EXPECT_FALSE(plain.contains("s3cret"));

    const Json document = decrypt_config(QString::fromLatin1(read_file(CONFIG_ENCRYPTED_FILE)));
    EXPECT_EQ(document, Json({{"config", config_snapshot()}}));
    EXPECT_TRUE(document["config"]["app"]["profile"]["rate"].is_number_float());
    EXPECT_EQ(without_secrets(document["config"]), Json::parse(plain)["config"]);
}

TEST_F(ConfigStore, ProductionSaveWritesOnlyTheEncryptedFile)
{
    set_production(true);
    saveConfig();
    EXPECT_FALSE(QFile::exists(CONFIG_FILE));
    EXPECT_TRUE(QFile::exists(CONFIG_ENCRYPTED_FILE));
}

TEST_F(ConfigStore, FailedPlainSaveReachesCallerAndSkipsEncryptedFile)
{
    // The folder does not exist, so the plain write fails. It comes before the encrypted write,
    // which is then never reached.
    CONFIG_FILE = path(QStringLiteral("no-such-folder/config.json"));
    EXPECT_THROW(saveConfig(), std::runtime_error);
    EXPECT_FALSE(QFile::exists(CONFIG_ENCRYPTED_FILE));
}

TEST_F(ConfigStore, ConcurrentStoresAndSavesLoseNothing)
{
    std::vector<std::thread> threads;
    // Each thread stores under its own level, but all share the parent "threads". The number is
    // captured by value because the loop goes on changing it.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) {
                setConfig("k" + std::to_string(i), "threads/t" + std::to_string(t), i);
                // Saves at 0, 25, 50 and 75, so files are written while other threads are still
                // storing.
                if (i % 25 == 0)
                    saveConfig();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    saveConfig();
    const Json saved = decrypt_config(QString::fromLatin1(read_file(CONFIG_ENCRYPTED_FILE)));
    // Each thread stored 100 different keys, so a lost store shows up as a smaller size.
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(saved["config"]["threads"]["t" + std::to_string(t)].size(), 100u);
}

TEST_F(ConfigStore, PrintConfigShowsTheFilesWithSecretsMasked)
{
    setConfig("password", "app/profile", "s3cret");
    saveConfig();
    testing::internal::CaptureStdout();
    printConfig();
    const std::string output = testing::internal::GetCapturedStdout();
    // The output begins with "file", so the tree is printed without its outer "config" level.
    EXPECT_THAT(output, testing::StartsWith("\n=== 配置文件内容 ===\n{\n    \"file\""));
    EXPECT_THAT(output, testing::EndsWith("}\n===================\n\n"));
    // The key stays visible and only its value is replaced by asterisks.
    EXPECT_THAT(output, HasSubstr("\"password\": \"******\""));
    EXPECT_THAT(output, testing::Not(HasSubstr("s3cret")));
}

TEST_F(ConfigStore, SavePrdConfigEncryptsTheMinimalPair)
{
    write_file(path_join(CONFIG_FOLDER, QStringLiteral("config.min.json")), R"({"config": {"m": 1}})");
    save_prd_config();
    // The call leaves CONFIG_ENCRYPTED_FILE pointing at the minimal file, so the read below goes
    // there.
    EXPECT_EQ(CONFIG_ENCRYPTED_FILE, path_join(CONFIG_FOLDER, QStringLiteral("config.min.enc")));
    EXPECT_EQ(decrypt_config(QString::fromLatin1(read_file(CONFIG_ENCRYPTED_FILE))),
              Json::parse(R"({"config": {"m": 1}})"));
}

} // namespace
} // namespace orv::test
