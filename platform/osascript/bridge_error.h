// Failures of the scripting bridge, told apart as the bridge tells them: a
// command the application refused or could not receive (it is gone or not
// answering), and a lookup of an object that does not exist.
#pragma once

#include <QString>

#include <stdexcept>

namespace osa
{

class BridgeError : public std::runtime_error
{
  public:
    explicit BridgeError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class CommandError : public BridgeError
{
  public:
    using BridgeError::BridgeError;
};

class LookupError : public BridgeError
{
  public:
    using BridgeError::BridgeError;
};

} // namespace osa
