// The exit code of the command-line entry for one request's outcome.
#pragma once

#include "controller/one_request/one_request.h"

namespace orv
{

// 0 for a request carried out; 1 for a failure or no answer in time; 3 when
// the service asked a question back, so nothing was done.
int cli_exit_code(const RequestOutcome& outcome);

} // namespace orv
