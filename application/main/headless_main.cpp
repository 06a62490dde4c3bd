// orvantel-headless: the headless task service. Without --worker it is the
// front: it listens for "/ai-service" and "/notify" and runs a pool of worker
// processes, each started as "orvantel-headless --worker --slot N" with an
// engine of its own, until SIGINT or SIGTERM.
//   orvantel-headless [--host 127.0.0.1] [--port 7000] [--service URL]
#include "app_config/config_init.h"
#include "app_config/config_store.h"
#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "app_config/program_start.h"
#include "app_config/tmp_folder_hold.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_win/win_backend.h"
#include "controller/one_request/service_for_run.h"
#include "controller/window_ops/operation_handler.h"
#include "main/headless_launch.h"
#include "tool/headless/pipe_worker_queue.h"
#include "tool/headless/task_front.h"
#include "tool/headless/task_job.h"
#include "tool/headless/worker_loop.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <exception>

namespace
{

// A worker: its first line says what the front's configuration is, then it
// takes tasks until the front closes its queue.
int run_worker(int slot)
{
    std::FILE* requests = ::fdopen(3, "w");
    if (!requests)
        return 2;
    const std::optional<orv::Json> hello = orv::headless::read_json_line(stdin);
    if (!hello || !hello->is_object())
        return 2;
    // The front's configuration as it is, not this process's files: the
    // workers never write configuration.
    orv::load_environment();
    orv::replace_config(hello->value("config", orv::Json::object()));
    orv::TMP_FOLDER = QString::fromStdString(hello->value("work_folder", std::string())) +
                      QStringLiteral("/worker-%1").arg(slot);
    QDir().mkpath(orv::TMP_FOLDER);
    orv::TOKEN_FILE = QDir(orv::TMP_FOLDER).filePath(QStringLiteral("token.json"));
    orv::CONFIG_FOLDER = orv::TMP_FOLDER + QLatin1Char('/');
    orv::CONFIG_FILE = QDir(orv::TMP_FOLDER).filePath(QStringLiteral("config.json"));
    orv::CONFIG_ENCRYPTED_FILE = QDir(orv::TMP_FOLDER).filePath(QStringLiteral("config.enc"));
    orv::setupLogger(QString::fromStdString(hello->value("log_file", std::string())));
    const orv::TmpFolderHold tmp_folder_hold;
    orv::load_document_fonts();
    orv::use_service_for_this_run(QString::fromStdString(hello->value("service_url", std::string())));
    orv::OperationHandler::set_backend(std::make_shared<orv::WinBackend>());

    orv::headless::PipeWorkerQueue queue(stdin, requests);
    const bool clean = orv::headless::run_worker_loop(queue, slot, orv::headless::run_job);
    orv::ExcelManager::close_app();
    return clean ? 0 : 1;
}

int run_front(const QString& host, int port, const QString& service)
{
    // Stop signals are taken by this thread alone, after the pool is up.
    orv::headless::StopSignals stop_signals;
    const orv::headless::HeadlessSettings settings = orv::headless::load_front_settings(port);
    orv::headless::TaskFront front(settings, QCoreApplication::applicationFilePath(),
                                   orv::headless::worker_hello(service, QStringLiteral("headless")));
    const int bound = front.start(host.toStdString(), settings.port);
    std::printf("Listening on %s:%d with %d workers\n", qPrintable(host), bound, settings.workers);
    std::fflush(stdout);
    stop_signals.wait();
    front.stop();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!orv::start_program(argc, argv))
        return 2;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs workbook requests sent over HTTP in worker processes."));
    parser.addHelpOption();
    const QCommandLineOption worker(QStringLiteral("worker"), QStringLiteral("Run as a worker of the pool."));
    const QCommandLineOption slot(QStringLiteral("slot"), QStringLiteral("The worker's slot."),
                                  QStringLiteral("n"), QStringLiteral("0"));
    const orv::headless::FrontOptions front;
    parser.addOptions({worker, slot});
    front.add_to(parser);
    // Only the workers run the engine.
    const std::unique_ptr<QCoreApplication> app =
        orv::headless::start_application(argc, argv, parser, [&] { return parser.isSet(worker); });
    try {
        if (parser.isSet(worker))
            return run_worker(parser.value(slot).toInt());
        return run_front(parser.value(front.host), parser.value(front.port).toInt(),
                         parser.value(front.service));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Failed: %s\n", error.what());
        return 1;
    }
}
