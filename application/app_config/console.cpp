/*
 * Writes each diagnostic line to a standard stream chosen anew per call from one atomic flag,
 * which starts at standard output and is only ever switched to standard error.
 */
#include "app_config/console.h"

#include <atomic>
#include <cstdio>

namespace orv {

namespace {
std::atomic<bool> to_stderr{false};
}

void print_line(const QString& line)
{
    FILE* stream = to_stderr ? stderr : stdout;
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

void print_lines_to_stderr()
{
    to_stderr = true;
}

} // namespace orv
