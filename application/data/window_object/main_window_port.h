// MainWindowPort: what the rest of the program asks of the main window: status
// progress, chat bubbles, questions, the settings page, widget states, the
// chat's think-mode retry and the two theme galleries. The main window
// implements it; the command-line entry and the tests have their own. The
// registry's mainWindow slot holds the running one. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QObject;

namespace orv
{

// Who wrote a message's text. Trust follows it, whatever role the bubble
// speaks in: the program's own texts keep the in-app links it makes, the
// service's words lose every in-app link.
enum class TextOrigin { Service, Program };

// One chat bubble as a caller asks for it.
struct ChatMessage {
    QString sender; // "sys" / "system" for the program's notes, "ai" / "llm" for the service's words
    QString message;
    QString align = QStringLiteral("left");
    // Empty: one of the "positive" and "neutral" system avatars. One entry: an
    // avatar's name, else a category. Several: categories to pick among.
    QStringList avatar;
    Json table_data;               // {table_data, click_column} or null
    std::optional<int> chat_index; // place of an answer to a retried message
    std::optional<QString> request_id;
    QString table_type;
    QString method;
    QString link;
    std::optional<int> seq;
    TextOrigin origin = TextOrigin::Service; // untrusted unless the program says it wrote the text
};

// One question. The three confirmation types show the shared confirmation
// dialog; "option_confirm" shows an option picker of picture cards.
struct DialogRequest {
    QString message;
    QString dialog_type = QStringLiteral(
        "dual_confirm");            // "single_confirm", "dual_confirm", "triple_confirm", "option_confirm"
    std::optional<QPoint> position; // top-left corner on the screen; none centres it
    std::optional<QString> title;   // none: the dialog's own title
    bool modal = false;             // window-modal when true
    // Button texts in place of Confirm, Cancel and Abort (empty: the usual ones).
    QString confirm_text;
    QString cancel_text;
    QString abort_text;
    Json options = Json::array(); // "option_confirm": [{key, pic, desc}, ...]
};

// The answer to one question: for the confirmation types `confirmed` is true
// (Confirm), false (Cancel) or none (Abort, or closed without an answer); for
// "option_confirm" `option` is the chosen key or none.
struct DialogAnswer {
    std::optional<bool> confirmed;
    std::optional<QString> option;
};

// The save question of a changed workbook: Save, Don't save or Cancel.
enum class SaveChoice { Save, Discard, Cancel };

// The chat history entry that the chat window appends for a bubble:
// {sender, message, text (plain), mode, table_data, timestamp (local ISO)}.
Json make_chat_entry(const QString& sender, const QString& message, const QString& mode,
                     const Json& table_data = nullptr);

class MainWindowPort
{
  public:
    virtual ~MainWindowPort() = default;

    // estimate_ms_time: 0 at once, negative without an estimate.
    virtual void update_status_progress(const QString& message, int progress, int estimate_ms_time) = 0;
    virtual void add_chat_message(const ChatMessage& message) = 0;
    // Waits for the answer (a nested event loop in the real window).
    virtual DialogAnswer show_custom_dialog(const DialogRequest& request) = 0;
    // Page 1 is the account page.
    virtual void open_setting(int page_index = 0) = 0;
    // "file_open", "file_close", "undo_open", "undo_close", "redo_open", "redo_close".
    virtual void refresh_widgets(const QString& status) = 0;
    // The chat window switches to the mode and sends the record's text again.
    virtual void retry_with_mode(const Json& operation, const QString& mode = QStringLiteral("think")) = 0;
    // The sheet-theme and chart-theme galleries; params travel with the chosen theme.
    virtual void open_beautify_themes(const Json& params = Json::object()) = 0;
    virtual void open_beautify_themes_chart(const Json& params = Json::object()) = 0;

    // ---- conveniences over show_custom_dialog
    // A confirmation of the given type; the answer as the dialog gives it.
    std::optional<bool> confirm(const QString& message,
                                const QString& dialog_type = QStringLiteral("dual_confirm"));
    // Save / Don't save / Cancel; a question closed without a choice is Cancel.
    SaveChoice ask_save(const QString& message);
};

// An object that works for a main window and can name it: the orchestrator,
// whose parent is the main window. The workbook handler it owns asks its
// questions there.
class MainWindowHolder
{
  public:
    virtual MainWindowPort* main_window() const = 0;

  protected:
    ~MainWindowHolder() = default;
};

// Where a question about holder's work goes: the holder's main window when it
// names one, else the registered one (registered_objects::mainWindow); none
// when neither exists.
MainWindowPort* main_window_for(const QObject* holder);

} // namespace orv
