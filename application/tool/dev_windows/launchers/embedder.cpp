// Holds the engine's window of one workbook inside a window of its own:
//   orvantel-dev-embedder [workbook]   (default ../sample.xlsx)
// Needs an X11 display.
#include "app_config/config_init.h"
#include "app_config/program_start.h"
#include "tool/dev_windows/excel_embedder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // It holds an X11 window of the engine's: say so rather than letting the
    // toolkit fail to find a display.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "orvantel-dev-embedder needs an X11 display: set DISPLAY (or run it under xvfb-run)\n");
        return 1;
    }
    if (!orv::start_program(argc, argv))
        return 2;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    try {
        orv::load_app_config();
        orv::dev::ExcelEmbedder window(args.size() > 1 ? args[1] : QStringLiteral("../sample.xlsx"));
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
