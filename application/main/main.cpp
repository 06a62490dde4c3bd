// The desktop program's entry.
#include "main/startup_sequence.h"

int main(int argc, char* argv[])
{
    return orv::run_desktop(argc, argv);
}
