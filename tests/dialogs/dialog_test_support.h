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

// save_screenshot, moved from the running suite's folder to gui/<folder>/,
// which gathers the shots of several suites.
inline QString save_screenshot_into(QWidget* widget, const QString& name, const QString& folder)
{
    const QFileInfo saved(save_screenshot(widget, name));
    QDir suite_folder = saved.dir();
    const QDir gathered(suite_folder.filePath(QStringLiteral("../") + folder));
    gathered.mkpath(QStringLiteral("."));
    for (const QString& file : {name + QStringLiteral(".png"), name + QStringLiteral("@2x.png")}) {
        QFile::remove(gathered.filePath(file));
        QFile::rename(suite_folder.filePath(file), gathered.filePath(file));
    }
    // Removes the suite's folder only when nothing else is in it.
    if (suite_folder.dirName() != folder)
        QDir().rmdir(suite_folder.absolutePath());
    return QDir::cleanPath(gathered.filePath(name + QStringLiteral(".png")));
}

inline QString save_dialog_screenshot(QWidget* widget, const QString& name)
{
    return save_screenshot_into(widget, name, QStringLiteral("dialogs"));
}

} // namespace orv::test
