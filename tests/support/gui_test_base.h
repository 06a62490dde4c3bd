// The base of the GUI tests: real windows and widgets built offscreen (under
// xvfb-run for screenshots with a window system), widgets found by their
// object names, mouse input through QTest (keys: QTest::keyClicks and
// QTest::keyClick directly), waits on the event loop, signals recorded, and
// screenshots saved under <build>/test-output/gui/<test suite>/ for a look by
// eye. GuiTest puts a PortDouble in the registry's main-window slot, so that
// the windows' questions are answered from what the test queued, and a
// BrowserRecorder in place of the browser for web addresses.
#pragma once

#include "support/browser_recorder.h"
#include "support/port_double.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace orv::test
{

// The child of parent named name, of type T; throws MissingWidget, which
// fails the test with the name, when there is none.
class MissingWidget : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

QString describe_missing(const QObject* parent, const QString& name, const char* type);

template <typename T> T* find(const QObject* parent, const QString& name)
{
    if (parent)
        if (T* found = parent->findChild<T*>(name))
            return found;
    throw MissingWidget(describe_missing(parent, name, T::staticMetaObject.className()).toStdString());
}

// A press of the mouse button on the widget (its centre when pos is null), and
// a click: press and release.
void press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {});
void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {});

// Serves the event loop until condition holds; false when timeout_ms passed
// first (long enough for an answer of the service stand-in).
bool wait_until(const std::function<bool()>& condition, int timeout_ms = 10000);

// Whether the widget (a label or a button) is on the screen with that text,
// as a person sees it in a screenshot: EXPECT_TRUE(shows(label, text)).
template <typename Widget> testing::AssertionResult shows(const Widget* widget, const QString& text)
{
    if (!widget->isVisible())
        return testing::AssertionFailure() << widget->objectName().toStdString() << " is not shown";
    if (widget->text() != text)
        return testing::AssertionFailure()
               << widget->objectName().toStdString() << " shows \"" << widget->text().toStdString()
               << "\", not \"" << text.toStdString() << '"';
    return testing::AssertionSuccess();
}

// Every emission of a signal with one argument, as typed values.
template <typename T> struct Recorder {
    std::vector<T> values;
    template <typename Sender, typename Signal> Recorder(Sender* sender, Signal signal)
    {
        QObject::connect(sender, signal, sender, [this](T value) { values.push_back(value); });
    }
};

// <build>/test-output/gui/<folder>/<name>.png, its folder made. The folder is
// the running test suite's unless given: an area gathers the shots of its
// suites in one folder (say "dialogs").
QString screenshot_path(const QString& name, const QString& folder = {});
// Saves the widget as QWidget::grab() paints it, at 1x as <name>.png and at
// twice the pixel density as <name>@2x.png (without the widget's own graphics
// effect, such as a window's shadow); returns the path of the first.
QString save_screenshot(QWidget* widget, const QString& name, const QString& folder = {});
// Saves a picture the test put together (windows painted over each other, a
// part enlarged) or took from the screen, as <name>.png; returns its path.
QString save_picture(const QImage& picture, const QString& name, const QString& folder = {});

// The program's own picture folder in the source tree (read only).
QString source_pic_dir();

// Points the picture folder at a folder for the life of the guard.
class PicFolderGuard
{
  public:
    explicit PicFolderGuard(const QString& folder);
    ~PicFolderGuard();
    PicFolderGuard(const PicFolderGuard&) = delete;
    PicFolderGuard& operator=(const PicFolderGuard&) = delete;

  private:
    QString saved_;
};

class GuiTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Sends addresses of one more scheme (say "file") to the recorder, until
    // the test ends: a test can then see that none was opened.
    void record_scheme(const QString& scheme);

    // The main window as the windows under test see it.
    PortDouble port;
    // What the windows asked the browser to open.
    BrowserRecorder browser;

  private:
    QStringList recorded_schemes_;
};

} // namespace orv::test
