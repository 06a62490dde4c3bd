#include "app_config/logger.h"

#include "app_config/environment.h"

#include <QDateTime>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace orv {

namespace {

std::atomic<Logger*> the_logger{nullptr};
std::mutex setup_mutex;

const char* level_name(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
    case LogLevel::Critical: return "CRITICAL";
    }
    return "NOTSET";
}

// "void orv::Foo::bar(int) const" -> "bar"; lambdas report their enclosing function.
QString function_name(std::string_view pretty)
{
    const auto paren = pretty.find('(');
    if (paren != std::string_view::npos)
        pretty = pretty.substr(0, paren);
    const auto colons = pretty.rfind("::");
    if (colons != std::string_view::npos)
        pretty = pretty.substr(colons + 2);
    const auto space = pretty.rfind(' ');
    if (space != std::string_view::npos)
        pretty = pretty.substr(space + 1);
    return QString::fromUtf8(pretty.data(), qsizetype(pretty.size()));
}

} // namespace

QString Logger::formatLine(LogLevel level, const QString& message, const Where& where)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz"));
    const QString module = QFileInfo(QString::fromUtf8(where.file_name())).completeBaseName();
    return QStringLiteral("%1-%2-%3.%4: %5")
        .arg(time, QString::fromLatin1(level_name(level)).leftJustified(8, QLatin1Char(' ')), module,
             function_name(where.function_name()), message);
}

void Logger::log(LogLevel level, const QString& message, Where where)
{
    if (!isEnabledFor(level))
        return;
    const QByteArray line = formatLine(level, message, where).toUtf8() + '\n';
    std::lock_guard lock(mutex_);
    if (file_) {
        if (std::fwrite(line.constData(), 1, size_t(line.size()), file_) != size_t(line.size())
            || std::fflush(file_) != 0)
            std::fprintf(stderr, "--- Logging error: %s\n", std::strerror(errno));
    }
    if (to_stderr_) {
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
    }
}

void Logger::debug(const QString& message, Where where) { log(LogLevel::Debug, message, where); }
void Logger::info(const QString& message, Where where) { log(LogLevel::Info, message, where); }
void Logger::warning(const QString& message, Where where) { log(LogLevel::Warning, message, where); }
void Logger::error(const QString& message, Where where) { log(LogLevel::Error, message, where); }
void Logger::critical(const QString& message, Where where) { log(LogLevel::Critical, message, where); }

Logger& setupLogger(const QString& log_file)
{
    if (Logger* existing = the_logger.load(std::memory_order_acquire))
        return *existing;
    std::lock_guard lock(setup_mutex);
    if (Logger* existing = the_logger.load(std::memory_order_acquire))
        return *existing;

    const QString path = log_file.isEmpty() ? LOG_FILE : log_file;
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "ab");
    if (!file)
        throw std::runtime_error(QStringLiteral("cannot open log file %1: %2")
                                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                                     .toStdString());
    auto* logger = new Logger; // lives for the whole process, like the file it holds
    logger->level_ = is_prd() ? LogLevel::Info : LogLevel::Debug;
    logger->file_ = file;
    logger->to_stderr_ = run_layout() != RunLayout::Subfolder;
    the_logger.store(logger, std::memory_order_release);
    return *logger;
}

} // namespace orv
