// orvantel-widget-demo: opens one of the switch demonstration windows.
//   orvantel-widget-demo option|toggle|icon [--quit-after MS]
// --quit-after closes the window after MS milliseconds (for unattended runs).
// The icon window reads its icons from ../resources/pic of the working folder.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app_config/program_start.h"
#include "ui/widgets/widget_examples.h"

namespace
{

int quit_after_ms = -1;

// Runs inside the application object's constructor, so the timer has an event
// loop to fire in even though the example functions make the application.
void schedule_quit()
{
    if (quit_after_ms >= 0)
        QTimer::singleShot(quit_after_ms, qApp, &QCoreApplication::quit);
}

int usage()
{
    std::fprintf(stderr, "usage: orvantel-widget-demo option|toggle|icon [--quit-after MS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (!orv::start_program(argc, argv))
        return 2;
    if (argc < 2)
        return usage();
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--quit-after") == 0)
            quit_after_ms = std::atoi(argv[i + 1]);
    qAddPreRoutine(schedule_quit);

    const char* which = argv[1];
    if (std::strcmp(which, "option") == 0) {
        orv::option_toggle_example();
        return 0;
    }
    if (std::strcmp(which, "toggle") == 0)
        orv::toggle_switch_example(argc, argv);
    if (std::strcmp(which, "icon") == 0)
        orv::icon_toggle_example(argc, argv);
    return usage();
}
