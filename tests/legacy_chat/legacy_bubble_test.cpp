// The earlier bubbles: their own looks first (the whole avatar, the spacing,
// the bookmark button in every build, the order of the cell signal), then
// what they share with today's bubbles and must keep safe: escaped user text,
// links through the allow-list, failed selections told in the chat, and the
// sample check result.
#include "legacy_chat/legacy_fixture.h"

#include "app_config/environment.h"
#include "ui/chat/hover_fade_widget.h"
#include "ui/legacy/chat/check_result_sample.h"
#include "ui/legacy/chat/legacy_options.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

namespace orv::test
{
namespace
{

// Builds single bubbles with legacy::bubble_options() and checks their look, buttons, text, table
// and links. This helper sets the alignment from the sender, right for "user" and left for others,
// and hands the bubble to the test as its owner. Tests in which something is clicked also pass the
// fixture's window as the chat window; what the click causes is then read from the fixture's port,
// browser and host. Parts inside a bubble are found by their object names.
std::unique_ptr<MessageWidget> legacy_bubble(const QString& sender, const QString& message,
                                             const QString& avatar = {}, QWidget* chat_window = nullptr,
                                             const Json& table_data = nullptr,
                                             const Json& options = Json::object())
{
    const QString align = sender == QLatin1String("user") ? QStringLiteral("right") : QStringLiteral("left");
    return std::make_unique<MessageWidget>(sender, message, align, avatar, chat_window, 450, 450, table_data,
                                           options, legacy::bubble_options());
}

// Gives the names in layout order, so a comparison checks the order as well as the presence. The
// bubble must have a button bar, which a "sys" bubble has not, and each item in it must be a
// widget, since a spacer would give a null pointer here.
QStringList button_names(const MessageWidget& bubble)
{
    QStringList names;
    const QLayout* layout = bubble.button_container()->layout();
    for (int i = 0; i < layout->count(); ++i)
        names << layout->itemAt(i)->widget()->objectName();
    return names;
}

TEST_F(LegacyChatTest, AWideAvatarIsShownWholeWithSquareCorners)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("wide.png"));
    // Twice as wide as high: fitted into the 40 by 40 label with its proportions kept, 80 by 40
    // becomes 40 by 20. Cropping to a square would give 40 by 40 instead.
    QImage wide(80, 40, QImage::Format_ARGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(path));

    auto bubble = legacy_bubble(QStringLiteral("ai"), QStringLiteral("hello"), path);
    const QLabel* avatar = find<QLabel>(bubble.get(), QStringLiteral("avatar"));
    EXPECT_EQ(avatar->size(), QSize(40, 40));
    EXPECT_EQ(avatar->pixmap().size(), QSize(40, 20));
    // A rounded mask would leave this corner pixel transparent.
    EXPECT_EQ(avatar->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red)) << "corners stay square";

    // No such file exists in the folder; the label must still be there, only without a picture.
    auto unreadable =
        legacy_bubble(QStringLiteral("ai"), QStringLiteral("hello"), folder.filePath("none.png"));
    EXPECT_TRUE(find<QLabel>(unreadable.get(), QStringLiteral("avatar"))->pixmap().isNull());
}

TEST_F(LegacyChatTest, TheTextAndTheButtonBarStandFurtherApart)
{
    auto bubble = legacy_bubble(QStringLiteral("ai"), QStringLiteral("hello"));
    EXPECT_EQ(find<QWidget>(bubble.get(), QStringLiteral("messageContainer"))->layout()->spacing(), 2);
    // The margins run left, top, right, bottom, so the 5 is the gap above the buttons.
    EXPECT_EQ(bubble->button_container()->layout()->contentsMargins(), QMargins(2, 5, 0, 0));
    EXPECT_EQ(bubble->button_container()->height(), 30);
}

TEST_F(LegacyChatTest, AUsersBubbleOffersTheBookmarkInAReleasedBuildToo)
{
    // ENV is a global that other tests share, so its value is kept and put back before the checks,
    // whatever their outcome.
    const QString saved_env = ENV;
    ENV = QStringLiteral("prd");
    auto user = legacy_bubble(QStringLiteral("user"), QStringLiteral("sum it"));
    auto answer = legacy_bubble(QStringLiteral("ai"), QStringLiteral("done"));
    auto note = legacy_bubble(QStringLiteral("sys"), QStringLiteral("note"));
    ENV = saved_env;
    EXPECT_EQ(button_names(*user), (QStringList{"bookmarkButton", "copyButton", "editButton"}));
    EXPECT_EQ(button_names(*answer),
              (QStringList{"copyButton", "likeButton", "dislikeButton", "retryButton"}));
    // Without a bar there is nothing for button_names to read, so the pointer itself is checked.
    EXPECT_EQ(note->button_container(), nullptr);
}

TEST_F(LegacyChatTest, TheUsersWordsAreShownAsTyped)
{
    auto bubble =
        legacy_bubble(QStringLiteral("user"), QStringLiteral("<b>x</b> <a href='https://a.test'>y</a>"));
    // Had the markup been interpreted, the plain text would be "x y"; finding the tags in it shows
    // that they were escaped.
    EXPECT_EQ(bubble->content()->toPlainText(), QStringLiteral("<b>x</b> <a href='https://a.test'>y</a>"));
}

TEST_F(LegacyChatTest, TheSampleCheckResultHasItsFortyFiveFindings)
{
    const Json sample = legacy::init();
    EXPECT_EQ(sample["click_column"], 3);
    const Json& rows = sample["table_data"];
    // One heading row and 45 findings.
    ASSERT_EQ(rows.size(), 46u);
    EXPECT_EQ(rows[0][0], "invalid_category");
    // The first finding has 36 addresses in its third column; the next test counts on that number.
    EXPECT_EQ(rows[1][2].size(), 36u);
}

TEST_F(LegacyChatTest, ACheckTableCellClickSelectsItsColumnAndReportsSelectFirst)
{
    auto bubble = legacy_bubble(QStringLiteral("sys"), QStringLiteral("findings"), {}, window.get(),
                                legacy::init(), Json{{"table_type", "check_all"}});
    QTableWidget* table = bubble->table();
    ASSERT_NE(table, nullptr);
    // The heading row of the sample is not a table row, so table row 0 is the sample's row 1.
    ASSERT_EQ(table->rowCount(), 45);

    // The first finding's 36 addresses: five buttons and "...".
    const auto buttons = table->cellWidget(0, 2)->findChildren<QPushButton*>();
    // Five addresses get a button each and the sixth button stands for the other 31. The assertion
    // guards the index 5 used below.
    ASSERT_EQ(buttons.size(), 6);
    EXPECT_EQ(buttons[5]->text(), QStringLiteral("..."));

    // Row 7 holds "c9:订单编号" as its type: the click selects column I, or
    // says in the chat why it could not (no workbook here).
    ASSERT_EQ(table->item(6, 1)->data(Qt::UserRole).toString(), QStringLiteral("c9"));
    // The spy has to exist before the click, since it records only signals sent after it was made.
    QSignalSpy cells(bubble.get(), &MessageWidget::cellClicked);
    bubble->on_cell_clicked(6, 1);
    ASSERT_EQ(cells.count(), 1);
    // The third argument names the operation and the fourth stays empty. The signal comes exactly
    // once, even though the selection itself fails.
    EXPECT_EQ(cells[0][2].toString(), QStringLiteral("select"));
    EXPECT_EQ(cells[0][3].toString(), QString());
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].sender, QStringLiteral("sys"));
    EXPECT_TRUE(port.messages[0].message.contains(QStringLiteral("c9")));

    // A button's address fails the same way, without ending anything.
    buttons[5]->click();
    // The count rises from 1 to 2: the second failure adds a message of its own.
    EXPECT_EQ(port.messages.size(), 2u);
}

// The field name ends up in the test's name, so it may hold only letters, digits and underscores.
struct LinkCase {
    const char* name;
    const char* link;
    bool opened_in_browser;
};

class LegacyLinks : public LegacyChatTest, public ::testing::WithParamInterface<LinkCase>
{
};

TEST_P(LegacyLinks, OnlyTheProgramsOwnLinksAndWebAddressesRun)
{
    record_scheme(QStringLiteral("file"));
    record_scheme(QStringLiteral("mailto"));
    auto bubble = legacy_bubble(QStringLiteral("sys"), QStringLiteral("note"), {}, window.get());
    // The signal is sent directly, so the link need not occur in the bubble's text "note".
    emit bubble->content()->anchorClicked(QUrl(QString::fromLatin1(GetParam().link)));
    EXPECT_EQ(browser.opened.size(), GetParam().opened_in_browser ? 1u : 0u);
    // No request may start and nothing may be reported, even for the web link that does open.
    EXPECT_TRUE(host.triggers.empty());
    EXPECT_TRUE(host.reports.empty());
    // Nothing was said in the user's or the service's name; a refusal may
    // leave the program's own notice in the conversation.
    for (const Json& entry : host.history())
        EXPECT_EQ(entry.value("sender", std::string()), "sys") << entry.dump();
}

// The program's own scheme is not enough to run a link: the three vesk rows are refused as well,
// each for a different operation. The web address is the only row that opens.
INSTANTIATE_TEST_SUITE_P(Legacy, LegacyLinks,
                         ::testing::Values(LinkCase{"web", "https://example.test/help", true},
                                           LinkCase{"mail", "mailto:someone@example.test", false},
                                           LinkCase{"file_outside_resources", "file:///etc/passwd", false},
                                           LinkCase{"sheet_from_any_path",
                                                    "vesk://window_ops/apply_beautify_sheet_bg?file_path=/"
                                                    "etc/passwd&sheet_name=S&theme_locale_name=T",
                                                    false},
                                           LinkCase{"other_operation", "vesk://window_ops/undo_operation",
                                                    false},
                                           LinkCase{"chat_without_history",
                                                    "vesk://chat/send_message?mode=think&chat_seq=3", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orv::test
