// What the launchers of the current and the earlier headless service share:
// their application object, their common options, the stop signals, the
// front's settings and the first line every worker reads.
#pragma once

#include "app_config/json.h"
#include "tool/headless/headless_settings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <csignal>
#include <functional>
#include <memory>

namespace orv::headless
{

// The application of a headless process, chosen from its command line (read
// by `parser`, whose options are all added) before it exists. A process that
// runs the engine gets a QGuiApplication, offscreen unless a display or a
// platform was chosen: the engine's pictures travel through the clipboard and
// the document writers read the font database. Any other process, such as a
// front that only hands tasks to its workers, gets a QCoreApplication. Then
// the parser processes the arguments (--help, unknown options).
std::unique_ptr<QCoreApplication> start_application(int& argc, char** argv, QCommandLineParser& parser,
                                                    const std::function<bool()>& runs_engine);

// --host, --port and --service.
struct FrontOptions {
    FrontOptions();
    void add_to(QCommandLineParser& parser) const;

    QCommandLineOption host;
    QCommandLineOption port;
    QCommandLineOption service;
};

// Blocks SIGINT and SIGTERM in this thread and every thread started after
// it, so that only wait() takes them.
class StopSignals
{
  public:
    StopSignals();
    void wait();

  private:
    sigset_t signals_;
};

// Loads the program's configuration and log, then the front's settings;
// port < 0 keeps the configured port.
HeadlessSettings load_front_settings(int port);

// The first line each worker reads: the configuration as it is, the service,
// the log and the workers' folder (`folder_name` in the program's tmp folder).
Json worker_hello(const QString& service, const QString& folder_name);

} // namespace orv::headless
