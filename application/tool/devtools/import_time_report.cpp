/*
 * Turns the matching lines of an import log into records, sums their self times and prints the
 * largest. The report function drives the rest: the parser reads the whole file and returns sorted
 * records with the total before anything is printed. A file that cannot be read therefore leaves
 * the output stream untouched.
 */
#include "tool/devtools/import_time_report.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace orv::devtools
{

ImportLog parse_import_log(const QString& filepath)
{
    // For "import time: 250 | 1200 | json.decoder" the groups give self 250, cumulative 1200 and
    // the module name. A heading with words in the number columns does not match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^import time:\s+(\d+)\s+\|\s+(\d+)\s+\|\s+(.*))"));
    QFile file(filepath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + filepath.toStdString() + ": " +
                                 file.errorString().toStdString());
    ImportLog log;
    while (!file.atEnd()) {
        const QString line = QString::fromLocal8Bit(file.readLine()).trimmed();
        const QRegularExpressionMatch match = pattern.match(line);
        if (!match.hasMatch())
            continue;
        bool self_ok = false;
        bool cumulative_ok = false;
        ModuleTime record{match.captured(1).toLongLong(&self_ok),
                          match.captured(2).toLongLong(&cumulative_ok),
                          match.captured(3).trimmed().toStdString()};
        // A number past 64 bits is no load time this log could hold.
        if (!self_ok || !cumulative_ok)
            continue;
        // Only self times are added: a cumulative time contains nested loads, which would be
        // counted twice.
        log.total_self_time += record.self_us;
        log.module_times.push_back(std::move(record));
    }
    // A read error can also end the loop; without this check a partial log would pass for a whole
    // one.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot read " + filepath.toStdString() + ": " +
                                 file.errorString().toStdString());
    // The defaulted comparison follows member order: self time decides, then cumulative time, then
    // module name, all descending.
    std::sort(log.module_times.begin(), log.module_times.end(), std::greater<>());
    return log;
}

QString default_import_log_path()
{
    // Resolved against the working folder at the time of the call, so load_develop_module() has to
    // run first.
    return QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("../tmp/import_log.txt")));
}

void analyze_import_time(std::ostream& out, const QString& filepath)
{
    const ImportLog log = parse_import_log(filepath);
    out << '\n'
        << "Total import self-time: "
        << QString::number(static_cast<double>(log.total_self_time) / 1000.0, 'f', 2).toStdString() << " ms\n"
        << '\n';
    out << QStringLiteral("Self [us]").rightJustified(10).toStdString() << " | "
        << QStringLiteral("Cumulative [us]").rightJustified(15).toStdString() << " | Module\n";
    out << std::string(50, '-') << '\n';
    const std::size_t shown = std::min<std::size_t>(log.module_times.size(), 20);
    for (std::size_t i = 0; i < shown; ++i) {
        const ModuleTime& record = log.module_times[i];
        out << QString::number(record.self_us).rightJustified(10).toStdString() << " | "
            << QString::number(record.cumulative_us).rightJustified(15).toStdString() << " | "
            << record.module << '\n';
    }
}

} // namespace orv::devtools
