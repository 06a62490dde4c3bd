/*
 * Turns a queued job into a request, runs it and reduces the outcome to the five result fields the
 * front expects. run_job reads and checks the job, outcome_result judges what came back, and
 * exceptions thrown on the way become failure results. notify_message then pairs the result with
 * the job's nonce for posting.
 */
#include "tool/headless/task_job.h"

#include "app_config/logger.h"
#include "controller/one_request/one_request.h"
#include "tool/utility/python_json.h"

#include <QFileInfo>

#include <stdexcept>

namespace orv::headless
{

namespace
{

const char* const SERVICE_FAILED = "LLM服务调用失败";

QString text_of(const Json& value)
{
    return QString::fromStdString(py_str(value));
}

// Carries the same five keys as a success, because notify_message reads each of them with at(),
// which throws on a missing key.
Json failure(const QString& message)
{
    return Json{{"status", "failure"},
                {"code", 99},
                {"message", message.toStdString()},
                {"message_type", ""},
                {"file_updated", false}};
}

QString mode_of(const std::string& method)
{
    if (method == "action-with-sheet")
        return QStringLiteral("action");
    if (method == "think-with-sheet")
        return QStringLiteral("think");
    // Caught in run_job, so an unknown method reaches the caller as a failure message.
    throw std::runtime_error("unknown method: " + method);
}

Json outcome_result(const RequestOutcome& outcome, const QString& mode)
{
    if (!outcome.finished)
        return failure(QStringLiteral("no answer in time"));
    const Json& answer = outcome.answer;
    // Null when the answer is not an object or has no "result"; the is_object checks below cover
    // both cases.
    const Json payload = answer.is_object() ? answer.value("result", Json(nullptr)) : Json(nullptr);
    if (outcome.last_status != QStringLiteral("success")) {
        // A run that failed, also after its repair, reports its own text.
        QString message = outcome.last_message;
        // The run's own last message comes first, then the answer's message, and the fixed text
        // only when both are empty.
        if (message.isEmpty() && answer.is_object() && answer.contains("message"))
            message = text_of(answer["message"]);
        return failure(message.isEmpty() ? QString::fromUtf8(SERVICE_FAILED) : message);
    }
    Json result{
        {"status", "success"}, {"code", 0}, {"message", ""}, {"message_type", ""}, {"file_updated", false}};
    if (mode == QStringLiteral("think")) {
        if (!payload.is_object() || !payload.contains("response"))
            return failure(QStringLiteral("the answer has no response"));
        result["message"] = text_of(payload["response"]).toStdString();
        result["message_type"] = "message";
        return result;
    }
    if (!payload.is_object())
        return failure(QStringLiteral("the answer has no result"));
    // A missing type reads as empty, while one that is not a string throws and ends as a failure
    // in run_job.
    const std::string type = payload.value("type", std::string());
    result["message"] = text_of(payload.value("message", Json(""))).toStdString();
    result["message_type"] = type;
    // Both conditions count: a "codes" answer with no saved workbook is still a success, but with
    // file_updated false.
    result["file_updated"] = type == "codes" && !outcome.saved.isEmpty();
    return result;
}

} // namespace

Json run_job(const Json& job)
{
    const QString slot_task = QString::fromStdString(job.value("task_id", std::string()));
    try {
        // at() throws for a missing key, so a job without data or param ends in the catch below.
        const Json& data = job.at("data");
        const Json& param = job.at("param");
        if (!data.is_object())
            throw std::runtime_error("data is not a JSON object");
        if (!param.is_object())
            throw std::runtime_error("param is not a JSON object");
        OneRequest request;
        request.mode = mode_of(job.at("method").get<std::string>());
        request.workbook = QString::fromStdString(job.at("file_path").get<std::string>());
        request.text = QString::fromStdString(job.at("text").get<std::string>());
        request.output = QString::fromStdString(job.at("result_path").get<std::string>());
        request.elsewhere = QFileInfo(request.output).absolutePath();
        // Without timeout_ms in the job, the default of OneRequest stays.
        request.timeout_ms = job.value("timeout_ms", request.timeout_ms);
        request.active_sheet = text_of(data.value("active_sheet", Json("")));
        // A sheet given as the text "None" means no sheet, the same as an empty one.
        if (request.active_sheet == QStringLiteral("None"))
            request.active_sheet.clear();
        request.params = param;
        setupLogger().info(QStringLiteral("开始处理任务: ") + slot_task + QStringLiteral(", method: ") +
                           request.mode);
        const Json result = outcome_result(run_one_request(request), request.mode);
        setupLogger().info(QStringLiteral("任务完成: ") + slot_task);
        return result;
    } catch (const std::exception& error) {
        setupLogger().error(QStringLiteral("任务失败: ") + slot_task + QStringLiteral(", 错误: ") +
                            QString::fromUtf8(error.what()));
        return failure(QString::fromUtf8(error.what()));
    }
}

Json notify_message(const Json& job, const Json& result)
{
    Json message{{"nonce", job.value("nonce", std::string())}};
    // Only these fields are copied, so anything else in the result stays in this process.
    for (const char* key : {"status", "message", "message_type", "file_updated", "code"})
        message[key] = result.at(key);
    return message;
}

} // namespace orv::headless
