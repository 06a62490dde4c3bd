// The option picker: what it returns for each way of ending it, its title,
// its cards' movements, and screenshots of the report formats.
#include "ui/dialogs/option_dialog.h"

#include "data/window_object/messages.h"
#include "dialogs/dialog_test_support.h"
#include "support/gui_test_base.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace orv
{
namespace
{

// Checks OptionDialog in two ways. Tests of the returned choice go through pick(), which queues an
// action and then calls show_option; that call holds the test until the picker ends, and gives the
// chosen key or nothing. Tests of titles, layout and movement build the dialog themselves and use
// show() where it must be on screen, so they can send pointer events and watch the cards without
// being held up. The options are a JSON array whose entries carry a key, a picture path and a
// caption.
Json report_options()
{
    const std::string pic = test::source_pic_dir().toStdString();
    return Json::array({{{"key", "pdf"}, {"pic", pic + "/pdf.png"}, {"desc", "PDF"}},
                        {{"key", "word"}, {"pic", pic + "/word.webp"}, {"desc", "Word"}},
                        {{"key", "ppt"}, {"pic", pic + "/ppt.webp"}, {"desc", "PPT"}}});
}

// show_option hands out no pointer to its dialog, so the picker is searched for among the
// top-level windows. The visibility check skips pickers that exist but are not shown. Gives null
// when none is open.
OptionDialog* running_picker()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* picker = qobject_cast<OptionDialog*>(widget); picker && picker->isVisible())
            return picker;
    return nullptr;
}

// Runs show_option with `act` done on the picker once it shows.
std::optional<QString> pick(const std::function<void(OptionDialog*)>& act,
                            const Json& options = report_options(),
                            const std::optional<QString>& title = std::nullopt)
{
    // Queued before show_option for the same reason as any answer to a blocking dialog: the call
    // returns only after the picker has ended. The action is copied into the timer's lambda.
    QTimer::singleShot(0, [act] {
        ASSERT_TRUE(test::wait_until([] { return running_picker() != nullptr; }));
        act(running_picker());
    });
    return OptionDialog::show_option(options, title);
}

// Every geometry a widget takes on, in order.
class GeometryLog : public QObject
{
  public:
    // Recording starts here, so geometry the widget took on earlier is not in the log. The widget
    // must outlive the log's use of it, since only a plain pointer is kept.
    explicit GeometryLog(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    std::vector<QRect> seen;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt sends these events after the geometry has changed, so geometry() already gives the
        // new rectangle. A step that both moves and resizes the widget can be logged twice, so
        // tests should look for a rectangle and not count entries.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            seen.push_back(widget_->geometry());
        // False lets the event go on to the widget, so watching does not alter its behaviour.
        return false;
    }

  private:
    QWidget* widget_;
};

// Keeps a language installed for one scope. The tests declare it before the picker, so the picker
// is destroyed first and never outlives its translator.
class TranslatorGuard
{
  public:
    explicit TranslatorGuard(const char* language)
    {
        // EXPECT and not ASSERT, because GoogleTest's fatal checks return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(translator_.load(QStringLiteral(ORV_LANG_DIR "/translate_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator_);
    }
    // Runs on an early return from a failed ASSERT as well, so the language does not leak into
    // later tests.
    ~TranslatorGuard() { QCoreApplication::removeTranslator(&translator_); }

  private:
    QTranslator translator_;
};

struct PressCase {
    const char* name;
    Qt::MouseButton button;
};

class OptionPress : public ::testing::TestWithParam<PressCase>
{
};

TEST_P(OptionPress, AnyButtonChoosesTheCard)
{
    const Qt::MouseButton button = GetParam().button;
    // Only a press is sent and no release, so the choice must be made on the press itself. Card 1
    // is the second option, "word".
    EXPECT_EQ(pick([button](OptionDialog* picker) { QTest::mousePress(picker->card_widgets()[1], button); }),
              QStringLiteral("word"));
}

INSTANTIATE_TEST_SUITE_P(OptionDialog, OptionPress,
                         ::testing::Values(PressCase{"left", Qt::LeftButton},
                                           PressCase{"right", Qt::RightButton},
                                           PressCase{"middle", Qt::MiddleButton}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionDialog, ClosingWithoutAChoiceGivesNone)
{
    EXPECT_EQ(pick([](OptionDialog* picker) { test::find<QPushButton>(picker, "closeButton")->click(); }),
              std::nullopt);
    EXPECT_EQ(pick([](OptionDialog* picker) { QTest::keyClick(picker, Qt::Key_Escape); }), std::nullopt);
    EXPECT_EQ(pick([](OptionDialog* picker) { picker->close(); }), std::nullopt);
}

TEST(OptionDialog, ThePressedKeyHoldsWhateverEndsThePicker)
{
    // Closed inside the delay before acceptance: the press still counts.
    EXPECT_EQ(pick([](OptionDialog* picker) {
                  QTest::mousePress(picker->card_widgets()[0], Qt::LeftButton);
                  // Rejecting would give no choice by itself, as the test above shows. After a
                  // press the result is still "pdf", so the key is stored at once and does not
                  // depend on how the picker ends.
                  picker->reject();
              }),
              QStringLiteral("pdf"));
    // A second press inside the delay moves the choice.
    EXPECT_EQ(pick([](OptionDialog* picker) {
                  QTest::mousePress(picker->card_widgets()[0], Qt::LeftButton);
                  QTest::mousePress(picker->card_widgets()[2], Qt::LeftButton);
              }),
              QStringLiteral("ppt"));
}

TEST(OptionDialog, WithoutOptionsThePickerIsEmptyAndCanOnlyClose)
{
    // An empty array and a null value must behave alike. The dump added to a failure message tells
    // them apart as "[]" and "null".
    for (const Json& options : {Json::array(), Json()}) {
        EXPECT_EQ(pick(
                      [](OptionDialog* picker) {
                          EXPECT_TRUE(picker->card_widgets().empty());
                          EXPECT_TRUE(picker->findChildren<OptionCard*>().isEmpty());
                          picker->reject();
                      },
                      options),
                  std::nullopt)
            << options.dump();
    }
}

TEST(OptionDialog, TitleAndCaptionsShowAsGiven)
{
    const TranslatorGuard chinese("zh_CN");
    // The first entry has markup in its caption and a picture path that does not exist. The second
    // has numbers where text is expected and no picture at all, yet it must still get a card.
    const Json options =
        Json::array({{{"key", "a"}, {"pic", "/no/such/picture.png"}, {"desc", "<b>A</b> & B"}},
                     {{"key", 7}, {"desc", 3}}});
    OptionDialog given(options, QStringLiteral("<i>Pick</i>"));
    EXPECT_EQ(test::find<QLabel>(&given, "titleLabel")->text(), QStringLiteral("<i>Pick</i>"));
    EXPECT_EQ(test::find<QLabel>(&given, "titleLabel")->textFormat(), Qt::PlainText);
    ASSERT_EQ(given.card_widgets().size(), 2u);
    auto* caption = test::find<QLabel>(given.card_widgets()[0], "captionLabel");
    EXPECT_EQ(caption->text(), QStringLiteral("<b>A</b> & B"));
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
    // A missing picture leaves the area empty; fields that are not text read as empty.
    EXPECT_TRUE(test::find<QLabel>(given.card_widgets()[0], "pictureLabel")->pixmap().isNull());
    EXPECT_TRUE(given.card_widgets()[1]->key().isEmpty());

    // Leaving the title out gives the longer export-format title, which is not the same text as
    // choose_title().
    OptionDialog untitled(options);
    EXPECT_EQ(test::find<QLabel>(&untitled, "titleLabel")->text(), QStringLiteral("请选择导出格式"));
    EXPECT_EQ(OptionDialog::choose_title(), QStringLiteral("请选择"));
}

TEST(OptionDialog, ReportPicturesLoad)
{
    OptionDialog picker(report_options());
    for (OptionCard* card : picker.card_widgets()) {
        const QPixmap picture = test::find<QLabel>(card, "pictureLabel")->pixmap();
        EXPECT_FALSE(picture.isNull()) << card->key().toStdString();
        // The 64 pixels are an upper limit for each side; the exact size is not fixed here.
        EXPECT_LE(picture.width(), 64);
        EXPECT_LE(picture.height(), 64);
    }
}

TEST(OptionDialog, RowGrowsPastTheMinimumOnlyForFourCards)
{
    OptionDialog three(report_options());
    three.show();
    EXPECT_EQ(three.size(), QSize(OptionDialog::min_width, OptionDialog::min_height));

    Json four = report_options();
    four.push_back({{"key", "xls"}, {"desc", "Excel"}});
    OptionDialog wide(four);
    wide.show();
    // Wider than the minimum as far as the screen allows.
    EXPECT_GE(wide.sizeHint().width(), 552);
    // Only compared with the minimum, because a small screen may hold the window below the width
    // its size hint asks for.
    EXPECT_GT(wide.width(), OptionDialog::min_width);
    // Equal y values show that the fourth card stays in the same row instead of wrapping.
    const auto cards = wide.card_widgets();
    for (OptionCard* card : cards)
        EXPECT_EQ(card->y(), cards.front()->y());
}

TEST(OptionDialog, HoverLiftsFourPixelsAndLeavingReturnsExactly)
{
    OptionDialog picker(report_options());
    picker.show();
    OptionCard* card = picker.card_widgets()[0];
    // Read after show(), once the layout has placed the card. The later checks are all relative to
    // this rectangle.
    const QRect resting = card->geometry();
    test::enter(card);
    ASSERT_TRUE(test::wait_until([&] { return card->geometry() == resting.translated(0, -4); }, 2000));
    // Quick in and out: back exactly where it rested.
    test::leave(card);
    QTest::qWait(40);
    // Entering again while the card may still be on its way down. If it took its current place as
    // the resting place, each quick turn would shift it a little, and the exact comparison below
    // would fail.
    test::enter(card);
    QTest::qWait(40);
    test::leave(card);
    ASSERT_TRUE(test::wait_until([&] { return card->geometry() == resting; }, 2000));
    // Waits once more after the card is back, so that a movement still pending would show up as a
    // changed geometry.
    QTest::qWait(200);
    EXPECT_EQ(card->geometry(), resting);
}

TEST(OptionDialog, PressShrinksThenSpringsBackAndIgnoresHoverAfterwards)
{
    OptionDialog picker(report_options());
    picker.show();
    OptionCard* card = picker.card_widgets()[1];
    const QRect resting = card->geometry();
    // The shrunk rectangle below is written with fixed numbers, so it holds only for this card
    // size.
    ASSERT_EQ(resting.size(), QSize(110, 160));
    test::enter(card);
    ASSERT_TRUE(test::wait_until([&] { return card->geometry() == resting.translated(0, -4); }, 2000));

    GeometryLog log(card);
    QTest::mousePress(card, Qt::LeftButton);
    // Known as soon as the press has been handled, before the wait for the picker to close.
    EXPECT_EQ(picker.selected_key(), QStringLiteral("word"));
    ASSERT_TRUE(test::wait_until([&] { return !picker.isVisible(); }, 2000));
    // The card returns to its resting place and not to the lifted one, although no leave event has
    // been sent.
    ASSERT_TRUE(test::wait_until([&] { return card->geometry() == resting; }, 2000));
    // Shrunk from the lifted place: 95 % truncated, corner moved by 3 and 4.
    const QRect lifted = resting.translated(0, -4);
    // 95 % of 110 is 104.5, cut to 104, and 95 % of 160 is 152. The 6 and 8 pixels lost are split
    // evenly between the sides, which moves the corner by 3 and 4 and keeps the card centred.
    const QRect shrunk(lifted.x() + 3, lifted.y() + 4, 104, 152);
    EXPECT_NE(std::find(log.seen.begin(), log.seen.end(), shrunk), log.seen.end());
    // No step may be smaller than the shrunk size, so the spring back must not dip below it.
    for (const QRect& step : log.seen) {
        EXPECT_GE(step.width(), 104);
        EXPECT_GE(step.height(), 152);
    }

    // The chosen card stays put and keeps its pressed look.
    const QString pressed_look = card->styleSheet();
    log.seen.clear();
    test::leave(card);
    test::enter(card);
    QTest::qWait(200);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(card->styleSheet(), pressed_look);
    // Compared with an unchosen card, since an unchanged style sheet alone would not show that
    // pressing had altered the look.
    EXPECT_NE(pressed_look, picker.card_widgets()[0]->styleSheet());
}

TEST(OptionDialog, ReportFormatScreenshots)
{
    for (const char* language : {"zh_CN", "en", "ja"}) {
        const TranslatorGuard translator(language);
        OptionDialog picker(report_options(), Messages::get_text(QStringLiteral("Messages"),
                                                                 QStringLiteral("save_report_type_title")));
        picker.show();
        OptionCard* hovered = picker.card_widgets()[1];
        test::enter(hovered);
        // The card beside it stays at rest and serves as the reference. With that one at y 60 the
        // hovered card must be above 57, so at 56 or higher up, which is the full lift of 4
        // pixels.
        ASSERT_TRUE(test::wait_until([&] { return hovered->y() < picker.card_widgets()[0]->y() - 3; }, 2000));
        const QString path = test::save_screenshot(&picker, QStringLiteral("option_%1").arg(language),
                                                   QStringLiteral("dialogs"));
        EXPECT_FALSE(QPixmap(path).isNull()) << language;
        // The title in the language, and each card's caption under its picture.
        EXPECT_TRUE(test::shows(
            test::find<QLabel>(&picker, "titleLabel"),
            Messages::get_text(QStringLiteral("Messages"), QStringLiteral("save_report_type_title"))))
            << language;
        QStringList captions;
        for (OptionCard* card : picker.card_widgets())
            captions << test::find<QLabel>(card, "captionLabel")->text();
        // The captions come from the options and not from the translations, so they are the same
        // in all three languages.
        EXPECT_EQ(captions, (QStringList{"PDF", "Word", "PPT"})) << language;
    }
}

} // namespace
} // namespace orv
