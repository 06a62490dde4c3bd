/*
 * Formats log lines with time, level, module and calling function, and writes them to a file and,
 * if wanted, to standard error. Each message passes the level check, is turned into bytes and is
 * then written under the logger's mutex. setupLogger creates the shared logger once and publishes
 * it through an atomic pointer. Its default path and level come from LOG_FILE and ENV, so
 * load_environment must run before the first call.
 */
#include "app_config/logger.h"

#include "app_config/environment.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The bare function name from the compiler's signature text, such as
// "std::function<void(int)> orv::Foo::bar(int) const" -> "bar". Lambdas report
// their enclosing function ("orv::f()::<lambda()>" -> "f").
QString function_name(std::string_view pretty)
{
    size_t paren = std::string_view::npos;
    int depth = 0;
    // Finds the "(" that opens the parameter list, ignoring any inside template brackets. In
    // "std::function<void(int)> orv::Foo::bar(int) const" the one after "void" lies at depth 1 and
    // is passed over; the one after "bar" is taken.
    for (size_t i = 0; i < pretty.size(); ++i) {
        const char c = pretty[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>' && depth > 0) {
            --depth;
        } else if (c == '(' && depth == 0) {
            paren = i;
            break;
        }
    }
    if (paren == std::string_view::npos) // operator< and the like
        paren = pretty.find('(');
    const std::string_view name = pretty.substr(0, paren);
    size_t start = 0;
    depth = 0;
    // Walks back from the end of the name to the nearest space or "::" outside template brackets,
    // so "orv::Foo::bar" stops at the colon before "bar". Going backwards, ">" opens a bracket and
    // "<" closes it. If no separator turns up, start stays 0 and the whole name is used.
    for (size_t i = name.size(); i-- > 0;) {
        const char c = name[i];
        if (c == '>') {
            ++depth;
        } else if (c == '<' && depth > 0) {
            --depth;
        } else if (depth == 0 && (c == ' ' || (c == ':' && i > 0 && name[i - 1] == ':'))) {
            start = i + 1;
            break;
        }
    }
    const std::string_view bare = name.substr(start);
    return QString::fromUtf8(bare.data(), qsizetype(bare.size()));
}

} // namespace

QString Logger::formatLine(LogLevel level, const QString& message, const Where& where)
{
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss,zzz"));
    const QString module = QFileInfo(QString::fromUtf8(where.file_name())).completeBaseName();
    // Levels are padded to 8 characters, the length of "CRITICAL", so the columns line up. All the
    // arguments are substituted in one pass, which leaves a "%1" in the message as it is.
    return QStringLiteral("%1-%2-%3.%4: %5")
        .arg(time, QString::fromLatin1(level_name(level)).leftJustified(8, QLatin1Char(' ')), module,
             function_name(where.function_name()), message);
}

void Logger::log(LogLevel level, const QString& message, Where where)
{
    if (!isEnabledFor(level))
        return;
    // Formatting happens before the lock, so threads wait only for the writing. One lock covers
    // both outputs and keeps their lines in the same order, though a time stamp may be slightly
    // older than that of the line before.
    const QByteArray line = formatLine(level, message, where).toUtf8() + '\n';
    std::lock_guard lock(mutex_);
    if (file_) {
        // A failed write is reported on standard error and never thrown, so a full disk does not
        // stop the caller.
        if (std::fwrite(line.constData(), 1, size_t(line.size()), file_) != size_t(line.size())
            || std::fflush(file_) != 0)
            std::fprintf(stderr, "--- Logging error: %s\n", std::strerror(errno));
    }
    if (to_stderr_) {
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
    }
}

// The location is passed on explicitly; otherwise log() would take its own default and name these
// wrappers instead of their caller.
void Logger::debug(const QString& message, Where where) { log(LogLevel::Debug, message, where); }
void Logger::info(const QString& message, Where where) { log(LogLevel::Info, message, where); }
void Logger::warning(const QString& message, Where where) { log(LogLevel::Warning, message, where); }
void Logger::error(const QString& message, Where where) { log(LogLevel::Error, message, where); }

// The shared logger never gets here, because setupLogger releases its ownership; flushing after
// each line means nothing is left waiting at exit.
Logger::~Logger()
{
    if (file_)
        std::fclose(file_);
}

std::unique_ptr<Logger> Logger::open(const QString& path, LogLevel level, bool to_stderr)
{
    // The log holds the user's requests and data: readable by the owner only.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0)
        (void)::fchmod(fd, 0600); // also a log an earlier version left readable
    // On success the stream owns the descriptor and fclose closes both; on failure the descriptor
    // is still ours and must be closed below.
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "ab") : nullptr;
    if (!file && fd >= 0)
        ::close(fd);
    if (!file)
        throw std::runtime_error(QStringLiteral("cannot open log file %1: %2")
                                     .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                                     .toStdString());
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Logger> logger(new Logger);
    logger->level_ = level;
    logger->file_ = file;
    logger->to_stderr_ = to_stderr;
    return logger;
}

Logger& setupLogger(const QString& log_file)
{
    if (Logger* existing = the_logger.load(std::memory_order_acquire))
        return *existing;
    // Another thread may have created the logger while this one waited for the lock, hence the
    // second look. If opening throws, the pointer stays null and the next call tries again.
    std::lock_guard lock(setup_mutex);
    if (Logger* existing = the_logger.load(std::memory_order_acquire))
        return *existing;

    // Lives for the whole process, like the file it holds.
    Logger* logger = Logger::open(log_file.isEmpty() ? LOG_FILE : log_file,
                                  is_prd() ? LogLevel::Info : LogLevel::Debug,
                                  run_layout() != RunLayout::Subfolder)
                         .release();
    // Stored only once the logger is complete; release pairs with the acquire loads above, so a
    // thread that sees the pointer also sees its fields set.
    the_logger.store(logger, std::memory_order_release);
    return *logger;
}

} // namespace orv
