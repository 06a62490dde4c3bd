// NetworkCheckWorker: asks the service client whether the service is reachable
// and reports the outcome as progress; when it is not, it hands the chat text
// with the help page and retry links back through result_ready. Pool thread;
// touches no widget and no orchestrator state.
#pragma once

#include "controller/window_ops/progress_signals.h"

#include <QRunnable>

namespace orv
{

class OperationHandler;

class NetworkCheckWorker : public QRunnable
{
  public:
    explicit NetworkCheckWorker(OperationHandler* parent);
    ~NetworkCheckWorker() override;

    void run() override;

    OperationHandler* parent; // kept for the owner's sake; the worker does not use it
    ProgressSignals* worker_signals;
};

// The chat text of a failed check: the catalogue line (when given), the
// explanation, the local help page as link 1 and the retry link as link 2.
QString network_failure_text(const QString& catalogue_message);

} // namespace orv
