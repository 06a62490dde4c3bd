// ProgressSignals: the signal carrier of the orchestrator's pool workers. It
// is made on the GUI thread with its worker; the worker emits from a pool
// thread and the receivers, living on the GUI thread, get queued calls.
#pragma once

#include "app_config/json.h"

#include <QObject>
#include <QString>

namespace orv
{

class ProgressSignals : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;

  signals:
    void update_progress(const QString& message, int progress, int estimate_ms_time);
    void result_ready(const orv::Json& result, const orv::Json& context);
};

} // namespace orv
