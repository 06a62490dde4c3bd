// The desktop program's entry.
#include "app_config/program_start.h"
#include "main/startup_sequence.h"

int main(int argc, char* argv[])
{
    // A false result ends the process with exit code 2 before the desktop starts.
    if (!orv::start_program(argc, argv))
        return 2;
    return orv::run_desktop(argc, argv);
}
