/*
 * Steps a status bar's progress by calling its tick handler directly, so each value is exact and
 * nothing waits for real time. A report gives a text, a share in percent and an estimate in
 * milliseconds; the share is added to the current value, and the bar counts in hundredths of a
 * percent, so full is 10000. The tests follow reports through filling, holding and the delayed
 * reset to 0, including reports that arrive in between.
 */
#include "ui/main_window/status_progress.h"

#include "data/window_object/messages.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <gtest/gtest.h>

namespace orv::test
{

class StatusProgressTest : public ::testing::Test
{
  protected:
    // 100 ms ticks, 60 s as the longest estimate; the ticks are driven by hand.
    QWidget owner;
    // Takes the address of owner, which is declared first and so is destroyed after it.
    StatusProgress status{&owner, 1.0, 9.0, 100, 60000};

    // One call stands for 100 ms, so ten ticks are one second of an estimate.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            status.trigger_status_progress();
    }
};

TEST_F(StatusProgressTest, TheBarFillsOverItsEstimateThenHoldsAndResets)
{
    // 10000 units over 2000 ms are 20 ticks of 500 each: 5000 after ten ticks, 10000 after twenty.
    status.update_status_progress(QStringLiteral("Working"), 100, 2000);
    EXPECT_TRUE(status.status_timer.isActive());
    tick(10);
    EXPECT_EQ(status.progress_bar->value(), 5000);
    EXPECT_EQ(status.status_label->text(), QStringLiteral("Working..."));
    tick(10);
    EXPECT_EQ(status.progress_bar->value(), 10000);
    EXPECT_FALSE(status.status_timer.isActive());
    EXPECT_TRUE(status.reset_timer->isActive());
    EXPECT_EQ(status.reset_timer->interval(), 2000);
    // The delayed reset is cancelled and then carried out by hand, which avoids the two-second
    // wait.
    status.reset_timer->stop();
    status.reset_status_progress();
    EXPECT_EQ(status.progress_bar->value(), 0);
    EXPECT_FALSE(status.progress_bar->isTextVisible());
    EXPECT_EQ(status.status_label->text(), Messages::get_message(QStringLiteral("status_ready")));
}

TEST_F(StatusProgressTest, ALaterReportContinuesFromTheCurrentValue)
{
    status.update_status_progress(QStringLiteral("Connecting"), 80, 2000);
    tick(20);
    EXPECT_EQ(status.progress_bar->value(), 8000);
    EXPECT_FALSE(status.status_timer.isActive()); // holding
    // 100 percent over 200 ms is two ticks of 5000. From 8000 the first tick would give 13000, so
    // it is capped at 10000 and the bar is full one tick early.
    status.update_status_progress(QStringLiteral("Done"), 100, 200);
    tick(1);
    EXPECT_EQ(status.progress_bar->value(), 10000);
    EXPECT_TRUE(status.reset_timer->isActive());
}

TEST_F(StatusProgressTest, AnImmediateReportAndAMissingEstimate)
{
    // An estimate of 0 sets the bar at once, starts no timer and leaves the text without dots.
    status.update_status_progress(QStringLiteral("Now"), 30, 0);
    EXPECT_EQ(status.progress_bar->value(), 3000);
    EXPECT_EQ(status.status_label->text(), QStringLiteral("Now"));
    EXPECT_FALSE(status.status_timer.isActive());
    // Past the end: the bar keeps its value.
    status.update_status_progress(QStringLiteral("Too much"), 80, 0);
    // 3000 plus 8000 would be 11000, beyond the bar's end at 10000.
    EXPECT_EQ(status.progress_bar->value(), 3000);
    // No estimate: the longest one, 600 ticks for 60 percent.
    status.update_status_progress(QStringLiteral("Slow"), 60, -1);
    // Each tick adds 6000 / 600 = 10, so 300 ticks lift the bar from 3000 to 6000. Half the share
    // is still to come, which is why the timer keeps running.
    tick(300);
    EXPECT_EQ(status.progress_bar->value(), 6000);
    EXPECT_TRUE(status.status_timer.isActive());
}

TEST_F(StatusProgressTest, ADueResetIsDoneBeforeTheNextReport)
{
    status.update_status_progress(QStringLiteral("All"), 100, 100);
    tick(1);
    ASSERT_TRUE(status.reset_timer->isActive());
    // The waiting reset is carried out first, so 10 percent counts from 0 and gives 1000. Added to
    // the full bar it would pass the end and be dropped.
    status.update_status_progress(QStringLiteral("Again"), 10, 0);
    EXPECT_FALSE(status.reset_timer->isActive());
    EXPECT_EQ(status.progress_bar->value(), 1000);
}

} // namespace orv::test
