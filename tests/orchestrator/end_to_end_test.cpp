// The whole road of a chat request: snapshot, service call on the pool,
// generated VBA run in the real engine, repair round, chat history, undo and
// redo, feedback with the workbook file.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/config_keys.h"
#include "app_config/config_store.h"
#include "data/window_object/messages.h"

#include <algorithm>
#include <map>

namespace orv::test
{

namespace
{

// Sums column G (revenue) by column E (sales channel) of the active sheet into
// a new sheet, as the service generates it.
const char* const SUM_BY_CHANNEL = R"(Function OrvSumByChannel() As Variant
    On Error GoTo Failed
    Dim src As Worksheet
    Dim dst As Worksheet
    Set src = ActiveSheet
    Dim lastRow As Long, i As Long, j As Long, n As Long
    Dim found As Boolean
    Dim names(1 To 100) As String
    Dim totals(1 To 100) As Double
    lastRow = src.UsedRange.Rows.Count
    n = 0
    For i = 2 To lastRow
        found = False
        For j = 1 To n
            If names(j) = src.Cells(i, 5).Value Then
                totals(j) = totals(j) + src.Cells(i, 7).Value
                found = True
                Exit For
            End If
        Next j
        If Not found Then
            n = n + 1
            names(n) = src.Cells(i, 5).Value
            totals(n) = src.Cells(i, 7).Value
        End If
    Next i
    Set dst = Worksheets.Add(After:=Worksheets(Worksheets.Count))
    dst.Name = "Sales by Channel"
    dst.Cells(1, 1).Value = "Sales Channel"
    dst.Cells(1, 2).Value = "Revenue"
    For j = 1 To n
        dst.Cells(j + 1, 1).Value = names(j)
        dst.Cells(j + 1, 2).Value = totals(j)
    Next j
    OrvSumByChannel = Array("success", "Totals written")
    Exit Function
Failed:
    OrvSumByChannel = Array("failure", Err.Description)
End Function
)";

// Writes a sheet, then never ends.
const char* const ENDLESS = R"(Function OrvEndless() As Variant
    Dim n As Long
    Worksheets.Add.Name = "Half done"
    Do
        n = n + 1
    Loop
End Function
)";

// Stops with a run-time error, as a faulty generated macro does.
const char* const DIVIDE_BY_ZERO = R"(Function OrvBroken() As Variant
    Dim x As Double
    x = 0
    x = 1 / x
    OrvBroken = Array("success", "never")
End Function
)";

// Builds a service reply that carries VBA code and the name of the function to run. The message
// inside the result is what the chat may show; the one in the outer envelope stays empty.
Json codes_answer(const char* codes, const char* function_name, const char* message = nullptr)
{
    Json result{{"type", "codes"}, {"codes", codes}, {"function_name", function_name}};
    // Without a message the key is left out altogether, because a null pointer cannot be turned
    // into a JSON string. The repair test relies on this to see the default text.
    if (message)
        result["message"] = message;
    return Json{{"status", "success"}, {"code", 0}, {"message", ""}, {"result", result}};
}

// The expected totals, read from the source sheet independently of the macro.
std::map<QString, double> channel_totals(const std::vector<std::vector<QVariant>>& rows)
{
    // Row 0 is the header, so adding starts at row 1. Indexes 4 and 6 are columns E and G, counted
    // from zero. A channel seen for the first time starts at 0.0, and a sheet without data rows
    // gives an empty map.
    std::map<QString, double> totals;
    for (std::size_t i = 1; i < rows.size(); ++i)
        totals[rows[i][4].toString()] += rows[i][6].toDouble();
    return totals;
}

// Reads back what the macro wrote: channel in column A, total in column B, below one header row.
// It assigns instead of adding, so a channel written twice would keep its last value and not pass
// as a sum.
std::map<QString, double> sheet_totals(const std::vector<std::vector<QVariant>>& rows)
{
    std::map<QString, double> totals;
    for (std::size_t i = 1; i < rows.size(); ++i)
        totals[rows[i][0].toString()] = rows[i][1].toDouble();
    return totals;
}

} // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EndToEndTest : public OrchestratorTest
{
};

// Follows one successful request through to its answer, then steps back and forward over the
// change it made.
TEST_F(EndToEndTest, ActionRequestSumsByChannelIntoNewSheetAndUndoRedoFollow)
{
    script_operations({{"action-with-sheet", Json::array({codes_answer(SUM_BY_CHANNEL, "OrvSumByChannel",
                                                                       "The totals are on a new sheet.")})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));
    // The totals are worked out before the macro runs, so they cannot be affected by anything it
    // does to the workbook.
    const auto expected = channel_totals(sheet_values(QStringLiteral("Sheet1")));
    // Makes sure the sample has several channels to group; with none the comparison loops below
    // would pass without checking anything.
    ASSERT_EQ(expected.size(), 3u);

    trigger(QStringLiteral("ai_action"), QStringLiteral("Sum the revenue by sales channel into a new sheet"));
    // trigger returns while the service call is still under way, so the results may be read only
    // after the wait.
    EXPECT_FALSE(handler->is_task_finished());
    ASSERT_TRUE(wait_finished());

    // The sheet is there with the right totals.
    ASSERT_TRUE(sheet_names().contains(QStringLiteral("Sales by Channel")));
    const auto written = sheet_totals(sheet_values(QStringLiteral("Sales by Channel")));
    // Equal sizes rule out extra channels, and at() in the loop throws on a missing one, so
    // together they compare the whole set.
    ASSERT_EQ(written.size(), expected.size());
    for (const auto& [channel, total] : expected)
        EXPECT_NEAR(written.at(channel), total, 1e-6) << channel.toStdString();

    // The request carried the snapshot with the border sample, and no repair went out.
    const auto requests = operation_requests("action-with-sheet");
    // Exactly one request, since code that runs at the first try needs no repair.
    ASSERT_EQ(requests.size(), 1u);
    const Json body = Json::parse(requests[0].body);
    EXPECT_EQ(body["data"]["workbook"]["active_sheet"], "Sheet1");
    // An action sends at most ten sample rows, not the whole sheet.
    EXPECT_LE(body["data"]["data"]["active_sheet_data"].size(), 10u);
    EXPECT_EQ(body["param"], Json::object());
    EXPECT_TRUE(operation_requests("reaction-with-sheet").empty());

    // The chat history holds the exchange: the user's words, then the answer.
    ASSERT_EQ(handler->get_chat_history().size(), 2u);
    EXPECT_EQ(handler->get_chat_history()[0]["sender"], "user");
    EXPECT_EQ(handler->get_chat_history()[1]["sender"], "ai");
    EXPECT_EQ(handler->get_chat_history()[1]["text"], "The totals are on a new sheet.");
    // A missing id is turned into an empty string, so one check covers both a missing and an empty
    // id.
    EXPECT_EQ(window->messages.back().request_id.value_or(QString()).isEmpty(), false);

    // The history says what happened, after the answer.
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "success");
    EXPECT_EQ(handler->get_ops_history().get_undo_count(), 1);

    // Undo takes the new sheet away; redo brings it back with its totals.
    handler->perform_operation(Json{{"name", "undo"}});
    // The snapshot taken before the run is restored, and the sheet the macro added goes with it.
    EXPECT_FALSE(sheet_names().contains(QStringLiteral("Sales by Channel")));
    // The position is -1 when the only step has been undone and returns to 0 after the redo.
    EXPECT_EQ(handler->get_undo_seq(), -1);
    // The source data must come through the restore unchanged.
    EXPECT_EQ(channel_totals(sheet_values(QStringLiteral("Sheet1"))), expected);

    handler->perform_operation(Json{{"name", "redo"}});
    EXPECT_EQ(handler->get_undo_seq(), 0);
    ASSERT_TRUE(sheet_names().contains(QStringLiteral("Sales by Channel")));
    // Read again from the workbook after the redo, so this checks the restored cells and not the
    // earlier copy.
    const auto again = sheet_totals(sheet_values(QStringLiteral("Sales by Channel")));
    for (const auto& [channel, total] : expected)
        EXPECT_NEAR(again.at(channel), total, 1e-6);
}

// The first code stops with a division by zero; the repair reply brings code that works, and the
// user sees just the outcome.
TEST_F(EndToEndTest, FailedRunSendsOneRepairWithTheErrorAndRunsTheRepairedCode)
{
    script_operations(
        {{"action-with-sheet", Json::array({codes_answer(DIVIDE_BY_ZERO, "OrvBroken")})},
         {"reaction-with-sheet", Json::array({codes_answer(SUM_BY_CHANNEL, "OrvSumByChannel")})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));
    // Sent as a retry of message 0, to see whether these parameters also reach the repair request
    // and the final bubble.
    trigger(QStringLiteral("ai_action"), QStringLiteral("Sum the revenue by sales channel"),
            Json{{"text_retry_times", 1}, {"chat_index", 0}});
    ASSERT_TRUE(wait_finished());

    const auto repairs = operation_requests("reaction-with-sheet");
    ASSERT_EQ(repairs.size(), 1u);
    const Json repair = Json::parse(repairs[0].body);
    const Json first = Json::parse(operation_requests("action-with-sheet").at(0).body);
    EXPECT_FALSE(repair["text"].get<std::string>().empty());
    // The first letter is left out so that the text matches with either a capital or a small d.
    EXPECT_NE(repair["text"].get<std::string>().find("ivision"), std::string::npos) << repair["text"];
    // The repair repeats the data of the first request, so the service judges the error against
    // the same workbook state.
    EXPECT_EQ(repair["data"], first["data"]);
    // The repair keeps the user's parameters and adds its own counter, retry_times, which is
    // separate from text_retry_times.
    EXPECT_EQ(repair["param"], (Json{{"text_retry_times", 1}, {"chat_index", 0}, {"retry_times", 1}}));

    EXPECT_TRUE(sheet_names().contains(QStringLiteral("Sales by Channel")));
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().sender, QStringLiteral("ai"));
    // The repair reply was built without a message, so the bubble falls back to the standard
    // finish text.
    EXPECT_EQ(window->messages.back().message, Messages::get_message(QStringLiteral("status_finish")));
    EXPECT_EQ(window->messages.back().chat_index, std::optional<int>(0));
    // A failure that was repaired is not reported as feedback.
    EXPECT_TRUE(feedback_requests().empty());
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "success");
}

// The repair fails as well, which ends the attempts: the user gets a link to try think mode and
// the failure is reported with the workbook.
TEST_F(EndToEndTest, BothRunsFailOffersThinkRetryAndSendsFeedbackWithTheWorkbook)
{
    script_operations({{"action-with-sheet", Json::array({codes_answer(DIVIDE_BY_ZERO, "OrvBroken")})},
                       {"reaction-with-sheet", Json::array({codes_answer(DIVIDE_BY_ZERO, "OrvBroken")})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));
    trigger(QStringLiteral("ai_action"), QStringLiteral("Sum the revenue by sales channel"));
    ASSERT_TRUE(wait_finished());

    // One repair and no more, although its code failed too; otherwise a faulty reply could keep
    // the request going round.
    EXPECT_EQ(operation_requests("reaction-with-sheet").size(), 1u);
    // The order matters below: the failure comes first, the notice about the workbook last.
    ASSERT_EQ(window->messages.size(), 2u);
    const ChatMessage& failure = window->messages.front();
    EXPECT_EQ(failure.sender, QStringLiteral("sys"));
    EXPECT_EQ(failure.avatar, QStringList{QStringLiteral("negative")});
    // The link points at the user's request, the last entry before the failure.
    EXPECT_TRUE(
        failure.message.contains(QStringLiteral("vesk://chat/send_message?mode=think&amp;chat_seq=0")) ||
        failure.message.contains(QStringLiteral("vesk://chat/send_message?mode=think&chat_seq=0")))
        << failure.message.toStdString();
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
    // The user hears that the workbook goes to the service.
    EXPECT_EQ(window->messages.back().sender, QStringLiteral("sys"));
    EXPECT_EQ(window->messages.back().message,
              Messages::get_message(QStringLiteral("feedback_workbook_sent")));

    // The feedback may arrive at the test server after the task counts as finished, so it needs a
    // wait of its own.
    ASSERT_TRUE(wait_until([this] { return !feedback_requests().empty(); }));
    const RecordedRequest feedback = feedback_requests().front();
    // Looks for a multipart part first and falls back to a plain parameter, because the form of
    // the request depends on whether a file goes with it.
    const auto field = [&](const std::string& name) {
        const auto* part = feedback.part(name);
        return part ? part->content : feedback.param(name);
    };
    EXPECT_EQ(field("status"), "4010");
    const Json run_result = Json::parse(field("run_result"));
    EXPECT_EQ(run_result["type"], "VBA");
    EXPECT_EQ(run_result["status"], "failure");
    // An ASSERT, because the next line dereferences the part.
    ASSERT_NE(feedback.part("file"), nullptr);
    EXPECT_FALSE(feedback.part("file")->content.empty());
}

// Here the repair reply is a success of type codes but has no codes and no function name, so there
// is nothing to run.
TEST_F(EndToEndTest, RepairWithoutCodeReportsTheFailureWithoutTheWorkbook)
{
    script_operations({{"action-with-sheet", Json::array({codes_answer(DIVIDE_BY_ZERO, "OrvBroken")})},
                       {"reaction-with-sheet",
                        Json::array({Json{{"status", "success"},
                                          {"code", 0},
                                          {"result", {{"type", "codes"}, {"message", "no fix"}}}}})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));
    trigger(QStringLiteral("ai_action"), QStringLiteral("Sum the revenue by sales channel"));
    ASSERT_TRUE(wait_finished());

    ASSERT_TRUE(wait_until([this] { return !feedback_requests().empty(); }));
    const RecordedRequest feedback = feedback_requests().front();
    // No file part goes out in this case, and the fields are therefore read as plain parameters.
    EXPECT_EQ(feedback.part("file"), nullptr);
    EXPECT_EQ(Json::parse(feedback.param("run_result"))["message"], "No Code!");
    ASSERT_EQ(window->messages.size(), 1u);
    // The single message is the failure itself; telling the user that the workbook was sent would
    // be untrue here.
    EXPECT_NE(window->messages[0].message, Messages::get_message(QStringLiteral("feedback_workbook_sent")));
}

// The macro adds a sheet and then loops for ever, so stopping it is not enough: its half-finished
// change must be gone before the repaired code runs.
TEST_F(EndToEndTest, EndlessRunIsStoppedTheWorkbookRestoredTheUserToldAndTheRepairRuns)
{
    // A low limit keeps the test short, since the loop ends only when the limit stops it.
    setConfig(keys::VBA_RUN_TIME_LIMIT.key, keys::VBA_RUN_TIME_LIMIT.category, 2);
    script_operations(
        {{"action-with-sheet", Json::array({codes_answer(ENDLESS, "OrvEndless")})},
         {"reaction-with-sheet", Json::array({codes_answer(SUM_BY_CHANNEL, "OrvSumByChannel")})}});
    load(QStringLiteral("orch_SummerSales.xlsx"));
    const QStringList before = sheet_names();
    trigger(QStringLiteral("ai_action"), QStringLiteral("Sum the revenue by sales channel"));
    // The outcome is kept in a variable so that the default limit is set again before the ASSERT
    // can leave the function.
    const bool finished = wait_finished();
    setConfig(keys::VBA_RUN_TIME_LIMIT.key, keys::VBA_RUN_TIME_LIMIT.category, DEFAULT_VBA_RUN_TIME_LIMIT);
    ASSERT_TRUE(finished);

    const auto repairs = operation_requests("reaction-with-sheet");
    ASSERT_EQ(repairs.size(), 1u);
    // The repair request names the time limit as the error, so the service learns why the code was
    // stopped.
    EXPECT_NE(Json::parse(repairs[0].body)["text"].get<std::string>().find("Time limit exceeded"),
              std::string::npos);
    // Searches all messages, because the notice is not the last one: the answer of the repaired
    // run follows it.
    const bool told = std::any_of(window->messages.begin(), window->messages.end(), [](const ChatMessage& m) {
        return m.sender == QStringLiteral("sys") &&
               m.message == Messages::get_message(QStringLiteral("run_code_stopped"));
    });
    EXPECT_TRUE(told);
    // The half-done sheet went with the restore; the repaired code ran on the restored workbook.
    QStringList expected = before;
    // Compares the full list in order. The repaired macro adds its sheet after the last one, so it
    // stands at the end, and a remaining "Half done" sheet would make the lists differ.
    expected << QStringLiteral("Sales by Channel");
    EXPECT_EQ(sheet_names(), expected);
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "success");
}

} // namespace orv::test
