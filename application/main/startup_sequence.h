// The desktop program's start-up, in one fixed order: application object,
// translator, splash, first run, update check, main window, engine set-up,
// settings load with log-in, the shown window, the engine start and the
// network check, then the event loop; the temporary folder is cleaned at quit.
#pragma once

namespace orv
{

// The process's exit code.
int run_desktop(int argc, char* argv[]);

} // namespace orv
