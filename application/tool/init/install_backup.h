// The copy of an installation taken before an update replaces its files.
#pragma once

#include <QString>
#include <QStringList>

namespace orv
{

// Copies every file and folder directly in `from` (except the names in
// `skipped`) into `to`, recursively, keeping files' modification times. Links
// and other entries are skipped. Throws std::runtime_error on the first failure.
void backup_installation(const QString& from, const QString& to, const QStringList& skipped);

} // namespace orv
