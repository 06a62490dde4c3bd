// The configuration component's own diagnostics go to the standard output, not
// to the log: one UTF-8 line per call, flushed at once.
#pragma once

#include <QString>

namespace orv {

void print_line(const QString& line);

} // namespace orv
