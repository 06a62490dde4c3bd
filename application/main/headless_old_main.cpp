// orvantel-headless-old: the earlier form of the headless task service. Its
// front takes "/ai-service" and "/notify" like the current one; its tasks run
// one at a time, either in this process's own engine (--runner single) or
// each in a new worker process with an engine of its own (--runner pool),
// until SIGINT or SIGTERM.
//   orvantel-headless-old [--runner single|pool] [--host 127.0.0.1] [--port 7000] [--service URL]
#include "app_config/config_init.h"
#include "app_config/config_store.h"
#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_win/win_backend.h"
#include "controller/window_ops/operation_handler.h"
#include "main/cli/cli_setup.h"
#include "tool/headless/task_job.h"
#include "tool/headless_old/early_front.h"
#include "tool/headless_old/pool_runner.h"
#include "tool/headless_old/single_worker.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <thread>

namespace
{

using orv::headless::EarlyTaskFront;

int run(const QString& runner, const QString& host, int port, const QString& service)
{
    // Stop signals are taken by one thread alone.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    orv::load_app_config();
    orv::setupLogger();
    orv::headless::HeadlessSettings settings = orv::headless::load_headless_settings();
    if (port >= 0)
        settings.port = port;
    EarlyTaskFront front(settings);
    const auto lost = [&front](const orv::Json& task, const QString& reason) {
        front.publish_failure(task, reason);
    };
    const int bound = front.start(host.toStdString(), settings.port);
    std::printf("Listening on %s:%d (%s runner)\n", qPrintable(host), bound, qPrintable(runner));
    std::fflush(stdout);
    std::thread stopper([&front, &stop_signals] {
        int signal = 0;
        sigwait(&stop_signals, &signal);
        front.stop();
    });

    if (runner == QStringLiteral("pool")) {
        const orv::Json hello{
            {"config", orv::config_snapshot()},
            {"service_url", service.toStdString()},
            {"work_folder", QDir(orv::TMP_FOLDER).filePath(QStringLiteral("headless-old")).toStdString()},
            {"log_file", orv::LOG_FILE.toStdString()}};
        const QString program =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orvantel-headless"));
        orv::headless::ProcessPoolRunner(front.queue(), {program, hello, settings.task_limit}, lost)
            .run_worker();
    } else {
        // The one engine of this process serves every task, on this (the main) thread.
        orv::load_document_fonts();
        if (!service.isEmpty())
            orv::use_service_for_this_run(service);
        orv::OperationHandler::set_backend(std::make_shared<orv::WinBackend>());
        orv::headless::SingleThreadWorker(front.queue(), orv::headless::run_job, lost).run_worker();
        orv::ExcelManager::close_app();
    }
    stopper.join();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs workbook requests sent over HTTP one at a time (the earlier form)."));
    parser.addHelpOption();
    const QCommandLineOption runner(
        QStringLiteral("runner"), QStringLiteral("single: this process's engine; pool: a process per task."),
        QStringLiteral("kind"), QStringLiteral("single"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("The address to listen on."),
                                  QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("The port (default: the setting, 7000)."),
                                  QStringLiteral("port"), QStringLiteral("-1"));
    const QCommandLineOption service(QStringLiteral("service"),
                                     QStringLiteral("The service address instead of the configured one."),
                                     QStringLiteral("url"));
    parser.addOptions({runner, host, port, service});
    parser.process(app);
    const QString kind = parser.value(runner);
    if (kind != QStringLiteral("single") && kind != QStringLiteral("pool")) {
        std::fprintf(stderr, "Failed: --runner is single or pool\n");
        return 2;
    }
    try {
        return run(kind, parser.value(host), parser.value(port).toInt(), parser.value(service));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Failed: %s\n", error.what());
        return 1;
    }
}
