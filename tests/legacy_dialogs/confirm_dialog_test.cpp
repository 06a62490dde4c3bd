// The earlier copy's question box: a null point centres it (the one
// difference from the program's), its answers, its plain-text message, and
// a screenshot.
#include "ui/legacy/dialogs/confirm_dialog.h"

#include "support/gui_test_base.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace orv
{
namespace
{

// Drives a question box that blocks its caller until it is answered. ask queues the answer on a
// timer and then opens the box, so the answer runs inside show_dialog, reads whatever the test
// wants from the open dialog and presses a button. The result is true, false or no value. One
// dialog instance serves all the tests, so each question also has to shake off the state the last
// one left.
legacy::ConfirmDialog* dialog()
{
    return legacy::ConfirmDialog::instance();
}

QPushButton* button(const char* name)
{
    // Gives null for a name that does not exist, and callers use the result unchecked, so names
    // must match the dialog's object names exactly.
    return dialog()->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Asks with `answer` run once the question shows.
std::optional<bool> ask(const std::function<void()>& answer, const QPoint& position = {},
                        const QString& type = QStringLiteral("dual"),
                        const QString& text = QStringLiteral("Clear the conversation?"))
{
    // Must be queued before show_dialog, which does not return until answered. The answer has to
    // close the dialog, or ask never comes back.
    QTimer::singleShot(0, [answer] { answer(); });
    return dialog()->show_dialog(text, QString(), position, type);
}

TEST(LegacyConfirmDialog, ANullPointCentresTheDialogAndAGivenPointPlacesIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint placed;
    // Reads the position while the question is still open; the click then ends it.
    const auto note_place = [&] {
        placed = dialog()->pos();
        button("confirmButton")->click();
    };
    ask(note_place, QPoint(0, 0));
    // The area's own x and y are added because a panel can move its origin away from 0,0. An area
    // 1920 wide at x 0 and a dialog 400 wide give x = 760.
    const QPoint centred(area.x() + (area.width() - dialog()->width()) / 2,
                         area.y() + (area.height() - dialog()->height()) / 2);
    EXPECT_EQ(placed, centred);
    // QPoint() equals QPoint(0, 0), so leaving the position out and asking for the origin both
    // centre the dialog.
    ask(note_place, QPoint());
    EXPECT_EQ(placed, centred);
    ask(note_place, QPoint(60, 80));
    EXPECT_EQ(placed, QPoint(60, 80));
}

TEST(LegacyConfirmDialog, EachWayOfAnsweringGivesItsAnswer)
{
    // The button is looked up when the answer runs, not when the table is built.
    const auto click = [](const char* name) { return [name] { button(name)->click(); }; };
    const struct {
        const char* name;
        std::function<void()> answer;
        // No value differs from false: cancel is a definite no, while abort, escape and the close
        // cross give no answer.
        std::optional<bool> expected;
    } cases[] = {{"confirm", click("confirmButton"), true},
                 {"escape after a confirm", [] { QTest::keyClick(dialog(), Qt::Key_Escape); }, std::nullopt},
                 {"cancel", click("cancelButton"), false},
                 {"abort", click("abortButton"), std::nullopt},
                 {"close cross", click("closeButton"), std::nullopt}};
    // The order of the rows matters: escape comes right after a confirm, so a true left over from
    // the previous question would be caught.
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.answer, {}, QStringLiteral("triple")), c.expected) << c.name;
    EXPECT_FALSE(dialog()->isVisible());
}

TEST(LegacyConfirmDialog, MessagesShowAsPlainText)
{
    const QString markup = QStringLiteral("<b>Sheet1</b> <a href=\"vesk://window/clear\">clear</a>");
    QString shown;
    // Starts as AutoText so that the check below passes only if the label was really read.
    Qt::TextFormat format = Qt::AutoText;
    ask(
        [&] {
            auto* label = dialog()->findChild<QLabel*>(QStringLiteral("messageLabel"));
            shown = label->text();
            format = label->textFormat();
            button("confirmButton")->click();
        },
        {}, QStringLiteral("dual"), markup);
    // text() returns the raw string whatever the format, so this check, not the next one, shows
    // that the markup is not rendered.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, markup);
}

TEST(LegacyConfirmDialog, ScreenshotInJapanese)
{
    // The copy's texts are the program's dialog's own, in its translation context.
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(QStringLiteral(ORV_LANG_DIR "/translate_ja.qm")));
    // Earlier tests may have built the shared dialog already, so its texts have to follow a
    // translator installed after construction.
    QCoreApplication::installTranslator(&japanese);
    QString confirm;
    ask(
        [&] {
            QTest::qWait(350); // the fade-in
            confirm = button("confirmButton")->text();
            test::save_screenshot(dialog(), QStringLiteral("confirm_legacy_ja"), QStringLiteral("legacy"));
            button("confirmButton")->click();
        },
        {}, QStringLiteral("triple"), QStringLiteral("この会話のメッセージをすべて消去しますか？"));
    EXPECT_EQ(confirm, QStringLiteral("確定"));
    QCoreApplication::removeTranslator(&japanese);
}

} // namespace
} // namespace orv
