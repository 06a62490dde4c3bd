// The program's one log: "application.log" in the base folder, appended and
// flushed line by line, mirrored to standard error except in the subfolder layout.
// setupLogger() configures it on the first call and hands the same logger to
// every caller; lines written from several threads never mix.
#pragma once

#include <QString>

#include <cstdio>
#include <memory>
#include <mutex>
#include <source_location>

namespace orv {

enum class LogLevel { Debug = 10, Info = 20, Warning = 30, Error = 40, Critical = 50 };

class Logger final {
public:
    using Where = std::source_location;

    void debug(const QString& message, Where where = Where::current());
    void info(const QString& message, Where where = Where::current());
    void warning(const QString& message, Where where = Where::current());
    void error(const QString& message, Where where = Where::current());
    void log(LogLevel level, const QString& message, Where where = Where::current());

    LogLevel level() const { return level_; }
    bool isEnabledFor(LogLevel level) const { return level >= level_; }

    // The text of one line without its line end, as both outputs write it.
    static QString formatLine(LogLevel level, const QString& message, const Where& where);

    // A logger of its own appending to path (tools and tests); setupLogger()
    // makes the process's shared one this way. Throws std::runtime_error when
    // the file cannot be opened.
    static std::unique_ptr<Logger> open(const QString& path, LogLevel level, bool to_stderr);

    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

private:
    Logger() = default;

    LogLevel level_ = LogLevel::Debug;
    std::FILE* file_ = nullptr;   // guarded by mutex_
    bool to_stderr_ = true;
    std::mutex mutex_;
};

// First call: opens log_file (default LOG_FILE) for appending, UTF-8, level INFO in
// production and DEBUG otherwise. Later calls return the same logger unchanged.
// Throws std::runtime_error when the file cannot be opened.
Logger& setupLogger(const QString& log_file = {});

} // namespace orv
