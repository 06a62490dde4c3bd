// The two values the earlier chat window copy takes once, on first use, and
// keeps: the pictures folder and the process's logger. The copy is carried
// beside the live chat window and nothing in the program loads it.
#pragma once

#include <QString>

namespace orv
{
class Logger;
}

namespace orv::legacy
{

// The configuration's pictures folder as it stood at the first call; every
// picture of the copy is this folder, a "/" and the file name.
const QString& SYS_RESOURCES_PIC_PATH();

// The process's logger (setupLogger()).
Logger& logger();

} // namespace orv::legacy
