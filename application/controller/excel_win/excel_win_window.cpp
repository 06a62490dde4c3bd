// Excel's window and screen geometry.
#include "controller/excel_win/excel_win_handler.h"

#include "app_config/environment.h"
#include "platform/excel/excel_error.h"
#include "platform/win32/win32.h"

#include <cstdio>

namespace orv
{

// Maximises Excel's window, ignoring the rectangle passed in, and sets the two members on which
// the geometry methods depend. Call it before get_cell_position, and before get_window_property
// without a target.
Json ExcelWinHandler::init_window(const QRect& /*window*/)
{
    const win32::HWND handle = xl::applicationHwnd(app());
    if (handle != 0)
        win32::ShowWindow(handle, win32::SW_MAXIMIZE);
    // What is stored is a window handle, which get_window_property later hands to GetWindowRect.
    window_pid_ = handle;
    window_ = xl::workbookWindow(workbook());
    return handle;
}

void ExcelWinHandler::fore_window()
{
    bring_to_front();
}

// Returns false when there is no window or when a call throws; the error is printed and does not
// reach the caller.
bool ExcelWinHandler::bring_to_front()
{
    try {
        const win32::HWND handle = xl::applicationHwnd(app());
        if (handle == 0)
            return false;
        // Restores only a minimised window, since restoring a maximised one would shrink it.
        if (win32::GetWindowPlacement(handle).showCmd == win32::SW_SHOWMINIMIZED)
            win32::ShowWindow(handle, win32::SW_RESTORE);
        win32::SetForegroundWindow(handle);
        return true;
    } catch (const std::exception& error) {
        std::printf("Error in fore_window: %s\n", error.what());
        return false;
    }
}

// Any property but "position" gives the point (0, 0). A target passed in takes precedence over the
// stored handle.
QPoint ExcelWinHandler::get_window_property(const QString& property, const std::optional<qint64>& target_pid)
{
    if (property != QLatin1String("position"))
        return {};
    const std::optional<qint64> handle = target_pid ? target_pid : window_pid_;
    if (!handle)
        throw win32::Win32Error("GetWindowRect failed: no window");
    return win32::GetWindowRect(*handle).topLeft();
}

QPoint ExcelWinHandler::get_cell_position(const xl::Range& cell, int /*window_left*/, int /*window_top*/)
{
    if (!window_)
        throw xl::ExcelError(QStringLiteral("The handler has no window yet (init_window)"));
    // Takes the cell's lower right corner and converts points to pixels, 72 points being 96
    // pixels: 150 points become 200.
    double left = (window_->left() + cell.left() + cell.width() + EXCEL_LEFTBAR_WIDTH) * 96.0 / 72.0;
    double top = (window_->top() + cell.top() + cell.height() + EXCEL_MENU_HEIGHT) * 96.0 / 72.0;
    const int width = SCREEN_WIDTH.value_or(0);
    const int height = SCREEN_HEIGHT.value_or(0);
    // A point off the screen is replaced by the screen's centre, so 1920 by 1080 gives (960, 540).
    if (left < 0 || left > width || top < 0 || top > height) {
        left = width / 2;
        top = height / 2;
    }
    return QPoint(qRound(left), qRound(top));
}

// Partly visible is enough. With rows 10 to 40 in view, a range over rows 5 to 10 passes the row
// test and one over rows 41 to 50 fails it; columns must overlap too.
bool ExcelWinHandler::is_range_visible(const xl::Range& rng)
{
    const xl::Range visible = xl::workbookWindow(workbook()).visibleRange();
    const int firstRow = visible.row();
    const int lastRow = visible.row() + visible.rowsCount() - 1;
    const int firstColumn = visible.column();
    const int lastColumn = visible.column() + visible.columnsCount() - 1;
    const int rangeLastRow = rng.row() + rng.rowsCount() - 1;
    const int rangeLastColumn = rng.column() + rng.columnsCount() - 1;
    const bool rows = !(rangeLastRow < firstRow || rng.row() > lastRow);
    const bool columns = !(rangeLastColumn < firstColumn || rng.column() > lastColumn);
    return rows && columns;
}

void ExcelWinHandler::goto_cell(const xl::Range& cell)
{
    // The second argument asks Excel to scroll to the cell as well as select it.
    xl::applicationGoto(cell, true);
}

// Finds the first top-level Excel window whose title contains the file name. An empty name matches
// the first Excel window found.
std::optional<qint64> ExcelWinHandler::get_excel_hwnd(const QString& filename)
{
    std::optional<qint64> found;
    win32::EnumWindows([&](win32::HWND hwnd) {
        if (win32::GetClassName(hwnd) == QLatin1String("XLMAIN") &&
            win32::GetWindowText(hwnd).contains(filename)) {
            found = hwnd;
            // Returning false stops the enumeration, so a later match cannot replace this one.
            return false;
        }
        return true;
    });
    return found;
}

// Hidden windows are included; visibility is printed but does not filter the list.
std::vector<qint64> ExcelWinHandler::get_all_excel_hwnds()
{
    std::vector<qint64> handles;
    win32::EnumWindows([&](win32::HWND hwnd) {
        if (win32::GetClassName(hwnd) == QLatin1String("XLMAIN")) {
            handles.push_back(hwnd);
            std::printf("iswindows:%s\n%s\n", win32::IsWindowVisible(hwnd) ? "True" : "False",
                        win32::GetWindowText(hwnd).toUtf8().constData());
        }
        return true;
    });
    return handles;
}

} // namespace orv
