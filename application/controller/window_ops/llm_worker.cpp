#include "controller/window_ops/llm_worker.h"

#include "controller/service/llm_ops.h"

namespace orv
{

LLMWorker::LLMWorker(const QString& method_, const QString& text_, Json data_, Json param_)
    : worker_signals(new ProgressSignals), method(method_), text(text_), data(std::move(data_)),
      param(std::move(param_))
{
}

LLMWorker::~LLMWorker()
{
    // Runs on the pool thread: the carrier is deleted on its own thread after
    // its queued signals went out.
    worker_signals->deleteLater();
}

void LLMWorker::run()
{
    const Json answer = llm_ops::call_service(method, text, data, param.is_null() ? Json::object() : param);
    const Json record{
        {"method", method.toStdString()}, {"text", text.toStdString()}, {"data", data}, {"param", param}};
    emit worker_signals->result_ready(answer, record);
}

} // namespace orv
