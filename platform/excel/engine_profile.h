// Private: the engine's user profiles. A new profile costs the engine a first
// start and a restart (seconds); so one profile, prepared by a start on the
// stand-in's settings, is kept between runs in the user's cache folder, and
// every start works on a private copy of it, so that two programs never share
// a profile. A private copy holds a lock file beside it for as long as its
// engine may run: a copy whose lock is free was left by a run that ended
// without its clean-up, and so were the engine's lock files that name it.
#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

namespace xl::detail
{

// The folder of the kept profile and of the private copies: owner-only.
QString profilesRoot();

class PrivateProfile
{
  public:
    PrivateProfile(); // a new empty folder under profilesRoot(), locked
    ~PrivateProfile();
    PrivateProfile(const PrivateProfile&) = delete;
    PrivateProfile& operator=(const PrivateProfile&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    QString path() const { return path_; }

  private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

// Fills an empty private profile folder from the kept profile, made first
// through `prepare` (which starts and ends an engine on the folder it is given,
// holding `settings`) when there is none for these settings and this engine.
// False when no kept profile could be had: the caller starts on a new one.
bool fillFromPreparedProfile(const QString& target, const QByteArray& settings,
                             const std::function<bool(const QString& folder)>& prepare);

// Whether a profile URL found in a lock file names a private copy of ours whose
// engine can no longer run.
bool isAbandonedProfile(const QString& profileUrl);

// Removes the private copies that runs which were killed left behind.
void removeAbandonedProfiles();

} // namespace xl::detail
