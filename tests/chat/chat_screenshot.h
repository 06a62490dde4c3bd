// Screenshots of the chat for review, in build/test-output/gui/chat/,
// whichever case takes them.
#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace orv::test
{

inline QString chat_screenshot(QWidget* widget, const QString& name)
{
    const QString folder = QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/chat");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

} // namespace orv::test
