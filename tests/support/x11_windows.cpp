#include "support/x11_windows.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace orv::test
{

namespace
{

struct Manager {
    pid_t pid = 0;
    ~Manager()
    {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
};

Manager& manager()
{
    static Manager instance;
    return instance;
}

// One connection per call: the helpers run from test threads too.
class Connection
{
  public:
    Connection() : display_(XOpenDisplay(nullptr)) {}
    ~Connection()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Display* get() const { return display_; }

  private:
    Display* display_;
};

// The property's items (32-bit formats arrive as longs), empty when absent.
QList<unsigned long> longProperty(Display* d, Window w, const char* name, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QList<unsigned long> items;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 4096, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            items << values[i];
    }
    if (data)
        XFree(data);
    return items;
}

QString title(Display* d, Window w)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    QString text;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(d, "UTF8_STRING", False), &actual, &format, &count, &after,
                           &data) == Success &&
        data && count > 0)
        text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
    if (data)
        XFree(data);
    if (text.isEmpty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) {
            text = QString::fromLocal8Bit(name);
            XFree(name);
        }
    }
    return text;
}

void walk(Display* d, Window w, const std::function<void(Window)>& visit)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        visit(children[i]);
        walk(d, children[i], visit);
    }
    if (children)
        XFree(children);
}

// The window's outermost ancestor below the root: the manager's frame, or the window itself.
Window topLevel(Display* d, Window w)
{
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count))
            return w;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return w;
        w = parent;
    }
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0; // windows may go while they are listed
}

} // namespace

bool use_window_manager()
{
    if (manager().pid > 0)
        return true;
    const pid_t child = ::fork();
    if (child == 0) {
        ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child < 0)
        return false;
    manager().pid = child;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        Connection c;
        if (c.get() &&
            !longProperty(c.get(), DefaultRootWindow(c.get()), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).isEmpty())
            return true;
        if (::waitpid(child, nullptr, WNOHANG) == child) {
            manager().pid = 0;
            return false;
        }
        QThread::msleep(50);
    }
    return false;
}

QList<XWindowInfo> titled_windows()
{
    Connection c;
    QList<XWindowInfo> windows;
    Display* d = c.get();
    if (!d)
        return windows;
    auto* previous = XSetErrorHandler(ignoreErrors);
    walk(d, DefaultRootWindow(d), [&](Window w) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(d, w, &attributes) || attributes.map_state != IsViewable)
            return;
        const QString name = title(d, w);
        if (name.isEmpty())
            return;
        XWindowInfo info;
        info.id = w;
        info.title = name;
        const auto pid = longProperty(d, w, "_NET_WM_PID", XA_CARDINAL);
        info.pid = pid.isEmpty() ? 0 : static_cast<qint64>(pid.front());
        const Window top = topLevel(d, w);
        XWindowAttributes frame{};
        if (XGetWindowAttributes(d, top, &frame))
            info.frame = QRect(frame.x, frame.y, frame.width, frame.height);
        windows << info;
    });
    XSync(d, False);
    XSetErrorHandler(previous);
    return windows;
}

QList<unsigned long> stacking_order()
{
    Connection c;
    if (!c.get())
        return {};
    return longProperty(c.get(), DefaultRootWindow(c.get()), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

bool stays_on_top(unsigned long window)
{
    Connection c;
    if (!c.get())
        return false;
    const Atom above = XInternAtom(c.get(), "_NET_WM_STATE_ABOVE", False);
    return longProperty(c.get(), window, "_NET_WM_STATE", XA_ATOM).contains(above);
}

bool click_at(int x, int y)
{
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

namespace
{

// The window's pixels as the server keeps them (the screen's when it is the root).
QImage imageOf(Display* d, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, window, &attributes))
        return {};
    XImage* image = XGetImage(d, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            line[x] = qRgb(int((pixel & image->red_mask) >> 16), int((pixel & image->green_mask) >> 8),
                           int(pixel & image->blue_mask));
        }
    }
    XDestroyImage(image);
    return picture;
}

} // namespace

QImage screen_image()
{
    Connection c;
    return c.get() ? imageOf(c.get(), DefaultRootWindow(c.get())) : QImage();
}

QImage window_image(unsigned long window)
{
    Connection c;
    return c.get() ? imageOf(c.get(), window) : QImage();
}

bool save_screen(const QString& path)
{
    const QImage picture = screen_image();
    return !picture.isNull() && picture.save(path);
}

double shown_as_painted(unsigned long window, const QRect& at)
{
    const QImage own = window_image(window);
    const QImage shown = screen_image().copy(at);
    if (own.isNull() || own.size() != shown.size())
        return 0;
    qsizetype same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == shown.pixel(x, y);
    return double(same) / double(own.width() * own.height());
}

} // namespace orv::test
