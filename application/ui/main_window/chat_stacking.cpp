#include "ui/main_window/chat_stacking.h"

#include <QApplication>
#include <QEvent>

namespace orv
{

ChatStacking::ChatStacking(QWidget* strip, QWidget* chat) : QObject(strip), strip(strip), chat(chat)
{
    qApp->installEventFilter(this);
}

bool ChatStacking::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonRelease || type == QEvent::WindowActivate) && watched->isWidgetType() &&
        strip && chat && chat->isVisible()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // Every widget of the strip sees its own release; the activation comes to the strip alone.
        if (type == QEvent::MouseButtonRelease ? widget->window() == strip : widget == strip)
            chat->raise();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
