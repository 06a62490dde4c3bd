// Shows the log-in animation demo.
#include "app_config/program_start.h"
#include "tool/dev_windows/animated_widget.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    QApplication application(argc, argv);
    // Declared after the application object and so destroyed before it: a QWidget must not outlive
    // its QApplication.
    orv::dev::AnimatedWidget window;
    window.show();
    return QApplication::exec();
}
