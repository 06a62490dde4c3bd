// Screenshots of the developer windows, all in <build>/test-output/gui/dev_windows/.
#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace orv::test
{

inline QString dev_screenshot_path(const QString& name)
{
    const QString dir = QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/dev_windows");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// What the widget paints itself.
inline QPixmap save_dev_screenshot(QWidget* widget, const QString& name)
{
    const QPixmap shot = widget->grab();
    shot.save(dev_screenshot_path(name));
    return shot;
}

// What the window system shows of the window, foreign child windows included.
inline QPixmap save_dev_screen_grab(QWidget* window, const QString& name)
{
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    shot.save(dev_screenshot_path(name));
    return shot;
}

} // namespace orv::test
