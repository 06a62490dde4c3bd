// Starts a separate, invisible spreadsheet engine with its own profile, reads
// its version and quits it: the proof that the engine can be driven.
#pragma once

#include <QString>

namespace orv
{

// The engine's version; throws when the engine cannot be started or used.
QString probe_engine();

} // namespace orv
