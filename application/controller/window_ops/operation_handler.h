// OperationHandler: the operation orchestrator. One instance, made by the main
// window at start-up, holds the workbook handler, the operation history with
// the undo position and snapshots, the chat history and the state of the
// running task. It runs every named operation (perform_operation), hands
// service calls to the pool and carries their answers out when they come back
// by queued signals. Everything here runs on the GUI thread; the pool workers
// never touch this object's state.
#pragma once

#include "app_config/json.h"
#include "controller/excel_ops/excel_handler.h"
#include "controller/window_ops/handler_backend.h"
#include "data/window_object/main_window_port.h"
#include "data/error_object/error_detail.h"
#include "data/window_object/operation_history.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace orv
{

class ProgressSignals;

class OperationHandler : public QObject
{
    Q_OBJECT

  public:
    // Every orchestrator made in the process, in construction order.
    static std::vector<OperationHandler*>& instances();
    // The undo steps and history records kept ("excel/history" max_undo, max_history).
    static int MAX_UNDO();
    static int MAX_HISTORY();

    // The platform's workbook handler with its VBA runner and range formats:
    // the Windows back end unless the program's entry installs another; none
    // means no workbook can be loaded on this system.
    static void set_backend(std::shared_ptr<HandlerBackend> backend);
    static std::shared_ptr<HandlerBackend> backend();

    OperationHandler();

    // ---- lifecycle
    void load_excel(const QString& file_path = {}, const QRect& window = {});
    bool close_excel();
    void set_locale();
    bool is_task_finished() const { return task_finished; }

    // ---- the dispatcher
    void perform_operation(const Json& operation, const Json& kwargs = Json::object());

    // ---- the service worker and the progress relay
    void call_llm_worker(const QString& method, const QString& text, const Json& data,
                         const Json& param = Json::object());
    void handle_update_progress(const QString& message, int progress, int estimate_ms_time = 0);

    // ---- answers
    void handle_llm_result(const Json& result, const Json& operation);
    void handle_feedback(const QString& request_id, const QString& message, const QString& method = {},
                         bool is_like = false, int status = 0);

    // ---- undo and redo; a restore that fails throws and leaves the position as it was
    void undo_operation();
    void redo_operation();
    void update_undo_redo_status();

    // ---- one-sheet copies of a saved workbook file
    QString save_sheet_as_csv(const QString& file_path, const QString& sheet_name);
    static QString save_sheet_as_xlsx(const QString& file_path, const QString& sheet_name,
                                      const QString& output_dir = QStringLiteral("temp"));

    // ---- network status
    void check_network_status();
    void _handle_network_check_result(const Json& message, const Json& context);

    // The chat's "vesk://window_ops/<name>?<query>" links.
    void handle_window_ops_link(const QUrl& url);

    // ---- state (GUI thread only)
    std::unique_ptr<ExcelHandler> excel_handler;
    QString locale;
    QString lang;
    QString region;
    OperationHistory ops_history;
    int undo_seq = 0;
    QString snapshot_file;
    Json chat_history = Json::array();
    bool thinkNotified = false;
    Json task_result;
    bool task_finished = true;
    MainWindowPort* parent = nullptr; // the main window, a plain back-reference
    QString file_path;

  signals:
    void operation_signal(const orv::Json& operation, const orv::Json& ops_result);

  private:
    // Dispatcher roads.
    QString run_operation(const QString& name, const Json& operation, const Json& kwargs, Json& params);
    QString chat_operation(const QString& name, const Json& operation, const Json& kwargs, Json& params);
    QString ai_operation(const Json& operation);
    void analyze_sheet();
    void save_report(const Json& operation);
    void refuse_unbuilt(const QString& name, Json& ops_result);

    // Answer roads; each returns the outcome "success", "failure" or "retry".
    QString answer_failure(const Json& result);
    QString answer_codes(const Json& payload, const Json& operation, const Json& result);
    QString answer_repair(const Json& payload, const Json& operation, const Json& result);
    QString answer_stats(const Json& payload, const Json& operation);
    // A generated macro that ran too long was stopped and the workbook put
    // back: the chat says so.
    void tell_if_run_stopped();
    QString answer_action_types(const Json& payload, const Json& operation, const Json& result);
    QString answer_generate(const Json& payload);
    QString answer_beautify(const QString& method, const Json& payload, const Json& operation);
    QString answer_analysis(const Json& payload, const Json& result);

    void chat(const QString& sender, const QString& message, std::optional<QString> avatar = std::nullopt,
              std::optional<QString> request_id = std::nullopt, std::optional<int> chat_index = std::nullopt);
    void chat_failure(const ErrorDetail& detail);
    void progress(const char* key, int percent, int estimate_ms_time);
    // A pool worker's progress reaches the window through this handler.
    void relay_progress(ProgressSignals* source);
    HandlerBackend& services() const;
    // Sends feedback from a pool thread; the answer is only logged.
    void send_feedback(const QString& request_id, const Json& client_result, int status,
                       const QString& feedback, const std::optional<QString>& file);
    // Closes the history record of a request with its outcome; a final outcome
    // also notes in the request's undo entry which sheets it touched.
    void close_history(int ticket, const QString& outcome, const QString& message = {});

    int next_ticket_ = 0;
    int active_ticket_ = 0;       // the request whose worker is started or whose answer is handled
    bool worker_started_ = false; // set by call_llm_worker while a dispatch runs
};

} // namespace orv
