/*
 * Copies the pictures folder into a local static, while the logger is fetched on each call.
 */
#include "ui/legacy/dialogs/module_values.h"

#include "app_config/environment.h"
#include "app_config/logger.h"

namespace orv::legacy
{

const QString& SYS_RESOURCES_PIC_PATH()
{
    static const QString folder = orv::SYS_RESOURCES_PIC_PATH;
    return folder;
}

Logger& logger()
{
    return setupLogger();
}

} // namespace orv::legacy
