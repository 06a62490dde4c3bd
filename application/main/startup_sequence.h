// The desktop program's start-up, in one fixed order: application object,
// translator, splash, first run, update check, main window, engine set-up,
// settings load with log-in, the shown window, the engine start and the
// network check, then the event loop; the temporary folder is cleaned at quit.
#pragma once

#include "tool/init/question_port.h"

#include <functional>
#include <optional>

class QApplication;

namespace orv
{

// The process's exit code.
int run_desktop(int argc, char* argv[]);

// The steps of start-up that reach outside the program; empty ones are the
// program's own (tests put theirs in).
struct DesktopSteps {
    // The first-run road; true when it was completed. Default: the wizard.
    std::function<bool()> first_run;
    // The engine set-up; false after it told the user why. Default: ExcelEnvironment.
    std::function<bool()> init_excel;
};

// Start-up after init_app (the service client, the translator, the splash and
// on to the end of the event loop) on an application that exists, with the
// configuration as it is loaded: the exit code.
int start_desktop(QApplication& app, DesktopSteps steps = {});

// The settings load; a refused log-in opens the log-in dialog and loads once
// more. None when start-up goes on, else the exit code: 0 when the log-in was
// cancelled, 1 after any other failure, whose catalogue message the user was
// shown through ask.
std::optional<int> load_settings_with_login(QApplication& app, int font_size, const QuestionPort& ask);

} // namespace orv
