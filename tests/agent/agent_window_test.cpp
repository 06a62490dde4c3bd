// The command suggestion pop-up: rows and heights, placement on the screen,
// the chat input's keys and a click, and a screenshot.
#include "ui/agent/agent_window.h"

#include "app_config/environment.h"
#include "support/gui_test_base.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QTextEdit>
#include <QFile>

#include <gtest/gtest.h>

namespace orv
{
namespace
{

Json commands(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"name", "Name " + std::to_string(i)}, {"text", "Text " + std::to_string(i)}});
    return list;
}

// The chat input as the pop-up expects it: it keeps the focus and hands the
// pop-up's keys to it while it is shown.
class ChatInputDouble : public QTextEdit
{
  public:
    AgentWindow* popup = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (popup && popup->isVisible() && popup->handle_key(event->key(), event->modifiers()))
            return;
        QTextEdit::keyPressEvent(event);
    }
};

class AgentWindowTest : public test::GuiTest
{
  protected:
    void TearDown() override
    {
        FONT_DPI_SCALE = 1.0;
        GuiTest::TearDown();
    }

    void SetUp() override
    {
        GuiTest::SetUp();
        // As the main window sets it on a 96 dpi screen.
        FONT_DPI_SCALE = 96.0 / 72.0;
        chat.resize(400, 300);
        input = new ChatInputDouble;
        input->setParent(&chat);
        input->resize(400, 100);
        popup = new AgentWindow(&chat);
        input->popup = popup;
        chat.show();
        chat.activateWindow();
        input->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chat));
        ASSERT_TRUE(input->hasFocus());
    }

    QWidget chat;
    ChatInputDouble* input = nullptr;
    AgentWindow* popup = nullptr;
};

struct HeightCase {
    int rows;
    int list_height;
    int window_height;
};

class AgentWindowHeights : public AgentWindowTest, public ::testing::WithParamInterface<HeightCase>
{
};

TEST_P(AgentWindowHeights, GrowWithTheRowsAndLeaveTheChoiceToTheUser)
{
    const HeightCase c = GetParam();
    popup->update_commands(commands(c.rows));
    QListWidget* list = popup->agent_list();
    EXPECT_EQ(list->count(), c.rows);
    EXPECT_EQ(list->height(), c.list_height);
    EXPECT_EQ(popup->height(), c.window_height);
    EXPECT_EQ(popup->width(), 300);
    // An offer only: nothing is current or selected until the arrow keys move in.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    if (c.rows > 0) {
        EXPECT_EQ(list->item(c.rows - 1)->data(Qt::UserRole).toString(),
                  QStringLiteral("Text %1").arg(c.rows - 1));
    }
    EXPECT_FALSE(popup->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rows, AgentWindowHeights,
                         ::testing::Values(HeightCase{0, 10, 20}, HeightCase{1, 34, 44},
                                           HeightCase{10, 250, 260}, HeightCase{11, 274, 284}));

TEST_F(AgentWindowTest, RefillingReplacesEveryRow)
{
    popup->update_commands(commands(3));
    popup->update_commands(Json::array({{{"name", "<b>bold</b>"}, {"text", "<i>x</i>"}}}));
    ASSERT_EQ(popup->agent_list()->count(), 1);
    const auto labels =
        popup->agent_list()->itemWidget(popup->agent_list()->item(0))->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    // Bundle texts are shown as they are, never as markup.
    EXPECT_EQ(labels[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("<b>bold</b>"));
    EXPECT_EQ(labels[1]->textFormat(), Qt::PlainText);
}

TEST_F(AgentWindowTest, ShowAtPositionKeepsThePopupOnItsScreen)
{
    popup->update_commands(commands(2)); // 300 x 68
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    struct Case {
        QPoint given;
        QPoint expected;
    };
    const Case cases[] = {
        {area.topLeft() + QPoint(10, 10), area.topLeft() + QPoint(10, 10)},
        {QPoint(area.right() - 100, area.top() + 10), QPoint(area.right() - 300, area.top() + 10)},
        {QPoint(area.left() + 10, area.bottom() - 20), QPoint(area.left() + 10, area.bottom() - 68)},
        {QPoint(area.right(), area.bottom()), QPoint(area.right() - 300, area.bottom() - 68)},
        // Off every screen: left where it was asked to be.
        {QPoint(-5000, -5000), QPoint(-5000, -5000)},
    };
    for (const Case& c : cases) {
        popup->show_at_position(c.given);
        EXPECT_EQ(popup->pos(), c.expected) << c.given.x() << "," << c.given.y();
        EXPECT_TRUE(popup->isVisible());
    }
}

TEST_F(AgentWindowTest, ChatInputKeysMoveChooseAndCloseWithoutTypingOrLosingFocus)
{
    test::Recorder<QString> chosen(popup, &AgentWindow::agent_selected);
    popup->update_commands(commands(3));
    popup->show_at_position(chat.mapToGlobal(QPoint(0, 100)));
    ASSERT_TRUE(input->hasFocus());
    QListWidget* list = popup->agent_list();

    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), -1) << "Up does not move into the rows";
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->isSelected());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 1);
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(chosen.values.empty());
    EXPECT_TRUE(popup->isVisible());
    QTest::keyClicks(input, QStringLiteral("ab"));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(chosen.values, std::vector<QString>{QStringLiteral("Text 1")});
    EXPECT_FALSE(popup->isVisible());
    // Shift+Return and the letters reached the editor; the pop-up's keys did not.
    EXPECT_EQ(input->toPlainText(), QStringLiteral("\nab"));
    EXPECT_TRUE(input->hasFocus());

    popup->show_at_position(chat.mapToGlobal(QPoint(0, 100)));
    QTest::keyClick(input, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(chosen.values.size(), 1u);
    // Hidden, the pop-up takes no keys: Return types a line break.
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(input->toPlainText(), QStringLiteral("\nab\n"));
}

// A Return the user did not aim at the pop-up is the input's (the chat sends).
class ReturnWithoutAChosenRow : public AgentWindowTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(ReturnWithoutAChosenRow, GoesToTheInput)
{
    test::Recorder<QString> chosen(popup, &AgentWindow::agent_selected);
    popup->update_commands(commands(GetParam()));
    popup->show_at_position(chat.mapToGlobal(QPoint(0, 100)));
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(chosen.values.empty());
    EXPECT_EQ(input->toPlainText(), QStringLiteral("\n"));
    EXPECT_TRUE(input->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Rows, ReturnWithoutAChosenRow, ::testing::Values(0, 1, 3));

TEST_F(AgentWindowTest, AClickedRowHandsBackItsTextAndHides)
{
    test::Recorder<QString> chosen(popup, &AgentWindow::agent_selected);
    popup->update_commands(commands(3));
    popup->show_at_position(chat.mapToGlobal(QPoint(0, 100)));
    QListWidget* list = popup->agent_list();
    // Through the pop-up's window, as the window system delivers a click.
    const QPoint row = list->viewport()->mapTo(popup, list->visualItemRect(list->item(2)).center());
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, row);
    EXPECT_EQ(chosen.values, std::vector<QString>{QStringLiteral("Text 2")});
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(test::wait_until([this] { return input->hasFocus(); }));
}

TEST_F(AgentWindowTest, SuggestionPopupScreenshot)
{
    popup->update_commands(
        Json::array({{{"name", "Column chart"}, {"text", "Insert a column chart of the table"}},
                     {{"name", "图表"}, {"text", "插入【图表类型】图表"}},
                     {{"name", "表を整える"}, {"text", "見出し行を太字にする"}}}));
    popup->show_at_position(chat.mapToGlobal(QPoint(0, 100)));
    QTest::keyClick(input, Qt::Key_Down);
    const QString path =
        test::save_screenshot(popup, QStringLiteral("suggestion_popup"), QStringLiteral("agent"));
    EXPECT_TRUE(QFile::exists(path));
    // What the picture shows: three rows, the first one chosen, each with its name and text.
    const auto* list = test::find<QListWidget>(popup, QStringLiteral("agentList"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    const QWidget* last = list->itemWidget(list->item(2));
    EXPECT_TRUE(
        test::shows(test::find<QLabel>(last, QStringLiteral("agentName")), QStringLiteral("表を整える")));
    EXPECT_TRUE(test::shows(test::find<QLabel>(last, QStringLiteral("agentText")),
                            QStringLiteral("見出し行を太字にする")));
}

} // namespace
} // namespace orv
