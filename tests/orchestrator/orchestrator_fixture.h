// The orchestrator's tests: one headless engine for the executable (held by
// ExcelManager), the platform's own back end, the English
// translation loaded, and per test a fresh service stand-in on an ephemeral
// loopback port with a client configured for it. RecordingWindow stands in for
// the main window and records everything the orchestrator asks of it.
#pragma once

#include "controller/window_ops/operation_handler.h"
#include "data/window_object/main_window_port.h"
#include "platform/service/service_standin.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace orv
{

// Puts the orchestrator into the states the cases start from.
struct OperationHandlerTestAccess {
    static void set_task_finished(OperationHandler& handler, bool finished)
    {
        handler.set_task_finished(finished);
    }
    static void set_undo_seq(OperationHandler& handler, int undo_seq) { handler.undo_seq = undo_seq; }
    static OperationHistory& ops_history(OperationHandler& handler) { return handler.ops_history; }
};

} // namespace orv

namespace orv::test
{

struct ProgressReport {
    QString message;
    int percent;
    int estimate;
};

class RecordingWindow : public MainWindowPort
{
  public:
    explicit RecordingWindow(OperationHandler& handler) : handler_(handler) {}

    void update_status_progress(const QString& message, int progress, int estimate_ms_time) override;
    void add_chat_message(const ChatMessage& message) override;
    DialogAnswer show_custom_dialog(const DialogRequest& request) override;
    void open_setting(int page_index) override { settings_pages.push_back(page_index); }
    void refresh_widgets(const QString& status) override { statuses.push_back(status); }
    void retry_with_mode(const Json& operation, const QString& mode) override;
    void open_beautify_themes(const Json& params) override { galleries.push_back({"sheet", params}); }
    void open_beautify_themes_chart(const Json& params) override { galleries.push_back({"chart", params}); }

    // The user's words, as the chat window adds them when sending.
    void add_user_message(const QString& text);

    std::vector<ProgressReport> progress;
    std::vector<ChatMessage> messages;
    std::vector<DialogRequest> dialogs;
    std::deque<std::optional<bool>> dialog_answers; // answered in order; false when empty
    std::vector<int> settings_pages;
    std::vector<QString> statuses;
    std::vector<std::pair<Json, QString>> retries;
    std::vector<std::pair<QString, Json>> galleries;
    int calls_off_gui_thread = 0; // the main window may only be called on the GUI thread

  private:
    void note_thread();
    OperationHandler& handler_;
};

class OrchestratorTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // The stand-in's script (strict accounts) with these operation answers.
    void script_operations(const Json& operations);
    // A copy of a test workbook in this test's folder, loaded into the orchestrator.
    QString load(const QString& workbook);
    // Processes events until done() or the time-out; true when done() held.
    static bool wait_until(const std::function<bool()>& done, int timeout_ms = 60000);
    bool wait_finished(int timeout_ms = 120000);
    // The chat request as the main window triggers it.
    void trigger(const QString& name, const QString& text, Json kwargs = Json::object());
    std::vector<RecordedRequest> operation_requests(const std::string& method) const;
    std::vector<RecordedRequest> feedback_requests() const;
    // The values of a sheet of the loaded workbook, as rows.
    std::vector<std::vector<QVariant>> sheet_values(const QString& sheet) const;
    QStringList sheet_names() const;

    QTemporaryDir dir;
    std::unique_ptr<ServiceStandin> standin;
    std::unique_ptr<OperationHandler> handler;
    std::unique_ptr<RecordingWindow> window;
};

} // namespace orv::test
