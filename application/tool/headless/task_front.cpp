#include "tool/headless/task_front.h"

#include "app_config/crypto.h"
#include "app_config/logger.h"
#include "tool/headless/http_post.h"
#include "tool/headless/worker_pool_runner.h"
#include "tool/utility/python_json.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QRandomGenerator>

#include <httplib.h>

#include <algorithm>

namespace orv::headless
{

namespace
{

const char* const JSON_TYPE = "application/json";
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
    res.set_content(body.dump(), JSON_TYPE);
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
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return {};
    return name;
}

std::unique_ptr<TaskRunner> pool_runner(const HeadlessSettings& settings, QString program, Json hello)
{
    PoolOptions options;
    options.program = std::move(program);
    options.workers = settings.workers;
    options.task_limit = settings.task_limit;
    options.hello = std::move(hello);
    return std::make_unique<WorkerPoolRunner>(std::move(options));
}

bool write_whole(const QString& path, const std::string& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(content.data(), static_cast<qint64>(content.size())) ==
               static_cast<qint64>(content.size());
}

bool any_running(const QueueStatus& status)
{
    return std::any_of(status.running.begin(), status.running.end(),
                       [](const std::optional<std::string>& task) { return task.has_value(); });
}

} // namespace

TaskFront::TaskFront(HeadlessSettings settings, QString worker_program, Json hello)
    : TaskFront(settings, pool_runner(settings, std::move(worker_program), std::move(hello)), FrontForm{})
{
}

TaskFront::TaskFront(HeadlessSettings settings, std::unique_ptr<TaskRunner> runner, FrontForm form)
    : settings_(std::move(settings)), form_(std::move(form)), runner_(std::move(runner)),
      server_(std::make_unique<httplib::Server>())
{
    server_->set_payload_max_length(static_cast<std::size_t>(settings_.upload_limit));
    server_->set_read_timeout(30, 0);
    server_->set_write_timeout(30, 0);
    server_->Post("/ai-service",
                  [this](const httplib::Request& req, httplib::Response& res) { on_ai_service(req, res); });
    server_->Post("/notify",
                  [this](const httplib::Request& req, httplib::Response& res) { on_notify(req, res); });
}

TaskFront::~TaskFront()
{
    stop();
}

int TaskFront::start(const std::string& host, int port)
{
    QDir().mkpath(settings_.upload_folder);
    sweep_old_folders();
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0)
        throw std::runtime_error("the front cannot listen on " + host + ":" + std::to_string(port));
    server_thread_ = std::thread([this] { server_->listen_after_bind(); });
    forward_thread_ = std::thread([this] { forward_loop(); });
    runner_->start([this](const Json& task, const QString& reason) { publish_failure(task, reason); });
    setupLogger().info(form_.log_name + QStringLiteral(" 已启动..."));
    return port_;
}

void TaskFront::stop()
{
    if (!server_thread_.joinable())
        return;
    const auto deadline = std::chrono::steady_clock::now() + settings_.stop_limit;
    TaskQueue& queue = runner_->queue();
    queue.close();
    for (const std::string& id : queue.status().queued)
        if (std::optional<Json> task = queue.cancel(id))
            publish_failure(*task, QStringLiteral("the service stopped before the task started"));
    // Half the limit for running tasks, the rest for their callbacks.
    const auto grace = std::chrono::steady_clock::now() + settings_.stop_limit / 2;
    while (any_running(queue.status()) && std::chrono::steady_clock::now() < grace)
        std::this_thread::sleep_for(TICK);
    runner_->stop();
    {
        const std::lock_guard lock(mutex_);
        forward_stop_ = true;
        forward_deadline_ = deadline;
    }
    forward_cv_.notify_all();
    forward_thread_.join();
    server_->stop();
    server_thread_.join();
    setupLogger().info(form_.log_name + QStringLiteral(" 已关闭..."));
}

Json TaskFront::get_status() const
{
    const QueueStatus status = runner_->queue().status();
    Json workers = Json::object();
    for (std::size_t slot = 0; slot < status.running.size(); ++slot)
        workers[std::to_string(slot)] = status.running[slot] ? "busy" : "idle";
    return Json{{"worker_status", workers}, {"queue_size", status.queued.size()}};
}

std::vector<pid_t> TaskFront::worker_pids() const
{
    return runner_->worker_pids();
}

void TaskFront::on_ai_service(const httplib::Request& req, httplib::Response& res)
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
    std::string data_text = form_field(req, "data");
    std::string param_text = form_field(req, "param");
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
        !write_whole(upload_path, upload.content)) {
        QDir(folder).removeRecursively();
        return answer(res, 500, Json{{"status", "failure"}, {"message", "the upload could not be stored"}});
    }
    const Json kept_param = allowed_params(settings_, param);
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
             {"param", kept_param},
             {"file_path", upload_path.toStdString()},
             {"result_path", QDir(folder).filePath(QStringLiteral("result/") + name).toStdString()},
             {"notify_url", "http://127.0.0.1:" + std::to_string(port_) + "/notify"},
             {"timeout_ms", std::chrono::milliseconds(settings_.task_limit).count()}};
    {
        const std::lock_guard lock(mutex_);
        pending_.emplace(nonce, std::move(pending));
    }
    try {
        runner_->queue().submit(std::move(job));
    } catch (const std::exception&) {
        {
            const std::lock_guard lock(mutex_);
            pending_.erase(nonce);
        }
        QDir(folder).removeRecursively();
        return answer(res, 503, Json{{"status", "failure"}, {"message", "the service is stopping"}});
    }
    setupLogger().info(form_.log_name + QStringLiteral(" 任务已提交: ") + QString::fromStdString(queue_id));
    setupLogger().info(QStringLiteral("完成app队列请求task id:") + QString::fromStdString(task_id));
    answer(res, 200, Json{{"status", "success"}, {"code", 0}, {"message", form_.accepted_message}});
}

void TaskFront::on_notify(const httplib::Request& req, httplib::Response& res)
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
    if (form_.message_type)
        result["message_type"] = py_str(message.value("message_type", Json("")));
    if (!publish(message["nonce"].get<std::string>(), std::move(result)))
        return answer(res, 404, Json{{"status", "failure"}, {"code", 99}, {"message", "unknown task"}});
    answer(res, 200, Json{{"status", "success"}, {"code", 0}, {"message", "success"}});
}

bool TaskFront::publish(const std::string& nonce, Json result)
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

void TaskFront::publish_failure(const Json& task, const QString& reason)
{
    Json result{
        {"status", "failure"}, {"message", reason.toStdString()}, {"file_updated", false}, {"code", 99}};
    if (form_.message_type)
        result["message_type"] = "";
    publish(task.value("nonce", std::string()), std::move(result));
}

void TaskFront::forward_loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        forward_cv_.wait_for(lock, std::chrono::seconds(30),
                             [this] { return forward_stop_ || !forwards_.empty(); });
        if (forwards_.empty()) {
            if (forward_stop_)
                return;
            lock.unlock();
            sweep_old_folders();
            lock.lock();
            continue;
        }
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

void TaskFront::forward(const Forward& item)
{
    const Pending& task = item.task;
    const bool updated = item.result.value("file_updated", false);
    const QString upload = QDir(task.folder).filePath(QStringLiteral("upload/") + task.file_name);
    const QString changed = QDir(task.folder).filePath(QStringLiteral("result/") + task.file_name);
    const QString attached = updated && QFileInfo::exists(changed) ? changed : upload;
    QFile file(attached);
    const QString url = QString::fromStdString(task.callback_url);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray content = file.readAll();
        std::vector<std::pair<std::string, std::string>> fields{{"status", py_str(item.result["status"])},
                                                                {"task_id", task.task_id},
                                                                {"file_uuid", task.file_uuid},
                                                                {"message", py_str(item.result["message"])}};
        if (form_.message_type)
            fields.emplace_back("message_type", py_str(item.result["message_type"]));
        fields.insert(fields.end(), {{"file_path", attached.toStdString()},
                                     {"file_updated", py_str(Json(updated && attached == changed))},
                                     {"code", py_str(item.result["code"])}});
        const MultipartBody body =
            build_multipart(fields, task.file_name.toStdString(), content.toStdString());
        // The caller checks the body against its own secret; no account
        // credential ever leaves this machine.
        const QByteArray signature =
            crypto::hmac_sha256(QByteArray::fromStdString(task.secret), QByteArray::fromStdString(body.body))
                .toHex();
        const PostOutcome posted = post_body(task.callback_url, body.content_type, body.body,
                                             {"X-Orvantel-Signature: sha256=" + signature.toStdString()},
                                             settings_.callback_timeout);
        if (posted.answered())
            setupLogger().info(QStringLiteral("已回调:") + url + QStringLiteral("，响应:") +
                               QString::number(posted.status));
        else
            setupLogger().error(QStringLiteral("回调") + url + QStringLiteral("失败") +
                                QString::fromStdString(posted.error));
    } else {
        setupLogger().error(QStringLiteral("回调") + url + QStringLiteral("失败") + file.errorString());
    }
    QDir(task.folder).removeRecursively();
}

void TaskFront::sweep_old_folders()
{
    std::vector<QString> live;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [nonce, task] : pending_)
            live.push_back(QFileInfo(task.folder).fileName());
        for (const Forward& item : forwards_)
            live.push_back(QFileInfo(item.task.folder).fileName());
    }
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-settings_.file_ttl.count());
    const QFileInfoList folders =
        QDir(settings_.upload_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        const bool task_folder = folder.fileName().startsWith(QLatin1Char('t'));
        if (task_folder && folder.lastModified() < oldest &&
            std::find(live.begin(), live.end(), folder.fileName()) == live.end())
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

} // namespace orv::headless
