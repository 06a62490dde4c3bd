// The update window: sizes from the screen, its two states, the choice it
// reports (a system close counts as "later") and screenshots.
#include "onboarding_fixture.h"

#include "data/window_object/messages.h"
#include "ui/onboarding/update_window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

namespace orv::test
{
namespace
{

// One row of the size table: a screen and the sizes expected for it. Each row holds finished
// numbers, not a formula, so a change to the scaling shows up as a concrete pixel difference. The
// progress bar width and the notes height have no column here; the test checks those against the
// computed metrics instead.
struct SizeCase {
    // Becomes the suffix of the generated test name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    QSize screen;
    QSize window;
    int font_px;
    int version_font_px;
    int margin;
    int button_height;
};

class UpdateWindowSize : public testing::TestWithParam<SizeCase>
{
};

// Checks the sizes twice: first the plain calculation against the table, then a real window built
// for the same screen. A window that ignored the metrics would pass the first half and fail the
// second.
TEST_P(UpdateWindowSize, FollowsTheScreen)
{
    const SizeCase& c = GetParam();
    const UpdateWindowMetrics m = update_window_metrics(c.screen);
    EXPECT_EQ(m.window, c.window);
    EXPECT_EQ(m.font_px, c.font_px);
    EXPECT_EQ(m.version_font_px, c.version_font_px);
    EXPECT_EQ(m.margin, c.margin);
    EXPECT_EQ(m.button_height, c.button_height);

    // The screen size is handed in, so the result does not depend on the display of the machine
    // running the test. The window is measured without being shown, so its geometry must be
    // complete once the constructor returns.
    UpdateWindow window(QStringLiteral("0.8.7"), QStringLiteral("0.8.8"), QStringLiteral("notes"), false,
                        c.screen);
    EXPECT_EQ(window.size(), c.window);
    // Centring uses integer division: for the Laptop row x is (1366 - 284) / 2 = 541 and y is (768
    // - 213) / 2 = 277, with the half pixel dropped.
    EXPECT_EQ(window.pos(),
              QPoint((c.screen.width() - c.window.width()) / 2, (c.screen.height() - c.window.height()) / 2));
    EXPECT_EQ(window.update_button->height(), c.button_height);
    EXPECT_EQ(window.progress_bar->width(), m.progress_width);
    EXPECT_EQ(window.findChild<QTextEdit*>(QStringLiteral("notes_box"))->height(), m.notes_height);
}

// The expected numbers fit a scale that is the smaller of width / 1920 and height / 1080, with
// fractions dropped. Qhd scales by 1.33, so a margin of 20 becomes 26.67 and then 26. Wide has
// twice the reference width but the same height, so its scale stays 1 and its row equals FullHd.
INSTANTIATE_TEST_SUITE_P(Screens, UpdateWindowSize,
                         testing::Values(SizeCase{"FullHd", {1920, 1080}, {400, 300}, 12, 13, 20, 30},
                                         SizeCase{"Qhd", {2560, 1440}, {533, 400}, 16, 17, 26, 40},
                                         SizeCase{"Laptop", {1366, 768}, {284, 213}, 8, 9, 14, 21},
                                         SizeCase{"Wide", {3840, 1080}, {400, 300}, 12, 13, 20, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

class UpdateWindowTest : public OnboardingFixture
{
  protected:
    // Looks the text up at the moment of the call, so the expected wording follows the language in
    // force. Call it after use_language, not before.
    static QString update_text(const char* key)
    {
        return Messages::get_text(QStringLiteral("UpdateWindow"), QString::fromLatin1(key));
    }

    // The two buttons, which take a press while the update is only offered.
    static void expect_offer(UpdateWindow* window, bool pressable)
    {
        // Both captions are expected in either state; just the enabled flag follows pressable. A
        // forced window hides its later button, so this helper does not describe that case.
        auto* update = find<QPushButton>(window, QStringLiteral("update_button"));
        auto* later = find<QPushButton>(window, QStringLiteral("later_button"));
        EXPECT_TRUE(shows(update, update_text("update_now")));
        EXPECT_TRUE(shows(later, update_text("update_later")));
        EXPECT_EQ(update->isEnabled(), pressable);
        EXPECT_EQ(later->isEnabled(), pressable);
    }

    // The caller owns the window. The notes carry markup on purpose, so that a test can tell plain
    // text from rendered HTML.
    std::unique_ptr<UpdateWindow> make(bool force = false)
    {
        auto window = std::make_unique<UpdateWindow>(QStringLiteral("0.8.7"), QStringLiteral("0.8.8"),
                                                     QStringLiteral("<b>Faster</b> start-up"), force,
                                                     QSize(1920, 1080));
        // A child widget reports isVisible() as true only while its parents are shown, so the
        // visibility checks need the window on screen first.
        window->show();
        return window;
    }
};

TEST_F(UpdateWindowTest, PromptOffersBothButtonsAndShowsNotesAsPlainText)
{
    const auto window = make();
    EXPECT_TRUE(window->update_button->isEnabled());
    EXPECT_TRUE(window->later_button->isVisible());
    EXPECT_FALSE(window->progress_bar->isVisible());
    EXPECT_TRUE(window->status_label->text().isEmpty());
    // Had the notes been read as HTML, the tags would be gone and this would return "Faster
    // start-up".
    EXPECT_EQ(window->findChild<QTextEdit*>(QStringLiteral("notes_box"))->toPlainText(),
              QStringLiteral("<b>Faster</b> start-up"));
}

// With force set, the window must reach the progress state from construction alone: no button is
// pressed here and start_update is not called.
TEST_F(UpdateWindowTest, ForcedUpdateOpensInItsProgressState)
{
    const auto window = make(true);
    EXPECT_TRUE(window->in_progress());
    EXPECT_FALSE(window->later_button->isVisible());
    EXPECT_FALSE(window->update_button->isEnabled());
    EXPECT_TRUE(window->progress_bar->isVisible());
    EXPECT_EQ(window->progress_bar->value(), 0);
    // The only button fills the row.
    EXPECT_GT(window->update_button->width(), window->width() / 2);
}

TEST_F(UpdateWindowTest, UpdateNowReportsFromTheProgressState)
{
    const auto window = make();
    bool checked = false;
    // The slot runs inside the emit, so it samples the window exactly as a receiver sees it. This
    // fixes the order: switch to the progress state first, then report.
    QObject::connect(window.get(), &UpdateWindow::update_now_clicked, window.get(), [&] {
        checked = !window->update_button->isEnabled() && !window->later_button->isEnabled() &&
                  window->progress_bar->isVisible() && window->progress_bar->value() == 0 &&
                  window->isVisible();
    });
    window->update_button->click();
    // Still false if the signal did not arrive, so this one check covers both a missing signal and
    // a wrong state.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UpdateWindowTest, LaterReportsWhileShownThenCloses)
{
    const auto window = make();
    QSignalSpy later(window.get(), &UpdateWindow::update_later_clicked);
    bool shown_at_signal = false;
    QObject::connect(window.get(), &UpdateWindow::update_later_clicked, window.get(),
                     [&] { shown_at_signal = window->isVisible(); });
    window->later_button->click();
    // Closing an offered window counts as "later" by itself, so the close that follows the press
    // must not report a second time.
    EXPECT_EQ(later.count(), 1);
    EXPECT_TRUE(shown_at_signal);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UpdateWindowTest, SystemCloseOfThePromptCountsAsLaterAndEndsTheWait)
{
    const auto window = make();
    QSignalSpy later(window.get(), &UpdateWindow::update_later_clicked);
    // Plays the part of a caller that blocks until the user has chosen.
    QEventLoop wait;
    QObject::connect(window.get(), &UpdateWindow::update_later_clicked, &wait, &QEventLoop::quit);
    // The zero delay puts the close inside wait.exec(). A quit that came before the loop was
    // running would be lost.
    QTimer::singleShot(0, window.get(), [&] { window->close(); });
    // Keeps a missing signal from hanging the test: the loop then ends with 1, while quit ends it
    // with 0.
    QTimer::singleShot(5000, &wait, [&] { wait.exit(1); });
    EXPECT_EQ(wait.exec(), 0);
    EXPECT_EQ(later.count(), 1);
}

TEST_F(UpdateWindowTest, ClosingDuringTheUpdateReportsNoChoice)
{
    const auto window = make();
    window->update_button->click();
    // The spy starts after the press, so it counts just what loading, completing and closing send
    // out. update_complete closes the window itself, and that close must not be taken for "later".
    QSignalSpy later(window.get(), &UpdateWindow::update_later_clicked);
    window->update_loading(QStringLiteral("downloading"));
    window->update_complete();
    EXPECT_EQ(window->progress_bar->value(), 100);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(later.count(), 0);
}

TEST_F(UpdateWindowTest, StatusKeysAreTranslatedAndScreenshotsInEachLanguage)
{
    for (const char* lang : {"en", "zh_CN", "ja"}) {
        use_language(QString::fromLatin1(lang));
        for (const bool progress : {false, true}) {
            // Built after the language switch, so that its texts are made in that language.
            const auto window = make();
            if (progress) {
                window->start_update();
                window->update_progress(50);
                window->update_loading(QStringLiteral("updating"));
                // The status is passed as a key; seeing the key itself in the label would mean
                // that it was not looked up.
                EXPECT_NE(window->status_label->text(), QStringLiteral("updating"));
            }
            // A brace left in the label would be a placeholder that was not filled with a version
            // number.
            EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("version_label"))
                             ->text()
                             .contains(QLatin1Char('{')));
            save_screenshot(shown(window.get()),
                            QStringLiteral("update_window_%1_%2")
                                .arg(QLatin1String(lang),
                                     progress ? QStringLiteral("progress") : QStringLiteral("prompt")));
            EXPECT_TRUE(find<QLabel>(window.get(), QStringLiteral("version_label"))
                            ->text()
                            .contains(QStringLiteral("0.8.8")));
            expect_offer(window.get(), !progress);
            auto* bar = find<QProgressBar>(window.get(), QStringLiteral("progress_bar"));
            EXPECT_EQ(bar->isVisible(), progress);
            if (progress) {
                EXPECT_EQ(bar->value(), 50);
                EXPECT_TRUE(shows(find<QLabel>(window.get(), QStringLiteral("status_label")),
                                  update_text("updating")));
            }
        }
    }
    use_language({});
    // One more window for a larger screen, so that the screenshots also cover the scaled layout.
    const auto scaled = std::make_unique<UpdateWindow>(QStringLiteral("0.8.7"), QStringLiteral("0.8.8"),
                                                       QStringLiteral("notes"), false, QSize(2560, 1440));
    save_screenshot(shown(scaled.get()), QStringLiteral("update_window_2560x1440_keys"));
    expect_offer(scaled.get(), true);
}

} // namespace
} // namespace orv::test
