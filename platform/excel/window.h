// Excel's windows: Workbook.Windows(1) (its place in points, the cells in
// view, scrolling), Application.Goto, Application.Hwnd, and the engine's frame
// windows under stable handles for the window functions of platform/win32.
#pragma once

#include "platform/excel/application.h"
#include "platform/excel/range.h"
#include "platform/excel/workbook.h"

#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace xl
{

namespace detail
{
struct BookState;
struct Access;
} // namespace detail

// What a window has selected: cells (their absolute address as Excel writes
// it, areas joined by ","), a chart, a picture or another drawing object (its name).
struct Selected {
    enum Kind { Cells, Chart, Picture, Shape };
    Kind kind;
    QString name;
};

class Window
{
  public:
    double left() const; // points from the screen's left edge
    double top() const;
    Range visibleRange() const; // the cells shown, of the window's active sheet
    // Scrolls so that `cell` is the top-left cell shown.
    void scrollTo(const Range& cell) const;
    qint64 hwnd() const;
    // Application.Selection read from the view itself; nothing when nothing is selected.
    std::optional<Selected> selection() const;
    // Window.SplitRow and SplitColumn with FreezePanes = True: the active
    // sheet's first `rows` rows and `columns` columns stay in view.
    void freezePanes(int rows, int columns) const;
    // Window.Zoom, in percent (10 to 400).
    void setZoom(int percent) const;
    // Window.DisplayGridlines: the engine shows or hides the grid of the whole
    // window, whichever sheet is active.
    void setDisplayGridlines(bool shown) const;

  private:
    friend Window workbookWindow(const Workbook& workbook);
    explicit Window(std::shared_ptr<detail::BookState> book) : book_(std::move(book)) {}
    std::shared_ptr<detail::BookState> book_;
};

// Workbook.Windows(1).
Window workbookWindow(const Workbook& workbook);
// Application.Goto Reference:=, Scroll:=: selects the range (activating its
// sheet and workbook) and with scroll puts its top-left cell at the window's top-left.
void applicationGoto(const Range& reference, bool scroll);
// Application.Hwnd: the handle of the active workbook's window; 0 when there is none.
qint64 applicationHwnd(const Application& app);

// The engine's top-level windows by handle (for platform/win32).
namespace frames
{
enum ShowState { Normal = 1, Minimized = 2, Maximized = 3 };
bool isWindow(qint64 handle);
std::vector<qint64> all();        // every live window handed out so far, in handle order
QString className(qint64 handle); // "XLMAIN" for a workbook window
QString title(qint64 handle);
bool isVisible(qint64 handle);
QRect rect(qint64 handle); // screen pixels; ExcelError for a stale handle
void setRect(qint64 handle, const QRect& rect);
int showState(qint64 handle);
void setShowState(qint64 handle, int state);
void toFront(qint64 handle);
bool topmost(qint64 handle);
void setTopmost(qint64 handle, bool on);
// The X11 window of the frame, for embedding it; 0 when the engine shows no
// window system windows (headless) or runs on another one.
quint64 nativeWindow(qint64 handle);
} // namespace frames

} // namespace xl
