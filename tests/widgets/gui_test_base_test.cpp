// The GUI test base itself: the port double answers as the real dialogs do and
// keeps each question whole, widgets are found by name or the test fails with
// the name, and screenshots land where reviewers look for them.
#include "support/gui_test_base.h"

#include "data/registered_objects/registered_objects.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

namespace orv::test
{
namespace
{

// The default message matters to PortDoubleRefuses, which looks for it in the text of the reported
// failure.
DialogRequest question(const QString& type, const QString& message = QStringLiteral("Go on?"))
{
    DialogRequest request;
    request.message = message;
    request.dialog_type = type;
    return request;
}

// A picker is answered with the key of one of its options, here "pdf" or "word".
DialogRequest report_picker()
{
    DialogRequest request = question(QStringLiteral("option_confirm"));
    request.options = Json::array({Json{{"key", "pdf"}, {"pic", "pdf.png"}, {"desc", "PDF"}},
                                   Json{{"key", "word"}, {"pic", "word.webp"}, {"desc", "Word"}}});
    return request;
}

TEST(PortDouble, AnswersInTheOrderQueuedThenAsAClosedDialog)
{
    PortDouble port;
    port.answer_next({true, std::nullopt});
    port.answer_next({false, std::nullopt});
    EXPECT_EQ(port.confirm(QStringLiteral("first")), true);
    EXPECT_EQ(port.confirm(QStringLiteral("second")), false);
    // The queue is empty now, so the result is no value at all, as for a dialog closed without a
    // button; that differs from the false of a refusal. The question is recorded all the same.
    EXPECT_EQ(port.confirm(QStringLiteral("third")), std::nullopt);
    ASSERT_EQ(port.dialogs.size(), 3u);
    EXPECT_EQ(port.dialogs[2].message, QStringLiteral("third"));
    EXPECT_EQ(port.pending_answers(), 0u);
}

TEST(PortDouble, TheUnqueuedAnswerCanBeChosen)
{
    PortDouble port;
    // This answer is not used up: it serves both questions below, and a queued one only goes ahead
    // of it.
    port.answer_when_unqueued({true, std::nullopt});
    EXPECT_EQ(port.confirm(QStringLiteral("a")), true);
    EXPECT_EQ(port.confirm(QStringLiteral("b")), true);
    // A queued answer still comes first.
    port.answer_next({false, std::nullopt});
    EXPECT_EQ(port.confirm(QStringLiteral("c")), false);
}

TEST(PortDouble, RecordsTheWholeQuestion)
{
    PortDouble port;
    DialogRequest request = report_picker();
    request.title = QStringLiteral("Report type");
    request.position = QPoint(40, 60);
    request.modal = true;
    request.confirm_text = QStringLiteral("Yes");
    port.answer_next({std::nullopt, QStringLiteral("word")});
    EXPECT_EQ(port.show_custom_dialog(request).option, QStringLiteral("word"));
    ASSERT_EQ(port.dialogs.size(), 1u);
    // Reading back the title, position, button text and options shows that the double keeps more
    // than the message and type.
    const DialogRequest& seen = port.dialogs[0];
    EXPECT_EQ(seen.dialog_type, QStringLiteral("option_confirm"));
    EXPECT_EQ(seen.title, QStringLiteral("Report type"));
    EXPECT_EQ(seen.position, QPoint(40, 60));
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.confirm_text, QStringLiteral("Yes"));
    EXPECT_EQ(seen.options, request.options);
}

TEST(PortDouble, TheSaveQuestionClosedWithoutAChoiceCancels)
{
    PortDouble port;
    port.answer_next({true, std::nullopt});
    port.answer_next({false, std::nullopt});
    EXPECT_EQ(port.ask_save(QStringLiteral("Save?")), SaveChoice::Save);
    EXPECT_EQ(port.ask_save(QStringLiteral("Save?")), SaveChoice::Discard);
    // Nothing is queued for the third question. Closing it must give Cancel and not Discard, or a
    // user who shuts the dialog would lose the changes.
    EXPECT_EQ(port.ask_save(QStringLiteral("Save?")), SaveChoice::Cancel);
    EXPECT_EQ(port.dialogs[0].dialog_type, QStringLiteral("triple_confirm"));
    EXPECT_TRUE(port.dialogs[0].modal);
}

// Answers that the asked dialog has no way to give are the test's mistake.
struct ImpossibleAnswer {
    const char* name;
    DialogRequest request;
    // A confirmation is answered through the first member and a picker through the second; the
    // cases below break this pairing or name a key that is not offered.
    DialogAnswer answer;
};

class PortDoubleRefuses : public ::testing::TestWithParam<ImpossibleAnswer>
{
};

TEST_P(PortDoubleRefuses, AnAnswerTheDialogCannotGive)
{
    PortDouble port;
    port.answer_next(GetParam().answer);
    // Filled in both members beforehand, so the two checks at the end can pass only if the call
    // really returned an empty answer.
    DialogAnswer given{true, QStringLiteral("unset")};
    // Expects exactly one non-fatal failure whose text contains the question's message, and keeps
    // it from failing this test. Unlike the macro for fatal failures, this one lets the statement
    // use local variables.
    EXPECT_NONFATAL_FAILURE(given = port.show_custom_dialog(GetParam().request), "Go on?");
    EXPECT_FALSE(given.confirmed.has_value());
    EXPECT_FALSE(given.option.has_value());
}

// In turn: a single button cannot say no, a confirmation has no options to choose, a picker cannot
// be answered with yes, and "ppt" is not among the keys of report_picker().
INSTANTIATE_TEST_SUITE_P(
    Cases, PortDoubleRefuses,
    ::testing::Values(
        ImpossibleAnswer{
            "CancelOfASingleButton", question(QStringLiteral("single_confirm")), {false, std::nullopt}},
        ImpossibleAnswer{"OptionOfAConfirmation",
                         question(QStringLiteral("dual_confirm")),
                         {std::nullopt, QStringLiteral("pdf")}},
        ImpossibleAnswer{"ConfirmationOfAPicker", report_picker(), {true, std::nullopt}},
        ImpossibleAnswer{"KeyThePickerLacks", report_picker(), {std::nullopt, QStringLiteral("ppt")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortDouble, AnUnknownDialogTypeIsRefused)
{
    PortDouble port;
    port.answer_next({true, std::nullopt});
    // An unknown type throws, whereas an impossible answer is reported as a test failure. It must
    // be turned down before anything is recorded or taken from the queue, so the list stays empty
    // and the queued answer is still pending.
    EXPECT_THROW(port.show_custom_dialog(question(QStringLiteral("quad_confirm"))), std::invalid_argument);
    EXPECT_TRUE(port.dialogs.empty());
    EXPECT_EQ(port.pending_answers(), 1u);
}

TEST(PortDouble, CountsCallsOffTheGuiThread)
{
    PortDouble port;
    port.refresh_widgets(QStringLiteral("file_open"));
    // Only this call is made off the test's own thread, so the count is 1 although two calls were
    // made. Being counted does not stop it from being recorded. The join makes it safe to read the
    // port's lists afterwards without a lock.
    std::thread worker([&] { port.update_status_progress(QStringLiteral("working"), 50, 1000); });
    worker.join();
    EXPECT_EQ(port.calls_off_gui_thread, 1);
    EXPECT_EQ(port.statuses, std::vector<QString>{QStringLiteral("file_open")});
    ASSERT_EQ(port.progress.size(), 1u);
    EXPECT_EQ(port.progress[0].percent, 50);
}

// Adds nothing to GuiTest but its name, which becomes the default folder for the screenshots
// below.
class GuiBase : public GuiTest
{
};

TEST_F(GuiBase, TheWindowsReachThePortThroughTheRegistry)
{
    // Stops the test unless the registry holds the fixture's port, because the next line calls
    // through that pointer.
    ASSERT_EQ(registered_objects::mainWindow, &port);
    registered_objects::mainWindow->open_beautify_themes_chart(Json{{"chart_name", "Chart 1"}});
    ASSERT_EQ(port.galleries.size(), 1u);
    EXPECT_EQ(port.galleries[0].kind, QStringLiteral("chart"));
    EXPECT_EQ(port.galleries[0].params, (Json{{"chart_name", "Chart 1"}}));
}

TEST_F(GuiBase, WebAddressesGoToTheRecorderNotTheBrowser)
{
    const QUrl page(QStringLiteral("https://example.test/terms"));
    EXPECT_TRUE(QDesktopServices::openUrl(page));
    EXPECT_EQ(browser.opened, std::vector<QUrl>{page});
}

TEST_F(GuiBase, FindsWidgetsByNameOrFailsNamingThem)
{
    QWidget window;
    window.setObjectName(QStringLiteral("main"));
    // The button sits one level deeper than the window's own children, so finding it takes a
    // recursive search.
    auto* box = new QWidget(&window);
    auto* send = new QPushButton(QStringLiteral("Send"), box);
    send->setObjectName(QStringLiteral("send"));
    auto* hint = new QLabel(&window);
    hint->setObjectName(QStringLiteral("hint"));

    EXPECT_EQ(find<QPushButton>(&window, QStringLiteral("send")), send);
    // Turns a lookup's exception into its text, or "found" if nothing was thrown, so a lookup that
    // wrongly succeeds fails with a readable difference.
    const auto message_of = [&](const auto& lookup) {
        try {
            lookup();
        } catch (const MissingWidget& missing) {
            return std::string(missing.what());
        }
        return std::string("found");
    };
    EXPECT_EQ(message_of([&] { find<QPushButton>(&window, QStringLiteral("cancel")); }),
              "no QPushButton named \"cancel\" under QWidget \"main\"");
    // The name exists here but on a QLabel, which gets a message of its own; a wrong type is thus
    // told apart from a misspelt name.
    EXPECT_EQ(message_of([&] { find<QPushButton>(&window, QStringLiteral("hint")); }),
              "\"hint\" under QWidget \"main\" is a QLabel, not a QPushButton");
}

TEST_F(GuiBase, ScreenshotsLandUnderTheSuitesFolder)
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: #336699;"));
    window.resize(120, 80);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("shot")));
    const QString path = save_screenshot(&window, QStringLiteral("base_check"));
    EXPECT_EQ(path, QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/GuiBase/base_check.png"));
    const QImage once(path);
    EXPECT_EQ(once.size(), QSize(120, 80));
    EXPECT_EQ(once.pixelColor(2, 2), QColor(QStringLiteral("#336699")));
    // The returned path is that of the plain-size picture; the doubled one lies beside it with @2x
    // in its name. Pixel (2, 2) of the first corresponds to (4, 4) of the second.
    const QImage twice(QFileInfo(path).path() + QStringLiteral("/base_check@2x.png"));
    EXPECT_EQ(twice.size(), QSize(240, 160));
    EXPECT_EQ(twice.pixelColor(4, 4), QColor(QStringLiteral("#336699")))
        << "the window is painted at twice the size";
}

// A window casting a shadow, as the main strip does, is painted whole at twice the size too.
TEST_F(GuiBase, AWindowWithAShadowIsPaintedAtTwiceTheSize)
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background: #336699;"));
    window.resize(120, 80);
    auto* shadow = new QGraphicsDropShadowEffect(&window);
    shadow->setBlurRadius(10);
    shadow->setOffset(5, 5);
    window.setGraphicsEffect(shadow);
    auto* mark = new QLabel(&window);
    // The window's style sheet has no selector and so applies to its children as well; the mark
    // needs its own colour to stand out.
    mark->setStyleSheet(QStringLiteral("background: #cc3300;"));
    // Covers x 40 to 79 and y 20 to 59, so its middle (60, 40) lands on (120, 80) in the doubled
    // picture. Content painted at plain size into the corner would end just short of that pixel.
    mark->setGeometry(40, 20, 40, 40);
    window.show();
    const QString path = save_screenshot(&window, QStringLiteral("shadow_check"));
    const QImage once(path);
    const QImage twice(QFileInfo(path).path() + QStringLiteral("/shadow_check@2x.png"));
    ASSERT_EQ(twice.size(), QSize(240, 160));
    EXPECT_EQ(once.pixelColor(60, 40), QColor(QStringLiteral("#cc3300")));
    EXPECT_EQ(twice.pixelColor(120, 80), QColor(QStringLiteral("#cc3300"))) << "the child shows";
    // Corresponds to (5, 5) in the window, which is clear of the mark.
    EXPECT_EQ(twice.pixelColor(10, 10), QColor(QStringLiteral("#336699"))) << "the window shows";
}

TEST_F(GuiBase, AnAreasFolderGathersTheShotsOfItsSuites)
{
    QLabel label(QStringLiteral("gathered"));
    label.setStyleSheet(QStringLiteral("background: #993366;"));
    label.resize(60, 30);
    // The third argument takes the place of the suite's name in the path. Suites that share an
    // area therefore need different screenshot names, or they would write to the same file.
    const QString path =
        save_screenshot(&label, QStringLiteral("area_check"), QStringLiteral("gui_base_area"));
    EXPECT_EQ(path, QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/gui_base_area/area_check.png"));
    EXPECT_EQ(QImage(path).pixelColor(2, 2), QColor(QStringLiteral("#993366")));
    EXPECT_TRUE(
        QFileInfo::exists(QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/gui_base_area/area_check@2x.png")));

    QImage composed(40, 20, QImage::Format_ARGB32);
    // A new QImage starts with undefined pixels, so it has to be filled before it is saved and
    // compared.
    composed.fill(QColor(QStringLiteral("#669933")));
    const QString picture =
        save_picture(composed, QStringLiteral("composed"), QStringLiteral("gui_base_area"));
    EXPECT_EQ(picture, QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/gui_base_area/composed.png"));
    // QImage's comparison also looks at the pixel format, and a PNG may load in another format
    // than it was saved from, so the original is converted first.
    EXPECT_EQ(QImage(picture), composed.convertToFormat(QImage(picture).format()));
}

} // namespace
} // namespace orv::test
