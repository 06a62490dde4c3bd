/*
 * Runs an HTTP server on its own thread, turns each multipart POST to /cb/ into a ReceivedCallback
 * and lets a test thread wait for them. The handler fills a local record part by part and moves it
 * into received_ under mutex_ once it is complete, then wakes wait_for through arrived_. The port
 * is bound in the constructor before the thread starts, so url() is valid as soon as the object
 * exists.
 */
#include "headless/callback_receiver.h"
#include "platform/service/serve_in_thread.h"

#include <httplib.h>

namespace orv::test
{

namespace
{

// The body as it was sent, laid out again from its parts: the server reads
// a multipart form only part by part.
std::string rebuilt_body(const std::string& content_type, const ReceivedCallback& callback,
                         const std::vector<std::pair<std::string, std::string>>& order)
{
    const std::string boundary = content_type.substr(content_type.find("boundary=") + 9);
    std::string body;
    for (const auto& [name, value] : order)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
                value + "\r\n";
    // The signature covers the exact bytes, so this layout must match the sender's: fields in
    // arrival order, then the file last with this fixed content type.
    body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
            callback.file_name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
            callback.file_content + "\r\n--" + boundary + "--\r\n";
    return body;
}

} // namespace

CallbackReceiver::CallbackReceiver() : server_(std::make_unique<httplib::Server>())
{
    server_->Post("/cb/", [this](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
        ReceivedCallback callback;
        std::vector<std::pair<std::string, std::string>> parts;
        reader(
            [&](const httplib::MultipartFormData& part) {
                if (!part.filename.empty())
                    callback.file_name = part.filename;
                // The file part is kept under an empty name, which is how the loop below tells it
                // from the form fields.
                parts.emplace_back(part.filename.empty() ? part.name : std::string(), std::string());
                return true;
            },
            [&](const char* data, std::size_t size) {
                // A part's content may come in several pieces, and each belongs to the part opened
                // last.
                parts.back().second.append(data, size);
                return true;
            });
        std::vector<std::pair<std::string, std::string>> fields;
        for (auto& [name, content] : parts) {
            if (name.empty())
                callback.file_content = content;
            else
                fields.emplace_back(name, content);
        }
        for (const auto& [name, content] : fields)
            callback.fields[name] = content;
        callback.body = rebuilt_body(req.get_header_value("Content-Type"), callback, fields);
        callback.signature = req.get_header_value("X-Orvantel-Signature");
        callback.authorization = req.get_header_value("Authorization");
        {
            const std::lock_guard lock(mutex_);
            received_.push_back(std::move(callback));
        }
        arrived_.notify_all();
        res.set_content("{}", "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = orv::serve_in_thread(*server_);
}

CallbackReceiver::~CallbackReceiver()
{
    // The thread ends only once the server stops listening, so joining first would block.
    server_->stop();
    thread_.join();
}

std::string CallbackReceiver::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<ReceivedCallback> CallbackReceiver::wait_for(std::size_t count, std::chrono::seconds limit)
{
    std::unique_lock lock(mutex_);
    // On a timeout the result is simply shorter than count; a limit of zero gives a snapshot at
    // once.
    arrived_.wait_for(lock, limit, [&] { return received_.size() >= count; });
    return received_;
}

} // namespace orv::test
