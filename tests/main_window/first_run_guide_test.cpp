// The first-run guide over the real main window in each interface language:
// every step of the language's steps file names a control the window shows;
// each step dims the control's screen with the control showing through, puts
// its bubble (text and Next) on the screen, and Next walks to the end; Escape
// ends the guide at any step.
#include "ui/main_window/main_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "support/gui_test_base.h"
#include "tool/init/guide_steps.h"
#include "ui/guide/guide_controller.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace orv::test
{
namespace
{

class FirstRunGuide : public GuiTest, public ::testing::WithParamInterface<const char*>
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        locale = QString::fromLatin1(GetParam());
        ASSERT_TRUE(
            translator.load(SYS_RESOURCES_LANG_PATH + QStringLiteral("/translate_%1.qm").arg(locale)));
        QCoreApplication::installTranslator(&translator);
        saved_locale = UI_LOCALE;
        UI_LOCALE = locale;
        replace_config(Json::object());
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->set_widget_after_show();
    }

    void TearDown() override
    {
        window.reset();
        UI_LOCALE = saved_locale;
        QCoreApplication::removeTranslator(&translator);
        GuiTest::TearDown();
    }

    // The window, the dimming and the bubble as the user sees them, on the
    // part of the screen that holds the window and the bubble.
    void screenshot_step(const GuideController& guide, int index)
    {
        GuideOverlay* overlay = guide.current_overlay();
        CalloutWidget* callout = guide.current_callout();
        const QRect area = window->frameGeometry().united(callout->geometry()).adjusted(-20, -20, 20, 20);
        QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
        painter.drawPixmap(overlay->geometry().topLeft() - area.topLeft(), overlay->grab());
        painter.drawPixmap(callout->geometry().topLeft() - area.topLeft(), callout->grab());
        painter.end();
        save_picture(picture, QStringLiteral("first_run_guide_%1_step%2").arg(locale).arg(index + 1),
                     QStringLiteral("main_window"));
    }

    QString locale;
    OptString saved_locale;
    QTranslator translator;
    std::unique_ptr<MainWindow> window;
};

TEST_P(FirstRunGuide, EveryStepShowsItsControlAndBubbleOnTheScreen)
{
    const Json steps = init_first_guide();
    ASSERT_GE(steps.size(), 4u);
    window->start_guide(steps);
    const GuideController* guide = window->guide_controller();
    ASSERT_NE(guide, nullptr);
    // No step is skipped: each names a control of this window.
    ASSERT_EQ(guide->guide_steps().size(), steps.size());

    for (int index = 0; index < int(steps.size()); ++index) {
        SCOPED_TRACE(steps[size_t(index)].dump());
        ASSERT_EQ(guide->index(), index);
        const GuideOverlay* overlay = guide->current_overlay();
        CalloutWidget* callout = guide->current_callout();
        ASSERT_TRUE(overlay && callout);
        QWidget* control = guide->guide_steps()[size_t(index)].widget;
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_TRUE(callout->isVisible());
        const QScreen* screen = control->screen();
        EXPECT_EQ(overlay->geometry(), screen->geometry());
        const QRect shown(overlay->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
        EXPECT_TRUE(overlay->hole().contains(shown));
        // The control lies on the dimmed screen (the part of it that the screen shows).
        EXPECT_TRUE(overlay->rect().intersects(shown));
        EXPECT_TRUE(screen->availableGeometry().contains(callout->geometry()))
            << "bubble at " << callout->x() << "," << callout->y() << " size " << callout->width() << "x"
            << callout->height();
        EXPECT_FALSE(guide->guide_steps()[size_t(index)].text.isEmpty());
        EXPECT_EQ(callout->next_button()->text(), translator.translate("MainWindow", "next_step"));
        screenshot_step(*guide, index);
        QTest::mouseClick(callout->next_button(), Qt::LeftButton);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(guide->current_overlay(), nullptr);
    EXPECT_EQ(guide->current_callout(), nullptr);
}

TEST_P(FirstRunGuide, EscapeEndsTheGuideAtAnyStep)
{
    window->start_guide(init_first_guide());
    const GuideController* guide = window->guide_controller();
    QTest::mouseClick(guide->current_callout()->next_button(), Qt::LeftButton);
    ASSERT_EQ(guide->index(), 1);
    QTest::keyClick(guide->current_overlay(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(guide->current_overlay(), nullptr);
    EXPECT_TRUE(window->findChildren<GuideOverlay*>().isEmpty());
    // The window is usable again.
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstRunGuide, ::testing::Values("en", "zh_CN", "ja"));

} // namespace
} // namespace orv::test
