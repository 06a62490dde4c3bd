// The main window's texts: its own translation context, and its pictures.
#pragma once

#include "app_config/environment.h"
#include "data/window_object/messages.h"

#include <QString>

namespace orv
{

inline QString main_window_text(const char* key)
{
    return Messages::get_text(QStringLiteral("MainWindow"), QString::fromLatin1(key));
}

inline QString main_window_picture(const QString& file)
{
    return SYS_RESOURCES_PIC_PATH + QLatin1Char('/') + file;
}

} // namespace orv
