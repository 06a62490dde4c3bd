// The earlier copy's theme gallery: its pictures and caption share each
// card's height (the one difference from the program's gallery), a run comes
// back also after a failure and never stacks busy cursors, theme names never
// leave the picture folder, bundle texts show plain; screenshots of both.
#include "ui/legacy/dialogs/theme_preview_window.h"

#include "dialogs/dialog_test_support.h"
#include "support/gui_test_base.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

// A small table picture, header and bands in the given colours.
void write_preview(const QString& path, QColor header, QColor band, int height = 200)
{
    // A new QImage holds undefined pixels, so the fill has to come before the painting.
    QImage image(640, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 640, height / 5, header);
    // Rows 2 and 4 of five get a band: with a height of 200 the header covers y 0 to 39 and the
    // bands start at 80 and 160, each 40 high, with white rows between.
    for (int row = 2; row < 5; row += 2)
        painter.fillRect(0, row * height / 5, 640, height / 5, band);
    painter.setPen(QColor(200, 200, 200));
    for (int x = 160; x < 640; x += 160)
        painter.drawLine(x, 0, x, height);
    painter.end();
    // Saving does not create folders, so the parent is made first, including a nested one such as
    // pic/sub. A failed ASSERT leaves just this helper; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    ASSERT_TRUE(image.save(path));
}

// Tiles are told apart by their dynamic "theme" property, which holds the name exactly as the
// theme table gives it. A label without the property reads as an empty string and is passed over.
// An unknown name throws, so callers can use the result without a null check.
QLabel* tile_of(const QWidget* gallery, const QString& theme)
{
    for (QLabel* label : gallery->findChildren<QLabel*>())
        if (label->property("theme").toString() == theme)
            return label;
    throw std::runtime_error("no tile for theme " + theme.toStdString());
}

class LegacyThemeGallery : public test::GuiTest
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(format.isValid());
        pic = QDir(format.path()).filePath(QStringLiteral("pic"));
        main_window.setGeometry(120, 40, 1080, 160);
        main_window.show();
    }

    // Override cursors form a stack, and one restore pops one entry. The check comes first, so
    // that a leftover is reported; the loop then empties the stack, so that the leftover cannot
    // fail the next test as well.
    void TearDown() override
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a busy cursor was left behind";
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        GuiTest::TearDown();
    }

    // Builds a gallery over the test's picture folder and gives it a runner that records
    // operations in place of an engine. The runner uses members of the fixture, so the returned
    // window must go before the fixture does; a local in the test body does.
    std::unique_ptr<legacy::ThemePreviewWindow> gallery(const Json& themes)
    {
        auto window = std::make_unique<legacy::ThemePreviewWindow>(QStringLiteral("beautify_table"), themes,
                                                                   pic, 1060, 596);
        window->set_parent_window(&main_window);
        // The raw pointer stays good after the return, because handing over the unique_ptr moves
        // the ownership and not the window. Both records are made before the throw, so a failing
        // run is counted like a good one.
        window->set_operation_runner([this, shown = window.get()](const Json& operation, const Json&) {
            operations.push_back(operation);
            gallery_hidden_while_running.push_back(!shown->isVisible());
            if (fail)
                throw std::runtime_error("the engine went away");
        });
        return window;
    }

    QTemporaryDir format;
    QString pic;
    QWidget main_window;
    std::vector<Json> operations;
    std::vector<bool> gallery_hidden_while_running;
    // Makes the next runs throw; the runner reads it when it is called, so a test can switch it
    // between runs of one window.
    bool fail = false;
};

TEST_F(LegacyThemeGallery, PicturesAndCaptionShareTheCardHeight)
{
    write_preview(pic + "/one.png", QColor(60, 120, 180), QColor(232, 240, 250));
    write_preview(pic + "/two.png", QColor(46, 160, 90), QColor(228, 245, 234));
    // "one" is alone in its category, while "two" and "three" share one and therefore a card. No
    // picture is written for "three", which gives the plain tile.
    const Json themes{{"one", {{"category", "Blue"}}},
                      {"two", {{"category", "Green"}}},
                      {"three", {{"category", "Green"}}}};
    const auto legacy_window = gallery(themes);
    // Gets the same themes, folder and size as the copy, so a difference in layout comes from the
    // classes and not from the input.
    ThemePreviewWindow current(QStringLiteral("beautify_table"), themes, pic, 1060, 596);
    legacy_window->show();
    current.show();

    // The program's gallery: fixed 323 x 41 slots from the top, the picture at
    // the slot's corner, the caption at the card's foot.
    QLabel* current_one = tile_of(&current, QStringLiteral("one"));
    EXPECT_EQ(current_one->parentWidget()->objectName(), QStringLiteral("themeSlot"));
    EXPECT_EQ(current_one->pos(), QPoint(0, 0));

    // The copy: no slots; in a 333 x 163 card a lone picture and the caption
    // split the height, the picture centred in its share.
    EXPECT_TRUE(legacy_window->findChildren<QWidget*>(QStringLiteral("themeSlot")).isEmpty());
    QLabel* one = tile_of(legacy_window.get(), QStringLiteral("one"));
    QWidget* card = one->parentWidget();
    EXPECT_EQ(card->objectName(), QStringLiteral("themeCard"));
    EXPECT_EQ(card->size(), QSize(333, 163));
    // 41 is the fixed slot height of the program's gallery; a taller label shows that the picture
    // takes a share of the card instead.
    EXPECT_GT(one->height(), 41);
    EXPECT_EQ(one->alignment(), Qt::AlignCenter);
    auto* caption = test::find<QLabel>(card, QStringLiteral("themeCaption"));
    // QRect::bottom() is the last row inside the rectangle, so a greater y means that the two do
    // not overlap.
    EXPECT_GT(caption->y(), one->geometry().bottom());
    // The last row of a card 163 high is 162, so a caption ending above it leaves at least one row
    // free at the foot.
    EXPECT_LT(caption->geometry().bottom(), card->height() - 1);
    EXPECT_GT(caption->height(), caption->sizeHint().height()) << "the caption takes its share too";

    // Two pictures (one of them a plain tile, having no picture file) share
    // their card's height evenly.
    QLabel* two = tile_of(legacy_window.get(), QStringLiteral("two"));
    QLabel* three = tile_of(legacy_window.get(), QStringLiteral("three"));
    EXPECT_EQ(two->parentWidget(), three->parentWidget());
    EXPECT_EQ(three->objectName(), QStringLiteral("themePlaceholder"));
    // One pixel of difference is allowed, as an odd height cannot be split into two equal whole
    // numbers.
    EXPECT_NEAR(two->height(), three->height(), 1);
    EXPECT_GT(three->y(), two->geometry().bottom());

    test::save_screenshot(legacy_window.get(), QStringLiteral("theme_gallery_legacy"),
                          QStringLiteral("legacy"));
    test::save_screenshot(&current, QStringLiteral("theme_gallery_current"), QStringLiteral("legacy"));
}

TEST_F(LegacyThemeGallery, ARunSendsTheThemeAndComesBackAlsoAfterAFailure)
{
    write_preview(pic + "/ocean.png", QColor(24, 100, 220), QColor(226, 236, 252));
    const auto window = gallery(Json{{"ocean", {{"category", "Blue"}, {"desc", "Calm blue"}}}});
    window->set_params(Json{{"chart_name", "Sales"}});
    window->show();
    // Taken after show(), when the window has its place, to compare with the place it comes back
    // to.
    const QRect at_rest = window->geometry();

    // Both outcomes run in the same window, the failure second, so the second pass also shows that
    // a finished run leaves the gallery ready for another.
    for (const bool failing : {false, true}) {
        fail = failing;
        operations.clear();
        test::press(tile_of(window.get(), QStringLiteral("ocean")), Qt::RightButton);
        // Checked straight after the press, before any waiting: the cursor must change at once.
        // The ASSERT also guards the pointer used next.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        // A second press during the run is ignored: one cursor, one operation.
        test::press(tile_of(window.get(), QStringLiteral("ocean")));
        ASSERT_TRUE(test::wait_until([&] { return !window->run_active(); }, 15000)) << failing;

        // The list is cleared on each pass, so a size of one means that the second press started
        // nothing. It must hold before the first entry is read.
        ASSERT_EQ(operations.size(), 1u) << failing;
        EXPECT_EQ(
            operations[0],
            (Json{{"name", "beautify_table"}, {"theme", "ocean"}, {"params", {{"chart_name", "Sales"}}}}));
        // This list is not cleared between the passes, so the last entry is the one of the current
        // run.
        EXPECT_TRUE(gallery_hidden_while_running.back());
        EXPECT_TRUE(window->isVisible()) << "failing: " << failing;
        EXPECT_EQ(window->geometry(), at_rest) << "failing: " << failing;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "failing: " << failing;
    }
}

TEST_F(LegacyThemeGallery, ThemeNamesNeverLeaveThePictureFolder)
{
    // Pictures that a name with separators or ".." would reach.
    write_preview(format.path() + "/escape.png", Qt::red, Qt::red);
    // The files really exist: from the picture folder "../escape" leads to the first one and
    // "sub/inner" to this one. A plain tile therefore means that the name was refused, not that
    // its picture was absent.
    write_preview(pic + "/sub/inner.png", Qt::red, Qt::red);
    write_preview(pic + "/safe.png", QColor(60, 120, 180), QColor(232, 240, 250));
    const Json themes{{"../escape", {{"category", "A"}}},
                      {"sub/inner", {{"category", "A"}}},
                      {"sub\\inner", {{"category", "A"}}},
                      {"..", {{"category", "A"}}},
                      {"safe", {{"category", "A"}}}};
    const auto window = gallery(themes);
    for (const char* name : {"../escape", "sub/inner", "sub\\inner", ".."}) {
        QLabel* tile = tile_of(window.get(), QString::fromLatin1(name));
        EXPECT_EQ(tile->objectName(), QStringLiteral("themePlaceholder")) << name;
        // An invalid value means that the property was never set, so the tile holds no path at
        // all.
        EXPECT_FALSE(tile->property("previewPath").isValid()) << name;
    }
    // The counterpart: an ordinary name in the same folder gets its picture, so the plain tiles
    // above are not caused by a folder that cannot be read.
    EXPECT_EQ(tile_of(window.get(), QStringLiteral("safe"))->objectName(), QStringLiteral("themePicture"));
}

TEST_F(LegacyThemeGallery, BundleTextsShowAsPlainText)
{
    write_preview(pic + "/rich.png", QColor(60, 120, 180), QColor(232, 240, 250));
    const QString markup = QStringLiteral("<b>Bold</b> <a href=\"file:///etc/passwd\">link</a>");
    // One theme has a picture and a description, the other has neither, so the loop over the
    // labels meets both kinds of tile.
    const auto window =
        gallery(Json{{"rich", {{"category", markup.toStdString()}, {"desc", markup.toStdString()}}},
                     {"bare", {{"category", markup.toStdString()}}}});
    window->show();
    // A QLabel detects rich text by default, so each label has to be set to plain text explicitly;
    // one that was forgotten would fail here.
    for (const QLabel* label : window->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_EQ(test::find<QLabel>(window.get(), QStringLiteral("themeCaption"))->text(), markup);

    // The preview's description is checked after the pointer enters the tile, which brings the
    // preview window up.
    test::enter(tile_of(window.get(), QStringLiteral("rich")));
    ASSERT_NE(window->preview_window(), nullptr);
    auto* desc = test::find<QLabel>(window->preview_window(), QStringLiteral("previewDescLabel"));
    EXPECT_EQ(desc->textFormat(), Qt::PlainText);
    EXPECT_EQ(desc->text(), markup);
    window->hide_preview();
}

TEST(LegacyThemeGalleryShots, BothKindsInEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(ORV_LANG_DIR "/translate_en.qm")));
    // Installed before the windows are built, so that their texts are already looked up in
    // English.
    QCoreApplication::installTranslator(&english);
    QTemporaryDir format;
    const QString pic = QDir(format.path()).filePath(QStringLiteral("pic"));
    // Four colour pairs serve six pictures in turn: theme_4 takes pair 0 again and theme_5 pair 1.
    const QColor colours[][2] = {{{60, 120, 180}, {232, 240, 250}},
                                 {{46, 160, 90}, {228, 245, 234}},
                                 {{110, 110, 110}, {240, 240, 240}},
                                 {{200, 90, 40}, {252, 236, 226}}};
    Json themes = Json::object();
    const char* const categories[] = {"Business", "Business", "Fresh", "Fresh", "Fresh", "Plain", "Warm"};
    // The bound matches the seven categories. Pictures with an even number are 260 high and those
    // with an odd one 120, so tall and flat pictures both appear.
    for (int i = 0; i < 7; ++i) {
        const std::string name = "theme_" + std::to_string(i);
        themes[name] = {{"category", categories[i]}, {"desc", "A " + std::string(categories[i]) + " look"}};
        // The last theme keeps no picture: its plain tile shows too.
        if (i < 6)
            write_preview(pic + "/" + QString::fromStdString(name) + ".png", colours[i % 4][0],
                          colours[i % 4][1], i % 2 ? 120 : 260);
    }
    QWidget main_window;
    main_window.setGeometry(100, 0, 1080, 160);
    legacy::ThemePreviewWindow window(QStringLiteral("beautify_table"), themes, pic, 1060, 596);
    window.set_parent_window(&main_window);
    window.show();
    EXPECT_EQ(test::find<QPushButton>(&window, QStringLiteral("closeButton"))->text(),
              QStringLiteral("Close"));
    const QString path =
        test::save_screenshot(&window, QStringLiteral("theme_gallery_legacy_en"), QStringLiteral("legacy"));
    // Reading the file back shows that the returned path holds a picture that can be decoded.
    EXPECT_FALSE(QPixmap(path).isNull());
    QCoreApplication::removeTranslator(&english);
}

} // namespace
} // namespace orv
