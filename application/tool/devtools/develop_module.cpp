/*
 * Loads the configuration store, then makes the compiled-in source folder the process's working
 * folder.
 */
#include "tool/devtools/develop_module.h"

#include "app_config/config_init.h"

#include <QDir>

#include <stdexcept>

namespace orv::devtools
{

QString develop_base_dir()
{
    // Fixed at compile time: moving the tree needs a rebuild.
    return QStringLiteral(ORV_PACKAGE_DIR);
}

void load_develop_module()
{
    load_app_config();
    if (!QDir::setCurrent(develop_base_dir()))
        throw std::runtime_error("cannot enter " + develop_base_dir().toStdString());
}

} // namespace orv::devtools
