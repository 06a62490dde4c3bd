// The strip and the chat beside the engine's window on a display set up as
// scripts/run sets up a virtual one (Xvfb with openbox): a click into the
// spreadsheet, or a workbook opened later, leaves both in sight above it.
#include "support/gui_test_base.h"
#include "support/x11_windows.h"
#include "support/xvfb_display.h"

#include "app_config/config_store.h"
#include "controller/excel_manager/excel_manager.h"
#include "controller/excel_win/win_backend.h"
#include "controller/window_ops/operation_handler.h"
#include "platform/excel/application.h"
#include "platform/excel/workbook.h"
#include "ui/chat/ai_chat_window.h"
#include "ui/main_window/main_window.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{

using namespace orv;
using namespace orv::test;

// Before main: the display and its window manager, then the X11 platform for
// the QApplication that the shared main makes.
const bool display_ready = [] {
    if (!use_xvfb_display() || !use_window_manager())
        return false;
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

class StaysOnTop : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(display_ready) << "Xvfb or openbox did not start";
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        OperationHandler::set_backend(std::make_shared<WinBackend>());
        Json tree = Json::object();
        tree["app"]["ui"] = {{"status_timer_interval", 100}, {"longest_estimate_time_in_ms", 60000}};
        tree["file"] = {{"supported_formats", {".xlsx", ".xls", ".csv"}}};
        replace_config(tree);
        engine.emplace(ExcelManager::get_app(true));
        books.push_back(engine->workbooks().add());
        ASSERT_TRUE(wait_until([&] { return engineWindow().has_value(); }, 30000));
        window = std::make_unique<MainWindow>();
        // As the program starts: the chat is made as soon as the strip is asked to show.
        window->show();
        window->set_widget_after_show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        chat = window->findChild<AIChatWindow*>(QStringLiteral("aiChatWindow"));
        ASSERT_NE(chat, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chat));
    }

    void TearDown() override
    {
        window.reset();
        for (auto& book : books)
            if (book.isOpen())
                book.close(false);
        ExcelManager::close_app();
    }

    // The engine's document window: the newest managed window of its process.
    std::optional<XWindowInfo> engineWindow() const
    {
        std::optional<XWindowInfo> found;
        const auto managed = stacking_order();
        for (const auto& info : titled_windows())
            if (info.pid == engine->processId() && managed.contains(info.id) && info.frame.width() > 200)
                found = info;
        return found;
    }

    // Index in the window manager's stacking order, bottom first; -1 when absent.
    static qsizetype level(unsigned long id) { return stacking_order().indexOf(id); }

    void expectAboveTheEngine(const QString& step)
    {
        SCOPED_TRACE(step.toStdString());
        const auto spreadsheet = engineWindow();
        ASSERT_TRUE(spreadsheet.has_value());
        const unsigned long strip = window->winId();
        const unsigned long chatWindow = chat->winId();
        EXPECT_TRUE(stays_on_top(strip));
        EXPECT_TRUE(stays_on_top(chatWindow));
        EXPECT_GT(level(strip), level(spreadsheet->id));
        EXPECT_GT(level(chatWindow), level(spreadsheet->id));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(chat->isVisible());
        save_picture(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), step);
        // As the screen shows it, not only as the window list stacks it.
        EXPECT_GT(shown_as_painted(chatWindow, chat->geometry()), 0.9) << "the chat is not drawn where it lies";
    }

    std::optional<xl::Application> engine;
    std::vector<xl::Workbook> books;
    std::unique_ptr<MainWindow> window;
    AIChatWindow* chat = nullptr;
};

TEST_F(StaysOnTop, StripAndChatStayAboveTheSpreadsheet)
{
    // The engine's window fills the screen, under the strip and the chat.
    const auto spreadsheet = engineWindow();
    ASSERT_TRUE(spreadsheet.has_value());
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowsize"), QString::number(spreadsheet->id), QStringLiteral("100%"),
                       QStringLiteral("100%")});
    QTest::qWait(500);
    expectAboveTheEngine(QStringLiteral("shown"));

    // A click into the spreadsheet's cells, well away from the strip and the chat.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(click_at(screen.width() / 3, screen.height() * 3 / 4));
    QTest::qWait(800);
    expectAboveTheEngine(QStringLiteral("after_click_into_the_spreadsheet"));

    // A click into the strip, away from its buttons: the window manager raises the strip, over the chat
    // lying on its right part.
    const QPoint strip = window->mapToGlobal(QPoint(window->width() / 4, window->height() - 12));
    ASSERT_TRUE(click_at(strip.x(), strip.y()));
    QTest::qWait(800);
    expectAboveTheEngine(QStringLiteral("after_click_into_the_strip"));

    // A workbook opened later comes up in a new window of the engine.
    books.push_back(engine->workbooks().add());
    books.back().activate();
    QTest::qWait(1500);
    expectAboveTheEngine(QStringLiteral("after_opening_a_workbook"));
}

} // namespace
