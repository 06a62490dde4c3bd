// OperationHandler: the operation orchestrator. One instance, made by the main
// window at start-up, holds the workbook handler, the operation history with
// the undo position and snapshots, the chat history and the state of the
// running task. It runs every named operation (perform_operation) through its
// operation table, hands service calls to the pool and carries their answers
// out when they come back by queued signals. Its state is read through
// accessors; changes are announced by signals, so windows observe rather than
// poll. Everything here runs on the GUI thread; the pool workers never touch
// this object's state.
#pragma once

#include "app_config/json.h"
#include "controller/excel_ops/excel_handler.h"
#include "controller/excel_ops/handler_backend.h"
#include "controller/window_ops/operation_table.h"
#include "controller/window_ops/request_outcome.h"
#include "controller/window_ops/styled_copies.h"
#include "data/error_object/error_detail.h"
#include "data/window_object/main_window_port.h"
#include "data/window_object/operation_history.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace orv
{

class ProgressSignals;

// One run of generated code, typed from the back end's pair [status, text]:
// the generated function's own status word ("success", else a failure) and its text.
struct GeneratedRun {
    QString status;
    QString text;
    QString logged; // the pair as the log shows it
    bool succeeded() const { return status == QLatin1String("success"); }
    static GeneratedRun of(const Json& pair);
};

class OperationHandler : public QObject, public MainWindowHolder
{
    Q_OBJECT

  public:
    // Every orchestrator alive in the process, in construction order. Nothing
    // looks an orchestrator up through it: whoever needs one is handed it.
    static std::vector<OperationHandler*>& instances();
    // The undo steps and history records kept ("excel/history" max_undo, max_history).
    static int MAX_UNDO();
    static int MAX_HISTORY();

    // The platform's workbook handler with its VBA runner and range formats,
    // installed by the program's entry; none means no workbook can be loaded
    // on this system.
    static void set_backend(std::shared_ptr<HandlerBackend> backend);
    static std::shared_ptr<HandlerBackend> backend();

    // One row per operation name, in the order the dispatcher compares them.
    static std::span<const OperationRow> operation_table();
    // The row of a name, or nullptr for a name the table does not hold.
    static const OperationRow* find_operation(const QString& name);
    // The row that sends a service method, or nothing for a method no row holds.
    static std::optional<MethodRoute> find_method(const QString& method);

    OperationHandler();
    ~OperationHandler() override;

    // ---- lifecycle
    void load_excel(const QString& file_path = {}, const QRect& window = {});
    // Sheets of the loaded file that could not be kept (names the engine
    // refuses): the user is told at load, and a saved result would lose them.
    const QStringList& sheets_not_kept() const { return sheets_not_kept_; }
    const QStringList& pivots_not_kept() const { return pivots_not_kept_; }
    bool close_excel();
    void set_locale();
    bool is_task_finished() const { return task_finished; }

    // ---- the dispatcher; every call ends in one finished signal, during the
    // call or when the request's answers have been carried out
    void perform_operation(const Json& operation, const Json& kwargs = Json::object());

    // ---- the service worker and the progress relay
    void call_llm_worker(const ServiceMethod& method, const QString& text, const Json& data,
                         const Json& param = Json::object());
    void handle_update_progress(const QString& message, int progress, int estimate_ms_time = 0);

    // ---- answers, carried out by the handler of their method's row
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

    // ---- sheet and chart styling
    // How a sheet styling went on: the live sheet styled now (with the theme's
    // display name and key), or a copy handed to the background styling.
    struct SheetStyling {
        bool run_now = false;
        QString theme_locale_name;
        QString theme_name;
    };
    // Styles the sheet that active_sheet_info describes, live up to the cell
    // limit and on a copy in the background above it. A failure throws with
    // the failure notice as its text, so that it ends the operation.
    SheetStyling beautify_sheet(const Json& active_sheet_info,
                                const std::optional<QString>& theme_name = std::nullopt);
    // Throws when the chart cannot be styled.
    void beautify_chart(const std::optional<QString>& chart_name = std::nullopt,
                        const std::optional<QString>& theme_name = std::nullopt);
    // The background styling's result; sets the finished flag in every case.
    void _handle_beautify_finished(const Json& result, const Json& context);
    enum class ApplyAnswer { Applied, Declined, Refused };
    // Writes the formats of the styled copy copy_id onto the sheet it was taken
    // of, under an undo step, when the user agrees and that sheet is unchanged.
    // Refused (with a chat notice) for an id of no styled copy and for a
    // changed sheet or another workbook; throws when applying fails.
    ApplyAnswer apply_beautify_sheet_bg(const QString& copy_id);

    // ---- network status
    void check_network_status();
    void _handle_network_check_result(const Json& message, const Json& context);

    // The chat's "vesk://window_ops/<name>?<query>" links.
    void handle_window_ops_link(const QUrl& url);

    // ---- state (GUI thread only), read as get_<member>
    // The handler of the open workbook; null until the first load_excel.
    ExcelHandler* get_excel_handler() const { return excel_handler.get(); }
    const QString& get_locale() const { return locale; }
    const QString& get_lang() const { return lang; }
    const OperationHistory& get_ops_history() const { return ops_history; }
    int get_undo_seq() const { return undo_seq; }
    const QString& get_snapshot_file() const { return snapshot_file; }
    const Json& get_chat_history() const { return chat_history; }
    bool is_think_notified() const { return thinkNotified; }
    const Json& get_task_result() const { return task_result; }
    const QString& get_file_path() const { return file_path; }
    // The parent: the main window, a plain back-reference set by it right
    // after construction.
    MainWindowPort* main_window() const override { return parent; }
    void set_parent(MainWindowPort* window) { parent = window; }

    // ---- the conversation: kept here and announced; windows draw the
    // announced entries and send what the user typed, never write entries
    // Records a bubble: a retried answer returns to its chat_index, any other
    // goes to the end.
    void add_chat_message(const ChatMessage& message);
    // The user's words as typed, sent in mode; later entries are kept in it too.
    void add_user_message(const QString& text, const QString& mode);
    // Nothing when there is no entry at index.
    void remove_chat_entry(std::size_t index);
    void clear_chat_history();
    // The bubbles of the history, in its order.
    const std::vector<ChatMessage>& get_chat_messages() const { return chat_messages_; }

  signals:
    void operation_signal(const orv::Json& operation, const orv::Json& ops_result);
    void task_finished_changed(bool finished);
    // A dispatched request is over, its answers carried out: once per ticket.
    void finished(int ticket, const orv::Outcome& outcome);
    // The conversation changed: an entry added at index, one taken out, all cleared.
    void chat_entry_added(int index, const orv::ChatMessage& message);
    void chat_entry_removed(int index);
    void chat_cleared();
    // A record was added to the operation history or got its outcome.
    void history_changed();
    // Every progress report, as the main window's status bar gets it.
    void progress_reported(const QString& message, int percent, int estimate_ms_time);

  private:
    friend struct OperationHandlerTestAccess; // the tests' way to set up a state

    // Dispatcher roads, run through the operation table.
    bool workbook_open();
    // Diagnostic: the workbook snapshot to the console.
    void open_test();
    void chat_operation(const OperationCall& call);
    void ai_operation(const OperationCall& call);
    void analyze_sheet(const OperationCall& call);
    void save_report(const Json& operation);
    // The theme galleries, opened from chat links.
    void show_sheet_themes();
    void show_chart_themes(const Json& params);
    // The chat link that opens the chart gallery for chart_name.
    static QString chart_themes_link(const QString& chart_name);
    // The beautification operations.
    void beautify_sheet_operation(const OperationCall& call);
    void beautify_table(const OperationCall& call);
    void beautify_chart_operation(const OperationCall& call);
    void beautify_sheet_remote(const OperationCall& call);
    // After a sheet styling: names the sheet's charts, or offers to add one.
    void offer_charts(const SheetStyling& styled, const OperationRow& row);
    // Copies the sheet into the temporary folder and starts its styling on the pool.
    void style_in_background(const QString& sheet_name, const std::optional<QString>& theme_name);
    void report_apply_failure(const std::exception& error);
    // Asks before sending the active table to the service for its data check.
    void check_all(const OperationCall& call);

    // Answer roads, named by the rows of the operation table.
    AnswerEnd answer_failure(const Json& result);
    // Where the code of a "codes" answer goes: run on the sheet (with one
    // repair round), or the statistics macro of a two-stage analysis.
    enum class CodesRoad { Action, Statistics };
    AnswerEnd answer_codes(const AnswerCall& call);
    AnswerEnd answer_repair(const Json& payload, const Json& operation, const Json& result);
    AnswerEnd answer_stats(const AnswerCall& call);
    // Runs the answer's code and function on the workbook, logged under
    // log_prefix; a failed run that was stopped has told the chat so.
    GeneratedRun run_generated(const Json& payload, const QString& log_prefix);
    // A generated macro that ran too long was stopped and the workbook put
    // back: the chat says so.
    void tell_if_run_stopped();
    AnswerEnd answer_action_types(const AnswerCall& call, CodesRoad codes);
    AnswerEnd answer_think(const Json& payload, const Json& operation, const Json& result);
    AnswerEnd answer_generate(const Json& payload);
    // The service's formats for the sheet, and the chart it added to a styled sheet.
    AnswerEnd answer_sheet_formats(const Json& payload);
    AnswerEnd answer_added_chart(const Json& payload, const Json& operation);
    AnswerEnd answer_analysis(const Json& payload, const Json& result);
    AnswerEnd answer_operator(const AnswerCall& call);
    // The service's rule set run over the live table, or its own findings of a
    // complex table, shown as a findings table in the chat.
    AnswerEnd answer_data_check(const Json& payload, const Json& operation);
    AnswerEnd answer_complex_check(const Json& payload, const Json& operation);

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
    void set_task_finished(bool finished);
    // The history record of a request, or nullptr when it is no longer kept.
    Json* history_record(int ticket);
    // Records the outcome of a request (its answer carried out, or its failure);
    // the request's undo entry then notes which sheets it touched.
    // Announces the request's end through finished.
    void close_history(int ticket, AnswerEnd outcome, const QString& message = {});
    // Runs the status bar out when the operation's own road left it part-way.
    void end_progress(AnswerEnd outcome);

    // Members in the order the constructor sets them, under the names the
    // orchestrator's roads use.
    std::unique_ptr<ExcelHandler> excel_handler;
    QString locale;
    QString lang;
    QString region;
    OperationHistory ops_history;
    int undo_seq = 0;
    QString snapshot_file;
    Json chat_history = Json::array();
    std::vector<ChatMessage> chat_messages_; // beside chat_history, entry by entry
    QString chat_mode_ = QStringLiteral("action");
    bool thinkNotified = false;
    Json task_result;
    bool task_finished = true; // written through set_task_finished, which announces it
    MainWindowPort* parent = nullptr;
    QString file_path;
    QStringList sheets_not_kept_;
    QStringList pivots_not_kept_;

    int next_ticket_ = 0;
    int active_ticket_ = 0;        // the request whose worker is started or whose answer is handled
    bool worker_started_ = false;  // set by call_llm_worker while a dispatch runs
    bool cancelled_ = false;       // set by an operation the user stopped before it changed anything
    bool snapshot_unused_ = false; // set by an operation that changed nothing (yet): no undo step
    StyledCopies styled_copies_;   // the background styling's copies, by the ids their links carry
    bool progress_open_ = false;   // the last progress report left the bar short of its end
    // The kind of the last answer, for the request of that ticket.
    struct LastAnswer {
        int ticket = 0;
        AnswerKind kind = AnswerKind::None;
    } last_answer_;
};

} // namespace orv
