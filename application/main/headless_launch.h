// What the launchers of the current and the earlier headless service share:
// running without a display, their common options, the stop signals, the
// front's settings and the first line every worker reads.
#pragma once

#include "app_config/json.h"
#include "tool/headless/headless_settings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <csignal>

namespace orv::headless
{

// Qt runs offscreen unless a display or a platform was chosen.
void prefer_offscreen();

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
