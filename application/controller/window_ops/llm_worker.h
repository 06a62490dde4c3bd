// LLMWorker: one service call on the global thread pool. It calls the service
// client, which never throws and has its own time-out, and emits exactly one
// result_ready with the operation record {method, text, data, param}. The
// method OPERATOR_METHOD makes the older operator call instead of an operation
// call. It touches no widget, no engine object and no orchestrator state.
#pragma once

#include "app_config/json.h"
#include "controller/window_ops/progress_signals.h"

#include <QRunnable>
#include <QString>

namespace orv
{

class LLMWorker : public QRunnable
{
  public:
    static constexpr const char* OPERATOR_METHOD = "AI";

    LLMWorker(const QString& method, const QString& text, Json data, Json param = nullptr);
    ~LLMWorker() override;

    void run() override;

    ProgressSignals* worker_signals; // made on the constructing (GUI) thread, deleted there
    QString method;
    QString text;
    Json data;
    Json param;
};

} // namespace orv
