// Whole-file replacement that never leaves a partial file: the bytes go to a
// file beside the target, which then takes the target's place in one rename.
// The files written so hold secrets (configuration, token), so they and their
// folder are readable by the owner only.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace orv
{

inline constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Throws std::runtime_error (with the file's error text) when the file cannot be
// written; the previous file, if any, is then unchanged.
void write_file_atomically(const QString& path, const QByteArray& bytes);

// The whole content of a file. Throws std::runtime_error when it cannot be read.
QByteArray read_whole_file(const QString& path);

} // namespace orv
