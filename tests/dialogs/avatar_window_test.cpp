// The avatar picker: which avatars it offers and where, what each way of
// ending it returns, where it opens near the screen's edges, and a screenshot.
#include "ui/dialogs/avatar_window.h"

#include "support/gui_test_base.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv
{
namespace
{

// count avatars over the shipped pictures, repeated as needed, each its own record.
std::vector<AvatarPtr> avatars(int count)
{
    const QStringList files = {"user_bear", "user_cat", "user_fox", "user_owl", "user_panda", "user_rabbit"};
    std::vector<AvatarPtr> result;
    for (int i = 0; i < count; ++i) {
        // Pictures repeat after six while names do not: avatar 7 shows user_cat under the name
        // user_cat_7.
        const QString file = files[i % files.size()];
        result.push_back(std::make_shared<AppAvatar>(QStringLiteral("%1_%2").arg(file).arg(i),
                                                     test::source_pic_dir() + "/usr_avatar/" + file + ".png",
                                                     QStringLiteral("user")));
    }
    return result;
}

// The tests index this list as grid order, first cell first; the grid test below checks that the
// order holds.
QList<QLabel*> cells(const QWidget* picker)
{
    return picker->findChildren<QLabel*>(QStringLiteral("avatarCell"));
}

// show_avatar_selector makes its own window and does not hand it out while it runs, so the picker
// has to be found among the visible top-level windows. Gives null while none is up.
AvatarWindow* running_picker()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picker = qobject_cast<AvatarWindow*>(widget); picker && picker->isVisible())
            return picker;
    return nullptr;
}

TEST(AvatarWindow, OffersAtMostTwelveFourToARow)
{
    // Five avatars need a second row for the last one; thirteen lose the one beyond the limit and
    // fill three rows of four.
    const struct {
        int given;
        int shown;
        int rows;
    } cases[] = {{0, 0, 0}, {5, 5, 2}, {12, 12, 3}, {13, 12, 3}};
    for (const auto& c : cases) {
        AvatarWindow picker(avatars(c.given));
        picker.show();
        const QList<QLabel*> shown = cells(&picker);
        ASSERT_EQ(shown.size(), c.shown) << c.given;
        QList<int> rows;
        for (int i = 0; i < shown.size(); ++i) {
            // In grid order: four to a row, left to right.
            EXPECT_EQ(shown[i]->size(), QSize(80, 80));
            // The index expression gives the first cell of the row: for i = 6 it is 6 - 2 = 4, so
            // cells 4 to 7 must share one height on the window.
            EXPECT_EQ(shown[i]->y(), shown[i - i % AvatarWindow::columns]->y()) << c.given << " cell " << i;
            if (i % AvatarWindow::columns) {
                EXPECT_GT(shown[i]->x(), shown[i - 1]->x());
            }
            // Collects the distinct heights, whose number is the number of rows; with no cells it
            // stays at zero.
            if (!rows.contains(shown[i]->y()))
                rows << shown[i]->y();
        }
        EXPECT_EQ(rows.size(), c.rows) << c.given;
    }
}

// Each case ends the picker in one way and compares the returned pointer, so the caller must get
// the very record it offered, or null when nothing was chosen.
TEST(AvatarWindow, EachWayOfEndingReturnsItsAvatar)
{
    const std::vector<AvatarPtr> offered = avatars(5);
    const struct {
        const char* how;
        std::function<void(AvatarWindow*)> end;
        AvatarPtr expected;
    } cases[] = {
        {"second cell", [](AvatarWindow* picker) { test::press(cells(picker)[1]); }, offered[1]},
        {"last cell, right button",
         [](AvatarWindow* picker) { test::press(cells(picker)[4], Qt::RightButton); }, offered[4]},
        {"close cross", [](AvatarWindow* picker) { test::find<QPushButton>(picker, "closeButton")->click(); },
         nullptr},
        {"escape", [](AvatarWindow* picker) { QTest::keyClick(picker, Qt::Key_Escape); }, nullptr},
        {"focus lost",
         [](AvatarWindow* picker) {
             // The event is sent straight to the picker, so the case does not depend on how a
             // window system moves the focus.
             QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(picker, &out);
         },
         nullptr},
    };
    for (const auto& c : cases) {
        std::vector<AvatarPtr> emitted;
        // The selector call below blocks until the picker ends, so the action is queued beforehand
        // and runs inside that call's event loop. The locals captured by reference are still alive
        // then.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(test::wait_until([] { return running_picker() != nullptr; }));
            AvatarWindow* picker = running_picker();
            QObject::connect(picker, &AvatarWindow::avatar_selected, picker,
                             [&](const AvatarPtr& avatar) { emitted.push_back(avatar); });
            c.end(picker);
        });
        const QPoint pos = QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(40, 40);
        EXPECT_EQ(AvatarWindow::show_avatar_selector(offered, 80, nullptr, pos), c.expected) << c.how;
        if (c.expected) {
            ASSERT_EQ(emitted.size(), 1u) << c.how;
            EXPECT_EQ(emitted.front(), c.expected) << c.how;
        } else {
            // Ending without a choice must not emit the signal with a null avatar either.
            EXPECT_TRUE(emitted.empty()) << c.how;
        }
    }
}

TEST(AvatarWindow, OpensBesideThePointAndStaysOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A picker with the same eight avatars gives the size on which the expected positions rest, so
    // the test does not depend on fonts or style.
    AvatarWindow probe(avatars(8));
    probe.adjustSize();
    const QSize size = probe.size();
    // Near the bottom the window flips above the point: with a height of 200 and a point at y 1069
    // it opens at 869. Near the right edge it slides instead, until its width fits.
    const struct {
        const char* where;
        QPoint pos;
        QPoint expected;
    } cases[] = {
        {"room enough", area.topLeft() + QPoint(30, 20), area.topLeft() + QPoint(30, 20)},
        {"low: opens above", QPoint(area.left() + 30, area.bottom() - 10),
         QPoint(area.left() + 30, area.bottom() - 10 - size.height())},
        {"far right", QPoint(area.right() - 10, area.top() + 20),
         QPoint(area.right() - size.width(), area.top() + 20)},
    };
    for (const auto& c : cases) {
        AvatarWindow picker(avatars(8));
        picker.show_at_position(c.pos);
        EXPECT_TRUE(picker.isVisible()) << c.where;
        EXPECT_EQ(picker.pos(), c.expected) << c.where;
    }

    // No screen holds the point: neither placed nor shown.
    AvatarWindow nowhere(avatars(8));
    // The position is kept from before the call, since a new window's default place is not known
    // in advance.
    const QPoint before = nowhere.pos();
    nowhere.show_at_position(QPoint(-100000, -100000));
    EXPECT_FALSE(nowhere.isVisible());
    EXPECT_EQ(nowhere.pos(), before);
}

TEST(AvatarWindow, MissingPictureLeavesTheFrameAndStillChooses)
{
    std::vector<AvatarPtr> offered = avatars(2);
    // The path is changed before the picker is built, because the cells already hold their
    // pictures when the constructor returns.
    offered[1]->path = QStringLiteral("/no/such/avatar.png");
    AvatarWindow picker(offered);
    EXPECT_FALSE(cells(&picker)[0]->pixmap().isNull());
    EXPECT_TRUE(cells(&picker)[1]->pixmap().isNull());
    picker.show();
    // The cell without a picture must still react to a press and close the dialog as accepted.
    test::press(cells(&picker)[1]);
    EXPECT_EQ(picker.selected_avatar(), offered[1]);
    EXPECT_EQ(picker.result(), QDialog::Accepted);
}

TEST(AvatarWindow, Screenshot)
{
    AvatarWindow picker(avatars(6));
    picker.show_at_position(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(50, 50));
    const QString path =
        test::save_screenshot(&picker, QStringLiteral("avatar_picker"), QStringLiteral("dialogs"));
    // Reads the saved file back; a missing or unreadable image would give a null pixmap.
    EXPECT_FALSE(QPixmap(path).isNull());
    // Six pictures on the screen, each one drawn.
    const QList<QLabel*> shown = cells(&picker);
    ASSERT_EQ(shown.size(), 6);
    for (const QLabel* cell : shown) {
        EXPECT_TRUE(cell->isVisible());
        EXPECT_FALSE(cell->pixmap().isNull());
    }
}

} // namespace
} // namespace orv
