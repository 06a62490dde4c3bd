// The last line of defence of a release run: every failure that nothing else
// handled (one escaping an event handler, a pool task or the start-up) shows
// "App Failure", is appended to the log file, is reported to the service, and
// ends the process with exit code 1. Each step is guarded: a failing step never
// keeps the process alive.
#pragma once

#include <QString>

#include <exception>

namespace orv
{

// The failure's text: where it escaped, then each failure of the chain (the one
// during whose handling it arose first), each as its kind and message.
QString failure_text(const std::exception_ptr& failure, const QString& where);

// Shows the box, appends to the log, reports, and ends the process with code 1.
// Safe from any thread: off the GUI thread the box is shown on the GUI thread.
[[noreturn]] void exception_hook(const std::exception_ptr& failure, const QString& where);

// Installs the hook for failures that reach std::terminate (pool tasks, other
// threads, the start-up); OrvApplication routes event-handler failures to it
// while it is installed. A development run does not install it.
void install_exception_hook();
bool exception_hook_installed();

} // namespace orv
