// orvantel-headless-old: the earlier form of the headless task service. Its
// front takes "/ai-service" and "/notify" like the current one; its tasks run
// one at a time, either in this process's own engine (--runner single) or
// each in a new worker process with an engine of its own (--runner pool),
// until SIGINT or SIGTERM.
//   orvantel-headless-old [--runner single|pool] [--host 127.0.0.1] [--port 7000] [--service URL]
#include "app_config/document_fonts.h"
#include "app_config/program_start.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_win/win_backend.h"
#include "controller/one_request/service_for_run.h"
#include "controller/window_ops/operation_handler.h"
#include "main/headless_launch.h"
#include "tool/headless/task_job.h"
#include "tool/headless_old/early_front.h"
#include "tool/headless_old/pool_runner.h"
#include "tool/headless_old/single_worker.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <thread>

namespace
{

using orv::headless::EarlyTaskFront;

int run(const QString& runner, const QString& host, int port, const QString& service)
{
    // Stop signals are taken by one thread alone.
    orv::headless::StopSignals stop_signals;
    const orv::headless::HeadlessSettings settings = orv::headless::load_front_settings(port);
    EarlyTaskFront front(settings);
    const auto lost = [&front](const orv::Json& task, const QString& reason) {
        front.publish_failure(task, reason);
    };
    const int bound = front.start(host.toStdString(), settings.port);
    std::printf("Listening on %s:%d (%s runner)\n", qPrintable(host), bound, qPrintable(runner));
    std::fflush(stdout);
    std::thread stopper([&front, &stop_signals] {
        stop_signals.wait();
        front.stop();
    });

    if (runner == QStringLiteral("pool")) {
        const orv::Json hello = orv::headless::worker_hello(service, QStringLiteral("headless-old"));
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
    if (!orv::start_program(argc, argv))
        return 2;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs workbook requests sent over HTTP one at a time (the earlier form)."));
    parser.addHelpOption();
    const QCommandLineOption runner(
        QStringLiteral("runner"), QStringLiteral("single: this process's engine; pool: a process per task."),
        QStringLiteral("kind"), QStringLiteral("single"));
    const orv::headless::FrontOptions front;
    parser.addOption(runner);
    front.add_to(parser);
    // The single runner runs the engine in this process; the pool runner's workers run their own.
    const std::unique_ptr<QCoreApplication> app = orv::headless::start_application(
        argc, argv, parser, [&] { return parser.value(runner) != QStringLiteral("pool"); });
    const QString kind = parser.value(runner);
    if (kind != QStringLiteral("single") && kind != QStringLiteral("pool")) {
        std::fprintf(stderr, "Failed: --runner is single or pool\n");
        return 2;
    }
    try {
        return run(kind, parser.value(front.host), parser.value(front.port).toInt(),
                   parser.value(front.service));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Failed: %s\n", error.what());
        return 1;
    }
}
