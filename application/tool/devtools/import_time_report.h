// The report of the slowest module loads from an import-time log: lines
// "import time: <self us> | <cumulative us> | <module>" count, every other
// line is ignored.
#pragma once

#include <QString>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace orv::devtools
{

struct ModuleTime {
    std::int64_t self_us = 0;
    std::int64_t cumulative_us = 0;
    std::string module; // UTF-8, so byte order is code point order

    auto operator<=>(const ModuleTime&) const = default;
};

struct ImportLog {
    std::int64_t total_self_time = 0;
    std::vector<ModuleTime> module_times; // largest first
};

// std::runtime_error when the file cannot be read.
ImportLog parse_import_log(const QString& filepath);

// The log's usual place, "../tmp/import_log.txt" from the tools' working
// folder, as an absolute path so that a message about it says where it is.
QString default_import_log_path();

// Prints the total and the 20 largest records of the log at `filepath`.
void analyze_import_time(std::ostream& out, const QString& filepath = default_import_log_path());

} // namespace orv::devtools
