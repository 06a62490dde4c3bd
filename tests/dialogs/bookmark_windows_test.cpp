// The bookmark picker and the add-bookmark dialog over a store in a scratch
// folder: what they list, what they hand back or save, what the dialog says
// when it cannot save, and screenshots.
#include "ui/dialogs/add_bookmark_window.h"
#include "ui/dialogs/bookmark_window.h"

#include "app_config/environment.h"
#include "data/agent_object/bookmarks.h"
#include "data/registered_objects/registered_objects.h"
#include "support/gui_test_base.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace orv
{
namespace
{

// Gives each test its own bookmark file with two categories and a bare widget in the role of the
// chat window. The store is reached through a process-wide pointer, so a test may swap it, and
// TearDown clears it.
class BookmarkWindowsTest : public test::GuiTest
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        file = folder.filePath(QStringLiteral("bookmarks.json"));
        registered_objects::bookmarks = std::make_shared<Bookmarks>(file);
        // The order of adding matters: the picker test expects categories and names in exactly
        // this order.
        store().add(QStringLiteral("Reports"), QStringLiteral("Weekly sales"),
                    QStringLiteral("Sum sales by week"));
        store().add(QStringLiteral("Reports"), QStringLiteral("Monthly"),
                    QStringLiteral("Sum sales by month"));
        store().add(QStringLiteral("图表"), QStringLiteral("柱状图"), QStringLiteral("插入柱状图"));
        chat = std::make_unique<QWidget>();
        // The odd width shows the rounding: the picker takes half of 401, cut to 200, and the full
        // height of 600.
        chat->resize(401, 600);
    }

    // The dialog is destroyed first, while the chat window and the store it may refer to still
    // exist; the store goes last of the three.
    void TearDown() override
    {
        // Each test builds the process-wide dialog afresh from its own store.
        delete AddBookmarkWindow::instance();
        chat.reset();
        registered_objects::bookmarks.reset();
        GuiTest::TearDown();
    }

    // Follows whatever store is registered at the moment, including one a test has put in its
    // place. The pointer must not be null, so this is usable only between SetUp and TearDown.
    static Bookmarks& store() { return *registered_objects::bookmarks; }

    static QStringList texts(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    QTemporaryDir folder;
    // Kept so that a test can open the same file with a second store and see what really reached
    // the disk.
    QString file;
    std::unique_ptr<QWidget> chat;
};

// Walks the picker from category to name to text, then checks a click on an entry whose bookmark
// has gone.
TEST_F(BookmarkWindowsTest, PickerListsCategoriesThenNamesAndHandsBackTheText)
{
    BookmarkWindow picker(chat.get());
    test::Recorder<QString> picked(&picker, &BookmarkWindow::bookmark_selected);
    EXPECT_EQ(picker.size(), QSize(200, 600));
    auto* categories = test::find<QListWidget>(&picker, QStringLiteral("categoryList"));
    auto* names = test::find<QListWidget>(&picker, QStringLiteral("bookmarkList"));
    EXPECT_EQ(categories->width(), 80);
    EXPECT_EQ(texts(categories), (QStringList{QStringLiteral("Reports"), QStringLiteral("图表")}));
    // No category is chosen at first, so the list of names has to be empty.
    EXPECT_EQ(categories->currentRow(), -1);
    EXPECT_EQ(names->count(), 0);

    picker.show_at_position(QPoint(10, 10));
    categories->setCurrentRow(0);
    EXPECT_EQ(texts(names), (QStringList{QStringLiteral("Weekly sales"), QStringLiteral("Monthly")}));
    // List entries are not widgets of their own, so the click goes to the viewport at the centre
    // of the entry's rectangle. Row 1 is Monthly.
    test::click(names->viewport(), Qt::LeftButton, names->visualItemRect(names->item(1)).center());
    EXPECT_EQ(picked.values, std::vector<QString>{QStringLiteral("Sum sales by month")});
    EXPECT_FALSE(picker.isVisible());

    // A bookmark removed since the list was filled hands nothing back.
    picker.show_at_position(QPoint(10, 10));
    // The removal comes after the list was filled, so the row can still be clicked. The picker has
    // to look the text up at the click, finds none, emits nothing and stays open.
    store().remove(QStringLiteral("Reports"), QStringLiteral("Weekly sales"));
    test::click(names->viewport(), Qt::LeftButton, names->visualItemRect(names->item(0)).center());
    EXPECT_EQ(picked.values.size(), 1u);
    EXPECT_TRUE(picker.isVisible());
    picker.hide();
}

TEST_F(BookmarkWindowsTest, PickerOverAnEmptyStoreListsNothing)
{
    // A path with no file behind it gives an empty store rather than an error.
    registered_objects::bookmarks = std::make_shared<Bookmarks>(folder.filePath(QStringLiteral("none.json")));
    BookmarkWindow picker(chat.get());
    EXPECT_EQ(test::find<QListWidget>(&picker, QStringLiteral("categoryList"))->count(), 0);
    EXPECT_EQ(test::find<QListWidget>(&picker, QStringLiteral("bookmarkList"))->count(), 0);
}

TEST_F(BookmarkWindowsTest, PickerTextSizeFollowsTheApplicationPixelSize)
{
    FONT_PX_SIZE = 14;
    BookmarkWindow picker(chat.get());
    // The size is read while the picker is being built, so the global can be cleared straight
    // away, before any check could leave it set for other tests.
    FONT_PX_SIZE.reset();
    // The lists use one pixel less than the application: 14 becomes 13.
    EXPECT_TRUE(test::find<QListWidget>(&picker, QStringLiteral("categoryList"))
                    ->styleSheet()
                    .contains(QStringLiteral("font-size:13px;")));
}

TEST_F(BookmarkWindowsTest, PickerStaysInsideTheScreenAtItsBottomRightCorner)
{
    BookmarkWindow picker(chat.get());
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    picker.show_at_position(area.bottomRight() - QPoint(5, 5));
    // The window is pushed back on both axes until it fits. With a right edge of 1919 and a bottom
    // of 1079 it lands at (1719, 479), measured from the screen's edges and not from the point
    // asked for.
    EXPECT_EQ(picker.pos(), QPoint(area.right() - 200, area.bottom() - 600));
    picker.hide();
}

// Up to 30 characters the text is proposed whole; a text of 31 is cut to 30 and gets three dots,
// which makes 33.
struct ProposalCase {
    int length;
    int proposed_length;
};

class ProposedNames : public BookmarkWindowsTest, public ::testing::WithParamInterface<ProposalCase>
{
};

TEST_P(ProposedNames, AreTheFirstThirtyCharacters)
{
    const ProposalCase c = GetParam();
    AddBookmarkWindow* dialog = AddBookmarkWindow::instance(chat.get());
    const QString content(c.length, QLatin1Char('x'));
    dialog->show_dialog(content);
    const QString proposed = test::find<QLineEdit>(dialog, QStringLiteral("name_edit"))->text();
    EXPECT_EQ(proposed.size(), c.proposed_length);
    // The dots mark a shortened name, so a text of exactly 30 characters must not carry them.
    EXPECT_EQ(proposed.endsWith(QStringLiteral("...")), c.length > 30);
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(Lengths, ProposedNames,
                         ::testing::Values(ProposalCase{5, 5}, ProposalCase{30, 30}, ProposalCase{31, 33}));

// Types a category the store does not know, keeps the proposed name, and saves.
TEST_F(BookmarkWindowsTest, DialogSavesANewCategoryAndMarksTheMessage)
{
    AddBookmarkWindow* dialog = AddBookmarkWindow::instance(chat.get());
    auto* combo = test::find<QComboBox>(dialog, QStringLiteral("category_combo"));
    // One entry for each category in the store, not for each of the three bookmarks.
    EXPECT_EQ(combo->count(), 2);
    int marked = 0;
    // The callback stands for marking the message as bookmarked; it must run once, and only after
    // a successful save.
    dialog->show_dialog(QStringLiteral("Make the header row bold"), [&] { ++marked; });
    combo->setEditText(QStringLiteral("Format"));
    test::click(test::find<QPushButton>(dialog, QStringLiteral("save_button")));
    EXPECT_EQ(marked, 1);
    EXPECT_FALSE(dialog->isVisible());
    // A second store reads the file anew, so this proves that the bookmark was written and not
    // merely kept in memory. The text has 24 characters, so the proposed name is the whole text.
    const std::optional<Json> saved =
        Bookmarks(file).get(QStringLiteral("Format"), QStringLiteral("Make the header row bold"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["text"], "Make the header row bold");
}

// Each refusal keeps the dialog open, says why, and leaves the message unmarked.
TEST_F(BookmarkWindowsTest, DialogRefusesAndSaysWhy)
{
    struct Case {
        const char* category;
        const char* name;
        const char* problem;
    };
    // Each row breaks one rule and leaves the others satisfied, so the message shown can only come
    // from that rule. Only the last row depends on what the store holds.
    const Case cases[] = {
        {"", "A name", "bookmark_no_category"},
        {"Reports", "", "bookmark_no_name"},
        {"Reports", "Monthly", "bookmark_name_exists"},
    };
    AddBookmarkWindow* dialog = AddBookmarkWindow::instance(chat.get());
    for (const Case& c : cases) {
        int marked = 0;
        // The same dialog is shown again for each case with a counter of its own, so an earlier
        // callback cannot be mistaken for the current one.
        dialog->show_dialog(QStringLiteral("Another text"), [&] { ++marked; });
        test::find<QComboBox>(dialog, QStringLiteral("category_combo"))
            ->setEditText(QString::fromUtf8(c.category));
        test::find<QLineEdit>(dialog, QStringLiteral("name_edit"))->setText(QString::fromUtf8(c.name));
        test::click(test::find<QPushButton>(dialog, QStringLiteral("save_button")));
        EXPECT_TRUE(dialog->isVisible()) << c.problem;
        EXPECT_EQ(marked, 0) << c.problem;
        const auto* problem = test::find<QLabel>(dialog, QStringLiteral("problem_label"));
        EXPECT_TRUE(problem->isVisible()) << c.problem;
        // The expected text goes through the same translation as the dialog's, so the check holds
        // with or without a translator installed.
        EXPECT_EQ(problem->text(), QCoreApplication::translate("AddBookmarkWindow", c.problem));
    }
    // A name already taken must not overwrite the bookmark that has it.
    EXPECT_EQ((*store().get(QStringLiteral("Reports"), QStringLiteral("Monthly")))["text"],
              "Sum sales by month");
    // A new showing starts without the last problem.
    dialog->show_dialog(QStringLiteral("x"));
    EXPECT_FALSE(test::find<QLabel>(dialog, QStringLiteral("problem_label"))->isVisible());
    dialog->hide();
}

TEST_F(BookmarkWindowsTest, DialogSaysSoWhenTheFileCannotBeWritten)
{
    // The folders in this path do not exist, so the store starts empty and fails only when it
    // tries to write.
    registered_objects::bookmarks =
        std::make_shared<Bookmarks>(folder.filePath(QStringLiteral("no/such/folder.json")));
    AddBookmarkWindow* dialog = AddBookmarkWindow::instance(chat.get());
    int marked = 0;
    dialog->show_dialog(QStringLiteral("Keep me"), [&] { ++marked; });
    test::find<QComboBox>(dialog, QStringLiteral("category_combo"))->setEditText(QStringLiteral("A"));
    test::click(test::find<QPushButton>(dialog, QStringLiteral("save_button")));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(test::find<QLabel>(dialog, QStringLiteral("problem_label"))->text(),
              QCoreApplication::translate("AddBookmarkWindow", "bookmark_write_failed"));
    // A bookmark that could not be written must not stay in memory either, or the program would
    // show one that is gone after a restart.
    EXPECT_TRUE(store().bookmarks().empty());
    dialog->hide();
}

// The dialog belongs to the process, not to the window that first asked for it, so it has to
// survive that window and still save.
TEST_F(BookmarkWindowsTest, OneDialogOutlivesTheWindowThatAskedForIt)
{
    AddBookmarkWindow* dialog = AddBookmarkWindow::instance(chat.get());
    QWidget other;
    // The second caller's widget changes nothing: the existing dialog is returned.
    EXPECT_EQ(AddBookmarkWindow::instance(&other), dialog);

    // The chat window goes, and the bubble whose mark the save would set.
    auto bubble = std::make_unique<QObject>();
    int marked = 0;
    // The bubble is passed as the context of the callback: once it has been destroyed, the
    // callback must no longer run.
    dialog->show_dialog(
        QStringLiteral("Late save"), [&] { ++marked; }, bubble.get());
    // Both go while the dialog is open, as when a chat is closed before the user presses save.
    chat.reset();
    bubble.reset();
    test::find<QComboBox>(dialog, QStringLiteral("category_combo"))->setEditText(QStringLiteral("Reports"));
    test::click(test::find<QPushButton>(dialog, QStringLiteral("save_button")));
    // The save itself goes through; only the mark is dropped, since there is no bubble left to
    // carry it.
    EXPECT_EQ(marked, 0);
    EXPECT_TRUE(store().get(QStringLiteral("Reports"), QStringLiteral("Late save")));
    // Shown again with its first parent gone: placed on its screen.
    dialog->show_dialog(QStringLiteral("Again"));
    EXPECT_TRUE(dialog->isVisible());
    dialog->hide();
}

// Takes the picker once, then the dialog in three states for each language: fresh, refused for a
// duplicate name, and failing to write.
TEST_F(BookmarkWindowsTest, BookmarkScreenshotsInEachLanguage)
{
    BookmarkWindow picker(chat.get());
    picker.show_at_position(QPoint(100, 100));
    auto* categories = test::find<QListWidget>(&picker, QStringLiteral("categoryList"));
    categories->setCurrentRow(0);
    test::save_screenshot(&picker, QStringLiteral("bookmark_popup"), QStringLiteral("dialogs"));
    picker.hide();

    for (const char* language : {"en", "zh_CN", "ja"}) {
        QTranslator translator;
        // ORV_LANG_DIR comes from the build, so the compiled translations must exist before this
        // test runs.
        ASSERT_TRUE(translator.load(QStringLiteral(ORV_LANG_DIR "/translate_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // The language change reaches the windows as a posted event.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        AddBookmarkWindow* dialog = AddBookmarkWindow::instance(chat.get());
        dialog->show_dialog(QStringLiteral("Sum sales by month for every region of the workbook"));
        const QString save = test::find<QPushButton>(dialog, QStringLiteral("save_button"))->text();
        EXPECT_EQ(save, QCoreApplication::translate("AddBookmarkWindow", "save"));
        // translate() returns the key itself when no entry is found, so the equality above would
        // also hold for a missing translation. This line rules that out.
        EXPECT_NE(save, QStringLiteral("save"));
        test::save_screenshot(dialog, QStringLiteral("add_bookmark_%1").arg(language),
                              QStringLiteral("dialogs"));
        test::find<QComboBox>(dialog, QStringLiteral("category_combo"))
            ->setEditText(QStringLiteral("Reports"));
        // Reports already has a Monthly, so the save is refused and the dialog stays open for the
        // picture.
        test::find<QLineEdit>(dialog, QStringLiteral("name_edit"))->setText(QStringLiteral("Monthly"));
        test::click(test::find<QPushButton>(dialog, QStringLiteral("save_button")));
        test::save_screenshot(dialog, QStringLiteral("add_bookmark_refused_%1").arg(language),
                              QStringLiteral("dialogs"));
        // Holds on to the real store while an unwritable one takes its place. That one is empty,
        // so the same category and name now pass the duplicate check and the save fails at the
        // write.
        const auto kept = registered_objects::bookmarks;
        registered_objects::bookmarks =
            std::make_shared<Bookmarks>(folder.filePath(QStringLiteral("no/such.json")));
        test::click(test::find<QPushButton>(dialog, QStringLiteral("save_button")));
        test::save_screenshot(dialog, QStringLiteral("add_bookmark_write_failed_%1").arg(language),
                              QStringLiteral("dialogs"));
        // Put back inside the loop, because the next language needs the duplicate again to be
        // refused.
        registered_objects::bookmarks = kept;
        dialog->hide();
        // Taken out before the next round, so that each language is shown without the previous one
        // still installed.
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
} // namespace orv
