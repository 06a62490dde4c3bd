// ChatHost: what the chat window asks of the window that carries it (the main
// window): start an operation, hold the chat history, ask a question, save a
// report. The main window implements it; tests give their own.
#pragma once

#include "app_config/json.h"
#include "data/window_object/main_window_port.h"

#include <QString>

namespace orv
{

class OperationHandler;

class ChatHost
{
  public:
    // Starts a named operation; "ai_action" / "ai_think" carry the request in
    // kwargs["user_input"]. False when it was refused.
    virtual bool trigger_operation(const QString& operation_name, const Json& kwargs) = 0;
    // The orchestrator that holds the chat history; none when there is none.
    virtual OperationHandler* orchestrator() const = 0;
    // Waits for the answer without blocking the event loop.
    virtual DialogAnswer show_custom_dialog(const DialogRequest& request) = 0;
    // Asks for the report's format and file, then saves the report of
    // params' request_id (file_type and file_path are added to params).
    virtual void save_report(Json& params) = 0;

  protected:
    ~ChatHost() = default;
};

} // namespace orv
