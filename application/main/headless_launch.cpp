/*
 * Prepares headless processes before their real work starts: it picks the Qt application class
 * from the arguments, blocks the stop signals and builds the configuration record for workers.
 * StopSignals must be constructed before other threads start, since a new thread inherits its
 * creator's signal mask. load_front_settings must run before worker_hello, which takes a snapshot
 * of the loaded configuration.
 */
#include "main/headless_launch.h"

#include "app_config/config_init.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"

#include <QDir>
#include <QGuiApplication>

#include <pthread.h>

namespace orv::headless
{

namespace
{

// Qt runs offscreen unless a display or a platform was chosen.
void prefer_offscreen()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

std::unique_ptr<QCoreApplication> start_application(int& argc, char** argv, QCommandLineParser& parser,
                                                    const std::function<bool()>& runs_engine)
{
    // Built from argv by hand, because QCoreApplication::arguments() needs an application object
    // and none exists yet.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Errors and --help are dealt with by process() below, once an application exists.
    parser.parse(arguments);
    std::unique_ptr<QCoreApplication> app;
    // Asked only after parse(), so the callback can test options such as --worker.
    if (runs_engine()) {
        // Must come before the constructor below, which reads the platform variable.
        prefer_offscreen();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    parser.process(*app);
    return app;
}

// The port default of -1 stands for "not given", which load_front_settings recognises by its sign.
FrontOptions::FrontOptions()
    : host(QStringLiteral("host"), QStringLiteral("The address to listen on."), QStringLiteral("address"),
           QStringLiteral("127.0.0.1")),
      port(QStringLiteral("port"), QStringLiteral("The port (default: the setting, 7000)."),
           QStringLiteral("port"), QStringLiteral("-1")),
      service(QStringLiteral("service"), QStringLiteral("The service address instead of the configured one."),
              QStringLiteral("url"))
{
}

void FrontOptions::add_to(QCommandLineParser& parser) const
{
    parser.addOptions({host, port, service});
}

StopSignals::StopSignals()
{
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    // sigwait needs the signals blocked beforehand; otherwise their default action would end the
    // process before wait() could return.
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

void StopSignals::wait()
{
    int signal = 0;
    sigwait(&signals_, &signal);
}

HeadlessSettings load_front_settings(int port)
{
    load_app_config();
    setupLogger();
    HeadlessSettings settings = load_headless_settings();
    // Zero counts as a given port: -1 keeps the configured one, while 0 or 8080 replaces it.
    if (port >= 0)
        settings.port = port;
    return settings;
}

Json worker_hello(const QString& service, const QString& folder_name)
{
    // With a tmp folder of /tmp/orv and the name "headless", work_folder is /tmp/orv/headless;
    // each worker then adds its own subfolder.
    return Json{{"config", config_snapshot()},
                {"service_url", service.toStdString()},
                {"work_folder", QDir(TMP_FOLDER).filePath(folder_name).toStdString()},
                {"log_file", LOG_FILE.toStdString()}};
}

} // namespace orv::headless
