#include "platform/win32/win32.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/window.h"

namespace win32
{

namespace
{

template <class F> auto call(const char* function, HWND hwnd, F&& body)
{
    if (!xl::frames::isWindow(hwnd))
        throw Win32Error(std::string(function) + " failed: invalid window handle (1400)");
    try {
        return body();
    } catch (const xl::ExcelError& error) {
        throw Win32Error(std::string(function) + " failed: " + error.what());
    }
}

} // namespace

bool IsWindow(HWND hwnd)
{
    return hwnd != 0 && xl::frames::isWindow(hwnd);
}

bool IsWindowVisible(HWND hwnd)
{
    return IsWindow(hwnd) && xl::frames::isVisible(hwnd);
}

void SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, unsigned flags)
{
    call("SetWindowPos", hwnd, [&] {
        if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
            xl::frames::setTopmost(hwnd, insertAfter == HWND_TOPMOST);
        if ((flags & SWP_NOMOVE) && (flags & SWP_NOSIZE))
            return;
        QRect rect = xl::frames::rect(hwnd);
        if (!(flags & SWP_NOMOVE))
            rect.moveTo(x, y);
        if (!(flags & SWP_NOSIZE))
            rect.setSize(QSize(cx, cy));
        xl::frames::setRect(hwnd, rect);
    });
}

bool ShowWindow(HWND hwnd, int cmdShow)
{
    return call("ShowWindow", hwnd, [&] {
        const bool wasVisible = xl::frames::isVisible(hwnd);
        switch (cmdShow) {
        case SW_MAXIMIZE:
            xl::frames::setShowState(hwnd, xl::frames::Maximized);
            break;
        case SW_MINIMIZE:
        case SW_SHOWMINIMIZED:
            xl::frames::setShowState(hwnd, xl::frames::Minimized);
            break;
        default:
            xl::frames::setShowState(hwnd, xl::frames::Normal);
            break;
        }
        return wasVisible;
    });
}

WINDOWPLACEMENT GetWindowPlacement(HWND hwnd)
{
    return call("GetWindowPlacement", hwnd, [&] {
        WINDOWPLACEMENT placement;
        const int state = xl::frames::showState(hwnd);
        placement.showCmd = state == xl::frames::Minimized   ? SW_SHOWMINIMIZED
                            : state == xl::frames::Maximized ? SW_MAXIMIZE
                                                             : SW_SHOWNORMAL;
        placement.rcNormalPosition = xl::frames::rect(hwnd);
        return placement;
    });
}

void SetForegroundWindow(HWND hwnd)
{
    call("SetForegroundWindow", hwnd, [&] { xl::frames::toFront(hwnd); });
}

QRect GetWindowRect(HWND hwnd)
{
    return call("GetWindowRect", hwnd, [&] { return xl::frames::rect(hwnd); });
}

void EnumWindows(const std::function<bool(HWND)>& callback)
{
    for (HWND hwnd : xl::frames::all())
        if (!callback(hwnd))
            return;
}

QString GetClassName(HWND hwnd)
{
    return IsWindow(hwnd) ? xl::frames::className(hwnd) : QString();
}

QString GetWindowText(HWND hwnd)
{
    return IsWindow(hwnd) ? xl::frames::title(hwnd) : QString();
}

bool IsTopmost(HWND hwnd)
{
    return call("IsTopmost", hwnd, [&] { return xl::frames::topmost(hwnd); });
}

} // namespace win32
