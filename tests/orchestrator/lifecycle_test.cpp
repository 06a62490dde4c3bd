// The orchestrator's own state: construction, loading and closing workbooks,
// the locale, and the progress relay.
#include "orchestrator/orchestrator_fixture.h"

#include <QCoreApplication>
#include <QThread>

namespace orv::test
{

class LifecycleTest : public OrchestratorTest
{
};

TEST_F(LifecycleTest, FreshOrchestratorIsIdleAndHasNothingToClose)
{
    EXPECT_TRUE(handler->is_task_finished());
    EXPECT_TRUE(handler->close_excel());
    EXPECT_EQ(handler->undo_seq, 0);
    EXPECT_TRUE(handler->chat_history.empty());
    EXPECT_EQ(OperationHandler::instances().back(), handler.get());
    // The locale is split at its first two "_".
    EXPECT_EQ(handler->lang, handler->locale.section(QLatin1Char('_'), 0, 0));
}

TEST_F(LifecycleTest, LoadingAgainReusesTheHandlerAndResetsThePosition)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    ExcelHandler* first = handler->excel_handler.get();
    EXPECT_EQ(first->parent, handler.get());
    handler->undo_seq = -1;
    const QString second = load(QStringLiteral("orch_SummerSales.xlsx"));
    EXPECT_EQ(handler->excel_handler.get(), first);
    EXPECT_EQ(handler->file_path, second);
    EXPECT_EQ(handler->undo_seq, 0);
    EXPECT_EQ(handler->excel_handler->wb->name(), QStringLiteral("orch_SummerSales.xlsx"));

    handler->load_excel();
    EXPECT_EQ(handler->file_path, QString());
    EXPECT_EQ(handler->excel_handler.get(), first);
    EXPECT_TRUE(handler->close_excel());
}

TEST_F(LifecycleTest, WithoutABackendLoadingFailsBeforeAnythingChanges)
{
    const auto backend = OperationHandler::backend();
    OperationHandler::set_backend(nullptr);
    EXPECT_THROW(handler->load_excel(), std::runtime_error);
    OperationHandler::set_backend(backend);
    EXPECT_EQ(handler->excel_handler, nullptr);
    EXPECT_EQ(handler->file_path, QString());
}

TEST_F(LifecycleTest, ProgressRelayPassesReportsUnchanged)
{
    handler->handle_update_progress(QStringLiteral("a"), 50);
    handler->handle_update_progress(QStringLiteral("b"), 100, -1);
    ASSERT_EQ(window->progress.size(), 2u);
    EXPECT_EQ(window->progress[0].estimate, 0);
    EXPECT_EQ(window->progress[1].estimate, -1);
    EXPECT_EQ(window->progress[1].percent, 100);
}

TEST_F(LifecycleTest, ServiceAnswersArriveOnTheGuiThread)
{
    script_operations(
        {{"think-with-sheet", Json::array({Json{{"status", "success"}, {"result", {{"response", "ok"}}}}})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    QThread* seen = nullptr;
    QObject::connect(handler.get(), &OperationHandler::operation_signal, handler.get(),
                     [&](const Json&, const Json&) { seen = QThread::currentThread(); });
    trigger(QStringLiteral("ai_think"), QStringLiteral("anything"));
    // The request went to the pool: the dispatcher returned before the answer.
    EXPECT_FALSE(handler->is_task_finished());
    EXPECT_TRUE(window->messages.empty());
    ASSERT_TRUE(wait_finished());
    EXPECT_EQ(seen, QCoreApplication::instance()->thread());
    EXPECT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->calls_off_gui_thread, 0);
}

} // namespace orv::test
