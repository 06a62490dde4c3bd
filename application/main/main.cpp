// The program's entry. Until the main window exists it initialises the
// configuration, the log and the translations, installs the workbook back end
// of this system, and says so.
#include "app_config/config_init.h"
#include "app_config/document_fonts.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_win/win_backend.h"
#include "controller/window_ops/operation_handler.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <memory>

namespace
{

// Loads the interface translation: the full locale, then its language, then English.
// Returns the locale of the file that loaded, or an empty text.
QString install_translator(QApplication& app, QTranslator& translator)
{
    const QString locale = orv::UI_LOCALE.value_or(orv::get_sys_locale());
    QStringList candidates{locale};
    if (locale.contains(QLatin1Char('_')))
        candidates << locale.section(QLatin1Char('_'), 0, 0);
    candidates << QStringLiteral("en");
    for (const QString& candidate : candidates) {
        const QString file = QStringLiteral("%1/translate_%2%3.qm")
                                 .arg(orv::SYS_RESOURCES_LANG_PATH, candidate, orv::REGION_TAG);
        if (QFileInfo::exists(file) && translator.load(file)) {
            app.installTranslator(&translator);
            return candidate;
        }
    }
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        orv::load_app_config();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Start failed: the configuration in %s could not be loaded: %s\n",
                     qPrintable(orv::CONFIG_FOLDER), e.what());
        return 1;
    }
    try {
        orv::Logger& logger = orv::setupLogger();
        orv::load_document_fonts();
        // The workbook back end of this system, for the orchestrator.
        orv::OperationHandler::set_backend(std::make_shared<orv::WinBackend>());
        QApplication app(argc, argv);
        QApplication::setApplicationName(orv::APP_NAME);
        QApplication::setOrganizationName(orv::ORGNIZATION_NAME);
        QApplication::setApplicationVersion(orv::APP_VERSION);

        QTranslator translator;
        const QString loaded = install_translator(app, translator);
        if (loaded.isEmpty())
            logger.warning(QStringLiteral("No translation found in %1").arg(orv::SYS_RESOURCES_LANG_PATH));
        else
            orv::AppErrors::set_locale(loaded);

        logger.info(QStringLiteral("%1 %2 started").arg(orv::APP_NAME, orv::APP_VERSION));
        std::printf(
            "%s %s: configuration, log and translations (%s) ready in %s\n",
            qPrintable(orv::Messages::get_message(QStringLiteral("AppName"))), qPrintable(orv::APP_VERSION),
            qPrintable(loaded.isEmpty() ? QStringLiteral("none") : loaded), qPrintable(orv::BASE_DIR));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Start failed: %s\n", e.what());
        return 1;
    }
}
