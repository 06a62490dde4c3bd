// One job of a worker process: the task's request run through the same road
// as the command-line entry (the orchestrator on this process's engine), and
// the result the caller is told. The uploaded workbook is never written: a
// changed workbook is saved as the job's result file, so running a job again
// starts from the same upload.
//
// A job (a JSON object): task_id, nonce, method ("action-with-sheet" or
// "think-with-sheet"), text, data (object; its active_sheet names the sheet),
// param (object, sent to the service), file_path (the upload), result_path,
// notify_url, timeout_ms.
#pragma once

#include "app_config/json.h"

namespace orv::headless
{

// The result: status, code (0 or 99), message, message_type, file_updated
// (true only when the result file holds the workbook changed by a run that
// succeeded). Never throws: every failure is a failure result.
Json run_job(const Json& job);

// The message posted to the front: the job's nonce and its result, nothing
// the front would have to trust about files or addresses.
Json notify_message(const Json& job, const Json& result);

} // namespace orv::headless
