// The orchestrator's tests: one headless engine for the executable (held by
// ExcelManager), the platform's own back end, the English
// translation loaded, and per test a fresh service stand-in on an ephemeral
// loopback port with a client configured for it. ChatWindowDouble stands in
// for the main window and records everything the orchestrator asks of it.
#pragma once

#include "support/engine_environment.h"
#include "support/port_double.h"

#include "controller/window_ops/operation_handler.h"
#include "platform/service/service_standin.h"

#include <QString>

#include <gtest/gtest.h>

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

// The main window as the chat sees it: the bubbles the orchestrator announces
// are recorded as they would be drawn.
class ChatWindowDouble : public PortDouble
{
  public:
    explicit ChatWindowDouble(OperationHandler& handler);
    ~ChatWindowDouble() override;

    void add_chat_message(const ChatMessage& message) override;
    // The user's words, as the chat window adds them when sending.
    void add_user_message(const QString& text);

  private:
    OperationHandler& handler_;
    QMetaObject::Connection drawing_;
};

class OrchestratorTest : public EngineTest
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // The stand-in's script (strict accounts) with these operation answers.
    void script_operations(const Json& operations);
    // A copy of a test workbook in this test's folder, loaded into the orchestrator.
    QString load(const QString& workbook);
    // Serves the event loop until done() or the time-out; the waits here
    // include runs in the engine, hence the long default.
    static bool wait_until(const std::function<bool()>& done, int timeout_ms = 60000);
    bool wait_finished(int timeout_ms = 120000);
    // A local operation (undo, redo) through the dispatcher, expected to succeed.
    void step(const char* name);
    // The chat request as the main window triggers it.
    void trigger(const QString& name, const QString& text, Json kwargs = Json::object());
    std::vector<RecordedRequest> operation_requests(const std::string& method) const;
    std::vector<RecordedRequest> feedback_requests() const;
    // The values of a sheet of the loaded workbook, as rows.
    std::vector<std::vector<QVariant>> sheet_values(const QString& sheet) const;
    QStringList sheet_names() const;

    std::unique_ptr<ServiceStandin> standin;
    std::unique_ptr<OperationHandler> handler;
    std::unique_ptr<ChatWindowDouble> window;
};

} // namespace orv::test
