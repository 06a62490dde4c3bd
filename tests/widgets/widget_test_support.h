// Helpers shared by the widget tests: synthetic mouse input, signal
// recording, waiting on the event loop, picture folders and renders of a
// widget to PNG files under the build folder for a look by eye.
#pragma once

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <QtCore/qtestsupport_core.h>

#include <functional>
#include <vector>

#include "app_config/environment.h"

namespace orv::test
{

// Sends a press (and, for a click, the release) to widget at pos.
inline void press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {})
{
    if (pos.isNull())
        pos = widget->rect().center();
    QMouseEvent event(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {})
{
    press(widget, button, pos);
    if (pos.isNull())
        pos = widget->rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, pos, widget->mapToGlobal(pos), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Records every emission of a signal with one argument.
template <typename T> struct Recorder {
    std::vector<T> values;
    template <typename Sender, typename Signal> Recorder(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, sender, [this](T value) { values.push_back(value); });
    }
};

inline bool wait_for(const std::function<bool()>& condition, int timeout_ms = 3000)
{
    return QTest::qWaitFor(condition, timeout_ms);
}

// The program's own picture folder in the source tree (read only).
inline QString source_pic_dir()
{
    return QStringLiteral(ORV_PACKAGE_DIR "/resources/pic");
}

// Points the picture folder at a folder for the life of the guard.
class PicFolderGuard
{
  public:
    explicit PicFolderGuard(const QString& folder) : saved_(SYS_RESOURCES_PIC_PATH)
    {
        SYS_RESOURCES_PIC_PATH = folder;
    }
    ~PicFolderGuard() { SYS_RESOURCES_PIC_PATH = saved_; }

  private:
    QString saved_;
};

// Saves the widget at 1x and 2x device pixel ratio as
// <build>/test-output/widgets/<name>.png and <name>@2x.png. Windows that
// paint their own (style sheet) background need QWidget::DrawWindowBackground.
inline void save_render(QWidget* widget, const QString& name,
                        QWidget::RenderFlags flags = QWidget::DrawChildren)
{
    const QString dir = QStringLiteral(ORV_TEST_OUTPUT_DIR "/widgets");
    QDir().mkpath(dir);
    for (int ratio : {1, 2}) {
        QPixmap pixmap(widget->size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        widget->render(&pixmap, {}, {}, flags);
        const QString suffix = ratio == 1 ? QString() : QStringLiteral("@2x");
        pixmap.save(dir + QLatin1Char('/') + name + suffix + QStringLiteral(".png"));
    }
}

} // namespace orv::test
