// The earlier copy's add-bookmark dialog and bookmark list over a store in a
// scratch folder: a refused save keeps the dialog open and marks nothing, the
// dialog outlives the window that first asked for it, the list takes the
// copy's chat size; screenshots.
#include "ui/legacy/dialogs/add_bookmark_window.h"
#include "ui/legacy/dialogs/shared_dialogs.h"

#include "data/agent_object/bookmarks.h"
#include "data/registered_objects/registered_objects.h"
#include "support/gui_test_base.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace orv
{
namespace
{

// Exercises the dialog and the list through their widgets, found by object name, against a real
// store on disk. The dialog instance and the bookmarks slot are shared by the whole process, so
// SetUp fills the slot with a fresh store of two categories, and TearDown removes the dialog and
// then the store. Dialog tests call show_dialog first, then fill_and_save, and afterwards check
// the dialog's visibility, the count of callback runs and the stored text.
class LegacyBookmarks : public test::GuiTest
{
  protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        registered_objects::bookmarks =
            std::make_shared<Bookmarks>(folder.filePath(QStringLiteral("bookmarks.json")));
        // The tests lean on these two entries: "Weekly sales" is the name that is already taken,
        // and each category holds exactly one bookmark.
        store().add(QStringLiteral("Reports"), QStringLiteral("Weekly sales"),
                    QStringLiteral("Sum sales by week"));
        store().add(QStringLiteral("图表"), QStringLiteral("柱状图"), QStringLiteral("插入柱状图"));
    }

    void TearDown() override
    {
        // Each test builds the copy's dialog afresh from its own store.
        delete legacy::AddBookmarkWindow::instance();
        // Cleared only after the dialog is gone, so no dialog is left over an empty slot.
        registered_objects::bookmarks.reset();
        GuiTest::TearDown();
    }

    // Dereferences the slot unchecked, so it is valid only between SetUp and TearDown.
    static Bookmarks& store() { return *registered_objects::bookmarks; }

    static legacy::AddBookmarkWindow* dialog() { return legacy::AddBookmarkWindow::instance(); }

    static void fill_and_save(const QString& category, const QString& name)
    {
        // Sets the edit text instead of choosing an entry, so a category that is not in the list
        // can be typed, such as "Format".
        test::find<QComboBox>(dialog(), QStringLiteral("category_combo"))->setEditText(category);
        test::find<QLineEdit>(dialog(), QStringLiteral("name_edit"))->setText(name);
        test::click(test::find<QPushButton>(dialog(), QStringLiteral("save_button")));
    }

    // Removes the scratch folder when the fixture is destroyed, which is after TearDown has
    // dropped the store.
    QTemporaryDir folder;
};

TEST_F(LegacyBookmarks, ARefusedSaveKeepsTheDialogOpenAndMarksNothing)
{
    // Each row breaks a single rule and keeps the other fields acceptable, so a refusal can be put
    // down to that rule.
    const struct {
        const char* why;
        QString category;
        QString name;
        QString content;
    } refusals[] = {{"name exists", "Reports", "Weekly sales", "Another text"},
                    {"empty category", "", "Monthly", "Sum by month"},
                    {"empty name", "Reports", "", "Sum by month"},
                    {"empty text", "Reports", "Nothing", ""}};
    for (const auto& refusal : refusals) {
        int marked = 0;
        dialog()->show_dialog(refusal.content, [&] { ++marked; });
        // Has to follow show_dialog, which fills the name from the text and would overwrite a name
        // set earlier.
        fill_and_save(refusal.category, refusal.name);
        EXPECT_TRUE(dialog()->isVisible()) << refusal.why;
        EXPECT_EQ(marked, 0) << refusal.why;
        EXPECT_TRUE(test::find<QLabel>(dialog(), QStringLiteral("problem_label"))->isVisible())
            << refusal.why;
        // Closes the dialog so that the next row's visibility comes from its own show_dialog, and
        // so that no dialog stays open with a callback to this row's marked.
        dialog()->hide();
    }
    // The refused duplicate must not overwrite the entry: the text is still the seeded one, not
    // "Another text".
    EXPECT_EQ(store().get(QStringLiteral("Reports"), QStringLiteral("Weekly sales")).value()["text"],
              "Sum sales by week");
    EXPECT_FALSE(store().get(QStringLiteral("Reports"), QStringLiteral("Nothing")));
}

TEST_F(LegacyBookmarks, ASaveStoresClosesAndMarksTheBubbleOnce)
{
    int marked = 0;
    dialog()->show_dialog(QStringLiteral("Colour every negative number red in column D"), [&] { ++marked; });
    // The suggested name is the first 30 characters of the text plus three dots; here the cut
    // falls just after the "r" of "red".
    EXPECT_EQ(test::find<QLineEdit>(dialog(), QStringLiteral("name_edit"))->text(),
              QStringLiteral("Colour every negative number r..."));
    fill_and_save(QStringLiteral("Format"), QStringLiteral("Negatives red"));
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ(marked, 1);
    // The whole text is stored, although the suggested name was shortened.
    EXPECT_EQ(store().get(QStringLiteral("Format"), QStringLiteral("Negatives red")).value()["text"],
              "Colour every negative number red in column D");
    // The category typed stays; the list is not refilled from the store.
    dialog()->show_dialog(QStringLiteral("Exactly thirty characters long"));
    auto* combo = test::find<QComboBox>(dialog(), QStringLiteral("category_combo"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Format"));
    // This text has exactly 30 characters, the longest that is taken over without a cut or dots.
    EXPECT_EQ(test::find<QLineEdit>(dialog(), QStringLiteral("name_edit"))->text(),
              QStringLiteral("Exactly thirty characters long"));
}

TEST_F(LegacyBookmarks, TheDialogOutlivesTheWindowsThatAskedForIt)
{
    auto first_chat = std::make_unique<QWidget>();
    legacy::AddBookmarkWindow* first = legacy::AddBookmarkWindow::instance(first_chat.get());
    // Were the dialog a child of this window, it would be deleted here and first would dangle.
    first_chat.reset();
    QWidget other_chat;
    ASSERT_EQ(legacy::AddBookmarkWindow::instance(&other_chat), first);

    // A bubble gone before the save: stored, but nobody is marked.
    int marked = 0;
    // Passed to show_dialog as the object the callback depends on: once it is destroyed the
    // callback must not run, while the save itself still goes through.
    auto bubble = std::make_unique<QObject>();
    first->show_dialog(
        QStringLiteral("Sum sales by month"), [&] { ++marked; }, bubble.get());
    EXPECT_TRUE(first->isVisible());
    bubble.reset();
    fill_and_save(QStringLiteral("Reports"), QStringLiteral("Monthly"));
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(marked, 0);
    EXPECT_TRUE(store().get(QStringLiteral("Reports"), QStringLiteral("Monthly")));
}

TEST_F(LegacyBookmarks, TheListTakesTheChatSizeItIsGiven)
{
    QWidget chat;
    // Deliberately unlike the size passed below, so a list that measured its parent instead would
    // fail the size check.
    chat.resize(900, 700);
    // The copy's chat window gives its window_width and window_height.
    legacy::BookmarkWindow list(&chat, QSize(401, 600));
    // The list takes half the given width, rounded down, so 401 gives 200, and the full height of
    // 600.
    EXPECT_EQ(list.size(), QSize(200, 600));
    EXPECT_EQ(test::find<QListWidget>(&list, QStringLiteral("categoryList"))->width(), 80);
    test::Recorder<QString> picked(&list, &legacy::BookmarkWindow::bookmark_selected);
    list.show_at_position(QPoint(100, 100));
    auto* categories = test::find<QListWidget>(&list, QStringLiteral("categoryList"));
    // Choosing a category is what fills the list of names; row 0 is "Reports", as the picked text
    // shows.
    categories->setCurrentRow(0);
    auto* names = test::find<QListWidget>(&list, QStringLiteral("bookmarkList"));
    ASSERT_EQ(names->count(), 1);
    // Raises the click signal directly, without a mouse event. The list answers with the
    // bookmark's text, not its name, and then closes.
    emit names->itemClicked(names->item(0));
    EXPECT_EQ(picked.values, std::vector<QString>{QStringLiteral("Sum sales by week")});
    EXPECT_FALSE(list.isVisible());
}

TEST_F(LegacyBookmarks, Screenshots)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral(ORV_LANG_DIR "/translate_zh_CN.qm")));
    // Installed before dialog() is called for the first time in this test, so the dialog is built
    // with the Chinese texts in place.
    QCoreApplication::installTranslator(&chinese);
    dialog()->show_dialog(QStringLiteral("Sum sales by week"));
    // "Weekly sales" already exists under "Reports", so this save is refused and the problem label
    // appears for the picture.
    fill_and_save(QStringLiteral("Reports"), QStringLiteral("Weekly sales"));
    test::save_screenshot(dialog(), QStringLiteral("add_bookmark_legacy_refused_zh_CN"),
                          QStringLiteral("legacy"));
    // The name is taken: the dialog stays with its problem shown and the text kept.
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(test::find<QLabel>(dialog(), QStringLiteral("problem_label"))->isVisible());
    EXPECT_EQ(test::find<QLineEdit>(dialog(), QStringLiteral("name_edit"))->text(),
              QStringLiteral("Weekly sales"));
    // Taken out before the list is built, so the second picture and the tests that follow are not
    // translated.
    QCoreApplication::removeTranslator(&chinese);

    QWidget chat;
    legacy::BookmarkWindow list(&chat, QSize(520, 360));
    list.show_at_position(QPoint(200, 200));
    test::find<QListWidget>(&list, QStringLiteral("categoryList"))->setCurrentRow(1);
    test::save_screenshot(&list, QStringLiteral("bookmark_list_legacy"), QStringLiteral("legacy"));
    // The second category chosen, its one bookmark listed.
    const auto* names = test::find<QListWidget>(&list, QStringLiteral("bookmarkList"));
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), QStringLiteral("柱状图"));
}

} // namespace
} // namespace orv
