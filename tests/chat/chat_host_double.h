// ChatHostDouble: the main window as the chat window sees it in a test. It
// records every operation the chat starts (refusing them when told to),
// holds a real orchestrator for the chat history, and answers questions
// through the GUI test's port double.
#pragma once

#include "support/port_double.h"

#include "controller/window_ops/operation_handler.h"
#include "ui/chat/chat_host.h"

#include <utility>
#include <vector>

namespace orv::test
{

class ChatHostDouble : public ChatHost
{
  public:
    explicit ChatHostDouble(PortDouble& port) : port_(port) {}

    bool trigger_operation(const QString& operation_name, const Json& kwargs) override
    {
        triggers.emplace_back(operation_name, kwargs);
        return !refuse;
    }
    OperationHandler* orchestrator() const override { return &handler_; }
    DialogAnswer show_custom_dialog(const DialogRequest& request) override
    {
        return port_.show_custom_dialog(request);
    }

    void save_report(Json& params) override { reports.push_back(params); }

    const Json& history() const { return handler_.get_chat_history(); }

    std::vector<std::pair<QString, Json>> triggers;
    std::vector<Json> reports;
    bool refuse = false; // as the main window refuses while another operation runs

  private:
    PortDouble& port_;
    mutable OperationHandler handler_;
};

} // namespace orv::test
