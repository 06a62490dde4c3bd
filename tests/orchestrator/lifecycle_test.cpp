// The orchestrator's own state: construction, loading and closing workbooks,
// the locale, and the progress relay.
#include "orchestrator/orchestrator_fixture.h"

#include "data/window_object/messages.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <algorithm>

namespace orv::test
{

class LifecycleTest : public OrchestratorTest
{
};

// The last entry of instances() is the fixture's handler because the fixture constructs it last.
// Closing with nothing loaded counts as success, so callers can call close_excel() without first
// checking for a workbook.
TEST_F(LifecycleTest, FreshOrchestratorIsIdleAndHasNothingToClose)
{
    EXPECT_TRUE(handler->is_task_finished());
    EXPECT_TRUE(handler->close_excel());
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_TRUE(handler->get_chat_history().empty());
    EXPECT_EQ(OperationHandler::instances().back(), handler.get());
    // The locale is split at its first two "_".
    EXPECT_EQ(handler->get_lang(), handler->get_locale().section(QLatin1Char('_'), 0, 0));
}

TEST_F(LifecycleTest, LoadingAgainReusesTheHandlerAndResetsThePosition)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The handler owns its ExcelHandler as a QObject child, so this raw pointer stays valid across
    // later loads and can be compared with what they return.
    ExcelHandler* first = handler->get_excel_handler();
    EXPECT_EQ(first->parent(), handler.get());
    // A fresh handler already has 0 here, so the position is first moved to -1. Only then does the
    // 0 expected after the second load show that loading resets it.
    OperationHandlerTestAccess::set_undo_seq(*handler, -1);
    const QString second = load(QStringLiteral("orch_SummerSales.xlsx"));
    EXPECT_EQ(handler->get_excel_handler(), first);
    EXPECT_EQ(handler->get_file_path(), second);
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(handler->get_excel_handler()->workbook().name(), QStringLiteral("orch_SummerSales.xlsx"));

    // Without an argument no file is involved: the path becomes empty instead of keeping the
    // previous one, while the ExcelHandler object is still reused.
    handler->load_excel();
    EXPECT_EQ(handler->get_file_path(), QString());
    EXPECT_EQ(handler->get_excel_handler(), first);
    EXPECT_TRUE(handler->close_excel());
}

TEST_F(LifecycleTest, DestroyedOrchestratorLeavesNoPointerBehind)
{
    auto other = std::make_unique<OperationHandler>();
    // The address is kept only for comparison. After other.reset() it must not be dereferenced,
    // and std::count merely compares pointer values.
    OperationHandler* const gone = other.get();
    EXPECT_EQ(OperationHandler::instances().back(), gone);
    other.reset();
    const auto& all = OperationHandler::instances();
    EXPECT_EQ(std::count(all.begin(), all.end(), gone), 0);
    // The fixture's handler must still be registered exactly once, so removing one entry leaves
    // the others alone.
    EXPECT_EQ(std::count(all.begin(), all.end(), handler.get()), 1);
}

TEST_F(LifecycleTest, WithoutABackendLoadingFailsBeforeAnythingChanges)
{
    // The program's entry installs the back end; without one the system is not supported.
    OperationHandler::set_backend(nullptr);
    // ADD_FAILURE does not return, so the state checks after the catch run even if loading
    // succeeds. An exception of a type not derived from std::runtime_error would leave the test
    // body and fail it. The null back end does not reach the next test, because SetUp installs one
    // each time.
    try {
        handler->load_excel();
        ADD_FAILURE() << "loaded without a back end";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "此操作系统不支持");
    }
    // The missing back end is noticed before an ExcelHandler is created or a path stored. TearDown
    // relies on the null check for this case, as there is nothing to close.
    EXPECT_EQ(handler->get_excel_handler(), nullptr);
    EXPECT_EQ(handler->get_file_path(), QString());
}

TEST_F(LifecycleTest, TheSaveQuestionOfCloseGoesToTheParentWindow)
{
    const QString file = load(QStringLiteral("orch_WeeklySales.xlsx"));
    xl::Range a1 = handler->get_excel_handler()->active_sheet().range(QStringLiteral("A1"));
    // Read before the edit, so that the value after the reload can be compared with it at the end.
    const QVariant original = a1.value();
    // The edit gives the workbook an unsaved change, which is what makes close_excel() ask.
    a1.setValue(QStringLiteral("changed"));

    // Answers are queued before the call, since the question is asked and answered while
    // close_excel() is still running.
    window->answer_next(PortDouble::closed()); // Cancel, or closed without a choice
    EXPECT_FALSE(handler->close_excel());
    // This has to be an ASSERT, because dialogs[0] is indexed right after it.
    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_EQ(window->dialogs[0].dialog_type, QStringLiteral("triple_confirm"));
    EXPECT_EQ(window->dialogs[0].message, Messages::get_message(QStringLiteral("save_dialog")));
    // A cancelled close must leave the workbook open with its edit; reading a1 again depends on
    // that.
    ASSERT_TRUE(handler->get_excel_handler()->has_workbook());
    EXPECT_EQ(a1.value().toString(), QStringLiteral("changed"));

    window->answer_next({false, std::nullopt}); // Don't save
    EXPECT_TRUE(handler->close_excel());
    EXPECT_FALSE(handler->get_excel_handler()->has_workbook());
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    EXPECT_EQ(handler->get_file_path(), file);
    // The range is fetched anew, as a1 belongs to the workbook that has been closed. The original
    // value shows that the edit was dropped.
    EXPECT_EQ(handler->get_excel_handler()->active_sheet().range(QStringLiteral("A1")).value(), original);
}

TEST_F(LifecycleTest, StateChangesAreAnnounced)
{
    script_operations(
        {{"think-with-sheet", Json::array({Json{{"status", "success"}, {"result", {{"response", "ok"}}}}})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The spies are attached after load(), so signals emitted while loading are not counted.
    QSignalSpy finished(handler.get(), &OperationHandler::task_finished_changed);
    QSignalSpy history(handler.get(), &OperationHandler::history_changed);
    QSignalSpy progress(handler.get(), &OperationHandler::progress_reported);
    trigger(QStringLiteral("ai_think"), QStringLiteral("anything"));
    ASSERT_TRUE(wait_finished());
    // One request flips the flag twice: to false when it starts and back to true when it ends. In
    // finished[1][0] the first index is the emission and the second the signal's argument.
    ASSERT_EQ(finished.count(), 2);
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_TRUE(finished[1][0].toBool());
    EXPECT_GE(history.count(), 2); // recorded, then closed with its outcome
    // The signal and the window must receive the same number of reports; the first pair is then
    // compared by message and percentage.
    ASSERT_EQ(static_cast<std::size_t>(progress.count()), window->progress.size());
    EXPECT_EQ(progress[0][0].toString(), window->progress[0].message);
    EXPECT_EQ(progress[0][1].toInt(), window->progress[0].percent);
}

// Every dispatched request ends in one typed outcome, after its answers.
TEST_F(LifecycleTest, EveryRequestEndsInOneTypedOutcome)
{
    struct Case {
        const char* label;
        Json answer; // the service's answer to think-with-sheet; null: a request without one
        const char* operation;
        RequestStatus status;
        AnswerKind kind;
    };
    const std::vector<Case> cases{
        {"done in its dispatch", nullptr, "open_test", RequestStatus::Success, AnswerKind::None},
        {"an answer carried out", Json{{"status", "success"}, {"result", {{"response", "ok"}}}}, "ai_think",
         RequestStatus::Success, AnswerKind::None},
        {"an answer with a kind",
         Json{{"status", "success"}, {"result", {{"type", "clarification"}, {"response", "?"}}}}, "ai_think",
         RequestStatus::Success, AnswerKind::Clarification},
        {"a failed answer", Json{{"status", "failure"}, {"code", 9999}, {"message", "no"}}, "ai_think",
         RequestStatus::Failure, AnswerKind::None},
    };
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The cases share one handler and one workbook, so each must finish before the next begins.
    // That is also why the last history record belongs to the current case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A null answer leaves the script alone. Otherwise the operations are replaced completely,
        // so no answer from an earlier case is left over.
        if (!c.answer.is_null())
            script_operations({{"think-with-sheet", Json::array({c.answer})}});
        // A new spy per case makes the expected count of 1 refer to this request alone. It must
        // exist before the dispatch, because a request may end inside perform_operation().
        QSignalSpy ended(handler.get(), &OperationHandler::finished);
        handler->perform_operation(Json{{"name", c.operation}, {"text", "anything"}});
        ASSERT_TRUE(wait_finished());
        ASSERT_EQ(ended.count(), 1);
        // The signal carries the ticket and the Outcome, and the ticket must match the one inside
        // the Outcome. For the last case, the service's "failure" with code 9999 becomes
        // RequestStatus::Failure, and its status text must equal the "status" of the history
        // record.
        const auto outcome = ended[0][1].value<Outcome>();
        EXPECT_EQ(ended[0][0].toInt(), outcome.ticket);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.answer_kind, c.kind);
        EXPECT_EQ(status_text(outcome.status).toStdString(),
                  handler->get_ops_history().history().back()["status"]);
        EXPECT_FALSE(outcome.workbook_changed);
    }
}

TEST_F(LifecycleTest, ARequestWithoutWorkbookStillEndsAsAFailure)
{
    QSignalSpy ended(handler.get(), &OperationHandler::finished);
    handler->perform_operation(Json{{"name", "undo"}});
    // There is no wait here: with no workbook loaded, the failure has to be emitted before
    // perform_operation() returns.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended[0][1].value<Outcome>().status, RequestStatus::Failure);
    EXPECT_FALSE(ended[0][1].value<Outcome>().message.isEmpty());
}

TEST_F(LifecycleTest, ProgressRelayPassesReportsUnchanged)
{
    handler->handle_update_progress(QStringLiteral("a"), 50);
    handler->handle_update_progress(QStringLiteral("b"), 100, -1);
    ASSERT_EQ(window->progress.size(), 2u);
    // The first call leaves out the estimate and arrives as 0, while the explicit -1 of the second
    // must come through without being clamped.
    EXPECT_EQ(window->progress[0].estimate_ms_time, 0);
    EXPECT_EQ(window->progress[1].estimate_ms_time, -1);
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
    // The user's own words were already added by trigger(), but ChatWindowDouble does not record
    // them, so the list stays empty until the answer arrives.
    EXPECT_TRUE(window->messages.empty());
    ASSERT_TRUE(wait_finished());
    EXPECT_EQ(seen, QCoreApplication::instance()->thread());
    EXPECT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->calls_off_gui_thread, 0);
}

} // namespace orv::test
