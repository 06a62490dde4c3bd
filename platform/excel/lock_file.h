// Private: the engine's lock file beside an open document (".~lock.<name>#"),
// which names the profile of the engine that holds the document.
#pragma once

#include <QString>

namespace xl::detail
{

struct AppState;

enum class LockOwner {
    None,       // no lock file
    ThisEngine, // held by the engine of `app`
    Abandoned,  // left by an engine of ours that no longer runs
    Other,      // another engine or program has the file open
};

QString lockFilePath(const QString& path);
LockOwner lockOwner(const AppState& app, const QString& path);
// Removes the lock file of `path` when an engine of ours left it behind.
void removeAbandonedLock(const AppState& app, const QString& path);

} // namespace xl::detail
