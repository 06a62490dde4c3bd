// Status probe, resource bundle, bundle check, version query, update download
// and failure reports.
#include "controller/service/llm_ops.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "controller/service/bearer_call.h"
#include "controller/service/client_state.h"
#include "controller/service/service_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <vector>

namespace orv::llm_ops
{

namespace
{

// In seconds, for the service probe and the internet probe alike. When the first fails the second
// follows it, so the two waits can add up.
constexpr double probe_timeout = 5.0;

// The public site that tells a missing network from an unreachable service (a setting).
QString internet_url()
{
    const Json value = getConfig("internet_url", "service", "https://www.bing.com/");
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : std::string());
}

// Runs after the service probe has failed and picks the error to show. A 200 from the public site
// means the network works, so the service is at fault; another status is reported as a network
// error.
StatusProbe internet_probe()
{
    HttpRequest request;
    request.url = internet_url();
    request.timeout = probe_timeout;
    const HttpResponse response = HttpSession::send_plain(request);
    return {false, std::nullopt,
            response.status == 200 ? &AppErrors::Sys::SERVER_CONNECT_ERROR
                                   : &AppErrors::Sys::NETWORK_CONNECTION_ERROR};
}

// The last 100 lines of the log file with their line ends; "" without a file.
QString log_tail()
{
    // A missing log file gives empty text, but one that exists and cannot be opened throws, which
    // report_failure turns into a failure answer.
    QFile file(LOG_FILE);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("cannot read %1: %2").arg(LOG_FILE, file.errorString()).toStdString());
    const QByteArray content = file.readAll();
    std::vector<qsizetype> starts;
    // Collects the offset at which each line begins. A line feed at the very end opens no further
    // line, because the loop stops at the content's size.
    for (qsizetype i = 0; i < content.size(); ++i) {
        if (i == 0 || content[i - 1] == '\n')
            starts.push_back(i);
    }
    const qsizetype start = starts.size() > 100 ? starts[starts.size() - 100] : 0;
    // The cut is made on bytes before decoding; it falls right after a line feed, so it cannot
    // split a UTF-8 character.
    return QString::fromUtf8(content.mid(start));
}

} // namespace

// Asks the service for its status and falls back to the internet probe when that fails. A 200
// answer counts as reachable even if the service reports a problem, which is then passed on as a
// code. An error status or an exception leads to internet_probe, which tells which side is at
// fault.
StatusProbe request_status()
{
    const auto s = client();
    const QString failed = QStringLiteral("Request URL ") + s->base_url + QStringLiteral("status failed:");
    try {
        HttpRequest request;
        request.method = QStringLiteral("POST");
        request.url = s->base_url + QStringLiteral("status");
        request.timeout = probe_timeout;
        const HttpResponse response = HttpSession::send_plain(request);
        if (response.status == 200) {
            const Json answer = parse_answer(response.body);
            // A missing status counts as "failure". A status that is not text makes value throw,
            // which ends in the catch below like an unreadable body.
            if (answer.value("status", std::string("failure")) == "success")
                return {true, std::nullopt, nullptr};
            const Json code = answer.value("code", Json(0));
            // A missing code or one that is not an integer becomes 0, so a reachable service with
            // a problem still carries a code, unlike the success case.
            return {true, code.is_number_integer() ? code.get<int>() : 0, nullptr};
        }
        log().error(failed + body_log_text(response.body));
        return internet_probe();
    } catch (const std::exception& e) {
        log().error(failed + QString::fromUtf8(e.what()));
        log().error(QStringLiteral("Try Internet URL: ") + internet_url());
        return internet_probe();
    }
}

// Returns the bundle as bytes, or a JSON failure when the request goes wrong. The token is
// obtained outside the try, so a missing token or an error in getting it reaches the caller as an
// exception and not as a JSON answer.
std::variant<QByteArray, Json> request_source(const QString& client_id, const QString& locale)
{
    auto call = open_bearer_call();
    if (!call.token)
        raise_invalid_token();
    try {
        const auto& s = call.s;
        const QString url = s->base_url + QStringLiteral("app/get-source");
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            return bearer_json_request(*s, token, url,
                                       {{"client_id", client_id.toStdString()},
                                        {"locale", locale.toStdString()},
                                        {"version", APP_VERSION.toStdString()}},
                                       s->timeout_short);
        });
        // Turns a status of 400 or more into an exception, so that the catch below builds the same
        // kind of failure as for a broken connection.
        raise_for_status(response, url);
        return response.body;
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Request Source Failed:") + QString::fromUtf8(e.what()));
        return with_notice(server_connect_failure(), e);
    }
}

Json check_source(const std::optional<QString>& source_sync_time)
{
    // Without an earlier sync time there is nothing to compare, so the need to sync is answered
    // locally, with no token and no request.
    if (!source_sync_time || source_sync_time->isEmpty())
        return Json{{"status", "success"}, {"result", {{"need_sync", true}}}};
    try {
        auto call = open_bearer_call();
        if (!call.token)
            return call.refusal;
        const auto& s = call.s;
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            return bearer_json_request(*s, token, s->base_url + QStringLiteral("app/check-source"),
                                       {{"source_sync_time", source_sync_time->toStdString()}},
                                       s->timeout_short);
        });
        if (response.status != 200) {
            log().error(QStringLiteral("检查源文件同步状态失败"));
            return short_failure(response.status, QStringLiteral("检查源文件同步状态失败"));
        }
        const Json answer = parse_answer(response.body);
        // The value is not used: at throws when the field is missing, so an answer without a
        // status becomes a failure through the catch below.
        answer.at("status");
        return answer;
    } catch (const std::exception& e) {
        log().error(QStringLiteral("检查源文件同步状态失败: ") + QString::fromUtf8(e.what()));
        // The 500 is set locally for an exception; the service need not have answered at all.
        return short_failure(500, QString::fromUtf8(e.what()));
    }
}

// Asks for the newest version without a bearer token and adds the running version to a successful
// answer, so the caller can compare the two. Exceptions come back as a failure with code 500.
Json check_version()
{
    try {
        const auto s = client();
        HttpRequest request;
        request.url = s->base_url + QStringLiteral("/app/version?") +
                      QString::fromLatin1(form_encode(
                          {{QStringLiteral("version"), APP_VERSION}, {QStringLiteral("os_info"), OS_INFO}}));
        request.timeout = s->timeout_short;
        const HttpResponse response = s->session.send(request);
        if (response.status != 200) {
            log().error(QStringLiteral("检查更新失败"));
            return short_failure(response.status, QStringLiteral("检查更新失败"));
        }
        Json answer = parse_answer(response.body);
        // An unsuccessful answer is passed on unchanged and carries no current_version.
        if (answer.value("status", Json()) != "success")
            return answer;
        // A reference, so the entry added below lands in the answer that is returned.
        Json& result = answer.at("result");
        // Adding a key to a list or a number would throw a type error, and a null would silently
        // become a map; this check gives one clear message instead.
        if (!result.is_object())
            throw std::runtime_error("the version answer's result is not a map");
        result["current_version"] = APP_VERSION.toStdString();
        return answer;
    } catch (const std::exception& e) {
        log().error(QStringLiteral("检查版本更新失败: ") + QString::fromUtf8(e.what()));
        return short_failure(500, QString::fromUtf8(e.what()));
    }
}

// Streams the update into save_path, piece by piece, instead of holding it in memory. The outcome
// is returned as JSON: the path on success, the HTTP status for a refused download, and code 500
// for an exception.
Json download_update(const QString& download_url, const QString& save_path)
{
    QFile file(save_path);
    // Set by the callbacks, which can report a failure only by returning false; the text is kept
    // here until the send has ended.
    QString write_error;
    try {
        const auto s = client();
        // The file is made only once a 200 answer starts; each piece is written as it arrives.
        auto open_target = [&] {
            // The missing parent folders are made first, since opening a file does not create
            // them. Truncate empties a file already at save_path.
            if (!QDir().mkpath(QFileInfo(save_path).absolutePath()) ||
                !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                write_error = QStringLiteral("cannot write %1: %2").arg(save_path, file.errorString());
            return write_error.isEmpty();
        };
        HttpRequest request;
        request.url = download_url;
        request.timeout = s->timeout;
        // The deadline is set beside the time-out and comes from its own setting,
        // download_deadline.
        request.deadline = s->download_deadline;
        request.on_piece = [&](const char* data, std::size_t size) {
            // The first piece opens the file; later pieces find it open and are appended in the
            // order they arrive.
            if (!file.isOpen() && !open_target())
                return false;
            if (file.write(data, qint64(size)) != qint64(size)) {
                write_error = QStringLiteral("cannot write %1: %2").arg(save_path, file.errorString());
                return false;
            }
            return true;
        };
        HttpResponse response;
        try {
            response = s->session.send(request);
        } catch (const TransportError&) {
            // A disk error that stopped the transfer surfaces as a TransportError. The stored text
            // names the real cause, so it takes precedence; a genuine transport error is passed on
            // unchanged.
            if (!write_error.isEmpty())
                throw std::runtime_error(write_error.toStdString());
            throw;
        }
        if (response.status != 200) {
            log().error(QStringLiteral("下载新版本失败"));
            return short_failure(response.status, QStringLiteral("下载新版本失败"));
        }
        // A 200 answer with an empty body brings no piece, so the file is made here.
        if (!file.isOpen() && !open_target())
            throw std::runtime_error(write_error.toStdString());
        // Closing writes out what QFile still buffers, so a full disk may show up only now. The
        // error is checked before success is reported.
        file.close();
        if (file.error() != QFileDevice::NoError)
            throw std::runtime_error(file.errorString().toStdString());
        return Json{{"status", "success"}, {"result", {{"save_path", save_path.toStdString()}}}};
    } catch (const std::exception& e) {
        log().error(QStringLiteral("下载更新文件失败: ") + QString::fromUtf8(e.what()));
        return short_failure(500, QString::fromUtf8(e.what()));
    }
}

// Sends the message with the version, system data and end of the log. Getting the token and
// reading the log both lie inside the try, so reporting a failure does not itself throw for them
// but returns a failure answer.
Json report_failure(const QString& error_message)
{
    try {
        auto call = open_bearer_call();
        if (!call.token)
            return call.refusal;
        const auto& s = call.s;
        // Built once before sending, so a repeat after a token renewal carries the same log text.
        // A missing machine id is sent as null.
        const Json body = {{"error_message", error_message.toStdString()},
                           {"app_version", APP_VERSION.toStdString()},
                           {"log_content", log_tail().toStdString()},
                           {"machine_id", text_or_null(MACHINE_ID)},
                           {"os_type", OS_TYPE.toStdString()},
                           {"os_version", OS_VERSION.toStdString()}};
        const HttpResponse response = send_renewing(call, [&](const QString& token) {
            return bearer_json_request(*s, token, s->base_url + QStringLiteral("app/report-failure"), body,
                                       s->timeout_short);
        });
        if (response.status == 200)
            return parse_answer(response.body);
        log().error(QStringLiteral("报告失败失败，状态码：") + QString::number(response.status));
        return short_failure(response.status, QStringLiteral("报告失败失败"));
    } catch (const std::exception& e) {
        log().error(QStringLiteral("报告失败时发生错误: ") + QString::fromUtf8(e.what()));
        return short_failure(500, QString::fromUtf8(e.what()));
    }
}

} // namespace orv::llm_ops
