/*
 * Takes the desktop program from process entry to the end of its event loop and turns each way of
 * ending into an exit code. run_desktop does what must come before a window can exist, then hands
 * the application object to start_desktop, which builds the windows and runs the loop. Both the
 * engine set-up and load_settings_with_login can end start-up early; their questions go through
 * one port bound to the main window, so that window is built before either runs, though it is
 * shown only after both succeed.
 */
#include "main/startup_sequence.h"

#include "app_config/config_init.h"
#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "main/backend_choice.h"
#include "controller/service/llm_ops.h"
#include "controller/window_ops/operation_handler.h"
#include "data/error_object/app_errors.h"
#include "data/registered_objects/registered_objects.h"
#include "main/app_settings.h"
#include "main/startup_steps.h"
#include "tool/init/excel_environment.h"
#include "tool/init/failure_hook.h"
#include "tool/init/guide_steps.h"
#include "tool/init/orv_application.h"
#include "tool/init/question_port.h"
#include "tool/init/translator.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_text.h"
#include "ui/onboarding/login_dialog.h"
#include "ui/onboarding/splash_window.h"
#include "ui/onboarding/wizard/welcome_window.h"
#include "ui/settings/update_check.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <memory>

namespace orv
{

namespace
{

// Takes start as epoch seconds, the form start_desktop records. The result has the fewest digits
// that still identify the value, so a start of 100.0 read at 101.25 gives "1.25".
QString seconds_since(double start)
{
    const double now = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    return QString::number(now - start, 'g', QLocale::FloatingPointShortest);
}

// A failure of the settings load other than a refused log-in: the user sees
// the catalogue's message before the program ends.
int settings_load_failed(const std::exception& failure, const QuestionPort& ask)
{
    setupLogger().error(QStringLiteral("Settings load failed: %1").arg(QString::fromUtf8(failure.what())));
    QString text;
    // An AppException brings its own user text. Any other exception is shown as the general server
    // connection error, and its real cause appears only in the log line above.
    if (const auto* known = dynamic_cast<const AppException*>(&failure)) {
        text = known->message();
    } else {
        const ErrorDetail detail = AppErrors::Sys::SERVER_CONNECT_ERROR.detail();
        text = detail.message + QStringLiteral("\n") + detail.desc;
    }
    DialogRequest request;
    request.message = text;
    request.dialog_type = QStringLiteral("single_confirm");
    request.title = main_window_text("start_failed");
    ask(request);
    return 1;
}

} // namespace

std::optional<int> load_settings_with_login(QApplication& app, int font_size, const QuestionPort& ask)
{
    try {
        // The inner try deals with a refused token alone. Other errors are rethrown to the outer
        // catch, which also takes a failure of the second load, so a token refused twice ends
        // start-up with 1 instead of opening the dialog again.
        try {
            load_app_settings(app, QStringLiteral("win32"), font_size);
        } catch (const AppException& refused) {
            if (refused.code() != AppErrors::Auth::INVALID_TOKEN.code())
                throw;
            LoginDialog login;
            if (login.exec() != QDialog::Accepted)
                return 0;
            load_app_settings(app, QStringLiteral("win32"), font_size);
        }
    } catch (const std::exception& failure) {
        return settings_load_failed(failure, ask);
    }
    return std::nullopt;
}

int run_desktop(int argc, char* argv[])
{
    const auto load_start = std::chrono::steady_clock::now();
    try {
        load_app_config();
    } catch (const std::exception& e) {
        // The logger is set up further down and no QApplication exists yet, so the reason can only
        // go to stderr.
        std::fprintf(stderr, "Start failed: the configuration in %s could not be loaded: %s\n",
                     qPrintable(CONFIG_FOLDER), e.what());
        return 1;
    }
    setupLogger();
    load_document_fonts();
    try {
        // A backend that cannot be chosen or installed ends the program here, before any window
        // appears.
        install_backend(chosen_backend());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Start failed: %s\n", e.what());
        return 1;
    }
    std::printf("[⏱️] Import 耗时: %.4f 秒\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - load_start).count());

    OrvApplication app(argc, argv);
    if (is_prd())
        install_exception_hook();
    init_app(app);
    return start_desktop(app);
}

int start_desktop(QApplication& app, DesktopSteps steps)
{
    // steps is the function's own copy, so filling in the default leaves the caller's object
    // unchanged.
    if (!steps.first_run)
        steps.first_run = [] {
            return WelcomeWindow(first_run_wizard_services()).exec() == QDialog::Accepted;
        };

    const double start_time = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // The clean-up belongs to this run of the event loop only.
    QObject run;
    // run is the connection's context: when it is destroyed on return, Qt drops the connection, so
    // a later call on the same application does not clean up twice.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &run, [] { clean_temp_folder(TMP_FOLDER); });
    llm_ops::load();
    const std::unique_ptr<QTranslator> translator = load_translator();
    // Installed before the splash and the main window are built, so their texts can be translated
    // as they are created. The application does not own the translator; the unique_ptr keeps it
    // alive until this function returns.
    if (translator)
        app.installTranslator(translator.get());

    SplashWindow splash;
    splash.show();
    // Lets the splash paint now, since the steps below hold this thread before the event loop
    // starts.
    QCoreApplication::processEvents();
    const auto close_and_exit = [&splash] {
        splash.close();
        QCoreApplication::quit();
    };

    const auto [init_success, is_first_usage] = init_first_time(&splash, steps.first_run);
    if (!init_success) {
        splash.update_loading(QStringLiteral("init_failure"));
        // quit() has an effect only on a running loop, so the closing is queued and exec() is
        // started just to keep the message up for two seconds. quit() ends the loop with 0, so an
        // uncompleted first run still exits with 0.
        QTimer::singleShot(2000, &splash, close_and_exit);
        return app.exec();
    }
    check_and_update_app(&splash);
    splash.update_loading(QStringLiteral("loading_ui"));

    MainWindow window;
    // The engine's set-up and the settings load ask their questions through the main window.
    const QuestionPort ask = [&window](const DialogRequest& request) {
        return window.show_custom_dialog(request);
    };
    // A step put in by the caller replaces ExcelEnvironment entirely, and ask is then not used for
    // the set-up.
    const bool excel_ready = steps.init_excel ? steps.init_excel() : ExcelEnvironment(ask).init_excel();
    if (!excel_ready) {
        QTimer::singleShot(2000, &splash, close_and_exit);
        return app.exec();
    }
    registered_objects::mainWindow = &window;
    // The registry never points at a window that is gone.
    const auto unregister = qScopeGuard([&window] {
        // Cleared only if the entry is still this window, so a window registered later by other
        // code is left in place.
        if (registered_objects::mainWindow == &window)
            registered_objects::mainWindow = nullptr;
    });
    // Leaves without entering the main event loop; the scope guard still clears the registry
    // entry.
    if (const std::optional<int> ended = load_settings_with_login(app, window.window_font_size(), ask))
        return *ended;

    window.show();
    window.set_widget_after_show();
    std::printf("windows show:%s seconds\n", qPrintable(seconds_since(start_time)));
    splash.update_loading(QStringLiteral("loading_excel"));
    // Queued with no delay, so the engine start waits for event processing and does not hold up
    // showing the window.
    QTimer::singleShot(0, &app, [] { ExcelManager::get_app(); });
    std::printf("Excel load:%s seconds\n", qPrintable(seconds_since(start_time)));
    std::fflush(stdout);
    QTimer::singleShot(1000, &splash, &QWidget::close);
    window.handler().check_network_status();
    if (is_first_usage) {
        // The guide is optional: a failure to build or start it is logged and the program runs on.
        try {
            window.start_guide(init_first_guide());
        } catch (const std::exception& missing) {
            setupLogger().warning(
                QStringLiteral("No first-run guide: %1").arg(QString::fromUtf8(missing.what())));
        }
    }
    const int code = app.exec();
    // Runs once the loop has ended, while the window and the application object still exist.
    ExcelManager::close_app();
    return code;
}

} // namespace orv
