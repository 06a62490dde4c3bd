// The confirmation dialog: answers, button sets, size, place, dragging, and
// screenshots in the three languages.
#include "ui/dialogs/confirm_dialog.h"

#include "support/gui_test_base.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orv
{
namespace
{

// Puts questions to ConfirmDialog and checks the answers, the layout and what is shown.
// show_dialog returns only once its question has ended, so a test first queues a zero-delay timer
// and then calls it. The timer's lambda runs while the question is open, copies what it sees into
// the test's locals and ends the question, usually by clicking a button. Expectations on those
// locals follow after the call returns. Apart from one test that builds its own dialog, the tests
// share the object from instance(), so what one question leaves behind can reach the next.
ConfirmDialog* dialog()
{
    return ConfirmDialog::instance();
}

// Looks the button up by object name in the shared dialog. findChild gives null when no push
// button has that name, and the callers use the result unchecked, so the names here must match
// those the dialog sets.
QPushButton* button(const char* name)
{
    return dialog()->findChild<QPushButton*>(QString::fromLatin1(name));
}

QLabel* label(const char* name)
{
    return dialog()->findChild<QLabel*>(QString::fromLatin1(name));
}

// Asks with `answer` run once the question shows.
std::optional<bool> ask(const std::function<void()>& answer, const QString& type = QStringLiteral("dual"),
                        const QString& title = {}, const QString& text = QStringLiteral("Save the workbook?"))
{
    // Has to be queued before show_dialog, which does not return until something ends the
    // question. The timer fires from the event loop that runs during that call.
    QTimer::singleShot(0, [answer] { answer(); });
    return dialog()->show_dialog(text, title, std::nullopt, type);
}

// Every shown button whole: not squeezed, not cut by its row.
void expect_buttons_whole(const char* context)
{
    for (const char* name : {"confirmButton", "cancelButton", "abortButton"}) {
        // Hidden buttons are passed over, so a "single" question has only its confirm button
        // measured. The call belongs inside an answer lambda: after the dialog closes no button
        // counts as visible and nothing would be checked.
        if (QPushButton* shown = button(name); shown->isVisible()) {
            EXPECT_GE(shown->width(), shown->sizeHint().width()) << context << " " << name;
            // QRect::right() is x + width - 1, the last column the button covers. In a row 300
            // pixels wide a button may therefore reach column 299, and 300 would already be cut.
            EXPECT_LE(shown->geometry().right(), shown->parentWidget()->width() - 1)
                << context << " " << name;
        }
    }
}

// Returns a callable instead of clicking, so the case table can be filled before a question is
// open. The button is looked up only when the callable runs. The name is kept as a bare pointer,
// which suits the string literals passed here.
std::function<void()> click(const char* name)
{
    return [name] { button(name)->click(); };
}

// One sequence, so that an answer left over from an earlier showing would show.
TEST(ConfirmDialog, EachWayOfEndingGivesItsOwnAnswer)
{
    const auto escape = [] { QTest::keyClick(dialog(), Qt::Key_Escape); };
    const auto close = [] { dialog()->close(); };
    const struct {
        const char* type;
        const char* how;
        std::function<void()> end;
        // True stands for confirm and false for cancel. Escape, the cross, close() and the abort
        // button all give an empty optional, so the abort button of a "triple" question cannot be
        // told from a dismissal by the answer alone.
        std::optional<bool> expected;
    } cases[] = {
        {"single", "confirm", click("confirmButton"), true},
        {"single", "escape", escape, std::nullopt},
        {"single", "cross", click("closeButton"), std::nullopt},
        {"dual", "confirm", click("confirmButton"), true},
        {"dual", "close", close, std::nullopt},
        {"dual", "cancel", click("cancelButton"), false},
        {"dual", "escape", escape, std::nullopt},
        {"dual", "cross", click("closeButton"), std::nullopt},
        {"triple", "cancel", click("cancelButton"), false},
        {"triple", "abort", click("abortButton"), std::nullopt},
        {"triple", "confirm", click("confirmButton"), true},
        {"triple", "cross", click("closeButton"), std::nullopt},
        {"triple", "escape", escape, std::nullopt},
    };
    for (const auto& c : cases) {
        // An empty optional is not equal to false, so this keeps "cancelled" and "dismissed"
        // apart. The order of the rows matters as well: the first row answers true and the second
        // expects nothing, so a true kept from the first would fail there.
        EXPECT_EQ(ask(c.end, QString::fromLatin1(c.type)), c.expected) << c.type << " " << c.how;
        EXPECT_FALSE(dialog()->isVisible()) << c.type << " " << c.how;
    }
}

// Which of the optional buttons a type should show. The confirm button has no flag because the
// test expects it for each type.
struct ButtonCase {
    const char* type;
    bool cancel;
    bool abort;
};

// The parameter is a whole sequence rather than one case, because what an unknown type shows
// depends on the question asked before it.
class ConfirmDialogButtons : public testing::TestWithParam<std::vector<ButtonCase>>
{
};

TEST_P(ConfirmDialogButtons, FollowTheTypeAndAnUnknownTypeKeepsThePrevious)
{
    for (const ButtonCase& c : GetParam()) {
        bool cancel = false, abort = false, confirm = false;
        ask(
            [&] {
                // Visibility has to be read while the question is open. A child of a hidden window
                // reports isVisible() as false, so the same reads after ask() returns would give
                // false for all three buttons.
                confirm = button("confirmButton")->isVisible();
                cancel = button("cancelButton")->isVisible();
                abort = button("abortButton")->isVisible();
                expect_buttons_whole(c.type);
                button("confirmButton")->click();
            },
            QString::fromLatin1(c.type));
        EXPECT_TRUE(confirm) << c.type;
        EXPECT_EQ(cancel, c.cancel) << c.type;
        EXPECT_EQ(abort, c.abort) << c.type;
    }
}

// "other" is the unknown type and comes twice. After "single" it must show confirm alone, after
// "triple" all three buttons, so neither a fixed fallback nor a reset to some default could pass
// both. The closing "dual" shows that a known type still takes effect afterwards.
INSTANTIATE_TEST_SUITE_P(Sequences, ConfirmDialogButtons,
                         testing::Values(std::vector<ButtonCase>{{"single", false, false},
                                                                 {"other", false, false},
                                                                 {"triple", true, true},
                                                                 {"other", true, true},
                                                                 {"dual", true, false}}));

TEST(ConfirmDialog, TitleSizeAndPlace)
{
    QString title;
    QSize size;
    QPoint place;
    int buttons_bottom = 0;
    ask(
        [&] {
            title = label("titleLabel")->text();
            size = dialog()->size();
            QPushButton* confirm = button("confirmButton");
            // Maps the point just below the button's last row into dialog coordinates, since the
            // button's own geometry is relative to its parent widget. The check further down wants
            // at least 10 pixels under it: in a card 200 high the result may be at most 190.
            buttons_bottom = confirm->mapTo(dialog(), QPoint(0, confirm->height())).y();
            place = dialog()->pos();
            button("confirmButton")->click();
        },
        QStringLiteral("dual"), QString(), QString());
    // The question was asked with an empty title, and the label then reads the literal word
    // "title" instead of staying blank.
    EXPECT_EQ(title, QStringLiteral("title"));
    // The smallest card, as high as the title bar, message and buttons need.
    EXPECT_EQ(size.width(), ConfirmDialog::min_width);
    EXPECT_GE(size.height(), ConfirmDialog::min_height);
    EXPECT_LE(buttons_bottom, size.height() - 10);
    const QRect area = dialog()->screen()->availableGeometry();
    // Without a position the card is centred in the available area, with integer division. For an
    // area 1920 wide starting at 0 and a card 400 wide, x is (1920 - 400) / 2 = 760. The area's
    // own x and y are added because it need not start at the origin.
    EXPECT_EQ(place, QPoint(area.x() + (area.width() - size.width()) / 2,
                            area.y() + (area.height() - size.height()) / 2));

    ask(
        [&] {
            title = label("titleLabel")->text();
            button("confirmButton")->click();
        },
        QStringLiteral("dual"), QStringLiteral("Error"));
    EXPECT_EQ(title, QStringLiteral("Error"));

    // A long message widens and heightens the card; a given position is kept.
    QTimer::singleShot(0, [&] {
        // The size is read while this question is open, because the dialog is shared and a later
        // question may change it.
        size = dialog()->size();
        place = dialog()->pos();
        button("confirmButton")->click();
    });
    // The text is 40 letters without a break followed by 120 times " word", 640 characters in all.
    // The position is well inside the screen, so it should be used unchanged;
    // ConfirmDialogLongText covers positions where a tall card would not fit.
    dialog()->show_dialog(QString(40, QLatin1Char('x')) + QString(" word").repeated(120), {}, QPoint(33, 44));
    EXPECT_GT(size.width(), ConfirmDialog::min_width);
    EXPECT_GT(size.height(), ConfirmDialog::min_height);
    EXPECT_EQ(place, QPoint(33, 44));
}

TEST(ConfirmDialog, MessagesAreShownAsPlainText)
{
    QString shown;
    ask(
        [&] {
            shown = label("messageLabel")->text();
            button("confirmButton")->click();
        },
        QStringLiteral("dual"), {}, QStringLiteral("<b>sheet</b>"));
    EXPECT_EQ(shown, QStringLiteral("<b>sheet</b>"));
    // The format check is needed beside the text check. QLabel::text() gives back the string as it
    // was set even when the label renders it as rich text, so the comparison above would pass with
    // a bold "sheet" on screen too.
    EXPECT_EQ(label("messageLabel")->textFormat(), Qt::PlainText);
}

TEST(ConfirmDialog, ASecondConstructionChangesNothing)
{
    ConfirmDialog* first = ConfirmDialog::instance(QStringLiteral("first"));
    // The title handed to a later instance() call must not lead to a second object. The dialog()
    // helper depends on this, as it calls instance() again for each lookup.
    EXPECT_EQ(ConfirmDialog::instance(QStringLiteral("another")), first);
}

TEST(ConfirmDialog, QuestionsAskedTogetherEachGetTheirOwnAnswer)
{
    std::optional<bool> second = std::nullopt;
    QString shown_first, shown_second, first_confirm_text;
    // Runs inside the first show_dialog. It queues the inner timer and then blocks in a second
    // show_dialog, and only from there does the inner timer get to run. That timer reads and
    // cancels the first question and queues a third timer, which waits for the second question to
    // appear and confirms it. All of this happens while the test function is still on the stack,
    // so capturing its locals by reference is sound.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(test::wait_until([] { return dialog()->isVisible(); }));
        // Asked while the first waits: it waits its turn and does not change the open one.
        QTimer::singleShot(0, [&] {
            shown_first = label("messageLabel")->text();
            first_confirm_text = button("confirmButton")->text();
            button("cancelButton")->click();
            QTimer::singleShot(0, [&] {
                ASSERT_TRUE(test::wait_until([] { return dialog()->isVisible(); }));
                shown_second = label("messageLabel")->text();
                button("confirmButton")->click();
            });
        });
        // This call sits on top of the first show_dialog on the stack, so the first can return
        // only after the second has its answer, although the first is answered earlier. Each
        // result must therefore be kept separately. The "single" type differs from the first
        // question's "dual", which would take the cancel button away if it were applied too early.
        second = dialog()->show_dialog(QStringLiteral("second"), {}, std::nullopt, QStringLiteral("single"));
    });
    // Only this question brings its own confirm text. Had the waiting question already been
    // applied to the open dialog, the button would no longer read "Save" when the inner timer
    // looks at it.
    const std::optional<bool> first =
        dialog()->show_dialog(QStringLiteral("first"), {}, std::nullopt, QStringLiteral("dual"), false,
                              {QStringLiteral("Save"), {}, {}});
    // False and not empty: the first question must report the click on its cancel button, while
    // the second reports true from its own confirm button.
    EXPECT_EQ(first, false);
    EXPECT_EQ(second, true);
    EXPECT_EQ(shown_first, QStringLiteral("first"));
    EXPECT_EQ(first_confirm_text, QStringLiteral("Save"));
    EXPECT_EQ(shown_second, QStringLiteral("second"));
    EXPECT_FALSE(dialog()->isVisible());
    // The usual answers come back once it is answered, and for the next question.
    EXPECT_EQ(button("confirmButton")->text(), QStringLiteral("Confirm"));
    QString confirm_text;
    ask([&] {
        confirm_text = button("confirmButton")->text();
        button("confirmButton")->click();
    });
    EXPECT_EQ(confirm_text, QStringLiteral("Confirm"));
}

// Builds text of exactly the given length from numbered sentences. For 5000 characters, rows 1 to
// 9 take 65 each and later ones 66, so row 76 reaches 5007 and the last 7 characters are cut. A
// length of 0 gives an empty string.
QString long_message(int length)
{
    QString text;
    for (int i = 1; text.size() < length; ++i)
        text += QStringLiteral("Row %1 of the sheet holds a value that does not match its column. ").arg(i);
    text.truncate(length);
    return text;
}

struct LongTextCase {
    // Also becomes the suffix of the generated test name, so it has to be unique within the list
    // and made of characters GoogleTest accepts there.
    const char* name;
    int length;
    std::optional<QPoint> position; // relative to the available area's bottom-right corner
};

class ConfirmDialogLongText : public testing::TestWithParam<LongTextCase>
{
};

TEST_P(ConfirmDialogLongText, StaysOnTheScreenAndScrolls)
{
    const LongTextCase& c = GetParam();
    const QString text = long_message(c.length);
    const QRect area = dialog()->screen()->availableGeometry();
    // bottomRight() is the last pixel inside the area, so for 1920 by 1080 at the origin it is
    // (1919, 1079). An offset of (-50, -50) then asks for (1869, 1029), where a card of this
    // height would run off the screen unless the dialog moves it.
    const std::optional<QPoint> position =
        c.position ? std::optional<QPoint>(area.bottomRight() + *c.position) : std::nullopt;
    QRect geometry;
    int scroll_range = 0;
    bool confirm_inside = false;
    QTimer::singleShot(0, [&] {
        geometry = dialog()->frameGeometry();
        // The bar's maximum is how far the content can be scrolled. It is 0 when the text fits, so
        // a value above 0 shows that the message is taller than the space it was given.
        scroll_range = dialog()
                           ->findChild<QScrollArea*>(QStringLiteral("messageScroll"))
                           ->verticalScrollBar()
                           ->maximum();
        QPushButton* confirm = button("confirmButton");
        // The whole button has to lie inside the dialog, not merely its corner. This shows that a
        // long message scrolls instead of pushing the buttons out of the card.
        confirm_inside =
            dialog()->rect().contains(QRect(confirm->mapTo(dialog(), QPoint()), confirm->size()));
        confirm->click();
    });
    EXPECT_EQ(dialog()->show_dialog(text, {}, position), true);
    EXPECT_TRUE(area.contains(geometry))
        << geometry.x() << "," << geometry.y() << " " << geometry.width() << "x" << geometry.height();
    EXPECT_GT(scroll_range, 0);
    EXPECT_TRUE(confirm_inside);
}

INSTANTIATE_TEST_SUITE_P(ConfirmDialog, ConfirmDialogLongText,
                         testing::Values(LongTextCase{"centred", 5000, std::nullopt},
                                         LongTextCase{"nearTheCorner", 5000, QPoint(-50, -50)},
                                         LongTextCase{"hugeText", 60000, QPoint(-400, -20)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConfirmDialog, AShortTextDoesNotScroll)
{
    // Starts at -1 so that the expected 0 can only come from reading the scroll bar, not from a
    // lambda that did not run.
    int scroll_range = -1;
    ask([&] {
        scroll_range = dialog()
                           ->findChild<QScrollArea*>(QStringLiteral("messageScroll"))
                           ->verticalScrollBar()
                           ->maximum();
        button("confirmButton")->click();
    });
    EXPECT_EQ(scroll_range, 0);
}

TEST(ConfirmDialog, DragsFromTheTopFortyPixelsWithTheLeftButton)
{
    struct Press {
        Qt::MouseButton button;
        int y;
        bool moves;
    };
    // The three presses mark the limits: row 40 still starts a drag, row 41 does not, and the
    // right button does not even at row 5, well inside the strip.
    for (const Press p : {Press{Qt::LeftButton, 40, true}, Press{Qt::LeftButton, 41, false},
                          Press{Qt::RightButton, 5, false}}) {
        QPoint before, after;
        ask([&] {
            before = dialog()->pos();
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, p.y),
                              dialog()->mapToGlobal(QPointF(150, p.y)), p.button, p.button, Qt::NoModifier);
            // Sent straight to the dialog, so it arrives there whatever child widget lies under
            // the point. Press, move and release must come in this order to make up one drag.
            QApplication::sendEvent(dialog(), &press);
            // A move event names no button as its cause but carries the held one in the buttons
            // state, as Qt reports a real drag. The pointer goes 30 pixels right and 20 down.
            QMouseEvent move(QEvent::MouseMove, QPointF(180, p.y + 20),
                             dialog()->mapToGlobal(QPointF(180, p.y + 20)), Qt::NoButton, p.button,
                             Qt::NoModifier);
            QApplication::sendEvent(dialog(), &move);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(180, p.y + 20),
                                dialog()->mapToGlobal(QPointF(180, p.y + 20)), p.button, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(dialog(), &release);
            after = dialog()->pos();
            button("confirmButton")->click();
        });
        // Only whether the dialog moved is compared, not how far.
        EXPECT_EQ(after != before, p.moves) << p.y;
    }
}

TEST(ConfirmDialog, ScreenshotsInEachLanguage)
{
    const struct {
        const char* file;
        const char* text;
    } languages[] = {{"en", "Save the changes to the workbook before closing?"},
                     {"zh_CN", "关闭前是否保存对工作簿的更改？"},
                     {"ja", "閉じる前にブックへの変更を保存しますか？"}};
    for (const auto& language : languages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(ORV_LANG_DIR "/translate_%1.qm").arg(language.file)));
        // Installed before the question and removed at the end of the round, so that one
        // language's strings do not answer for the next.
        QCoreApplication::installTranslator(&translator);
        QString confirm;
        ask(
            [&] {
                QTest::qWait(350); // the fade-in
                confirm = button("confirmButton")->text();
                test::save_screenshot(dialog(), QStringLiteral("confirm_%1").arg(language.file),
                                      QStringLiteral("dialogs"));
                button("confirmButton")->click();
            },
            QStringLiteral("triple"), QString(), QString::fromUtf8(language.text));
        // The dialog follows a language change while it lives.
        EXPECT_EQ(confirm, QCoreApplication::translate("ConfirmDialog", "Confirm")) << language.file;
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address. translate() returns the source text when it finds no entry, so for
        // Chinese and Japanese the label must also differ from "Confirm", or a missing translation
        // would pass unnoticed.
        if (language.file != std::string("en")) {
            EXPECT_NE(confirm, QStringLiteral("Confirm")) << language.file;
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// The save question names its own answers ("Don't save" the longest): each
// stays whole in every language (run under QT_SCALE_FACTOR=1.5 as well).
TEST(ConfirmDialog, SaveQuestionAnswersAreWholeInEachLanguage)
{
    for (const char* language : {"en", "zh_CN", "ja"}) {
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(QStringLiteral(ORV_LANG_DIR "/translate_%1.qm").arg(QLatin1String(language))));
        QCoreApplication::installTranslator(&translator);
        // Looks the key up at the moment of the call, so it gives the right language only while
        // this round's translator is installed.
        const auto text = [](const char* key) { return QCoreApplication::translate("Messages", key); };
        QTimer::singleShot(0, [&] {
            QTest::qWait(350); // the fade-in
            // The second of the three texts lands on the cancel button, so for this question a
            // false answer means "discard".
            EXPECT_EQ(button("cancelButton")->text(), text("save_choice_discard"));
            expect_buttons_whole(language);
            test::save_screenshot(dialog(), QStringLiteral("save_question_%1").arg(QLatin1String(language)),
                                  QStringLiteral("dialogs"));
            button("abortButton")->click();
        });
        // The "triple" type is used so that all three custom labels are on screen and measured
        // together.
        dialog()->show_dialog(
            QStringLiteral("Book1"), QString(), std::nullopt, QStringLiteral("triple"), true,
            ConfirmTexts{text("save_choice_save"), text("save_choice_discard"), text("save_choice_cancel")});
        QCoreApplication::removeTranslator(&translator);
    }
}

// A dialog never shown before, as the program's first question is.
class FreshConfirmDialog : public ConfirmDialog
{
  public:
    // Goes through the base constructor instead of instance(), so each round of the loop gets a
    // dialog of its own with no layout left from earlier questions.
    FreshConfirmDialog() : ConfirmDialog(QString()) {}
};

// The restart question after a language change is often the first question of
// the process: its two lines show whole, without a scroll bar (run under
// QT_SCALE_FACTOR=1.5 as well).
TEST(ConfirmDialog, TheFirstQuestionShowsItsTextWhole)
{
    for (const char* language : {"en", "zh_CN", "ja"}) {
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(QStringLiteral(ORV_LANG_DIR "/translate_%1.qm").arg(QLatin1String(language))));
        QCoreApplication::installTranslator(&translator);
        const QString text = QCoreApplication::translate("SettingsWindow", "restart_app");
        FreshConfirmDialog fresh;
        QTimer::singleShot(0, [&] {
            QTest::qWait(350); // the fade-in
            // Searched for in the local dialog. The label() and button() helpers would look in the
            // shared instance, which is not the one on screen here.
            auto* message = fresh.findChild<QLabel*>(QStringLiteral("messageLabel"));
            auto* scroll = fresh.findChild<QScrollArea*>(QStringLiteral("messageScroll"));
            EXPECT_FALSE(scroll->verticalScrollBar()->isVisible()) << language;
            // Checked as well as visibility, since a bar can be hidden while the text still
            // overflows its area.
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << language;
            // heightForWidth() gives the height the wrapped text needs at the label's present
            // width. A smaller label would cut off its last line.
            EXPECT_GE(message->height(), message->heightForWidth(message->width())) << language;
            // A sensible width: a line of the text or 400 pixels, as far as two
            // thirds of the screen allow, not a narrow column.
            const QMargins padding = message->contentsMargins();
            const int one_line =
                message->fontMetrics().horizontalAdvance(text) + padding.left() + padding.right();
            // Multiplied before dividing to keep the integer result close: a screen 800 wide gives
            // 1600 / 3 = 533, less 40 is 493.
            const int screen_allows = fresh.screen()->availableGeometry().width() * 2 / 3 - 40;
            // The smallest of the three limits applies. On that 800 pixel screen a text 250 pixels
            // long needs only 250, a longer one needs 400, and on a screen 600 wide the limit
            // drops to 360.
            EXPECT_GE(message->width(), std::min({one_line, 400, screen_allows})) << language;
            test::save_screenshot(&fresh, QStringLiteral("restart_question_%1").arg(QLatin1String(language)),
                                  QStringLiteral("dialogs"));
            fresh.findChild<QPushButton*>(QStringLiteral("confirmButton"))->click();
        });
        fresh.show_dialog(text);
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(ConfirmDialog, ScreenshotsOfEachKind)
{
    const struct {
        const char* name;
        const char* type;
        QString text;
        // The order must match the vector built in the lambda below, as the two are compared
        // element by element.
        std::vector<bool> shown; // the confirm, cancel and abort buttons
    } kinds[] = {
        {"single", "single", QStringLiteral("The workbook was saved."), {true, false, false}},
        {"dual", "dual", QStringLiteral("Replace the sheet with the styled copy?"), {true, true, false}},
        {"triple",
         "triple",
         QStringLiteral("Save the changes to the workbook before closing?"),
         {true, true, true}},
        {"long_text", "dual", long_message(5000), {true, true, false}},
    };
    for (const auto& kind : kinds) {
        QString path;
        ask(
            [&] {
                QTest::qWait(350); // the fade-in
                path = test::save_screenshot(dialog(), QStringLiteral("confirm_%1").arg(kind.name),
                                             QStringLiteral("dialogs"));
                EXPECT_EQ(label("messageLabel")->text(), kind.text) << kind.name;
                // The outer parentheses are needed because the preprocessor would otherwise split
                // the macro's arguments at the commas inside the braces.
                EXPECT_EQ((std::vector<bool>{button("confirmButton")->isVisible(),
                                             button("cancelButton")->isVisible(),
                                             button("abortButton")->isVisible()}),
                          kind.shown)
                    << kind.name;
                expect_buttons_whole(kind.name);
                button("confirmButton")->click();
            },
            QString::fromLatin1(kind.type), {}, kind.text);
        // Loads the saved file again. A pixmap is null when the file is missing or cannot be read
        // as an image, so this shows that a usable screenshot was written.
        EXPECT_FALSE(QPixmap(path).isNull()) << kind.name;
    }
}

} // namespace
} // namespace orv
