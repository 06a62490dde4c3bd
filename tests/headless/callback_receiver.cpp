#include "headless/callback_receiver.h"

#include <httplib.h>

namespace orv::test
{

namespace
{

std::string between(const std::string& text, const std::string& start, char end)
{
    const auto from = text.find(start);
    if (from == std::string::npos)
        return {};
    const auto begin = from + start.size();
    return text.substr(begin, text.find(end, begin) - begin);
}

void parse_form(const std::string& content_type, ReceivedCallback& callback)
{
    const std::string boundary = "--" + content_type.substr(content_type.find("boundary=") + 9);
    std::size_t at = callback.body.find(boundary);
    while (at != std::string::npos) {
        const std::size_t head = at + boundary.size() + 2;
        const std::size_t next = callback.body.find("\r\n" + boundary, head);
        if (next == std::string::npos)
            break;
        const std::size_t split = callback.body.find("\r\n\r\n", head);
        const std::string headers = callback.body.substr(head, split - head);
        const std::string content = callback.body.substr(split + 4, next - split - 4);
        const std::string name = between(headers, "name=\"", '"');
        if (headers.find("filename=\"") != std::string::npos) {
            callback.file_name = between(headers, "filename=\"", '"');
            callback.file_content = content;
        } else {
            callback.fields[name] = content;
        }
        at = next + 2;
    }
}

} // namespace

CallbackReceiver::CallbackReceiver() : server_(std::make_unique<httplib::Server>())
{
    server_->Post("/cb/", [this](const httplib::Request& req, httplib::Response& res,
                                 const httplib::ContentReader& reader) {
        ReceivedCallback callback;
        reader([&](const char* data, std::size_t size) {
            callback.body.append(data, size);
            return true;
        });
        callback.signature = req.get_header_value("X-Orvantel-Signature");
        callback.authorization = req.get_header_value("Authorization");
        parse_form(req.get_header_value("Content-Type"), callback);
        {
            const std::lock_guard lock(mutex_);
            received_.push_back(std::move(callback));
        }
        arrived_.notify_all();
        res.set_content("{}", "application/json");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

CallbackReceiver::~CallbackReceiver()
{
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
    arrived_.wait_for(lock, limit, [&] { return received_.size() >= count; });
    return received_;
}

} // namespace orv::test
