/*
 * Gives each engine run a private profile folder guarded by a lock file, and keeps one prepared
 * profile per settings and engine build to copy from. A missing prepared profile is built in a
 * private folder, marked and then renamed into place, so other programs find it whole or not at
 * all. Folders of ended runs are recognised by their lock being free and are then deleted.
 */
#include "platform/excel/engine_profile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace xl::detail
{

namespace
{

const QString kRunPrefix = QStringLiteral("run-");
const QString kLockSuffix = QStringLiteral(".lock");
// Written only after preparation has succeeded; a kept folder without it is not used.
const QString kReadyMark = QStringLiteral(".prepared");

// The lock lies beside the folder, so it can be taken before the folder exists and stays when the
// folder is deleted.
QString lockPathOf(const QString& folder)
{
    return folder + kLockSuffix;
}

std::unique_ptr<QLockFile> lockOf(const QString& folder)
{
    auto lock = std::make_unique<QLockFile>(lockPathOf(folder));
    // Only a lock whose process has ended is stale, however old it is.
    lock->setStaleLockTime(0);
    return lock;
}

// A lock that can be taken now belongs to nobody: its run has ended.
bool abandoned(const QString& folder)
{
    const auto lock = lockOf(folder);
    if (!lock->tryLock(0))
        return false;
    lock->unlock();
    return true;
}

// Stops at the first failure and leaves what was copied so far. QFile::copy() does not overwrite,
// so a file already in the target makes it fail.
bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(it.filePath());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(it.filePath(), target)) {
            return false;
        }
    }
    return true;
}

// The kept profile fits these settings and this build of the engine only.
QString preparedFolder(const QByteArray& settings)
{
    const QFileInfo engine(QStringLiteral(XL_LO_PROGRAM_DIR "/soffice.bin"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Different settings, or an engine file with another time or size, give another folder name,
    // so an outdated profile is never picked up.
    hash.addData(settings);
    hash.addData(QByteArray::number(engine.lastModified().toMSecsSinceEpoch()));
    hash.addData(QByteArray::number(engine.size()));
    return profilesRoot() + QStringLiteral("/prepared-") +
           QString::fromLatin1(hash.result().toHex().left(16));
}

} // namespace

QString profilesRoot()
{
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        cache = QDir::tempPath();
    const QString root = cache + QStringLiteral("/orvantel-engine");
    if (!QFileInfo(root).isDir()) {
        QDir().mkpath(root);
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return root;
}

PrivateProfile::PrivateProfile()
{
    const QString folder =
        profilesRoot() + QLatin1Char('/') + kRunPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The lock comes before the folder: a folder visible without a held lock would look abandoned
    // to another program's cleanup. On failure path_ stays empty.
    auto lock = lockOf(folder);
    if (!lock->tryLock(0) || !QDir().mkpath(folder))
        return;
    path_ = folder;
    lock_ = std::move(lock);
}

// The folder goes while the lock is still held; the lock is released afterwards, with the members.
PrivateProfile::~PrivateProfile()
{
    if (!path_.isEmpty())
        QDir(path_).removeRecursively();
}

bool fillFromPreparedProfile(const QString& target, const QByteArray& settings,
                             const std::function<bool(const QString& folder)>& prepare)
{
    const QString kept = preparedFolder(settings);
    if (!QFileInfo::exists(kept + QLatin1Char('/') + kReadyMark)) {
        PrivateProfile staging;
        if (!staging.isValid() || !prepare(staging.path()))
            return false;
        QFile mark(staging.path() + QLatin1Char('/') + kReadyMark);
        if (!mark.open(QIODevice::WriteOnly))
            return false;
        // A successful rename leaves nothing at the staging path; otherwise staging's destructor
        // deletes the folder. The mark, not the rename's result, decides whether a usable profile
        // exists.
        mark.close();
        // Another program may have kept one meanwhile: either is as good.
        QDir().rename(staging.path(), kept);
        if (!QFileInfo::exists(kept + QLatin1Char('/') + kReadyMark))
            return false;
    }
    // The mark belongs to the kept profile only, so the copy drops it.
    return copyTree(kept, target) && QFile::remove(target + QLatin1Char('/') + kReadyMark);
}

// Only a "run-" folder directly under the profiles root qualifies; canonical paths make the
// comparison hold through symbolic links.
bool isAbandonedProfile(const QString& profileUrl)
{
    const QFileInfo profile(QUrl(profileUrl).toLocalFile());
    const QString root = QFileInfo(profilesRoot()).canonicalFilePath();
    if (root.isEmpty() || !profile.fileName().startsWith(kRunPrefix) ||
        QFileInfo(profile.absolutePath()).canonicalFilePath() != root)
        return false;
    return abandoned(profile.absoluteFilePath());
}

void removeAbandonedProfiles()
{
    const QDir root(profilesRoot());
    for (const QFileInfo& entry :
         root.entryInfoList({kRunPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The folder goes before its lock file, and prepared profiles are spared because their
        // names lack the run prefix.
        if (abandoned(entry.absoluteFilePath())) {
            QDir(entry.absoluteFilePath()).removeRecursively();
            QFile::remove(lockPathOf(entry.absoluteFilePath()));
        }
    }
}

} // namespace xl::detail
