/*
 * Loads the interface translator and registers it with the application; a null translator is not
 * installed and is returned as null.
 */
#include "main/cli/cli_setup.h"

#include "tool/init/translator.h"

#include <QCoreApplication>

namespace orv
{

std::unique_ptr<QTranslator> install_interface_translation()
{
    std::unique_ptr<QTranslator> translator = load_translator();
    if (translator)
        QCoreApplication::installTranslator(translator.get());
    return translator;
}

} // namespace orv
