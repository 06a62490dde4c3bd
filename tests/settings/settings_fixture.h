// The settings window against the service stand-in: alice and bob as
// accounts, the general settings of the shipped configuration, a host that
// records the main window's workbook and restart calls, and a picker that
// answers with a chosen avatar.
#pragma once

#include "onboarding/onboarding_fixture.h"

#include "app_config/config_store.h"
#include "data/source_manager/source_manager.h"
#include "ui/settings/settings_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>

#include <memory>

namespace orv::test
{

inline constexpr const char* BOB_EMAIL = "bob@example.test";
inline constexpr const char* BOB_PASSWORD = "Bob-S3cret-42";
inline constexpr const char* DEVELOPER_EMAIL = "dev@example.test";

// Shared base for the settings window tests. SetUp prepares the service's accounts, the
// configuration, the global values and a host whose callbacks only record or return members of
// this class. A test then adjusts the profile or those members, calls open(), and works through
// widget(). Nothing is built before open(), so changes meant for the window's construction must
// come earlier.
class SettingsFixture : public OnboardingFixture
{
  protected:
    void SetUp() override
    {
        // Runs first, because the scripting, configuration and port used below come from the base.
        OnboardingFixture::SetUp();
        script([](Json& s) {
            // Appended in this order, so tests can find bob by his index in the service's user
            // list.
            s["users"].push_back(alice_account({{"username", "bob"},
                                                {"email", BOB_EMAIL},
                                                {"password", BOB_PASSWORD},
                                                {"lang", "zh"},
                                                {"region", "CN"}}));
            s["users"].push_back(alice_account({{"username", "dev"}, {"email", DEVELOPER_EMAIL}}));
            s["source"]["bundle"] = {
                {"beautify_sheet_format", Json::object()},
                {"beautify_chart_format", Json::object()},
                {"agent_commands",
                 {{"format", Json::array({{{"name", "bold"}, {"text", "Make {cells} bold"}}})}}}};
        });
        configure([](Json& tree) {
            tree["app"]["profile"] = {
                {"username", "alice"}, {"email", ALICE_EMAIL}, {"password", ALICE_PASSWORD}, {"phone", ""},
                {"lang", "zh"},        {"region", "CN"},       {"avatar", "user_panda.png"}};
            tree["app"]["general"] = {{"source_file_key", "Orvantel+19970322orQXTWorks!6640"},
                                      {"source_file_iv", "Ok_wonderful1893"}};
            tree["settings"]["general"] = {
                {"ui_locales", {{"zh_CN", "简体中文"}, {"en_US", "English"}}},
                {"ui_locale", "zh_CN"},
                {"locales", {{"zh_CN", "简体中文"}, {"en_US", "English"}, {"ja", "日本語"}}},
                {"locale", "zh_CN"},
                {"check_update_frequency", 7},
                {"check_freq_options",
                 {{"check_freq_daily", 1}, {"check_freq_weekly", 7}, {"check_freq_monthly", 30}}}};
            // The debug link tests depend on this entry: they switch the profile to this address
            // before opening the developer page.
            tree["settings"]["developer"] = {{"developer_accounts", Json::array({DEVELOPER_EMAIL})}};
        });
        WEB_URL = QStringLiteral("http://127.0.0.1:9/web/");
        // As the main window sets them.
        FONT_DPI_SCALE = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 72.0;
        QCoreApplication::setApplicationVersion(APP_VERSION);
        LOCALE = QStringLiteral("zh_CN");
        LANG = QStringLiteral("zh");
        REGION = QStringLiteral("CN");
        // A global that would otherwise carry commands from one test into the next.
        source_manager::AGENT_COMMANDS.reset();

        // The host only points at the port, and its callbacks capture this fixture, so a window
        // using them must not outlive either.
        host.port = &port;
        host.close_excel = [this] {
            ++close_calls;
            // True means the workbook was closed. The member is read when the call comes, so a
            // test may set it after SetUp, up to the click.
            return keep_workbook_open ? false : true;
        };
        host.new_excel = [this] { ++new_workbooks; };
        host.restart_app = [this] { ++restarts; };
        // Ignores the avatars offered and returns whatever the test has put into picked by then.
        host.pick_avatar = [this](const std::vector<AvatarPtr>&, const QPoint&) { return picked; };
        host.check_update = [this] { ++update_checks; };
        host.run_operation = [this](const Json& operation) { operations.push_back(operation); };
    }

    void TearDown() override
    {
        // The window goes first, while the host, the port and the base's service are still there
        // for it to use.
        window.reset();
        OnboardingFixture::TearDown();
    }

    // The profile before the window is built.
    void profile(const Json& changes)
    {
        // Merges by key: passing only a blank password leaves the address and the rest as they
        // were.
        Json p = getConfig("profile", "app");
        p.update(changes);
        setConfig("profile", "app", p);
    }

    SettingsWindow& open(int page = 0)
    {
        // Replaces the window of an earlier call, so references and widget pointers taken from
        // that one are no longer valid.
        window = std::make_unique<SettingsWindow>(host, 600);
        window->change_page(page);
        window->show();
        return *window;
    }

    template <typename T> T* widget(const char* name) const
    {
        // Searches the window of the last open(), so it must not be called before there is one.
        return find<T>(window.get(), QString::fromLatin1(name));
    }

    int current_page() const { return widget<QStackedWidget>("stacked_widget")->currentIndex(); }

    std::size_t requests(const char* path) const { return standin_->requests_to(path).size(); }

    SettingsHost host;
    std::unique_ptr<SettingsWindow> window;
    int close_calls = 0;
    bool keep_workbook_open = false;
    int new_workbooks = 0;
    int restarts = 0;
    int update_checks = 0;
    std::vector<Json> operations; // what reached the orchestrator through the host
    AvatarPtr picked;
};

} // namespace orv::test
