/*
 * Turns a requested name or the stored setting into a workbook back end and gives OperationHandler
 * a new instance of it. The name is checked only at installation, so an unknown one passes through
 * chosen_backend and throws in install_backend.
 */
#include "main/backend_choice.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "controller/excel_mac/mac_backend.h"
#include "controller/excel_win/win_backend.h"
#include "controller/window_ops/operation_handler.h"

#include <stdexcept>

namespace orv
{

QString chosen_backend(const QString& requested)
{
    if (!requested.isEmpty())
        return requested;
    const Json setting = getConfig(keys::EXCEL_BACKEND.key, keys::EXCEL_BACKEND.category, "windows");
    // A setting that is empty or not a string falls through to "windows" instead of throwing.
    if (setting.is_string() && !setting.get<std::string>().empty())
        return QString::fromStdString(setting.get<std::string>());
    return QStringLiteral("windows");
}

void install_backend(const QString& name)
{
    if (name == QLatin1String("windows"))
        OperationHandler::set_backend(std::make_shared<WinBackend>());
    else if (name == QLatin1String("mac"))
        OperationHandler::set_backend(std::make_shared<MacBackend>());
    else
        throw std::invalid_argument("Unknown workbook back end \"" + name.toStdString() +
                                    "\": use windows or mac");
}

} // namespace orv
