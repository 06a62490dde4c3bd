// The Win32 window functions the Windows back end calls, under their own
// names, over the spreadsheet engine's frame windows: a handle is one
// workbook window of the engine (class "XLMAIN"). Failures of a call on a
// handle that names no window raise Win32Error, as a failed call would.
#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <stdexcept>

namespace win32
{

using HWND = qint64;

inline constexpr HWND HWND_TOPMOST = -1;
inline constexpr HWND HWND_NOTOPMOST = -2;
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOACTIVATE = 0x0010;

inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

struct WINDOWPLACEMENT {
    int showCmd = SW_SHOWNORMAL;
    QRect rcNormalPosition;
};

class Win32Error : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

bool IsWindow(HWND hwnd);
bool IsWindowVisible(HWND hwnd);
// Placement and z-order; throws Win32Error for a handle that names no window.
void SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, unsigned flags);
// True when the window was visible before.
bool ShowWindow(HWND hwnd, int cmdShow);
WINDOWPLACEMENT GetWindowPlacement(HWND hwnd);
void SetForegroundWindow(HWND hwnd);
QRect GetWindowRect(HWND hwnd);
// Visits the top-level windows until the callback answers false.
void EnumWindows(const std::function<bool(HWND)>& callback);
QString GetClassName(HWND hwnd);
QString GetWindowText(HWND hwnd);
// True when the window is in the always-on-top band (set by SetWindowPos).
bool IsTopmost(HWND hwnd);

} // namespace win32
