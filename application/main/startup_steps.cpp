/*
 * Holds the start-up decisions and settings that need no main window, so the start-up sequence can
 * call them one by one. They keep no state between calls: each works from its arguments, the
 * stored configuration or the file system.
 */
#include "main/startup_steps.h"

#include "app_config/config_init.h"
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "tool/init/guest_registration.h"
#include "tool/init/translator.h"
#include "ui/onboarding/splash_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace orv
{

void init_app(QApplication& app)
{
    load_app_config();
    app.setApplicationName(APP_NAME);
    app.setOrganizationName(ORGNIZATION_NAME);
    app.setApplicationVersion(APP_VERSION);
    app.setWindowIcon(QIcon(SYS_RESOURCES_PIC_PATH + QStringLiteral("/logo_icon.png")));
}

std::pair<bool, bool> init_first_time(SplashWindow* splash, const std::function<bool()>& run_first_time)
{
    // With a stored name the road is not called and the splash stays as it is.
    if (has_stored_username())
        return {true, false};
    if (splash)
        splash->hide();
    const bool accepted = run_first_time();
    if (splash)
        splash->show();
    return {accepted, true};
}

WizardServices first_run_wizard_services()
{
    WizardServices services;
    services.load_translator = [] { return load_translator(); };
    return services;
}

// An empty optional equals none of the locales and so gets Segoe UI, like any locale not listed.
QString document_font_family(const std::optional<QString>& locale)
{
    if (locale == QLatin1String("zh_CN"))
        return QStringLiteral("微软雅黑");
    if (locale == QLatin1String("zh_TW") || locale == QLatin1String("zh_HK"))
        return QStringLiteral("微软正黑体");
    if (locale == QLatin1String("ja_JP"))
        return QStringLiteral("Meiryo");
    return QStringLiteral("Segoe UI");
}

bool source_check_due(const std::optional<QDateTime>& last_check, int frequency_days,
                      const QDateTime& now_utc)
{
    // Without a last check the age is exactly 30 days: a frequency of 7 makes the check due, while
    // 30 does not, because the comparison is strict.
    const QDateTime last = last_check.value_or(now_utc.addDays(-30));
    // The cast makes the product 64-bit; 30 days are 2,592,000,000 ms, more than a 32-bit int
    // holds.
    return last.msecsTo(now_utc) > qint64(frequency_days) * 24 * 3600 * 1000;
}

void clean_temp_folder(const QString& folder, const QDate& today)
{
    const QDir dir(QFileInfo(folder).absoluteFilePath());
    if (!dir.exists())
        return;
    // Calendar days count, not hours: a file changed at 23:59 is removed by a run at 00:01 the
    // next day. Subfolders and symbolic links are left out.
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks))
        if (entry.lastModified().toLocalTime().date() < today)
            QFile::remove(entry.absoluteFilePath());
}

} // namespace orv
