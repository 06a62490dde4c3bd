// ChatPlaceholder: holds the chat window's place beside the main window
// until the chat window exists. A floating, frameless list that shows each
// message as plain text and records it in the orchestrator's chat history,
// as the chat window does.
#pragma once

#include "data/window_object/main_window_port.h"

#include <QListWidget>

namespace orv
{

class OperationHandler;

class ChatPlaceholder : public QListWidget
{
    Q_OBJECT

  public:
    ChatPlaceholder(QWidget* owner, OperationHandler& handler, int window_width, int window_height);

    void add_message(const ChatMessage& message);
    // "file_open" / "file_close": whether a workbook is there to talk about.
    void refresh_widget(const QString& status);
    bool input_enabled() const { return input_enabled_; }

  private:
    OperationHandler& handler_;
    bool input_enabled_ = false;
};

} // namespace orv
