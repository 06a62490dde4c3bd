// Undo and redo over whole-workbook copies: the position, the restored sheet,
// the button states, a restore that fails, and another workbook's copies.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/environment.h"

namespace orv::test
{

class UndoTest : public OrchestratorTest
{
  protected:
    void SetUp() override
    {
        OrchestratorTest::SetUp();
        load(QStringLiteral("orch_WeeklySales.xlsx"));
    }

    xl::Range a1() const
    {
        return handler->get_excel_handler()->wb->worksheets().item(1).range(QStringLiteral("A1"));
    }

    // An operation as the dispatcher records it: the copy before the change, then the change.
    void change_to(const QString& value)
    {
        const QString copy = handler->get_excel_handler()->save_copy_as(TMP_FOLDER);
        OperationHandlerTestAccess::ops_history(*handler).add_history(
            Json{{"name", "ai_action"}, {"text", value.toStdString()}},
            Json{{"status", "running"}, {"code", 1}, {"snapshot", copy.toStdString()}});
        a1().setValue(value);
        ASSERT_TRUE(OperationHandlerTestAccess::ops_history(*handler).update_history(
            Json{{"status", "success"}, {"code", 0}, {"snapshot", copy.toStdString()}},
            handler->get_undo_seq()));
        OperationHandlerTestAccess::set_undo_seq(*handler, 0);
    }

    QString last_two_statuses() const
    {
        const auto& s = window->statuses;
        return s.size() < 2 ? QString() : s[s.size() - 2] + QLatin1Char(',') + s.back();
    }
};

TEST_F(UndoTest, StepsBackThroughTheCopiesAndForwardToThePresent)
{
    const QString original = a1().value().toString();
    change_to(QStringLiteral("one"));
    change_to(QStringLiteral("two"));
    change_to(QStringLiteral("three"));

    const QStringList back{QStringLiteral("two"), QStringLiteral("one"), original};
    for (int step = 0; step < 3; ++step) {
        ASSERT_NO_THROW(handler->undo_operation());
        EXPECT_EQ(handler->get_undo_seq(), -(step + 1));
        EXPECT_EQ(a1().value().toString(), back[step]);
    }
    EXPECT_EQ(last_two_statuses(), QStringLiteral("undo_close,redo_open"));
    EXPECT_TRUE(QFile::exists(handler->get_snapshot_file()));
    EXPECT_TRUE(handler->get_snapshot_file().endsWith(QStringLiteral("orch_WeeklySales_backup_0.xlsx")));

    const auto sent = window->statuses.size();
    handler->undo_operation(); // at the bound: nothing happens
    EXPECT_EQ(handler->get_undo_seq(), -3);
    EXPECT_EQ(window->statuses.size(), sent);

    const QStringList forward{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    for (int step = 0; step < 3; ++step) {
        ASSERT_NO_THROW(handler->redo_operation());
        EXPECT_EQ(a1().value().toString(), forward[step]);
    }
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(last_two_statuses(), QStringLiteral("redo_close,undo_open"));
    const auto after = window->statuses.size();
    handler->redo_operation(); // at the present: nothing happens, nothing is sent
    EXPECT_EQ(window->statuses.size(), after);
}

TEST_F(UndoTest, NewChangeAfterUndoDropsTheUndoneSteps)
{
    change_to(QStringLiteral("one"));
    change_to(QStringLiteral("two"));
    handler->undo_operation();
    handler->undo_operation();
    change_to(QStringLiteral("other"));
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 1);
    handler->update_undo_redo_status();
    EXPECT_EQ(last_two_statuses(), QStringLiteral("redo_close,undo_open"));
}

TEST_F(UndoTest, FailedRestoreKeepsThePositionAndSaysWhy)
{
    change_to(QStringLiteral("one"));
    QFile::remove(QString::fromStdString(
        (*OperationHandlerTestAccess::ops_history(*handler).get_undo_ops(-1))["snapshot"]
            .get<std::string>()));
    EXPECT_ANY_THROW(handler->undo_operation());
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(a1().value().toString(), QStringLiteral("one"));

    // Through the dispatcher the failure is shown and recorded, not reported as done.
    handler->perform_operation(Json{{"name", "undo"}});
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
}

TEST_F(UndoTest, CopiesOfAnotherWorkbookAreNotOffered)
{
    change_to(QStringLiteral("one"));
    load(QStringLiteral("orch_SummerSales.xlsx"));
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 0);
    EXPECT_EQ(handler->get_undo_seq(), 0);
    const QVariant before = a1().value();
    handler->undo_operation(); // an empty list: the present is kept, nothing is restored
    EXPECT_EQ(a1().value(), before);
    EXPECT_EQ(last_two_statuses(), QStringLiteral("undo_close,redo_open"));
    handler->redo_operation();
    EXPECT_EQ(handler->get_undo_seq(), 0);
    EXPECT_EQ(a1().value(), before);
}

} // namespace orv::test
