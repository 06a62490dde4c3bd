#include "tool/headless_old/early_front.h"

#include "app_config/crypto.h"
#include "app_config/logger.h"
#include "tool/headless/http_post.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>

#include <httplib.h>

namespace orv::headless
{

namespace
{

constexpr std::chrono::milliseconds TICK{100};

std::string random_hex(int bytes)
{
    QByteArray raw(bytes, '\0');
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(raw.data()),
                                         reinterpret_cast<quint32*>(raw.data() + bytes));
    return raw.toHex().toStdString();
}

void answer(httplib::Response& res, int status, const Json& body)
{
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

std::string form_field(const httplib::Request& req, const std::string& name)
{
    if (req.has_file(name))
        return req.get_file_value(name).content;
    return req.has_param(name) ? req.get_param_value(name) : std::string();
}

// The upload's own name without any folder the client sent; empty when nothing is left.
QString stored_name(const std::string& filename)
{
    QString name = QString::fromStdString(filename);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    return name == QStringLiteral(".") || name == QStringLiteral("..") ? QString() : name;
}

bool write_new(const QString& path, const std::string& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(content.data(), static_cast<qint64>(content.size())) ==
               static_cast<qint64>(content.size());
}

} // namespace

EarlyTaskFront::EarlyTaskFront(HeadlessSettings settings)
    : settings_(std::move(settings)), server_(std::make_unique<httplib::Server>())
{
    server_->set_payload_max_length(static_cast<std::size_t>(settings_.upload_limit));
    server_->set_read_timeout(30, 0);
    server_->set_write_timeout(30, 0);
    server_->Post("/ai-service",
                  [this](const httplib::Request& req, httplib::Response& res) { on_ai_service(req, res); });
    server_->Post("/notify",
                  [this](const httplib::Request& req, httplib::Response& res) { on_notify(req, res); });
}

EarlyTaskFront::~EarlyTaskFront()
{
    stop();
}

int EarlyTaskFront::start(const std::string& host, int port)
{
    QDir().mkpath(settings_.upload_folder);
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0)
        throw std::runtime_error("the front cannot listen on " + host + ":" + std::to_string(port));
    server_thread_ = std::thread([this] { server_->listen_after_bind(); });
    forward_thread_ = std::thread([this] { forward_loop(); });
    setupLogger().info(QStringLiteral("[Worker] 已启动..."));
    return port_;
}

bool EarlyTaskFront::any_running() const
{
    for (const auto& task : queue_.status().running)
        if (task)
            return true;
    return false;
}

void EarlyTaskFront::stop()
{
    if (!server_thread_.joinable())
        return;
    const auto deadline = std::chrono::steady_clock::now() + settings_.stop_limit;
    queue_.close();
    for (const std::string& id : queue_.status().queued)
        if (std::optional<Json> task = queue_.cancel(id))
            publish_failure(*task, QStringLiteral("the service stopped before the task started"));
    // Half the limit for the running task, the rest for the callbacks.
    const auto grace = std::chrono::steady_clock::now() + settings_.stop_limit / 2;
    while (any_running() && std::chrono::steady_clock::now() < grace)
        std::this_thread::sleep_for(TICK);
    for (const auto& id : queue_.status().running)
        if (id)
            if (std::optional<Json> task = queue_.fail(*id))
                publish_failure(*task, QStringLiteral("the service stopped before the task finished"));
    {
        const std::lock_guard lock(mutex_);
        forward_stop_ = true;
        forward_deadline_ = deadline;
    }
    forward_cv_.notify_all();
    forward_thread_.join();
    server_->stop();
    server_thread_.join();
    setupLogger().info(QStringLiteral("[Worker] 已关闭..."));
}

void EarlyTaskFront::on_ai_service(const httplib::Request& req, httplib::Response& res)
{
    const Caller* caller = find_caller(settings_, req.get_header_value("X-Api-Key"));
    if (!caller)
        return answer(res, 401, Json{{"status", "failure"}, {"message", "API key required"}});
    const std::string task_id = form_field(req, "task_id");
    setupLogger().info(QStringLiteral("收到app请求task id:") + QString::fromStdString(task_id));
    const std::string method = form_field(req, "method");
    const std::string text = form_field(req, "text");
    const std::string callback_url = form_field(req, "callback_url");
    if (method.empty() || text.empty() || task_id.empty() || callback_url.empty() || !req.has_file("file") ||
        req.get_file_value("file").filename.empty())
        return answer(res, 422,
                      Json{{"status", "failure"},
                           {"message", "method, text, task_id, callback_url and file are required"}});
    const std::string data_text = form_field(req, "data");
    const std::string param_text = form_field(req, "param");
    const Json data = Json::parse(data_text.empty() ? "{}" : data_text, nullptr, false);
    const Json param = Json::parse(param_text.empty() ? "{}" : param_text, nullptr, false);
    if (data.is_discarded() || param.is_discarded())
        return answer(res, 200, Json{{"status", "failure"}, {"message", "data 或 param 不是合法 JSON"}});
    if (!callback_allowed(settings_, *caller, callback_url))
        return answer(res, 403, Json{{"status", "failure"}, {"message", "callback_url is not allowed"}});
    const httplib::MultipartFormData upload = req.get_file_value("file");
    const QString name = stored_name(upload.filename);
    if (name.isEmpty())
        return answer(res, 422, Json{{"status", "failure"}, {"message", "the file has no usable name"}});

    // One folder per task: two uploads of the same name never meet.
    const std::string queue_id = "t" + random_hex(12);
    const std::string nonce = random_hex(32);
    const QString folder = QDir(settings_.upload_folder).filePath(QString::fromStdString(queue_id));
    const QString upload_path = QDir(folder).filePath(QStringLiteral("upload/") + name);
    if (!QDir().mkpath(QFileInfo(upload_path).absolutePath()) ||
        !QDir().mkpath(QDir(folder).filePath(QStringLiteral("result"))) ||
        !write_new(upload_path, upload.content)) {
        QDir(folder).removeRecursively();
        return answer(res, 500, Json{{"status", "failure"}, {"message", "the upload could not be stored"}});
    }
    // file_uuid is echoed from what the caller sent, before the parameter allow-list.
    Pending pending{task_id,
                    callback_url,
                    caller->callback_secret,
                    param.is_object() ? py_str(param.value("file_uuid", Json(""))) : std::string(),
                    folder,
                    name};
    Json job{{"task_id", queue_id},
             {"nonce", nonce},
             {"method", method},
             {"text", text},
             {"data", data.is_object() ? Json{{"active_sheet", data.value("active_sheet", Json(""))}} : data},
             {"param", allowed_params(settings_, param)},
             {"file_path", upload_path.toStdString()},
             {"result_path", QDir(folder).filePath(QStringLiteral("result/") + name).toStdString()},
             {"notify_url", "http://127.0.0.1:" + std::to_string(port_) + "/notify"},
             {"timeout_ms", std::chrono::milliseconds(settings_.task_limit).count()}};
    {
        const std::lock_guard lock(mutex_);
        pending_.emplace(nonce, std::move(pending));
    }
    try {
        queue_.submit(std::move(job));
    } catch (const std::exception&) {
        {
            const std::lock_guard lock(mutex_);
            pending_.erase(nonce);
        }
        QDir(folder).removeRecursively();
        return answer(res, 503, Json{{"status", "failure"}, {"message", "the service is stopping"}});
    }
    setupLogger().info(QStringLiteral("完成app队列请求task id:") + QString::fromStdString(task_id));
    answer(res, 200, Json{{"status", "success"}, {"code", 0}, {"message", "success"}});
}

void EarlyTaskFront::on_notify(const httplib::Request& req, httplib::Response& res)
{
    if (!QHostAddress(QString::fromStdString(req.remote_addr)).isLoopback())
        return answer(res, 403, Json{{"status", "failure"}, {"code", 99}, {"message", "forbidden"}});
    const Json message = Json::parse(req.body, nullptr, false);
    if (!message.is_object() || !message.value("nonce", Json()).is_string())
        return answer(res, 400, Json{{"status", "failure"}, {"code", 99}, {"message", "not a result"}});
    const bool success = message.value("status", "") == "success";
    Json result{{"status", success ? "success" : "failure"},
                {"message", py_str(message.value("message", Json("")))},
                {"file_updated", message.value("file_updated", Json(false)) == Json(true)},
                {"code", success ? 0 : 99}};
    if (!publish(message["nonce"].get<std::string>(), std::move(result)))
        return answer(res, 404, Json{{"status", "failure"}, {"code", 99}, {"message", "unknown task"}});
    answer(res, 200, Json{{"status", "success"}, {"code", 0}, {"message", "success"}});
}

bool EarlyTaskFront::publish(const std::string& nonce, Json result)
{
    {
        const std::lock_guard lock(mutex_);
        const auto found = pending_.find(nonce);
        if (found == pending_.end())
            return false;
        forwards_.push_back(Forward{std::move(found->second), std::move(result)});
        pending_.erase(found);
    }
    forward_cv_.notify_all();
    return true;
}

void EarlyTaskFront::publish_failure(const Json& task, const QString& reason)
{
    publish(task.value("nonce", std::string()), Json{{"status", "failure"},
                                                     {"message", reason.toStdString()},
                                                     {"file_updated", false},
                                                     {"code", 99}});
}

void EarlyTaskFront::forward_loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        forward_cv_.wait(lock, [this] { return forward_stop_ || !forwards_.empty(); });
        if (forwards_.empty())
            return;
        if (std::chrono::steady_clock::now() >= forward_deadline_) {
            setupLogger().error(QStringLiteral("回调%1个任务未完成: 停止时限已到").arg(forwards_.size()));
            for (const Forward& item : forwards_)
                QDir(item.task.folder).removeRecursively();
            forwards_.clear();
            return;
        }
        Forward item = std::move(forwards_.front());
        forwards_.pop_front();
        lock.unlock();
        forward(item);
        lock.lock();
    }
}

void EarlyTaskFront::forward(const Forward& item)
{
    const Pending& task = item.task;
    const QString upload = QDir(task.folder).filePath(QStringLiteral("upload/") + task.file_name);
    const QString changed = QDir(task.folder).filePath(QStringLiteral("result/") + task.file_name);
    const bool updated = item.result.value("file_updated", false) && QFileInfo::exists(changed);
    const QString attached = updated ? changed : upload;
    const QString url = QString::fromStdString(task.callback_url);
    QFile file(attached);
    if (!file.open(QIODevice::ReadOnly)) {
        setupLogger().error(QStringLiteral("回调") + url + QStringLiteral("失败") + file.errorString());
        QDir(task.folder).removeRecursively();
        return;
    }
    const std::vector<std::pair<std::string, std::string>> fields{{"status", py_str(item.result["status"])},
                                                                  {"task_id", task.task_id},
                                                                  {"file_uuid", task.file_uuid},
                                                                  {"message", py_str(item.result["message"])},
                                                                  {"file_path", attached.toStdString()},
                                                                  {"file_updated", py_str(Json(updated))},
                                                                  {"code", py_str(item.result["code"])}};
    const MultipartBody body =
        build_multipart(fields, task.file_name.toStdString(), file.readAll().toStdString());
    // The caller checks the body against its own secret; no account credential leaves this machine.
    const QByteArray signature =
        crypto::hmac_sha256(QByteArray::fromStdString(task.secret), QByteArray::fromStdString(body.body))
            .toHex();
    const PostOutcome posted =
        post_body(task.callback_url, body.content_type, body.body,
                  {"X-Orvantel-Signature: sha256=" + signature.toStdString()}, settings_.callback_timeout);
    if (posted.answered())
        setupLogger().info(QStringLiteral("已回调:") + url + QStringLiteral("，响应:") +
                           QString::number(posted.status));
    else
        setupLogger().error(QStringLiteral("回调") + url + QStringLiteral("失败") +
                            QString::fromStdString(posted.error));
    QDir(task.folder).removeRecursively();
}

} // namespace orv::headless
