/*
 * Carries what the operations share: loading a workbook, keeping the conversation, reporting
 * progress, starting pool workers and ending requests. A service request goes from
 * call_llm_worker, which ties the worker to a ticket, through a queued signal to
 * handle_llm_result; close_history turns an end into an Outcome and emits finished. chat_history
 * and chat_messages_ hold the same entries at the same positions and have to change together. A
 * back end must be installed through set_backend before the first load_excel, which makes the
 * workbook handler from it.
 */
#include "controller/window_ops/operation_handler.h"

#include "app_config/config_store.h"
#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "controller/window_ops/llm_worker.h"
#include "controller/window_ops/network_check_worker.h"
#include "controller/window_ops/undo_effect.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "tool/utility/python_json.h"

#include <QThreadPool>
#include <QUrlQuery>

#include <algorithm>
#include <clocale>

namespace orv
{

namespace
{

// The system error of a program that has no workbook back end for its system.
constexpr const char* NOT_SUPPORTED = "此操作系统不支持";

std::shared_ptr<HandlerBackend>& installed_backend()
{
    static std::shared_ptr<HandlerBackend> backend;
    return backend;
}

// A setting that is not a whole number, such as the text "5" or 2.5, yields the fallback.
int history_setting(const char* key, int fallback)
{
    const Json value = getConfig(key, "excel/history", fallback);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

} // namespace

std::vector<OperationHandler*>& OperationHandler::instances()
{
    static std::vector<OperationHandler*> all;
    return all;
}

// Read once, at the first call, and then kept: changing the setting while the program runs has no
// effect. MAX_HISTORY works the same way.
int OperationHandler::MAX_UNDO()
{
    static const int value = history_setting("max_undo", 3);
    return value;
}

int OperationHandler::MAX_HISTORY()
{
    static const int value = history_setting("max_history", 10);
    return value;
}

void OperationHandler::set_backend(std::shared_ptr<HandlerBackend> backend)
{
    installed_backend() = std::move(backend);
}

std::shared_ptr<HandlerBackend> OperationHandler::backend()
{
    return installed_backend();
}

OperationHandler::OperationHandler() : QObject(nullptr), ops_history(MAX_HISTORY(), MAX_UNDO())
{
    // Queued connections copy their arguments by meta type, so Json must be known before a
    // worker's result_ready can be delivered.
    qRegisterMetaType<orv::Json>();
    qRegisterMetaType<orv::Outcome>();
    instances().push_back(this);
    set_locale();
}

OperationHandler::~OperationHandler()
{
    // A destroyed orchestrator leaves no pointer behind in the list.
    std::erase(instances(), this);
}

// Asks the C library for the current character locale without changing it. From zh_CN.UTF-8 the
// locale becomes zh_CN, lang zh and region CN; from plain C, lang is C and region is empty.
void OperationHandler::set_locale()
{
    QString name = QString::fromLocal8Bit(std::setlocale(LC_CTYPE, nullptr));
    name = name.section(QLatin1Char('.'), 0, 0);
    locale = name;
    lang = name.section(QLatin1Char('_'), 0, 0);
    region = name.section(QLatin1Char('_'), 1, 1);
}

void OperationHandler::load_excel(const QString& file_path_, const QRect& window)
{
    // Opening comes before the resets below: if it throws, file_path, the undo position and the
    // undo copies stay as they were. Once a handler exists, later loads reuse it.
    if (excel_handler) {
        excel_handler->open(file_path_);
    } else {
        const auto platform = backend();
        if (!platform)
            throw std::runtime_error(NOT_SUPPORTED);
        excel_handler = platform->make_handler(file_path_);
    }
    file_path = file_path_;
    undo_seq = 0;
    // The undo copies belong to the workbook they were taken of: none is offered
    // for another one, so a snapshot can never overwrite a sheet of another book.
    ops_history.remove_undo_ops(0);
    snapshot_file.clear();
    emit history_changed();
    excel_handler->set_parent(this);
    excel_handler->init_window(window);
    // Assigned on each load, also with an empty list, so names from an earlier workbook do not
    // linger.
    sheets_not_kept_ =
        excel_handler->has_workbook() ? excel_handler->workbook().sheetsNotKept() : QStringList();
    if (!sheets_not_kept_.isEmpty()) {
        setupLogger().warning(
            QStringLiteral("sheets not kept at load: %1").arg(sheets_not_kept_.join(QStringLiteral(", "))));
        chat(QStringLiteral("sys"),
             Messages::get_message(QStringLiteral("sheets_not_kept"))
                 .arg(sheets_not_kept_.join(QStringLiteral(", ")).toHtmlEscaped()),
             AVATAR_NEGATIVE);
    }
    pivots_not_kept_ =
        excel_handler->has_workbook() ? excel_handler->workbook().pivotTablesNotKept() : QStringList();
    if (!pivots_not_kept_.isEmpty()) {
        setupLogger().warning(QStringLiteral("pivot tables not kept at load: %1")
                                  .arg(pivots_not_kept_.join(QStringLiteral(", "))));
        chat(QStringLiteral("sys"),
             Messages::get_message(QStringLiteral("pivots_not_kept"))
                 .arg(pivots_not_kept_.join(QStringLiteral(", ")).toHtmlEscaped()),
             AVATAR_NEGATIVE);
    }
}

bool OperationHandler::close_excel()
{
    return excel_handler ? excel_handler->close() : true;
}

// The returned reference holds while that back end stays installed; the local shared pointer ends
// with the call and does not keep it alive.
HandlerBackend& OperationHandler::services() const
{
    const auto platform = backend();
    if (!platform)
        throw std::runtime_error(NOT_SUPPORTED);
    return *platform;
}

void OperationHandler::handle_update_progress(const QString& message, int progress_, int estimate_ms_time)
{
    print_line(QStringLiteral("进度更新: %1, 进度: %2, 预计剩余时间: %3 ms")
                   .arg(message)
                   .arg(progress_)
                   .arg(estimate_ms_time));
    // Remembered for end_progress: a last report of 80 leaves the bar open, one of 100 closes it.
    progress_open_ = progress_ < 100;
    emit progress_reported(message, progress_, estimate_ms_time);
    if (parent)
        parent->update_status_progress(message, progress_, estimate_ms_time);
}

void OperationHandler::set_task_finished(bool finished)
{
    if (task_finished == finished)
        return;
    task_finished = finished;
    emit task_finished_changed(finished);
}

void OperationHandler::add_chat_message(const ChatMessage& message)
{
    // One that comes back after the chat was cleared or shortened goes to the end.
    const std::size_t count = chat_messages_.size();
    // With 5 entries, chat_index 2 puts the message before the present entry 2; 0, a negative
    // index, 5 or more, or none at all puts it at the end, as entry 5.
    const bool returns =
        message.chat_index && *message.chat_index > 0 && std::size_t(*message.chat_index) < count;
    const std::size_t index = returns ? std::size_t(*message.chat_index) : count;
    Json entry = make_chat_entry(message.sender, message.message, chat_mode_, message.table_data);
    // The user's words are plain text, never markup: a retry sends them as typed.
    if (message.sender == QLatin1String("user"))
        entry["text"] = message.message.toStdString();
    chat_history.insert(chat_history.begin() + std::ptrdiff_t(index), entry);
    chat_messages_.insert(chat_messages_.begin() + std::ptrdiff_t(index), message);
    emit chat_entry_added(int(index), message);
}

void OperationHandler::add_user_message(const QString& text, const QString& mode)
{
    // Set before the entry is added, because add_chat_message passes the current mode into it.
    chat_mode_ = mode;
    ChatMessage message;
    message.sender = QStringLiteral("user");
    message.message = text;
    message.align = QStringLiteral("right");
    add_chat_message(message);
}

void OperationHandler::remove_chat_entry(std::size_t index)
{
    if (index >= chat_messages_.size())
        return;
    chat_history.erase(chat_history.begin() + std::ptrdiff_t(index));
    chat_messages_.erase(chat_messages_.begin() + std::ptrdiff_t(index));
    emit chat_entry_removed(int(index));
}

void OperationHandler::clear_chat_history()
{
    // An empty array, not null: add_chat_message inserts by position, which Json allows on arrays
    // but not on null.
    chat_history = Json::array();
    chat_messages_.clear();
    emit chat_cleared();
}

void OperationHandler::progress(const char* key, int percent, int estimate_ms_time)
{
    handle_update_progress(Messages::get_message(QString::fromLatin1(key)), percent, estimate_ms_time);
}

void OperationHandler::chat(const QString& sender, const QString& message, std::optional<QString> avatar,
                            std::optional<QString> request_id, std::optional<int> chat_index)
{
    if (!parent)
        setupLogger().info(sender + QStringLiteral(": ") + message);
    ChatMessage bubble;
    bubble.sender = sender;
    bubble.message = message;
    // The orchestrator speaks as "ai" only with the service's words; its own
    // notes ("sys") escape whatever of the service's text they quote.
    bubble.origin = sender == QLatin1String("ai") ? TextOrigin::Service : TextOrigin::Program;
    if (avatar)
        bubble.avatar = QStringList{*avatar};
    bubble.request_id = std::move(request_id);
    bubble.chat_index = chat_index;
    add_chat_message(bubble);
}

void OperationHandler::chat_failure(const ErrorDetail& detail)
{
    chat(QStringLiteral("sys"), detail.message + QStringLiteral("<br>") + detail.desc, AVATAR_NEGATIVE);
}

// Must be called before the worker is started. The connection is queued with this object as
// context, so the lambda runs on this object's thread although the worker emits from the pool.
void OperationHandler::relay_progress(ProgressSignals* source)
{
    connect(
        source, &ProgressSignals::update_progress, this,
        [this](const QString& message, int percent, int estimate) {
            handle_update_progress(message, percent, estimate);
        },
        Qt::QueuedConnection);
}

void OperationHandler::call_llm_worker(const ServiceMethod& method, const QString& text, const Json& data,
                                       const Json& param)
{
    auto* worker = new LLMWorker(QString::fromLatin1(method.name), text, data, param);
    // Captured by value, since active_ticket_ may have moved on when the answer comes. If request
    // 4 waits while 5 is dispatched, the answer of 4 sets active_ticket_ back to 4, and a
    // follow-up worker started while handling it stays with request 4.
    const int ticket = active_ticket_;
    relay_progress(worker->worker_signals);
    connect(
        worker->worker_signals, &ProgressSignals::result_ready, this,
        [this, ticket](const Json& result, const Json& operation) {
            active_ticket_ = ticket;
            handle_llm_result(result, operation);
        },
        Qt::QueuedConnection);
    // Tells perform_operation to leave the record running. The worker starts last, after the
    // connections, because a signal emitted before them would be lost.
    worker_started_ = true;
    QThreadPool::globalInstance()->start(worker);
}

Json* OperationHandler::history_record(int ticket)
{
    return ops_history.find_history(Json{{"ticket", ticket}});
}

// Ends the request of a ticket. Retry returns at once, with no finished signal, because the
// request goes on; another end first completes the progress bar, then fills the Outcome and the
// record. Ends other than Success and Cancelled count as Failure.
void OperationHandler::close_history(int ticket, AnswerEnd outcome, const QString& message)
{
    if (outcome == AnswerEnd::Retry)
        return;
    end_progress(outcome);
    Outcome ended;
    ended.ticket = ticket;
    ended.status = outcome == AnswerEnd::Success     ? RequestStatus::Success
                   : outcome == AnswerEnd::Cancelled ? RequestStatus::Cancelled
                                                     : RequestStatus::Failure;
    ended.message = message;
    // last_answer_ remembers one answer; if it belongs to another ticket, this request reports
    // None.
    ended.answer_kind = last_answer_.ticket == ticket ? last_answer_.kind : AnswerKind::None;
    if (Json* record = history_record(ticket)) {
        (*record)["status"] = status_text(ended.status).toStdString();
        (*record)["code"] = ended.status == RequestStatus::Success ? 0 : -1;
        if (!message.isEmpty())
            (*record)["message"] = message.toStdString();
        // Read back from the record, so a request closed without a message reports the text the
        // record already holds, or an empty one.
        ended.message = QString::fromStdString(py_str(record->value("message", Json(""))));
        if (excel_handler && excel_handler->has_workbook())
            ended.workbook_changed =
                record_undo_effect(ops_history, excel_handler->workbook(), record->value("snapshot", Json()));
        emit history_changed();
    }
    // Stands outside the block above, so a request whose record is no longer kept still ends. It
    // comes last, when a kept record already shows the outcome.
    emit finished(ticket, ended);
}

// Without this, a road whose last report was 60 would leave the bar standing there. Cancelled
// requests finish with the same text as successful ones.
void OperationHandler::end_progress(AnswerEnd outcome)
{
    if (progress_open_)
        progress(outcome == AnswerEnd::Failure ? "status_error" : "status_finish", 100, 1000);
}

void OperationHandler::handle_feedback(const QString& request_id, const QString& message,
                                       const QString& method, bool is_like, int status)
{
    // A given status wins; 0 means none, and the code then follows is_like: 1 for a like, -1
    // otherwise.
    const int status_code = status != 0 ? status : (is_like ? 1 : -1);
    const Json client_result{
        {"type", method.toStdString()}, {"status", status}, {"message", message.toStdString()}};
    send_feedback(request_id, client_result, status_code, message, std::nullopt);
}

// The lambda copies its arguments, because the caller's references may be gone when a pool thread
// runs it, and it does not touch this object.
void OperationHandler::send_feedback(const QString& request_id, const Json& client_result, int status,
                                     const QString& feedback, const std::optional<QString>& file)
{
    // On the pool: the upload is bounded by the client's time-out, and the
    // window keeps answering meanwhile.
    QThreadPool::globalInstance()->start([request_id, client_result, status, feedback, file] {
        try {
            const Json answer = llm_ops::call_feedback(request_id, client_result, status, feedback, file);
            setupLogger().info(QStringLiteral("feedback: ") + llm_ops::answer_log_text(answer));
        } catch (const std::exception& error) {
            setupLogger().error(QStringLiteral("feedback failed: ") + QString::fromUtf8(error.what()));
        }
    });
}

void OperationHandler::check_network_status()
{
    // 80 leaves the bar open until the worker reports 100, which it does for either outcome. The
    // check takes no ticket and adds no history record.
    progress("status_connecting", 80, 2000);
    auto* worker = new NetworkCheckWorker(this);
    relay_progress(worker->worker_signals);
    connect(
        worker->worker_signals, &ProgressSignals::result_ready, this,
        [this](const Json& message, const Json& context) { _handle_network_check_result(message, context); },
        Qt::QueuedConnection);
    QThreadPool::globalInstance()->start(worker);
}

// Reached after a failed check, as a reachable service emits no result_ready; hence the negative
// avatar.
void OperationHandler::_handle_network_check_result(const Json& message, const Json&)
{
    chat(QStringLiteral("sys"), QString::fromStdString(py_str(message)), AVATAR_NEGATIVE);
}

void OperationHandler::handle_window_ops_link(const QUrl& url)
{
    // window_ops is the host of such a link, so the path holds the name: /check_network_status
    // gives check_network_status.
    const QString name = url.path().section(QLatin1Char('/'), -1);
    const QUrlQuery query(url);
    if (name == QStringLiteral("check_network_status")) {
        check_network_status();
        return;
    }
    if (name == QStringLiteral("apply_beautify_sheet_bg")) {
        // The link names a styled copy by the id the program gave it, never by path.
        try {
            // This call does not pass through perform_operation and its catch, so a throw has to
            // be reported here.
            apply_beautify_sheet_bg(query.queryItemValue(QStringLiteral("copy_id"), QUrl::FullyDecoded));
        } catch (const std::exception& error) {
            report_apply_failure(error);
        }
        return;
    }
    setupLogger().warning(QStringLiteral("Unknown window_ops link: ") + url.toString());
}

} // namespace orv
