// The configuration component's own diagnostics go to the standard output, not
// to the log: one UTF-8 line per call, flushed at once. Tools whose standard
// output is their product send them to the standard error instead.
#pragma once

#include <QString>

namespace orv {

void print_line(const QString& line);

// From now on print_line writes to the standard error.
void print_lines_to_stderr();

} // namespace orv
