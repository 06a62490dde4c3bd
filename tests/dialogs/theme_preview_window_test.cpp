// The theme gallery: its cards, pictures and large preview, the run of a
// pressed theme (what the orchestrator receives, the busy cursor, the way
// back, also after a failure) and screenshots of both galleries.
#include "ui/dialogs/theme_preview_window.h"

#include "controller/window_ops/operation_handler.h"
#include "dialogs/dialog_test_support.h"
#include "support/gui_test_base.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orv
{
namespace
{

// The table comes from the source tree, so the screenshots show the real themes. If the file does
// not open, the text is empty and the parse throws, which ends the test after the message with the
// file name.
Json read_themes(const char* file)
{
    QFile source(test::source_pic_dir() + QStringLiteral("/../format/themes/") + QString::fromLatin1(file));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << file;
    return Json::parse(source.readAll().toStdString());
}

// A small table picture in the theme's colours, as the preview tool would draw it.
void write_preview(const QString& path, QColor header, QColor band)
{
    // Five rows of 40 pixels: the header at 0, then bands on rows 2 and 4, at y 80 and 160. The
    // grid lines fall at x 160, 320 and 480.
    QImage image(640, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 640, 40, header);
    for (int row = 1; row < 5; ++row)
        if (row % 2 == 0)
            painter.fillRect(0, row * 40, 640, 40, band);
    painter.setPen(QColor(200, 200, 200));
    for (int x = 160; x < 640; x += 160)
        painter.drawLine(x, 0, x, 200);
    for (int y = 40; y < 200; y += 40)
        painter.drawLine(0, y, 640, y);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Sans"), 16, QFont::Bold));
    painter.drawText(QRect(0, 0, 640, 40), Qt::AlignCenter, QStringLiteral("Region   Month   Sales   Share"));
    // Painting has to be finished before the image is saved.
    painter.end();
    // Saving does not create folders, and the tests hand in picture folders that do not exist yet.
    // A failed ASSERT here leaves just this helper; the calling test goes on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(image.save(path));
}

// The theme table of `categories`, themes t0, t1, ... ("" = no category).
Json table_of(const std::vector<const char*>& categories)
{
    // Themes are added in the order of the list, which the grouping of neighbours depends on. An
    // empty string leaves the "category" key out altogether instead of storing an empty value.
    Json themes = Json::object();
    for (size_t i = 0; i < categories.size(); ++i) {
        Json record{{"desc", "theme " + std::to_string(i)}};
        if (*categories[i])
            record["category"] = categories[i];
        themes["t" + std::to_string(i)] = record;
    }
    return themes;
}

// Finds a tile by its "theme" property, which pictures and plain tiles both carry. It throws
// instead of returning null, so a missing tile fails the test with its name and not with a crash
// at the caller.
QLabel* tile_of(const QWidget* gallery, const QString& theme)
{
    for (QLabel* label : gallery->findChildren<QLabel*>())
        if (label->property("theme").toString() == theme)
            return label;
    throw std::runtime_error("no tile for theme " + theme.toStdString());
}

// Without an override cursor the arrow stands in, so callers can compare shapes without a null
// check.
Qt::CursorShape override_shape()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
}

// Builds galleries above a visible main window and records what their runner receives. Tests steer
// a run through during_run and fail, which the runner reads at the time of the call, so both can
// change between two runs of the same gallery.
class ThemeGalleryTest : public test::GuiTest
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        main_window.setGeometry(120, 40, 1080, 160);
        main_window.show();
        // Just a path: the folder appears when write_preview first saves into it, so a test that
        // writes no picture works with a missing folder.
        pic = QDir(format.path()).filePath(QStringLiteral("pic"));
    }

    void TearDown() override
    {
        // Override cursors form a stack shared by the whole application. After the check the rest
        // is popped, so that a cursor left by one test does not make the following ones fail as
        // well.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a busy cursor was left behind";
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        GuiTest::TearDown();
    }

    // With record set to false the gallery gets no runner at all; the test then installs its own
    // or checks the run without one.
    std::unique_ptr<ThemePreviewWindow> gallery(const QString& action, const Json& themes,
                                                const QString& folder, bool record = true)
    {
        auto window = std::make_unique<ThemePreviewWindow>(action, themes, folder, 1060, 596);
        window->set_parent_window(&main_window);
        if (record)
            window->set_operation_runner(
                [this, gallery = window.get()](const Json& operation, const Json& kwargs) {
                    // Recorded before the hook and the throw, so a failing run is counted too,
                    // with the visibility and cursor found on entry.
                    runs.push_back({operation, kwargs, gallery->isVisible(), override_shape()});
                    if (during_run)
                        during_run(*gallery);
                    if (fail)
                        throw std::runtime_error("the engine went away");
                });
        return window;
    }

    // Presses the theme's tile and waits until the gallery is back at rest.
    static void run(ThemePreviewWindow& window, const QString& theme, Qt::MouseButton button = Qt::LeftButton)
    {
        // The busy cursor must be there as soon as the press returns, before any waiting. The wait
        // then keeps the event loop going until the run is over, for 15 seconds at the longest.
        test::press(tile_of(&window, theme), button);
        EXPECT_EQ(override_shape(), Qt::BusyCursor);
        ASSERT_TRUE(test::wait_until([&] { return !window.run_active(); }, 15000));
    }

    // One call of the runner, with the state of the screen at that moment; looking after the run
    // would show the gallery already back.
    struct Run {
        Json operation;
        Json kwargs;
        bool gallery_visible;
        Qt::CursorShape cursor;
    };

    QWidget main_window;
    QTemporaryDir format;
    QString pic;
    std::vector<Run> runs;
    // Called inside the runner, while the run is still active; empty means nothing extra happens.
    std::function<void(ThemePreviewWindow&)> during_run;
    bool fail = false;
};

// Input and expected layout of one grouping; the name also becomes part of the test's name, so it
// may hold just letters, digits and underscores.
struct GroupingCase {
    const char* name;
    std::vector<const char*> categories;
    // Per card: grid row, column, themes, caption.
    struct Card {
        int row;
        int col;
        QStringList themes;
        QString caption;
    };
    std::vector<Card> cards;
};

class ThemeGalleryCards : public ThemeGalleryTest, public testing::WithParamInterface<GroupingCase>
{
};

TEST_P(ThemeGalleryCards, FollowRunsOfCategoriesThreeToARow)
{
    // No pictures are written, so the cards consist of plain tiles, and the sizes checked below
    // hold without any picture.
    const GroupingCase& c = GetParam();
    const auto window = gallery(QStringLiteral("beautify_table"), table_of(c.categories), pic);
    auto* grid = static_cast<QGridLayout*>(test::find<QWidget>(window.get(), "themeGrid")->layout());
    // The children come in the order they were added, so cards[i] is compared with the i-th
    // expected card. The size check must stop the test, since the loop indexes both lists.
    const QList<QWidget*> cards = window->findChildren<QWidget*>(QStringLiteral("themeCard"));
    ASSERT_EQ(cards.size(), static_cast<qsizetype>(c.cards.size()));
    for (size_t i = 0; i < c.cards.size(); ++i) {
        int row = -1, col = -1, row_span = 0, col_span = 0;
        grid->getItemPosition(grid->indexOf(cards[i]), &row, &col, &row_span, &col_span);
        EXPECT_EQ(row, c.cards[i].row) << c.name << " card " << i;
        EXPECT_EQ(col, c.cards[i].col) << c.name << " card " << i;
        QStringList themes;
        // Captions are labels too; the "theme" property tells the tiles from them.
        for (const QLabel* label : cards[i]->findChildren<QLabel*>())
            if (label->property("theme").isValid())
                themes << label->property("theme").toString();
        EXPECT_EQ(themes, c.cards[i].themes) << c.name << " card " << i;
        EXPECT_EQ(test::find<QLabel>(cards[i], "themeCaption")->text(), c.cards[i].caption) << c.name;
        // 1060 x 596: cards of 333 x 163, slots of 323 x 41.
        EXPECT_EQ(cards[i]->size(), QSize(333, 163));
        for (const QWidget* slot : cards[i]->findChildren<QWidget*>(QStringLiteral("themeSlot")))
            EXPECT_EQ(slot->size(), QSize(323, 41));
    }
}

// A card takes neighbours of the same category, so A A B A gives three cards and the second A is
// not joined to the first. A theme without a category goes to the card that follows: in X, none, Y
// the middle one lands under Y. Card i sits at row i / 3 and column i % 3, so the seventh, i = 6,
// opens row 2.
INSTANTIATE_TEST_SUITE_P(
    ThemeGallery, ThemeGalleryCards,
    testing::Values(
        GroupingCase{"runs",
                     {"A", "A", "B", "A"},
                     {{0, 0, {"t0", "t1"}, "A"}, {0, 1, {"t2"}, "B"}, {0, 2, {"t3"}, "A"}}},
        GroupingCase{"noneFirst", {"", "X", "Y"}, {{0, 0, {"t0", "t1"}, "X"}, {0, 1, {"t2"}, "Y"}}},
        GroupingCase{"noneBetween", {"X", "", "Y"}, {{0, 0, {"t0"}, "X"}, {0, 1, {"t1", "t2"}, "Y"}}},
        GroupingCase{"sevenRuns",
                     {"a", "b", "c", "d", "e", "f", "g"},
                     {{0, 0, {"t0"}, "a"},
                      {0, 1, {"t1"}, "b"},
                      {0, 2, {"t2"}, "c"},
                      {1, 0, {"t3"}, "d"},
                      {1, 1, {"t4"}, "e"},
                      {1, 2, {"t5"}, "f"},
                      {2, 0, {"t6"}, "g"}}},
        GroupingCase{"empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemeGalleryTest, PicturesShowWhereTheyAreSafeAndReadable)
{
    write_preview(pic + "/t0.png", QColor(60, 120, 180), QColor(232, 240, 250));
    // Beside the folder, where a theme name with ".." would reach it.
    write_preview(format.path() + "/t1.png", Qt::red, Qt::red);
    QFile broken(pic + "/t2.png");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    Json themes = table_of({"A", "A", "A", "B"});
    // Joined to the folder unchecked, this name would lead to the red picture written above, which
    // exists and is readable. A plain tile therefore shows that the name was refused, not that the
    // file was missing.
    themes["../t1"] = {{"category", "B"}, {"desc", "sneaky"}};
    const auto window = gallery(QStringLiteral("beautify_table"), themes, pic);

    // The closing slash matters: without it a neighbour such as "pic2" would pass as being inside
    // "pic".
    const QString root = QDir(pic).absolutePath() + QLatin1Char('/');
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString path = label->property("previewPath").toString();
        if (!path.isEmpty()) {
            EXPECT_TRUE(path.startsWith(root)) << path.toStdString();
        }
    }
    EXPECT_EQ(tile_of(window.get(), "t0")->objectName(), QStringLiteral("themePicture"));
    // 640 x 200 scaled to the slot width of 323 is about 101 high, so the slot's 41 rows cut it.
    EXPECT_EQ(tile_of(window.get(), "t0")->pixmap().size(), QSize(323, 41));
    // No picture, a broken one, or an unsafe name: a plain tile naming the theme.
    for (const char* theme : {"t1", "t2", "t3", "../t1"}) {
        QLabel* tile = tile_of(window.get(), QString::fromLatin1(theme));
        EXPECT_EQ(tile->objectName(), QStringLiteral("themePlaceholder")) << theme;
        EXPECT_TRUE(tile->pixmap().isNull()) << theme;
        EXPECT_FALSE(tile->text().isEmpty()) << theme;
        // Descriptions come from the theme table; as plain text any markup in them is shown as
        // typed and not interpreted.
        EXPECT_EQ(tile->textFormat(), Qt::PlainText) << theme;
    }
    EXPECT_EQ(tile_of(window.get(), "../t1")->text(), QStringLiteral("sneaky"));

    // Only a picture previews.
    test::enter(tile_of(window.get(), "t2"));
    // The preview window does not exist until a picture is first previewed, hence the null here.
    // Once made it stays and is just hidden on leave, so the later checks may use the pointer
    // directly.
    EXPECT_EQ(window->preview_window(), nullptr);
    test::enter(tile_of(window.get(), "t0"));
    ASSERT_NE(window->preview_window(), nullptr);
    EXPECT_TRUE(window->preview_window()->isVisible());
    EXPECT_EQ(test::find<QLabel>(window->preview_window(), "previewDescLabel")->text(),
              QStringLiteral("theme 0"));
    test::leave(tile_of(window.get(), "t0"));
    EXPECT_FALSE(window->preview_window()->isVisible());

    // A picture broken after the gallery was built previews nothing.
    QFile::remove(pic + "/t0.png");
    // The tile still holds its small picture, but the large one depends on the file, which is now
    // gone.
    test::enter(tile_of(window.get(), "t0"));
    EXPECT_FALSE(window->preview_window()->isVisible());
}

TEST_F(ThemeGalleryTest, APressRunsTheThemeAndTheGalleryComesBack)
{
    write_preview(pic + "/t0.png", QColor(60, 120, 180), QColor(232, 240, 250));
    const auto window = gallery(QStringLiteral("beautify_table"), table_of({"A", "A"}), pic);
    window->move(200, 220);
    window->show();
    // Called without arguments, this leaves the empty "params" object expected in the operation
    // below.
    window->set_params();
    const QRect at_rest = window->geometry();
    // Starts as true so that the check after the run fails if the hook was not called.
    bool preview_during_run = true;
    during_run = [&](ThemePreviewWindow& running) {
        test::enter(tile_of(&running, "t0"));
        preview_during_run = running.preview_window() && running.preview_window()->isVisible();
    };
    // The run begins with a preview open, so both ways are covered: the open one has to go, and
    // entering a tile during the run must not bring it back.
    test::enter(tile_of(window.get(), "t0"));
    ASSERT_TRUE(window->preview_window()->isVisible());

    run(*window, QStringLiteral("t0"));
    ASSERT_EQ(runs.size(), 1u);
    // Compared as text, so the order of the keys counts too: name, theme, params.
    EXPECT_EQ(runs[0].operation.dump(), R"({"name":"beautify_table","theme":"t0","params":{}})");
    EXPECT_EQ(runs[0].kwargs, Json::object());
    // Applied hidden, under the busy cursor, with no preview.
    EXPECT_FALSE(runs[0].gallery_visible);
    EXPECT_EQ(runs[0].cursor, Qt::BusyCursor);
    EXPECT_FALSE(preview_during_run);
    // Back where it was, at rest, previews allowed again.
    EXPECT_TRUE(window->isVisible());
    // The run shrinks and hides the window, so position and size both have to be restored exactly.
    EXPECT_EQ(window->geometry(), at_rest);
    EXPECT_EQ(window->size(), QSize(1060, 596));
    test::enter(tile_of(window.get(), "t0"));
    EXPECT_TRUE(window->preview_window()->isVisible());
    test::leave(tile_of(window.get(), "t0"));

    // A tile without a picture runs too, with any mouse button.
    run(*window, QStringLiteral("t1"), Qt::RightButton);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].operation["theme"], "t1");
}

TEST_F(ThemeGalleryTest, PressesDuringARunAreIgnored)
{
    const auto window = gallery(QStringLiteral("beautify_table"), table_of({"A", "B"}), pic);
    window->show();
    const QRect at_rest = window->geometry();
    test::press(tile_of(window.get(), "t0"));
    QTest::qWait(300); // part way into the shrink
    test::press(tile_of(window.get(), "t1"));
    // Set after the first press, yet in time, because the runner is called once the shrink has
    // ended. This adds a third press, made while the operation itself is running.
    during_run = [](ThemePreviewWindow& running) { test::press(tile_of(&running, "t1")); };
    ASSERT_TRUE(test::wait_until([&] { return !window->run_active(); }, 15000));
    // Three presses and one record: neither the press during the shrink nor the one inside the
    // runner started a run of its own.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].operation["theme"], "t0");
    EXPECT_EQ(window->geometry(), at_rest);
    // One cursor pushed, one taken away: the fixture checks none is left.
}

TEST_F(ThemeGalleryTest, AFailedRunBringsTheGalleryAndTheCursorBack)
{
    // The runner records the call and then throws. The window has to catch that itself, since the
    // run is driven from the event loop and no caller in the test could handle it.
    fail = true;
    const auto window = gallery(QStringLiteral("beautify_table"), table_of({"A"}), pic);
    window->show();
    const QRect at_rest = window->geometry();
    run(*window, QStringLiteral("t0"));
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), at_rest);
    EXPECT_FALSE(window->run_active());
    // And the next press runs again.
    fail = false;
    // Shows that the failure left no state behind that would block later presses.
    run(*window, QStringLiteral("t0"));
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(ThemeGalleryTest, ChartGallerySendsTheChartOfItsLastOpening)
{
    // The chart folder is not created, so the press goes to a plain tile.
    const auto window = gallery(QStringLiteral("beautify_chart"), table_of({"A"}), pic + "/chart");
    window->show();
    for (const char* chart : {"Sales by month", "Share"}) {
        // The same window is used for both charts, so the second call has to replace the first
        // chart's name and not add to it or be ignored.
        window->set_params({{"chart_name", chart}});
        run(*window, QStringLiteral("t0"));
        // Guards back(), which is undefined on an empty vector.
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().operation,
                  Json({{"name", "beautify_chart"}, {"theme", "t0"}, {"params", {{"chart_name", chart}}}}));
    }
}

// Both the button and close() hide the window without destroying it, so it can be shown again.
TEST_F(ThemeGalleryTest, ClosingHidesAndARunStillBringsItBack)
{
    const auto window = gallery(QStringLiteral("beautify_table"), table_of({"A"}), pic);
    window->show();
    test::find<QPushButton>(window.get(), "closeButton")->click();
    EXPECT_FALSE(window->isVisible());
    window->show();
    window->close();
    EXPECT_FALSE(window->isVisible());
    window->show();
    test::press(tile_of(window.get(), "t0"));
    // Closing at this point does not cancel the run: the theme is still applied once and the
    // gallery is visible at the end.
    window->close(); // during the shrink
    ASSERT_TRUE(test::wait_until([&] { return !window->run_active(); }, 15000));
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_TRUE(window->isVisible());
}

// The run's road: the orchestrator that the gallery's opener hands in.
class FailingPort : public test::PortDouble
{
  public:
    // The base call comes first so that the status is recorded before the throw; the test counts
    // it to prove that this port was reached.
    void refresh_widgets(const QString& status) override
    {
        PortDouble::refresh_widgets(status);
        throw std::runtime_error("the window broke");
    }
};

TEST_F(ThemeGalleryTest, TheRunGoesThroughTheOrchestratorItsOpenerGave)
{
    OperationHandler handler;
    handler.set_parent(&port);
    const auto window = gallery(QStringLiteral("beautify_table"), table_of({"A"}), pic, false);
    // The handler is held by reference, so it is declared before the window and outlives it.
    window->set_operation_runner([&handler](const Json& operation, const Json& kwargs) {
        handler.perform_operation(operation, kwargs);
    });
    window->show();
    run(*window, QStringLiteral("t0"));
    // Without a workbook the orchestrator disables the chat and says why.
    EXPECT_EQ(port.statuses, std::vector<QString>{QStringLiteral("file_close")});
    const std::vector<ChatMessage>& said = handler.get_chat_messages();
    // Must stop the test on a mismatch, because said[0] is read next.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].sender, QStringLiteral("sys"));
    EXPECT_TRUE(window->isVisible());

    // A failure escaping the orchestrator.
    FailingPort failing;
    // The same gallery and runner go on with another port, so the exception now starts below the
    // handler and passes through it to the window.
    handler.set_parent(&failing);
    run(*window, QStringLiteral("t0"));
    EXPECT_EQ(failing.statuses.size(), 1u);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ThemeGalleryTest, AGalleryOpenedWithoutAnOrchestratorReachesNoneOfTheRunningOnes)
{
    // An orchestrator works for the registered main window, but nobody handed it in.
    OperationHandler handler;
    // Connected to the port so that an operation reaching this handler by any other road would
    // leave a status or message there. Both lists staying empty is the proof.
    handler.set_parent(&port);
    const auto window = gallery(QStringLiteral("beautify_table"), table_of({"A"}), pic, false);
    window->show();
    // The press still goes through the whole cycle, busy cursor and return included, though there
    // is no runner to call.
    run(*window, QStringLiteral("t0"));
    EXPECT_TRUE(port.statuses.empty());
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(window->isVisible());
}

TEST(ThemeGallery, Screenshots)
{
    QTranslator english;
    // Loaded before the windows are built, so that their texts come out in English; the "Close"
    // check below relies on it.
    ASSERT_TRUE(english.load(QStringLiteral(ORV_LANG_DIR "/translate_en.qm")));
    QCoreApplication::installTranslator(&english);
    QTemporaryDir format;
    const QString pic = QDir(format.path()).filePath(QStringLiteral("pic"));
    // Pairs of header and band colour, taken in turn by the themes.
    const QColor palette[][2] = {{{60, 120, 180}, {232, 240, 250}},
                                 {{24, 100, 220}, {226, 236, 252}},
                                 {{46, 160, 90}, {228, 245, 234}},
                                 {{110, 110, 110}, {240, 240, 240}},
                                 {{40, 44, 52}, {70, 74, 84}}};
    const struct {
        const char* name;
        const char* action;
        const char* table;
        QString folder;
    } galleries[] = {{"gallery_sheet", "beautify_table", "beautify_sheet_format.json", pic},
                     {"gallery_chart", "beautify_chart", "beautify_chart_format.json", pic + "/chart"}};
    QWidget main_window;
    main_window.setGeometry(100, 0, 1080, 160);
    for (const auto& kind : galleries) {
        const Json themes = read_themes(kind.table);
        // Counts from 1: with 8 themes, the first 7 get a picture and the last gets none. The
        // palette therefore starts at its second pair and wraps round at the fifth theme.
        int i = 0;
        for (const auto& [name, record] : themes.items()) {
            // One theme of each table keeps no picture: its plain tile shows too.
            if (++i < static_cast<int>(themes.size()))
                write_preview(kind.folder + "/" + QString::fromStdString(name) + ".png", palette[i % 5][0],
                              palette[i % 5][1]);
        }
        ThemePreviewWindow window(QString::fromLatin1(kind.action), themes, kind.folder, 1060, 596);
        window.set_parent_window(&main_window);
        window.show();
        const QString path =
            test::save_screenshot(&window, QString::fromLatin1(kind.name), QStringLiteral("dialogs"));
        EXPECT_FALSE(QPixmap(path).isNull()) << kind.name;
        // Every theme with its picture but the last, which shows its plain tile.
        EXPECT_EQ(window.findChildren<QLabel*>(QStringLiteral("themePicture")).size(), int(themes.size()) - 1)
            << kind.name;
        EXPECT_EQ(window.findChildren<QLabel*>(QStringLiteral("themePlaceholder")).size(), 1) << kind.name;
        // The first theme has a picture as long as the table holds at least two, since just the
        // last one goes without.
        test::enter(tile_of(&window, QString::fromStdString(themes.begin().key())));
        ASSERT_NE(window.preview_window(), nullptr);
        EXPECT_TRUE(window.preview_window()->isVisible()) << kind.name;
        test::save_screenshot(window.preview_window(), QString::fromLatin1(kind.name) + "_preview",
                              QStringLiteral("dialogs"));
        // No leave event is sent here, so the preview is put away by hand.
        window.hide_preview();
        EXPECT_EQ(test::find<QPushButton>(&window, "closeButton")->text(), QStringLiteral("Close"));
    }
    // The translator is a local object while the application outlives this test, so it is taken
    // out again and later texts are not translated by it.
    QCoreApplication::removeTranslator(&english);
}

} // namespace
} // namespace orv
