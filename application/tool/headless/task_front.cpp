/*
 * Takes tasks over HTTP, keeps each upload in its own folder, queues a job for the runner and
 * turns the outcome into a callback to the caller. on_ai_service files a Pending entry under a
 * random nonce and submits the job. The nonce comes back through on_notify, or through
 * publish_failure when a task is lost or cancelled, and both end in publish, which removes the
 * entry so that a second result finds nothing. Request threads, the sweep thread and stop() share
 * the pending table, the senders and stopping_ under mutex_.
 */
#include "tool/headless/task_front.h"
#include "platform/service/serve_in_thread.h"

#include "app_config/logger.h"
#include "tool/headless/task_folder.h"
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
// How often stop() looks again while it waits for running tasks.
constexpr std::chrono::milliseconds TICK{100};
constexpr std::chrono::seconds SWEEP_EVERY{30};

// Gives two digits per byte, so 32 bytes make 64 characters. bytes must be a multiple of four,
// because the generator fills whole quint32 values.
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

// Looks among the multipart parts first, then among the plain parameters. A missing field reads as
// empty, so callers cannot tell the two apart.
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
    // Backslashes become slashes first, so "C:\books\a.xlsx" is cut to "a.xlsx" on any platform; a
    // name ending in a slash comes out empty.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    // Joined to upload/, these two would name a folder instead of a file in it.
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
    // NewOnly makes the open fail when the file already exists, so nothing is overwritten. A short
    // write also returns false; removing what was written is left to the caller.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(content.data(), static_cast<qint64>(content.size())) ==
               static_cast<qint64>(content.size());
}

// Where workers post their results: the address the front listens on, or
// loopback when it listens on every address.
std::string notify_url(const std::string& host, int port)
{
    QHostAddress address(QString::fromStdString(host));
    if (address.isNull() || address == QHostAddress::AnyIPv4 || address == QHostAddress::Any)
        address = QHostAddress::LocalHost;
    else if (address == QHostAddress::AnyIPv6)
        address = QHostAddress::LocalHostIPv6;
    // An IPv6 address needs brackets in a URL, or its colons would run into the port.
    const QString text = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    return "http://" + text.toStdString() + ":" + std::to_string(port) + "/notify";
}

bool any_running(const QueueStatus& status)
{
    return std::any_of(status.running.begin(), status.running.end(),
                       [](const std::optional<std::string>& task) { return task.has_value(); });
}

} // namespace

// settings is copied into the first argument, not moved, because pool_runner reads the same object
// and the order in which arguments are evaluated is unspecified.
TaskFront::TaskFront(HeadlessSettings settings, QString worker_program, Json hello)
    : TaskFront(settings, pool_runner(settings, std::move(worker_program), std::move(hello)), FrontForm{})
{
}

TaskFront::TaskFront(HeadlessSettings settings, std::unique_ptr<TaskRunner> runner, FrontForm form)
    : settings_(std::move(settings)), form_(std::move(form)), runner_(std::move(runner)),
      server_(std::make_unique<httplib::Server>())
{
    // The limit covers the whole request body, form fields included, not just the file.
    server_->set_payload_max_length(static_cast<std::size_t>(settings_.upload_limit));
    server_->set_read_timeout(30, 0);
    server_->set_write_timeout(30, 0);
    // Both handlers capture this, so the server thread has to be joined before the members go; the
    // destructor sees to that through stop().
    server_->Post("/ai-service",
                  [this](const httplib::Request& req, httplib::Response& res) { on_ai_service(req, res); });
    server_->Post("/notify",
                  [this](const httplib::Request& req, httplib::Response& res) { on_notify(req, res); });
}

TaskFront::~TaskFront()
{
    stop();
}

// The order matters: the port must be bound before notify_url_ can be built, notify_url_ must be
// set before the server thread reads it without a lock, and the runner comes last so that its
// workers find the server listening.
int TaskFront::start(const std::string& host, int port)
{
    QDir().mkpath(settings_.upload_folder);
    // Nothing is pending yet, so this clears expired folders left by an earlier run.
    sweep_old_folders();
    // Both ways of binding are brought to one form: the port in use, or -1 on failure.
    port_ = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
    if (port_ <= 0)
        throw std::runtime_error("the front cannot listen on " + host + ":" + std::to_string(port));
    notify_url_ = notify_url(host, port_);
    server_thread_ = orv::serve_in_thread(*server_);
    sweep_thread_ = std::thread([this] { sweep_loop(); });
    runner_->start([this](const Json& task, const QString& reason) { publish_failure(task, reason); });
    setupLogger().info(form_.log_name + QStringLiteral(" 已启动..."));
    return port_;
}

// Closes the intake first, then the runner, then the senders, and the server last, so that workers
// can still post to /notify while their tasks wind down. It blocks until all threads are joined.
void TaskFront::stop()
{
    // True before start(), after a failed bind and after an earlier stop(), so a repeated call
    // does nothing.
    if (!server_thread_.joinable())
        return;
    const auto deadline = std::chrono::steady_clock::now() + settings_.stop_limit;
    TaskQueue& queue = runner_->queue();
    // Closed before the list is read, so no new task can join it. cancel hands back only a task
    // that is still waiting, so one settled in between is not answered here.
    queue.close();
    for (const std::string& id : queue.status().queued)
        if (std::optional<Json> task = queue.cancel(id))
            publish_failure(*task, QStringLiteral("the service stopped before the task started"));
    // Half the limit for running tasks, the rest for their callbacks.
    const auto grace = std::chrono::steady_clock::now() + settings_.stop_limit / 2;
    // With a stop limit of 20 seconds, running tasks get up to about 10, and the callbacks share
    // what is left until 20.
    while (any_running(queue.status()) && std::chrono::steady_clock::now() < grace)
        std::this_thread::sleep_for(TICK);
    // Called without mutex_, because tasks ended here come back through publish_failure, which
    // takes that lock.
    runner_->stop();
    {
        // stopping_ changes under the lock so that the sweep thread cannot miss it between its
        // check and its wait. A sender made after this point gets its finish call in sender_of.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& [caller, sender] : senders_)
            sender->finish(deadline);
    }
    sweep_cv_.notify_all();
    sweep_thread_.join();
    // No result can come any more: the senders are joined outside the lock.
    for (const auto& [caller, sender] : senders_)
        sender->join();
    server_->stop();
    server_thread_.join();
    setupLogger().info(form_.log_name + QStringLiteral(" 已关闭..."));
}

// queue_size counts waiting tasks only; a running one shows as its slot being busy.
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

// All checks on the request come before the folder is made, so a refused request leaves nothing on
// disk. A success answer only means the task was queued; its outcome goes to the callback.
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
    // With exceptions turned off, bad JSON yields a discarded value instead of a throw. An empty
    // field counts as an empty object.
    const Json data = Json::parse(data_text.empty() ? "{}" : data_text, nullptr, false);
    const Json param = Json::parse(param_text.empty() ? "{}" : param_text, nullptr, false);
    // This refusal goes out with HTTP status 200, so a client has to read the status field in the
    // body.
    if (data.is_discarded() || param.is_discarded())
        return answer(res, 200, Json{{"status", "failure"}, {"message", "data 或 param 不是合法 JSON"}});
    if (!callback_allowed(settings_, *caller, callback_url))
        return answer(res, 403, Json{{"status", "failure"}, {"message", "callback_url is not allowed"}});
    const httplib::MultipartFormData upload = req.get_file_value("file");
    const QString name = stored_name(upload.filename);
    if (name.isEmpty())
        return answer(res, 422, Json{{"status", "failure"}, {"message", "the file has no usable name"}});

    // One folder per task: two uploads of the same name never meet.
    const std::string queue_id = new_task_folder_name().toStdString();
    // The key of the pending entry, and what a result must carry to be accepted. It is separate
    // from queue_id, which names the folder and the task in the queue.
    const std::string nonce = random_hex(32);
    const QString folder = QDir(settings_.upload_folder).filePath(QString::fromStdString(queue_id));
    const QString upload_path = QDir(folder).filePath(QStringLiteral("upload/") + name);
    // Either step can fail halfway, so the folder is removed with whatever it already holds.
    if (!make_task_folder(folder) || !write_whole(upload_path, upload.content)) {
        QDir(folder).removeRecursively();
        return answer(res, 500, Json{{"status", "failure"}, {"message", "the upload could not be stored"}});
    }
    const Json kept_param = allowed_params(settings_, param);
    // Keeps the caller's own task id, callback address and secret on this side; the job below
    // carries none of these fields. The last member is the result, which publish fills in.
    Pending pending{caller->name,
                    Callback{task_id, callback_url, caller->callback_secret,
                             param.is_object() ? py_str(param.value("file_uuid", Json(""))) : std::string(),
                             folder, name, Json()}};
    // An object in data is cut down to its active_sheet. Any other JSON type passes through
    // unchanged, and run_job turns it into a failure result.
    Json job{{"task_id", queue_id},
             {"nonce", nonce},
             {"method", method},
             {"text", text},
             {"data", data.is_object() ? Json{{"active_sheet", data.value("active_sheet", Json(""))}} : data},
             {"param", kept_param},
             {"file_path", upload_path.toStdString()},
             {"result_path", QDir(folder).filePath(QStringLiteral("result/") + name).toStdString()},
             {"notify_url", notify_url_},
             {"timeout_ms", std::chrono::milliseconds(settings_.task_limit).count()}};
    {
        // The entry must exist before the job is submitted, since a worker may report before this
        // handler goes on.
        const std::lock_guard lock(mutex_);
        pending_.emplace(nonce, std::move(pending));
    }
    try {
        // submit throws when the queue is closed. The entry and the folder are then taken back,
        // and the caller hears of it from this answer, not from a callback.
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
    // Only this machine's workers post here: from loopback, or from the very
    // address the front is bound to. The nonce says which task it is.
    const QHostAddress from(QString::fromStdString(req.remote_addr));
    if (!from.isLoopback() && from != QHostAddress(QString::fromStdString(req.local_addr)))
        return answer(res, 403, Json{{"status", "failure"}, {"code", 99}, {"message", "forbidden"}});
    // No exceptions here either: a discarded value is not an object, so the next check refuses it.
    const Json message = Json::parse(req.body, nullptr, false);
    if (!message.is_object() || !message.value("nonce", Json()).is_string())
        return answer(res, 400, Json{{"status", "failure"}, {"code", 99}, {"message", "not a result"}});
    const bool success = message.value("status", "") == "success";
    // The result is built anew instead of passed on. The code follows from the status, so any
    // status but "success" gives 99, and file_updated holds only for a JSON true, not for 1 or
    // "true".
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

// Finding, removing and handing over happen under one lock, so of two results for the same nonce
// only the first gets through.
bool TaskFront::publish(const std::string& nonce, Json result)
{
    const std::lock_guard lock(mutex_);
    const auto found = pending_.find(nonce);
    if (found == pending_.end())
        return false;
    Callback callback = std::move(found->second.callback);
    callback.result = std::move(result);
    // Must come before the erase, which destroys the caller name that found refers to.
    CallbackSender& sender = sender_of(found->second.caller);
    pending_.erase(found);
    // Still under mutex_, so the sweep cannot look between the erase and this call and miss the
    // folder in both places.
    sender.send(std::move(callback));
    return true;
}

CallbackSender& TaskFront::sender_of(const std::string& caller)
{
    // The first result for a caller creates an empty slot here, filled just below. Senders are not
    // removed from the map, so the returned reference outlives the lock.
    std::unique_ptr<CallbackSender>& sender = senders_[caller];
    if (!sender) {
        CallbackSender::Options options;
        options.attempt_limit = settings_.callback_timeout;
        options.message_type = form_.message_type;
        sender = std::make_unique<CallbackSender>(caller, options);
        // stop() has already gone through the senders it knew, so a late one is given a deadline
        // of now.
        if (stopping_)
            sender->finish(std::chrono::steady_clock::now());
    }
    return *sender;
}

void TaskFront::publish_failure(const Json& task, const QString& reason)
{
    Json result{
        {"status", "failure"}, {"message", reason.toStdString()}, {"file_updated", false}, {"code", 99}};
    if (form_.message_type)
        result["message_type"] = "";
    // The return value is dropped on purpose of the nonce rule: if a worker reported its result
    // and died before the acknowledgement, the entry is gone and the caller gets only the first
    // result.
    publish(task.value("nonce", std::string()), std::move(result));
}

void TaskFront::sweep_loop()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Returns true as soon as stopping_ is set, and false after a full interval without it.
        if (sweep_cv_.wait_for(lock, SWEEP_EVERY, [this] { return stopping_; }))
            return;
        // sweep_old_folders locks mutex_ itself, and locking a std::mutex twice on one thread
        // would hang.
        lock.unlock();
        sweep_old_folders();
        lock.lock();
    }
}

void TaskFront::sweep_old_folders()
{
    // Folder names still needed by a pending task or a waiting callback, whatever their age.
    std::vector<QString> live;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [nonce, task] : pending_)
            live.push_back(QFileInfo(task.callback.folder).fileName());
        for (const auto& [caller, sender] : senders_)
            for (const QString& folder : sender->waiting_folders())
                live.push_back(QFileInfo(folder).fileName());
    }
    // The count is taken as milliseconds: 60000 keeps a folder for one minute after its last
    // change.
    const QDateTime oldest = QDateTime::currentDateTime().addMSecs(-settings_.file_ttl.count());
    const QFileInfoList folders =
        QDir(settings_.upload_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        // A folder goes only if it is marked, old and not live. One made after the live list was
        // collected is missing from that list, and its recent modification time is what keeps it.
        if (is_task_folder(folder.absoluteFilePath()) && folder.lastModified() < oldest &&
            std::find(live.begin(), live.end(), folder.fileName()) == live.end())
            QDir(folder.absoluteFilePath()).removeRecursively();
    }
}

} // namespace orv::headless
