// A program whose failure escapes an event handler or a pool task, for the
// tests of the unhandled-failure hook. Arguments: the service address, the log
// file, and the case: "event", "nested", "pool", "unwritable-log" or "dev"
// (no hook installed). Every message box is closed as soon as it opens and its
// title and text are printed first.
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "tool/init/failure_hook.h"
#include "tool/init/orv_application.h"
#include "support/standin_client.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    orv::OrvApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const std::string base_url = argv[1];
    const QString kind = QString::fromLocal8Bit(argv[3]);

    orv::load_environment();
    orv::LOG_FILE = QString::fromLocal8Bit(argv[2]);
    // Every file of the run beside the log, none in the program's own folder.
    orv::BASE_DIR = QFileInfo(orv::LOG_FILE).absolutePath();
    orv::CONFIG_FOLDER = orv::BASE_DIR + QStringLiteral("/conf/");
    orv::CONFIG_FILE = orv::CONFIG_FOLDER + QStringLiteral("config.json");
    orv::CONFIG_ENCRYPTED_FILE = orv::CONFIG_FOLDER + QStringLiteral("config.enc");
    orv::TOKEN_FILE = orv::CONFIG_FOLDER + QStringLiteral("token.json");
    orv::setupLogger().info(QStringLiteral("child started"));
    orv::Json tree;
    tree["service"] = {{"url", base_url}, {"timeout", 10}, {"timeout_short", 5}};
    tree["app"]["profile"] = {
        {"username", "alice"}, {"password", "Alice-S3cret-9"}, {"email", "alice@example.test"}};
    orv::test::use_config(tree);

    if (kind != QLatin1String("dev"))
        orv::install_exception_hook();
    if (kind == QLatin1String("unwritable-log"))
        orv::LOG_FILE = QStringLiteral("/proc/no-such-folder/application.log");

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("BOX: %s | %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
            std::fflush(stdout);
            box->close();
        }
    });
    closer.start(20);

    if (kind == QLatin1String("pool")) {
        QThreadPool::globalInstance()->start([] { throw std::logic_error("boom in a task"); });
    } else {
        QTimer::singleShot(10, [kind] {
            if (kind == QLatin1String("nested")) {
                try {
                    throw std::out_of_range("the first failure");
                } catch (...) {
                    std::throw_with_nested(std::runtime_error("boom while handling"));
                }
            }
            throw std::runtime_error("boom in a slot");
        });
    }
    return app.exec();
}
