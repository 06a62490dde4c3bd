// The update check with its window, as the settings window and the start-up
// run it: an update that stops after the prompt opened leaves the prompt up
// with the reason until the updater's delayed close, after the check returned.
#include "settings/settings_fixture.h"

#include "data/window_object/messages.h"
#include "platform/service/standin_signing.h"
#include "ui/onboarding/update_window.h"
#include "ui/settings/update_check.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>

namespace orv::test
{
namespace
{

UpdateWindow* shown_prompt()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* prompt = qobject_cast<UpdateWindow*>(window); prompt && prompt->isVisible())
            return prompt;
    return nullptr;
}

struct StopCase {
    const char* name;
    const char* env;        // the run mode
    const char* package;    // the download's name; "missing" is not served
    const char* status_key; // what the prompt shows at the end; "" keeps the last one
};

class UpdateCheckStops : public SettingsFixture, public testing::WithParamInterface<StopCase>
{
  protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        use_language(QStringLiteral("en"));
        Json version = getConfig("version", "app", Json::object());
        version["update_public_key"] = standin::signing_public_key();
        setConfig("version", "app", version);
        const std::string package = GetParam().package;
        script([&](Json& s) {
            // Forced: the prompt opens and the update goes on without a click.
            s["version"] = {{"version", "99.0.0"}, {"package", package}, {"force_update", true}};
            if (package != "missing")
                s["downloads"][package] = {{"base64", QByteArray("not an archive").toBase64().toStdString()}};
        });
        ENV = QString::fromLatin1(GetParam().env);
    }
    void TearDown() override
    {
        ENV = QStringLiteral("dev");
        if (UpdateWindow* left = shown_prompt())
            delete left;
        SettingsFixture::TearDown();
    }
};

TEST_P(UpdateCheckStops, ThePromptShowsWhyUntilItsDelayedClose)
{
    SelfUpdater::Options options;
    options.program_folder = dir_.filePath(QStringLiteral("program"));
    QDir().mkpath(options.program_folder);
    options.close_delay_ms = 600;
    options.start_handover = [](const QString&) {
        ADD_FAILURE() << "handed over";
        return false;
    };
    options.end_process = [](int) { ADD_FAILURE() << "ended"; };

    check_and_update_app(nullptr, true, {}, options);
    QElapsedTimer since_return;
    since_return.start();

    UpdateWindow* prompt = shown_prompt();
    ASSERT_NE(prompt, nullptr) << "the prompt went with the check";
    if (*GetParam().status_key) {
        EXPECT_EQ(
            prompt->status_label->text(),
            Messages::get_text(QStringLiteral("UpdateWindow"), QString::fromLatin1(GetParam().status_key)));
    }
    save_screenshot(shown(prompt), QStringLiteral("update_stopped_") + QString::fromLatin1(GetParam().name));
    ASSERT_TRUE(wait_until([] { return shown_prompt() == nullptr; }, 5000)) << "the delayed close never came";
    EXPECT_GE(since_return.elapsed(), 400);
}

INSTANTIATE_TEST_SUITE_P(Stops, UpdateCheckStops,
                         testing::Values(StopCase{"download_failed", "dev", "missing", "download_failed"},
                                         StopCase{"development", "dev", "pkg.zip", ""},
                                         StopCase{"update_failed", "prd", "pkg.zip", "update_failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
