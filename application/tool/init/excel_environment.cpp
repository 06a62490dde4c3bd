/*
 * Checks at start-up that a usable Office version is listed and that the engine starts, then makes
 * sure the registry value for access to the VBA project is 1. init_excel() drives this through
 * check_and_set_vba_trust(), which tries the versions found by
 * detect_office_version_possibilities() until one holds the value. The outcome travels in a
 * TrustResult, whose error points at one of the AppErrors members and is compared by address.
 * Success is saved to the configuration; a known failure is shown through ask_.
 */
#include "tool/init/excel_environment.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "app_config/logger.h"
#include "data/error_object/app_errors.h"
#include "tool/init/engine_probe.h"

#include <algorithm>

namespace orv
{

namespace
{

Logger& log()
{
    return setupLogger();
}

std::optional<QStringList> installed_office_keys()
{
    const QStringList versions = registry::installedOfficeVersions();
    if (versions.isEmpty())
        return std::nullopt;
    return versions;
}

} // namespace

ExcelEnvironment::ExcelEnvironment(QuestionPort ask, registry::Registry store, Probes probes)
    : ask_(std::move(ask)), store_(std::move(store)), probes_(std::move(probes))
{
    // Each probe left empty gets its real implementation, so a caller may replace just one of
    // them.
    if (!probes_.office_keys)
        probes_.office_keys = installed_office_keys;
    if (!probes_.start_engine)
        probes_.start_engine = probe_engine;
}

bool ExcelEnvironment::init_excel()
{
    const TrustResult trust = check_and_set_vba_trust();
    if (trust.success) {
        setConfig(keys::TRUST_DEVELOPER.key, keys::TRUST_DEVELOPER.category, true);
        // The version may be dereferenced without a check because every successful TrustResult
        // carries one.
        setConfig(keys::EXCEL_VERSION.key, keys::EXCEL_VERSION.category, trust.version->toStdString());
        saveConfig();
        return true;
    }
    if (trust.error == &AppErrors::Excel::EXCEL_NOT_INSTALLED) {
        show_error(AppErrors::Excel::EXCEL_NOT_INSTALLED);
        return false;
    }
    if (trust.error == &AppErrors::Excel::VBA_SET_FAILURE) {
        show_error(AppErrors::Excel::VBA_SET_FAILURE);
        // Start-up goes on after this message: the engine did start, and only the access to the
        // VBA project is missing.
        return true;
    }
    log().error(QStringLiteral("Unknown Exception"));
    return false;
}

void ExcelEnvironment::show_error(const ErrorMember& error) const
{
    const ErrorDetail detail = error.detail();
    DialogRequest request;
    request.message = detail.message + QLatin1Char('\n') + detail.desc;
    request.dialog_type = QStringLiteral("single_confirm");
    request.title = QStringLiteral("Error");
    ask_(request);
}

QStringList ExcelEnvironment::detect_office_version_possibilities() const
{
    const std::optional<QStringList> names = probes_.office_keys();
    if (!names) {
        log().warning(QStringLiteral("未检测到 Office 安装路径。"));
        return {};
    }
    QStringList versions;
    for (const QString& name : *names) {
        bool number = false;
        const double value = name.toDouble(&number);
        // Of the names "16.0", "11.0" and "Common", only "16.0" is kept: "11.0" is too old and
        // "Common" is not a number.
        if (number && value >= 12.0)
            versions << name;
    }
    // The names are compared as text, which agrees with numeric order as long as each has two
    // digits before the point, as in "16.0" before "15.0".
    std::sort(versions.begin(), versions.end(), std::greater<>());
    return versions;
}

TrustResult ExcelEnvironment::check_and_set_vba_trust()
{
    const QStringList versions = detect_office_version_possibilities();
    if (versions.isEmpty())
        return {false, &AppErrors::Excel::EXCEL_NOT_INSTALLED, std::nullopt};
    try {
        // The version returned is not used; starting without an exception is the proof.
        probes_.start_engine();
    } catch (const std::exception& e) {
        log().error(QStringLiteral("Excel 不可用，错误：") + QString::fromUtf8(e.what()));
        return {false, &AppErrors::Excel::EXCEL_NOT_INSTALLED, std::nullopt};
    }

    const QString name = registry::kAccessVbom;
    for (const QString& version : versions) {
        const QString key = registry::excelSecurityKey(version);
        const registry::DwordValue current = store_.queryDword(key, name);
        // status and message first hold the outcome of the read and then, if a write is tried,
        // that of the write, so the checks at the end of the loop judge the last operation.
        registry::Status status = current.status;
        QString message = current.message;
        if (status == registry::Status::Ok && current.value == 1) {
            log().info(QStringLiteral("[") + version + QStringLiteral("] ") + name +
                       QStringLiteral(" 已是所需值 1"));
            return {true, nullptr, version};
        }
        // A value other than 1 and a missing value are both written. Any other read status skips
        // the write and falls through to the error handling.
        if (status == registry::Status::Ok || status == registry::Status::NotFound) {
            const bool existed = status == registry::Status::Ok;
            status = store_.setDword(key, name, 1, &message);
            if (status == registry::Status::Ok) {
                log().info(QStringLiteral("[") + version + QStringLiteral("] ") +
                           (existed ? QStringLiteral("已更新 ") : QStringLiteral("已设置新值 ")) + name +
                           QStringLiteral(" = 1"));
                return {true, nullptr, version};
            }
        }
        // Denied access ends the search at once; other failures are logged and the next older
        // version is tried.
        if (status == registry::Status::AccessDenied) {
            log().error(QStringLiteral("权限不足，写入注册表失败: ") + message);
            return {false, &AppErrors::Excel::VBA_SET_FAILURE, std::nullopt};
        }
        log().error(QStringLiteral("注册表操作失败（可能被锁定或类型错误）: ") + message);
    }
    return {false, &AppErrors::Excel::VBA_SET_FAILURE, std::nullopt};
}

} // namespace orv
