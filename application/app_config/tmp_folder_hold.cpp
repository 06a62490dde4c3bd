#include "app_config/tmp_folder_hold.h"

#include "app_config/config_init.h"
#include "app_config/environment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

namespace orv
{

namespace
{

const QString kHoldPattern = QStringLiteral(".run-*.lock");

std::unique_ptr<QLockFile> hold_lock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // only a hold whose process is gone is stale
    return lock;
}

// Whether a run other than this one holds the folder; stale holds are removed.
bool held_by_another_run(const QDir& folder, const QString& own)
{
    bool held = false;
    for (const QString& name : folder.entryList({kHoldPattern}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        if (path == own)
            continue;
        const auto other = hold_lock(path);
        if (other->tryLock(0))
            other->unlock(); // its run is gone: the lock file goes with the unlock
        else
            held = true;
    }
    return held;
}

bool is_leftover(const QString& name)
{
    static const QRegularExpression leftover(
        QStringLiteral(R"(^(.+_backup_\d+(\.[^.]+)?|before_run_[0-9a-f]{32}\.[A-Za-z]+)$)"));
    return leftover.match(name).hasMatch();
}

} // namespace

TmpFolderHold::TmpFolderHold()
{
    if (!is_own_tmp_folder(TMP_FOLDER))
        return;
    const QDir folder(TMP_FOLDER);
    const QString own =
        folder.filePath(QStringLiteral(".run-%1.lock").arg(QUuid::createUuid().toString(QUuid::Id128)));
    lock_ = hold_lock(own);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return;
    }
    if (held_by_another_run(folder, own))
        return;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (is_leftover(name) && QFile::remove(folder.filePath(name)))
            ++removed_;
}

TmpFolderHold::~TmpFolderHold()
{
    clean_tmp_folder();
}

} // namespace orv
