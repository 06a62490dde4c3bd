// Status probe, resource bundle, version query, update download and failure
// reports of the stand-in.
#include "platform/service/service_standin.h"

#include "platform/service/standin_answers.h"
#include "platform/service/standin_codec.h"
#include "platform/service/standin_signing.h"

#include <httplib.h>

#include <algorithm>

namespace orv
{

using standin::envelope;
using standin::json_response;

void ServiceStandin::on_status(const httplib::Request&, httplib::Response& res)
{
    Json status;
    {
        std::lock_guard lock(mutex_);
        status = script_.doc().value("status", Json{{"body", {{"status", "success"}, {"code", 200}}}});
    }
    pause(status);
    standin::scripted_response(res, status);
}

void ServiceStandin::on_get_source(const httplib::Request& req, httplib::Response& res)
{
    if (!authorize(req, res))
        return;
    const Json body = Json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.contains("client_id") || !body["client_id"].is_string() ||
        !body.contains("locale") || !body.contains("version")) {
        json_response(res, 422, {{"detail", "client_id, locale and version are required"}});
        return;
    }
    Json source;
    {
        std::lock_guard lock(mutex_);
        source = script_.doc().value("source", Json::object());
    }
    const Json markers = source.value("markers", Json::array({"", ""}));
    const std::string marked =
        markers[0].get<std::string>() + body["client_id"].get<std::string>() + markers[1].get<std::string>();
    const std::string plain = source.value("bundle", Json::object()).dump();
    const std::string cipher =
        standin::encrypt_bundle(plain, marked, source.value("iv_suffix", std::string()));
    res.status = 200;
    res.set_content(standin::base64_encode(cipher), "text/plain");
}

void ServiceStandin::on_check_source(const httplib::Request& req, httplib::Response& res)
{
    if (!authorize(req, res))
        return;
    const Json body = Json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.contains("source_sync_time")) {
        json_response(res, 422, {{"detail", "source_sync_time is required"}});
        return;
    }
    Json source;
    {
        std::lock_guard lock(mutex_);
        source = script_.doc().value("source", Json::object());
    }
    if (source.contains("check"))
        return standin::scripted_response(res, source["check"]);
    json_response(res, 200, envelope("success", 200, "", {{"need_sync", source.value("need_sync", false)}}));
}

void ServiceStandin::on_version(const httplib::Request& req, httplib::Response& res)
{
    if (!req.has_param("version") || !req.has_param("os_info")) {
        json_response(res, 422, {{"detail", "version and os_info are required"}});
        return;
    }
    Json version;
    std::string package;
    {
        std::lock_guard lock(mutex_);
        version = script_.doc().value("version", Json::object());
        package = package_bytes(version.value("package", std::string()));
    }
    if (version.contains("answer"))
        return standin::scripted_response(res, version["answer"]);
    const std::string name = version.value("package", std::string("update.zip"));
    json_response(res, 200,
                  envelope("success", 200, "",
                           {{"version", version.value("version", req.get_param_value("version"))},
                            {"download_url", base_url() + "download/" + name},
                            {"force_update", version.value("force_update", false)},
                            {"update_notes", version.value("update_notes", std::string())},
                            {"file_hash", standin::sha256_hex(package)},
                            {"file_signature", standin::sign_package(package)}}));
}

void ServiceStandin::on_download(const httplib::Request& req, httplib::Response& res)
{
    const std::string name = req.matches[1];
    std::string bytes;
    bool known = false;
    {
        std::lock_guard lock(mutex_);
        known = script_.value("downloads", name, nullptr).is_object();
        bytes = package_bytes(name);
    }
    if (!known) {
        json_response(res, 404, {{"detail", "Not Found"}});
        return;
    }
    res.status = 200;
    if (bytes.empty()) {
        res.set_content(std::string(), "application/octet-stream");
        return;
    }
    // Served in pieces, as a large package would be.
    auto shared = std::make_shared<std::string>(std::move(bytes));
    res.set_content_provider(shared->size(), "application/octet-stream",
                             [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                                 const size_t piece = std::min<size_t>(length, 4096);
                                 return sink.write(shared->data() + offset, piece);
                             });
}

void ServiceStandin::on_report_failure(const httplib::Request& req, httplib::Response& res)
{
    if (!authorize(req, res))
        return;
    const Json body = Json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.contains("error_message") || !body.contains("log_content")) {
        json_response(res, 422, {{"detail", "error_message and log_content are required"}});
        return;
    }
    Json answer;
    {
        std::lock_guard lock(mutex_);
        answer = script_.doc().value("report", Json::object());
    }
    if (!answer.contains("result"))
        answer["result"] = {{"report_id", standin::uuid4()}};
    if (!answer.contains("message"))
        answer["message"] = "Failure report received";
    standin::scripted_response(res, answer);
}

std::string ServiceStandin::package_bytes(const std::string& name) const
{
    const Json entry = script_.value("downloads", name, nullptr);
    if (!entry.is_object())
        return {};
    if (entry.contains("text"))
        return entry["text"].get<std::string>();
    if (entry.contains("base64"))
        return standin::base64_decode(entry["base64"].get<std::string>());
    // A deterministic pattern of the scripted size.
    const std::size_t size = entry.value("size", std::size_t(0));
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 251) & 0xff);
    return bytes;
}

} // namespace orv
