// The desktop program's start-up as it runs: the shipped configuration in a
// test folder, the service stand-in, the real splash, wizard, log-in dialog
// and main window, and the real event loop. A watcher on a short timer plays
// the user's part (it fires inside every modal loop and status change) and
// records what was on the screen, in order.
#include "app_config/config_init.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "data/error_object/app_errors.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/messages.h"
#include "main/startup_sequence.h"
#include "main/startup_steps.h"
#include "tool/init/translator.h"
#include "ui/onboarding/wizard/welcome_window.h"
#include "support/gui_test_base.h"
#include "support/standin_accounts.h"
#include "support/standin_client.h"
#include "support/suite_environment.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace orv::test
{
namespace
{

QWidget* shown_window(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    return nullptr;
}

QString splash_text(const char* key)
{
    return Messages::get_text(QStringLiteral("SplashWindow"), QString::fromLatin1(key));
}

// Every 10 ms: the splash's status line when it changed, and the user's move
// for the windows that are up.
class Watcher
{
  public:
    explicit Watcher(std::function<void(Watcher&)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { look(); });
        timer_.start(10);
    }

    void note(const QString& event)
    {
        if (events.isEmpty() || events.back() != event)
            events << event;
    }

    QStringList events;

  private:
    void look()
    {
        if (QWidget* splash = shown_window("splash_window"))
            note(QStringLiteral("splash: ") +
                 splash->findChild<QLabel*>(QStringLiteral("loading_label"))->text());
        act_(*this);
    }

    std::function<void(Watcher&)> act_;
    QTimer timer_;
};

class StartupSequenceTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        standin_ = std::make_unique<ServiceStandin>(alice_script());
        standin_->start();
        QFile shipped(QStringLiteral(ORV_PACKAGE_DIR "/conf/config.json"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        config_ = Json::parse(shipped.readAll().toStdString()).at("config");
        // The shipped service settings, with the stand-in's addresses.
        config_["service"] = standin_service(*standin_, config_["service"]);
        config_["service"]["web_url"] = standin_->base_url() + "web/";
        config_["app"]["general"]["check_source_frequency"] = 400;
        config_["settings"]["general"]["ui_locale"] = "en_US";
        config_["settings"]["general"]["locale"] = "en_US";
        config_["app"]["profile"] = Json::object();
    }

    void TearDown() override
    {
        standin_->stop();
        replace_config(Json::object());
    }

    void store_profile(const std::string& password)
    {
        config_["app"]["profile"] = {
            {"username", "alice"}, {"password", password}, {"email", ALICE_EMAIL},    {"phone", ""},
            {"lang", "en"},        {"region", "GB"},       {"avatar", "user_cat.png"}};
    }

    // The configuration in place as start-up finds it after init_app, with a
    // file from yesterday and one from today in the temporary folder.
    void prepare()
    {
        replace_config(config_);
        saveConfig();
        init();
        reload_service_client();
        QFile::remove(TOKEN_FILE);
        registered_objects::mainWindow = nullptr;
        for (const auto& [name, days] : {std::pair{"yesterday.tmp", -1}, std::pair{"today.tmp", 0}}) {
            const QString path = TMP_FOLDER + QLatin1Char('/') + QString::fromLatin1(name);
            write_file(path, "x");
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.setFileTime(QDateTime::currentDateTime().addDays(days), QFileDevice::FileModificationTime);
        }
    }

    bool temp_file_left(const char* name) const
    {
        return QFile::exists(TMP_FOLDER + QLatin1Char('/') + QString::fromLatin1(name));
    }

    // Runs start-up with its standard output caught in printed_.
    int run(DesktopSteps steps, Watcher& watcher)
    {
        const QString out = TMP_FOLDER + QStringLiteral("/../stdout.txt");
        std::fflush(stdout);
        const int saved = ::dup(STDOUT_FILENO);
        const int caught = ::open(QFile::encodeName(out).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(caught, STDOUT_FILENO);
        ::close(caught);
        clock_.start();
        const int code = start_desktop(*qApp, std::move(steps));
        std::fflush(stdout);
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
        // The timing lines; the log may write to the console as well.
        printed_ = QString::fromUtf8(read_file(out))
                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                       .filter(QRegularExpression(QStringLiteral("^(windows show|Excel load):")));
        watcher.note(QStringLiteral("ended"));
        // The first status is up for a moment only: a tick may or may not see it.
        watcher.events.removeAll(QStringLiteral("splash: ") + splash_text("loading"));
        return code;
    }

    Json config_;
    QStringList printed_;
    std::unique_ptr<ServiceStandin> standin_;
    QElapsedTimer clock_;
};

// No user name stored: the wizard runs with the splash out of the way; closed
// without completing it, the splash says so and the program ends 2000 ms later
// with 0, cleaning the temporary folder.
TEST_F(StartupSequenceTest, ACancelledFirstRunEndsTwoSecondsLaterWithZero)
{
    prepare();
    qint64 wizard_closed_at = -1;
    Watcher watcher([&](Watcher& w) {
        if (auto* wizard = qobject_cast<QDialog*>(shown_window("welcomeWindow"))) {
            w.note(shown_window("splash_window") ? QStringLiteral("wizard over the splash")
                                                 : QStringLiteral("wizard"));
            wizard_closed_at = clock_.elapsed();
            wizard->reject();
        }
    });
    EXPECT_EQ(run({}, watcher), 0);
    EXPECT_GE(clock_.elapsed() - wizard_closed_at, 1900); // a coarse timer may fire 5 % early
    EXPECT_EQ(watcher.events,
              (QStringList{QStringLiteral("wizard"), QStringLiteral("splash: ") + splash_text("init_failure"),
                           QStringLiteral("ended")}));
    EXPECT_EQ(registered_objects::mainWindow, nullptr);
    EXPECT_TRUE(printed_.isEmpty()) << printed_.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(temp_file_left("yesterday.tmp"));
    EXPECT_TRUE(temp_file_left("today.tmp"));
}

// A failed engine set-up ends the start 2000 ms later with 0: the main window
// is never shown nor registered.
TEST_F(StartupSequenceTest, AFailedEngineSetUpEndsTwoSecondsLaterWithZero)
{
    store_profile(ALICE_PASSWORD);
    prepare();
    qint64 failed_at = -1;
    Watcher watcher([](Watcher& w) {
        if (shown_window("mainWindow"))
            w.note(QStringLiteral("main window"));
    });
    DesktopSteps steps;
    steps.init_excel = [&] {
        failed_at = clock_.elapsed();
        return false;
    };
    EXPECT_EQ(run(steps, watcher), 0);
    // A coarse timer may fire up to 5 % early.
    EXPECT_GE(clock_.elapsed() - failed_at, 1900);
    EXPECT_EQ(watcher.events,
              (QStringList{QStringLiteral("splash: ") + splash_text("loading_ui"), QStringLiteral("ended")}));
    EXPECT_EQ(registered_objects::mainWindow, nullptr);
    EXPECT_FALSE(temp_file_left("yesterday.tmp"));
}

// The stored password is refused: the log-in dialog opens with the splash out
// of its way; closed, the program ends at once with 0 and no clean-up.
TEST_F(StartupSequenceTest, ARefusedProfileWithTheLogInClosedEndsAtOnceWithZero)
{
    store_profile("not her password");
    prepare();
    Watcher watcher([](Watcher& w) {
        if (auto* login = qobject_cast<QDialog*>(shown_window("login_dialog"))) {
            w.note(shown_window("splash_window") ? QStringLiteral("log-in under the splash")
                                                 : QStringLiteral("log-in"));
            login->reject();
        }
    });
    DesktopSteps steps;
    steps.init_excel = [] { return true; };
    EXPECT_EQ(run(steps, watcher), 0);
    // A status shown just before the dialog may pass between two ticks.
    watcher.events.removeAll(QStringLiteral("splash: ") + splash_text("loading_ui"));
    EXPECT_EQ(watcher.events, (QStringList{QStringLiteral("log-in"), QStringLiteral("ended")}));
    EXPECT_EQ(registered_objects::mainWindow, nullptr);
    EXPECT_TRUE(temp_file_left("yesterday.tmp"));
}

// The service cannot be reached for the settings load: the start-failure box
// is the main window's own question (its title, the catalogue's message), the
// window is never shown and the program ends with 1.
TEST_F(StartupSequenceTest, AnUnreachableServiceAsksThroughTheMainWindowAndEndsWithOne)
{
    store_profile(ALICE_PASSWORD);
    config_["service"]["url"] = "http://127.0.0.1:9/";
    prepare();
    QString title;
    QString message;
    Watcher watcher([&](Watcher& w) {
        if (shown_window("mainWindow"))
            w.note(QStringLiteral("main window"));
        if (QWidget* box = shown_window("confirmDialog")) {
            w.note(QStringLiteral("question"));
            title = box->findChild<QLabel*>(QStringLiteral("titleLabel"))->text();
            message = box->findChild<QLabel*>(QStringLiteral("messageLabel"))->text();
            box->findChild<QPushButton*>(QStringLiteral("confirmButton"))->click();
        }
    });
    DesktopSteps steps;
    steps.init_excel = [] { return true; };
    EXPECT_EQ(run(steps, watcher), 1);
    watcher.events.removeAll(QStringLiteral("splash: ") + splash_text("loading_ui"));
    EXPECT_EQ(watcher.events, (QStringList{QStringLiteral("question"), QStringLiteral("ended")}));
    EXPECT_EQ(title, Messages::get_text(QStringLiteral("MainWindow"), QStringLiteral("start_failed")));
    EXPECT_TRUE(message.contains(AppErrors::Sys::SERVER_CONNECT_ERROR.detail().message))
        << message.toStdString();
    EXPECT_EQ(registered_objects::mainWindow, nullptr);
}

// The program's own wizard offers every shipped translation, and a language
// picked there holds for the wizard at once and for the rest of the run.
TEST_F(StartupSequenceTest, TheWizardsLanguageHoldsForTheWholeRun)
{
    prepare();
    const QList<QTranslator*> before = qApp->findChildren<QTranslator*>();
    const std::unique_ptr<QTranslator> at_start = load_translator();
    qApp->installTranslator(at_start.get());
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(translation_file(QStringLiteral("ja"))));
    {
        WelcomeWindow wizard(first_run_wizard_services());
        auto* languages = find<QComboBox>(&wizard, QStringLiteral("welcomeLocaleCombo"));
        for (const char* offered : {"zh_CN", "en_US", "ja_JP"})
            EXPECT_GE(languages->findData(QString::fromLatin1(offered)), 0) << offered;
        languages->setCurrentIndex(languages->findData(QStringLiteral("ja_JP")));
        EXPECT_EQ(find<QPushButton>(&wizard, QStringLiteral("nextButton"))->text(),
                  japanese.translate("WelcomeWindow", "next"));
        EXPECT_EQ(UI_LOCALE.value_or(QString()), QStringLiteral("ja_JP"));
    }
    // After the wizard: the first session's windows.
    EXPECT_EQ(splash_text("loading"), japanese.translate("SplashWindow", "loading"));
    EXPECT_EQ(Messages::get_text(QStringLiteral("MainWindow"), QStringLiteral("exit")),
              japanese.translate("MainWindow", "exit"));
    for (QTranslator* added : qApp->findChildren<QTranslator*>())
        if (!before.contains(added))
            delete added;
}

// A start with a stored profile: no wizard, the main window shown and
// registered, the splash saying the engine loads and closing 1000 ms later;
// the application's quit ends the loop with 0 and cleans the temporary folder.
TEST_F(StartupSequenceTest, AStoredProfileRunsToTheMainWindowAndQuitsCleanly)
{
    store_profile(ALICE_PASSWORD);
    prepare();
    qint64 shown_at = -1;
    qint64 splash_gone_at = -1;
    bool registered_while_shown = false;
    Watcher watcher([&](Watcher& w) {
        if (shown_window("welcomeWindow") || shown_window("login_dialog"))
            w.note(QStringLiteral("unexpected dialog"));
        QWidget* main = shown_window("mainWindow");
        if (!main)
            return;
        if (shown_at < 0) {
            w.note(QStringLiteral("main window"));
            shown_at = clock_.elapsed();
            registered_while_shown = registered_objects::mainWindow != nullptr;
        }
        if (!shown_window("splash_window") && splash_gone_at < 0) {
            splash_gone_at = clock_.elapsed();
            QCoreApplication::quit();
        }
    });
    DesktopSteps steps;
    steps.init_excel = [] { return true; };
    EXPECT_EQ(run(steps, watcher), 0);
    // The main window is shown, then the splash says the engine loads; an
    // earlier status may pass between two ticks.
    const QString loading_ui = QStringLiteral("splash: ") + splash_text("loading_ui");
    const QString loading_excel = QStringLiteral("splash: ") + splash_text("loading_excel");
    EXPECT_FALSE(watcher.events.contains(QStringLiteral("unexpected dialog")));
    EXPECT_EQ(watcher.events.count(QStringLiteral("main window")), 1);
    ASSERT_TRUE(watcher.events.contains(loading_excel))
        << watcher.events.join(QLatin1Char('|')).toStdString();
    if (watcher.events.contains(loading_ui)) {
        EXPECT_LT(watcher.events.indexOf(loading_ui), watcher.events.indexOf(loading_excel));
        EXPECT_LT(watcher.events.indexOf(loading_ui), watcher.events.indexOf(QStringLiteral("main window")));
    }
    EXPECT_EQ(watcher.events.back(), QStringLiteral("ended"));
    EXPECT_TRUE(registered_while_shown);
    ASSERT_EQ(printed_.size(), 2) << printed_.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^windows show:\d+(\.\d+)?(e-?\d+)? seconds$)"))
                    .match(printed_[0])
                    .hasMatch())
        << printed_[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^Excel load:\d+(\.\d+)?(e-?\d+)? seconds$)"))
                    .match(printed_[1])
                    .hasMatch())
        << printed_[1].toStdString();
    EXPECT_GE(splash_gone_at - shown_at, 900);
    EXPECT_TRUE(QFile::exists(TOKEN_FILE));
    EXPECT_EQ(registered_objects::mainWindow, nullptr);
    EXPECT_FALSE(temp_file_left("yesterday.tmp"));
    EXPECT_TRUE(temp_file_left("today.tmp"));
}

} // namespace
} // namespace orv::test
