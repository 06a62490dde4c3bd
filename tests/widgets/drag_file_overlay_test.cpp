/*
 * Checks the overlay that lies over a window for file drags: its label and fill, the label's
 * movement with the cursor, and that the mouse and drops go through it to the window beneath. The
 * events are sent to the native window handle and not to a widget, so Qt itself picks the receiver
 * and the passing through is truly exercised. DropTarget counts what reaches the window,
 * EventCounter what reaches the overlay or its label; the first must rise while the second stays
 * at zero.
 */
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include "ui/widgets/drag_file_overlay.h"
#include "support/gui_test_base.h"

namespace orv
{
namespace
{

// Stands in for the main window: accepts drops and counts what reaches it.
class DropTarget : public QWidget
{
  public:
    // Qt offers drag and drop events only to widgets that accept drops.
    DropTarget() { setAcceptDrops(true); }
    int presses = 0;
    int drag_enters = 0;
    int drops = 0;

  protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        ++drag_enters;
        event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        ++drops;
        event->acceptProposedAction();
    }
};

TEST(DragFileOverlayTest, BuildsLabelAndFlags)
{
    DragFileOverlay overlay;
    EXPECT_EQ(overlay.label->text(), QStringLiteral("打开"));
    EXPECT_EQ(overlay.label->pos(), QPoint(50, 50));
    EXPECT_EQ(overlay.label->size(), overlay.label->sizeHint());
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_NoSystemBackground));
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(overlay.label->styleSheet().startsWith(
        QStringLiteral("background: rgba(0, 0, 0, 180); color: white;")));

    // With a parent the overlay must stay a child; a window flag would make it a top-level window
    // even so.
    DropTarget window;
    DragFileOverlay child(&window, QStringLiteral("Open"));
    EXPECT_FALSE(child.isWindow());
    EXPECT_EQ(child.label->text(), QStringLiteral("Open"));
}

// Counts the mouse and drag events that reach the widgets it watches.
class EventCounter : public QObject
{
  public:
    int seen = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::DragEnter:
        case QEvent::Drop:
            ++seen;
            break;
        default:
            break;
        }
        // Lets the event go on to its widget, so counting does not change the delivery.
        return false;
    }
};

TEST(DragFileOverlayTest, MouseAndDropPassThroughToWindow)
{
    DropTarget window;
    window.resize(400, 300);
    auto* overlay = new DragFileOverlay(&window);
    overlay->setGeometry(window.rect());
    window.show();
    overlay->show();
    // The native handle exists only once the window has been created, here by show(); the events
    // below are sent to it.
    ASSERT_TRUE(window.windowHandle());
    EventCounter counter;
    overlay->installEventFilter(&counter);
    overlay->label->installEventFilter(&counter);

    const QPoint inside(60, 60); // over the overlay's label too
    // childAt() skips widgets that are transparent for mouse events, so null means the point
    // belongs to the window itself.
    EXPECT_EQ(window.childAt(inside), nullptr);

    QMouseEvent press(QEvent::MouseButtonPress, inside, window.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &press);
    EXPECT_EQ(window.presses, 1);

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/book.xlsx"))});
    // The enter has to come before the drop, because Qt remembers the target found on entering and
    // delivers the drop there. Both events hold only a pointer to the mime data, which must
    // outlive them.
    QDragEnterEvent enter(inside, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &enter);
    QDropEvent drop(QPointF(inside), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.windowHandle(), &drop);
    EXPECT_EQ(window.drag_enters, 1);
    EXPECT_EQ(window.drops, 1);
    EXPECT_EQ(counter.seen, 0);

    // Without the attribute the overlay would take the press itself.
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // This also proves that the filters are at work, so the zero above means something.
    QApplication::sendEvent(window.windowHandle(), &press);
    EXPECT_GT(counter.seen, 0);
}

TEST(DragFileOverlayTest, FillCoversOwnerGeometryLabelStays)
{
    for (const QSize size : {QSize(200, 150), QSize(640, 480)}) {
        QWidget window;
        window.resize(size);
        DragFileOverlay overlay(&window);
        overlay.setGeometry(window.rect());
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, and the image starts transparent,
        // so the alpha read below is that of the overlay's own fill.
        overlay.render(&image, {}, {}, QWidget::DrawChildren);
        const QColor corner = image.pixelColor(size.width() - 1, size.height() - 1);
        EXPECT_EQ(corner.alpha(), 100);
        // Blending works on premultiplied colours, where one step at alpha 100 is worth about 2.55
        // in the plain value, hence the tolerance of 2.
        EXPECT_NEAR(corner.red(), 36, 2);
        EXPECT_NEAR(corner.green(), 134, 2);
        EXPECT_NEAR(corner.blue(), 185, 2);
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 100);
        EXPECT_EQ(overlay.label->pos(), QPoint(50, 50));
    }
}

TEST(DragFileOverlayTest, UpdatePositionFollowsCursor)
{
    QWidget window;
    window.resize(300, 200);
    window.move(100, 80);
    DragFileOverlay overlay(&window);
    overlay.setGeometry(10, 10, 280, 180);
    window.show();
    // The position goes in as a screen point and the label ends up 20 pixels right of and below it
    // in the overlay's coordinates: (100, 40) gives (120, 60). The window and the overlay both sit
    // away from the origin, so mixing up the coordinate systems would show.
    overlay.update_position(overlay.mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(overlay.label->pos(), QPoint(20, 20));
    overlay.update_position(overlay.mapToGlobal(QPoint(100, 40)));
    EXPECT_EQ(overlay.label->pos(), QPoint(120, 60));
}

} // namespace
} // namespace orv
