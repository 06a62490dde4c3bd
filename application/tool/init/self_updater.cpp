/*
 * Runs one update check from the version request to the hand-over, as a straight sequence in run()
 * that leaves early on failure or refusal. check_and_update_app() wraps it, blocks re-entry and
 * turns exceptions into a log entry and a clean-up. ask() and download() wait in nested event
 * loops, so the window stays alive, and choose() ends the first of them. stop() leaves the work
 * folders in place; a later run clears them before its download. The process must end once the
 * script has started, because the script waits for it.
 */
#include "tool/init/self_updater.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "tool/init/handover_script.h"
#include "tool/init/install_backup.h"
#include "tool/init/update_package.h"
#include "tool/init/utc_time.h"
#include "tool/utility/version_compare.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace orv
{

namespace
{

const QString staging_name = QStringLiteral("temp_update");
const QString backup_name = QStringLiteral("backup_update");

Logger& log()
{
    return setupLogger();
}

QString text_of(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// A required text field of the version answer; a missing one is a general failure.
QString required(const Json& result, const char* field)
{
    const Json& value = result.at(field);
    if (!value.is_string())
        throw std::runtime_error(std::string("the version answer's ") + field + " is not text");
    return QString::fromStdString(value.get<std::string>());
}

// A missing field and one of another type both give an empty text. For the digest this only delays
// the refusal, as run() rejects an empty one.
QString optional_text(const Json& result, const char* field)
{
    const Json value = result.value(field, Json());
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Whether the last automatic check lies less than the configured days back.
bool checked_recently()
{
    const Json last = getConfig(keys::LAST_CHECK_TIME.key, keys::LAST_CHECK_TIME.category);
    if (last.is_null() || (last.is_string() && last.get<std::string>().empty()))
        return false;
    const QDateTime at = QDateTime::fromString(text_of(last), Qt::ISODateWithMs);
    if (!at.isValid())
        throw std::runtime_error("last_check_time is not an ISO 8601 time: " + last.dump());
    const Json days = getConfig(keys::CHECK_UPDATE_FREQUENCY.key, keys::CHECK_UPDATE_FREQUENCY.category);
    if (!days.is_number())
        throw std::runtime_error("check_update_frequency is not a number: " + days.dump());
    // Days become milliseconds: 7 gives 604800000, so a check 6 days ago counts as recent and one
    // exactly 7 days ago does not. With 0, a past check never does.
    return double(at.msecsTo(QDateTime::currentDateTimeUtc())) < days.get<double>() * 86400000.0;
}

bool start_detached_shell(const QString& script)
{
    // The path is an argument of its own, so spaces in it need no quoting, and sh reads the file
    // without needing an execute permission on it.
    return QProcess::startDetached(QStringLiteral("/bin/sh"), {script});
}

[[noreturn]] void end_at_once(int code)
{
    // _Exit() runs no destructors or atexit handlers and need not flush, so buffered C streams are
    // written out first.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace

SelfUpdater::SelfUpdater(QObject* parent) : SelfUpdater(Options{}, parent) {}

// Fills each option left empty with its default. The executable is a bare file name, because the
// script starts it as ./name inside the program folder.
SelfUpdater::SelfUpdater(Options options, QObject* parent) : QObject(parent), options_(std::move(options))
{
    if (options_.program_folder.isEmpty())
        options_.program_folder = get_resource_path();
    if (options_.executable.isEmpty())
        options_.executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!options_.start_handover)
        options_.start_handover = start_detached_shell;
    if (!options_.end_process)
        options_.end_process = end_at_once;
}

void SelfUpdater::set_exit_sequence(std::function<bool()> exit_sequence)
{
    exit_sequence_ = std::move(exit_sequence);
}

void SelfUpdater::update_now()
{
    choose(true);
}

void SelfUpdater::update_later()
{
    choose(false);
}

void SelfUpdater::prompt_closed()
{
    // After a choice the window closes itself; that changes nothing.
    choose(false);
}

void SelfUpdater::choose(bool now)
{
    // Only the first answer to an open prompt counts. choosing_ also stays false during a forced
    // update, which opens the prompt without ask(), so an answer changes nothing there.
    if (!choosing_)
        return;
    choosing_ = false;
    update_now_ = now;
    if (choice_loop_)
        choice_loop_->quit();
}

bool SelfUpdater::check_and_update_app(bool manual)
{
    // The prompt and the download wait in event loops, where the button that
    // started this check can be pressed again.
    if (running_)
        return false;
    running_ = true;
    // Emptied so that a failure before run() picks its folders leaves nothing for remove_folders()
    // to delete.
    staging_.clear();
    backup_.clear();
    bool result = false;
    try {
        result = run(manual);
    } catch (const std::exception& e) {
        log().error(QStringLiteral("更新过程发生错误: ") + QString::fromUtf8(e.what()));
        remove_folders();
    }
    running_ = false;
    return result;
}

Json SelfUpdater::download(const QString& url, const QString& package)
{
    Json answer;
    QEventLoop loop;
    // The worker writes the answer before it posts quit(), and join() comes before the return, so
    // the two threads never touch it at once. The queued call is kept until loop.exec() runs, even
    // if the download ends first.
    std::thread worker([&] {
        answer = llm_ops::download_update(url, package);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this,
            [this, &package] { emit download_progress(QFileInfo(package).size()); });
    ticker.start(100);
    loop.exec();
    worker.join();
    emit download_progress(QFileInfo(package).size());
    return answer;
}

bool SelfUpdater::ask(const UpdateOffer& offer)
{
    // Without a listener nobody would be shown the question, and the wait below could go on
    // without end.
    if (!isSignalConnected(QMetaMethod::fromSignal(&SelfUpdater::prompt_opened))) {
        log().error(QStringLiteral("No update window to ask; the update waits for later"));
        return false;
    }
    // Both flags are set before the signal, because a directly connected slot may answer while
    // emit is still running; choose() would drop that answer if choosing_ were false.
    update_now_ = false;
    choosing_ = true;
    QEventLoop loop;
    choice_loop_ = &loop;
    emit prompt_opened(offer);
    // A choice made while the prompt opened needs no wait.
    if (choosing_)
        loop.exec();
    choice_loop_ = nullptr;
    choosing_ = false;
    return update_now_;
}

void SelfUpdater::remove_folders() const
{
    for (const QString& folder : {staging_, backup_}) {
        // An empty path would make QDir mean the current directory, so it must never reach
        // removeRecursively().
        if (!folder.isEmpty() && QFileInfo::exists(folder))
            QDir(folder).removeRecursively();
    }
}

bool SelfUpdater::stop(const QString& status_key)
{
    if (!status_key.isEmpty())
        emit status_changed(status_key);
    // The delay leaves the status on view for a while. Passing `this` as context drops the call if
    // the updater is destroyed first.
    QTimer::singleShot(options_.close_delay_ms, this, [this] { emit prompt_close_requested(); });
    return false;
}

bool SelfUpdater::run(bool manual)
{
    if (!is_prd() && !manual) {
        log().debug(QStringLiteral("Dev, Skip"));
        return false;
    }
    if (!manual && checked_recently()) {
        log().info(QStringLiteral("已检查过更新，跳过"));
        return false;
    }
    emit splash_status(QStringLiteral("check_update"));

    const Json answer = llm_ops::check_version();
    // A missing status compares as null and so counts as a failure. No check time is stored then,
    // so this attempt does not hold off the next automatic check.
    if (answer.value("status", Json()) != "success") {
        log().error(QStringLiteral("检查更新失败: ") + text_of(answer.value("message", Json(""))));
        return false;
    }
    const Json& result = answer.at("result");
    UpdateOffer offer{required(result, "current_version"), required(result, "version"),
                      optional_text(result, "update_notes"), result.value("force_update", false)};
    const QString download_url = required(result, "download_url");
    const QString file_hash = optional_text(result, "file_hash");
    const QString file_signature = optional_text(result, "file_signature");

    // Stored before the versions are compared, so an answer of "later" also holds off automatic
    // checks for the configured days.
    setConfig(keys::LAST_CHECK_TIME.key, keys::LAST_CHECK_TIME.category, utc_now_iso().toStdString());
    saveConfig();
    if (compare_versions(offer.version, offer.current_version) <= 0) {
        log().info(QStringLiteral("当前已是最新版本"));
        return false;
    }

    if (offer.force_update) {
        emit prompt_opened(offer);
    } else if (!ask(offer)) {
        emit prompt_close_requested();
        return false;
    }
    emit progress_state_shown();

    const QDir program(options_.program_folder);
    staging_ = program.filePath(staging_name);
    backup_ = program.filePath(backup_name);
    // Leftovers of an earlier run must go: the script copies everything in staging over the
    // installation, so an old file there would be installed too.
    remove_folders();
    if (!QDir().mkpath(staging_) || !QDir().mkpath(backup_))
        throw std::runtime_error("cannot create the update folders in " +
                                 options_.program_folder.toStdString());

    emit status_changed(QStringLiteral("downloading"));
    emit progress_changed(0);
    const QString package = QDir(staging_).filePath(QStringLiteral("update.zip"));
    if (!is_allowed_download_url(download_url)) {
        log().error(QStringLiteral("下载新版本失败: the address is not https: ") + download_url);
        return stop(QStringLiteral("download_failed"));
    }
    const Json downloaded = download(download_url, package);
    if (downloaded.value("status", Json()) != "success") {
        log().error(QStringLiteral("下载新版本失败: ") + text_of(downloaded.value("message", Json(""))));
        QFile::remove(package);
        return stop(QStringLiteral("download_failed"));
    }

    QFile file(package);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the package: " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    file.close();
    const QString calc_hash = sha256_hex(bytes);
    // The service has to supply a digest: an empty one fails, and the comparison is exact, letter
    // case included.
    if (file_hash.isEmpty() || calc_hash != file_hash) {
        log().error(QStringLiteral("下载文件校验失败:\ncalc_hash:") + calc_hash +
                    QStringLiteral("\nfile_hash:") + file_hash);
        return stop(QStringLiteral("download_failed"));
    }
    // The digest travels with the address; only the release key vouches for the package.
    if (!verify_package_signature(bytes, file_signature, update_public_key())) {
        log().error(QStringLiteral("下载文件签名无效"));
        return stop(QStringLiteral("download_failed"));
    }
    // A manual check in a development run goes through the download and both checks but stops
    // before anything is unpacked.
    if (!is_prd()) {
        log().debug(QStringLiteral("Dev, Skip Updating"));
        return stop(QString());
    }

    emit status_changed(QStringLiteral("updating"));
    emit progress_changed(50);
    const QString unpack_error = extract_update_package(package, staging_);
    if (!unpack_error.isEmpty()) {
        log().error(QStringLiteral("解压文件失败: ") + unpack_error);
        return stop(QStringLiteral("update_failed"));
    }
    // Removed before the hand-over, since the script would copy the archive into the installation
    // with the rest of staging.
    QFile::remove(package);

    try {
        // Both work folders lie inside the program folder; unless skipped, the backup would copy
        // itself.
        backup_installation(options_.program_folder, backup_, {staging_name, backup_name});
    } catch (const std::exception& e) {
        log().error(QStringLiteral("备份当前版本失败: ") + QString::fromUtf8(e.what()));
        remove_folders();
        return stop(QStringLiteral("update_failed"));
    }

    // Kept beside the work folders, not in them, because the script deletes both while it runs.
    const QString script = program.filePath(QStringLiteral("update.sh"));
    QFile script_file(script);
    const QByteArray script_text =
        handover_script_text({program.filePath(QStringLiteral("update.log")), staging_, backup_,
                              options_.program_folder, options_.executable,
                              QCoreApplication::applicationPid(), options_.handover_wait_seconds})
            .toUtf8();
    if (!script_file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        script_file.write(script_text) != script_text.size())
        throw std::runtime_error("cannot write " + script.toStdString());
    script_file.close();

    // Saved now because the default end_process skips all clean-up; a failure is logged and does
    // not hold up the update.
    try {
        setConfig(keys::UPDATE_NOTES.key, keys::UPDATE_NOTES.category, offer.update_notes.toStdString());
        setConfig(keys::LAST_UPDATE_TIME.key, keys::LAST_UPDATE_TIME.category, utc_now_iso().toStdString());
        saveConfig();
        log().info(QStringLiteral("版本信息已更新到配置文件: ") + offer.version);
    } catch (const std::exception& e) {
        log().error(QStringLiteral("更新版本信息到配置文件失败: ") + QString::fromUtf8(e.what()));
    }

    emit status_changed(QStringLiteral("update_complete"));
    emit progress_changed(100);
    // Asked before the script starts, as a started script would wait for a process that keeps
    // running and give up at the time limit.
    if (exit_sequence_ && !exit_sequence_()) {
        log().info(QStringLiteral("The update waits: the program was not closed"));
        return stop(QString());
    }
    if (!options_.start_handover(script))
        throw std::runtime_error("cannot start " + script.toStdString());
    options_.end_process(0);
    // Reached only when a supplied end_process returns.
    return false;
}

} // namespace orv
