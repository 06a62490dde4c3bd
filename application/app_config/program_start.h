// What every program of ours does first, before its application object:
// - a write to a closed pipe or socket (the engine's, the service's, a
//   caller's, a closed standard output) fails with EPIPE where it happens
//   instead of ending the process;
// - "--home DIR" (or "--home=DIR") names the data folder (data_home.h) of the
//   process and of every process it starts, as ORVANTEL_HOME does.
#pragma once

namespace orv
{

// Ignores SIGPIPE, and takes "--home DIR" out of the arguments (before a "--"),
// making DIR, absolute, this process's ORVANTEL_HOME; argc shrinks to match.
// Returns false, after saying why on standard error, when --home names no folder.
bool start_program(int& argc, char** argv);

} // namespace orv
