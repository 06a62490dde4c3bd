// What Application.Run needs from the compatibility layer: the modules to
// inject beside the rewritten code, the run's time limit (a setting), and the
// message for code that does not compile.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace xl::vba
{

// Loops of a run stop with an error after this long (milliseconds).
int runTimeLimitMs();
void setRunTimeLimitMs(int milliseconds);
// Whether a run's error message is the loops' time-limit stop.
bool isTimeLimitStop(const QString& message);

// The class modules to inject for a run, as (name, source); the rest of the
// compatibility code travels inside each rewritten module.
std::vector<std::pair<QString, QString>> compatibilityModules();
// Those of them that rewritten `code` uses, directly or through one another.
std::vector<std::pair<QString, QString>> compatibilityModulesFor(const QString& code);

// The failure message when the engine could not compile `modules` (name, source):
// the procedure and line of the first fault found, else a general message.
QString compileFailureMessage(const std::vector<std::pair<QString, QString>>& modules);

} // namespace xl::vba
