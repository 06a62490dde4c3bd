// BubbleHost: what a message bubble asks of the chat window that holds it when
// a result-table cell or an in-app link is clicked. The chat window implements
// it (it knows the main window and its orchestrator); a bubble whose chat
// window does not acts on no table click and no in-app link. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QString>

namespace orv
{

class OperationHandler;

class BubbleHost
{
  public:
    // The orchestrator of the main window; nullptr when there is none.
    virtual OperationHandler* operation_handler() const = 0;
    // The main window's report export: asks for the format and the file, then
    // saves the report of params' request_id.
    virtual void save_report(const Json& params) = 0;
    // Switches the chat to "action" or "think".
    virtual void toggle_mode(const QString& mode) = 0;
    // Starts a named operation as the main window does (kwargs such as user_input).
    virtual void trigger_operation(const QString& name, const Json& kwargs) = 0;

  protected:
    ~BubbleHost() = default;
};

// A system note in the chat, posted through the registered main window.
void post_chat_note(const QString& message);

} // namespace orv
