// Helpers of the dialog tests: the pointer entering and leaving a widget,
// sent straight to it (offscreen windows get no real pointer), and
// screenshots gathered in one folder for all dialogs.
#pragma once

#include "support/gui_test_base.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace orv::test
{

inline void enter(QWidget* widget)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(widget, &event);
}

inline void leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// save_screenshot, moved from the running suite's folder to gui/dialogs/.
inline QString save_dialog_screenshot(QWidget* widget, const QString& name)
{
    const QFileInfo saved(save_screenshot(widget, name));
    QDir suite_folder = saved.dir();
    const QDir dialogs_folder(suite_folder.filePath(QStringLiteral("../dialogs")));
    dialogs_folder.mkpath(QStringLiteral("."));
    for (const QString& file : {name + QStringLiteral(".png"), name + QStringLiteral("@2x.png")}) {
        QFile::remove(dialogs_folder.filePath(file));
        QFile::rename(suite_folder.filePath(file), dialogs_folder.filePath(file));
    }
    // Removes the suite's folder only when nothing else is in it.
    if (suite_folder.dirName() != QLatin1String("dialogs"))
        QDir().rmdir(suite_folder.absolutePath());
    return QDir::cleanPath(dialogs_folder.filePath(name + QStringLiteral(".png")));
}

} // namespace orv::test
