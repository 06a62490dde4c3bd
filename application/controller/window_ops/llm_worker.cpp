#include "controller/window_ops/llm_worker.h"

#include "controller/service/llm_ops.h"

namespace orv
{

namespace
{

// The older operator call answers with the result alone, or with a failure
// result: the answer side gets it in the envelope of every other answer.
Json operator_answer(const QString& text, const Json& data)
{
    const Json result = llm_ops::call_operator(text, data);
    if (result.is_object() && result.value("status", Json()) == "failure")
        return result;
    return Json{{"status", "success"}, {"code", 0}, {"result", result}};
}

} // namespace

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
    const Json answer =
        method == QLatin1String(OPERATOR_METHOD)
            ? operator_answer(text, data)
            : llm_ops::call_service(method, text, data, param.is_null() ? Json::object() : param);
    const Json record{
        {"method", method.toStdString()}, {"text", text.toStdString()}, {"data", data}, {"param", param}};
    emit worker_signals->result_ready(answer, record);
}

} // namespace orv
