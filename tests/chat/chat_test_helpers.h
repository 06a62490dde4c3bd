// Helpers of the chat tests: the bubbles of a chat window in order, and
// screenshots for review in build/test-output/gui/chat/, whichever case takes
// them.
#pragma once

#include "ui/chat/message_widget.h"

#include <QDir>
#include <QLayout>
#include <QPixmap>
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

inline QString chat_screenshot(QWidget* widget, const QString& name)
{
    const QString folder = QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/chat");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

} // namespace orv::test
