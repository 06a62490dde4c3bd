// The message bubble: its size, which buttons each side carries and what they
// do, the user's words shown as typed, the fading bar, and screenshots of
// each kind of bubble for review.
#include "support/gui_test_base.h"

#include "app_config/environment.h"
#include "ui/chat/hover_fade_widget.h"
#include "ui/chat/message_widget.h"

#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextBlock>
#include <QToolButton>

#include <memory>

namespace orv::test
{
namespace
{

QString avatar_file()
{
    return source_pic_dir() + QStringLiteral("/usr_avatar/user_cat.png");
}

// ENV is read while the bubble is built, so a test that depends on it sets it before this call and
// may restore it right after. The bubble has no parent and belongs to the returned pointer. It is
// shown at once because positions and clicks need a visible, laid-out widget.
std::unique_ptr<MessageWidget> bubble(const QString& sender, const QString& message, const QString& align,
                                      const Json& table_data = nullptr, const Json& options = Json::object())
{
    auto made = std::make_unique<MessageWidget>(sender, message, align, avatar_file(), nullptr, 450, 450,
                                                table_data, options);
    made->show();
    return made;
}

// The object names of the bar's buttons, left to right.
QStringList button_names(const MessageWidget& widget)
{
    QStringList names;
    // Some bubbles have no bar at all, and the empty list returned for them matches the rows that
    // expect no buttons.
    if (!widget.button_container())
        return names;
    const QLayout* layout = widget.button_container()->layout();
    // Each item of the bar's layout is taken to be a widget. A spacer or stretch added there would
    // give a null widget and crash this loop.
    for (int i = 0; i < layout->count(); ++i)
        names << layout->itemAt(i)->widget()->objectName();
    return names;
}

class MessageWidgetTest : public GuiTest
{
};

// The expected width is four fifths of the area less 10: 450 gives 360 - 10 = 350, and 600 gives
// 480 - 10 = 470.
struct WidthCase {
    int chat_area_width;
    int content_width;
};

class ContentWidth : public MessageWidgetTest, public ::testing::WithParamInterface<WidthCase>
{
};

TEST_P(ContentWidth, IsFourFifthsOfTheAreaLessTen)
{
    // The bubble is never shown here, so the width must already be set by the constructor.
    MessageWidget widget(QStringLiteral("ai"), QStringLiteral("hello"), QStringLiteral("left"), {}, nullptr,
                         GetParam().chat_area_width);
    EXPECT_EQ(widget.content()->width(), GetParam().content_width);
}

INSTANTIATE_TEST_SUITE_P(Areas, ContentWidth, ::testing::Values(WidthCase{450, 350}, WidthCase{600, 470}));

// released chooses between the "prd" and "dev" environment. avatar_on_right covers two things in
// the test: the place of the avatar and the side to which the bar aligns its buttons.
struct SideCase {
    const char* name;
    const char* sender;
    const char* align;
    bool released;
    QStringList buttons; // left to right; empty: no bar at all
    bool avatar_on_right;
};

class ButtonsBySide : public MessageWidgetTest, public ::testing::WithParamInterface<SideCase>
{
};

TEST_P(ButtonsBySide, CarriesTheButtonsOfItsSide)
{
    const SideCase& side = GetParam();
    // ENV is global and counts only while the bubble is being built. It is restored before the
    // first check, so a failing row cannot change the environment of the next.
    const QString saved_env = ENV;
    ENV = side.released ? QStringLiteral("prd") : QStringLiteral("dev");
    auto widget =
        bubble(QString::fromLatin1(side.sender), QStringLiteral("text"), QString::fromLatin1(side.align));
    ENV = saved_env;

    EXPECT_EQ(button_names(*widget), side.buttons);
    // A side without buttons must have no container, not an empty one; the other slots of the
    // bubble can then tell that there is no bar.
    EXPECT_EQ(widget->button_container() != nullptr, !side.buttons.isEmpty());
    if (!side.buttons.isEmpty()) {
        const auto alignment = widget->button_container()->layout()->alignment();
        EXPECT_EQ(alignment, side.avatar_on_right ? Qt::AlignRight : Qt::AlignLeft);
    }
    const QWidget* avatar = find<QWidget>(widget.get(), QStringLiteral("avatar"));
    // Avatar and content may sit in different parent widgets, so both origins are mapped into the
    // bubble's own coordinates before they are compared.
    const int avatar_x = avatar->mapTo(widget.get(), QPoint()).x();
    const int content_x = widget->content()->mapTo(widget.get(), QPoint()).x();
    EXPECT_EQ(avatar_x > content_x, side.avatar_on_right);
    EXPECT_EQ(avatar->size(), QSize(40, 40));
}

// The buttons depend on sender and alignment together: "user" on the left and "ai" in the center
// get no bar. Both words are compared without regard to case, as "AI" with "LEFT" shows. The
// environment matters for the user's bookmark button, present in dev and absent when released,
// while an answer has the same four buttons in both.
INSTANTIATE_TEST_SUITE_P(
    Sides, ButtonsBySide,
    ::testing::Values(
        SideCase{"user_dev", "user", "right", false, {"bookmarkButton", "copyButton", "editButton"}, true},
        SideCase{"user_released", "user", "right", true, {"copyButton", "editButton"}, true},
        SideCase{"answer",
                 "ai",
                 "left",
                 false,
                 {"copyButton", "likeButton", "dislikeButton", "retryButton"},
                 false},
        SideCase{"answer_any_case",
                 "AI",
                 "LEFT",
                 true,
                 {"copyButton", "likeButton", "dislikeButton", "retryButton"},
                 false},
        SideCase{"system", "sys", "left", false, {}, false},
        SideCase{"user_on_the_left", "user", "left", false, {}, false},
        SideCase{"answer_in_the_middle", "ai", "center", false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's words reach the bubble, the clipboard and the edit request as
// typed: markup in them is text, never HTML.
class UserWords : public MessageWidgetTest, public ::testing::WithParamInterface<const char*>
{
};

// Three ways out are checked against the same typed text: what the bubble shows, what an edit
// request carries and what a copy puts on the clipboard.
TEST_P(UserWords, AreShownAndHandedOnAsTyped)
{
    const QString typed = QString::fromUtf8(GetParam());
    auto widget = bubble(QStringLiteral("user"), typed, QStringLiteral("right"));
    EXPECT_EQ(widget->content()->toPlainText(), typed);
    // Typed markup appears in the exported HTML with its brackets escaped, as "&lt;a". A literal
    // "<a " could only come from a real link.
    EXPECT_FALSE(widget->content()->toHtml().contains(QStringLiteral("<a ")));

    Recorder<QString> edits(widget.get(), &MessageWidget::editRequested);
    // The bar starts disabled and its buttons ignore clicks until a fade-in begins. Without this
    // call the clicks below would do nothing.
    widget->button_container()->fade_in();
    click(find<QToolButton>(widget.get(), QStringLiteral("editButton")));
    ASSERT_EQ(edits.values.size(), 1u);
    EXPECT_EQ(edits.values[0], typed);

    click(find<QToolButton>(widget.get(), QStringLiteral("copyButton")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), typed);
}

// Each text would change if it were read as HTML: "&amp;" would shrink to "&", the double space
// and the line break would collapse, and the link and image tags would vanish from the plain text.
INSTANTIATE_TEST_SUITE_P(Texts, UserWords,
                         ::testing::Values("A<b and c>d", "x &amp; y & z",
                                           "<a href=\"vesk://main/save_report\">go</a>",
                                           "two  spaces\nand a line", "<img src='/etc/passwd'>"));

// Text from other senders is read as markup, so the bold tags disappear from the plain text. Its
// double space and line break must survive all the same, although ordinary HTML rules would fold
// both into single spaces.
TEST_F(MessageWidgetTest, PlainTextOfOtherMessagesKeepsItsLines)
{
    for (const char* sender : {"ai", "sys"}) {
        auto widget = bubble(QString::fromLatin1(sender), QStringLiteral("Styled:  Sheet1\n<b>Next</b> step"),
                             QStringLiteral("left"));
        EXPECT_EQ(widget->content()->toPlainText(), QStringLiteral("Styled:  Sheet1\nNext step")) << sender;
    }
}

// Icons are compared by their pixels at one fixed size. Two icons loaded separately from the same
// file are different objects, so comparing the objects or their cache keys would not show that the
// pictures match.
QImage picture_of(const QIcon& icon)
{
    return icon.pixmap(20, 20).toImage();
}

// The name is appended directly to the directory, so callers begin it with a slash.
QImage picture_file(const char* name)
{
    return picture_of(QIcon(SYS_RESOURCES_PIC_PATH + QString::fromLatin1(name)));
}

TEST_F(MessageWidgetTest, CopyAcknowledgesForAWhileAndForgetsARemovedBubble)
{
    auto widget = bubble(QStringLiteral("ai"), QStringLiteral("answer"), QStringLiteral("left"));
    auto* copy = find<QToolButton>(widget.get(), QStringLiteral("copyButton"));
    widget->button_container()->fade_in();
    click(copy);
    // The check mark must be there as soon as the click returns; the copy icon comes back later by
    // itself, which the next line waits for.
    EXPECT_EQ(picture_of(copy->icon()), picture_file("/check_mark.svg"));
    EXPECT_TRUE(wait_until([&] { return picture_of(copy->icon()) == picture_file("/copy_content.svg"); }));

    // The acknowledgement of a bubble removed meanwhile must not touch it.
    click(copy);
    // The bubble is destroyed while its second acknowledgement is still pending. From here on the
    // pointer copy is dangling and must not be used.
    widget.reset();
    // The wait outlasts the acknowledgement by 200 ms, so a callback that still referred to the
    // removed bubble would run during this test and not in a later one.
    QTest::qWait(MessageWidget::copy_ack_ms + 200);
}

// An answer is copied as it reads on screen: the link contributes its words, and neither the tag
// nor the address reaches the clipboard. The user's own words differ, as they are copied with
// their markup.
TEST_F(MessageWidgetTest, CopyingAnAnswerCopiesTheVisibleTextOfItsLinks)
{
    auto widget =
        bubble(QStringLiteral("ai"), QStringLiteral("See <a href=\"https://example.test/x\">the page</a>."),
               QStringLiteral("left"));
    widget->button_container()->fade_in();
    click(find<QToolButton>(widget.get(), QStringLiteral("copyButton")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("See the page."));
}

TEST_F(MessageWidgetTest, ABookmarkIsAskedForWithTheTextAndMarkedWhenSaved)
{
    const QString saved_env = ENV;
    // The bookmark button exists only outside a released environment, so both bubbles are built
    // while ENV is "dev".
    ENV = QStringLiteral("dev");
    auto widget = bubble(QStringLiteral("user"), QStringLiteral("sum column B"), QStringLiteral("right"));
    auto empty = bubble(QStringLiteral("user"), QString(), QStringLiteral("right"));
    ENV = saved_env;
    Recorder<QString> asked(widget.get(), &MessageWidget::bookmarkRequested);
    Recorder<QString> asked_for_nothing(empty.get(), &MessageWidget::bookmarkRequested);

    auto* button = find<QToolButton>(widget.get(), QStringLiteral("bookmarkButton"));
    // The cache key changes when the button is given another icon. Comparing keys shows that the
    // icon changed without naming the picture.
    const qint64 plain_icon = button->icon().cacheKey();
    widget->button_container()->fade_in();
    click(button);
    empty->button_container()->fade_in();
    click(find<QToolButton>(empty.get(), QStringLiteral("bookmarkButton")));

    EXPECT_EQ(asked.values, std::vector<QString>{QStringLiteral("sum column B")});
    // A bookmark of an empty message would hold nothing, so the click on the second bubble is
    // swallowed and no request goes out.
    EXPECT_TRUE(asked_for_nothing.values.empty());
    // The click only asks. The bubble cannot know whether saving worked, so the mark waits until
    // mark_bookmark_saved() is called.
    EXPECT_EQ(button->icon().cacheKey(), plain_icon) << "marked before the chat window saved it";
    widget->mark_bookmark_saved();
    EXPECT_NE(button->icon().cacheKey(), plain_icon);
}

// Like and dislike are one verdict: at most one is checked, and each change
// to checked is reported once.
struct VerdictCase {
    const char* name;
    std::vector<const char*> clicks; // "like" / "dislike"
    bool liked;
    bool disliked;
    // The counts are changes to checked, not clicks: liking twice is one signal, since the second
    // click takes the verdict back.
    int like_signals;
    int dislike_signals;
};

class Verdict : public MessageWidgetTest, public ::testing::WithParamInterface<VerdictCase>
{
};

// Clicks run in order on one bubble, and only the final state and the totals are compared. Both
// buttons must stay enabled after a choice, or the verdict could not be changed or withdrawn.
TEST_P(Verdict, EndsInOneStateWithOneSignalPerChangeToChecked)
{
    auto widget = bubble(QStringLiteral("ai"), QStringLiteral("answer"), QStringLiteral("left"));
    QSignalSpy likes(widget.get(), &MessageWidget::likeClicked);
    QSignalSpy dislikes(widget.get(), &MessageWidget::dislikeClicked);
    auto* like = find<QToolButton>(widget.get(), QStringLiteral("likeButton"));
    auto* dislike = find<QToolButton>(widget.get(), QStringLiteral("dislikeButton"));
    widget->button_container()->fade_in();
    // The row holds C strings, so one side is made a std::string to compare the letters; comparing
    // two pointers would not reliably do so.
    for (const char* which : GetParam().clicks)
        click(std::string(which) == "like" ? like : dislike);

    EXPECT_EQ(like->isChecked(), GetParam().liked);
    EXPECT_EQ(dislike->isChecked(), GetParam().disliked);
    EXPECT_EQ(likes.count(), GetParam().like_signals);
    EXPECT_EQ(dislikes.count(), GetParam().dislike_signals);
    EXPECT_TRUE(like->isEnabled() && dislike->isEnabled()) << "the verdict can always change";
}

// Three likes go on, off, on, which gives two signals and ends liked. In back_and_forth each click
// checks one button and unchecks the other, so four clicks give two signals per side. The button
// that loses its check this way reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Verdict,
    ::testing::Values(VerdictCase{"like", {"like"}, true, false, 1, 0},
                      VerdictCase{"like_then_dislike", {"like", "dislike"}, false, true, 1, 1},
                      VerdictCase{"dislike_then_like", {"dislike", "like"}, true, false, 1, 1},
                      VerdictCase{"like_twice", {"like", "like"}, false, false, 1, 0},
                      VerdictCase{"like_three_times", {"like", "like", "like"}, true, false, 2, 0},
                      VerdictCase{
                          "back_and_forth", {"like", "dislike", "like", "dislike"}, false, true, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageWidgetTest, TooltipsAreTranslated)
{
    const QString saved_env = ENV;
    // Only the user's bubble needs "dev", for its bookmark button. The answer has the same buttons
    // in either environment and is built after the restore.
    ENV = QStringLiteral("dev");
    auto user = bubble(QStringLiteral("user"), QStringLiteral("text"), QStringLiteral("right"));
    ENV = saved_env;
    auto answer = bubble(QStringLiteral("ai"), QStringLiteral("text"), QStringLiteral("left"));
    QStringList tips;
    // The tips are collected in bar order, the user's three first and then the answer's four.
    // Moving a button therefore breaks this list as well as the table of sides.
    for (const auto* widget : {user.get(), answer.get()})
        for (const QString& name : button_names(*widget))
            tips << find<QToolButton>(widget, name)->toolTip();
    EXPECT_EQ(tips, (QStringList{"Add to bookmarks", "Copy", "Edit", "Copy", "Helpful", "Not helpful",
                                 "Try again"}));
}

// A system note has no bar, yet its slots can still be called from outside. Each must notice that
// its button is missing and return without using it.
TEST_F(MessageWidgetTest, SlotsOfButtonsABubbleLacksDoNothing)
{
    auto note = bubble(QStringLiteral("sys"), QStringLiteral("note"), QStringLiteral("left"));
    // The clipboard gets a known text first; otherwise an unwanted copy could not be told from
    // what was there before.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy likes(note.get(), &MessageWidget::likeClicked);
    QSignalSpy retries(note.get(), &MessageWidget::retryClicked);
    QSignalSpy edits(note.get(), &MessageWidget::editRequested);
    note->copy_content();
    note->like_content();
    note->dislike_content();
    note->retry_content();
    note->edit_content();
    note->add_bookmark();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    // Counts cannot be negative, so a sum of 0 means that each of the three signals stayed silent.
    EXPECT_EQ(likes.count() + retries.count() + edits.count(), 0);
}

// The bubble only reports the wish, once per click, and leaves its own text alone; whoever is
// connected to the signal does the retrying.
TEST_F(MessageWidgetTest, RetryIsAskedOfTheChatWindow)
{
    auto widget = bubble(QStringLiteral("ai"), QStringLiteral("answer"), QStringLiteral("left"));
    QSignalSpy retries(widget.get(), &MessageWidget::retryClicked);
    widget->button_container()->fade_in();
    click(find<QToolButton>(widget.get(), QStringLiteral("retryButton")));
    EXPECT_EQ(retries.count(), 1);
}

// Known options are stored for later use, and an unknown one such as "colour" must not disturb the
// construction. The options do not name a table type, so the last but one check fixes the default,
// "table".
TEST_F(MessageWidgetTest, OptionsAreKeptAndOthersIgnored)
{
    const Json options{{"request_id", "req-7"}, {"method", "VBA"}, {"colour", "red"}};
    auto widget =
        bubble(QStringLiteral("ai"), QStringLiteral("answer"), QStringLiteral("left"), nullptr, options);
    EXPECT_EQ(widget->request_id(), QStringLiteral("req-7"));
    EXPECT_EQ(widget->method(), QStringLiteral("VBA"));
    EXPECT_EQ(widget->table_type(), QStringLiteral("table"));
    EXPECT_EQ(widget->sender(), QStringLiteral("ai"));
}

// Which table a message gets, by its type and data.
struct TableKindCase {
    // has_table and check_table are separate because a table can exist without being the
    // check-result kind; rows without a table leave check_table false.
    const char* name;
    const char* table_type;
    Json table_data;
    bool has_table;
    bool check_table; // the check-result kind wraps words
};

class TableKind : public MessageWidgetTest, public ::testing::WithParamInterface<TableKindCase>
{
};

TEST_P(TableKind, FollowsTypeAndData)
{
    auto widget = bubble(QStringLiteral("sys"), QStringLiteral("found"), QStringLiteral("left"),
                         GetParam().table_data, Json{{"table_type", GetParam().table_type}});
    // When the expectation about the table fails, the test stops here. Rows that rightly have no
    // table skip the look at its wrapping.
    ASSERT_EQ(widget->table() != nullptr, GetParam().has_table);
    if (widget->table()) {
        // Both conditions have to hold for the check-result kind. For another type the second one
        // is false by itself, so such rows say nothing about how their table wraps.
        EXPECT_EQ(widget->table()->wordWrap() && widget->table_type() == QStringLiteral("check_all"),
                  GetParam().check_table);
    }
}

// The first inner array holds the column titles and the next one a row of data. The second cell is
// itself an array, so the table also has to cope with a cell that lists several addresses.
const Json some_rows{{"table_data", Json::array({Json::array({"Column", "Cells"}),
                                                 Json::array({"Price", Json::array({"A2", "A3"})})})},
                     {"click_column", 2}};

// The data decides whether there is a table, and the type only its kind: an unknown type still
// gets one. No table appears for an empty object, for null, or for a table_data array that lacks
// even the title row.
INSTANTIATE_TEST_SUITE_P(Kinds, TableKind,
                         ::testing::Values(TableKindCase{"check", "check_all", some_rows, true, true},
                                           TableKindCase{"plain", "table", some_rows, true, false},
                                           TableKindCase{"other_type", "whatever", some_rows, true, false},
                                           TableKindCase{"empty_data", "check_all", Json::object(), false,
                                                         false},
                                           TableKindCase{"no_data", "table", nullptr, false, false},
                                           TableKindCase{"no_title_row", "table",
                                                         Json{{"table_data", Json::array()}}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bar fades in on entering and out on leaving; it is usable from the
// first moment of a fade-in and disabled only once a fade-out completes.
class FadeBar : public MessageWidgetTest
{
  protected:
    void enter() { send(QEvent::Enter); }
    void leave() { send(QEvent::Leave); }
    // The events are sent straight to the bar, so the tests do not depend on the position of the
    // real mouse pointer. sendEvent delivers before it returns, which lets a test read the bar's
    // state directly after enter() or leave().
    void send(QEvent::Type type)
    {
        // Qt 6 hands an enter event on as a QEnterEvent with positions, so a plain QEvent of that
        // type would be the wrong object for the handler. Leaving needs no more than the plain
        // event. The positions themselves are arbitrary.
        if (type == QEvent::Enter) {
            QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(&bar, &event);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(&bar, &event);
        }
    }
    HoverFadeWidget bar;
};

TEST_F(FadeBar, StartsTransparentAndIgnoresClicks)
{
    // The layout and the button become children of the bar, which deletes them; nothing here has
    // to free them.
    auto* layout = new QHBoxLayout(&bar);
    auto* button = new QToolButton(&bar);
    layout->addWidget(button);
    bar.show();
    QSignalSpy clicks(button, &QToolButton::clicked);
    click(button);
    EXPECT_EQ(bar.opacity(), 0.0);
    EXPECT_FALSE(bar.isEnabled());
    EXPECT_EQ(clicks.count(), 0);
    // Nobody disabled the button itself: in Qt a child counts as disabled while its parent is.
    // That is why switching the bar alone covers all its buttons.
    EXPECT_FALSE(button->isEnabled()) << "a disabled button cannot take the focus";
}

TEST_F(FadeBar, EnteringEnablesAtOnceAndLeavingDisablesWhenTransparent)
{
    bar.show();
    enter();
    EXPECT_TRUE(bar.isEnabled());
    // The fade-in has to finish before leaving. Otherwise the test would measure a fade turned
    // round half way, which is the case of the next test.
    ASSERT_TRUE(wait_until([&] { return bar.opacity() == 1.0; }));
    leave();
    // The bar keeps working while it fades out, so a click made in that time still counts.
    EXPECT_TRUE(bar.isEnabled()) << "disabled before the fade-out ended";
    // Being disabled is the sign that the fade-out has ended, so the opacity read next must be
    // exactly 0.
    ASSERT_TRUE(wait_until([&] { return !bar.isEnabled(); }));
    EXPECT_EQ(bar.opacity(), 0.0);
}

TEST_F(FadeBar, ComingBackDuringTheFadeOutNeverDisables)
{
    bar.show();
    enter();
    ASSERT_TRUE(wait_until([&] { return bar.opacity() == 1.0; }));
    leave();
    // Waiting for an opacity below 1 proves that the fade-out is under way. Entering again at once
    // might meet a bar that had not begun to fade.
    ASSERT_TRUE(wait_until([&] { return bar.opacity() < 1.0; }));
    enter();
    bool disabled = false;
    // The condition is also used as a probe: each poll notes whether the bar is disabled, and a
    // single sighting is kept. The result of the wait is not needed, because a timeout would show
    // in the opacity check at the end.
    wait_until([&] {
        disabled = disabled || !bar.isEnabled();
        return bar.opacity() == 1.0;
    });
    // The fade-out that was broken off must not carry out its final step, or the bar would end up
    // visible but dead under the pointer.
    EXPECT_FALSE(disabled);
    EXPECT_EQ(bar.opacity(), 1.0);
}

} // namespace
} // namespace orv::test
