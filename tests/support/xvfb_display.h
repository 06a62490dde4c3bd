// A virtual X display of the test executable's own (Xvfb, 1920x1080), started
// on first use and ended with the executable, so tests that need windows
// never touch the desktop's display; and plain X windows that name an owner
// process of the test's choosing.
#pragma once

#include <QRect>
#include <QString>

namespace orv::test
{

// Starts the display when none is running and points DISPLAY at it; false
// when Xvfb cannot start.
bool use_xvfb_display();

class TestXWindow
{
  public:
    TestXWindow(qint64 owner_pid, const QString& name, const QRect& bounds);
    ~TestXWindow();
    TestXWindow(const TestXWindow&) = delete;
    TestXWindow& operator=(const TestXWindow&) = delete;

    // Whether the window was made (the display took the connection).
    bool made() const { return display_ != nullptr; }
    void move(int x, int y);
    unsigned long id() const { return window_; }

  private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

} // namespace orv::test
