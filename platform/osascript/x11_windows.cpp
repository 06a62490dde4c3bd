/*
 * Reads and changes the desktop's window stack through Xlib. Each public call opens a connection
 * of its own, and those that look at windows swap in an error handler that ignores failures, do
 * their work and put the former handler back. They share list, which walks root's children and
 * pairs each with the window that carries the owner's process id. That window may lie inside a
 * window manager's frame, so code that starts from it climbs back to root's child with
 * top_level_of before it restacks anything.
 */
#include "platform/osascript/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <QByteArray>

#include <memory>

namespace osa::x11
{

namespace
{

// unique_ptr does not call its deleter for a null pointer, so a connection that failed to open is
// never closed.
struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

DisplayHandle open_display()
{
    return DisplayHandle(XOpenDisplay(nullptr));
}

// A lookup on a window that went away meanwhile must not end the program.
int ignore_errors(Display*, XErrorEvent*)
{
    return 0;
}

// A window property's items as the server holds them, with their format;
// nothing when the window lacks it.
struct Property {
    QByteArray data;
    unsigned long count = 0;
    int format = 0;
};

// The length counts 32-bit units, so 1 covers a process id and 1024 covers 4096 bytes of title. A
// property of another type than the one asked for comes back with no items, which is why callers
// test the count or the data.
std::optional<Property> property_of(Display* display, Window window, const char* name, Atom type, long length)
{
    // With True the atom is only looked up, not created; None means that no window can carry the
    // property. A type of None is refused too, because the server would read it as any type.
    const Atom property = XInternAtom(display, name, True);
    if (property == None || type == None)
        return std::nullopt;
    Atom actual = None;
    Property found;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, length, False, type, &actual, &found.format,
                           &found.count, &rest, &data) != Success ||
        !data)
        return std::nullopt;
    // 32-bit items arrive as longs.
    const int itemSize = found.format == 32 ? int(sizeof(long)) : found.format / 8;
    // The bytes are copied, so Xlib's buffer can be freed before the property is returned.
    found.data = QByteArray(reinterpret_cast<const char*>(data), int(found.count) * itemSize);
    XFree(data);
    return found;
}

// The value is read as an unsigned long, which is right only for format 32 with an item present;
// both are checked first.
std::optional<qint64> pid_of(Display* display, Window window)
{
    const auto pid = property_of(display, window, "_NET_WM_PID", XA_CARDINAL, 1);
    if (!pid || pid->count != 1 || pid->format != 32)
        return std::nullopt;
    return static_cast<qint64>(*reinterpret_cast<const unsigned long*>(pid->data.constData()));
}

// The UTF-8 title comes first, then the older WM_NAME, decoded in the local encoding. A window
// with neither gets an empty name.
QString name_of(Display* display, Window window)
{
    const auto name =
        property_of(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", True), 1024);
    if (name && !name->data.isEmpty())
        return QString::fromUtf8(name->data);
    char* plain = nullptr;
    if (XFetchName(display, window, &plain) && plain) {
        const QString text = QString::fromLocal8Bit(plain);
        XFree(plain);
        return text;
    }
    return {};
}

std::vector<Window> children_of(Display* display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
        found.assign(children, children + count);
        XFree(children);
    }
    return found;
}

// The window of `frame` that names its owner: the frame itself, or, under a
// window manager that reparents, one of its children.
std::optional<std::pair<Window, qint64>> client_of(Display* display, Window frame)
{
    if (const auto pid = pid_of(display, frame))
        return std::make_pair(frame, *pid);
    for (Window child : children_of(display, frame))
        if (const auto pid = pid_of(display, child))
            return std::make_pair(child, *pid);
    return std::nullopt;
}

// A window without an owner stays in the list with pid 0, and one that vanished since the tree was
// read is skipped. If root's children are A, B, C, the result is C, B, A.
std::vector<TopWindow> list(Display* display)
{
    std::vector<TopWindow> windows;
    const std::vector<Window> stack = children_of(display, DefaultRootWindow(display));
    // The server lists root's children bottom to top.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, *it, &attributes))
            continue;
        TopWindow entry;
        entry.id = *it;
        entry.bounds = QRect(attributes.x, attributes.y, attributes.width, attributes.height);
        // Menus, tooltips and the like set override_redirect to bypass the window manager; they do
        // not count as shown windows even while mapped.
        entry.viewable = attributes.map_state == IsViewable && !attributes.override_redirect;
        // Only the id moves to the client. The bounds remain those of root's child, whose position
        // is already in root coordinates.
        if (const auto client = client_of(display, *it)) {
            entry.id = client->first;
            entry.pid = client->second;
        }
        entry.name = name_of(display, entry.id);
        windows.push_back(entry);
    }
    return windows;
}

// The top-level window (a child of root) that holds `window`.
Window top_level_of(Display* display, Window window)
{
    const Window rootWindow = DefaultRootWindow(display);
    // Climbs one parent at a time until the parent is root. The result is 0 for root itself and
    // for a window whose tree cannot be read.
    while (window != 0 && window != rootWindow) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == rootWindow)
            return window;
        window = parent;
    }
    return 0;
}

} // namespace

bool display_available()
{
    return open_display() != nullptr;
}

std::vector<TopWindow> top_windows()
{
    const DisplayHandle display = open_display();
    if (!display)
        return {};
    // Xlib keeps one error handler for the whole process, so the former one must be put back
    // before returning.
    const auto previous = XSetErrorHandler(ignore_errors);
    std::vector<TopWindow> windows = list(display.get());
    XSetErrorHandler(previous);
    return windows;
}

std::optional<qint64> frontmost_pid()
{
    const DisplayHandle display = open_display();
    if (!display)
        return std::nullopt;
    const auto previous = XSetErrorHandler(ignore_errors);
    std::optional<qint64> pid;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display.get(), &focus, &revert);
    // None and PointerRoot are special focus values, not windows. A real focus window may be a
    // control deep inside its application, hence the climb to the top level before the owner is
    // looked up.
    if (focus != None && focus != PointerRoot)
        if (const Window top = top_level_of(display.get(), focus))
            if (const auto client = client_of(display.get(), top))
                pid = client->second;
    // Reached when nothing holds the focus or the focused window names no owner. The list runs
    // front to back, so the first match is the frontmost.
    if (!pid)
        for (const TopWindow& window : list(display.get()))
            if (window.viewable && window.pid != 0) {
                pid = window.pid;
                break;
            }
    XSetErrorHandler(previous);
    return pid;
}

bool bring_forward(qint64 pid)
{
    const DisplayHandle display = open_display();
    if (!display)
        return false;
    Display* d = display.get();
    const auto previous = XSetErrorHandler(ignore_errors);
    std::vector<TopWindow> own;
    for (const TopWindow& window : list(d))
        if (window.viewable && window.pid == pid)
            own.push_back(window);
    // Raising back to front keeps the process's own order; the first ends on top.
    const Atom active = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    for (auto it = own.rbegin(); it != own.rend(); ++it) {
        // Raising reorders a window among its siblings only, so the frame below root is raised,
        // not the client inside it.
        XRaiseWindow(d, top_level_of(d, it->id));
        // A window manager, when there is one, is asked as well.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = it->id;
        event.xclient.message_type = active;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // a pager-like request
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    // The list is front to back, so the first entry is the window that was raised last.
    if (!own.empty())
        XSetInputFocus(d, own.front().id, RevertToParent, CurrentTime);
    // Requests are buffered and their errors arrive later. Waiting for the server here lets those
    // errors reach ignore_errors; after the handler is restored, they would go to the former one,
    // and Xlib's default handler ends the program.
    XSync(d, False);
    XSetErrorHandler(previous);
    return !own.empty();
}

} // namespace osa::x11
