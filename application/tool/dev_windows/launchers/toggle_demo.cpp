// Shows the earlier toggle switch demo; run it from the application folder,
// where its pictures are (resources/pic/...).
#include "app_config/program_start.h"
#include "tool/dev_windows/toggle_demo_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    QApplication application(argc, argv);
    orv::dev::DemoWindow window;
    window.show();
    return QApplication::exec();
}
