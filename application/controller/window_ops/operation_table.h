// The rows of the orchestrator's operation table: everything the dispatcher
// and the answer side need to know about one operation name, in one place:
// how it runs, which service methods it sends and how each answer is carried
// out. A method's text is written once, in its row. The table itself is
// OperationHandler::operation_table().
#pragma once

#include "app_config/json.h"

#include <QString>

#include <array>

namespace orv
{

class OperationHandler;
struct OperationRow;

// One request as the dispatcher hands it to its operation.
struct OperationCall {
    const Json& operation; // {name, text, params, theme, ...}
    const Json& kwargs;    // the trigger's arguments
    Json& params;          // operation.params, else kwargs.params, else a new map
    const OperationRow& row;
};

// How the handling of one answer ended; Retry: another service call of the
// same request is under way.
enum class AnswerEnd { Success, Failure, Retry, Cancelled };

// One service answer as the answer side hands it to its handler.
struct AnswerCall {
    const Json& payload;   // the answer's result
    const Json& operation; // the request as the worker sent it: {method, text, data, param}
    const Json& result;    // the whole answer: {status, code, result, request_id, ...}
    const OperationRow& row;
    QString& record_message; // the history record's message, when the answer gives one
};

// What an answer without content means for a method.
enum class WhenEmpty {
    Fails,       // the request failed
    DoesNothing, // the request is done, nothing to carry out
    IsHandled,   // the handler takes it like any other
};

struct ServiceMethod {
    const char* name = nullptr; // as the service knows it
    AnswerEnd (*answer)(OperationHandler& handler, const AnswerCall& call) = nullptr;
    WhenEmpty when_empty = WhenEmpty::Fails;
};

struct OperationRow {
    const char* name;
    // A whole-workbook copy is saved before it runs (its undo step).
    bool takes_snapshot;
    // It leaves a service request pending: the finished flag is cleared
    // before it runs, and the answer's handling sets it again.
    bool clears_flag;
    // The service methods it may send, the follow-up calls of its answers
    // included; unused places have no name.
    std::array<ServiceMethod, 3> methods;
    // The progress estimate while a chat request is sent, in milliseconds.
    int estimate_ms;
    // Runs it.
    void (*run)(OperationHandler& handler, const OperationCall& call);
    // The result's message when the dispatcher is done with it.
    const char* result_text;
};

// A service method and the row that sends it.
struct MethodRoute {
    const OperationRow& row;
    const ServiceMethod& method;
};

} // namespace orv
