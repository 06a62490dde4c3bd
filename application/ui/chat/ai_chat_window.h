// AIChatWindow: the floating chat window over the main window's AI slot. It
// stacks the chat area (the message bubbles, hidden until the first one)
// above the input window (the input box and its button row), keeps the
// orchestrator's chat history in step with the bubbles, and sends what the
// user types as an action or a think request through its host. Every size
// derives from window_width and the height unit window_height. Owned by the
// main window; GUI thread only.
//
// Split by concern: frame and sizing (ai_chat_window.cpp), input bar and
// modes (ai_chat_window_input.cpp), conversation (ai_chat_window_flow.cpp),
// command suggestions and bookmarks (ai_chat_window_suggest.cpp).
#pragma once

#include "app_config/json.h"
#include "data/window_object/main_window_port.h"
#include "ui/chat/bubble_host.h"
#include "ui/chat/chat_text_edit.h"
#include "ui/chat/message_widget.h"

#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <optional>

class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orv
{

class AgentWindow;
class BookmarkWindow;
class ChatHost;
class IconToggleSwitch;
class OperationHandler;

// What sets a chat window apart; the defaults are the chat window's own.
struct ChatWindowOptions {
    // The input box's least height before it is raised to two text lines.
    double input_box_floor = 42;
    // The mode switch leads the button row; false: the two mode buttons stand there.
    bool mode_switch = true;
    // The bookmark button stands in the row of released builds too.
    bool bookmark_in_released_build = false;
    // Word delimiters when the configuration has none (or an invalid one);
    // none: no command completion then.
    std::optional<QString> fallback_delimiters = QStringLiteral("\\s+");
    ChatInputOptions input;
    BubbleOptions bubble;
};

class AIChatWindow : public QWidget, public BubbleHost
{
    Q_OBJECT

  public:
    // parent: the main window, the owner; host: what the window asks of it.
    AIChatWindow(QWidget* parent, ChatHost& host, double window_width, double window_height,
                 const ChatWindowOptions& options = {});

    // ---- frame and sizing
    void adjust_input_height();
    void adjust_chat_area_height(bool is_remove = false);
    // "file_open" enables the input and the send button, "file_close" disables
    // them and the box says why; other statuses change nothing.
    void refresh_widget(const QString& status = QStringLiteral("file_open"));

    // ---- modes
    void mode_switch(bool is_action = true);
    // "action" or "think"; empty flips the mode.
    void toggle_mode(const QString& mode = {}) override;
    const QString& mode() const { return ai_mode; }

    // ---- what the bubbles ask of the window that holds them
    OperationHandler* operation_handler() const override;
    void save_report(const Json& params) override;
    void trigger_operation(const QString& name, const Json& kwargs) override;

    // ---- conversation
    // Sends the box's text while a workbook is open and no operation runs; a
    // request the host refuses leaves no bubble and keeps the text in the box.
    void send_message();
    void handle_like(MessageWidget* message_widget);
    void handle_dislike(MessageWidget* message_widget);
    void handle_retry(MessageWidget* message_widget);
    // Switches to think mode and sends the record's "text" again.
    void retry_with_mode(const Json& operation, const QString& mode = QStringLiteral("think"));
    // Asks first; clears only on an explicit yes.
    void clear_chat();

    // ---- command suggestions and bookmarks
    void on_text_changed();
    // The last word of text, split by the delimiter pattern.
    QString extract_last_word(const QString& text) const;
    void on_agent_selected(const QString& command_name);
    virtual void show_bookmark_window();
    void on_bookmark_selected(const QString& text);
    AgentWindow* agent_window = nullptr;       // made on the first suggestion
    BookmarkWindow* bookmark_window = nullptr; // made on the first press of the bookmark button

    double window_width;
    double window_height;

  protected:
    void changeEvent(QEvent* event) override;
    // Opens the add-bookmark dialog for a bubble's text.
    virtual void bookmark_message(MessageWidget* message_widget, const QString& text);

    QToolButton* bookmark_button = nullptr;

  private:
    void init_ui();
    void add_buttons_to_input_window();
    void retranslate();
    void set_placeholder();
    // The bubble at position index of the chat layout, or none.
    MessageWidget* bubble_at(int index) const;
    void file_feedback(MessageWidget* message_widget, bool is_like);
    void place_agent_window();
    void edit_text(const QString& text);
    // Asks the orchestrator to take the bubble's entry out; false when it is
    // not in the chat.
    bool remove_bubble(MessageWidget* message_widget);
    // What the orchestrator announced about its conversation, drawn: a bubble
    // added at index, one taken out, all cleared.
    void draw_message(int index, const ChatMessage& message);
    void erase_bubble(int index);
    void erase_all_bubbles();
    // The input box, the send button and the box's hint follow the workbook and
    // the running operation.
    void update_input_state();
    bool may_send() const { return workbook_open && !operation_running; }

    ChatHost& host;
    ChatWindowOptions options;
    double _chat_area_minheight;
    double _chat_area_maxheight;
    double _input_box_maxheight;
    double _input_box_minheight;
    QString ai_mode = QStringLiteral("action");
    int _input_margins_height = 0;
    double doc_height = 0;
    // None: no command completion.
    std::optional<QRegularExpression> DELIMITERS_REGEX;
    QString last_input_text;
    bool workbook_open = false;
    bool operation_running = false; // the orchestrator's task is under way

    QScrollArea* chat_area = nullptr;
    QWidget* chat_widget = nullptr;
    QVBoxLayout* chat_layout = nullptr;
    QWidget* chat_input_window = nullptr;
    QVBoxLayout* chat_input_layout = nullptr;
    ChatTextEdit* input_box = nullptr;

    int button_height = 0;
    IconToggleSwitch* mode_switcher = nullptr;
    QToolButton* action_mode_button = nullptr;
    QToolButton* think_mode_button = nullptr;
    QToolButton* eraser_button = nullptr;
    QPushButton* send_button = nullptr;
};

} // namespace orv
