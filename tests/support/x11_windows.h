// The windows an X display shows, as a window manager and a user see them:
// a small window manager of the test's own (openbox, which honours the
// stay-on-top hint) and the mapped top-level windows with their titles and
// stacking order.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace orv::test
{

// Starts openbox on DISPLAY, once per executable, and waits until it manages
// the screen; false when it cannot start.
bool use_window_manager();

struct XWindowInfo {
    unsigned long id = 0; // the client window (not the manager's frame)
    QString title;
    qint64 pid = 0;       // _NET_WM_PID, 0 when unknown
    QRect frame;          // on the screen, frame included
};

// Every viewable window that carries a title, below the root at any depth,
// bottom first as the screen stacks them.
QList<XWindowInfo> titled_windows();
// The window manager's client list, bottom first (_NET_CLIENT_LIST_STACKING).
QList<unsigned long> stacking_order();
// Whether a client asked to stay above others (_NET_WM_STATE_ABOVE).
bool stays_on_top(unsigned long window);
// A left click at a point of the screen, as a user's (xdotool, through XTest).
bool click_at(int x, int y);
// The whole screen as a user sees it, and a window's own pixels (null when
// the display or the window is gone).
QImage screen_image();
QImage window_image(unsigned long window);
// The whole screen saved as a picture (PNG by the name).
bool save_screen(const QString& path);
// The share of a window's own pixels that the screen shows at `at` (the
// window's place): below 1 where something covers it or it is not drawn.
double shown_as_painted(unsigned long window, const QRect& at);

} // namespace orv::test
