// The service address of one run, given on the command line of the programs
// without windows (the command-line entry and the headless service).
#pragma once

#include <QString>

namespace orv
{

// The service address of this run: `url`, or the configured one when empty.
// The configuration is not changed, so that no later run sends the account's
// password to an address given once on a command line. Reloads the client.
void use_service_for_this_run(const QString& url);

} // namespace orv
