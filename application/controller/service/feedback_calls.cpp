// Feedback with an optional workbook attachment, file uploads and keyed requests.
#include "controller/service/llm_ops.h"

#include "controller/service/bearer_call.h"
#include "controller/service/client_state.h"
#include "controller/service/service_support.h"
#include "tool/utility/python_json.h"

#include <QFileInfo>

#include <iostream>
#include <stdexcept>

namespace orv::llm_ops
{

namespace
{

// The file as the "file" part: compressed, named <base name>.lzma.
HttpRequest::FilePart attachment(const QString& file_path)
{
    // The extension stays in the name: "C:/tmp/report.xlsx" is sent as "report.xlsx.lzma". Both
    // callers run this inside their try block, so an exception while compressing becomes their
    // failure result.
    return {QStringLiteral("file"), QFileInfo(file_path).fileName() + QStringLiteral(".lzma"),
            QStringLiteral("application/x-lzma"), compress_attachment(file_path)};
}

} // namespace

Json call_feedback(const QString& request_id, const Json& run_result, int status, const QString& feedback,
                   const std::optional<QString>& file_path)
{
    try {
        auto call = open_bearer_call();
        // Without a token nothing is sent, and the caller gets the refusal made by
        // open_bearer_call.
        if (!call.token)
            return call.refusal;
        const auto& s = call.s;
        HttpRequest request;
        request.method = QStringLiteral("POST");
        request.url = s->base_url + QStringLiteral("core/call-feedback");
        // These fields go out the same way with or without a workbook; run_result travels as JSON
        // text inside one field, not as nested data.
        request.fields = {{QStringLiteral("request_id"), request_id},
                          {QStringLiteral("run_result"), QString::fromStdString(json_dumps(run_result))},
                          {QStringLiteral("status"), QString::number(status)},
                          {QStringLiteral("feedback"), feedback}};
        request.body_kind = HttpRequest::Body::Form;
        // Bounded like the operation calls: no call waits without limit.
        request.timeout = s->timeout;
        // An empty path counts as no attachment. A url-encoded form cannot carry a file, so adding
        // one also switches the body to multipart.
        if (file_path && !file_path->isEmpty()) {
            request.files.push_back(attachment(*file_path));
            request.body_kind = HttpRequest::Body::Multipart;
        }
        // The console line shows the fields only; the compressed attachment is left out.
        Json trace = Json::object();
        for (const auto& [name, value] : request.fields)
            trace[name.toStdString()] = text_or_null(value);
        std::cout << text_of(trace).toStdString() << std::endl;

        // The headers are assigned from the token passed in, not appended, so another call with a
        // new token leaves no old header behind. The fields and the compressed file are reused.
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            request.headers = standard_headers(*s, token);
            return request;
        });
        if (response.status == 200) {
            const Json answer = parse_answer(response.body);
            log().info(QStringLiteral("反馈发送成功: ") + answer_log_text(answer));
            return answer;
        }
        // Logged before parsing, so the raw body is on record even when it is not JSON.
        log().error(QStringLiteral("反馈发送失败，状态码：") + QString::number(response.status) +
                    QStringLiteral(",消息体") + body_log_text(response.body));
        // An error answer still goes back to the caller as the service wrote it. If it is not
        // JSON, parse_answer throws and the handler below returns the connection failure instead.
        return parse_answer(response.body);
    } catch (const std::exception& e) {
        log().error(QStringLiteral("反馈发送失败: ") + QString::fromUtf8(e.what()));
        return with_notice(server_connect_failure(), e);
    }
}

Json upload_file(const QString& file_path, const std::optional<QString>& file_type)
{
    try {
        auto call = open_bearer_call();
        if (!call.token)
            return call.refusal;
        const auto& s = call.s;
        HttpRequest request;
        request.method = QStringLiteral("POST");
        request.url = s->upload_file_url;
        request.files.push_back(attachment(file_path));
        // Without a file type the null field is dropped when the multipart body is built.
        request.fields = {{QStringLiteral("file_type"), file_type}};
        request.body_kind = HttpRequest::Body::Multipart;
        request.timeout = s->timeout;
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            request.headers = standard_headers(*s, token);
            return request;
        });
        // Parsed before the status is looked at, so an answer that is not JSON ends in the handler
        // below whatever its status.
        const Json answer = parse_answer(response.body);
        // Success needs both status 200 and "success" in the answer itself; a 200 answer with
        // another status is logged as a failure.
        if (response.status == 200 && answer.is_object() && answer.value("status", Json()) == "success")
            return answer;
        log().error(QStringLiteral("上传失败，状态码：") + QString::number(response.status) +
                    QStringLiteral(",code:") + text_of(answer.at("code")) + QStringLiteral(", message:") +
                    answer_log_text(answer.at("message")));
        return answer;
    } catch (const std::exception& e) {
        log().error(QStringLiteral("上传失败: ") + QString::fromUtf8(e.what()));
        return with_notice(server_connect_failure(), e);
    }
}

Json request_data(const QString& path, const QString& method, const Json& data)
{
    try {
        auto call = open_bearer_call();
        // Unlike the two calls above, a missing token is thrown here, so the caller gets the
        // connection failure with a notice and not the refusal.
        if (!call.token)
            throw std::runtime_error(invalid_token_text().toStdString());
        const auto& s = call.s;
        if (!s->service_paths.is_object())
            throw std::runtime_error("no service paths in the configuration");
        // A path without an entry in the map is used as it stands. It is joined to base_url with
        // no separator added, so the slash must come from one of the two.
        const Json mapped = s->service_paths.value(path.toStdString(), Json(path.toStdString()));
        const QString url = s->base_url + text_of(mapped);

        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            // Built anew for each token, with the short time-out; null data is sent as an empty
            // object.
            HttpRequest request =
                bearer_json_request(*s, token, url, data.is_null() ? Json::object() : data, s->timeout_short);
            // Any method but POST is sent as GET, with the same JSON body.
            if (method != QLatin1String("POST"))
                request.method = QStringLiteral("GET");
            return request;
        });
        // From status 400 on this throws, so the body of an error answer does not reach the
        // caller, unlike in upload_file.
        raise_for_status(response, url);
        return parse_answer(response.body);
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Request Source Failed:") + QString::fromUtf8(e.what()));
        return with_notice(server_connect_failure(), e);
    }
}

} // namespace orv::llm_ops
