// Failures of the Excel stand-in. Every engine failure reaches callers as an
// ExcelError carrying the engine's message; a workbook or engine that has gone
// away (closed outside the program, process ended) is the distinct
// DisconnectedError, Excel's "object disconnected", so callers can tell it apart.
#pragma once

#include <QString>

#include <stdexcept>

namespace xl
{

class ExcelError : public std::runtime_error
{
  public:
    explicit ExcelError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class DisconnectedError : public ExcelError
{
  public:
    explicit DisconnectedError(
        const QString& message = QStringLiteral("The object invoked has disconnected from its clients."),
        const QString& engineOutput = {})
        : ExcelError(message), engineOutput_(engineOutput)
    {
    }
    // The message with the end of a crashed engine's own output (its crash
    // report, a stack of its libraries), which is for the log, not the user.
    QString logText() const
    {
        return engineOutput_.isEmpty() ? message() : message() + QStringLiteral("; its last output: ") + engineOutput_;
    }

  private:
    QString engineOutput_;
};

// A save that failed, with its cause as far as the file system tells it; the
// message stays the engine's own text, for the log.
class SaveError : public ExcelError
{
  public:
    enum class Cause { DiskFull, NoPermission, Locked, Other };
    SaveError(Cause cause, const QString& message) : ExcelError(message), cause_(cause) {}
    Cause cause() const { return cause_; }

  private:
    Cause cause_;
};

// A VBA macro that did not compile, is missing or stopped with a run-time error.
class VbaError : public ExcelError
{
  public:
    using ExcelError::ExcelError;
};

// A macro stopped by the run's time limit. When the engine did not answer in
// time it was ended: every workbook it held is gone and the next use of the
// application raises DisconnectedError.
class RunTimeLimitError : public VbaError
{
  public:
    RunTimeLimitError(const QString& message, bool engineEnded) : VbaError(message), engineEnded_(engineEnded)
    {
    }
    bool engineEnded() const { return engineEnded_; }

  private:
    bool engineEnded_;
};

} // namespace xl
