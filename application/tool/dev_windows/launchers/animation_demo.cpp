// Shows the log-in animation demo.
#include "tool/dev_windows/animated_widget.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    orv::dev::AnimatedWidget window;
    window.show();
    return QApplication::exec();
}
