// The start-up piece of the command-line entry that differs from the
// program's: the interface translation, without the program's start-up.
#pragma once

#include <QTranslator>

#include <memory>

namespace orv
{

// Loads and installs the interface translation, as the program does at start;
// the caller keeps it alive while it is installed.
std::unique_ptr<QTranslator> install_interface_translation();

} // namespace orv
