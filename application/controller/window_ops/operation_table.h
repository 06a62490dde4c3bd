// The rows of the orchestrator's operation table: everything the dispatcher
// needs to know about one operation name, in one place. The table itself is
// OperationHandler::operation_table().
#pragma once

#include "app_config/json.h"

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

struct OperationRow {
    const char* name;
    // A whole-workbook copy is saved before it runs (its undo step).
    bool takes_snapshot;
    // It leaves a service request pending: the finished flag is cleared
    // before it runs, and the answer's handling sets it again.
    bool clears_flag;
    // The service methods it may send (nullptr: none).
    std::array<const char*, 2> methods;
    // The progress estimate while a chat request is sent, in milliseconds.
    int estimate_ms;
    // Runs it.
    void (*run)(OperationHandler& handler, const OperationCall& call);
    // The result's message when the dispatcher is done with it.
    const char* result_text;
};

} // namespace orv
