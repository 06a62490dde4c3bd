// Shows the earlier toggle switch demo; run it from the application folder,
// where its pictures are (resources/pic/...).
#include "tool/dev_windows/toggle_demo_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    orv::dev::DemoWindow window;
    window.show();
    return QApplication::exec();
}
