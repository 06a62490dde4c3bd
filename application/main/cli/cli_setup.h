// Start-up pieces of the command-line entry that differ from the program's:
// a service address given for one run, and the interface translation.
#pragma once

#include <QString>
#include <QTranslator>

#include <memory>

namespace orv
{

// The service address of this run: `url`, or the configured one when empty.
// The configuration is not changed, so that no later run sends the account's
// password to an address given once on a command line. Reloads the client.
void use_service_for_this_run(const QString& url);

// Loads and installs the interface translation, as the program does at start;
// the caller keeps it alive while it is installed.
std::unique_ptr<QTranslator> install_interface_translation();

} // namespace orv
