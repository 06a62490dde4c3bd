// The workbook's window on the macOS back end: caption matching, the window
// search among the windows there are, bringing the engine forward through the
// script program, the window list climb to parent processes, and cell points
// kept on the screen.
#include "excel_mac/mac_fixture.h"

#include "app_config/environment.h"
#include "platform/osascript/scripts.h"
#include "support/xvfb_display.h"

#include <QElapsedTimer>
#include <QProcess>

#include <unistd.h>

namespace orv::test
{
namespace
{

struct CaptionCase {
    const char* caption;
    const char* workbook;
    bool matches;
};

// Needs no engine: caption_matches() is called with plain strings, so this suite does not derive
// from the handler fixture.
class CaptionMatching : public ::testing::TestWithParam<CaptionCase>
{
};

TEST_P(CaptionMatching, ComparesExactlyWithTheNameAndItsBase)
{
    const CaptionCase& c = GetParam();
    EXPECT_EQ(caption_matches(QString::fromUtf8(c.caption), QString::fromUtf8(c.workbook)), c.matches)
        << c.caption << " / " << c.workbook;
}

// Only the last suffix counts as the extension: Data.2024.xlsx matches "Data.2024" but not "Data".
// A difference in case, a trailing space or another extension each breaks the match, and a name
// without an extension, such as Book1, matches itself.
INSTANTIATE_TEST_SUITE_P(Captions, CaptionMatching,
                         ::testing::Values(CaptionCase{"Report", "Report.xlsx", true},
                                           CaptionCase{"Report.xlsx", "Report.xlsx", true},
                                           CaptionCase{"report", "Report.xlsx", false},
                                           CaptionCase{"REPORT.XLSX", "Report.xlsx", false},
                                           CaptionCase{"Report.xls", "Report.xlsx", false},
                                           CaptionCase{"Report ", "Report.xlsx", false},
                                           CaptionCase{"Data.2024", "Data.2024.xlsx", true},
                                           CaptionCase{"Data", "Data.2024.xlsx", false},
                                           CaptionCase{"Book1", "Book1", true}));

using WindowSearch = MacHandlerTest;

TEST_F(WindowSearch, FindsTheWorkbooksWindowAndStillFrontsItWhenItIsPastTheTwentieth)
{
    auto h = handler(QStringLiteral("SalesRep.xlsx"));
    EXPECT_EQ(h->init_window(), Json("SalesRep.xlsx"));
    ASSERT_TRUE(h->window());
    EXPECT_EQ(h->window()->caption(), QStringLiteral("SalesRep.xlsx"));
    EXPECT_EQ(scripts_run(), QStringList{osa::frontmost_script()});

    // Later workbooks come first in activation order: 21 of them push the
    // handler's window past the twenty windows the search looks at.
    for (int i = 0; i < 21; ++i)
        engine().workbooks().add();
    // The same rectangle or another: the search does not depend on it.
    EXPECT_EQ(h->init_window(QRect(5, 5, 640, 480)), Json());
    // A failed search also clears the window found earlier, so window() does not go on pointing at
    // a stale match.
    EXPECT_FALSE(h->window());
    // One script ran for each init_window() call: the second search found no window and still
    // tried to bring the engine forward.
    EXPECT_EQ(scripts_run().size(), 2);
}

TEST_F(WindowSearch, LooksOnlyAtTheWindowsThereAre)
{
    auto h = handler();
    engine().workbooks().add();
    // Two windows, fewer than twenty: no index past the last is asked for.
    EXPECT_NO_THROW(h->init_window());
    // The handler's own workbook was opened first, so its window comes second, behind the one just
    // added.
    EXPECT_TRUE(h->window());
}

struct FrontCase {
    const char* label;
    enum { EnginePid, OtherPid, Text } answer;
    int status;
    bool hang;
    bool result;
    bool asks_to_front;
};

class BringToFront : public MacHandlerTest, public ::testing::WithParamInterface<FrontCase>
{
};

TEST_P(BringToFront, AnswersAndAsksAsTheFrontmostQueryTells)
{
    const FrontCase& c = GetParam();
    auto h = handler();
    const qint64 pid = engine().processId();
    const QString out = c.answer == FrontCase::EnginePid  ? QString::number(pid)
                        : c.answer == FrontCase::OtherPid ? QString::number(getpid())
                                                          : QStringLiteral("frontmost");
    use_script_program(out, c.status, c.hang);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(h->bring_to_front(), c.result);
    // The configured wait is 1.5 s: a hanging script is ended soon after.
    EXPECT_LT(timer.elapsed(), 6000);
    QStringList expected{osa::frontmost_script()};
    if (c.asks_to_front)
        expected << osa::set_frontmost_script(pid);
    EXPECT_EQ(scripts_run(), expected);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, BringToFront,
    ::testing::Values(FrontCase{"engine_frontmost", FrontCase::EnginePid, 0, false, true, false},
                      FrontCase{"other_frontmost", FrontCase::OtherPid, 0, false, true, true},
                      FrontCase{"query_failed", FrontCase::EnginePid, 1, false, false, false},
                      FrontCase{"query_hangs", FrontCase::EnginePid, 0, true, false, false},
                      FrontCase{"no_number", FrontCase::Text, 0, false, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

class WindowList : public MacHandlerTest
{
  protected:
    void SetUp() override
    {
        MacHandlerTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test here looks for
        // windows without the display.
        ASSERT_TRUE(use_xvfb_display());
    }
};

TEST_F(WindowList, ClimbsFromAProcessToTheAncestorThatOwnsAWindow)
{
    auto h = handler();
    // The window is registered under the test process's own id. The sleep started next has no
    // window, so a search from its id must climb one step to find this one.
    TestXWindow window(getpid(), QStringLiteral("Test window"), QRect(123, 45, 300, 200));
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("20")});
    ASSERT_TRUE(child.waitForStarted());
    EXPECT_EQ(h->get_window_property(QStringLiteral("position"), child.processId()), QPoint(123, 45));
    // The engine is this test's child too: its own window search climbs here.
    EXPECT_EQ(h->get_window_property(), QPoint(123, 45));
    // The position is read afresh on each call: after the move the same handler has to report the
    // new place.
    window.move(700, 300);
    EXPECT_EQ(h->get_window_property(), QPoint(700, 300));
    // Asking for the size gives the origin even though a window is there, and so does a process id
    // from which no window can be reached; neither is an error.
    EXPECT_EQ(h->get_window_property(QStringLiteral("size")), QPoint(0, 0));
    EXPECT_EQ(h->get_window_property(QStringLiteral("position"), 3999003), QPoint(0, 0));
    // The child is ended and waited for here, since a QProcess should not be destroyed while its
    // process runs.
    child.kill();
    child.waitForFinished();
}

// The two calls differ when there is no window: get_window_property() answers (0, 0), which a
// caller cannot tell from a window at the origin, while get_excel_window_position() throws.
TEST_F(WindowList, NoWindowUpTheChainGivesTheOrigin)
{
    auto h = handler();
    EXPECT_EQ(h->get_window_property(), QPoint(0, 0));
    EXPECT_THROW(h->get_excel_window_position(), std::runtime_error);
}

struct ClampCase {
    int width;
    int height;
    double x;
    double y;
    QPoint expected;
};

class CellPoint : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(CellPoint, StaysOnTheScreenOrGoesToItsCentre)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(clamp_to_screen(c.x, c.y, c.width, c.height), c.expected);
}

// The far edges are inclusive: (1440, 900) stays on a 1440 by 900 screen. One coordinate outside
// sends both to the centre, so (1500, 300) becomes (720, 450). The range is tested before
// rounding, as -0.5 would otherwise be cut to 0 and pass. Halves are whole numbers, 1367 / 2
// giving 683, and points inside are truncated, 100.7 to 100.
INSTANTIATE_TEST_SUITE_P(Screens, CellPoint,
                         ::testing::Values(ClampCase{1440, 900, 1500, 300, QPoint(720, 450)},
                                           ClampCase{1440, 900, 1440, 900, QPoint(1440, 900)},
                                           ClampCase{1440, 900, -1, 300, QPoint(720, 450)},
                                           ClampCase{1440, 900, 300, -0.5, QPoint(720, 450)},
                                           ClampCase{1367, 767, 2000, 10, QPoint(683, 383)},
                                           ClampCase{1920, 1080, 100.7, 200.9, QPoint(100, 200)},
                                           ClampCase{3840, 2160, 3000.2, 2000.8, QPoint(3000, 2000)}));

using CellPosition = MacHandlerTest;

TEST_F(CellPosition, IgnoresTheWindowLeftItIsGiven)
{
    auto h = handler();
    SCREEN_WIDTH = 1920;
    SCREEN_HEIGHT = 1080;
    const xl::Range cell = h->current_sheet().range(QStringLiteral("B2"));
    const QPoint first = h->get_cell_position(cell, 0, 10);
    // Changing the given left edge from 0 to 999 must not move the point.
    EXPECT_EQ(h->get_cell_position(cell, 999, 10), first);
    const double left = osa::WorkbookObject(h->workbook()).windows(0).left_position();
    // The left edge comes from the workbook's first window instead, while the given top of 10 is
    // used as it is. The point is the cell's lower right corner plus the fixed bar sizes, and the
    // whole sum is truncated once; truncating each part could come out lower.
    EXPECT_EQ(first.x(),
              static_cast<int>(left + cell.left() + cell.width() + ExcelMacHandler::EXCEL_LEFTBAR_WIDTH));
    EXPECT_EQ(first.y(),
              static_cast<int>(10 + cell.top() + cell.height() + ExcelMacHandler::EXCEL_MENU_HEIGHT));
    // The screen size is shared by the whole process, so it is cleared again for the tests that
    // follow.
    SCREEN_WIDTH.reset();
    SCREEN_HEIGHT.reset();
}

} // namespace
} // namespace orv::test
