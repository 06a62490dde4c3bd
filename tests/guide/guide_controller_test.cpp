// The first-run guide over a small host window: steps in order, the hole and
// the callout placed at the control, the button moving on, an empty guide.
#include "ui/guide/guide_controller.h"

#include "support/gui_test_base.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace orv::test
{

// Builds a host window with two buttons for a guide to point at. The buttons are children of the
// host, and guide() hands the host to the controller, so the host must outlive whatever a test
// does with either.
class GuideTest : public GuiTest
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        host = std::make_unique<QWidget>();
        host->setObjectName(QStringLiteral("host"));
        // The host stands well below the top of the screen, which leaves room for a bubble above
        // its buttons; the placement tests below expect the bubble on the side that was asked for.
        host->setGeometry(200, 300, 420, 90);
        open_button = new QPushButton(QStringLiteral("Open"), host.get());
        open_button->setObjectName(QStringLiteral("openButton"));
        open_button->setGeometry(20, 30, 100, 32);
        analyze_button = new QPushButton(QStringLiteral("Analyze"), host.get());
        analyze_button->setObjectName(QStringLiteral("analyzeButton"));
        analyze_button->setGeometry(290, 30, 110, 32);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    void TearDown() override
    {
        // The translator is installed in the application, which outlives the fixture, so it is
        // taken out here to keep its texts from reaching later tests.
        use_language(QString());
        host.reset();
        GuiTest::TearDown();
    }

    // Starts the guide and lets pending events run, so that the first step's windows have been
    // shown and laid out before a test looks at them.
    GuideController* guide(std::vector<GuideStep> steps)
    {
        auto* controller = new GuideController(std::move(steps), host.get());
        controller->start();
        QApplication::processEvents();
        return controller;
    }

    // The third value names the edge of the bubble that carries the arrow, not the side of the
    // control where the bubble goes: "bottom" puts the bubble above the control, "top" puts it
    // below.
    std::vector<GuideStep> two_steps()
    {
        return {{open_button, QStringLiteral("Open a workbook here."), QStringLiteral("bottom")},
                {analyze_button, QStringLiteral("Ask for an analysis."), QStringLiteral("top")}};
    }

    // An empty language just removes the current translator. The old one goes before the new one
    // is installed; otherwise it could still supply texts that the new one lacks. A failed
    // ASSERT_TRUE leaves this helper but not the test that called it.
    void use_language(const QString& lang)
    {
        if (translator) {
            QApplication::removeTranslator(translator.get());
            translator.reset();
        }
        if (lang.isEmpty())
            return;
        translator = std::make_unique<QTranslator>();
        ASSERT_TRUE(translator->load(QStringLiteral(ORV_PACKAGE_DIR "/resources/lang/translate_") + lang +
                                     QStringLiteral(".qm")));
        QApplication::installTranslator(translator.get());
    }

    // The screen as the user sees it: the host, the dimming and the callout.
    QImage composite(const GuideController& controller) const
    {
        // A step must be on show, since overlay and callout are used without a null check. The
        // three widgets are rendered one by one and painted from back to front at their window
        // positions, so the picture does not depend on what the real screen shows. The cast is
        // needed because grab() is not const.
        const GuideOverlay* overlay = controller.current_overlay();
        QImage image(overlay->size(), QImage::Format_ARGB32);
        image.fill(QColor(226, 232, 240));
        QPainter painter(&image);
        painter.drawPixmap(host->pos(), host->grab());
        painter.drawPixmap(overlay->pos(), const_cast<GuideOverlay*>(overlay)->grab());
        CalloutWidget* callout = controller.current_callout();
        painter.drawPixmap(callout->pos(), callout->grab());
        return image;
    }

    std::unique_ptr<QWidget> host;
    // Owned by the host; both pointers dangle once host.reset() has run.
    QPushButton* open_button = nullptr;
    QPushButton* analyze_button = nullptr;
    std::unique_ptr<QTranslator> translator;
};

TEST_F(GuideTest, StepsShowInOrderAndTheLastButtonEndsTheGuide)
{
    GuideController* controller = guide(two_steps());
    // A QPointer turns null when its object is destroyed, so the first step's windows can be
    // followed after the guide has moved on.
    QPointer<GuideOverlay> first_overlay = controller->current_overlay();
    QPointer<CalloutWidget> first_callout = controller->current_callout();
    ASSERT_TRUE(first_overlay && first_callout);
    EXPECT_EQ(controller->index(), 0);
    EXPECT_EQ(first_overlay->target(), open_button);
    EXPECT_TRUE(first_overlay->isVisible());
    EXPECT_TRUE(first_callout->isVisible());
    EXPECT_EQ(first_overlay->parentWidget(), host.get());
    EXPECT_EQ(first_callout->parentWidget(), first_overlay.data());

    click(find<QPushButton>(first_callout, QStringLiteral("guideNextButton")));
    EXPECT_EQ(controller->index(), 1);
    // The first step's windows are hidden but still read here, so the guide must not delete them
    // while the click is being handled.
    EXPECT_FALSE(first_overlay->isVisible());
    EXPECT_FALSE(first_callout->isVisible());
    ASSERT_NE(controller->current_overlay(), first_overlay.data());
    EXPECT_EQ(controller->current_overlay()->target(), analyze_button);
    EXPECT_TRUE(controller->current_callout()->isVisible());

    click(controller->current_callout()->next_button());
    // Ending at the last step leaves the index at 1 instead of moving it to 2, and right after the
    // click the controller still returns that step's windows, now hidden.
    EXPECT_EQ(controller->index(), 1);
    EXPECT_FALSE(controller->current_overlay()->isVisible());
    EXPECT_FALSE(controller->current_callout()->isVisible());
}

TEST_F(GuideTest, StartingAgainClosesTheStepOnShowAndBeginsAtTheFirst)
{
    GuideController* controller = guide(two_steps());
    controller->next_step();
    // The second step is still open when start() is called, so its overlay would stay on the
    // screen beside the new one if start() did not close it.
    QPointer<GuideOverlay> second = controller->current_overlay();
    controller->start();
    EXPECT_EQ(controller->index(), 0);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(controller->current_overlay()->target(), open_button);
}

TEST_F(GuideTest, AnEmptyGuideShowsNothing)
{
    // With no steps, start() has to stop before it reaches for the first one.
    GuideController* controller = guide({});
    EXPECT_EQ(controller->current_overlay(), nullptr);
    EXPECT_EQ(controller->current_callout(), nullptr);
    EXPECT_TRUE(host->findChildren<GuideOverlay*>().isEmpty());
    EXPECT_FALSE(controller->isVisible());
}

TEST_F(GuideTest, TheHoleIsTheControlGrownByFourPixels)
{
    GuideController* controller = guide(two_steps());
    const GuideOverlay* overlay = controller->current_overlay();
    // The hole is in the overlay's own coordinates, so the control's corner goes through global
    // ones first. A control of 100 by 32 pixels gives a hole of 108 by 40, its corner 4 pixels
    // further left and up.
    const QRect control(overlay->mapFromGlobal(open_button->mapToGlobal(QPoint(0, 0))), open_button->size());
    EXPECT_EQ(overlay->hole(), control.adjusted(-4, -4, 4, 4));
    // The overlay takes the mouse itself, so a click on the dimmed area does not fall through to
    // the host.
    EXPECT_FALSE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(overlay->windowFlags().testFlag(Qt::Tool));
}

// One side to try: the edge that carries the arrow, and whether the bubble should then lie above
// the control.
struct CalloutCase {
    const char* arrow;
    bool placed_above;
};

class CalloutPlacement : public GuideTest, public ::testing::WithParamInterface<CalloutCase>
{
};

TEST_P(CalloutPlacement, TheBubbleIsCentredOnTheControlOnTheArrowsSide)
{
    const CalloutCase& c = GetParam();
    // Built without a controller and never shown: size and position must already be settled by the
    // constructor. With no parent, its position is in screen coordinates, like corner below.
    CalloutWidget callout(QStringLiteral("Open a workbook here."), analyze_button,
                          QString::fromLatin1(c.arrow), nullptr);
    const QPoint corner = analyze_button->mapToGlobal(QPoint(0, 0));
    // The widget's height covers the bubble and the strip for the arrow.
    const int bubble_height = callout.height() - CalloutWidget::arrow_height;
    // With the control's left edge at 490 and a width of 110, the centre is 490 + 55 = 545; a
    // callout 220 wide then starts at 435.
    EXPECT_EQ(callout.x() + callout.width() / 2, corner.x() + analyze_button->width() / 2);
    // For a control from y 330 with height 32, a callout above ends at 330, its arrow strip
    // touching the control, while one below starts at 362 plus arrow_height.
    if (c.placed_above)
        EXPECT_EQ(callout.y() + callout.height(), corner.y());
    else
        EXPECT_EQ(callout.y(), corner.y() + analyze_button->height() + CalloutWidget::arrow_height);
    const QPushButton* button = callout.next_button();
    EXPECT_EQ(button->size(), QSize(60, 25));
    // A button 60 wide placed at width - 70 ends 10 pixels before the right edge, and one 25 high
    // placed at bubble_height - 25 ends level with the bubble's lower edge.
    EXPECT_EQ(button->pos(), QPoint(callout.width() - 70, bubble_height - 25));
}

INSTANTIATE_TEST_SUITE_P(Sides, CalloutPlacement,
                         ::testing::Values(CalloutCase{"bottom", true}, CalloutCase{"top", false}));

// Sizing must not depend on the arrow: both callouts hold the same text and come out equally
// large, but the one with "left" is not moved and stays at the origin, where a new widget starts.
TEST_F(GuideTest, AnArrowOfNoKnownSideLeavesTheBubbleUnplaced)
{
    CalloutWidget known(QStringLiteral("Text"), analyze_button, QStringLiteral("bottom"), nullptr);
    CalloutWidget unknown(QStringLiteral("Text"), analyze_button, QStringLiteral("left"), nullptr);
    EXPECT_EQ(unknown.size(), known.size());
    EXPECT_EQ(unknown.pos(), QPoint(0, 0));
}

TEST_F(GuideTest, ScreenshotsOfAStepInEachLanguage)
{
    // The steps file is localized: each language brings its own texts, one of
    // them long enough to wrap.
    const std::vector<std::tuple<QString, QString, QString>> languages{
        {QStringLiteral("en"), QStringLiteral("Open a workbook here."),
         QStringLiteral(
             "Ask for an analysis of the sheet: the answer appears in the chat beside the window.")},
        {QStringLiteral("zh_CN"), QStringLiteral("在这里打开工作簿。"),
         QStringLiteral("请求分析当前工作表：答案会显示在窗口旁边的聊天中，可以随时继续提问。")},
        {QStringLiteral("ja"), QStringLiteral("ここでブックを開きます。"),
         QStringLiteral(
             "シートの分析を依頼します。回答はウィンドウの横のチャットに表示され、続けて質問できます。")}};
    for (const auto& [lang, first, second] : languages) {
        // Comes before the guide is built, so that the callout's button picks up its text in this
        // language.
        use_language(lang);
        GuideController* controller = guide({{open_button, first, QStringLiteral("bottom")},
                                             {analyze_button, second, QStringLiteral("top")}});
        // "next_step" is the key that is translated; Qt returns the key itself when no translation
        // is found, so seeing it on the button would mean that the language file lacks the entry.
        EXPECT_NE(controller->current_callout()->next_button()->text(), QStringLiteral("next_step"))
            << lang.toStdString();
        // The bubble shows above the first control, its arrow pointing down at it,
        // with its button; then below the second one.
        const CalloutWidget* above = controller->current_callout();
        EXPECT_TRUE(above->isVisible() && above->next_button()->isVisible()) << lang.toStdString();
        EXPECT_EQ(above->arrow(), QStringLiteral("bottom")) << lang.toStdString();
        save_picture(composite(*controller), QStringLiteral("step_bottom_") + lang, QStringLiteral("guide"));
        controller->next_step();
        // Has to be fetched again, because next_step() replaces the callout and the earlier
        // pointer belongs to the closed step.
        const CalloutWidget* below = controller->current_callout();
        EXPECT_TRUE(below->isVisible() && below->next_button()->isVisible()) << lang.toStdString();
        EXPECT_EQ(below->arrow(), QStringLiteral("top")) << lang.toStdString();
        save_picture(composite(*controller), QStringLiteral("step_top_") + lang, QStringLiteral("guide"));
        // Closes the last step so that its windows are not left open under the next language's
        // guide.
        controller->finish();
    }
}

} // namespace orv::test
