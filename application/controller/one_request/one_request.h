// One request against a workbook file through the orchestrator, without
// windows: settle the files, load, dispatch, wait for the answer to be carried
// out (bounded), and only when the request succeeded save the result. The
// user's file is never written in place. The command-line entry and the
// headless workers both take this road. GUI thread.
#pragma once

#include "app_config/json.h"

#include <QString>

namespace orv
{

struct OneRequest {
    QString workbook;                        // the workbook file to work on
    QString text;                            // the user's request
    QString mode = QStringLiteral("action"); // action, think or generate
    QString output;                          // where the result is saved (default: beside the workbook)
    QString elsewhere;                       // the result's folder when the workbook's cannot be written
    bool confirm = false;                    // the answer to every confirmation dialog
    int timeout_ms = 180000;                 // the longest wait for the answer
    QString active_sheet;                    // the sheet the request is about (default: the active one)
    Json params = Json::object();            // the request's parameters for the service
};

struct RequestOutcome {
    bool finished = false; // the answer was carried out within the time-out
    QString saved;         // the saved workbook; empty when nothing was saved
    QString last_status;   // the history record's status ("success", "failure", ...)
    QString question;      // the service's clarifying question, when it asked one instead of acting
    QString last_message;  // the history record's message (a failure's text)
    Json answer;           // the service's last answer, as it came
};

// Runs the request; the orchestrator's backend must be installed. Throws on a
// workbook that cannot be opened or saved, on an active sheet it lacks, and on an output that cannot be
// written, before the service is called. When the answer does not come in
// time, the service calls still under way are abandoned, so that no worker
// keeps the program from ending.
RequestOutcome run_one_request(const OneRequest& request);

} // namespace orv
