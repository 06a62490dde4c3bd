#include "support/xvfb_display.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test
{

namespace
{

struct XvfbServer {
    pid_t pid = 0;
    ~XvfbServer()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

XvfbServer& server()
{
    static XvfbServer instance;
    return instance;
}

Display* connection(void* display)
{
    return static_cast<Display*>(display);
}

} // namespace

bool use_xvfb_display()
{
    if (server().pid > 0)
        return true;
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // The server ends with the test executable, however that ends: left
        // behind, it would hold the test runner's output open until its time-out.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::close(fds[0]);
        const QByteArray fd = QByteArray::number(fds[1]);
        // At 96 dpi, as scripts/run starts its display.
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1920x1080x24", "-dpi", "96",
                 "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        return false;
    }
    server().pid = child;
    QByteArray number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number.append(c);
    ::close(fds[0]);
    if (number.isEmpty())
        return false;
    ::setenv("DISPLAY", (":" + number).constData(), 1);
    return true;
}

TestXWindow::TestXWindow(qint64 owner_pid, const QString& name, const QRect& bounds)
{
    // Under load the display can refuse a connection for a moment.
    Display* d = XOpenDisplay(nullptr);
    QElapsedTimer opening;
    opening.start();
    while (!d && opening.elapsed() < 5000) {
        QThread::msleep(20);
        d = XOpenDisplay(nullptr);
    }
    display_ = d;
    if (!d)
        return;
    window_ = XCreateSimpleWindow(d, DefaultRootWindow(d), bounds.x(), bounds.y(), bounds.width(),
                                  bounds.height(), 0, 0, 0);
    const unsigned long pid = static_cast<unsigned long>(owner_pid);
    XChangeProperty(d, window_, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XStoreName(d, window_, name.toUtf8().constData());
    XMapWindow(d, window_);
    XSync(d, False);
    QElapsedTimer timer;
    timer.start();
    XWindowAttributes attributes{};
    while (timer.elapsed() < 5000 && XGetWindowAttributes(d, window_, &attributes) &&
           attributes.map_state != IsViewable)
        QThread::msleep(10);
}

TestXWindow::~TestXWindow()
{
    if (!display_)
        return;
    XDestroyWindow(connection(display_), window_);
    XCloseDisplay(connection(display_));
}

void TestXWindow::move(int x, int y)
{
    if (!display_)
        return;
    XMoveWindow(connection(display_), window_, x, y);
    XSync(connection(display_), False);
}

} // namespace orv::test
