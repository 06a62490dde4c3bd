// Screenshots of the bubbles for review (run under xvfb-run): the user's, an
// answer with its bar shown, a system note with links, a result table and a
// check-result table, one by one and as a conversation.
#include "chat/bubble_fixture.h"
#include "support/gui_test_base.h"

#include "ui/chat/hover_fade_widget.h"
#include "ui/chat/message_widget.h"

#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::test
{
namespace
{

// Collects one bubble of each kind in a white column 450 pixels wide, gives every text box the
// height of its text, and then takes the pictures. The order is add, show, fit_texts, screenshot:
// a picture taken before the fitting would show text boxes at heights that do not match their
// words.
class BubbleScreenshots : public GuiTest
{
  protected:
    MessageWidget* add(const QString& name, const QString& sender, const QString& message,
                       const QString& avatar, const Json& table_data = nullptr,
                       const Json& options = Json::object())
    {
        // Only the sender "user" is set to the right; "ai" and "sys" both go to the left.
        const QString align =
            sender == QStringLiteral("user") ? QStringLiteral("right") : QStringLiteral("left");
        auto* widget = new MessageWidget(sender, message, align, source_pic_dir() + avatar, nullptr, 450, 450,
                                         table_data, options);
        // The layout sits on the conversation, so adding the widget makes the conversation its
        // parent, which deletes it later. The pointer kept in the list below and the one returned
        // own nothing.
        layout->addWidget(widget);
        named.emplace_back(name, widget);
        return widget;
    }

    // What the chat window does once a bubble is placed: the text box takes
    // the height of its text.
    void fit_texts()
    {
        for (const auto& [name, widget] : named) {
            QTextBrowser* content = widget->content();
            // The frame counts twice, for top and bottom, and 4 pixels are spare; the cast drops
            // the fraction. A document 37.6 high in a frame of 1 gives 37 + 2 + 4 = 43.
            content->setFixedHeight(static_cast<int>(content->document()->size().height()) +
                                    2 * content->frameWidth() + 4);
        }
        // Runs after the loop because the column's own height follows from the heights just fixed
        // on the bubbles.
        conversation.adjustSize();
    }

    void SetUp() override
    {
        GuiTest::SetUp();
        conversation.setFixedWidth(450);
        conversation.setStyleSheet(QStringLiteral("background: white;"));
        layout = new QVBoxLayout(&conversation);
    }

    QWidget conversation;
    QVBoxLayout* layout = nullptr;
    // In the order of the add calls. The test reads entries by index, so a bubble added in between
    // moves named[0] and named[3] to other bubbles.
    std::vector<std::pair<QString, MessageWidget*>> named;
};

TEST_F(BubbleScreenshots, EachKindOfBubble)
{
    add(QStringLiteral("user"), QStringLiteral("user"),
        QStringLiteral("Mark the rows where A<b and c>d, and total column C."),
        QStringLiteral("/usr_avatar/user_cat.png"));
    MessageWidget* answer =
        add(QStringLiteral("ai"), QStringLiteral("ai"),
            QStringLiteral("Done: rows 3 and 7 are marked in yellow, and C12 holds the total "
                           "<b>4,310.50</b>.\nSee <a href=\"https://example.test/sum\">how SUM works</a>."),
            QStringLiteral("/sys_avatar/positive_happy.png"), nullptr, Json{{"request_id", "r-1"}});
    add(QStringLiteral("system_link"), QStringLiteral("sys"),
        QStringLiteral(
            "The service cannot be reached. Read <a href=\"file:///help/network.html\">the network help</a> "
            "or <a href=\"vesk://window_ops/check_network_status\">check the connection again</a>."),
        QStringLiteral("/sys_avatar/negative_worried.png"));
    add(QStringLiteral("result_table"), QStringLiteral("sys"),
        QStringLiteral("The complex table check found:"), QStringLiteral("/sys_avatar/neutral_think.png"),
        Json{{"table_data", json_list({json_list({"Sheet", "Cells", "Problem"}),
                                       json_list({"Sales", "B2:D9", "merged cells"}),
                                       json_list({"Costs", "A1", "two header rows"})})},
             {"click_column", 2}});
    add(QStringLiteral("check_all_table"), QStringLiteral("sys"), QStringLiteral("The data check found:"),
        QStringLiteral("/sys_avatar/neutral_calm.png"),
        Json{{"table_data", json_list({json_list({"Kind", "Column", "Cells"}),
                                       json_list({"blank", "c3:Name",
                                                  json_list({"C2", "C3", "C4", "C5", "C6", "C7", "C8"})}),
                                       json_list({"not a date", "datetime:Recorded", json_list({"E4"})})})},
             {"click_column", 3}},
        Json{{"table_type", "check_all"}});

    // The stretch takes the height left over at the bottom, so the bubbles are not pulled apart to
    // fill the column.
    layout->addStretch();
    conversation.show();
    // Comes after show, when the layout has given each text box its width; the height of wrapped
    // text depends on that width.
    fit_texts();
    answer->button_container()->fade_in();
    // Waits for full opacity, since a picture taken during the fade would show a half-transparent
    // bar.
    ASSERT_TRUE(wait_until([&] { return answer->button_container()->opacity() == 1.0; }));
    for (const auto& [name, widget] : named)
        save_screenshot(widget, QStringLiteral("bubble_") + name, QStringLiteral("chat"));
    save_screenshot(&conversation, QStringLiteral("conversation"), QStringLiteral("chat"));

    // What the pictures show: the user's words as typed, the answer's bar with
    // its buttons, and the result table's rows under their titles.
    EXPECT_EQ(named[0].second->content()->toPlainText(),
              QStringLiteral("Mark the rows where A<b and c>d, and total column C."));
    EXPECT_TRUE(find<QWidget>(answer, QStringLiteral("buttonBar"))->isVisible());
    for (const char* name : {"copyButton", "likeButton", "dislikeButton", "retryButton"}) {
        const auto* button = find<QToolButton>(answer, QString::fromLatin1(name));
        EXPECT_TRUE(button->isVisible()) << name;
        // An icon whose picture cannot be loaded gives a null pixmap, which visibility alone would
        // not reveal.
        EXPECT_FALSE(button->icon().pixmap(20).isNull()) << name;
    }
    // The fourth bubble added, result_table, has index 3.
    const auto* table = find<QTableWidget>(named[3].second, QStringLiteral("resultTable"));
    EXPECT_TRUE(table->isVisible());
    // The table data holds three lists, and the first one gives the titles, so two remain as rows.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QStringLiteral("Problem"));
}

} // namespace
} // namespace orv::test
