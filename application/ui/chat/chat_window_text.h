// The chat window's texts (translation context "AIChatWindow") and pictures.
#pragma once

#include "app_config/environment.h"
#include "data/window_object/messages.h"

#include <QString>

namespace orv
{

inline QString chat_text(const char* key)
{
    return Messages::get_text(QStringLiteral("AIChatWindow"), QString::fromLatin1(key));
}

// name begins with "/", as "/send_message.png".
inline QString chat_picture(const char* name)
{
    return SYS_RESOURCES_PIC_PATH + QString::fromLatin1(name);
}

} // namespace orv
