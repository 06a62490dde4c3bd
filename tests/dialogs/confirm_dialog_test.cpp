// The confirmation dialog: answers, button sets, size, place, dragging, and
// screenshots in the three languages.
#include "ui/dialogs/confirm_dialog.h"

#include "support/gui_test_base.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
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

ConfirmDialog* dialog()
{
    return ConfirmDialog::instance();
}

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
    QTimer::singleShot(0, [answer] { answer(); });
    return dialog()->show_dialog(text, title, std::nullopt, type);
}

std::function<void()> click(const char* name)
{
    return [name] { button(name)->click(); };
}

TEST(ConfirmDialog, AnswersBelongToTheirShowing)
{
    EXPECT_EQ(ask(click("closeButton")), std::nullopt);
    EXPECT_EQ(ask(click("confirmButton")), true);
    EXPECT_EQ(ask([] { QTest::keyClick(dialog(), Qt::Key_Escape); }), std::nullopt);
    EXPECT_EQ(ask(click("cancelButton")), false);
    EXPECT_EQ(ask(click("abortButton"), QStringLiteral("triple")), std::nullopt);
    EXPECT_FALSE(dialog()->isVisible());
}

struct ButtonCase {
    const char* type;
    bool cancel;
    bool abort;
};

class ConfirmDialogButtons : public testing::TestWithParam<std::vector<ButtonCase>>
{
};

TEST_P(ConfirmDialogButtons, FollowTheTypeAndAnUnknownTypeKeepsThePrevious)
{
    for (const ButtonCase& c : GetParam()) {
        bool cancel = false, abort = false, confirm = false;
        ask(
            [&] {
                confirm = button("confirmButton")->isVisible();
                cancel = button("cancelButton")->isVisible();
                abort = button("abortButton")->isVisible();
                button("confirmButton")->click();
            },
            QString::fromLatin1(c.type));
        EXPECT_TRUE(confirm) << c.type;
        EXPECT_EQ(cancel, c.cancel) << c.type;
        EXPECT_EQ(abort, c.abort) << c.type;
    }
}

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
    int least_height = 0;
    ask(
        [&] {
            title = label("titleLabel")->text();
            size = dialog()->size();
            least_height = dialog()->minimumSize().height();
            place = dialog()->pos();
            button("confirmButton")->click();
        },
        QStringLiteral("dual"), QString(), QString());
    EXPECT_EQ(title, QStringLiteral("title"));
    // The smallest card; its height is what the title bar, message and buttons need at least.
    EXPECT_EQ(size, QSize(ConfirmDialog::min_width, std::max(ConfirmDialog::min_height, least_height)));
    const QRect area = dialog()->screen()->availableGeometry();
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
        size = dialog()->size();
        place = dialog()->pos();
        button("confirmButton")->click();
    });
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
    EXPECT_EQ(label("messageLabel")->textFormat(), Qt::PlainText);
}

TEST(ConfirmDialog, ASecondConstructionChangesNothing)
{
    ConfirmDialog* first = ConfirmDialog::instance(QStringLiteral("first"));
    EXPECT_EQ(ConfirmDialog::instance(QStringLiteral("another")), first);
}

TEST(ConfirmDialog, ASecondQuestionWhileOneWaitsIsNotAsked)
{
    std::optional<bool> inner = true;
    ask([&] {
        inner = dialog()->show_dialog(QStringLiteral("second"));
        button("confirmButton")->click();
    });
    EXPECT_EQ(inner, std::nullopt);
}

TEST(ConfirmDialog, DragsFromTheTopFortyPixelsWithTheLeftButton)
{
    struct Press {
        Qt::MouseButton button;
        int y;
        bool moves;
    };
    for (const Press p : {Press{Qt::LeftButton, 40, true}, Press{Qt::LeftButton, 41, false},
                          Press{Qt::RightButton, 5, false}}) {
        QPoint before, after;
        ask([&] {
            before = dialog()->pos();
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(150, p.y),
                              dialog()->mapToGlobal(QPointF(150, p.y)), p.button, p.button, Qt::NoModifier);
            QApplication::sendEvent(dialog(), &press);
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
        QCoreApplication::installTranslator(&translator);
        QString confirm;
        ask(
            [&] {
                QTest::qWait(350); // the fade-in
                confirm = button("confirmButton")->text();
                test::save_screenshot(dialog(), QStringLiteral("confirm_%1").arg(language.file));
                button("confirmButton")->click();
            },
            QStringLiteral("triple"), QString(), QString::fromUtf8(language.text));
        // The dialog follows a language change while it lives.
        EXPECT_EQ(confirm, QCoreApplication::translate("ConfirmDialog", "Confirm")) << language.file;
        if (language.file != std::string("en")) {
            EXPECT_NE(confirm, QStringLiteral("Confirm")) << language.file;
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
} // namespace orv
