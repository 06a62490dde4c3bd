/*
 * Posts a left-aligned program note under the sender "sys" through the registered main window;
 * with none registered, the message is dropped silently.
 */
#include "ui/chat/bubble_host.h"

#include "data/registered_objects/registered_objects.h"
#include "data/window_object/main_window_port.h"

namespace orv
{

void post_chat_note(const QString& message)
{
    auto* port = registered_objects::mainWindow;
    if (!port)
        return;
    ChatMessage note;
    note.sender = QStringLiteral("sys");
    note.message = message;
    note.align = QStringLiteral("left");
    note.origin = TextOrigin::Program;
    port->add_chat_message(note);
}

} // namespace orv
