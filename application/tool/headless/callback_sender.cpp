/*
 * Delivers task results to a caller's URL from one background thread, in the order they were
 * queued. send() hands a callback over, and loop() posts it with growing pauses between attempts.
 * Its task folder is then either deleted after delivery or kept on disk with the unsent result.
 * The mutex guards the queue, the deadline and the finishing flag, and it is released around
 * network and file work. finish() sets the time limit and join() waits for the thread to end.
 */
#include "tool/headless/callback_sender.h"

#include "app_config/crypto.h"
#include "app_config/logger.h"
#include "tool/headless/http_post.h"
#include "tool/headless/task_folder.h"
#include "tool/utility/python_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv::headless
{

// The thread may enter loop() at once, so every member that loop() uses must be declared before
// thread_ in the class.
CallbackSender::CallbackSender(std::string caller, Options options)
    : caller_(std::move(caller)), options_(options), thread_([this] { loop(); })
{
}

// Moves the deadline to now, so callbacks still waiting are written to their folders and not sent.
// Joining is essential, because destroying a joinable std::thread ends the program.
CallbackSender::~CallbackSender()
{
    finish(std::chrono::steady_clock::now());
    join();
}

void CallbackSender::send(Callback callback)
{
    {
        const std::lock_guard lock(mutex_);
        // The callback being sent stays in the queue until it is settled, so it takes up one place
        // of the capacity. Once finishing_ is set nothing is added, so nothing can be stranded
        // after the thread has ended.
        if (!finishing_ && queue_.size() < options_.capacity) {
            queue_.push_back(std::move(callback));
            wake_.notify_all();
            return;
        }
    }
    // Runs on the sender's calling thread and outside the lock, so a slow disk does not hold up
    // the queue.
    keep(callback, QStringLiteral("the caller's callback queue is full"));
}

// Does not wait; join() does. It may be called again, but a later call can only bring the deadline
// forward.
void CallbackSender::finish(std::chrono::steady_clock::time_point deadline)
{
    const std::lock_guard lock(mutex_);
    if (!finishing_ || deadline < deadline_)
        deadline_ = deadline;
    // post() runs without the mutex and cannot read deadline_ there, so its abort check reads this
    // copy.
    deadline_ticks_ = deadline_.time_since_epoch().count();
    finishing_ = true;
    wake_.notify_all();
}

void CallbackSender::join()
{
    if (thread_.joinable())
        thread_.join();
}

// Includes the callback now being sent, because loop() removes it only after its last attempt.
std::vector<QString> CallbackSender::waiting_folders() const
{
    const std::lock_guard lock(mutex_);
    std::vector<QString> folders;
    for (const Callback& callback : queue_)
        folders.push_back(callback.folder);
    return folders;
}

void CallbackSender::loop()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Finishing with callbacks still queued does not end the loop: they are tried until the
        // deadline.
        wake_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        // A copy, so that it can be used while the lock is released and after pop_front().
        const Callback callback = queue_.front();
        bool sent = false;
        // Doubles after each failure: with a first pause of 1 s and four attempts, the waits are
        // 1, 2 and 4 s. No pause follows the last attempt.
        auto pause = options_.first_pause;
        for (int attempt = 1; attempt <= options_.attempts && !sent; ++attempt) {
            if (std::chrono::steady_clock::now() >= deadline_)
                break;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline_ - std::chrono::steady_clock::now());
            // Released for the post, so send(), finish() and waiting_folders() do not wait on the
            // network.
            lock.unlock();
            // An attempt may not outlast the deadline: with a limit of 30 s and 12 s left it gets
            // 12 s. A remainder under a millisecond is cut to 0, which the lower bound raises to
            // 1.
            sent = post(callback, std::max(std::chrono::milliseconds(1), std::min(options_.attempt_limit, left)));
            lock.lock();
            if (!sent && attempt < options_.attempts) {
                // Stopping does not cut the pause short: only the deadline does.
                wake_.wait_until(lock, std::min(deadline_, std::chrono::steady_clock::now() + pause),
                                 [this] { return std::chrono::steady_clock::now() >= deadline_; });
                pause *= 2;
            }
        }
        // Only this thread removes entries while others append, so the front is still the callback
        // copied above.
        queue_.pop_front();
        if (sent) {
            lock.unlock();
            QDir(callback.folder).removeRecursively();
            lock.lock();
            continue;
        }
        const bool out_of_time = std::chrono::steady_clock::now() >= deadline_;
        lock.unlock();
        keep(callback, out_of_time ? QStringLiteral("the stop deadline came first")
                                   : QStringLiteral("every attempt failed"));
        lock.lock();
        if (out_of_time) {
            // Nothing more goes out: keep the rest as they are.
            std::deque<Callback> rest;
            // Swapped out under the lock and written without it. The queue is then empty, so the
            // next pass of the loop ends the thread.
            rest.swap(queue_);
            lock.unlock();
            for (const Callback& left : rest)
                keep(left, QStringLiteral("the stop deadline came first"));
            lock.lock();
        }
    }
}

// Makes one attempt and returns true when the callback counts as delivered. A file that cannot be
// opened returns false and is tried again like a network failure.
bool CallbackSender::post(const Callback& callback, std::chrono::milliseconds limit) const
{
    const bool updated = callback.result.value("file_updated", false);
    const QString upload = QDir(callback.folder).filePath(QStringLiteral("upload/") + callback.file_name);
    const QString changed = QDir(callback.folder).filePath(QStringLiteral("result/") + callback.file_name);
    // The result file is attached only when the task reports a change and the file exists;
    // otherwise the upload goes back. "file_updated" below follows the file really chosen, not the
    // task's flag alone.
    const QString attached = updated && QFileInfo::exists(changed) ? changed : upload;
    const QString url = QString::fromStdString(callback.url);
    QFile file(attached);
    if (!file.open(QIODevice::ReadOnly)) {
        setupLogger().error(QStringLiteral("回调") + url + QStringLiteral("失败") + file.errorString());
        return false;
    }
    const QByteArray content = file.readAll();
    // The result must hold "status", "message" and "code", which are read without a default,
    // unlike "file_updated" and "message_type".
    std::vector<std::pair<std::string, std::string>> fields{{"status", py_str(callback.result["status"])},
                                                            {"task_id", callback.task_id},
                                                            {"file_uuid", callback.file_uuid},
                                                            {"message", py_str(callback.result["message"])}};
    if (options_.message_type)
        fields.emplace_back("message_type", py_str(callback.result.value("message_type", Json(""))));
    fields.insert(fields.end(), {{"file_path", attached.toStdString()},
                                 {"file_updated", py_str(Json(updated && attached == changed))},
                                 {"code", py_str(callback.result["code"])}});
    const MultipartBody body = build_multipart(fields, callback.file_name.toStdString(), content.toStdString());
    // The caller checks the body against its own secret; no account
    // credential ever leaves this machine.
    const QByteArray signature =
        crypto::hmac_sha256(QByteArray::fromStdString(callback.secret), QByteArray::fromStdString(body.body))
            .toHex();
    // The signature covers the exact bytes of the multipart body, boundaries included, so the body
    // must go out unchanged after signing.
    const PostOutcome posted = post_body(callback.url, body.content_type, body.body,
                                         {"X-Orvantel-Signature: sha256=" + signature.toStdString()},
                                         limit, [this] {
                                             // Lets finish() cut off a post already under way when
                                             // it brings the deadline forward.
                                             return std::chrono::steady_clock::now().time_since_epoch().count() >=
                                                    deadline_ticks_.load();
                                         });
    // Any answer below 500 settles the callback, a 404 included, and loop() then deletes the
    // folder. A 503 or no answer at all leads to another attempt.
    if (posted.answered() && posted.status < 500) {
        setupLogger().info(QStringLiteral("已回调:") + url + QStringLiteral("，响应:") +
                           QString::number(posted.status));
        return true;
    }
    setupLogger().error(QStringLiteral("回调") + url + QStringLiteral("失败") +
                        (posted.answered() ? QStringLiteral(" HTTP ") + QString::number(posted.status)
                                           : QString::fromStdString(posted.error)));
    return false;
}

// May run on the sending thread or on a thread calling send(), so it uses only the callback and
// caller_, without the lock.
void CallbackSender::keep(const Callback& callback, const QString& why) const
{
    // Adds what is needed to identify and address the callback later. The secret is not written.
    Json kept = callback.result;
    kept["task_id"] = callback.task_id;
    kept["callback_url"] = callback.url;
    kept["file_uuid"] = callback.file_uuid;
    const QString path = QDir(callback.folder).filePath(QString::fromLatin1(UNSENT_CALLBACK_FILE));
    QFile file(path);
    const QByteArray text = QByteArray::fromStdString(kept.dump(2));
    // A short write counts as a failure, just like a file that cannot be opened.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    file.close();
    // From now on the folder is the operator's: the clean-up leaves it.
    QFile::remove(QDir(callback.folder).filePath(QString::fromLatin1(TASK_FOLDER_MARKER)));
    // Gives the folder in either case, so the workbook can be found even when the result could not
    // be written.
    setupLogger().error(QStringLiteral("回调未发送 (%1): caller %2, task %3, result %4%5")
                            .arg(why, QString::fromStdString(caller_), QString::fromStdString(callback.task_id),
                                 written ? path : QStringLiteral("(could not be written: ") + file.errorString() +
                                                      QStringLiteral(")"),
                                 QStringLiteral(", workbook in ") + callback.folder));
}

} // namespace orv::headless
