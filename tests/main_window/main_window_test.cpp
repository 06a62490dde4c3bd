// The main window offscreen over one headless engine for the executable.
#include "ui/main_window/main_window.h"

#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/excel_manager/excel_manager.h"
#include "data/source_manager/source_themes.h"
#include "controller/excel_win/win_backend.h"
#include "controller/window_ops/operation_handler.h"
#include "data/window_object/messages.h"
#include "main_window/gui_helpers.h"
#include "platform/excel/range.h"
#include "support/engine_environment.h"
#include "support/gui_test_base.h"
#include "ui/chat/ai_chat_window.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/option_dialog.h"
#include "ui/dialogs/theme_preview_window.h"
#include "ui/guide/guide_controller.h"
#include "ui/settings/settings_window.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

namespace orv
{

// Puts the orchestrator into the states the cases start from.
struct OperationHandlerTestAccess {
    static void set_task_finished(OperationHandler& handler, bool finished)
    {
        handler.set_task_finished(finished);
    }
    // Gives the handler's own history by reference, so steps that a case records are the ones that
    // undo and redo then work on.
    static OperationHistory& ops_history(OperationHandler& handler) { return handler.ops_history; }
};

} // namespace orv

namespace orv::test
{

// Passed as the last argument for each picture that the cases below save, which keeps them
// together.
const QString kShots = QStringLiteral("main_window");

// Gives each case a real main window over the engine, a known config and a temporary folder. Cases
// get at the controls by object name and at the orchestrator through window->handler().
class MainWindowTest : public GuiTest
{
  protected:
    // The backend and the config are set before the window is built, so that the window never
    // starts with values left by another case.
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        OperationHandler::set_backend(std::make_shared<WinBackend>());
        Json tree = Json::object();
        tree["app"]["ui"] = {{"status_timer_interval", 100}, {"longest_estimate_time_in_ms", 60000}};
        // The drop case relies on this list: a .txt file is not in it.
        tree["file"] = {{"supported_formats", {".xlsx", ".xls", ".csv"}}};
        tree["excel"]["history"] = {{"max_undo", 3}, {"max_history", 10}};
        replace_config(tree);
        // An ASSERT inside open_window() leaves only that function; this wrapper carries the
        // failure on, so SetUp stops too.
        ASSERT_NO_FATAL_FAILURE(open_window());
    }

    void open_window()
    {
        // When a window is already held, the new one is built before the assignment destroys the
        // old one, so for a moment both exist.
        window = std::make_unique<MainWindow>();
        window->show();
        // Waits until the window is really on the screen before the steps that follow showing it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->set_widget_after_show();
    }

    void TearDown() override
    {
        // The workbook is closed while the window, which owns the way to it, still exists. An
        // exception from an engine that has already ended is swallowed, so the window is still
        // released and the base class still cleans up.
        try {
            if (auto* workbook = window->handler().get_excel_handler())
                workbook->close(true);
        } catch (const std::exception&) {
            // The engine was ended by the case.
        }
        window.reset();
        GuiTest::TearDown();
    }

    // Cases work on a copy in their own temporary folder, so changing or saving it leaves the
    // shared test workbook as it was.
    QString workbook_copy(const QString& name) { return copy_test_workbook(name, dir.path()); }

    QToolButton* button(const char* name) const
    {
        return find<QToolButton>(window.get(), QString::fromLatin1(name));
    }

    AIChatWindow* chat() const { return find<AIChatWindow>(window.get(), QStringLiteral("aiChatWindow")); }

    bool chat_input_enabled() const
    {
        // The whole input box is asked, not its parts: a disabled parent disables its children
        // too.
        return find<QWidget>(chat(), QStringLiteral("chatInputBox"))->isEnabled();
    }

    // What the visible buttons of the start page show, in order: name and enabled.
    std::vector<std::pair<QString, bool>> visible_commands() const
    {
        // The order is that of the names listed here, not of the layout. isVisibleTo() tells
        // whether a button would show with the window, so the answer does not depend on the window
        // itself being on the screen.
        std::vector<std::pair<QString, bool>> shown;
        for (const char* name :
             {"file_new_button", "file_open_button", "file_save_button", "file_close_button", "undo_button",
              "redo_button", "check_all_button", "beautify_button", "analyze_button", "fore_excel_button"})
            if (button(name)->isVisibleTo(window.get()))
                shown.emplace_back(QString::fromLatin1(name), button(name)->isEnabled());
        return shown;
    }

    // Plays a drag from outside. The drop is sent whether or not the enter event was accepted,
    // while Qt would hold back a drop after a refusal, so the window must also turn bad files away
    // at the drop.
    void drop(const QList<QUrl>& urls)
    {
        // Events carry just a pointer to the data, so it has to outlive both of them.
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
    }

    // Declared before the window and therefore destroyed after it, so the folder outlives whatever
    // the window has open in it.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

using Commands = std::vector<std::pair<QString, bool>>;

TEST_F(MainWindowTest, ButtonStatesBeforeAndAfterOpeningAWorkbook)
{
    save_screenshot(window.get(), QStringLiteral("before_open"), kShots);
    // Comparing the whole list also checks what is hidden: save and close are missing here, so
    // they must not show before a workbook is open.
    EXPECT_EQ(visible_commands(), (Commands{{"file_new_button", true},
                                            {"file_open_button", true},
                                            {"undo_button", false},
                                            {"redo_button", false},
                                            {"check_all_button", false},
                                            {"beautify_button", false},
                                            {"analyze_button", false},
                                            {"fore_excel_button", false}}));
    EXPECT_FALSE(chat_input_enabled());

    window->load_excel(workbook_copy(QStringLiteral("SalesRep.xlsx")));
    ASSERT_NE(window->handler().get_excel_handler(), nullptr);
    // New and open have given way to save and close. Undo and redo stay disabled, since opening a
    // workbook is not a step that can be undone.
    EXPECT_EQ(visible_commands(), (Commands{{"file_save_button", true},
                                            {"file_close_button", true},
                                            {"undo_button", false},
                                            {"redo_button", false},
                                            {"check_all_button", true},
                                            {"beautify_button", true},
                                            {"analyze_button", true},
                                            {"fore_excel_button", true}}));
    EXPECT_TRUE(chat_input_enabled());
    save_screenshot(window.get(), QStringLiteral("after_open"), kShots);

    // The status is handed in directly, without an operation behind it, to test just how statuses
    // map to buttons.
    window->refresh_widgets(QStringLiteral("undo_open"));
    EXPECT_TRUE(button("undo_button")->isEnabled());
    EXPECT_FALSE(button("redo_button")->isEnabled());
    // Statuses are compared exactly: nothing changes for an unknown one.
    window->refresh_widgets(QStringLiteral("FILE_CLOSE"));
    EXPECT_TRUE(button("undo_button")->isEnabled());
    EXPECT_TRUE(button("file_save_button")->isVisibleTo(window.get()));

    // The workbook was not changed, so no answer to a save question is prepared here.
    EXPECT_TRUE(window->close_excel());
    EXPECT_TRUE(button("file_open_button")->isVisibleTo(window.get()));
    EXPECT_FALSE(button("analyze_button")->isEnabled());
}

TEST_F(MainWindowTest, PageSwitchOfTheHiddenFirstLevelBar)
{
    auto* pages = find<QStackedWidget>(window.get(), QStringLiteral("secondary_stacked_widget"));
    // The bar stays hidden, yet its buttons still carry the checked state that the lines below
    // read.
    EXPECT_FALSE(find<QWidget>(window.get(), QStringLiteral("main_tool_bar"))->isVisibleTo(window.get()));
    window->update_secondary_toolbar(QStringLiteral("chart"));
    EXPECT_TRUE(button("chart_button")->isChecked());
    EXPECT_FALSE(button("start_button")->isChecked());
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(pages->currentWidget(), find<QWidget>(pages, QStringLiteral("chart_page")));
    // The search starts at the current page and not at the window, so the button has to lie on the
    // chart page itself.
    EXPECT_NO_THROW(find<QToolButton>(pages->currentWidget(), QStringLiteral("chart_gen_button")));
    // Names are compared as given: an unknown one only unchecks.
    for (const QString& other : {QStringLiteral("Start"), QStringLiteral("pivot")}) {
        window->update_secondary_toolbar(other);
        // "Start" differs from "start" by its capital letter alone and counts as unknown. The
        // chart page stays in view at index 1 although its button is no longer checked.
        EXPECT_FALSE(button("chart_button")->isChecked());
        EXPECT_EQ(pages->currentIndex(), 1);
    }
    window->update_secondary_toolbar(QStringLiteral("start"));
    EXPECT_EQ(pages->currentWidget(), find<QWidget>(pages, QStringLiteral("start_page")));
    EXPECT_TRUE(button("start_button")->isChecked());
}

TEST_F(MainWindowTest, ShrinksToAnEightyPixelLogoAndBack)
{
    // Keeps position and size, so that the way back is checked for both.
    const QRect full = window->geometry();
    ASSERT_EQ(full.size(), QSize(1080, 160));
    window->shrink_expand();
    // A second request while the animation runs is ignored.
    window->shrink_expand();
    // The macro runs the event loop while it waits, and without that the animation would not
    // advance.
    QTRY_VERIFY(!window->animating());
    // Had the second request been queued or had it reversed the first, the window would not rest
    // in the shrunk state here.
    EXPECT_FALSE(window->expanded());
    EXPECT_EQ(window->size(), QSize(80, 80));
    EXPECT_FALSE(chat()->isVisible());
    EXPECT_TRUE(find<QWidget>(window.get(), QStringLiteral("logo_button"))->isVisible());
    EXPECT_EQ(find<QStackedWidget>(window.get(), QStringLiteral("stacked_widget"))->currentWidget(),
              find<QWidget>(window.get(), QStringLiteral("logo_widget")));
    save_screenshot(window.get(), QStringLiteral("shrunk"), kShots);

    // The logo is the control left to the user in this state, so the way back goes through its
    // click and not through a direct call.
    find<QPushButton>(window.get(), QStringLiteral("logo_button"))->click();
    QTRY_VERIFY(!window->animating());
    EXPECT_TRUE(window->expanded());
    EXPECT_EQ(window->geometry(), full);
    EXPECT_TRUE(chat()->isVisible());
    // The chat is a window of its own, placed over an area of the strip. Its position is in screen
    // coordinates, so the position of that area must be mapped to the screen before the two are
    // compared.
    EXPECT_EQ(chat()->pos(),
              window->mapToGlobal(find<QWidget>(window.get(), QStringLiteral("ai_stacked_widget"))->pos()));
}

TEST_F(MainWindowTest, ADropOfOneWorkbookOpensItAndOfTwoFilesNothing)
{
    const QString first = workbook_copy(QStringLiteral("SalesRep.xlsx"));
    const QString second = workbook_copy(QStringLiteral("Table.xlsx"));
    // Both files are workbooks that could be opened, so their number alone is the reason for the
    // refusal.
    drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    EXPECT_EQ(window->handler().get_excel_handler(), nullptr);
    EXPECT_TRUE(button("file_open_button")->isVisibleTo(window.get()));

    drop({QUrl::fromLocalFile(dir.filePath(QStringLiteral("notes.txt")))});
    EXPECT_EQ(window->handler().get_excel_handler(), nullptr);

    // The first file of the refused pair now opens, which shows that nothing in the file itself
    // stood in the way.
    drop({QUrl::fromLocalFile(first)});
    ASSERT_NE(window->handler().get_excel_handler(), nullptr);
    EXPECT_EQ(window->handler().get_file_path(), first);
    EXPECT_TRUE(button("file_close_button")->isVisibleTo(window.get()));
    EXPECT_FALSE(find<QWidget>(window.get(), QStringLiteral("overlay"))->isVisible());
}

TEST_F(MainWindowTest, CloseOnAChangedWorkbookAsksSaveDiscardOrCancel)
{
    window->load_excel(workbook_copy(QStringLiteral("SalesRep.xlsx")));
    ASSERT_NE(window->handler().get_excel_handler(), nullptr);
    // Adding a sheet marks the workbook as changed; without a change there would be no question to
    // answer.
    window->handler().get_excel_handler()->add_sheet(QStringLiteral("Changed"));

    // The third answer keeps the workbook open and the buttons as they are.
    // The answers are named Save / Don't save / Cancel while this question is open.
    QString asked;
    QStringList answers;
    // Prepared before close_excel(), because that call blocks in the question until a button is
    // clicked.
    answer_next_question(QStringLiteral("abortButton"), &asked, &answers);
    EXPECT_FALSE(window->close_excel());
    EXPECT_FALSE(asked.isEmpty());
    // The helper reads the buttons in the order confirm, cancel, abort, which in this question
    // stands for save, discard and cancel.
    EXPECT_EQ(answers, (QStringList{Messages::get_message(QStringLiteral("save_choice_save")),
                                    Messages::get_message(QStringLiteral("save_choice_discard")),
                                    Messages::get_message(QStringLiteral("save_choice_cancel"))}));
    // and the usual ones come back for the next question.
    EXPECT_NE(find<QPushButton>(ConfirmDialog::instance(), QStringLiteral("cancelButton"))->text(),
              answers.value(1));
    EXPECT_NE(window->handler().get_excel_handler(), nullptr);
    EXPECT_TRUE(button("file_close_button")->isVisibleTo(window.get()));

    // The second ("Don't save") closes without saving.
    answer_next_question(QStringLiteral("cancelButton"));
    // Here the cancel button carries the discard answer, so closing succeeds; backing out of the
    // question is the abort button used above.
    EXPECT_TRUE(window->close_excel());
    EXPECT_TRUE(button("file_open_button")->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, AWorkbookTheEngineCannotOpenIsReportedAndTheButtonsStay)
{
    const QString broken = dir.filePath(QStringLiteral("broken.xlsx"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The name ends in .xlsx but the content is plain text, so the refusal has to come from the
    // attempt to open it and not from the ending.
    file.write("this is no workbook");
    file.close();
    // A reference to the live history, so the message that load_excel() adds shows up in it
    // without asking again.
    const Json& chat_history = window->handler().get_chat_history();
    const std::size_t before = chat_history.size();
    window->load_excel(broken);
    EXPECT_TRUE(button("file_open_button")->isVisibleTo(window.get()));
    EXPECT_FALSE(button("file_save_button")->isVisibleTo(window.get()));
    // The old size is also the index of the new entry; the ASSERT makes sure that it exists before
    // it is read.
    ASSERT_EQ(chat_history.size(), before + 1);
    const std::string said = chat_history[before]["text"].get<std::string>();
    EXPECT_NE(said.find("File handle error"), std::string::npos) << said;
}

TEST_F(MainWindowTest, ASecondTriggerWhileOneRunsIsRefusedAndEveryCursorIsPopped)
{
    // The closing check means something only if no cursor was set at the start.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    // An operation the orchestrator is still working on.
    EXPECT_TRUE(window->trigger_operation(QStringLiteral("undo")));
    // Holds the orchestrator in its busy state by hand, so the overlap does not depend on how fast
    // a real undo would finish.
    OperationHandlerTestAccess::set_task_finished(window->handler(), false);
    EXPECT_TRUE(window->operation_running());
    EXPECT_FALSE(window->trigger_operation(QStringLiteral("redo")));
    EXPECT_FALSE(window->trigger_operation(QStringLiteral("check_all")));
    // Lets the event loop run for a while, so that the window's timers get their turn; none of
    // them may end an operation whose task is unfinished.
    QTest::qWait(250);
    EXPECT_TRUE(window->operation_running());
    OperationHandlerTestAccess::set_task_finished(window->handler(), true);
    // The window learns of the end while events are processed, hence the wait instead of an
    // immediate check.
    QTRY_VERIFY(!window->operation_running());
    // One accepted and two refused triggers came before this, so a refused one must not leave a
    // cursor behind either.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, NewThenSaveAsksForAPathOnceAndReportsTheSave)
{
    QStringList asked;
    const QString target = dir.filePath(QStringLiteral("fresh.xlsx"));
    // Stands in for the file dialog. It keeps references to the two locals above and writes each
    // request down in one string, ending in " | save" when a path for saving is wanted.
    window->set_file_chooser([&](const QString& caption, const QString&, const QString& filter, bool save) {
        asked << caption + QStringLiteral(" | ") + filter + (save ? QStringLiteral(" | save") : QString());
        return target;
    });
    window->new_excel();
    ASSERT_NE(window->handler().get_excel_handler(), nullptr);
    EXPECT_TRUE(button("file_save_button")->isVisibleTo(window.get()));
    window->save_excel();
    // The whole list is compared, so a second request would fail here as well as a wrong caption
    // or filter.
    EXPECT_EQ(asked, QStringList{QStringLiteral("Save Excel File | Excel Files (*.xlsx *.xls) | save")});
    EXPECT_TRUE(QFileInfo::exists(target));
    auto* status = find<QLabel>(window.get(), QStringLiteral("status_label"));
    // Only the beginning is compared, as more text may follow it, and the wait allows for a status
    // that is updated later.
    QTRY_VERIFY(status->text().startsWith(
        Messages::get_text(QStringLiteral("MainWindow"), QStringLiteral("save_complete"))));
    // Saved once: the next save goes to the same file without asking.
    window->save_excel();
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(MainWindowTest, ReportExportAsksTheFormatThenThePath)
{
    // The picker closed without a choice: nothing is added.
    QTimer::singleShot(200, [] {
        // Runs while save_report() is blocked in the picker: the timer is started beforehand, and
        // the picker's own event loop lets it fire.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("optionDialog"))
                widget->close();
    });
    Json params{{"request_id", "r-1"}};
    // The params go in by reference and come back with the choice added; after a picker closed
    // without one they must be exactly as before.
    window->save_report(params);
    EXPECT_EQ(params, (Json{{"request_id", "r-1"}}));

    QString filter;
    window->set_file_chooser([&](const QString&, const QString&, const QString& chosen_filter, bool) {
        filter = chosen_filter;
        return dir.filePath(QStringLiteral("report.docx"));
    });
    QTimer::singleShot(200, [] {
        // Pressing a card is the choice itself; no confirming button follows. The card is found by
        // its key, which does not change with the interface language.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* picker = qobject_cast<OptionDialog*>(widget))
                for (OptionCard* card : picker->card_widgets())
                    if (card->key() == QLatin1String("word"))
                        QTest::mousePress(card, Qt::LeftButton);
    });
    window->save_report(params);
    // The chosen key becomes the file type and the chooser's path the target. The same key also
    // opens the filter text checked below.
    EXPECT_EQ(params["file_type"], "word");
    EXPECT_EQ(params["file_path"], dir.filePath(QStringLiteral("report.docx")).toStdString());
    EXPECT_EQ(filter, QStringLiteral("word(*.docx *.doc)"));
}

TEST_F(MainWindowTest, GuideStepsNamingUnknownWidgetsAreSkipped)
{
    window->start_guide(Json::array({{{"widget", "file_open_button"}, {"text", "Open a workbook"}},
                                     {{"widget", "no_such_button"}, {"text", "Lost"}},
                                     {{"widget", "analyze_button"}, {"text", "Analyze"}, {"arrow", "top"}}}));
    const GuideController* guide = window->guide_controller();
    ASSERT_NE(guide, nullptr);
    // Of three steps the middle one names no widget and drops out, so analyze_button moves from
    // index 2 to index 1 and keeps its arrow.
    ASSERT_EQ(guide->guide_steps().size(), 2u);
    EXPECT_EQ(guide->guide_steps()[1].widget->objectName(), QStringLiteral("analyze_button"));
    EXPECT_EQ(guide->guide_steps()[1].arrow, QStringLiteral("top"));
    ASSERT_NE(guide->current_overlay(), nullptr);
    EXPECT_TRUE(guide->current_overlay()->isVisible());
    // The guide starts at once on its first usable step, with no further call needed.
    EXPECT_EQ(guide->current_overlay()->target()->objectName(), QStringLiteral("file_open_button"));
}

TEST_F(MainWindowTest, AGuideWithoutStepsEndsAtOnce)
{
    window->start_guide(Json::array());
    // The controller exists even for an empty list; what must not exist is an overlay, which would
    // dim a screen with nothing to click on.
    ASSERT_NE(window->guide_controller(), nullptr);
    EXPECT_EQ(window->guide_controller()->current_overlay(), nullptr);
    EXPECT_TRUE(window->findChildren<GuideOverlay*>().isEmpty());
}

TEST_F(MainWindowTest, ANewGuideTakesTheRunningOnesWindowsOffTheScreen)
{
    const Json step = Json::array({{{"widget", "file_open_button"}, {"text", "Open a workbook"}}});
    window->start_guide(step);
    // A QPointer turns null when its object is deleted, so the later check can tell a hidden
    // overlay from a deleted one.
    QPointer<GuideOverlay> first = window->guide_controller()->current_overlay();
    window->start_guide(step);
    // No events have been processed since the second start, so the first overlay still exists. It
    // has to be hidden explicitly, because deferred deletion alone would leave it on the screen
    // for now.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(window->guide_controller()->current_overlay()->isVisible());
}

// The strip's windows on the GUI test base, built by the case itself.
using MainWindowBeforeShow = GuiTest;
using MainWindowSettings = GuiTest;
using MainWindowLanguages = GuiTest;

// The pointer moving over the strip with the left button held, as a drag's moves come.
void drag_pointer(QWidget& widget, QPoint to)
{
    // A move names no button as its cause and lists the held one separately. The position is given
    // both in the widget and on the screen; the screen position is worked out at the call, so it
    // follows a window that has already moved.
    QMouseEvent moved(QEvent::MouseMove, QPointF(to), widget.mapToGlobal(QPointF(to)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &moved);
}

TEST_F(MainWindowBeforeShow, AReleaseBeforeTheChatWindowExistsIsHarmless)
{
    replace_config(Json::object());
    // Never shown and never taken through set_widget_after_show(), which is the state the case is
    // about.
    MainWindow window;
    const QPoint start = window.pos();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    drag_pointer(window, QPoint(50, 40));
    // Pressed at (30, 30) and moved to (50, 40), the window shifts by the difference, (20, 10).
    ASSERT_EQ(window.pos(), start + QPoint(20, 10)) << "the press starts a drag";
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    // The release ended the drag: moves that come after it leave the strip where it is,
    EXPECT_EQ(window.pos(), start + QPoint(20, 10));
    // This move still claims a held left button, so only the ended drag keeps the window in place.
    drag_pointer(window, QPoint(90, 70));
    EXPECT_EQ(window.pos(), start + QPoint(20, 10));
    // and it made no chat window on the way.
    EXPECT_EQ(window.findChild<AIChatWindow*>(), nullptr);
}

TEST_F(MainWindowSettings, OneSettingsWindowBelowTheStripOnTheAskedPage)
{
    replace_config(Json::object());
    MainWindow window;
    window.show();
    // Hidden windows are listed too, so a closed settings window still counts and a second one
    // could not go unnoticed.
    const auto settings_windows = [] {
        std::vector<SettingsWindow*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* settings = qobject_cast<SettingsWindow*>(widget))
                found.push_back(settings);
        return found;
    };
    window.open_setting(1);
    ASSERT_EQ(settings_windows().size(), 1u);
    SettingsWindow* settings = settings_windows()[0];
    EXPECT_TRUE(settings->isVisible());
    // The left edge lies 10 pixels inside the strip, and a y equal to the strip's height puts the
    // window directly below it.
    EXPECT_EQ(settings->pos(), window.mapToGlobal(QPoint(10, window.height())));
    EXPECT_EQ(find<QStackedWidget>(settings, QStringLiteral("stacked_widget"))->currentIndex(), 1);

    // Closing only hides this window. The pointer stays valid, and the second opening must return
    // the same object, now on page 0.
    settings->close();
    EXPECT_FALSE(settings->isVisible());
    window.open_setting(0);
    ASSERT_EQ(settings_windows().size(), 1u);
    EXPECT_EQ(settings_windows()[0], settings);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(find<QStackedWidget>(settings, QStringLiteral("stacked_widget"))->currentIndex(), 0);
}

// The strip in each interface language, with its left part enlarged for review.
TEST_F(MainWindowLanguages, ScreenshotsInEveryLanguage)
{
    for (const QString& locale : {QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("ja")}) {
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(SYS_RESOURCES_LANG_PATH + QStringLiteral("/translate_%1.qm").arg(locale)));
        QCoreApplication::installTranslator(&translator);
        replace_config(Json::object());
        {
            // The inner block destroys the window before its translator is removed, and the next
            // language starts with a new window whose texts are looked up afresh.
            MainWindow window;
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.set_widget_after_show();
            EXPECT_EQ(find<QToolButton>(&window, QStringLiteral("file_open_button"))->text(),
                      translator.translate("MainWindow", "File_Open"));
            save_screenshot(&window, QStringLiteral("strip_") + locale, kShots);
            // Takes the left 420 pixels at full height and doubles them: with a strip 160 high and
            // a pixel ratio of 1, a picture of 420 x 160 becomes 840 x 320.
            const QImage left = window.grab(QRect(0, 0, 420, window.height())).toImage();
            save_picture(left.scaled(left.size() * 2), QStringLiteral("strip_left_") + locale, kShots);
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// Last: it ends the engine.
ThemePreviewWindow* open_gallery(const QString& action)
{
    // Opens nothing itself: it looks among the existing top-level windows, hidden ones included,
    // and tells the two galleries apart by their action. Null means that no such gallery has been
    // made yet.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* gallery = qobject_cast<ThemePreviewWindow*>(widget); gallery && gallery->action() == action)
            return gallery;
    return nullptr;
}

TEST_F(MainWindowTest, TheGalleriesOpenUnderTheStripWithTheirThemesAndParams)
{
    // The themes are held by reference, so the checks below read each table as it stands after the
    // gallery was opened.
    const struct {
        const char* action;
        std::function<void(const Json&)> open;
        const std::optional<Json>& themes;
    } galleries[] = {
        {"beautify_table", [&](const Json& params) { window->open_beautify_themes(params); },
         source_manager::BEAUTIFY_SHEET_FORMAT},
        {"beautify_chart", [&](const Json& params) { window->open_beautify_themes_chart(params); },
         source_manager::BEAUTIFY_CHART_FORMAT},
    };
    const QRect screen = window->screen()->geometry();
    for (const auto& kind : galleries) {
        kind.open(Json::object());
        ThemePreviewWindow* gallery = open_gallery(QString::fromLatin1(kind.action));
        ASSERT_NE(gallery, nullptr) << kind.action;
        EXPECT_TRUE(gallery->isVisible());
        // As wide as the strip less 20, in the screen's aspect, under its right end.
        const int width = window->width() - 20;
        // Multiplying before dividing keeps the whole-number result exact to the pixel: a strip
        // 1080 wide gives 1060, and on a 1920 x 1080 screen the height is 1080 * 1060 / 1920 =
        // 596.
        EXPECT_EQ(gallery->size(), QSize(width, screen.height() * width / screen.width())) << kind.action;
        // right() is the last column inside the strip: with its left edge at 100 and a width of
        // 1080 it is 1179, so a gallery 1060 wide starts at 1179 - 1060 - 10 = 109.
        EXPECT_EQ(gallery->pos(), QPoint(window->geometry().right() - width - 10,
                                         window->mapToGlobal(QPoint(0, window->height())).y()));
        // The development set fills the empty table; the first tile is its first theme.
        ASSERT_TRUE(kind.themes && !kind.themes->empty()) << kind.action;
        QString first;
        // Labels without a theme give an empty string, so the search goes on until the first real
        // tile and then keeps its name.
        for (const QLabel* label : gallery->findChildren<QLabel*>())
            if (first.isEmpty())
                first = label->property("theme").toString();
        EXPECT_EQ(first.toStdString(), kind.themes->begin().key()) << kind.action;

        // A later opening shows the same window with the new params.
        gallery->close();
        kind.open(Json{{"chart_name", "Sales"}});
        // The same pointer shows that the closed gallery was reused and not built again; its
        // params must still be the new ones.
        EXPECT_EQ(open_gallery(QString::fromLatin1(kind.action)), gallery);
        EXPECT_TRUE(gallery->isVisible());
        EXPECT_EQ(gallery->params(), Json({{"chart_name", "Sales"}}));
    }
}

TEST_F(MainWindowTest, ExitStoresThePositionAndLeavesNoEngineProcess)
{
    window->load_excel(workbook_copy(QStringLiteral("SalesRep.xlsx")));
    // Read before the exit, since afterwards there is no process left to ask.
    const qint64 engine_process = engine().processId();
    ASSERT_GT(engine_process, 0);
    window->move(120, 64);
    window->exit_app();
    EXPECT_EQ(getConfig("x", "app/ui/window"), 120);
    EXPECT_EQ(getConfig("y", "app/ui/window"), 64);
    // Linux keeps an entry under /proc for a process that has ended but was not yet waited for, so
    // a missing entry means that it was also reaped.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(engine_process)));
}

namespace
{

// Runs the application's event loop until the application quits (its code)
// or timeout_ms has passed (-1).
int run_event_loop(int timeout_ms)
{
    // A local timer: if the application quits first, it is destroyed on return and cannot end a
    // later loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    guard.start(timeout_ms);
    return QApplication::exec();
}

// The name goes into the failure trace, and the function does what the user would do to leave.
struct WayOut {
    const char* name;
    std::function<void(MainWindow&)> take;
};

} // namespace

TEST_F(MainWindowTest, EveryWayOutEndsTheEventLoopWithEveryWindowClosed)
{
    const std::vector<WayOut> ways{
        {"exit button", [](MainWindow& w) { find<QToolButton>(&w, QStringLiteral("exit_button"))->click(); }},
        {"close request", [](MainWindow& w) { w.close(); }},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way ends with its window closed, so each pass needs a new one; the first pass also
        // replaces the window made in SetUp.
        ASSERT_NO_FATAL_FAILURE(open_window());
        window->new_excel();
        ASSERT_NE(window->handler().get_excel_handler(), nullptr);
        ASSERT_TRUE(chat()->isVisible());
        const qint64 engine_process = engine().processId();
        window->move(140, 72);
        // Made anew on each pass, so it counts the quits of this way alone.
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);

        // Fires once the loop below is running, because a quit requested before exec() would have
        // no effect. With the window as context, the call is dropped if the window is gone.
        QTimer::singleShot(0, window.get(), [this, &way] { way.take(*window); });
        EXPECT_EQ(run_event_loop(30000), 0) << "the program still runs";
        EXPECT_EQ(quitting.count(), 1);
        // The window object outlives the loop, as the fixture still owns it; closed means hidden
        // here.
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(chat()->isVisible());
        EXPECT_EQ(getConfig("x", "app/ui/window"), 140);
        EXPECT_EQ(getConfig("y", "app/ui/window"), 72);
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(engine_process)));
    }
}

TEST_F(MainWindowTest, ExitCancelledAtTheSaveQuestionKeepsTheProgramRunning)
{
    window->new_excel();
    ASSERT_NE(window->handler().get_excel_handler(), nullptr);
    window->handler().get_excel_handler()->add_sheet(QStringLiteral("Changed"));
    // Waits for the save question that the exit will raise and backs out of it.
    answer_next_question(QStringLiteral("abortButton"));

    QTimer::singleShot(0, button("exit_button"), &QToolButton::click);
    // Here the timeout is the expected result: -1 means that the loop was still running after
    // three seconds, while 0 would mean that the program had quit.
    EXPECT_EQ(run_event_loop(3000), -1) << "the program ended";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(chat()->isVisible());
    ASSERT_NE(window->handler().get_excel_handler(), nullptr);
    // The workbook stays open with the change, in the running engine.
    EXPECT_TRUE(window->handler()
                    .get_excel_handler()
                    ->workbook()
                    .worksheets()
                    .find(QStringLiteral("Changed"))
                    .has_value());
}

TEST_F(MainWindowTest, StatusLineReturnsToReadyAfterUndoAndRedoOfANewWorkbook)
{
    window->new_excel();
    OperationHandler& handler = window->handler();
    ASSERT_NE(handler.get_excel_handler(), nullptr);
    // One step as an answer records it: the copy before, then the change.
    xl::Range a1 = handler.get_excel_handler()->workbook().worksheets().item(1).range(QStringLiteral("A1"));
    // Saved before the cell is written, so the copy holds the state that undo has to bring back.
    const QString copy = handler.get_excel_handler()->save_copy_as(TMP_FOLDER);
    OperationHistory& history = OperationHandlerTestAccess::ops_history(handler);
    // A step is recorded in two parts, first as running with code 1 and then, once the change is
    // made, as a success with code 0. Both parts name the same snapshot.
    history.add_history(Json{{"name", "ai_action"}, {"text", "Write"}},
                        Json{{"status", "running"}, {"code", 1}, {"snapshot", copy.toStdString()}});
    a1.setValue(QStringLiteral("answer"));
    ASSERT_TRUE(history.update_history(
        Json{{"status", "success"}, {"code", 0}, {"snapshot", copy.toStdString()}}, handler.get_undo_seq()));
    // The step went straight into the history and not through the window, so the buttons have to
    // be told about it.
    handler.update_undo_redo_status();

    auto* label = find<QLabel>(window.get(), QStringLiteral("status_label"));
    auto* bar = find<QProgressBar>(window.get(), QStringLiteral("progress_bar"));
    const QString ready = Messages::get_message(QStringLiteral("status_ready"));
    const QString done = Messages::get_message(QStringLiteral("status_finish"));
    // The order matters: redo becomes available only through the undo before it, which the ASSERT
    // at the start of each pass checks.
    for (const char* name : {"undo_button", "redo_button"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(button(name)->isEnabled());
        button(name)->click();
        EXPECT_EQ(handler.get_ops_history().history().back()["status"], "success");
        // The finished text shows only for a time before the ready text replaces it, so it is
        // waited for first; the full bar and the picture belong to the same moment.
        EXPECT_TRUE(QTest::qWaitFor([&] { return label->text().startsWith(done); }, 3000))
            << label->text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }, 3000));
        save_screenshot(window.get(), QStringLiteral("status_after_%1").arg(QString::fromLatin1(name)),
                        kShots);
        EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == ready; }, 5000))
            << label->text().toStdString();
        EXPECT_EQ(bar->value(), 0);
    }
    // Undo took the answer out and redo put it back, so the cell ends as the recorded step left
    // it.
    EXPECT_EQ(a1.value().toString(), QStringLiteral("answer"));
}

} // namespace orv::test
