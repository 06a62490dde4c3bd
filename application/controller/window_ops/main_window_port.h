// MainWindowPort: what the orchestrator asks of the main window and its chat
// window: status progress, chat bubbles, confirmation dialogs, the settings
// page, widget states and the chat's think-mode retry. The main window
// implements it; the command-line entry and the tests have their own. GUI
// thread only.
#pragma once

#include "app_config/json.h"

#include <QString>

#include <optional>

namespace orv
{

// One chat bubble as the orchestrator asks for it.
struct ChatMessage {
    QString sender; // "sys" for the system's notes, "ai" for the service's words
    QString message;
    QString align = QStringLiteral("left");
    std::optional<QString> avatar; // an avatar category such as "negative"
    Json table_data;               // {table_data, click_column} or null
    std::optional<int> chat_index; // place of an answer to a retried message
    std::optional<QString> request_id;
    QString table_type;
    QString method;
};

// The chat history entry that the chat window appends for a bubble:
// {sender, message, text (plain), mode, table_data, timestamp (local ISO)}.
Json make_chat_entry(const QString& sender, const QString& message, const QString& mode,
                     const Json& table_data = nullptr);

class MainWindowPort
{
  public:
    virtual ~MainWindowPort() = default;

    virtual void update_status_progress(const QString& message, int progress, int estimate_ms_time) = 0;
    virtual void add_chat_message(const ChatMessage& message) = 0;
    // "dual_confirm": true or false; "triple_confirm": true, false or none (stop);
    // "single_confirm": true.
    virtual std::optional<bool>
    show_custom_dialog(const QString& message,
                       const QString& dialog_type = QStringLiteral("dual_confirm")) = 0;
    virtual void open_setting(int page_index = 0) = 0;
    // "file_open", "file_close", "undo_open", "undo_close", "redo_open", "redo_close".
    virtual void refresh_widgets(const QString& status) = 0;
    // The chat window switches to the mode and sends the record's text again.
    virtual void retry_with_mode(const Json& operation, const QString& mode = QStringLiteral("think")) = 0;
};

} // namespace orv
