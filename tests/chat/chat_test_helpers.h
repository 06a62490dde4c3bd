// Helpers of the chat tests: the bubbles of a chat window in order.
#pragma once

#include "ui/chat/message_widget.h"

#include <QLayout>
#include <QString>
#include <QWidget>

#include <vector>

namespace orv::test
{

inline std::vector<MessageWidget*> chat_bubbles(const QWidget* chat_window)
{
    const QLayout* layout = chat_window->findChild<QWidget*>(QStringLiteral("chatWidget"))->layout();
    std::vector<MessageWidget*> found;
    for (int i = 0; i < layout->count(); ++i)
        found.push_back(qobject_cast<MessageWidget*>(layout->itemAt(i)->widget()));
    return found;
}

} // namespace orv::test
