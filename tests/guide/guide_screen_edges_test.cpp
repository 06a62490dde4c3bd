// The guide's way out and its screen edges: Escape ends it and destroys the
// step's windows; a bubble near an edge stays on the screen, flipping to the
// control's other side when needed, with its arrow still at the control; the
// overlay covers the screen of the control.
#include "ui/guide/guide_controller.h"

#include "support/gui_test_base.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace orv::test
{
namespace
{

// Pairs the requested arrow edge with the one expected after the bubble has been fitted to the
// screen; the two differ where the bubble has to flip. The name appears in failure messages.
struct EdgeCase {
    const char* name;
    const char* arrow;
    // Where the host window sits, as a share of the screen's free area.
    double x_share;
    double y_share;
    const char* expected_arrow;
};

class GuideScreenEdges : public GuiTest, public ::testing::WithParamInterface<EdgeCase>
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Without a frame, the window's position is also that of its content, and the button fills
        // the host, so placing the host at a screen edge puts the control exactly there.
        host = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        host->resize(160, 40);
        button = new QPushButton(QStringLiteral("Here"), host.get());
        button->setGeometry(0, 0, 160, 40);
    }

    // The share applies to the space left over, so the host stays inside the area from 0.0 to 1.0.
    // In an area 1280 wide starting at 0, the 160 wide host goes to x 0, 560 or 1120 for shares of
    // 0.0, 0.5 and 1.0.
    void place_host(double x_share, double y_share)
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        host->move(area.left() + int((area.width() - host->width()) * x_share),
                   area.top() + int((area.height() - host->height()) * y_share));
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    std::unique_ptr<QWidget> host;
    QPushButton* button = nullptr;
};

TEST_P(GuideScreenEdges, TheBubbleLiesOnTheScreenWithItsArrowAtTheControl)
{
    const EdgeCase& c = GetParam();
    place_host(c.x_share, c.y_share);
    CalloutWidget callout(QStringLiteral("A text long enough to make the bubble wider than its control, "
                                         "so that it reaches past the edge."),
                          button, QString::fromLatin1(c.arrow), nullptr);
    const QRect area = button->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(callout.geometry())) << c.name;
    EXPECT_EQ(callout.arrow(), QString::fromLatin1(c.expected_arrow)) << c.name;
    const QRect control(button->mapToGlobal(QPoint(0, 0)), button->size());
    // arrow_x() counts from the callout's left edge, so adding x() gives the tip's place on the
    // screen. It need not be the middle of the bubble, which may have been shifted to fit.
    const qreal tip = callout.x() + callout.arrow_x();
    EXPECT_GE(tip, control.left()) << c.name;
    // QRect::right() and bottom() name the last pixel inside: a control at 0 with width 160 has
    // right() 159, and + 1 gives its true edge. The checks below add 1 for the same reason.
    EXPECT_LE(tip, control.right() + 1) << c.name;
    if (callout.arrow() == QLatin1String("top"))
        EXPECT_GE(callout.y(), control.bottom() + 1) << c.name;
    else
        EXPECT_LE(callout.geometry().bottom() + 1, control.top()) << c.name;
}

// The first two cases leave no room on the requested side and must flip; the last two keep it, the
// fourth with the bubble pushed left from the right edge. Tests are named by index because the
// case names contain spaces and commas, which GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Edges, GuideScreenEdges,
    ::testing::Values(EdgeCase{"top left, bubble asked above", "bottom", 0.0, 0.0, "top"},
                      EdgeCase{"bottom right, bubble asked below", "top", 1.0, 1.0, "bottom"},
                      EdgeCase{"middle, above as asked", "bottom", 0.5, 0.5, "bottom"},
                      EdgeCase{"right edge, below as asked", "top", 1.0, 0.5, "top"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::to_string(info.index); });

// Runs once and without a parameter, so GetParam() must not be called here.
TEST_F(GuideScreenEdges, EscapeEndsTheGuideAndDestroysTheStepsWindows)
{
    place_host(0.5, 0.5);
    auto* controller = new GuideController({{button, QStringLiteral("One"), QStringLiteral("bottom")},
                                            {button, QStringLiteral("Two"), QStringLiteral("top")}},
                                           host.get());
    controller->start();
    QPointer<GuideOverlay> overlay = controller->current_overlay();
    QPointer<CalloutWidget> callout = controller->current_callout();
    ASSERT_TRUE(overlay && callout);
    // The overlay covers the whole screen, including parts reserved for panels, while bubbles are
    // held to the available area.
    EXPECT_EQ(overlay->geometry(), button->screen()->geometry());
    EXPECT_TRUE(overlay->rect().contains(overlay->hole()));

    QTest::keyClick(overlay.data(), Qt::Key_Escape);
    // Deferred deletions are not carried out by ordinary event processing outside a running event
    // loop, so they are sent explicitly; without this the pointers below would not yet be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
    EXPECT_TRUE(callout.isNull());
    EXPECT_EQ(controller->current_overlay(), nullptr);
    EXPECT_EQ(controller->index(), 0);

    // Escape on the bubble does the same, on any step.
    controller->show_step(1);
    overlay = controller->current_overlay();
    // The key goes to the callout this time, and the overlay has to disappear with it. The
    // controller has outlived the first ending and can show a step again.
    QTest::keyClick(controller->current_callout(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
}

} // namespace
} // namespace orv::test
