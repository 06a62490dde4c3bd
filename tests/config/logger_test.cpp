// The log: line format and level names, the source unit and function that
// wrote a line, levels per run mode, appending, UTF-8, one shared logger and
// whole lines from concurrent threads.
#include "app_config/environment.h"
#include "app_config/logger.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

namespace orv {
namespace {

using Where = Logger::Where;

// Signatures whose text holds parentheses before the name.
std::function<void(int)> returns_callable(QString& line)
{
    line = Logger::formatLine(LogLevel::Info, QStringLiteral("m"), Where::current());
    return {};
}

QString from_lambda()
{
    return [] { return Logger::formatLine(LogLevel::Info, QStringLiteral("m"), Where::current()); }();
}

QStringList lines_of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(Logger, LineFormatPadsTheLevelToEightCharacters)
{
    const struct {
        LogLevel level;
        const char* field;
    } cases[] = {{LogLevel::Debug, "-DEBUG   -"},
                 {LogLevel::Info, "-INFO    -"},
                 {LogLevel::Warning, "-WARNING -"},
                 {LogLevel::Error, "-ERROR   -"},
                 {LogLevel::Critical, "-CRITICAL-"}};
    const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d{3}-"));
    for (const auto& c : cases) {
        const QString line = Logger::formatLine(c.level, QStringLiteral("读取完成"), Where::current());
        EXPECT_TRUE(time.match(line).hasMatch()) << line.toStdString();
        EXPECT_EQ(line.mid(23, 10), QString::fromLatin1(c.field));
        EXPECT_TRUE(line.endsWith(QStringLiteral("-logger_test.TestBody: 读取完成"))) << line.toStdString();
    }
}

TEST(Logger, FunctionNameIsTheBareName)
{
    QString line;
    returns_callable(line);
    EXPECT_TRUE(line.endsWith(QStringLiteral("-logger_test.returns_callable: m"))) << line.toStdString();
    EXPECT_TRUE(from_lambda().endsWith(QStringLiteral("-logger_test.from_lambda: m")));
}

TEST(Logger, LevelFiltersLinesAndFileKeepsUtf8AcrossRuns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("application.log"));
    {
        auto production = Logger::open(path, LogLevel::Info, false);
        production->debug(QStringLiteral("hidden"));
        production->warning(QStringLiteral("第一次"));
    }
    {
        auto second_run = Logger::open(path, LogLevel::Debug, false);
        second_run->debug(QStringLiteral("shown"));
    }
    const QStringList lines = lines_of(path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("-WARNING -")) && lines[0].endsWith(QStringLiteral(": 第一次")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(": shown")));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains("\xe7\xac\xac\xe4\xb8\x80\xe6\xac\xa1"));
}

TEST(Logger, UnopenableFileIsAnError)
{
    EXPECT_THROW(Logger::open(QStringLiteral("/no/such/folder/application.log"), LogLevel::Info, false),
                 std::runtime_error);
}

TEST(Logger, ConcurrentLinesStayWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("threads.log"));
    auto logger = Logger::open(path, LogLevel::Debug, false);
    std::vector<std::thread> threads;
    const QString payload(200, QLatin1Char('x'));
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                logger->info(QStringLiteral("t%1 %2 end").arg(t).arg(payload));
        });
    for (std::thread& thread : threads)
        thread.join();
    const QStringList lines = lines_of(path);
    ASSERT_EQ(lines.size(), 8 * 200);
    for (const QString& line : lines)
        ASSERT_TRUE(line.endsWith(payload + QStringLiteral(" end"))) << line.toStdString();
}

TEST(Logger, SetupGivesOneSharedLoggerAtTheRunModesLevel)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.log"));
    Logger& first = setupLogger(path);
    Logger& second = setupLogger(dir.filePath(QStringLiteral("ignored.log")));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.level(), is_prd() ? LogLevel::Info : LogLevel::Debug);
    second.error(QStringLiteral("once"));
    EXPECT_EQ(lines_of(path).size(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("ignored.log"))));
}

} // namespace
} // namespace orv
