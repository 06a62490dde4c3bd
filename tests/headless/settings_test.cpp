// Who may call the front and where its callbacks may go.
#include "tool/headless/headless_settings.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"

#include <gtest/gtest.h>

namespace orv::headless
{
namespace
{

// One caller with two allowed prefixes, one https and one plain http on loopback with a port. Only
// the loopback switch varies, so a case can show what the switch does to the same list.
HeadlessSettings settings_with(bool loopback_http)
{
    HeadlessSettings settings;
    settings.loopback_http = loopback_http;
    settings.callers.push_back(Caller{
        "crm", "key-crm", "secret-crm", {"https://crm.example.com/hooks/", "http://127.0.0.1:8123/cb/"}});
    return settings;
}

struct CallbackCase {
    const char* url;
    bool loopback_http;
    bool allowed;
};

// Holds no state; it only gives the parameter type to TEST_P.
class CallbackAllowList : public ::testing::TestWithParam<CallbackCase>
{
};

TEST_P(CallbackAllowList, OnlyListedSecureAddressesPass)
{
    const HeadlessSettings settings = settings_with(GetParam().loopback_http);
    EXPECT_EQ(callback_allowed(settings, settings.callers[0], GetParam().url), GetParam().allowed)
        << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CallbackAllowList,
    ::testing::Values(CallbackCase{"https://crm.example.com/hooks/done", false, true},
                      CallbackCase{"https://CRM.example.com/hooks/done", false, true},
                      CallbackCase{"http://crm.example.com/hooks/done", false, false},
                      CallbackCase{"https://crm.example.com/other", false, false},
                      CallbackCase{"https://crm.example.com/hooks/../admin", false, false},
                      CallbackCase{"https://crm.example.com:8443/hooks/done", false, false},
                      CallbackCase{"https://evil.example/hooks/", false, false},
                      CallbackCase{"https://user:pw@crm.example.com/hooks/x", false, false},
                      CallbackCase{"http://127.0.0.1:8123/cb/1", false, false},
                      CallbackCase{"http://127.0.0.1:8123/cb/1", true, true},
                      CallbackCase{"http://127.0.0.1:7000/notify", true, false},
                      CallbackCase{"http://169.254.169.254/cb/", true, false},
                      CallbackCase{"file:///etc/passwd", true, false},
                      CallbackCase{"not a url", true, false}));

TEST(HeadlessCallers, AKeyNamesItsCallerAndNothingElseDoes)
{
    const HeadlessSettings settings = settings_with(false);
    // Stops the test on null, because the next line reads through the pointer.
    ASSERT_NE(find_caller(settings, "key-crm"), nullptr);
    EXPECT_EQ(find_caller(settings, "key-crm")->name, "crm");
    // The start of a real key is not enough; the whole key must match.
    EXPECT_EQ(find_caller(settings, "key-cr"), nullptr);
    EXPECT_EQ(find_caller(settings, ""), nullptr);
    EXPECT_EQ(find_caller(HeadlessSettings{}, "key-crm"), nullptr);
}

TEST(HeadlessParams, OnlyAllowedKeysReachTheService)
{
    HeadlessSettings settings;
    settings.param_keys = {"file_uuid", "lang"};
    // "model" is not in param_keys and is dropped, while the two listed keys keep their values.
    // The expected value stands in parentheses because the macro would split it at its commas.
    EXPECT_EQ(allowed_params(settings, Json{{"file_uuid", "f1"}, {"model", "x"}, {"lang", "en"}}),
              (Json{{"file_uuid", "f1"}, {"lang", "en"}}));
    // Not an object: the job refuses it, so it passes unchanged.
    EXPECT_EQ(allowed_params(settings, Json::array({1})), Json::array({1}));
}

// Uploads go to the data folder, never into the program's folder.
TEST(HeadlessSettingsFile, UploadFolderDefaultsToTheDataFolder)
{
    // With no "headless" section the default applies. Each load below follows the configuration of
    // that moment, so replace_config must come first.
    replace_config(Json::object());
    EXPECT_EQ(load_headless_settings().upload_folder, DATA_DIR + QStringLiteral("/data/excel"));
    EXPECT_FALSE(load_headless_settings().upload_folder.startsWith(BASE_DIR));
    replace_config(Json{{"headless", {{"upload_folder", "/srv/uploads"}}}});
    EXPECT_EQ(load_headless_settings().upload_folder, QStringLiteral("/srv/uploads"));
    // The configuration outlives the test, so the upload folder set above is cleared for the tests
    // that follow.
    replace_config(Json::object());
}

} // namespace
} // namespace orv::headless
