// The answer side: failure answers, the conversational answer types, generated
// data, styling, analyses and the two-stage statistics road.
#include "orchestrator/orchestrator_fixture.h"

#include "app_config/environment.h"
#include "data/error_object/app_errors.h"
#include "data/window_object/messages.h"
#include "platform/excel/range_format.h"

#include <QSignalSpy>

namespace orv::test
{

namespace
{

// Wraps a result in the envelope of a successful answer. The request id is fixed, so that tests
// can look for rid-1 in the messages and links made from it.
Json success(const Json& result)
{
    return Json{{"status", "success"}, {"code", 0}, {"request_id", "rid-1"}, {"result", result}};
}

// Builds the request that an answer belongs to. The method decides how the answer is carried out,
// data is what was sent along, and the text "request" is what a retry is expected to repeat.
Json record(const char* method, const Json& param = Json::object(), const Json& data = Json::object())
{
    return Json{{"method", method}, {"text", "request"}, {"data", data}, {"param", param}};
}

} // namespace

class AnswersTest : public OrchestratorTest
{
};

// A failure answer with the exact HTML the chat must show for it, and whether the account page of
// the settings opens.
struct FailureCase {
    const char* label;
    Json answer;
    QString shown;
    bool opens_account_page;
};

// Feeds the answers straight into the handler, with no request sent. Each must give one system
// message with the negative avatar, end the task and be kept as its result.
TEST_F(AnswersTest, FailureAnswersBecomeOneNoticeAndEndTheTask)
{
    const ErrorDetail token = AppErrors::Auth::INVALID_TOKEN.detail();
    const ErrorDetail llm = AppErrors::LLM::SERVICE_UNAVAILABLE.detail();
    const ErrorDetail excel = AppErrors::Excel::RUN_VBA_CODE_ERROR.detail();
    // Both notice helpers work as a pair: this one builds the answer, the next one the text
    // expected for it.
    const auto notice_answer = [](const char* key, const char* value) {
        return Json{{"status", "failure"}, {"code", 3001}, {"notice", {{"key", key}, {"value", value}}}};
    };
    // The catalogue's message comes first, then the notice with its placeholder filled in. The
    // value is inserted as it stands, so a row with markup has to pass it already escaped.
    const auto notice_text = [&](const char* key, const char* value) {
        return llm.message + "<br>" +
               Messages::get_message(QString::fromLatin1(key))
                   .replace(QStringLiteral("【VAR1】"), QString::fromLatin1(value));
    };
    // A known code shows the catalogue entry and drops the service's own message, as "ignored"
    // proves. An unknown code such as 9999 shows that message instead, escaped. An answer with no
    // status at all is treated as a bad token, and it alone opens the account page.
    const std::vector<FailureCase> cases{
        {"no status", Json{{"result", Json::object()}}, token.message + "<br>" + token.desc, true},
        {"catalogue code", Json{{"status", "failure"}, {"code", 3001}, {"message", "ignored"}},
         llm.message + "<br>" + llm.desc, false},
        {"unknown code", Json{{"status", "failure"}, {"code", 9999}, {"message", "boom"}}, "boom", false},
        // The service's own words are shown as text, never as markup or links.
        {"unknown code with markup",
         Json{
             {"status", "failure"}, {"code", 9999}, {"message", "<a href=\"vesk://main/save_report\">x</a>"}},
         "&lt;a href=&quot;vesk://main/save_report&quot;&gt;x&lt;/a&gt;", false},
        {"notice with markup", notice_answer("service_error_status", "<b>502</b>"),
         notice_text("service_error_status", "&lt;b&gt;502&lt;/b&gt;"), false},
        {"excel category", Json{{"status", "failure"}, {"code", 4010}}, excel.message + "<br>" + excel.desc,
         false},
        // The client's notice says why, in place of the entry's general advice.
        {"server error", notice_answer("service_error_status", "502"),
         notice_text("service_error_status", "502"), false},
        {"too large", notice_answer("service_answer_too_large", "16"),
         notice_text("service_answer_too_large", "16"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Window and handler are shared by all rows, so what the previous row left behind is
        // cleared first.
        window->messages.clear();
        window->settings_pages.clear();
        // No request was started, so the task is marked as running by hand; otherwise the check
        // for a finished task could pass without the handler doing anything.
        OperationHandlerTestAccess::set_task_finished(*handler, false);
        handler->handle_llm_result(c.answer, record("action-with-sheet"));
        EXPECT_TRUE(handler->is_task_finished());
        ASSERT_EQ(window->messages.size(), 1u);
        EXPECT_EQ(window->messages[0].sender, QStringLiteral("sys"));
        EXPECT_EQ(window->messages[0].message, c.shown);
        EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
        EXPECT_EQ(window->settings_pages, c.opens_account_page ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(handler->get_task_result(), c.answer);
    }
}

TEST_F(AnswersTest, ThinkModeIsOfferedUntilAcceptedAndOnlyForActionAnswers)
{
    const Json analyst = success({{"type", "analyst"}, {"message", "An analysis question."}});
    // The two scripted replies are used in order: the first offer is refused, the second accepted.
    window->answer_next({false, std::nullopt});
    window->answer_next({true, std::nullopt});
    handler->handle_llm_result(analyst, record("action-with-sheet"));
    // A refusal must not count as settled, or the next answer would not bring the offer again.
    EXPECT_FALSE(handler->is_think_notified());
    handler->handle_llm_result(analyst, record("action-with-sheet"));
    EXPECT_TRUE(handler->is_think_notified());
    EXPECT_TRUE(window->retries.empty()); // deferred to the next turn of the event loop
    ASSERT_TRUE(wait_until([this] { return !window->retries.empty(); }, 5000));
    EXPECT_EQ(window->retries[0].second, QStringLiteral("think"));
    // The retry repeats the original request and changes just the mode.
    EXPECT_EQ(window->retries[0].first["text"], "request");

    handler->handle_llm_result(analyst, record("action-with-sheet"));
    handler->handle_llm_result(analyst, record("analyze-sheet-stats"));
    // Four answers, two dialogs: refused, accepted, then no more questions. Every answer still
    // leaves its message, which makes four.
    EXPECT_EQ(window->dialogs.size(), 2u);
    EXPECT_EQ(window->messages.size(), 4u);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
}

TEST_F(AnswersTest, EmptyOrUnknownPayloadsChangeNothing)
{
    // An empty result must end the task without a message or an error, for both methods.
    for (const char* method : {"action-with-sheet", "reaction-with-sheet"}) {
        OperationHandlerTestAccess::set_task_finished(*handler, false);
        handler->handle_llm_result(success(Json::object()), record(method));
        EXPECT_TRUE(handler->is_task_finished());
    }
    handler->handle_llm_result(success({{"type", "something-else"}}), record("action-with-sheet"));
    EXPECT_TRUE(window->messages.empty());
}

TEST_F(AnswersTest, AnswerThatCannotBeCarriedOutStillEndsTheTask)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // Marked as running, so that the check below shows that the failure itself ends the task.
    OperationHandlerTestAccess::set_task_finished(*handler, false);
    // A sheet name the engine refuses.
    handler->handle_llm_result(success({{"Bad:Name", {{"header", {"a"}}, {"data", {{1}}}}}}),
                               record("generate-data-sheet"));
    EXPECT_TRUE(handler->is_task_finished());
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
}

TEST_F(AnswersTest, GeneratedDataReplacesAndCreatesSheetsAfterAnUndoCopy)
{
    // One sheet is new and one already exists, so both paths are taken. The rows use Json::array
    // because a braced list of pairs that start with a string, such as "Pen" and 1.5, would be
    // turned into an object instead of rows.
    script_operations({{"generate-data-sheet",
                        Json::array({success(
                            {{"Prices",
                              {{"header", {"Item", "Price"}},
                               {"data", Json::array({Json::array({"Pen", 1.5}), Json::array({"Ink", 4})})}}},
                             {"Sheet1", {{"header", {"Week"}}, {"data", {{"W1"}}}}}})})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    trigger(QStringLiteral("ai_generate"), QStringLiteral("Make a price list"));
    ASSERT_TRUE(wait_finished());

    const auto prices = sheet_values(QStringLiteral("Prices"));
    // The header and two rows, so index 1 is Pen and index 2 is Ink.
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(prices[1][0].toString(), QStringLiteral("Pen"));
    EXPECT_DOUBLE_EQ(prices[2][1].toDouble(), 4.0);
    // The old sheet was cleared before it got the new rows.
    const auto sheet1 = sheet_values(QStringLiteral("Sheet1"));
    // The header Week and the single row W1. A larger area would mean that old cells had survived.
    EXPECT_EQ(sheet1.size(), 2u);
    EXPECT_EQ(sheet1[0].size(), 1u);
    // The copy taken before the sheets were replaced is an undo step.
    ASSERT_EQ(handler->get_ops_history().get_undo_count(), 1);
    const QString copy =
        QString::fromStdString(handler->get_ops_history().undo_ops().back()["snapshot"].get<std::string>());
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(window->messages.empty());
}

TEST_F(AnswersTest, StylingAndAnalysisAnswersReachTheSheetAndTheChat)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The answer maps a range to its styles. The test reads the cells back from the workbook, so
    // it proves that the styling was applied and not just accepted.
    handler->handle_llm_result(
        success({{"formats", {{"A1:C1", {{{"bold", true}, {"background-color", "#1F4E78"}}}}}},
                 {"message", "Header styled."}}),
        record("beautify-sheet"));
    const xl::Range header =
        handler->get_excel_handler()->workbook().worksheets().item(1).range(QStringLiteral("A1:C1"));
    EXPECT_TRUE(xl::Font(header).bold());
    // Excel keeps a colour with red in the lowest byte, the reverse of the hex notation: #1F4E78
    // becomes 31 + 78 * 256 + 120 * 65536 = 7884319.
    EXPECT_EQ(xl::Interior(header).color(), 0x1F + 0x4E * 256 + 0x78 * 65536);
    EXPECT_EQ(window->messages.back().message, QStringLiteral("Header styled."));
    // Nothing to style here, but the message must still reach the chat, with its markup escaped.
    handler->handle_llm_result(success({{"formats", Json::object()}, {"message", "A < B & <i>C</i>"}}),
                               record("beautify-sheet"));
    EXPECT_EQ(window->messages.back().message, QStringLiteral("A &lt; B &amp; &lt;i&gt;C&lt;/i&gt;"));

    window->messages.clear();
    handler->handle_llm_result(success({{"response", "Sales grew every week."}}), record("analyze-sheet"));
    // An analysis gives two messages: the text from "ai", then one from "sys" with a link to save
    // the report. Both carry the request id, and the link names the same one.
    ASSERT_EQ(window->messages.size(), 2u);
    EXPECT_EQ(window->messages[0].sender, QStringLiteral("ai"));
    EXPECT_EQ(window->messages[0].message, QStringLiteral("Sales grew every week."));
    EXPECT_EQ(window->messages[1].sender, QStringLiteral("sys"));
    EXPECT_TRUE(
        window->messages[1].message.contains(QStringLiteral("vesk://main/save_report?request_id=rid-1")));
    EXPECT_EQ(window->messages[0].request_id, std::optional<QString>(QStringLiteral("rid-1")));
    EXPECT_EQ(window->messages[1].request_id, std::optional<QString>(QStringLiteral("rid-1")));
}

TEST_F(AnswersTest, CheckAnswersBecomeFindingsTables)
{
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // The range that was checked travels with the request. The findings are placed on the sheet
    // with its help, so the record must hold it.
    const Json sent = {{"workbook", {{"active_table_range", "A1:B11"}}}};
    handler->handle_llm_result(success({{"Unique Column", {{"A", "Week"}}}}),
                               record("check-data-integrity", Json::object(), sent));
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].table_type, QStringLiteral("check_all"));
    // The two kinds of check have tables of different shape: the clickable column is 3 here and 2
    // for the complex check below.
    EXPECT_EQ(window->messages[0].table_data["click_column"], 3);
    EXPECT_EQ(window->messages[0].table_data["table_data"][0].size(), 5u);

    window->messages.clear();
    handler->handle_llm_result(
        success(Json::array({{{"row", 4}, {"column", 1}, {"title", "<b>T</b>"}, {"desc", "D"}}})),
        record("check-complex-integrity", Json::object(), sent));
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].table_data["click_column"], 2);
    // With a range that starts at A1, row 4 and column 1 give the address A4. The table data keeps
    // the title as it came; the escaping is done in the message's HTML, as the next checks show.
    EXPECT_EQ(window->messages[0].table_data["table_data"][1], Json::array({"<b>T</b>", "A4", "D"}));
    // The service's text reaches the bubble's HTML escaped.
    EXPECT_FALSE(window->messages[0].message.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(window->messages[0].message.contains(QStringLiteral("&lt;b&gt;T")));
}

namespace
{

// Fills the statistics sheet, which must exist before the macro runs, since it is looked up by
// name and not created. Under the header row it writes a number and a text, so that the summary
// request can be checked for both kinds of value.
const char* const STATS_MACRO = R"(Function OrvStats() As Variant
    Dim s As Worksheet
    Set s = Worksheets("_stats_orvantel")
    s.Cells(1, 1).Value = "Label"
    s.Cells(1, 2).Value = "Value"
    s.Cells(2, 1).Value = "Total"
    s.Cells(2, 2).Value = WorksheetFunction.Sum(Worksheets("Sheet1").Range("B2:B11"))
    s.Cells(3, 1).Value = "Best week"
    s.Cells(3, 2).Value = "Week 10"
    OrvStats = Array("success", "ok")
End Function
)";

// Divides by zero on purpose, so the function stops with a runtime error before it returns a
// result.
const char* const FAILING_STATS = R"(Function OrvStats() As Variant
    Dim x As Double
    x = 0
    x = 1 / x
End Function
)";

} // namespace

// Runs the two-stage analysis twice on one workbook. The first run goes through statistics, macro
// and summary; in the second the macro fails, and the summary must not be requested.
TEST_F(AnswersTest, LargeSheetAnalysisRunsStatisticsThenAsksForTheSummary)
{
    // The limit is a global that other tests also see, so its value is kept and put back at the
    // end.
    const int limit = GENERAL_TOKEN_LIMIT;
    GENERAL_TOKEN_LIMIT = 1; // every sheet is over the budget
    // The statistics answers are used in order, the working macro first and the failing one
    // second. One summary answer is enough, because the second run must not get that far.
    script_operations(
        {{"analyze-sheet-stats",
          Json::array(
              {success({{"type", "codes"}, {"codes", STATS_MACRO}, {"function_name", "OrvStats"}}),
               success({{"type", "codes"}, {"codes", FAILING_STATS}, {"function_name", "OrvStats"}})})},
         {"analyze-sheet-summary", Json::array({success({{"response", "Summary text."}})})}});
    load(QStringLiteral("orch_WeeklySales.xlsx"));
    // Adds up the second column from the sheet itself, starting at 1 to skip the header. These are
    // the cells the macro sums as B2:B11, so the test needs no fixed total.
    const double total = [&] {
        double sum = 0;
        const auto rows = sheet_values(QStringLiteral("Sheet1"));
        for (std::size_t i = 1; i < rows.size(); ++i)
            sum += rows[i][1].toDouble();
        return sum;
    }();

    // Attached before the operation starts, so that an end reported too early, between the two
    // stages, would be counted as well.
    QSignalSpy ended(handler.get(), &OperationHandler::finished);
    handler->perform_operation(Json{{"name", "analyze_sheet"}});
    ASSERT_TRUE(wait_until([this] { return !operation_requests("analyze-sheet-summary").empty(); }));
    ASSERT_TRUE(wait_until([this] { return window->messages.size() >= 2; }));
    // The request ends once, when its summary has been carried out.
    ASSERT_TRUE(wait_finished());
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended[0][1].value<Outcome>().status, RequestStatus::Success);
    const Json stats_request = Json::parse(operation_requests("analyze-sheet-stats").at(0).body);
    // The statistics request already lists the helper sheet, so it has to be added before the
    // sheets are described to the service.
    EXPECT_TRUE(stats_request["data"]["sheets"].contains("_stats_orvantel"));
    const Json summary = Json::parse(operation_requests("analyze-sheet-summary").at(0).body);
    // The total is turned into a whole number, because the summary text is expected to show it
    // without a decimal part.
    const QString expected_total = QString::number(static_cast<long long>(total));
    // The label and value rows become one line in the style of a Python dict: a total of 550 would
    // give {'Total': 550, 'Best week': 'Week 10'}, with numbers bare and texts in quotes. The
    // header row is left out.
    EXPECT_EQ(summary["text"].get<std::string>(),
              ("{'Total': " + expected_total + ", 'Best week': 'Week 10'}").toStdString());
    // The helper sheet must be gone after a good run too, so that it does not stay in the user's
    // workbook.
    EXPECT_FALSE(sheet_names().contains(QStringLiteral("_stats_orvantel")));
    EXPECT_EQ(window->messages[0].message, QStringLiteral("Summary text."));

    // A statistics macro that fails says so and leaves no statistics sheet.
    window->messages.clear();
    handler->perform_operation(Json{{"name", "analyze_sheet"}});
    ASSERT_TRUE(wait_finished());
    // Put back after the second run, which needs the low limit as well to take the statistics
    // road.
    GENERAL_TOKEN_LIMIT = limit;
    EXPECT_FALSE(sheet_names().contains(QStringLiteral("_stats_orvantel")));
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].avatar, QStringList{QStringLiteral("negative")});
    // Still the one request from the first run: a failed macro ends the analysis before the
    // summary stage.
    EXPECT_EQ(operation_requests("analyze-sheet-summary").size(), 1u);
    // The failure must be in the history as well as in the chat.
    EXPECT_EQ(handler->get_ops_history().history().back()["status"], "failure");
}

} // namespace orv::test
