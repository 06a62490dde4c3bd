#include "platform/excel/window.h"

#include "platform/excel/access.h"

#include <com/sun/star/awt/PosSize.hpp>
#include <com/sun/star/awt/SystemDependentXWindow.hpp>
#include <com/sun/star/awt/XSystemDependentWindowPeer.hpp>
#include <com/sun/star/lang/SystemDependent.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XTopWindow2.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/frame/DispatchHelper.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XViewFreezable.hpp>
#include <com/sun/star/sheet/XViewPane.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <map>

namespace xl
{

using namespace detail;

namespace
{

struct FrameEntry {
    std::weak_ptr<BookState> book;
    Reference<css::awt::XWindow> window;
    bool topmost = false;
};

// Handles live as long as the process; a closed workbook's handle goes stale.
std::map<qint64, FrameEntry>& table()
{
    static std::map<qint64, FrameEntry> entries;
    return entries;
}

Reference<css::awt::XWindow> containerWindow(const BookState& book)
{
    const auto controller = book.model->getCurrentController();
    if (!controller.is() || !controller->getFrame().is())
        return {};
    return controller->getFrame()->getContainerWindow();
}

qint64 handleOf(const std::shared_ptr<BookState>& book)
{
    auto& entries = table();
    for (const auto& [handle, entry] : entries)
        if (entry.book.lock() == book)
            return handle;
    const auto window = containerWindow(*book);
    if (!window.is())
        return 0;
    const qint64 handle = entries.empty() ? 0x10010 : entries.rbegin()->first + 0x10;
    entries[handle] = FrameEntry{book, window, false};
    return handle;
}

FrameEntry& entryOf(qint64 handle)
{
    auto& entries = table();
    const auto found = entries.find(handle);
    if (found == entries.end())
        throw ExcelError(QStringLiteral("Invalid window handle %1").arg(handle));
    const auto book = found->second.book.lock();
    if (!book || book->closed || !book->app->alive())
        throw ExcelError(QStringLiteral("Invalid window handle %1").arg(handle));
    return found->second;
}

Reference<css::sheet::XViewPane> viewPane(const BookState& book)
{
    Reference<css::sheet::XViewPane> pane(book.model->getCurrentController(), UNO_QUERY);
    if (!pane.is())
        throw ExcelError(QStringLiteral("The workbook has no window"));
    return pane;
}

constexpr double kPointsPerPixel = 72.0 / 96.0;

} // namespace

// ---- Window -----------------------------------------------------------------

Window workbookWindow(const Workbook& workbook)
{
    const auto& book = Access::book(workbook);
    ensureOpen(*book);
    return Window(book);
}

double Window::left() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        const auto window = containerWindow(*book_);
        return window.is() ? window->getPosSize().X * kPointsPerPixel : 0.0;
    });
}

double Window::top() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        const auto window = containerWindow(*book_);
        return window.is() ? window->getPosSize().Y * kPointsPerPixel : 0.0;
    });
}

Range Window::visibleRange() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] {
        const css::table::CellRangeAddress a = viewPane(*book_)->getVisibleRange();
        Reference<css::sheet::XSpreadsheetView> view(book_->model->getCurrentController(), UNO_QUERY_THROW);
        auto sheet = std::make_shared<SheetState>(SheetState{book_, view->getActiveSheet()});
        return Access::range(sheet,
                             CellBlock{a.StartRow + 1, a.StartColumn + 1, std::max(a.EndRow, a.StartRow) + 1,
                                       std::max(a.EndColumn, a.StartColumn) + 1});
    });
}

namespace
{

// Excel's absolute address of a block; whole rows and columns as "$12:$12" and "$C:$C".
QString selectionAddress(const css::table::CellRangeAddress& a, int maxRows, int maxColumns)
{
    const CellBlock block{a.StartRow + 1, a.StartColumn + 1, a.EndRow + 1, a.EndColumn + 1};
    if (block.firstColumn == 1 && block.lastColumn == maxColumns)
        return QStringLiteral("$%1:$%2").arg(block.firstRow).arg(block.lastRow);
    if (block.firstRow == 1 && block.lastRow == maxRows)
        return QStringLiteral("$%1:$%2").arg(columnLetters(block.firstColumn),
                                             columnLetters(block.lastColumn));
    return formatAddress(block, true);
}

Selected::Kind drawingKind(const Reference<css::uno::XInterface>& shape)
{
    // The class id of the engine's embedded charts.
    static const OUString chartClassId("12dcae26-281f-416f-a234-c3086127382e");
    Reference<css::lang::XServiceInfo> info(shape, UNO_QUERY);
    if (!info.is())
        return Selected::Shape;
    if (info->supportsService(OUString("com.sun.star.drawing.OLE2Shape"))) {
        OUString classId;
        Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW)->getPropertyValue("CLSID") >>= classId;
        if (classId.equalsIgnoreAsciiCase(chartClassId))
            return Selected::Chart;
    }
    if (info->supportsService(OUString("com.sun.star.drawing.GraphicObjectShape")))
        return Selected::Picture;
    return Selected::Shape;
}

} // namespace

std::optional<Selected> Window::selection() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&]() -> std::optional<Selected> {
        const auto controller = book_->model->getCurrentController();
        Reference<css::view::XSelectionSupplier> supplier(controller, UNO_QUERY);
        if (!supplier.is())
            return std::nullopt;
        const Any current = supplier->getSelection();
        Reference<css::uno::XInterface> object(current, UNO_QUERY);
        if (!object.is())
            return std::nullopt;
        if (Reference<css::drawing::XShapes> shapes(object, UNO_QUERY); shapes.is()) {
            if (shapes->getCount() == 0)
                return std::nullopt;
            Reference<css::uno::XInterface> shape(shapes->getByIndex(0), UNO_QUERY);
            const Selected::Kind kind = drawingKind(shape);
            // A chart goes by its table chart's name, which is the embedded object's.
            OUString name;
            if (kind == Selected::Chart)
                Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW)
                    ->getPropertyValue("PersistName") >>= name;
            else if (Reference<css::container::XNamed> named(shape, UNO_QUERY); named.is())
                name = named->getName();
            return Selected{kind, toQ(name)};
        }
        Reference<css::sheet::XSpreadsheetView> view(controller, UNO_QUERY_THROW);
        const Worksheet sheet =
            Access::worksheet(std::make_shared<SheetState>(SheetState{book_, view->getActiveSheet()}));
        const int maxRows = sheet.maxRows(), maxColumns = sheet.maxColumns();
        if (Reference<css::sheet::XCellRangeAddressable> range(object, UNO_QUERY); range.is())
            return Selected{Selected::Cells, selectionAddress(range->getRangeAddress(), maxRows, maxColumns)};
        if (Reference<css::sheet::XSheetCellRangeContainer> areas(object, UNO_QUERY); areas.is()) {
            QStringList addresses;
            for (const auto& address : areas->getRangeAddresses())
                addresses << selectionAddress(address, maxRows, maxColumns);
            return Selected{Selected::Cells, addresses.join(QLatin1Char(','))};
        }
        return std::nullopt;
    });
}

void Window::scrollTo(const Range& cell) const
{
    ensureOpen(*book_);
    guarded(book_->app.get(), [&] {
        const auto pane = viewPane(*book_);
        pane->setFirstVisibleRow(cell.row() - 1);
        pane->setFirstVisibleColumn(cell.column() - 1);
    });
}

qint64 Window::hwnd() const
{
    ensureOpen(*book_);
    return guarded(book_->app.get(), [&] { return handleOf(book_); });
}

void Window::freezePanes(int rows, int columns) const
{
    if (rows < 0 || columns < 0)
        throw ExcelError(QStringLiteral("Unable to set the FreezePanes property of the Window class"));
    ensureOpen(*book_);
    guarded(book_->app.get(), [&] {
        Reference<css::sheet::XViewFreezable> view(book_->model->getCurrentController(), UNO_QUERY_THROW);
        view->freezeAtPosition(columns, rows);
    });
}

void Window::setZoom(int percent) const
{
    if (percent < 10 || percent > 400)
        throw ExcelError(QStringLiteral("Unable to set the Zoom property of the Window class"));
    ensureOpen(*book_);
    // The view's ZoomValue zooms every sheet alike; the window's own zoom
    // command zooms the active sheet, as Excel's Zoom does, once the engine's
    // profile no longer keeps its sheets' zooms together.
    guarded(book_->app.get(), [&] {
        const Reference<css::frame::XDispatchProvider> frame(book_->model->getCurrentController()->getFrame(),
                                                             UNO_QUERY_THROW);
        constexpr sal_Int16 kPercent = 0; // the zoom's type: a percentage
        const auto zoom = props({prop("Zoom.Value", Any(static_cast<sal_Int16>(percent))),
                                 prop("Zoom.Type", Any(kPercent))});
        css::frame::DispatchHelper::create(book_->app->context)
            ->executeDispatch(frame, ".uno:Zoom", {}, 0, zoom);
    });
}

void Window::setDisplayGridlines(bool shown) const
{
    ensureOpen(*book_);
    guarded(book_->app.get(), [&] { setProp(book_->model->getCurrentController(), "ShowGrid", Any(shown)); });
}

void applicationGoto(const Range& reference, bool scroll)
{
    const auto& sheet = Access::sheet(reference);
    ensureOpen(*sheet->book);
    guarded(sheet->book->app.get(), [&] {
        Reference<css::sheet::XSpreadsheetView> view(sheet->book->model->getCurrentController(), UNO_QUERY);
        if (!view.is())
            throw ExcelError(QStringLiteral("Goto needs a workbook window"));
        view->setActiveSheet(sheet->sheet);
        Reference<css::view::XSelectionSupplier>(view, UNO_QUERY_THROW)
            ->select(Any(Access::cells(reference)));
        if (scroll) {
            Reference<css::sheet::XViewPane> pane(view, UNO_QUERY_THROW);
            pane->setFirstVisibleRow(reference.row() - 1);
            pane->setFirstVisibleColumn(reference.column() - 1);
        }
    });
}

qint64 applicationHwnd(const Application& app)
{
    const auto active = app.activeWorkbook();
    if (!active)
        return 0;
    return workbookWindow(*active).hwnd();
}

// ---- frames -----------------------------------------------------------------

namespace frames
{

bool isWindow(qint64 handle)
{
    try {
        entryOf(handle);
        return true;
    } catch (const ExcelError&) {
        return false;
    }
}

std::vector<qint64> all()
{
    std::vector<qint64> handles;
    for (const auto& [handle, entry] : table())
        if (isWindow(handle))
            handles.push_back(handle);
    return handles;
}

QString className(qint64 handle)
{
    entryOf(handle);
    return QStringLiteral("XLMAIN");
}

QString title(qint64 handle)
{
    const auto& entry = entryOf(handle);
    const auto book = entry.book.lock();
    return guarded(book->app.get(), [&] {
        Reference<css::frame::XTitle> title(book->model->getCurrentController()->getFrame(), UNO_QUERY);
        return title.is() ? toQ(title->getTitle()) : book->name;
    });
}

bool isVisible(qint64 handle)
{
    const auto& entry = entryOf(handle);
    return guarded(entry.book.lock()->app.get(), [&] {
        Reference<css::awt::XWindow2> window(entry.window, UNO_QUERY);
        return window.is() && window->isVisible();
    });
}

QRect rect(qint64 handle)
{
    const auto& entry = entryOf(handle);
    return guarded(entry.book.lock()->app.get(), [&] {
        const css::awt::Rectangle r = entry.window->getPosSize();
        return QRect(r.X, r.Y, r.Width, r.Height);
    });
}

void setRect(qint64 handle, const QRect& rect)
{
    const auto& entry = entryOf(handle);
    guarded(entry.book.lock()->app.get(), [&] {
        entry.window->setPosSize(rect.x(), rect.y(), rect.width(), rect.height(), css::awt::PosSize::POSSIZE);
    });
}

int showState(qint64 handle)
{
    const auto& entry = entryOf(handle);
    return guarded(entry.book.lock()->app.get(), [&] {
        Reference<css::awt::XTopWindow2> top(entry.window, UNO_QUERY);
        if (!top.is())
            return static_cast<int>(Normal);
        if (top->getIsMinimized())
            return static_cast<int>(Minimized);
        return static_cast<int>(top->getIsMaximized() ? Maximized : Normal);
    });
}

void setShowState(qint64 handle, int state)
{
    const auto& entry = entryOf(handle);
    guarded(entry.book.lock()->app.get(), [&] {
        Reference<css::awt::XTopWindow2> top(entry.window, UNO_QUERY);
        entry.window->setVisible(true);
        if (!top.is())
            return;
        if (state == Minimized) {
            top->setIsMinimized(true);
        } else if (state == Maximized) {
            top->setIsMinimized(false);
            top->setIsMaximized(true);
        } else {
            top->setIsMinimized(false);
            top->setIsMaximized(false);
        }
    });
}

void toFront(qint64 handle)
{
    const auto& entry = entryOf(handle);
    guarded(entry.book.lock()->app.get(), [&] {
        Reference<css::awt::XTopWindow> top(entry.window, UNO_QUERY);
        if (top.is())
            top->toFront();
    });
}

bool topmost(qint64 handle)
{
    return entryOf(handle).topmost;
}

void setTopmost(qint64 handle, bool on)
{
    // The engine's windows have no always-on-top band of their own; the
    // request is recorded so that callers read back what they set.
    entryOf(handle).topmost = on;
}

quint64 nativeWindow(qint64 handle)
{
    const auto& entry = entryOf(handle);
    return guarded(entry.book.lock()->app.get(), [&]() -> quint64 {
        Reference<css::awt::XSystemDependentWindowPeer> peer(entry.window, UNO_QUERY);
        if (!peer.is())
            return 0;
        // The engine checks the process id only on Windows.
        const Sequence<sal_Int8> processId(16);
        const Any answer = peer->getWindowHandle(processId, css::lang::SystemDependent::SYSTEM_XWINDOW);
        css::awt::SystemDependentXWindow x11;
        return (answer >>= x11) ? static_cast<quint64>(x11.WindowHandle) : 0;
    });
}

} // namespace frames

} // namespace xl
