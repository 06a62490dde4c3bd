// The dispatcher: the workbook check, the table of names, the chat requests'
// payloads and parameters, and what an operation that fails leaves behind.
#include "orchestrator/orchestrator_fixture.h"

#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"

namespace orv::test
{

class DispatcherTest : public OrchestratorTest
{
  protected:
    // Runs one operation and returns the result the dispatcher signalled (null when none).
    Json run(const Json& operation, const Json& kwargs = Json::object())
    {
        Json signalled;
        const auto connection =
            QObject::connect(handler.get(), &OperationHandler::operation_signal, handler.get(),
                             [&](const Json&, const Json& result) { signalled = result; });
        handler->perform_operation(operation, kwargs);
        QObject::disconnect(connection);
        return signalled;
    }

    static Json answer(const Json& result)
    {
        return Json{{"status", "success"}, {"code", 0}, {"result", result}};
    }
};

TEST_F(DispatcherTest, WithoutWorkbookOnlyTheLostExcelNoticeAppears)
{
    handler->perform_operation(Json{{"name", "undo"}});
    EXPECT_EQ(window->statuses, std::vector<QString>{QStringLiteral("file_close")});
    ASSERT_EQ(window->messages.size(), 1u);
    const ErrorDetail lost = AppErrors::Excel::APP_DOWN.detail();
    EXPECT_EQ(window->messages[0].message, lost.message + QStringLiteral("<br>") + lost.desc);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
    EXPECT_TRUE(window->progress.empty());
    EXPECT_TRUE(handler->ops_history.history().empty());
}

struct RouteCase {
    const char* name;
    const char* status;
    const char* message; // result text; empty: the refusal of an operation not available here
};

class DispatcherRoutes : public DispatcherTest, public ::testing::WithParamInterface<RouteCase>
{
};

TEST_P(DispatcherRoutes, EveryNameEndsWithItsResultAndNeverPretends)
{
    const RouteCase c = GetParam();
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    const Json result = run(Json{{"name", c.name}});

    ASSERT_FALSE(window->progress.empty());
    EXPECT_EQ(window->progress.front().message, Messages::get_message(QStringLiteral("status_start")));
    EXPECT_EQ(window->progress.front().percent, 5);
    EXPECT_EQ(result["status"], c.status);
    const Json& record = handler->ops_history.history().back();
    EXPECT_EQ(record["name"], c.name);
    EXPECT_EQ(record["status"], c.status);
    if (std::string(c.message).empty()) {
        ASSERT_EQ(window->messages.size(), 1u);
        EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
        EXPECT_EQ(result["code"], AppErrors::Sys::OS_NOT_SUPPORT.code());
    } else {
        EXPECT_EQ(result["message"], c.message);
    }
    EXPECT_TRUE(handler->is_task_finished());
    EXPECT_EQ(handler->ops_history.get_undo_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DispatcherRoutes,
    ::testing::Values(
        RouteCase{"undo", "success", "Undo complete"}, RouteCase{"redo", "success", "Redo complete"},
        RouteCase{"open_test", "success", "操作 Open Test 已执行"},
        RouteCase{"pivot", "success", "未知操作: pivot"}, RouteCase{"spell", "failure", ""},
        RouteCase{"check_spell_remote", "failure", ""}, RouteCase{"check_spell_continue", "failure", ""},
        RouteCase{"check_integrity", "failure", ""}, RouteCase{"check_all", "failure", ""},
        RouteCase{"beautify_sheet_remote", "failure", ""}, RouteCase{"beautify_sheet", "failure", ""},
        RouteCase{"beautify_table", "failure", ""}, RouteCase{"beautify_chart", "failure", ""},
        RouteCase{"show_beautify_themes_chart", "failure", ""},
        RouteCase{"show_beautify_themes", "failure", ""}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(DispatcherTest, FailingOperationEndsTheWaitAndRecordsTheFailure)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The sheet has no chart to copy; and a chat request without text cannot be sent.
    const Json chart = run(Json{{"name", "chart_copy"}});
    EXPECT_TRUE(chart.is_null());
    EXPECT_EQ(handler->ops_history.history().back()["status"], "failure");
    EXPECT_TRUE(handler->is_task_finished());

    const Json chat = run(Json{{"name", "ai_action"}});
    EXPECT_TRUE(chat.is_null());
    EXPECT_TRUE(handler->is_task_finished());
    EXPECT_EQ(handler->ops_history.history().back()["status"], "failure");
    ASSERT_EQ(window->messages.size(), 2u);
    EXPECT_EQ(window->messages[1].avatar, QStringList{QStringLiteral("negative")});
    EXPECT_EQ(handler->ops_history.get_undo_count(), 0);
}

TEST_F(DispatcherTest, ChatRequestsCarryTheirSamplesAndRetryParameters)
{
    script_operations({{"think-with-sheet", Json::array({answer({{"response", "Week 10 sold most."}})})},
                       {"generate-data-sheet", Json::array({answer(Json::object())})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));

    trigger(QStringLiteral("ai_think"), QStringLiteral("Which week sold most?"),
            Json{{"text_retry_times", 1}, {"chat_index", 4}});
    ASSERT_TRUE(wait_finished());
    trigger(QStringLiteral("ai_generate"), QStringLiteral("Make a price list"),
            Json{{"text_retry_times", 0}});
    ASSERT_TRUE(wait_finished());

    const Json think = Json::parse(operation_requests("think-with-sheet").at(0).body);
    EXPECT_EQ(think["param"], (Json{{"text_retry_times", 1}, {"chat_index", 4}}));
    EXPECT_EQ(think["data"]["data"]["active_sheet_data"].size(), 29u); // every row but the header
    const Json generate = Json::parse(operation_requests("generate-data-sheet").at(0).body);
    EXPECT_EQ(generate["param"], Json::object());
    EXPECT_FALSE(generate["data"]["data"].contains("active_sheet_data"));

    // The think answer is placed at the retried message; the empty generate answer fails quietly.
    EXPECT_EQ(window->messages.at(0).message, QStringLiteral("Week 10 sold most."));
    EXPECT_EQ(window->messages.at(0).chat_index, std::optional<int>(4));
    EXPECT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(handler->ops_history.history()[0]["status"], "success");
    EXPECT_EQ(handler->ops_history.history()[1]["status"], "failure");
}

TEST_F(DispatcherTest, OperationParamsTakePrecedenceAndAreNeverShared)
{
    script_operations({{"think-with-sheet", Json::array({answer({{"response", "ok"}})})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    handler->perform_operation(Json{{"name", "ai_think"}, {"text", "a"}, {"params", {{"from", "operation"}}}},
                               Json{{"params", {{"from", "kwargs"}}}});
    ASSERT_TRUE(wait_finished());
    handler->perform_operation(Json{{"name", "ai_think"}, {"text", "b"}}, Json{{"text_retry_times", 2}});
    ASSERT_TRUE(wait_finished());
    handler->perform_operation(Json{{"name", "ai_think"}, {"text", "c"}}, Json::object());
    ASSERT_TRUE(wait_finished());
    const auto requests = operation_requests("think-with-sheet");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Json::parse(requests[0].body)["param"], (Json{{"from", "operation"}}));
    EXPECT_EQ(Json::parse(requests[1].body)["param"],
              (Json{{"text_retry_times", 2}, {"chat_index", nullptr}}));
    EXPECT_EQ(Json::parse(requests[2].body)["param"], Json::object());
}

TEST_F(DispatcherTest, ReportWithoutStoredAnalysisSaysSoInsteadOfWritingNothing)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    const Json result = run(Json{{"name", "save_report"},
                                 {"params",
                                  {{"request_id", "unknown"},
                                   {"file_type", "pdf"},
                                   {"file_path", dir.filePath(QStringLiteral("r.pdf")).toStdString()}}}});
    EXPECT_EQ(result["message"], "操作 Generate Report 已执行");
    ASSERT_EQ(window->dialogs.size(), 1u);
    EXPECT_TRUE(window->dialogs[0].startsWith(AppErrors::DB::NO_DATA_FOUND.detail().message));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("r.pdf"))));
}

} // namespace orv::test
