// ConsoleWindow: the main window of runs without windows. Progress and the
// orchestrator's chat bubbles go to standard output, and dialogs take a fixed answer: yes, or
// else no, and for a three-way question (such as the save question) its
// third answer, so that nothing is ever discarded unasked. It is the
// registered main window for its lifetime.
#pragma once

#include "data/window_object/main_window_port.h"

#include <QMetaObject>

namespace orv
{

class OperationHandler;

class ConsoleWindow : public MainWindowPort
{
  public:
    // answer: what every confirmation dialog answers.
    ConsoleWindow(OperationHandler& handler, bool answer);
    ~ConsoleWindow() override;
    ConsoleWindow(const ConsoleWindow&) = delete;
    ConsoleWindow& operator=(const ConsoleWindow&) = delete;

    void update_status_progress(const QString& message, int progress, int estimate_ms_time) override;
    void add_chat_message(const ChatMessage& message) override;
    DialogAnswer show_custom_dialog(const DialogRequest& request) override;
    void open_setting(int page_index) override;
    void refresh_widgets(const QString& status) override;
    void retry_with_mode(const Json& operation, const QString& mode) override;
    void open_beautify_themes(const Json& params) override;
    void open_beautify_themes_chart(const Json& params) override;

    // The user's own words, as the chat window sends them.
    void add_user_message(const QString& text, const QString& mode);

  private:
    void print_message(const ChatMessage& message);

    OperationHandler& handler_;
    bool answer_;
    QMetaObject::Connection printing_; // the orchestrator's bubbles to standard output
};

} // namespace orv
