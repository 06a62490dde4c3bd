// The program's entry. Until the main window exists it initialises the
// configuration, the log and the translations, and says so.
#include "app_config/config_init.h"
#include "app_config/environment.h"
#include "app_config/logger.h"

#include <QApplication>

#include <cstdio>
#include <exception>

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
        QApplication app(argc, argv);
        QApplication::setApplicationName(orv::APP_NAME);
        QApplication::setOrganizationName(orv::ORGNIZATION_NAME);
        QApplication::setApplicationVersion(orv::APP_VERSION);
        logger.info(QStringLiteral("%1 %2 started").arg(orv::APP_NAME, orv::APP_VERSION));
        std::printf("%s %s: configuration and log ready in %s\n", qPrintable(orv::APP_NAME),
                    qPrintable(orv::APP_VERSION), qPrintable(orv::BASE_DIR));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Start failed: %s\n", e.what());
        return 1;
    }
}
